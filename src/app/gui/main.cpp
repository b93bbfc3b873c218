// vtx73: the desktop configurator.

#include "ui/CVtxApp.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Tarvelo"));
    QApplication::setApplicationName(QStringLiteral("vtx73"));

    CVtxApp app;
    if (!app.InitInstance(QApplication::arguments())) {
        return 1;
    }
    int result = QApplication::exec();
    app.ExitInstance();
    return result;
}
