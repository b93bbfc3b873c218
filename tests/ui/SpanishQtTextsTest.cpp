// Qt's own texts that the system's Spanish translation lacks read in Spanish, and the rest are left to it.

#include "ui/SpanishQtTexts.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

/// The translator installed for the scope of a test only.
class InstalledTexts
{
public:
    InstalledTexts() { QCoreApplication::installTranslator(&m_texts); }
    ~InstalledTexts() { QCoreApplication::removeTranslator(&m_texts); }
    InstalledTexts(const InstalledTexts&) = delete;
    InstalledTexts& operator=(const InstalledTexts&) = delete;

private:
    SpanishQtTexts m_texts;
};

TEST(SpanishQtTexts, TheFileDialogsTypeColumnReadsInSpanish)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());

    InstalledTexts texts;
    QFileIconProvider provider;
    EXPECT_EQ(provider.type(QFileInfo(folder.path())), QStringLiteral("Carpeta"));
}

TEST(SpanishQtTexts, OtherTextsAreLeftToTheTranslatorsBelow)
{
    SpanishQtTexts texts;
    EXPECT_TRUE(texts.translate("QFileDialog", "Folder").isEmpty());
    EXPECT_TRUE(texts.translate("QAbstractFileIconProvider", "Something else").isEmpty());
    EXPECT_TRUE(texts.translate(nullptr, "Folder").isEmpty());
    EXPECT_EQ(texts.translate("QAbstractFileIconProvider", "Drive"), QStringLiteral("Unidad"));
}

} // namespace
