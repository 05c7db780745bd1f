#pragma once

#include <QString>
#include <QStringList>

class QMimeData;

// The bridge to the desktop's contacts program: starting it, and the e-mail addresses of
// something dragged from a desktop program: contact cards (text/vcard), address lists
// (text/x-moz-address), "mailto:" links and plain text.
class cls_HTMLAddressbook {
public:
    // The contacts program as "User/User.INI", section "AddressBook", key "Command" names
    // it: the program and its arguments, quoted as on a command line but never run
    // through a shell. Empty when none is set: the program's own address book serves.
    static QString command();
    static bool HasAddressBook() { return !command().isEmpty(); }
    // Starts the contacts program without waiting for it. 0, or -1 after
    // msg_FailedToShowAddressBook.
    static int of_Show();

    // Takes the dropped data's addresses in order, each once; the number found.
    int DragDrop(const QMimeData &data);
    int Count() const { return int(m_emails.size()); }
    QString Email(int index) const { return m_emails.value(index); }
    const QStringList &emails() const { return m_emails; }

private:
    void add(const QString &address);
    void addFromText(const QString &text);

    QStringList m_emails;
};
