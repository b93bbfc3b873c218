/*
 * Turns a report field into the exact characters printed for it, and picks its emphasis. The value
 * text is chosen by the field's form and the kind of its node, drawing on the string table, the
 * program definition and, for the bus description, the job tree. The result is then cut or padded
 * to the field's width. Combinations that have no text give an empty one, which fitting still
 * pads, so the report's columns keep their places.
 */
#include "report/ReportValueFormatter.h"

#include "model/ConfigBool.h"
#include "model/ConfigGroup.h"
#include "model/ConfigInt.h"
#include "model/ConfigPath.h"
#include "model/ConfigText.h"
#include "model/ProgramDefinition.h"
#include "report/ReportText.h"
#include "support/StringTable.h"
#include "support/TextFormat.h"

namespace {

constexpr int kYesText = 400;
constexpr int kNoText = 401;
constexpr int kBusText = 280;

// The job's number of stops, below the root.
constexpr const char* kStopCountPath = "Configuración general\\Cantidad de paradas";

// A string-table text, or the empty text when the table does not hold the number.
std::string TableText(int id)
{
    // Asking first lets a template name an unknown text number and still get a blank field.
    return HasText(id) ? LoadText(id) : std::string();
}

} // namespace

// Only references are kept, so the tree and the definition must outlive the formatter.
ReportValueFormatter::ReportValueFormatter(const ConfigGroup& root, const ProgramDefinition& definition)
    : m_root(root), m_definition(definition)
{
}

std::string ReportValueFormatter::FormatFieldValue(const ReportField& field) const
{
    return FitText(ValueText(field), field.width, field.alignment);
}

std::string ReportValueFormatter::ValueText(const ReportField& field) const
{
    if (field.node == nullptr) {
        return {};
    }
    // Tested before the node's kind, so that nodes without a value of their own, such as groups,
    // can still print their name.
    if (field.form == ReportForm::kName) {
        return field.node->Name();
    }
    // The kind decides the static casts below, so it must match the node's real class.
    switch (field.node->Kind()) {
    case ConfigKind::Bool:
        return BoolText(field, static_cast<const ConfigBool*>(field.node)->Value());
    case ConfigKind::Int:
        return IntText(field, static_cast<const ConfigInt*>(field.node)->Value());
    case ConfigKind::Text:
        return static_cast<const ConfigText*>(field.node)->Value();
    default:
        return {};
    }
}

std::string ReportValueFormatter::BoolText(const ReportField& field, bool value) const
{
    switch (field.form) {
    case ReportForm::kPlain:
        return TableText(value ? kYesText : kNoText);
    case ReportForm::kZeroPadded:
        // The false text comes first, the reverse of kYesText and kNoText: with first text 500,
        // false gives 500 and true gives 501.
        return TableText(value ? field.firstTextId + 1 : field.firstTextId);
    case ReportForm::kNumberedText:
        return TableText(value ? field.secondTextId : field.firstTextId);
    default:
        return {};
    }
}

std::string ReportValueFormatter::IntText(const ReportField& field, int value) const
{
    switch (field.form) {
    case ReportForm::kPlain:
        return StrPrintf("%d", ClampedSum(value, field.offset));
    case ReportForm::kZeroPadded:
        // The width counts the sign too: in a field of width 4, 7 becomes "0007" and -7 becomes
        // "-007".
        return StrPrintf("%0*d", field.width, ClampedSum(value, field.offset));
    case ReportForm::kNumberedText:
        return TableText(ClampedSum(field.firstTextId, value));
    case ReportForm::kUnit:
        return static_cast<const ConfigInt*>(field.node)->Unit();
    case ReportForm::kRelayShortName:
    case ReportForm::kRelayName:
    case ReportForm::kRelayDescription:
        // One check covers all three relay lookups below, which take the value as an index.
        if (value < 0 || value >= ProgramDefinition::kRelayCount) {
            return {};
        }
        return field.form == ReportForm::kRelayShortName ? m_definition.RelayShortName(value)
               : field.form == ReportForm::kRelayName    ? m_definition.RelayName(value)
                                                         : m_definition.RelayDescription(value);
    case ReportForm::kBusDescription:
        return BusDescription(value);
    case ReportForm::kDefinitionList:
        if (field.firstTextId == ReportForm::kScreenSystemList) {
            // Offset 1 uses the value itself as the zero-based entry, while offset 0 suits values
            // that count from 1: value 3 then gives entry 2. The subtraction is done in 64 bits so
            // that the lowest int offset cannot overflow.
            const int entry = ClampedSum(value, static_cast<int64_t>(field.offset) - 1);
            if (entry < 0 || entry >= m_definition.ScreenCodeCount()) {
                return {};
            }
            return m_definition.ScreenDescription(entry);
        }
        if (field.firstTextId == ReportForm::kAuxParamList) {
            return AuxKeyName(value);
        }
        return {};
    default:
        return {};
    }
}

// How many address and enable bits the auxiliary-output bus needs: it depends on the number of stops and,
// above 16 stops, on the chosen output model.
std::string ReportValueFormatter::BusDescription(int value) const
{
    // The path has to begin with the root's own name. A stop count that is absent or not an
    // integer counts as 0 and so gets the smallest bus.
    auto* stops = dynamic_cast<const ConfigInt*>(FindByPath(m_root, m_root.Name() + "\\" + kStopCountPath));
    const int stopCount = stops ? stops->Value() : 0;
    // Up to 16 stops these bits hold for either output model, so the value is not looked at.
    int addressBits = 4;
    int enableBits = 1;
    // The larger limit must be tested first, since 40 stops would also pass the test for 16. With
    // 40 stops, value 0 gives 4 address and 3 enable bits, and any other value gives 6 and 1.
    if (stopCount > 32) {
        addressBits = value == 0 ? 4 : 6;
        enableBits = value == 0 ? 3 : 1;
    } else if (stopCount > 16) {
        addressBits = value == 0 ? 4 : 5;
        enableBits = value == 0 ? 2 : 1;
    }
    if (!HasText(kBusText)) {
        return {};
    }
    return TextPrintf(kBusText, addressBits, enableBits);
}

// The key name of the first auxiliary parameter that shares the display name of entry `entry`.
std::string ReportValueFormatter::AuxKeyName(int entry) const
{
    const auto& params = m_definition.AuxParams();
    if (entry < 0 || entry >= static_cast<int>(params.size())) {
        return {};
    }
    const std::string& displayName = params[static_cast<size_t>(entry)].displayName;
    // Display names may repeat: if entries 2 and 5 share one, entry 5 yields the key of entry 2.
    // The search stops at the entry itself at the latest.
    for (const auto& param : params) {
        if (param.displayName == displayName) {
            return param.keyName;
        }
    }
    return {};
}

std::string ReportValueFormatter::FitText(std::string_view text, int width, FieldAlignment alignment)
{
    // A negative width has to leave here, because the cast to size_t below would turn it into a
    // huge padding.
    if (alignment == FieldAlignment::NotFitted || width < 0) {
        return std::string(text);
    }
    const size_t w = static_cast<size_t>(width);
    const size_t n = CharacterCount(text);
    // Cutting "ABCDE" to 3 gives "CDE" for right, "BCD" for centre (start (5 - 3) / 2 = 1) and
    // "ABC" otherwise.
    if (n > w) {
        switch (alignment) {
        case FieldAlignment::Right:
            return CharacterSlice(text, n - w, w);
        case FieldAlignment::Centre:
            return CharacterSlice(text, (n - w) / 2, w);
        default:
            return CharacterSlice(text, 0, w);
        }
    }
    // Cannot wrap, as longer texts have returned. Centring "AB" in 5 pads 3 blanks, 1 before and 2
    // after; the subtraction gives the odd blank to the end.
    const size_t pad = w - n;
    switch (alignment) {
    case FieldAlignment::Right:
        return std::string(pad, ' ') + std::string(text);
    case FieldAlignment::Centre:
        return std::string(pad / 2, ' ') + std::string(text) + std::string(pad - pad / 2, ' ');
    default:
        return std::string(text) + std::string(pad, ' ');
    }
}

ReportEmphasis ReportValueFormatter::Emphasis(const ReportField& field)
{
    if (field.form == ReportForm::kUnit || field.form == ReportForm::kName) {
        return ReportEmphasis::Plain;
    }
    return field.node != nullptr && field.node->IsChanged() ? ReportEmphasis::Changed : ReportEmphasis::Bold;
}
