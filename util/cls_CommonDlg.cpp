/*
 * Wraps the open, save, colour, font and printer dialogs of the program's dialog service. Before
 * each file dialog, filters written as alternating label and pattern fields are converted into
 * Qt's filter form. Open checks the chosen name against the caller's unconverted filter. The font
 * chooser applies its result straight to the control.
 */
#include "util/cls_CommonDlg.h"

#include "platform/Dialogs.h"
#include "platform/Messages.h"
#include "platform/Services.h"
#include "util/PathNames.h"

#include <QStringList>
#include <QTextEdit>

namespace {

// Preset file name for the save dialog; of_GetPath keeps only the folder of whatever name is
// confirmed.
constexpr auto kPresetName = "Choose A File Location";

// "Text|*.a;*.b|Text|*.*" as "Text (*.a *.b);;Text (*)"; a filter without "|" is already
// in Qt's form.
QString qtFilter(const QString &filter) {
    if (!filter.contains(QLatin1Char('|'))) return filter;
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList entries;
    // Fields are taken in label/pattern pairs, and a trailing label without patterns is dropped:
    // "Pictures|*.gif;*.jpg|All|*.*" gives "Pictures (*.gif *.jpg);;All (*)".
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns = parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts);
        for (QString &pattern : patterns)
            if (pattern.trimmed() == QLatin1String("*.*")) pattern = QStringLiteral("*");
        entries.append(parts[i] + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) +
                       QLatin1Char(')'));
    }
    return entries.join(QStringLiteral(";;"));
}

} // namespace

QString cls_CommonDlg::of_Open(const QString &title, const QString &filter,
                               const QString &startName, QString &nameOnly) const {
    nameOnly.clear();
    platform::FileDialogRequest request;
    request.kind = platform::FileDialogRequest::Kind::Open;
    request.title = title;
    request.filter = qtFilter(filter);
    request.startPath = startName;
    const QString chosen = platform::dialogs().chooseFile(request);
    if (chosen.isEmpty()) return {};
    // The test uses the filter as given, and the last four characters may occur anywhere in it:
    // "photo.jpg" passes when ".jpg" appears in the filter.
    if (!filter.contains(chosen.right(4), Qt::CaseInsensitive)) {
        platform::showMessage(QStringLiteral("msg_InvalidFile"), {chosen},
                              platform::MsgIcon::Critical);
        return {};
    }
    nameOnly = pathnames::fileName(chosen);
    return chosen;
}

QString cls_CommonDlg::of_GetPath(const QString &startFolder, const QString &filter,
                                  const QString &title) const {
    platform::FileDialogRequest request;
    request.kind = platform::FileDialogRequest::Kind::Save;
    request.title = title;
    request.filter = qtFilter(filter);
    // The preset name is appended to the start folder, so the dialog opens there with a name
    // already filled in.
    request.startPath = pathnames::fixPath(startFolder) + QLatin1String(kPresetName);
    // Only the folder part of the confirmed name is returned; the name itself is dropped.
    return pathnames::filePath(platform::dialogs().chooseFile(request));
}

QColor cls_CommonDlg::of_Color(const QString &title, const QColor &start) const {
    // A cancel yields no value, which becomes a default-constructed, invalid QColor.
    return platform::dialogs().chooseColor(title, start).value_or(QColor());
}

int cls_CommonDlg::of_Font(QWidget *control, const QString &title) const {
    // Results are 0 when a font was applied, and -1 for a null control or a cancel.
    if (!control) return -1;
    auto *editor = qobject_cast<QTextEdit *>(control);
    // For a text editor, the dialog starts at the font of the current character format at the
    // cursor, not the widget's font.
    const QFont start = editor ? editor->currentCharFormat().font() : control->font();
    const std::optional<QFont> chosen = platform::dialogs().chooseFont(title, start);
    if (!chosen) return -1;
    if (editor) {
        QTextCharFormat format;
        format.setFont(*chosen);
        // mergeCurrentCharFormat applies to the selection, or to what is typed next when nothing
        // is selected.
        editor->mergeCurrentCharFormat(format);
    } else {
        control->setFont(*chosen);
    }
    return 0;
}

int cls_CommonDlg::of_Printer() const {
    // Shown without a parent widget; 0 when the service reports success, -1 otherwise.
    return platform::dialogs().printerSetup(nullptr) ? 0 : -1;
}
