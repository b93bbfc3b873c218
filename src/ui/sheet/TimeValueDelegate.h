#pragma once

#include <QStyledItemDelegate>

class TimesTableModel;

/// The in-place editor of the times list's value cells. Enter, Tab and Up or Down store the text only
/// when the row's range accepts it; otherwise the binding's message is shown and the editor stays open
/// on the cell with its text selected. Escape leaves the cell as it was. Up and Down then ask the list to
/// edit the neighbouring row.
class TimeValueDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit TimeValueDelegate(TimesTableModel& model, QObject* parent = nullptr);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

signals:
    /// The editor of `row` was closed by Up (-1) or Down (+1) after storing its value.
    void MoveRequested(int row, int step);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    /// Shows the message of a value the row does not accept; true when it accepts it.
    bool Accepts(QWidget* editor);

    TimesTableModel& m_model;
    bool m_showingMessage = false;
};
