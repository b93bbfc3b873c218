/*
 * Builds a toolbar in which input controls can take the place of buttons. A placeholder reserves
 * the spot, and InsertControl swaps it for the control and records that in m_controls for Control
 * to find. The font is applied only at insertion, so SetControlFont has to come first.
 */
#include "ui/CToolBarEx.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

CToolBarEx::CToolBarEx(const QString& title, QWidget* parent) : QToolBar(title, parent), m_font(font())
{
    setIconSize(QSize(16, 16));
    setToolButtonStyle(Qt::ToolButtonIconOnly);
}

void CToolBarEx::AddPlaceholder(int id)
{
    auto* placeholder = new QAction(this);
    placeholder->setData(id);
    addAction(placeholder);
}

QAction* CToolBarEx::Button(int id) const
{
    for (QAction* action : actions()) {
        if (!action->isSeparator() && action->data().toInt() == id && !widgetForAction(action)) {
            return action;
        }
    }
    for (QAction* action : actions()) {
        if (!action->isSeparator() && action->data().toInt() == id) {
            return action;
        }
    }
    return nullptr;
}

QWidget* CToolBarEx::InsertControl(ControlKind kind, int width, int id)
{
    QAction* button = Button(id);
    if (!button) {
        return nullptr;
    }
    QWidget* control = nullptr;
    switch (kind) {
    case ControlKind::StaticText: {
        auto* label = new QLabel(this);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        control = label;
        break;
    }
    case ControlKind::Edit:
        control = new QLineEdit(this);
        break;
    case ControlKind::ComboBox:
        control = new QComboBox(this);
        break;
    }
    control->setFont(m_font);
    control->setFixedWidth(width);
    control->setObjectName(QString::number(id));
    // Inserted before the old button is removed, so the control lands in its place.
    QAction* placed = insertWidget(button, control);
    // The new action carries the same id, so Button still finds it.
    placed->setData(id);
    removeAction(button);
    // Only actions owned by the toolbar are deleted; a command action owned elsewhere lives on.
    if (button->parent() == this) {
        delete button;
    }
    m_controls[id] = control;
    return control;
}

QWidget* CToolBarEx::Control(int id) const
{
    auto found = m_controls.find(id);
    return found == m_controls.end() ? nullptr : found->second;
}
