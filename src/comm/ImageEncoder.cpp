/*
 * Builds the fixed-size configuration packet of one piece of equipment from the job tree.
 * DescribeImage supplies the list of fields, each with its item, offset and kind, and the code
 * here turns each item's value into bytes at that offset. Fields that share a flags byte are added
 * together, while numbers and texts own their bytes. The overload that writes into a caller's
 * buffer wraps the one that returns the packet.
 */
#include "comm/ImageEncoder.h"

#include "model/ConfigBool.h"
#include "model/ConfigInt.h"
#include "model/ConfigText.h"
#include "model/JobConfig.h"
#include "model/JobLimits.h"
#include "support/Cp1252.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace {

using namespace ImageLayout;

/// The value of an int or bool item as a number (bool: 0 or 1).
int32_t NumberOf(const ConfigItem& item)
{
    switch (item.Kind()) {
    case ConfigKind::Int:
        return static_cast<const ConfigInt&>(item).Value();
    case ConfigKind::Bool:
        return static_cast<const ConfigBool&>(item).Value() ? 1 : 0;
    default:
        throw std::logic_error("configuration image: \"" + item.Name() + "\" is not a number");
    }
}

// Converting before any cutting or padding makes one byte equal one character, so the field sizes
// can be applied to the result directly.
std::string Cp1252TextOf(const ConfigItem& item)
{
    if (item.Kind() != ConfigKind::Text) {
        throw std::logic_error("configuration image: \"" + item.Name() + "\" is not a text");
    }
    return Utf8ToCp1252(static_cast<const ConfigText&>(item).Value());
}

/// The text's first `size` characters, padded with blanks; one Windows-1252 byte per character.
void PutText(ImagePacket& packet, int offset, const std::string& cp1252, int size)
{
    // In a field of four, "AB" becomes A, B and two blanks, and "ABCDE" is cut to "ABCD".
    const size_t used = std::min(cp1252.size(), static_cast<size_t>(size));
    std::copy_n(cp1252.begin(), used, packet.begin() + offset);
    std::fill(packet.begin() + offset + static_cast<int>(used), packet.begin() + offset + size, kBlank);
}

/// Two or more characters give the first two, one gives a blank and that character, none two blanks.
void PutStopName(ImagePacket& packet, int offset, const std::string& cp1252)
{
    if (cp1252.size() == 1) {
        packet[offset] = kBlank;
        packet[offset + 1] = static_cast<uint8_t>(cp1252[0]);
    } else {
        PutText(packet, offset, cp1252, kNameLength);
    }
}

// Separates the kinds that share a byte from those that own theirs. A new bit kind has to be added
// both here and in BitsOf, or it contributes nothing to the packet.
bool IsBitField(ImageFieldKind kind)
{
    return kind == ImageFieldKind::Flag || kind == ImageFieldKind::FlagEquals ||
           kind == ImageFieldKind::Bits || kind == ImageFieldKind::IndicatorOutput;
}

/// The part of a flags byte that a bit field contributes.
uint32_t BitsOf(const ImageField& field)
{
    const int32_t value = NumberOf(*field.item);
    switch (field.kind) {
    case ImageFieldKind::Flag:
        return (value != 0 ? 1u : 0u) << field.bit;
    case ImageFieldKind::FlagEquals:
        return (value == field.equals ? 1u : 0u) << field.bit;
    case ImageFieldKind::Bits: {
        const uint32_t bits = static_cast<uint32_t>(value);
        // With width 2 and bit 4, a value of 5 gives 16 when masked (5 & 3 is 1, shifted by 4) and
        // 80 when not.
        return (field.masked ? bits & ((1u << field.width) - 1u) : bits) << field.bit;
    }
    case ImageFieldKind::IndicatorOutput:
        // 0 gives 0x00, 1 gives 0x01 and 2 gives 0x09; the decoder tests 0x08 first and so gets 2
        // back.
        return (value != 0 ? 0x01u : 0u) | (value == 2 ? 0x08u : 0u);
    default:
        return 0;
    }
}

} // namespace

std::optional<ImagePacket> EncodeImage(const JobConfig& job, int equipment, int packet)
{
    if (equipment < 0 || equipment > kMaxCars) {
        throw std::out_of_range("configuration image: no equipment " + std::to_string(equipment));
    }
    if (packet != 1 && packet != 2) {
        return std::nullopt;
    }
    ImagePacket image;
    // Bytes that no field describes keep this filler.
    image.fill(kFiller);
    image[kPacketNumber] = static_cast<uint8_t>(packet);

    // A flags byte starts at 0 and is the sum of its parts (which do not overlap for values within their
    // ranges: the layouts are defined that way).
    std::array<bool, kPacketSize> flagsStarted{};
    for (const ImageField& field : DescribeImage(job, equipment, packet)) {
        const int offset = field.offset;
        if (IsBitField(field.kind)) {
            // Only the first bit field at an offset replaces the filler with 0. Without that the
            // parts would be added to the filler, and clearing again later would lose the parts
            // already there.
            if (!flagsStarted[offset]) {
                flagsStarted[offset] = true;
                image[offset] = 0;
            }
            image[offset] = static_cast<uint8_t>(image[offset] + BitsOf(field));
            continue;
        }
        switch (field.kind) {
        case ImageFieldKind::Byte:
            // Keeps the low eight bits: 300 is sent as 44.
            image[offset] = static_cast<uint8_t>(NumberOf(*field.item) & 0xFF);
            break;
        case ImageFieldKind::Word: {
            // The high byte goes first: 1000 is 0x03E8, sent as 3 and then 232.
            const uint32_t value = static_cast<uint32_t>(NumberOf(*field.item)) & 0xFFFFu;
            image[offset] = static_cast<uint8_t>(value >> 8);
            image[offset + 1] = static_cast<uint8_t>(value & 0xFFu);
            break;
        }
        case ImageFieldKind::Text:
            PutText(image, offset, Cp1252TextOf(*field.item), field.size);
            break;
        case ImageFieldKind::StopName:
            PutStopName(image, offset, Cp1252TextOf(*field.item));
            break;
        default:
            break;
        }
    }
    return image;
}

// The size is tested before anything is encoded, so a short buffer gives -1 whatever the other
// arguments are. The buffer is written only once the packet is complete, and bytes beyond
// kPacketSize are left alone. An equipment out of range still throws when the buffer is large
// enough.
int EncodeImage(const JobConfig& job, int equipment, int packet, std::span<uint8_t> output)
{
    if (output.size() < static_cast<size_t>(kPacketSize)) {
        return -1;
    }
    const std::optional<ImagePacket> image = EncodeImage(job, equipment, packet);
    if (!image) {
        return -1;
    }
    std::copy(image->begin(), image->end(), output.begin());
    return kPacketSize;
}
