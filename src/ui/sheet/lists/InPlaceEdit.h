#pragma once

#include <QLineEdit>
#include <QPersistentModelIndex>

/// The edit box a list opens over one cell to edit it in place: it remembers its cell, widens to fit its
/// text plus 5 pixels up to the list's right edge, and knows when it is being ended so that the focus it
/// loses then is not taken as the end of an edit.
class InPlaceEdit : public QLineEdit
{
    Q_OBJECT

public:
    /// The room the box leaves after its text.
    static constexpr int kRoomAfterText = 5;

    InPlaceEdit(const QModelIndex& index, QWidget* parent);

    const QPersistentModelIndex& Cell() const { return m_cell; }

    /// Places the box over the cell's rectangle; it never gets narrower than the cell.
    void PlaceOver(const QRect& cell);

    bool Ending() const { return m_ending; }
    void SetEnding(bool ending) { m_ending = ending; }
    /// Set while the message of a bad value is shown, so that the focus the message takes is ignored.
    bool Checking() const { return m_checking; }
    void SetChecking(bool checking) { m_checking = checking; }

private:
    void Widen();

    QPersistentModelIndex m_cell;
    QRect m_cellRect;
    bool m_ending = false;
    bool m_checking = false;
};
