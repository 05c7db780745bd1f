/*
 * Converts between address-book rows and vCard contacts. rowOf and contactOf map the four fields:
 * name, e-mails, phone and note. importFile and exportFile run every contact of a file, or every
 * displayed row, through them. Import reads the whole file, skips contacts whose cleaned name is
 * already a key in the list or appeared earlier in the same file, and adds the rest in one call.
 */
#include "lists/AddressCards.h"

#include "lists/cls_List.h"
#include "lists/cls_PicList.h"
#include "lists/ListFile.h"
#include "lists/RowText.h"
#include "platform/Messages.h"
#include "text/cls_TextEdit.h"
#include "util/PlainText.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>

namespace addresscards {

namespace {

// A vCard file larger than this is no address book.
constexpr qint64 kMaxFileSize = 32 * 1024 * 1024;

// Fields of a row are one line each and hold no TAB, nor a marker of the row's picture.
QString oneLine(QString text) {
    text.replace(QLatin1Char('\t'), QLatin1Char(' '));
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    // Line breaks and TABs become spaces before plainField runs, so a field can never split the
    // row.
    return RowText::plainField(text).trimmed();
}

} // namespace

QString rowOf(const vcard::Contact &contact) {
    QStringList emails;
    for (const QString &email : contact.emails)
        if (!oneLine(email).isEmpty()) emails << oneLine(email);
    // A contact without any usable address gives no row, which importFile counts as not added.
    if (emails.isEmpty()) return {};
    // A card knows one kind of line break, so a note keeps the same one both ways.
    QString note = RowText::plainField(contact.note).trimmed();
    note.replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
        .replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return cls_List::of_ComposeRow({oneLine(contact.name), emails.join(QLatin1Char(';')),
                                    oneLine(contact.phone), cls_TextEdit::encode(note)});
}

vcard::Contact contactOf(const QString &row) {
    const QStringList fields = RowText::parse(row, {}).text.split(QLatin1Char('\t'));
    vcard::Contact contact;
    contact.name = fields.value(0).trimmed();
    // Addresses are split back at ';', so "a@x;;b@y " gives a@x and b@y.
    for (const QString &email : fields.value(1).split(QLatin1Char(';'), Qt::SkipEmptyParts))
        if (!email.trimmed().isEmpty()) contact.emails << email.trimmed();
    contact.phone = fields.value(2).trimmed();
    contact.note = cls_TextEdit::decode(fields.value(3));
    return contact;
}

std::optional<ImportResult> importFile(const QString &file, cls_List &list) {
    QFile in(file);
    if (QFileInfo(file).size() > kMaxFileSize || !in.open(QIODevice::ReadOnly)) {
        platform::showMessage(QStringLiteral("msg_FailedToOpenFile"), {file},
                              platform::MsgIcon::Critical);
        return std::nullopt;
    }
    ImportResult result;
    // Keys over the first field, the name. Names read later from the file join this set, so a
    // second card with the same name is also left out.
    QSet<QString> names = list.of_RowKeys(1);
    QStringList rows;
    for (const vcard::Contact &contact : vcard::parse(in.readAll())) {
        const QString row = rowOf(contact);
        const QString key = cls_List::of_RowKey({oneLine(contact.name)});
        if (row.isEmpty() || names.contains(key)) {
            result.notAdded << oneLine(contact.name);
            continue;
        }
        names.insert(key);
        rows << row;
    }
    result.added = list.of_AddRows(rows);
    return result;
}

int exportFile(const QString &file, const cls_List &list) {
    QList<vcard::Contact> contacts;
    if (const cls_PicList *display = list.display())
        for (int p = 0; p <= display->ItemUBound(); ++p)
            contacts << contactOf(display->GetRow(p));
    QString error;
    if (listfile::replaceFile(file, vcard::write(contacts).toUtf8(), error)) return 0;
    platform::showMessage(QStringLiteral("msg_FailedToWriteToFile"), {file, error},
                          platform::MsgIcon::Critical);
    return -1;
}

} // namespace addresscards
