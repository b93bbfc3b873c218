#pragma once

#include "support/Edition.h"

#include <QPixmap>
#include <QStyledItemDelegate>

/// Draws the cells of a check column as a check box picture of the running edition's look (one for BAS
/// and HV, one for MDX), and inverts the cell's flag through the list's SheetTableModel when the cell is
/// clicked.
class CheckCellDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    /// The size the check pictures are drawn at.
    static constexpr int kPictureSize = 13;

    explicit CheckCellDelegate(Edition edition, QObject* parent = nullptr);

    /// The picture's name for a checked or unchecked cell in the edition's look.
    static const char* PictureName(Edition edition, bool checked);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

protected:
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

private:
    /// The picture at the screen's pixel ratio, drawn once per ratio rather than for every cell.
    const QPixmap& Picture(bool checked, qreal ratio) const;

    Edition m_edition;
    mutable QPixmap m_pictures[2];
    mutable qreal m_pictureRatio = 0.0;
};
