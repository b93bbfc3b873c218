/*
 * Installed on the application object, the filter sees an event before its receiver does;
 * returning true ends the delivery there, returning false lets it go on.
 */
#include "ui/HelpKeyFilter.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

HelpKeyFilter::HelpKeyFilter(QWidget* mainWindow, ShowHelp show, QObject* parent)
    : QObject(parent), m_mainWindow(mainWindow), m_show(std::move(show))
{
    QCoreApplication::instance()->installEventFilter(this);
}

HelpKeyFilter::~HelpKeyFilter()
{
    QCoreApplication::instance()->removeEventFilter(this);
}

bool HelpKeyFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress) {
        return false;
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_F1 || key->modifiers() != Qt::NoModifier) {
        return false;
    }
    // A key press reaches the QWindow before the widget; letting non-widgets pass leaves the call
    // of `m_show` to the widget's turn.
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget) {
        return false;
    }
    QWidget* window = widget->window();
    if (window == m_mainWindow || window == m_helpWindow) {
        return false;
    }
    m_show(window);
    return true;
}
