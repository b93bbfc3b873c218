#pragma once

#include "report/ReportField.h"
#include "report/ReportSink.h"

#include <string>
#include <string_view>

class ConfigGroup;
class ProgramDefinition;

/// Turns a field's node into the text written in the field, by the field's form:
///
/// | node    | form | text |
/// |---------|------|------|
/// | any     | 100  | the node's name |
/// | boolean | 0    | "Si" / "No" (texts 400, 401) |
/// | boolean | 1    | text N when false, N + 1 when true |
/// | boolean | 2    | text F when false, text T when true |
/// | integer | 0    | value + offset |
/// | integer | 1    | value + offset, zero-padded to the field's width |
/// | integer | 2    | text N + value |
/// | integer | 3    | the node's unit |
/// | integer | 10, 11, 12 | short name, name, description of relay function number value |
/// | integer | 20   | the auxiliary-output bus description (text 280) |
/// | integer | 30   | with text 101: description of screen system value + offset - 1; with 501: the key
/// |         |      | name of the auxiliary parameter whose display name is that of entry number value |
/// | text    | any  | the value |
///
/// Anything else is the empty text, and so is a missing string-table text or an entry number outside
/// its list. The text is then fitted to the field.
class ReportValueFormatter
{
public:
    /// `root` is the job tree (form 20 reads its number of stops).
    ReportValueFormatter(const ConfigGroup& root, const ProgramDefinition& definition);

    /// The value text of the field, fitted to its width and alignment.
    std::string FormatFieldValue(const ReportField& field) const;
    /// The value text before fitting.
    std::string ValueText(const ReportField& field) const;

    /// `text` cut or padded with blanks to `width` characters as `alignment` says: left keeps the first
    /// characters and pads after, right keeps the last and pads before, centre keeps the middle and puts
    /// half the padding (rounded down) before. NotFitted returns the text as it is.
    static std::string FitText(std::string_view text, int width, FieldAlignment alignment);

    /// How the field's value stands out: plain for forms 3 and 100, else bold, red when the node is changed.
    static ReportEmphasis Emphasis(const ReportField& field);

private:
    std::string BoolText(const ReportField& field, bool value) const;
    std::string IntText(const ReportField& field, int value) const;
    std::string BusDescription(int value) const;
    std::string AuxKeyName(int entry) const;

    const ConfigGroup& m_root;
    const ProgramDefinition& m_definition;
};

/// Form numbers of field lines.
namespace ReportForm {
inline constexpr int kPlain = 0;
inline constexpr int kZeroPadded = 1;   ///< integers; booleans: text pair N, N + 1
inline constexpr int kNumberedText = 2; ///< integers; booleans: texts F and T
inline constexpr int kUnit = 3;
inline constexpr int kRelayShortName = 10;
inline constexpr int kRelayName = 11;
inline constexpr int kRelayDescription = 12;
inline constexpr int kBusDescription = 20;
inline constexpr int kDefinitionList = 30;
inline constexpr int kName = 100;
/// First text ids of form 30 that choose the list.
inline constexpr int kScreenSystemList = 101;
inline constexpr int kAuxParamList = 501;
} // namespace ReportForm
