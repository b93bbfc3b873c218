/*
 * Turns the fixed-length reply to a version request into a VersionInfo, then words that structure
 * for the result dialog. Decoding picks the controller from the family text and the car byte. The
 * text and visibility functions read only the decoded fields, so they need a filled structure and
 * touch no reply bytes. The major number chooses the model and edition text.
 */
#include "comm/VersionInfo.h"

#include "support/Edition.h"
#include "support/TextFormat.h"

#include <string_view>

namespace {

constexpr size_t kMajor = 0;
constexpr size_t kMinor = 2;
constexpr size_t kFamily = 5;
constexpr size_t kFamilyLength = 5;
constexpr size_t kSerial = 10;
constexpr size_t kCar = 12;

constexpr std::string_view kCoordinatorFamily = "BRN73";
constexpr std::string_view kCarFamily = "LMR73";
constexpr uint8_t kCoordinatorMark = 'C';

/// The coordinator whose version code is 16 is the later model.
constexpr int kLaterCoordinatorVersion = 16;

bool IsDigit(uint8_t byte)
{
    return byte >= '0' && byte <= '9';
}

int Digit(uint8_t byte)
{
    return static_cast<int>(byte) - '0';
}

} // namespace

CommandResult DecodeVersionReply(std::span<const uint8_t> data, VersionInfo& info)
{
    // Every read below uses a fixed offset, so the length must be right before the first of them.
    if (data.size() != VersionInfo::kReplyLength) {
        return CommandResult::BadLength;
    }
    const std::string_view family(reinterpret_cast<const char*>(data.data() + kFamily), kFamilyLength);
    const uint8_t car = data[kCar];
    int controller;
    if (family == kCoordinatorFamily && car == kCoordinatorMark) {
        controller = 0;
    } else if (family == kCarFamily) {
        // The car byte is an ASCII digit: '3' gives 3, while '0', '7' or a letter gives kOtherCar
        // and still decodes as Ok.
        controller = car >= '1' && car <= '6' ? car - '0' : VersionInfo::kOtherCar;
    } else {
        return CommandResult::BadFormat;
    }
    info.controller = controller;
    info.major = Digit(data[kMajor]) * 10 + Digit(data[kMajor + 1]);
    // The text "105" gives 105, and " 05" gives 5 because its first byte is skipped.
    if (IsDigit(data[kMinor])) {
        info.minor = Digit(data[kMinor]) * 100 + Digit(data[kMinor + 1]) * 10 + Digit(data[kMinor + 2]);
    } else {
        info.minor = Digit(data[kMinor + 1]) * 10 + Digit(data[kMinor + 2]);
    }
    // Bytes 0x01 and 0x2C give 300, shown later as "00300".
    info.serial = data[kSerial] << 8 | data[kSerial + 1];
    return CommandResult::Ok;
}

std::string VersionEquipmentText(const VersionInfo& info)
{
    if (info.controller == 0) {
        return info.major == kLaterCoordinatorVersion ? "BRN73QB" : "BRN73QA";
    }
    return ModelName(ModelOfVersion(info.major)) + "-" + EditionName(EditionOfVersion(info.major));
}

std::string VersionSerialText(const VersionInfo& info)
{
    return StrPrintf("%05d", info.serial);
}

std::string VersionNumberText(const VersionInfo& info)
{
    return info.minor >= 100 ? StrPrintf("%2d.%03d", info.major, info.minor)
                             : StrPrintf("%2d.%02d", info.major, info.minor);
}

std::string VersionCarText(const VersionInfo& info)
{
    return StrPrintf("%d", info.controller);
}

bool VersionShowsSerial(const VersionInfo& info)
{
    return info.controller != VersionInfo::kOtherCar;
}

bool VersionShowsCar(const VersionInfo& info)
{
    return info.controller >= 1 && info.controller <= 6;
}
