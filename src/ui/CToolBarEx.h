#pragma once

#include <QFont>
#include <QToolBar>

#include <map>

/// The main window's toolbar: flat buttons with hot tracking, tool tips and status-bar prompts, and
/// controls embedded in place of buttons (the equipment selector and its "Equipo:" text), which use the
/// toolbar's small font. Each button is an action carrying its command id as data.
class CToolBarEx : public QToolBar
{
    Q_OBJECT
public:
    enum class ControlKind
    {
        StaticText,
        Edit,
        ComboBox,
    };

    explicit CToolBarEx(const QString& title, QWidget* parent = nullptr);

    /// The small font of the embedded controls.
    void SetControlFont(const QFont& font) { m_font = font; }

    /// A place for a control: a button of `id` that InsertControl will replace.
    void AddPlaceholder(int id);
    /// Replaces the button of command `id` by a control of `kind`, `width` pixels wide, with the
    /// toolbar's font; returns the control (owned by the toolbar), or null when there is no such button.
    QWidget* InsertControl(ControlKind kind, int width, int id);
    /// The control that replaced the button `id`, or null.
    QWidget* Control(int id) const;
    /// The button of command `id`, or null.
    QAction* Button(int id) const;

private:
    QFont m_font;
    std::map<int, QWidget*> m_controls;
};
