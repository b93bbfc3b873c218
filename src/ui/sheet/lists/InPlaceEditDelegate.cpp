/*
 * Runs an in-place edit from opening the box to storing its text. The cell's parameter, looked up
 * through the model each time, decides whether a box opens and which texts pass. eventFilter sends
 * ending keys and real focus losses through Check and then Finish, which has the view call
 * setModelData and close the box. The Ending and Checking marks on the box keep the focus changes
 * caused by closing or by a message from starting this path again.
 */
#include "ui/sheet/lists/InPlaceEditDelegate.h"

#include "model/ConfigText.h"
#include "ui/UiText.h"
#include "ui/sheet/lists/InPlaceEdit.h"
#include "ui/sheet/lists/SheetTableModel.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>

namespace {

EditedParameter ParameterOf(const QModelIndex& index)
{
    if (const auto* model = qobject_cast<const SheetTableModel*>(index.model())) {
        return model->ParameterAt(index);
    }
    return {};
}

} // namespace

QWidget* InPlaceEditDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                           const QModelIndex& index) const
{
    const EditedParameter parameter = ParameterOf(index);
    if (!parameter) {
        // Without an editor widget the view opens nothing, so a cell with no parameter cannot be
        // edited here.
        return nullptr;
    }
    auto* edit = new InPlaceEdit(index, parent);
    edit->setFont(option.font);
    if (parameter.text && parameter.text->MaxLength() != ConfigText::kUnlimited) {
        edit->setMaxLength(parameter.text->MaxLength());
    }
    return edit;
}

void InPlaceEditDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    auto* edit = static_cast<InPlaceEdit*>(editor);
    edit->setText(index.data(Qt::EditRole).toString());
    edit->selectAll();
}

void InPlaceEditDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                       const QModelIndex& index) const
{
    auto* edit = static_cast<InPlaceEdit*>(editor);
    // Checked again without a message, because the view can also ask for the data to be stored
    // without passing through Check.
    if (Acceptable(*edit)) {
        model->setData(index, edit->text(), Qt::EditRole);
    }
}

void InPlaceEditDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                               const QModelIndex& /*index*/) const
{
    static_cast<InPlaceEdit*>(editor)->PlaceOver(option.rect);
}

bool InPlaceEditDelegate::Acceptable(const InPlaceEdit& edit)
{
    return EditedTextMessage(ParameterOf(edit.Cell()), edit.text()).isEmpty();
}

bool InPlaceEditDelegate::Check(InPlaceEdit& edit)
{
    const QString message = EditedTextMessage(ParameterOf(edit.Cell()), edit.text());
    if (message.isEmpty()) {
        return true;
    }
    // The mark covers the whole time the message is open; without it the FocusOut it causes would
    // call Check again and show another message.
    edit.SetChecking(true);
    ShowMessage(&edit, message, QMessageBox::Warning);
    edit.SetChecking(false);
    // The focus goes back once the message's own focus changes are over.
    QPointer<InPlaceEdit> box(&edit);
    // Tied to the box, so the call is dropped if the box is deleted first; a box that is already
    // ending is left alone.
    QTimer::singleShot(0, &edit, [box] {
        if (box && !box->Ending()) {
            box->setFocus();
            box->selectAll();
        }
    });
    return false;
}

void InPlaceEditDelegate::Finish(InPlaceEdit& edit)
{
    // Must come before the signals: closing the box makes it lose the focus, and eventFilter would
    // otherwise finish the edit a second time.
    edit.SetEnding(true);
    emit commitData(&edit);
    emit closeEditor(&edit, QAbstractItemDelegate::NoHint);
}

void InPlaceEditDelegate::Cancel(InPlaceEdit& edit)
{
    edit.SetEnding(true);
    emit closeEditor(&edit, QAbstractItemDelegate::RevertModelCache);
}

bool InPlaceEditDelegate::eventFilter(QObject* object, QEvent* event)
{
    auto* edit = qobject_cast<InPlaceEdit*>(object);
    if (!edit) {
        return QStyledItemDelegate::eventFilter(object, event);
    }
    if (edit->Ending()) {
        return false;
    }
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        switch (key->key()) {
        case Qt::Key_Escape:
            Cancel(*edit);
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (Check(*edit)) {
                Finish(*edit);
            }
            // Consumed even when the value is refused, so the key does not go on to the line edit
            // or the list.
            return true;
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            if (Check(*edit)) {
                // Shift+Tab can arrive as Backtab or as Tab with the Shift modifier; both mean
                // backwards.
                const bool forward = key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier);
                Finish(*edit);
                emit TabRequested(forward);
            }
            return true;
        case Qt::Key_Up:
        case Qt::Key_Down:
            if (Check(*edit)) {
                // Copied before Finish, because the box that owns the index is being closed from
                // then on.
                const QModelIndex cell = edit->Cell();
                const int rows = key->key() == Qt::Key_Up ? -1 : 1;
                Finish(*edit);
                emit MoveEditRequested(cell, rows);
            }
            return true;
        default:
            // Ordinary keys go on to the line edit. The base filter is not called for the box,
            // since its own Tab, Enter and focus handling would commit without Check.
            return false;
        }
    }
    if (event->type() == QEvent::ShortcutOverride) {
        // The box's own keys are never taken by the page's shortcuts or default button.
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Escape || key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            event->accept();
            return true;
        }
        return false;
    }
    if (event->type() == QEvent::FocusOut) {
        // Another window or a menu taking the focus ends nothing: the box is still there when the user
        // comes back, and its value is checked when the edit really ends.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (edit->Checking() || reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) {
            return false;
        }
        if (Check(*edit)) {
            Finish(*edit);
        }
        // The line edit still gets its FocusOut after a refusal; the timer started in Check brings
        // the focus back.
        return false;
    }
    return false;
}
