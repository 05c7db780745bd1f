/*
 * Implements the message box and dialog services with real Qt widgets parented to the active
 * window, and installDesktopServices registers one static instance of each. show turns a
 * MessageBoxRequest into a QMessageBox: toQt picks the icon, and buttonsOf's table pairs each Qt
 * button with its numeric answer. Captions are applied by position and the default button is
 * clamped. The clicked button is mapped back to its answer. The dialog methods wrap Qt's static
 * dialogs and report cancelling as an empty string, nullopt or false.
 */
#include "platform/DesktopServices.h"

#include "platform/FontStyle.h"
#include "platform/Services.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

namespace platform {
namespace {

// MsgIcon::None, or any value outside the listed cases, ends at NoIcon.
QMessageBox::Icon toQt(MsgIcon icon) {
    switch (icon) {
    case MsgIcon::Critical:
        return QMessageBox::Critical;
    case MsgIcon::Question:
        return QMessageBox::Question;
    case MsgIcon::Exclamation:
        return QMessageBox::Warning;
    case MsgIcon::Information:
        return QMessageBox::Information;
    case MsgIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

// Pairs a Qt standard button with the MsgResult returned when it is clicked; the list order is the
// 1-based order that captions and defaultButton refer to.
struct ButtonEntry {
    QMessageBox::StandardButton qt;
    int answer;
};

QList<ButtonEntry> buttonsOf(MsgButtons buttons) {
    switch (buttons) {
    case MsgButtons::OK:
        return {{QMessageBox::Ok, MsgOK}};
    case MsgButtons::OKCancel:
        return {{QMessageBox::Ok, MsgOK}, {QMessageBox::Cancel, MsgCancel}};
    case MsgButtons::AbortRetryIgnore:
        return {{QMessageBox::Abort, MsgAbort},
                {QMessageBox::Retry, MsgRetry},
                {QMessageBox::Ignore, MsgIgnore}};
    case MsgButtons::YesNoCancel:
        return {
            {QMessageBox::Yes, MsgYes}, {QMessageBox::No, MsgNo}, {QMessageBox::Cancel, MsgCancel}};
    case MsgButtons::YesNo:
        return {{QMessageBox::Yes, MsgYes}, {QMessageBox::No, MsgNo}};
    case MsgButtons::RetryCancel:
        return {{QMessageBox::Retry, MsgRetry}, {QMessageBox::Cancel, MsgCancel}};
    }
    // Reached only for a value outside the enumeration, which then behaves like OK.
    return {{QMessageBox::Ok, MsgOK}};
}

} // namespace

int DesktopMessageBox::show(const MessageBoxRequest &request) {
    QMessageBox box(toQt(request.icon), request.title, request.text, QMessageBox::NoButton,
                    QApplication::activeWindow());
    // Message texts carry names and words from mails: never markup.
    box.setTextFormat(Qt::PlainText);
    const QList<ButtonEntry> entries = buttonsOf(request.buttons);
    for (int i = 0; i < entries.size(); ++i) {
        QPushButton *button = box.addButton(entries[i].qt);
        // Captions beyond the button count are ignored, and buttons without one keep their
        // standard text.
        if (i < request.captions.size()) button->setText(request.captions[i]);
    }
    // Out-of-range defaults are clamped: with YesNoCancel, defaultButton 0 picks Yes and 9 picks
    // Cancel. entries is never empty, so the index is always valid.
    const int index = qBound(1, request.defaultButton, int(entries.size())) - 1;
    box.setDefaultButton(entries[index].qt);
    // Because every button was added as a standard button, exec returns the StandardButton that
    // was clicked.
    const auto clicked = static_cast<QMessageBox::StandardButton>(box.exec());
    for (const ButtonEntry &entry : entries)
        if (entry.qt == clicked) return entry.answer;
    // Escape or the close box: the box's cancelling answer.
    return request.buttons == MsgButtons::YesNo ? MsgNo
           : request.buttons == MsgButtons::OK  ? MsgOK
                                                : MsgCancel;
}

QString DesktopDialogs::chooseFile(const FileDialogRequest &request) {
    QWidget *parent = QApplication::activeWindow();
    switch (request.kind) {
    case FileDialogRequest::Kind::Open:
        return QFileDialog::getOpenFileName(parent, request.title, request.startPath,
                                            request.filter);
    case FileDialogRequest::Kind::Save:
        return QFileDialog::getSaveFileName(parent, request.title, request.startPath,
                                            request.filter);
    case FileDialogRequest::Kind::Folder:
        return QFileDialog::getExistingDirectory(parent, request.title, request.startPath);
    }
    // Reached only for a kind outside the enumeration; callers then see the same empty string as a
    // cancel.
    return {};
}

std::optional<QColor> DesktopDialogs::chooseColor(const QString &title, const QColor &start) {
    const QColor color = QColorDialog::getColor(start, QApplication::activeWindow(), title);
    // QColorDialog reports cancelling with an invalid colour.
    if (!color.isValid()) return std::nullopt;
    return color;
}

std::optional<QFont> DesktopDialogs::chooseFont(const QString &title, const QFont &start) {
    bool ok = false;
    // withMatchingStyleName returns a font that already has a style name unchanged.
    const QFont font = QFontDialog::getFont(&ok, withMatchingStyleName(start),
                                            QApplication::activeWindow(), title);
    if (!ok) return std::nullopt;
    return font;
}

bool DesktopDialogs::printerSetup(QPrinter *printer) {
    // Used only when the caller passes null; the choices made for it are lost when the function
    // returns.
    QPrinter defaultPrinter;
    QPrintDialog dialog(printer ? printer : &defaultPrinter, QApplication::activeWindow());
    return dialog.exec() == QDialog::Accepted;
}

int DesktopDialogs::execModal(QDialog &dialog) {
    // Blocks until the dialog closes and passes its result code on unchanged.
    return dialog.exec();
}

void installDesktopServices() {
    // Function-local statics live until the program exits, so the pointers handed to setMessageBox
    // and setDialogs stay valid; a second call registers the same two objects again.
    static DesktopMessageBox box;
    static DesktopDialogs dialogs;
    setMessageBox(&box);
    setDialogs(&dialogs);
}

} // namespace platform
