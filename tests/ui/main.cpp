// The main of test_ui: one QApplication for the whole program (the widgets need it), without a display,
// and settings kept in a folder of this run only, away from the user's own.

#include <gtest/gtest.h>

#include <QApplication>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QStandardPaths::setTestModeEnabled(true);
    ::testing::InitGoogleTest(&argc, argv);

    QApplication application(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Tarvelo"));
    QApplication::setApplicationName(QStringLiteral("vtx73"));
    // Test programs may run side by side: each keeps its settings in a folder of its own.
    QTemporaryDir settingsDir;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsDir.path());

    return RUN_ALL_TESTS();
}
