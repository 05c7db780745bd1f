/*
 * Implements RecordingDialogs. It installs itself as the dialogs service on construction and puts
 * the previous service back on destruction, so nested instances must be destroyed in reverse
 * order. Each request is logged or counted, then answered from its queue through takeFront.
 */
#include "RecordingDialogs.h"

#include "platform/Services.h"

#include <QDialog>

namespace testing_support {

RecordingDialogs::RecordingDialogs() : m_previous(platform::setDialogs(this)) {}

RecordingDialogs::~RecordingDialogs() { platform::setDialogs(m_previous); }

// Returns fallback when the queue is empty; otherwise moves the front value out and pops it.
template <typename T> static T takeFront(std::deque<T> &queue, T fallback)
{
    if (queue.empty())
        return fallback;
    T value = std::move(queue.front());
    queue.pop_front();
    return value;
}

QString RecordingDialogs::chooseFile(const platform::FileDialogRequest &request)
{
    m_fileRequests.append(request);
    return takeFront(m_files, QString());
}

std::optional<QColor> RecordingDialogs::chooseColor(const QString &, const QColor &)
{
    ++m_colorRequests;
    return takeFront(m_colors, std::optional<QColor>());
}

std::optional<QFont> RecordingDialogs::chooseFont(const QString &, const QFont &)
{
    ++m_fontRequests;
    return takeFront(m_fonts, std::optional<QFont>());
}

bool RecordingDialogs::printerSetup(QPrinter *printer)
{
    ++m_printerRequests;
    PrinterHandler handler = takeFront(m_printers, PrinterHandler());
    // An empty queue yields an empty handler, so printer setup answers false, as if cancelled.
    return handler && handler(printer);
}

int RecordingDialogs::execModal(QDialog &dialog)
{
    m_modalsShown.append(dialog.objectName());
    ModalHandler handler = takeFront(m_modals, ModalHandler());
    // With no handler queued, the dialog is rejected without being shown.
    if (!handler) {
        dialog.reject();
        return QDialog::Rejected;
    }
    dialog.show();
    const int result = handler(dialog);
    dialog.hide();
    // The handler's result is also stored on the dialog, so code that reads dialog.result() sees
    // the same answer.
    dialog.setResult(result);
    return result;
}

} // namespace testing_support
