#pragma once

#include <array>
#include <cstdint>
#include <vector>

class ConfigItem;
class JobConfig;

// A controller keeps its configuration as an image of two packets of 200 bytes. The coordinator and the
// car controllers each have their own layout; the offsets below are those of the wire and never change.

namespace ImageLayout {

inline constexpr int kPacketSize = 200;
/// What every byte that no field occupies holds.
inline constexpr uint8_t kFiller = 0xFF;
/// What texts are padded with.
inline constexpr uint8_t kBlank = 0x20;

// Fields at the start of packet 1 of both layouts.
inline constexpr int kPacketNumber = 0;
inline constexpr int kSerialNumber = 1; ///< word, high byte first
inline constexpr int kJobName = 3;
inline constexpr int kJobNameLength = 40;
inline constexpr int kLogoLine1 = 43;
inline constexpr int kLogoLine2 = 58;
inline constexpr int kLogoLineLength = 15;
/// Car names and stop names are two bytes each.
inline constexpr int kNameLength = 2;

namespace Coordinator1 {
inline constexpr int kCarCount = 73;
inline constexpr int kStopCount = 74;
inline constexpr int kCarNames = 75;   ///< two bytes per car, cars 1 to 6
inline constexpr int kFirstStops = 87; ///< one byte per car
inline constexpr int kLastStops = 93;  ///< one byte per car
} // namespace Coordinator1

namespace Coordinator2 {
inline constexpr int kStopNames = 1; ///< two bytes per stop, stops 1 to 40
inline constexpr int kStationFirstStops = 81;
inline constexpr int kStationZoneWidths = 87;
inline constexpr int kStationHoldTimes = 93;
inline constexpr int kFlags = 99; ///< station doors, independent hall buttons, interlocked
inline constexpr int kLanguage = 100;
inline constexpr int kInspectionPeriod = 101;
inline constexpr int kToleranceTime = 102;
inline constexpr int kCancelledUp = 103;   ///< one bit per stop, five bytes
inline constexpr int kCancelledDown = 108; ///< one bit per stop, five bytes
inline constexpr int kLayout = 113;        ///< terminal layout, expansion board, dispatch, external calls
inline constexpr int kRelays = 114;        ///< three bytes per relay, relays 1 to 10
inline constexpr int kAux = 144;
inline constexpr int kAuxCount = 9;
} // namespace Coordinator2

namespace Car1 {
inline constexpr int kStopCount = 73;
inline constexpr int kFunction = 74;
inline constexpr int kCarNumber = 75;
inline constexpr int kCarName = 76;
inline constexpr int kFirstStop = 78;
inline constexpr int kLastStop = 79;
inline constexpr int kStopNames = 80; ///< two bytes per stop, stops 1 to 40
} // namespace Car1

namespace Car2 {
inline constexpr int kStandaloneHoldTime = 1;
inline constexpr int kStandaloneFirstStop = 2;
inline constexpr int kStandaloneZoneWidth = 3;
inline constexpr int kStations = 4; ///< stations 1 and 2: hold time, first stop, zone width
inline constexpr int kStationCount = 2;
inline constexpr int kFlags10 = 10;
inline constexpr int kPrimaryEmergency = 11;
inline constexpr int kSecondaryEmergency = 12;
inline constexpr int kLanguage = 13;
inline constexpr int kInspectionPeriod = 14;
inline constexpr int kToleranceTime = 15;
inline constexpr int kStopFlags = 16; ///< one byte per stop: accesses and cancelled calls
inline constexpr int kLayout = 56;    ///< (dispatch × 16 + terminal layout) × 2 + independent hall buttons
inline constexpr int kScreenSystem = 57;
inline constexpr int kCarSpeed = 58;
inline constexpr int kBaseBoardRelays = 59;
inline constexpr int kExpansionBoardRelays = 69;
inline constexpr int kAuxTerminals = 77;
inline constexpr int kFlags81 = 81;
inline constexpr int kFlags82 = 82;
inline constexpr int kAux = 83;
inline constexpr int kAuxCount = 17;
inline constexpr int kTimes = 100;
/// Room for time parameters; the bytes after the last one up to kFalseStopCount are filler.
inline constexpr int kTimeSlots = 32;
inline constexpr int kFalseStopCount = 132;
inline constexpr int kMaxCarCallsMinLoad = 133;
inline constexpr int kOpenAttempts = 134;
inline constexpr int kCloseAttempts = 135;
inline constexpr int kFlags136 = 136;
inline constexpr int kFlags137 = 137;
inline constexpr int kSupervisionPort = 138;
inline constexpr int kCarCount = 139;
/// Car 2's name and shaft, whichever controller the packet is for.
inline constexpr int kCar2Name = 140;
inline constexpr int kCar2FirstStop = 142;
inline constexpr int kCar2LastStop = 143;
inline constexpr int kUnitTerminalRelays = 144;
} // namespace Car2

} // namespace ImageLayout

/// One packet of the configuration image.
using ImagePacket = std::array<uint8_t, ImageLayout::kPacketSize>;

/// How a field turns a tree value into bits of the image and back.
enum class ImageFieldKind
{
    Byte,            ///< the integer's low 8 bits
    Word,            ///< the integer's low 16 bits, high byte first
    Text,            ///< `size` bytes: the first characters, padded with blanks; back without trailing blanks
    StopName,        ///< two bytes; a one-character name is sent after a blank
    Flag,            ///< bit `bit`: 1 when the value is non-zero; back as 0 or 1
    FlagEquals,      ///< bit `bit`: 1 when the value equals `equals`; back as the bit
    Bits,            ///< `width` bits from `bit`; the encoder masks the value to them when `masked`
    IndicatorOutput, ///< bit 0: value not 0, bit 3: value 2; back as 2 with bit 3, else bit 0
};

/// Whether the decoder writes a field back into the tree.
enum class ImageStore
{
    Always,
    Never,
    /// Only when, after the whole packet has been read, the tree's "Cantidad de cabinas" is 2.
    InTwoCarJob,
};

/// One field of a packet and the tree item it carries.
struct ImageField
{
    int offset = 0;
    ImageFieldKind kind = ImageFieldKind::Byte;
    ConfigItem* item = nullptr;
    int size = 1; ///< bytes (Text)
    int bit = 0;  ///< first bit (Flag, FlagEquals, Bits)
    int width = 1;
    int equals = 0;
    bool masked = true;
    ImageStore store = ImageStore::Always;
};

/// The fields of packet `packet` (1 or 2) of equipment `equipment` (0 the coordinator, 1 to 6 a car
/// controller) bound to the items of `job`, in offset order. Bytes that no field covers are filler. The
/// auxiliary windows hold only the addresses that the job's program definition lists, and the time
/// parameters as many as the car controller's "Tiempos" holds, up to the room the layout has for them.
/// Throws std::out_of_range for another equipment or packet number.
std::vector<ImageField> DescribeImage(const JobConfig& job, int equipment, int packet);
