/*
 * Keeps the box over its cell and resizes it whenever the text changes.
 */
#include "ui/sheet/lists/InPlaceEdit.h"

#include <algorithm>

InPlaceEdit::InPlaceEdit(const QModelIndex& index, QWidget* parent) : QLineEdit(parent), m_cell(index)
{
    setFrame(true);
    connect(this, &QLineEdit::textChanged, this, [this] { Widen(); });
}

void InPlaceEdit::PlaceOver(const QRect& cell)
{
    m_cellRect = cell;
    Widen();
}

void InPlaceEdit::Widen()
{
    // Text can be set before PlaceOver has given the box a cell.
    if (!m_cellRect.isValid()) {
        return;
    }
    const QMargins margins = contentsMargins() + textMargins();
    const int needed =
        fontMetrics().horizontalAdvance(text()) + kRoomAfterText + margins.left() + margins.right() + 4;
    int width = std::max(m_cellRect.width(), needed);
    if (parentWidget()) {
        // With a cell 50 wide at x 100, a parent 180 wide and 120 needed, the width is 80.
        width = std::min(width, std::max(m_cellRect.width(), parentWidget()->width() - m_cellRect.x()));
    }
    setGeometry(m_cellRect.x(), m_cellRect.y(), width, m_cellRect.height());
}
