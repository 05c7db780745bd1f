#include "FuzzSupport.h"

#include "platform/MessageBox.h"
#include "platform/Services.h"

#include <cstdio>
#include <cstdlib>
#include <QDir>
#include <QFile>
#include <QGuiApplication>

namespace fuzzsupport {

namespace {

class SilentBoxes : public platform::IMessageBox {
public:
    int show(const platform::MessageBoxRequest &request) override {
        return platform::defaultAnswer(request.buttons, request.defaultButton);
    }
};

QByteArray g_temp;

void removeTemp() {
    QDir(QString::fromLocal8Bit(g_temp)).removeRecursively();
}

} // namespace

void start() {
    // Work folders and scratch folders go under the temporary folder; a private one keeps
    // a long run from filling the system's and from meeting other programs' files.
    g_temp = QDir::tempPath().toLocal8Bit() + "/quillo-fuzz-XXXXXX";
    if (!mkdtemp(g_temp.data())) {
        std::perror("fuzz setup");
        std::abort();
    }
    setenv("TMPDIR", g_temp.constData(), 1);
    std::atexit(removeTemp);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static int argc = 1;
    static char name[] = "fuzz";
    static char *argv[] = {name, nullptr};
    static QGuiApplication app(argc, argv);
    static SilentBoxes boxes;
    platform::setMessageBox(&boxes);
}

void writeFile(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "fuzz: cannot write %s\n", qPrintable(path));
        std::abort();
    }
}

} // namespace fuzzsupport
