/*
 * Turns the core's UTF-8 texts into Qt strings and shows the message boxes. A box given an empty
 * caption takes the one stored caption the whole program shares, or the application's display name
 * while that is empty.
 */
#include "ui/UiText.h"

#include "support/StringTable.h"

#include <QGuiApplication>
#include <QPushButton>

QString TableText(int id)
{
    return QString::fromStdString(LoadText(id));
}

QString ToQString(const std::string& text)
{
    return QString::fromStdString(text);
}

QString DisplayText(const std::string& text)
{
    QString result = QString::fromStdString(text);
    result.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    result.replace(QStringLiteral("\n\r"), QStringLiteral("\n"));
    // What is left here is a lone carriage return, which is deleted and not turned into a break:
    // "a\rb" gives "ab".
    result.remove(QLatin1Char('\r'));
    return result;
}

QString PlainMenuText(const QString& text)
{
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        // The text ends at the tab, where a menu text's shortcut begins: "Abrir...\tCtrl+O" gives
        // "Abrir".
        if (text[i] == QLatin1Char('\t')) {
            break;
        }
        if (text[i] == QLatin1Char('&')) {
            // "&&" stands for one ampersand.
            if (i + 1 < text.size() && text[i + 1] == QLatin1Char('&')) {
                result += QLatin1Char('&');
                // Steps over the second ampersand, which would otherwise be read again as a mark
                // of its own.
                ++i;
            }
            continue;
        }
        result += text[i];
    }
    while (result.endsWith(QLatin1Char('.'))) {
        result.chop(1);
    }
    return result.trimmed();
}

namespace {
QString& StoredCaption()
{
    static QString caption;
    return caption;
}
} // namespace

QString MessageCaption()
{
    const QString& caption = StoredCaption();
    return caption.isEmpty() ? QGuiApplication::applicationDisplayName() : caption;
}

void SetMessageCaption(const QString& caption)
{
    StoredCaption() = caption;
}

void ShowMessage(QWidget* parent, const QString& text, QMessageBox::Icon icon, const QString& caption)
{
    QMessageBox box(icon, caption.isEmpty() ? MessageCaption() : caption, text, QMessageBox::Ok, parent);
    box.exec();
}

bool AskYesNo(QWidget* parent, const QString& text, const QString& caption)
{
    QMessageBox box(QMessageBox::Question, caption.isEmpty() ? MessageCaption() : caption, text,
                    QMessageBox::Yes | QMessageBox::No, parent);
    box.button(QMessageBox::Yes)->setText(QStringLiteral("&Sí"));
    box.button(QMessageBox::No)->setText(QStringLiteral("&No"));
    box.setDefaultButton(QMessageBox::Yes);
    // No is the box's escape button, so closing the box or pressing Escape gives false.
    return box.exec() == QMessageBox::Yes;
}
