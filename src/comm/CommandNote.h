#pragma once

#include <string>

/// What the status bar says for a few seconds after device command `kind` (the command layer's numbers:
/// 0 version, 1 access code, 2 send, 3 receive, 4 records, 5-7 the clearing commands) ended well with
/// `equipment` (0 the coordinator, N car N): "Configuración enviada a Cabina 2", "Versión leída del
/// Coordinador". Empty for a kind without a note.
std::string CommandNote(int kind, int equipment);

/// How the messages name `equipment`: "Coordinador", "Cabina 3".
std::string EquipmentShortName(int equipment);
