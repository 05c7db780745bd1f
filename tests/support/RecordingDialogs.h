#pragma once

#include "platform/Dialogs.h"

#include <QList>
#include <QVariant>
#include <deque>
#include <functional>

namespace testing_support {

// Answers the common dialogs and the program's modal dialogs from queues the test fills,
// and records every request. A modal dialog is handed to the next queued handler, which
// works the dialog as a user would and returns its result; with no handler it is rejected.
class RecordingDialogs final : public platform::IDialogs {
public:
    using ModalHandler = std::function<int(QDialog &)>;

    RecordingDialogs();
    ~RecordingDialogs() override;

    QString chooseFile(const platform::FileDialogRequest &request) override;
    std::optional<QColor> chooseColor(const QString &title, const QColor &start) override;
    std::optional<QFont> chooseFont(const QString &title, const QFont &start) override;
    bool printerSetup(QPrinter *printer) override;
    int execModal(QDialog &dialog) override;

    // An empty path answers as Cancel.
    void answerFile(const QString &path) { m_files.push_back(path); }
    void answerColor(std::optional<QColor> color) { m_colors.push_back(color); }
    void answerFont(std::optional<QFont> font) { m_fonts.push_back(font); }
    // The handler makes the user's choices on the printer (null: the default printer)
    // and answers whether the dialog was confirmed.
    using PrinterHandler = std::function<bool(QPrinter *)>;
    void answerPrinter(bool ok) { m_printers.push_back([ok](QPrinter *) { return ok; }); }
    void answerPrinterWith(PrinterHandler handler) { m_printers.push_back(std::move(handler)); }
    void answerModal(ModalHandler handler) { m_modals.push_back(std::move(handler)); }

    const QList<platform::FileDialogRequest> &fileRequests() const { return m_fileRequests; }
    // objectName of every modal dialog that was run, in order.
    const QStringList &modalsShown() const { return m_modalsShown; }
    int colorRequests() const { return m_colorRequests; }
    int printerRequests() const { return m_printerRequests; }
    int fontRequests() const { return m_fontRequests; }

private:
    platform::IDialogs *m_previous;
    std::deque<QString> m_files;
    std::deque<std::optional<QColor>> m_colors;
    std::deque<std::optional<QFont>> m_fonts;
    std::deque<PrinterHandler> m_printers;
    std::deque<ModalHandler> m_modals;
    QList<platform::FileDialogRequest> m_fileRequests;
    QStringList m_modalsShown;
    int m_colorRequests = 0;
    int m_fontRequests = 0;
    int m_printerRequests = 0;
};

} // namespace testing_support
