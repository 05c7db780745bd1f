#include "locale/MessageCatalogue.h"
#include "platform/AppFolder.h"
#include "platform/DesktopServices.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quillo"));
    platform::installDesktopServices();
    platform::appFolder();
    localization::installMessageCatalogue();

    // Until the main window lands this is an empty window of the real program entry.
    QMainWindow window;
    window.setObjectName(QStringLiteral("frm_Quillo"));
    window.setWindowTitle(QStringLiteral("Quillo"));
    window.setCentralWidget(new QLabel(QStringLiteral("Quillo"), &window));
    window.resize(480, 120);
    window.show();
    return app.exec();
}
