/*
 * Paints flag columns as centred check pictures and turns a left-button release on them into a
 * flag change. The model decides both sides: its CheckStateRole selects the picture, and its
 * FlagOfColumn tells editorEvent whether the column has a flag to invert. The pictures are
 * rendered on first use and kept until the pixel ratio changes.
 */
#include "ui/sheet/lists/CheckCellDelegate.h"

#include "ui/Icons.h"
#include "ui/sheet/lists/SheetTableModel.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

CheckCellDelegate::CheckCellDelegate(Edition edition, QObject* parent)
    : QStyledItemDelegate(parent), m_edition(edition)
{
}

const char* CheckCellDelegate::PictureName(Edition edition, bool checked)
{
    if (edition == Edition::MDX) {
        return checked ? "check_on_mdx" : "check_off_mdx";
    }
    return checked ? "check_on" : "check_off";
}

void CheckCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const
{
    // The cell's background, selection and focus as any other cell, without text or the style's own box.
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    cell.features &= ~QStyleOptionViewItem::HasCheckIndicator;
    cell.text.clear();
    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    // Draws only the background, selection and focus, since the text and indicator were removed
    // above; the picture must follow or it would be covered.
    style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, widget);

    const bool checked = index.data(Qt::CheckStateRole).toInt() == Qt::Checked;
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    const QPixmap& picture = Picture(checked, ratio);
    // Centres the picture in whole pixels: a cell at x 100 and 40 wide puts it at 100 + 27 / 2 =
    // 113.
    const QRect box(option.rect.x() + (option.rect.width() - kPictureSize) / 2,
                    option.rect.y() + (option.rect.height() - kPictureSize) / 2, kPictureSize, kPictureSize);
    painter->drawPixmap(box, picture);
}

const QPixmap& CheckCellDelegate::Picture(bool checked, qreal ratio) const
{
    // The ratio starts at 0, so the first call always renders. Both states are renewed together,
    // because one ratio is remembered for the pair.
    if (ratio != m_pictureRatio) {
        for (bool on : {false, true}) {
            m_pictures[on ? 1 : 0] =
                Icons::Render(PictureName(m_edition, on), QSize(kPictureSize, kPictureSize), ratio);
        }
        m_pictureRatio = ratio;
    }
    return m_pictures[checked ? 1 : 0];
}

QSize CheckCellDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    // At least 17 by 15 pixels, which leaves a small margin round the picture.
    return size.expandedTo(QSize(kPictureSize + 4, kPictureSize + 2));
}

bool CheckCellDelegate::editorEvent(QEvent* event, QAbstractItemModel* model,
                                    const QStyleOptionViewItem& option, const QModelIndex& index)
{
    auto* table = qobject_cast<SheetTableModel*>(model);
    const int flag = table ? table->FlagOfColumn(index.column()) : -1;
    // Another kind of model, or a column without a flag, keeps the standard behaviour.
    if (flag < 0) {
        return QStyledItemDelegate::editorEvent(event, model, option, index);
    }
    if (event->type() == QEvent::MouseButtonRelease) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton && option.rect.contains(mouse->position().toPoint())) {
            table->InvertFlag({index.row()}, flag);
            return true;
        }
    }
    // Other events on a flag column stop here, so the base class does not change the check state
    // by itself as well.
    return false;
}
