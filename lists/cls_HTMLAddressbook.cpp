/*
 * Opens the address book program from the user's settings and collects e-mail addresses from what
 * is dropped on the recipient boxes. DragDrop clears the collected addresses, then gathers them
 * from vCard data, address text and mailto links. It falls back on plain text only when those gave
 * none. add keeps each address once, compared without case.
 */
#include "lists/cls_HTMLAddressbook.h"

#include "document/cls_Profile.h"
#include "lists/VCard.h"
#include "platform/AppFolder.h"
#include "platform/Messages.h"

#include <QMimeData>
#include <QProcess>
#include <QRegularExpression>
#include <QUrl>
#include <QUrlQuery>

namespace {

// Programs on this desktop hand some text types over as UTF-16.
QString decodeText(const QByteArray &bytes) {
    // An even length with a NUL byte is read as UTF-16 in the platform's byte order. NULs, such as
    // a terminator, are then removed.
    if (bytes.size() >= 2 && bytes.size() % 2 == 0 && bytes.contains('\0'))
        return QString::fromUtf16(reinterpret_cast<const char16_t *>(bytes.constData()),
                                  bytes.size() / 2)
            .remove(QChar(0));
    return QString::fromUtf8(bytes);
}

} // namespace

QString cls_HTMLAddressbook::command() {
    cls_Profile settings;
    settings.of_Register(platform::appFolder() + QStringLiteral("User/User.INI"));
    // Read anew on each call, so a change to the settings file applies at the next show.
    return settings.of_Read(QStringLiteral("AddressBook"), QStringLiteral("Command")).trimmed();
}

int cls_HTMLAddressbook::of_Show() {
    const QString line = command();
    // splitCommand honours quotes, so a program path with spaces must be quoted in the setting;
    // the first word is the program.
    QStringList arguments = QProcess::splitCommand(line);
    const QString program = arguments.isEmpty() ? QString() : arguments.takeFirst();
    QString problem;
    if (program.isEmpty())
        problem = QStringLiteral("no program is set");
    else {
        QProcess process;
        process.setProgram(program);
        process.setArguments(arguments);
        // 0 means only that the program started; it runs on its own and is not waited for.
        if (process.startDetached()) return 0;
        problem = process.errorString();
    }
    platform::showMessage(QStringLiteral("msg_FailedToShowAddressBook"), {line, problem},
                          platform::MsgIcon::Exclamation);
    return -1;
}

int cls_HTMLAddressbook::DragDrop(const QMimeData &data) {
    m_emails.clear();
    // Every vCard format offered is read; add drops the duplicates between them.
    for (const char *type : {"text/vcard", "text/x-vcard", "text/directory"})
        if (data.hasFormat(QLatin1String(type)))
            for (const vcard::Contact &contact :
                 vcard::parse(decodeText(data.data(QLatin1String(type)))))
                for (const QString &email : contact.emails)
                    add(email);
    if (data.hasFormat(QStringLiteral("text/x-moz-address")))
        addFromText(decodeText(data.data(QStringLiteral("text/x-moz-address"))));
    for (const QUrl &url : data.urls())
        if (url.scheme().compare(QLatin1String("mailto"), Qt::CaseInsensitive) == 0)
            addFromText(url.path(QUrl::FullyDecoded) + QLatin1Char(',') +
                        QUrlQuery(url).queryItemValue(QStringLiteral("to"), QUrl::FullyDecoded));
    // Plain text stands in for the richer forms when a program offers both.
    if (m_emails.isEmpty() && data.hasText()) addFromText(data.text());
    return Count();
}

void cls_HTMLAddressbook::addFromText(const QString &text) {
    // Each address of the text; a name beside it stays behind, as the boxes hold addresses.
    static const QRegularExpression address(QStringLiteral(
        "[^\\s<>\"',;:()\\[\\]]+@[^\\s<>\"',;:()\\[\\]]+\\.[^\\s<>\"',;:()\\[\\]]+"));
    for (auto match = address.globalMatch(text); match.hasNext();)
        add(match.next().captured());
}

void cls_HTMLAddressbook::add(const QString &address) {
    const QString trimmed = address.trimmed();
    // Text without "@" is ignored, e.g. a vCard EMAIL value that holds only a name.
    if (trimmed.isEmpty() || !trimmed.contains(QLatin1Char('@'))) return;
    for (const QString &known : m_emails)
        if (known.compare(trimmed, Qt::CaseInsensitive) == 0) return;
    m_emails << trimmed;
}
