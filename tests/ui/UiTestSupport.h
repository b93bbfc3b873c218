#pragma once

// Helpers of the user-interface tests: a driver that answers the modal dialogs a command opens, without
// blocking the test, and small fixtures around the settings and the program definition.

#include "document/Settings.h"
#include "model/ProgramDefinition.h"
#include "support/Edition.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QSettings>
#include <QStringList>
#include <QTimer>

#include <deque>
#include <functional>
#include <memory>
#include <vector>

namespace uitest {

/// Answers the modal dialogs that appear while it lives, one handler per dialog in the order they are
/// shown. Each handler runs from the dialog's own event loop, just after the dialog has appeared. A
/// dialog without a handler left is rejected (and counted), so a test never hangs on one.
class ModalDriver : public QObject
{
public:
    using Handler = std::function<void(QDialog* dialog)>;

    ModalDriver() { qApp->installEventFilter(this); }
    ~ModalDriver() override { qApp->removeEventFilter(this); }

    /// What a dialog gets when no handler of Then is left (by default it is rejected, and counted).
    ModalDriver& Otherwise(Handler handler)
    {
        m_default = std::move(handler);
        return *this;
    }

    /// The handler of the next dialog to appear.
    ModalDriver& Then(Handler handler)
    {
        m_handlers.push_back(std::move(handler));
        return *this;
    }

    /// The dialogs seen so far: their class names and titles, and for message boxes their texts.
    const std::vector<QString>& Classes() const { return m_classes; }
    const std::vector<QString>& Titles() const { return m_titles; }
    const std::vector<QString>& Texts() const { return m_texts; }
    int Seen() const { return static_cast<int>(m_classes.size()); }
    /// Dialogs that found no handler.
    int Unexpected() const { return m_unexpected; }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Show) {
            return false;
        }
        auto* dialog = qobject_cast<QDialog*>(watched);
        if (!dialog || !dialog->isWindow() || !dialog->isModal() || m_known.contains(dialog)) {
            return false;
        }
        m_known.append(dialog);
        m_classes.push_back(QString::fromLatin1(dialog->metaObject()->className()));
        m_titles.push_back(dialog->windowTitle());
        auto* box = qobject_cast<QMessageBox*>(dialog);
        m_texts.push_back(box ? box->text() : QString());
        Handler handler;
        if (!m_handlers.empty()) {
            handler = std::move(m_handlers.front());
            m_handlers.pop_front();
        } else if (m_default) {
            handler = m_default;
        } else {
            ++m_unexpected;
            handler = [](QDialog* d) { d->reject(); };
        }
        QPointer<QDialog> target = dialog;
        QTimer::singleShot(0, dialog, [handler = std::move(handler), target] {
            if (target) {
                handler(target);
            }
        });
        return false;
    }

private:
    std::deque<Handler> m_handlers;
    Handler m_default;
    QList<QPointer<QDialog>> m_known;
    std::vector<QString> m_classes;
    std::vector<QString> m_titles;
    std::vector<QString> m_texts;
    int m_unexpected = 0;
};

/// Handlers for the usual answers.
inline void Accept(QDialog* dialog)
{
    dialog->accept();
}
inline void Reject(QDialog* dialog)
{
    dialog->reject();
}
/// Clicks the message box's button of that role.
/// Types `typed` into `edit` and presses "Aceptar" of `dialog`, closing the boxes it shows; the texts of
/// those boxes, joined by "|" (empty when the dialog took the value without a word).
inline QString AcceptTyped(QDialog& dialog, QLineEdit& edit, const char* typed)
{
    edit.setText(QString::fromUtf8(typed));
    ModalDriver driver;
    driver.Then(Accept);
    dialog.accept();
    QStringList texts(driver.Texts().begin(), driver.Texts().end());
    return texts.join(QLatin1Char('|'));
}

inline ModalDriver::Handler Answer(QMessageBox::StandardButton button)
{
    return [button](QDialog* dialog) {
        auto* box = qobject_cast<QMessageBox*>(dialog);
        if (box && box->button(button)) {
            box->button(button)->click();
        } else {
            dialog->reject();
        }
    };
}

/// The program's settings, emptied.
inline void ClearSettings()
{
    QSettings settings(QStringLiteral("Tarvelo"), QStringLiteral("vtx73"));
    settings.clear();
    settings.sync();
    AppSettings() = Settings();
}

/// The definition of `edition`, read from the packed file beside the test program.
inline std::unique_ptr<ProgramDefinition> LoadDefinition(Edition edition)
{
    auto definition = std::make_unique<ProgramDefinition>(edition);
    definition->LoadFromFile(ProgramDefinitionPath(edition));
    return definition;
}

} // namespace uitest
