#pragma once

#include <QStyledItemDelegate>

class InPlaceEdit;

/// Edits a list's cells in place through the parameter the list's SheetTableModel names for the cell.
/// The box shows the cell's value with all text selected; a text parameter limits its length. Enter ends
/// the edit, Escape cancels it (the cell keeps its value); Tab, Up and Down end it when the value is valid
/// and are then passed on to the list (Up and Down open the box on the row above or below). Whenever the
/// edit would end, the value is checked with the bindings' rules: a bad value shows the binding's message
/// and keeps the box open.
class InPlaceEditDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;

    /// Whether the box holds a value its parameter takes.
    static bool Acceptable(const InPlaceEdit& edit);

signals:
    /// The edit ended with Up (-1) or Down (+1): the list opens the box on that neighbour of `cell`.
    void MoveEditRequested(const QModelIndex& cell, int rows);
    /// The edit ended with Tab (forward true) or Shift+Tab: the list passes the key on.
    void TabRequested(bool forward);

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    /// Checks the value; a bad one shows its message and gives the focus back to the box. True when good.
    bool Check(InPlaceEdit& edit);
    /// Stores the value and closes the box.
    void Finish(InPlaceEdit& edit);
    void Cancel(InPlaceEdit& edit);
};
