#pragma once

#include "util/cls_Sort.h"

#include <QString>
#include <QStringList>

class QMimeData;

// Collects e-mail addresses from texts. Another program's window text cannot be read
// here, so the scan reads what the user put on the clipboard or selected, and what is
// dropped on the list editor.
class cls_ScanEMails {
public:
    // Scans the clipboard and the primary selection; the index of the last address found
    // (-1 when none).
    int of_Scan();
    // Scans one text; the index of the last address.
    int of_ScanText(const QString &text);
    // Scans dropped text and, for dropped local files, their text.
    int of_ScanDrop(const QMimeData &data);

    QString Email(int index) const;
    int Count() const { return m_found.ItemUBound() + 1; }
    // Every address found, in sorted order, joined by the delimiter.
    QString AllEmails(const QString &delimiter = QStringLiteral(";")) const;

    // A dropped file larger than this is not read.
    static constexpr qint64 MaxDroppedFileSize = 4 * 1024 * 1024;

private:
    cls_Sort m_found; // keys lower-cased for uniqueness, each address as found in its Tag
};
