/*
 * Pins the texts shown for TAPI disconnect modes and errors, letter by letter and with their
 * spelling as it stands. The two functions report differently: DisconnectModeText returns a text
 * for each number it is given, while TapiErrorText throws a TV_BaseExc with the text for the codes
 * it reports and returns quietly for others.
 */
#include "comm/modem/TapiTexts.h"
#include "comm/modem/TapiConstants.h"
#include "support/TV_BaseExc.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(TapiTexts, GivesTheTextOfEveryDisconnectMode)
{
    struct Case
    {
        uint32_t mode;
        const char* text;
    };
    // The known modes are single bits from 1 to 4096 and are compared as whole values, so 3, which
    // is 1 and 2 together, falls to "Desconocido" like 0 and 8192. Mode 2 has a text of its own,
    // different from that fallback, and 256 and 512 share one.
    const Case cases[] = {
        {1, "El equipo remoto cortó la conexión"},
        {2, "Razón desconocida"},
        {4, "El equipo remoto rechazó la conexión"},
        {8, "La línea local fue abierta"},
        {16, "Forwarded"},
        {32, "La línea se encuentra ocupada"},
        {64, "El sistema remoto no contesta"},
        {128, "La dirección de conexión es erronea"},
        {256, "El destino es inalcanzable"},
        {512, "El destino es inalcanzable"},
        {1024, "Sistema incompatible"},
        {2048, "La linea no se encuentra disponible"},
        {4096, "No hay tono de marcado"},
        {0, "Desconocido"},
        {3, "Desconocido"},
        {8192, "Desconocido"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DisconnectModeText(c.mode), c.text) << c.mode;
    }
}

TEST(TapiTexts, RaisesTheReportedErrorsAndLetsTheOthersPass)
{
    struct Case
    {
        int32_t code;
        const char* text;
    };
    // The first three codes share one text, so the text alone does not tell which of them
    // occurred.
    const Case cases[] = {
        {kLineErrIniFileCorrupt, "TAPI: Los valores del archivo ini son incorrecots"},
        {kLineErrInvalCard, "TAPI: Los valores del archivo ini son incorrecots"},
        {kLineErrInvalLocation, "TAPI: Los valores del archivo ini son incorrecots"},
        {kLineErrNoDriver, "TAPI: Hay un problema con el driver del sipositivo de telefonía"},
        {kLineErrNoMem, "TAPI: Memoria insuficiente"},
        {kLineErrOperationFailed, "TAPI: Operación fallida"},
        {kLineErrResourceUnavail,
         "TAPI: Recurso no disponible, verifique que otra aplicación no esté usando el dispositivo"},
        {kLineErrReinit, "TAPI: LINEERR_REINIT"},
        {kLineErrNoMultipleInstance, "TAPI: Remueva una de las copias del driver de telefonía"},
    };
    for (const Case& c : cases) {
        try {
            TapiErrorText(c.code);
            // Reached when the call returns without throwing. ADD_FAILURE records that and goes
            // on, so the remaining codes are still checked.
            ADD_FAILURE() << "no exception for " << c.code;
        } catch (const TV_BaseExc& e) {
            EXPECT_EQ(e.Text(), c.text);
        }
    }
    // Zero and positive values pass, and so do the two error codes below. A quiet return is
    // therefore no proof of success, and a caller has to look at the code itself.
    EXPECT_NO_THROW(TapiErrorText(0));
    EXPECT_NO_THROW(TapiErrorText(1));
    EXPECT_NO_THROW(TapiErrorText(kLineErrOperationUnavail));
    EXPECT_NO_THROW(TapiErrorText(kLineErrAllocated));
}

} // namespace
