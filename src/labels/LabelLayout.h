#pragma once

#include "labels/LabelAttributes.h"
#include "labels/LabelGeometry.h"
#include "labels/LabelSize.h"

#include <string>
#include <vector>

/// Positions and sizes that the car and external-call labels share.
namespace LabelLayout {

/// The font the car and external-call roots set.
inline constexpr int kRootFontHeight = 25;

/// The relay rows: x on every label; the large labels' rows from y = 128 in steps of 128, the small
/// car label's from 228 in steps of 80.
inline constexpr int kRelayX = 10;
inline constexpr int kLargeRelayTop = 128;
inline constexpr int kLargeRelayStep = 128;
inline constexpr int kSmallRelayTop = 228;
inline constexpr int kSmallRelayStep = 80;
/// The relays' contact names beside the last row.
inline constexpr LabelPoint kLargeContactStrip = {180, 1290};
inline constexpr LabelPoint kSmallContactStrip = {180, 958};

/// The car-bus terminals at the label's top-left corner.
inline constexpr LabelPoint kBusCorner = {10, 10};
/// The "TTL" port.
inline constexpr LabelPoint kLargeTtl = {600, 12};
inline constexpr LabelPoint kSmallTtl = {200, 14};

/// The job line: "OBRA: %05d" on one line.
inline constexpr int kJobLineHeight = 30;
inline constexpr TextLayout kJobLineLayout = TextLayout::Left | TextLayout::VCentre | TextLayout::SingleLine;

/// "C", "NC", "NA" from the top on the large labels; "NA", "NC", "C" on the small car label.
std::vector<std::string> ContactNames(LabelSize size);
/// The first `count` of "MA", "CA1", "CA2", "CA3".
std::vector<std::string> CarBusNames(int count);

} // namespace LabelLayout
