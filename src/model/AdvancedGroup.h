#pragma once

#include "model/ConfigGroup.h"

/// "Avanzada": the car controller's advanced options.
class AdvancedGroup : public ConfigGroup
{
public:
    static constexpr int kSupervisionPort = 0;       ///< "Puerto de supervisión" (names: string 270 + value)
    static constexpr int kSpecialVoiceAnnouncer = 1; ///< "Anunciador vocal especial"
    static constexpr int kHallCallsFlashInCar = 2;   ///< "Llamadas exteriores destellan en cabina"
    static constexpr int kInitialStartUp = 3;        ///< "Arranque inicial arriba"
    static constexpr int kTwoDigitMessages = 4;      ///< "Mensajes de dos dígitos"
    static constexpr int kGongOnlyWithCalls = 5;     ///< "Gong solo si hay llamadas"
    static constexpr int kInvertedPositionCode = 6;  ///< "Código de posición invertido"
    static constexpr int kAbrManActiveLow = 7;       ///< "Entradas ABR y MAN Activas en 0V"
    static constexpr int kClearF4F5ByHallCall = 8;   ///< "Borrar fallas F4 y F5 por llamada externa"
    static constexpr int kLcdIndicatorRs485 = 9;     ///< "Indicador LCD con mando RS-485"
    static constexpr int kFalseStopCount = 10;       ///< "Cantidad de paradas falsas"
    static constexpr int kMaxCarCallsMinLoad =
        11;                                      ///< "Cantidad máxima de llamadas de cabina con peso minimo"
    static constexpr int kVoiceOnTripStart = 12; ///< "Mensaje de anunciador vocal al iniciar viaje"
    static constexpr int kVoiceOnPositionChange = 13; ///< "Mensaje de anunciador vocal al cambiar posición"
    static constexpr int kVoiceOnDoor = 14;           ///< "Mensaje de anunciador vocal al operar puerta"
    static constexpr int kVoiceNextDirection =
        15; ///< "Mensaje de anunciador vocal de sentido de próximo viaje"
    static constexpr int kVoiceTripStartMessageType =
        16;                                        ///< "Tipo de mensaje de anunciador vocal al iniciar viaje"
    static constexpr int kAscTerminalService = 17; ///< "Servicio asociado a borne ASC"

    /// String-table number of the name of supervision port 0.
    static constexpr int kSupervisionPortNameText = 270;

    AdvancedGroup();

    std::unique_ptr<ConfigItem> Clone() const override;

protected:
    AdvancedGroup(const AdvancedGroup& other) = default;
};
