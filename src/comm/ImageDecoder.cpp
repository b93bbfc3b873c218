#include "comm/ImageDecoder.h"

#include "comm/ImageLayout.h"
#include "model/ConfigBool.h"
#include "model/ConfigInt.h"
#include "model/ConfigText.h"
#include "model/GeneralConfig.h"
#include "model/JobConfig.h"
#include "model/JobLimits.h"
#include "support/Cp1252.h"
#include "support/TextRules.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace {

using namespace ImageLayout;

/// Stores a number into an int item, or as "non-zero" into a bool item, marking a change.
void StoreNumber(ConfigItem& item, int32_t value)
{
    switch (item.Kind()) {
    case ConfigKind::Int:
        static_cast<ConfigInt&>(item).ChangeValue(value);
        break;
    case ConfigKind::Bool:
        static_cast<ConfigBool&>(item).ChangeValue(value != 0);
        break;
    default:
        throw std::logic_error("configuration image: \"" + item.Name() + "\" is not a number");
    }
}

/// A text field: its bytes without the trailing blanks (leading blanks stay). A control character from the
/// controller (a line break, a NUL) becomes a blank: a job file cannot hold it in a value.
void StoreText(ConfigItem& item, std::span<const uint8_t> bytes)
{
    if (item.Kind() != ConfigKind::Text) {
        throw std::logic_error("configuration image: \"" + item.Name() + "\" is not a text");
    }
    std::string cp1252 =
        BlankControlCharacters(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    while (!cp1252.empty() && static_cast<uint8_t>(cp1252.back()) == kBlank) {
        cp1252.pop_back();
    }
    static_cast<ConfigText&>(item).ChangeValue(Cp1252ToUtf8(cp1252));
}

void StoreField(const ImageField& field, std::span<const uint8_t> image)
{
    const uint8_t byte = image[field.offset];
    switch (field.kind) {
    case ImageFieldKind::Byte:
        StoreNumber(*field.item, byte);
        break;
    case ImageFieldKind::Word:
        StoreNumber(*field.item, byte * 256 + image[field.offset + 1]);
        break;
    case ImageFieldKind::Text:
    case ImageFieldKind::StopName:
        StoreText(*field.item, image.subspan(field.offset, field.size));
        break;
    case ImageFieldKind::Flag:
    case ImageFieldKind::FlagEquals:
        StoreNumber(*field.item, (byte >> field.bit) & 1);
        break;
    case ImageFieldKind::Bits:
        StoreNumber(*field.item, (byte >> field.bit) & ((1 << field.width) - 1));
        break;
    case ImageFieldKind::IndicatorOutput:
        StoreNumber(*field.item, (byte & 0x08) ? 2 : (byte & 0x01));
        break;
    }
}

} // namespace

bool DecodeImage(JobConfig& job, int equipment, int packet, std::span<const uint8_t> bytes)
{
    if (equipment < 0 || equipment > kMaxCars) {
        throw std::out_of_range("configuration image: no equipment " + std::to_string(equipment));
    }
    if (packet != 1 && packet != 2) {
        return false;
    }
    if (bytes.size() < static_cast<size_t>(kPacketSize) || bytes[kPacketNumber] != packet) {
        return false;
    }
    const std::span<const uint8_t> image = bytes.first(kPacketSize);
    const std::vector<ImageField> fields = DescribeImage(job, equipment, packet);
    for (const ImageField& field : fields) {
        if (field.store == ImageStore::Always) {
            StoreField(field, image);
        }
    }
    // Fields that depend on the number of cars the same packet has just set.
    if (job.General().CarCount().Value() == 2) {
        for (const ImageField& field : fields) {
            if (field.store == ImageStore::InTwoCarJob) {
                StoreField(field, image);
            }
        }
    }
    return true;
}
