#pragma once

/// String-table numbers of the fixed texts of the terminal labels.
namespace LabelText {

// Car input strips: four strips of eight built-in names, 35904 to 35935 in strip order.
inline constexpr int kInputStripFirst = 35904;
inline constexpr int kZeroVolt = 35905; // "0V"
inline constexpr int kSip5 = 35916;
// Inhibit terminals.
inline constexpr int kInh = 35940;
inline constexpr int kInh1 = 35941;
inline constexpr int kInh2 = 35942;
inline constexpr int kInh3 = 35943;
// Car-bus terminals of the car and external-call labels: "MA", "CA1", "CA2", "CA3".
inline constexpr int kCarBusFirst = 35944;
// Segment captions "G" to "A" of the position indicator, 35948 to 35954.
inline constexpr int kSegmentFirst = 35948;
inline constexpr int kI7s3h = 35979;
inline constexpr int kImp3h = 35980;
// Relay contacts.
inline constexpr int kContactC = 35981;
inline constexpr int kContactNC = 35982;
inline constexpr int kContactNA = 35983;
// Car-bus terminals of the coordinator label.
inline constexpr int kCoordinatorCA1 = 36214;
inline constexpr int kCoordinatorCA2 = 36215;
inline constexpr int kCoordinatorMA = 36216;
// Serial ports.
inline constexpr int kTx = 35809;
inline constexpr int kRx = 35810;
inline constexpr int kTtl = 35900;
inline constexpr int kTxo = 35901;
inline constexpr int kRxo = 35902;
inline constexpr int kRs485 = 36049;
inline constexpr int kRs232 = 36050;
inline constexpr int kRs422 = 36051;
inline constexpr int kCaac = 36052;
inline constexpr int kCaa1 = 36053;
inline constexpr int kCaa2 = 36054;
inline constexpr int kCb1 = 36210;
inline constexpr int kCc1 = 36213;
// Output block captions.
inline constexpr int kAux3 = 35993;
inline constexpr int kAux4 = 35994;
inline constexpr int kUnits = 36010;
inline constexpr int kTens = 36011;
// Titles and data.
inline constexpr int kJobLine = 35903;
inline constexpr int kEncoder = 36100;
inline constexpr int kCarTitle1 = 36200;
inline constexpr int kCarTitle2 = 36201;
inline constexpr int kSystem = 36205;
inline constexpr int kExternalLink = 36207;
inline constexpr int kExternalTitle1 = 36307;
inline constexpr int kExternalTitle2 = 36308;
inline constexpr int kExternalTitle3 = 36309;
// Coordinator relay captions of the external-call label.
inline constexpr int kRelayStation = 36300; // "%dS%d"
inline constexpr int kRelayB = 36301;       // "%dB%d"
inline constexpr int kRelayP = 36302;       // "%dP%d"
inline constexpr int kRelayFS = 36303;      // "%dFS"
inline constexpr int kRelaySI = 36304;      // "%dSI"
inline constexpr int kRelaySP = 36305;      // "%dSP"
inline constexpr int kRelayZone = 36306;    // "%dZ%d"

} // namespace LabelText
