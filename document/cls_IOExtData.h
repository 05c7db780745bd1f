#pragma once

#include <QString>

// The extra-data file of a work folder: texts too long for an item, appended one after
// another. A text is found by its address "position:length" (1-based byte position,
// 0 for the start of the file; length in bytes of the stored UTF-8).
class cls_IOExtData {
public:
    static inline const QString FileName = QStringLiteral("$QLO$_ExtData.dat");

    void of_Register(const QString &workFolder);
    const QString &of_File() const { return m_file; }

    // Appends the text and returns its address; empty for an empty text or a failed write.
    QString of_SetData(const QString &text);
    // The text at the address; empty for an empty address, a length of 0 or a read error.
    QString of_GetData(const QString &address) const;
    // 0, or -1 when the file existed and could not be deleted.
    int of_DeleteFile();

    static QString of_Encrypt(const QString &text, bool restore);

private:
    QString m_file;
};
