#pragma once

// What the relay tables of the sheet show besides the codes: the coordinator relay's description from its
// function with its car and station, and a car relay's mnemonic and description from the functions of the
// program definition.

#include <string>
#include <vector>

class ProgramDefinition;

/// The highest coordinator relay function code; each code up to it has its own description.
constexpr int kCoordinatorRelayMaxFunction = 7;

/// The description of a coordinator relay: its function code's text formatted with the car and the
/// station (codes 4 to 6 name only the car, code 0 neither); empty for a code out of 0 to 7.
std::string CoordinatorRelayDescription(int functionCode, int car, int station);

/// The mnemonic of car relay function `code`, empty for a code the definition does not have.
std::string CarRelayMnemonic(const ProgramDefinition& definition, int code);
/// The description of car relay function `code`, empty for a code out of the definition's table.
std::string CarRelayDescription(const ProgramDefinition& definition, int code);

/// The relay functions the definition file lists (those with a mnemonic), in code order: the rows of the
/// relay-function dialog.
std::vector<int> DefinedRelayFunctions(const ProgramDefinition& definition);
