#pragma once

#include <QString>
#include <QStringList>

class QMimeData;

// The e-mail addresses of something dragged from a desktop program: contact cards
// (text/vcard), address lists (text/x-moz-address), "mailto:" links and plain text.
class cls_HTMLAddressbook {
public:
    // Takes the dropped data's addresses in order, each once; the number found.
    int DragDrop(const QMimeData &data);
    int Count() const { return int(m_emails.size()); }
    QString Email(int index) const { return m_emails.value(index); }
    const QStringList &emails() const { return m_emails; }
    static bool HasAddressBook() { return true; }

private:
    void add(const QString &address);
    void addFromText(const QString &text);

    QStringList m_emails;
};
