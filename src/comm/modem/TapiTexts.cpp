/*
 * Turns telephony numbers into texts by two tables with different fallbacks. A disconnect mode
 * gets a text even when it is unknown, whereas an error code may have none, and TapiErrorText uses
 * that absence to decide whether to throw.
 */
#include "comm/modem/TapiTexts.h"

#include "comm/modem/TapiConstants.h"
#include "support/TV_StringExc.h"

std::string DisconnectModeText(uint32_t mode)
{
    switch (mode) {
    case kDisconnectNormal:
        return "El equipo remoto cortó la conexión";
    case kDisconnectUnknown:
        return "Razón desconocida";
    case kDisconnectReject:
        return "El equipo remoto rechazó la conexión";
    case kDisconnectPickup:
        return "La línea local fue abierta";
    case kDisconnectForwarded:
        return "Forwarded";
    case kDisconnectBusy:
        return "La línea se encuentra ocupada";
    case kDisconnectNoAnswer:
        return "El sistema remoto no contesta";
    case kDisconnectBadAddress:
        return "La dirección de conexión es erronea";
    // Congestion has no wording of its own and shares the text of an unreachable destination, so
    // 0x100 and 0x200 read the same.
    case kDisconnectUnreachable:
    case kDisconnectCongestion:
        return "El destino es inalcanzable";
    case kDisconnectIncompatible:
        return "Sistema incompatible";
    case kDisconnectUnavailable:
        return "La linea no se encuentra disponible";
    case kDisconnectNoDialTone:
        return "No hay tono de marcado";
    default:
        return "Desconocido";
    }
}

// The result points to a string literal, so it stays valid and the caller must not free it.
const char* TapiErrorMessage(int32_t code)
{
    switch (code) {
    case kLineErrIniFileCorrupt:
    case kLineErrInvalCard:
    case kLineErrInvalLocation:
        return "TAPI: Los valores del archivo ini son incorrecots";
    case kLineErrNoDriver:
        return "TAPI: Hay un problema con el driver del sipositivo de telefonía";
    case kLineErrNoMem:
        return "TAPI: Memoria insuficiente";
    case kLineErrOperationFailed:
        return "TAPI: Operación fallida";
    case kLineErrResourceUnavail:
        return "TAPI: Recurso no disponible, verifique que otra aplicación no esté usando el dispositivo";
    case kLineErrReinit:
        return "TAPI: LINEERR_REINIT";
    case kLineErrNoMultipleInstance:
        return "TAPI: Remueva una de las copias del driver de telefonía";
    // Codes such as kLineErrAllocated and kLineErrInvalCallState have constants but no case here,
    // so they come out as null, like an unknown number.
    default:
        return nullptr;
    }
}

void TapiErrorText(int32_t code)
{
    if (const char* message = TapiErrorMessage(code)) {
        throw TV_StringExc(message);
    }
}
