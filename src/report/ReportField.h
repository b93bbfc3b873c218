#pragma once

class ConfigItem;

/// How a field value is fitted into its field.
enum class FieldAlignment : int
{
    NotFitted = -1, ///< the value is written whole, whatever the field's width
    Left = 0,
    Centre = 1,
    Right = 2,
};

/// What one field line of a parameter list says about one field of the template: which node fills it,
/// where the field lies and how the value is written.
struct ReportField
{
    /// The node the path names (not owned).
    const ConfigItem* node = nullptr;
    /// Added to integer values by forms 0, 1 and 30 with text 101.
    int offset = 0;
    /// Position of the field's first "$" in the remaining template text, in characters.
    int column = 0;
    /// The same position in bytes of the UTF-8 text.
    int byteColumn = 0;
    /// Number of "$" characters of the field.
    int width = 0;
    FieldAlignment alignment = FieldAlignment::Left;
    /// How the value is written (see ReportValueFormatter).
    int form = 0;
    /// String-table numbers the form reads; -1 until set.
    int firstTextId = -1;
    int secondTextId = -1;
};
