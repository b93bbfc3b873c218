#pragma once

#include <QString>

#include <functional>
#include <vector>

class ConfigBool;
class ConfigInt;
class ConfigText;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QSpinBox;
class QWidget;

/// The table of a page's bound controls: each control edits one parameter of the working copy through one
/// of the six bindings. Load writes every parameter into its control; Save reads every control in the
/// order of the table, checks it and stores it through the parameter's own assignment, stopping at the
/// first control that fails: its message has been shown (to the page's window) and FailedControl() names
/// it, so that the page keeps the focus there.
class PageBinder
{
public:
    explicit PageBinder(QWidget* page);

    /// An edit limited to the text's maximum length; a longer text gives the standard message that at most
    /// that many characters are allowed.
    void Text(QLineEdit* edit, ConfigText& item);
    /// An edit holding a decimal integer (at most 31 characters), checked against the parameter's range
    /// (its linked bounds when it has them).
    void Integer(QLineEdit* edit, ConfigInt& item);
    /// An up-down with its edit, ranged to the parameter; saved as Integer.
    void Spin(QSpinBox* spin, ConfigInt& item);
    void Check(QCheckBox* box, ConfigBool& item);
    /// The item at index value - offset is selected; saving stores index + offset.
    void ListIndex(QComboBox* list, ConfigInt& item, int offset = 0);
    /// The item whose data (an int) equals the value is selected; saving stores the selected item's data,
    /// nothing when none is selected.
    void ListData(QComboBox* list, ConfigInt& item);

    void Load();
    /// False when a control failed (see the class comment).
    bool Save();
    QWidget* FailedControl() const { return m_failed; }

private:
    struct Binding
    {
        QWidget* control;
        std::function<void()> load;
        /// Returns an empty text on success, else the message to show.
        std::function<QString()> save;
    };

    QWidget* m_page;
    std::vector<Binding> m_bindings;
    QWidget* m_failed = nullptr;
};
