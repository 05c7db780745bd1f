/*
 * Keeps the program-wide message box, dialogs and message catalogue as raw pointers that main() or
 * a test installs; nothing here deletes them, so an installed object must outlive its
 * installation. Until one is installed, the accessors hand out fallbacks: a box that prints its
 * text to stderr, and dialogs that cancel every request.
 */
#include "platform/Services.h"

#include "platform/Dialogs.h"
#include "platform/MessageBox.h"

#include <QDialog>
#include <QTextStream>

namespace platform {
namespace {

// Used before main() installs the real services (command-line tools, early start-up).
class StderrMessageBox final : public IMessageBox {
public:
    int show(const MessageBoxRequest &request) override
    {
        QTextStream(stderr) << request.text << Qt::endl;
        return defaultAnswer(request.buttons, request.defaultButton);
    }
};

// Every request ends as if the user cancelled: an empty file name, no colour or font, false from
// printer setup and Rejected from a modal dialog.
class CancellingDialogs final : public IDialogs {
public:
    QString chooseFile(const FileDialogRequest &) override { return {}; }
    std::optional<QColor> chooseColor(const QString &, const QColor &) override { return {}; }
    std::optional<QFont> chooseFont(const QString &, const QFont &) override { return {}; }
    bool printerSetup(QPrinter *) override { return false; }
    int execModal(QDialog &) override { return QDialog::Rejected; }
};

StderrMessageBox g_stderrBox;
CancellingDialogs g_cancellingDialogs;
IMessageBox *g_messageBox = nullptr;
IDialogs *g_dialogs = nullptr;
const IMessageCatalogue *g_catalogue = nullptr;

} // namespace

IMessageBox &messageBox() { return g_messageBox ? *g_messageBox : g_stderrBox; }
IDialogs &dialogs() { return g_dialogs ? *g_dialogs : g_cancellingDialogs; }
// The catalogue has no fallback, so callers get null until one is installed and must check for it.
const IMessageCatalogue *catalogue() { return g_catalogue; }

IMessageBox *setMessageBox(IMessageBox *service) { return std::exchange(g_messageBox, service); }
IDialogs *setDialogs(IDialogs *service) { return std::exchange(g_dialogs, service); }
const IMessageCatalogue *setCatalogue(const IMessageCatalogue *service)
{
    return std::exchange(g_catalogue, service);
}

QString programTitle() { return QStringLiteral("Quillo"); }

} // namespace platform
