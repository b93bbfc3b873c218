/*
 * Sets the default locale and stacks two translators, Qt's own Spanish file below and the small
 * table kGaps on top. Qt asks the translator installed last first and moves on to the next when it
 * gets a null string, which is how translate passes on any text outside the table.
 */
#include "ui/SpanishQtTexts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

#include <cstring>

namespace {

struct GapText
{
    const char* context;
    const char* source;
    const char* spanish;
};

// Context and source are compared exactly, so each must match Qt's own spelling; "%1" has to stay
// in the Spanish text for Qt to fill in.
constexpr GapText kGaps[] = {
    {"QAbstractFileIconProvider", "Folder", "Carpeta"},
    {"QAbstractFileIconProvider", "Drive", "Unidad"},
    {"QAbstractFileIconProvider", "File", "Archivo"},
    {"QAbstractFileIconProvider", "%1 File", "Archivo %1"},
    {"QAbstractFileIconProvider", "Alias", "Alias"},
    {"QAbstractFileIconProvider", "Shortcut", "Acceso directo"},
};

} // namespace

QString SpanishQtTexts::translate(const char* context, const char* sourceText, const char* /*disambiguation*/,
                                  int /*n*/) const
{
    if (context == nullptr || sourceText == nullptr) {
        return {};
    }
    for (const GapText& gap : kGaps) {
        if (std::strcmp(context, gap.context) == 0 && std::strcmp(sourceText, gap.source) == 0) {
            return QString::fromUtf8(gap.spanish);
        }
    }
    return {};
}

void InstallSpanishQtTexts(QCoreApplication& application)
{
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    auto* qtTexts = new QTranslator(&application);
    // When the file can't be loaded, the translator is not installed and simply stays a child of
    // the application.
    if (qtTexts->load(QLocale(QLocale::Spanish), QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qtTexts);
    }
    // Installed last, asked first: it answers only for its own few texts.
    QCoreApplication::installTranslator(new SpanishQtTexts(&application));
}
