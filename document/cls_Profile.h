#pragma once

#include <optional>
#include <QString>

class ProfileDocument;

// Access to one settings file of sections and key=value items. Every call reads the
// file afresh and every write replaces it atomically, so several instances bound to the
// same file never overwrite each other's items and a crash never leaves half a file.
class cls_Profile {
public:
    // 0, or -1 when the file name is empty. The file need not exist.
    int of_Register(const QString &file);
    const QString &of_File() const { return m_file; }

    // The value (at most 255 characters); empty when the key is empty or absent.
    QString of_Read(const QString &section, const QString &key) const;
    // All lines of the section joined with CR LF (at most 20480 characters).
    QString of_ReadSection(const QString &section) const;
    // Every line of the section, trimmed, and the section names, in file order and
    // without the limits of the reads above: what a save must carry over unchanged.
    QStringList of_SectionLines(const QString &section) const;
    QStringList of_SectionNames() const;
    // The whole file in one read, for a reader that walks many items (empty when it cannot
    // be read), and what of_Read gives for an item of it.
    ProfileDocument of_ReadAll() const;
    static QString of_ReadFrom(const ProfileDocument &doc, const QString &section,
                               const QString &key);

    // 0 or -1 (after msg_FileFailedToSave). Nothing is written for an empty key.
    int of_Write(const QString &section, const QString &key, const QString &value);
    // Replaces the whole section with the given lines (separated by CR LF or LF).
    int of_WriteSection(const QString &section, const QString &value);
    // Adds lines after the items of the section, in one write. 0 or -1.
    int of_AddLines(const QString &section, const QStringList &lines);
    // Every write reaches the file at once; kept for callers that flush after writing.
    int of_FlushCache();

private:
    // Nothing when the file exists but cannot be read: writing then would lose its items.
    std::optional<ProfileDocument> load() const;
    bool store(const ProfileDocument &doc) const;
    int failed() const;

    QString m_file;
};
