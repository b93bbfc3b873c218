#pragma once

#include "model/ConfigGroup.h"

/// "Puerta": the car controller's door options.
class DoorGroup : public ConfigGroup
{
public:
    static constexpr int kAutomaticDoor = 0;         ///< "Puerta automática"
    static constexpr int kMaxDoorZone = 1;           ///< "Zona de puerta máxima"
    static constexpr int kPreOpening = 2;            ///< "Preapertura"
    static constexpr int kOpenOnArrival = 3;         ///< "Abre siempre que llega"
    static constexpr int kCarButtonsClose = 4;       ///< "Pulsadores de cabina cierran puerta"
    static constexpr int kConditionalOpening = 5;    ///< "Apertura condicionada"
    static constexpr int kDoorInIndependent = 6;     ///< "Puerta en independiente"
    static constexpr int kCloseAttempts = 7;         ///< "Intentos de cierre"
    static constexpr int kOpenAttempts = 8;          ///< "Intentos de apertura"
    static constexpr int kReopenByAnyHallButton = 9; ///< "Reapertura por cualquier pulsador externo"

    DoorGroup();

    std::unique_ptr<ConfigItem> Clone() const override;

protected:
    DoorGroup(const DoorGroup& other) = default;
};
