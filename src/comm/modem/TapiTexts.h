#pragma once

#include <cstdint>
#include <string>

/// The text of a disconnect mode, as the listeners that report a lost or failed call show it ("La línea se
/// encuentra ocupada" for kDisconnectBusy); "Desconocido" for a mode that is not one of the table.
std::string DisconnectModeText(uint32_t mode);

/// The message of a line error code, or null when the code is not one that is reported.
const char* TapiErrorMessage(int32_t code);

/// Throws TV_StringExc with the message of `code` when it has one; any other code (0 included) is not
/// reported and the caller goes on.
void TapiErrorText(int32_t code);
