// vtx73: the desktop configurator.
//
// Hidden options for measurement: --quit-after-show ends the program as soon as start-up is done and
// the main window is shown; with it, or with VTX73_STARTUP_TIMING set in the environment, the time from
// the start of main() to the first show of the main window and to the end of start-up is written to
// standard error, and so is the time from the main window's close request to the end of the program.

#include "ui/CMainFrame.h"
#include "ui/CVtxApp.h"
#include "ui/SpanishQtTexts.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTimer>

#include <cstdio>

namespace {

/// Starts `clock` at the first close request of the window it watches.
class CloseWatch : public QObject
{
public:
    CloseWatch(QObject* parent, QElapsedTimer& clock) : QObject(parent), m_clock(clock) {}

    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        if (event->type() == QEvent::Close && !m_clock.isValid()) {
            m_clock.start();
        }
        return false;
    }

private:
    QElapsedTimer& m_clock;
};

} // namespace

int main(int argc, char** argv)
{
    QElapsedTimer clock;
    clock.start();

    QApplication application(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Tarvelo"));
    QApplication::setApplicationName(QStringLiteral("vtx73"));
    QApplication::setDesktopFileName(QStringLiteral("vtx73"));

    // The framework's own texts (file dialogs, standard buttons), dates and sizes in the program's
    // language.
    InstallSpanishQtTexts(application);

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
    QElapsedTimer closing;
    if (timing) {
        // A filter that only notes when the close request arrives; the window handles it as ever.
        auto* watch = new CloseWatch(app.MainFrame(), closing);
        app.MainFrame()->installEventFilter(watch);
    }
    int result = QApplication::exec();
    app.ExitInstance();
    if (timing && closing.isValid()) {
        std::fprintf(stderr, "vtx73: cierre en %lld ms\n", static_cast<long long>(closing.elapsed()));
    }
    return result;
}
