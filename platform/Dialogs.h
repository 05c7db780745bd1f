#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <optional>

class QDialog;
class QPrinter;
class QWidget;

namespace platform {

struct FileDialogRequest {
    enum class Kind { Open, Save, Folder };
    Kind kind = Kind::Open;
    QString title;
    QString filter;      // "Pictures (*.gif *.jpg);;All files (*)"
    QString startPath;   // folder, or folder + proposed name
};

// The common dialogs and the program's own modal dialogs. Tests install a fake that
// answers without showing anything; nothing in a test may block on a real modal window.
class IDialogs {
public:
    virtual ~IDialogs() = default;
    // Empty when cancelled.
    virtual QString chooseFile(const FileDialogRequest &request) = 0;
    virtual std::optional<QColor> chooseColor(const QString &title, const QColor &start) = 0;
    virtual std::optional<QFont> chooseFont(const QString &title, const QFont &start) = 0;
    // The printer set-up dialog for printer (the default printer when none); the choices
    // stay in printer. False when cancelled.
    virtual bool printerSetup(QPrinter *printer) = 0;
    // Runs a modal dialog of the program and returns its result code (QDialog::Accepted...).
    virtual int execModal(QDialog &dialog) = 0;
};

} // namespace platform
