#include "ui/sheet/CPageInformacion.h"

#include "ui/Icons.h"

#include <QPainter>

CPageInformacion::CPageInformacion(SheetContext context, QWidget* parent)
    : CSheetPage(std::move(context), parent)
{
}

void CPageInformacion::paintEvent(QPaintEvent* /*event*/)
{
    if (!Icons::Exists(kPicture)) {
        return;
    }
    const QSize natural = Icons::NaturalSize(kPicture);
    if (natural.isEmpty()) {
        return;
    }
    // Drawn afresh at each paint, so it follows the page's size and the screen's pixel ratio.
    const QSize size = natural.scaled(rect().size(), Qt::KeepAspectRatio);
    QRect target(QPoint(0, 0), size);
    target.moveCenter(rect().center());
    QPainter painter(this);
    painter.drawPixmap(target, Icons::Render(kPicture, size, devicePixelRatioF()));
}
