// vtx73: the desktop configurator.
//
// Hidden options for measurement: --quit-after-show ends the program as soon as start-up is done and
// the main window is shown; with it, or with VTX73_STARTUP_TIMING set in the environment, the time from
// the start of main() to the first show of the main window and to the end of start-up is written to
// standard error.

#include "ui/CMainFrame.h"
#include "ui/CVtxApp.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLibraryInfo>
#include <QLocale>
#include <QTimer>
#include <QTranslator>

#include <cstdio>

int main(int argc, char** argv)
{
    QElapsedTimer clock;
    clock.start();

    QApplication application(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Tarvelo"));
    QApplication::setApplicationName(QStringLiteral("vtx73"));
    QApplication::setDesktopFileName(QStringLiteral("vtx73"));

    // The framework's own texts (file dialogs, standard buttons) in the program's language, when the
    // system has them.
    QTranslator qtTexts;
    if (qtTexts.load(QLocale(QLocale::Spanish), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(&qtTexts);
    }

    QStringList arguments = QApplication::arguments();
    const bool quitAfterShow = arguments.removeAll(QStringLiteral("--quit-after-show")) > 0;
    const bool timing = quitAfterShow || qEnvironmentVariableIsSet("VTX73_STARTUP_TIMING");

    CVtxApp app;
    if (timing) {
        app.SetShownHandler([&clock] {
            std::fprintf(stderr, "vtx73: ventana principal mostrada a los %lld ms\n",
                         static_cast<long long>(clock.elapsed()));
        });
    }
    if (!app.InitInstance(arguments)) {
        return 1;
    }
    if (timing) {
        std::fprintf(stderr, "vtx73: inicio completo a los %lld ms\n",
                     static_cast<long long>(clock.elapsed()));
    }
    if (quitAfterShow) {
        QTimer::singleShot(0, &application, &QApplication::quit);
    }
    int result = QApplication::exec();
    app.ExitInstance();
    return result;
}
