/*
 * Draws a one-line bold caption over a horizontal gradient. The size hints and the painting share
 * one margin and the widget's own font, so the bar's height follows the font while its width is
 * free to stretch.
 */
#include "ui/sheet/SheetCaptionBar.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>

namespace {

constexpr int kMargin = 4;

} // namespace

SheetCaptionBar::SheetCaptionBar(QWidget* parent)
    : QWidget(parent), m_text(QStringLiteral("Elemento seleccionado"))
{
    // The bold font is set on the widget itself, so fontMetrics() in the size hints measures the
    // same font that the painter uses.
    QFont bold = font();
    bold.setBold(true);
    setFont(bold);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void SheetCaptionBar::SetText(const QString& text)
{
    if (text != m_text) {
        m_text = text;
        update();
    }
}

QSize SheetCaptionBar::sizeHint() const
{
    return {fontMetrics().horizontalAdvance(m_text) + 2 * kMargin, fontMetrics().height() + 2 * kMargin};
}

QSize SheetCaptionBar::minimumSizeHint() const
{
    // A minimum width of zero lets a long caption be cut off instead of forcing the sheet wider.
    return {0, fontMetrics().height() + 2 * kMargin};
}

void SheetCaptionBar::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    const QColor shadow = palette().color(QPalette::Dark);
    if (QPixmap::defaultDepth() <= 8) {
        painter.fillRect(rect(), shadow);
    } else {
        QLinearGradient gradient(rect().topLeft(), rect().topRight());
        gradient.setColorAt(0.0, shadow);
        gradient.setColorAt(1.0, palette().color(QPalette::Button));
        painter.fillRect(rect(), gradient);
    }
    painter.setPen(palette().color(QPalette::HighlightedText));
    // The margin is taken off left and right only; vertical centring places the text within the
    // height.
    painter.drawText(rect().adjusted(kMargin, 0, -kMargin, 0),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, m_text);
}
