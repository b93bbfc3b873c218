#pragma once

#include <QTranslator>

class QCoreApplication;

/// Qt's own texts in Spanish where the system's Qt translation has none: the file dialogs' "Type" column
/// ("Folder", "%1 File"), whose texts moved to a new context in Qt 6 that the Spanish translation of
/// Qt 6.4 does not cover. Anything else it leaves to the translators installed before it.
class SpanishQtTexts : public QTranslator
{
    Q_OBJECT

public:
    using QTranslator::QTranslator;

    QString translate(const char* context, const char* sourceText, const char* disambiguation = nullptr,
                      int n = -1) const override;
    bool isEmpty() const override { return false; }
};

/// Makes the framework speak Spanish in `application`: Qt's Spanish translation when the system has it
/// (qt6-translations-l10n), SpanishQtTexts over it, and Spanish (Spain) as the default locale, so that the
/// dates and sizes of the file dialogs read as the rest of the program, whatever the session's language.
void InstallSpanishQtTexts(QCoreApplication& application);
