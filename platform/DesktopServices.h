#pragma once

#include "platform/Dialogs.h"
#include "platform/MessageBox.h"

namespace platform {

// The real message boxes and dialogs, shown on the desktop.
class DesktopMessageBox final : public IMessageBox {
public:
    int show(const MessageBoxRequest &request) override;
};

class DesktopDialogs final : public IDialogs {
public:
    QString chooseFile(const FileDialogRequest &request) override;
    std::optional<QColor> chooseColor(const QString &title, const QColor &start) override;
    std::optional<QFont> chooseFont(const QString &title, const QFont &start) override;
    bool printerSetup(QPrinter *printer) override;
    int execModal(QDialog &dialog) override;
};

// Installs the two services above as the program's own.
void installDesktopServices();

} // namespace platform
