/*
 * Edits one value cell of the times list and decides when a typed text may leave the editor.
 * createEditor marks the line edit with its row, so that eventFilter, which receives only the
 * widget, can ask the model about the right value. Ending keys and a loss of focus both go through
 * Accepts; a refusal is swallowed there, which keeps the base class from storing and closing. An
 * accepted key emits commitData before closeEditor, so setModelData runs while the editor still
 * holds the text.
 */
#include "ui/sheet/TimeValueDelegate.h"

#include "model/ConfigInt.h"
#include "sheet/BindingChecks.h"
#include "ui/UiText.h"
#include "ui/sheet/TimesTableModel.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace {

constexpr const char* kRowProperty = "timesRow";
// Set once a key has ended the edit, so that losing the focus afterwards neither checks nor stores.
constexpr const char* kEndedProperty = "timesEditEnded";

} // namespace

TimeValueDelegate::TimeValueDelegate(TimesTableModel& model, QObject* parent)
    : QStyledItemDelegate(parent), m_model(model)
{
}

QWidget* TimeValueDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& /*option*/,
                                         const QModelIndex& index) const
{
    auto* editor = new QLineEdit(parent);
    editor->setObjectName(QStringLiteral("timeEditor"));
    editor->setMaxLength(static_cast<int>(kIntegerTextLimit));
    editor->setAlignment(Qt::AlignRight);
    // The editor serves this row for its whole life; Accepts and the Up and Down keys read it back
    // from here.
    editor->setProperty(kRowProperty, index.row());
    return editor;
}

void TimeValueDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    auto* edit = static_cast<QLineEdit*>(editor);
    edit->setText(index.data(Qt::EditRole).toString());
    edit->selectAll();
}

void TimeValueDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                     const QModelIndex& index) const
{
    // A text the range refuses is not stored (setData checks it again).
    model->setData(index, static_cast<QLineEdit*>(editor)->text(), Qt::EditRole);
}

bool TimeValueDelegate::Accepts(QWidget* editor)
{
    auto* edit = static_cast<QLineEdit*>(editor);
    const std::optional<std::string> message =
        m_model.CheckValue(edit->property(kRowProperty).toInt(), edit->text());
    if (!message) {
        return true;
    }
    // The message box takes the focus from the editor, so eventFilter runs again during
    // ShowMessage; the flag stops that nested call from checking the same text and showing a
    // second message.
    m_showingMessage = true;
    ShowMessage(editor->window(), DisplayText(*message), QMessageBox::Warning);
    m_showingMessage = false;
    edit->setFocus();
    edit->selectAll();
    return false;
}

bool TimeValueDelegate::eventFilter(QObject* watched, QEvent* event)
{
    auto* editor = qobject_cast<QLineEdit*>(watched);
    if (!editor) {
        return QStyledItemDelegate::eventFilter(watched, event);
    }
    if (event->type() == QEvent::FocusOut) {
        if (m_showingMessage) {
            return true; // the message box took the focus; the editor stays
        }
        if (editor->property(kEndedProperty).toBool()) {
            return false;
        }
        // Consuming the event on a refusal keeps the base class from committing and closing the
        // editor that Accepts has just focused again.
        if (!Accepts(editor)) {
            return true;
        }
        return QStyledItemDelegate::eventFilter(watched, event);
    }
    if (event->type() != QEvent::KeyPress) {
        return QStyledItemDelegate::eventFilter(watched, event);
    }
    const int key = static_cast<QKeyEvent*>(event)->key();
    switch (key) {
    case Qt::Key_Escape:
        // Set before closeEditor, because closing takes the focus away and the FocusOut would
        // otherwise check the abandoned text.
        editor->setProperty(kEndedProperty, true);
        emit closeEditor(editor, QAbstractItemDelegate::RevertModelCache);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Up:
    case Qt::Key_Down: {
        if (!Accepts(editor)) {
            return true;
        }
        const int row = editor->property(kRowProperty).toInt();
        editor->setProperty(kEndedProperty, true);
        emit commitData(editor);
        emit closeEditor(editor, QAbstractItemDelegate::NoHint);
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            // Sent last, so the row's value is stored and its editor closed before a neighbour is
            // opened; row 4 with Up gives (4, -1).
            emit MoveRequested(row, key == Qt::Key_Up ? -1 : 1);
        }
        return true;
    }
    default:
        return QStyledItemDelegate::eventFilter(watched, event);
    }
}
