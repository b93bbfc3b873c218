#include "render/PdfMediaBox.h"

#include <QRegularExpression>

#include <vector>

namespace {

// A number in the fewest characters that keep a thousandth of a millimetre ("0.393701" → ".393701").
QByteArray Number(double value)
{
    QByteArray text = QByteArray::number(value, 'f', 6);
    while (text.endsWith('0')) {
        text.chop(1);
    }
    if (text.endsWith('.')) {
        text.chop(1);
    }
    if (text.startsWith("0.")) {
        text.remove(0, 1);
    } else if (text.startsWith("-0.")) {
        text.remove(1, 1);
    }
    return text.isEmpty() || text == "-" ? QByteArray("0") : text;
}

struct Box
{
    qsizetype start;
    qsizetype length;
    QByteArray replacement;
};

} // namespace

int SetTruePageSize(QByteArray& pdf, QSizeF points)
{
    static const QRegularExpression box(
        QStringLiteral(R"(/MediaBox\s*\[\s*([-\d.]+)\s+([-\d.]+)\s+([-\d.]+)\s+([-\d.]+)\s*\])"));
    const QString text = QString::fromLatin1(pdf);
    std::vector<Box> boxes;
    auto it = box.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        const double left = m.captured(1).toDouble();
        const double top = m.captured(4).toDouble();
        // Qt's drawing hangs from the top of its page: the box's foot moves, its top stays.
        const QByteArray replacement = "/MediaBox [" + Number(left) + ' ' + Number(top - points.height()) +
                                       ' ' + Number(left + points.width()) + ' ' + Number(top) + ']';
        if (replacement.size() > m.capturedLength()) {
            return 0;
        }
        boxes.push_back({m.capturedStart(), m.capturedLength(), replacement});
    }
    for (const Box& b : boxes) {
        QByteArray padded = b.replacement;
        // Padding before the closing bracket keeps every byte after the box where it was.
        padded.insert(padded.size() - 1, QByteArray(b.length - b.replacement.size(), ' '));
        pdf.replace(b.start, b.length, padded);
    }
    return static_cast<int>(boxes.size());
}
