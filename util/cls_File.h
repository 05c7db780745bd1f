#pragma once

#include <memory>
#include <QByteArray>
#include <QString>

class FileTable;

// Files: names, display forms, reading and writing through numbered handles, copying,
// moving, deleting and unique names. Paths use "/" (a "\" in a name operation is read as
// "/"); folders end in "/". Results: 0 done, -1 failed, -2 refused by the user. Failures
// show their catalogue message where the caller asks for it (or always, where no choice
// is offered).
//
// Handles belong to the instance that opened them; the files still open are closed when
// it goes. Text files are read as UTF-8, or as Windows-1252 when they are not valid
// UTF-8; lines may end in CR LF or LF and are written as UTF-8 ending in LF. Positions
// and offsets are 1-based.
class cls_File {
public:
    cls_File();
    ~cls_File();
    cls_File(cls_File &&) noexcept;
    cls_File &operator=(cls_File &&) noexcept;

    // Names
    QString of_GetFileName(const QString &path) const;
    QString of_GetFilePath(const QString &path) const;
    QString of_FixPath(const QString &text) const;
    // No drive letters here: always empty.
    QString of_GetDrive(const QString &path) const;
    QString of_GetExtension(const QString &path) const;
    QString of_SetExtension(const QString &path, const QString &extension) const;
    QString of_RemoveExtension(const QString &path) const;

    // Facts about files
    bool of_IsFile(const QString &path) const;
    bool of_HasFile(const QString &pattern) const;
    int of_GetFileCount(const QString &folder, const QString &extension) const;
    bool of_FileNameValid(const QString &path) const;
    // Read-only: the user cannot write the file, or its mode denies writing to its owner
    // (which is how a read-only file looks to a user who may write anything).
    bool of_IsReadOnly(const QString &path, bool warn) const;
    // Long date, TAB, long time, TAB, length in bytes; empty for a missing file.
    QString of_GetFileStamp(const QString &path) const;
    // Times are compared to the second, as the copies keep them.
    bool of_NeedUpdate(const QString &from, const QString &to) const;

    // Display forms
    QString of_FormatFileDisplay(qint64 length, bool withUnit) const;
    QString of_GetFileSizeDisplay(const QString &path) const;
    QString of_ToShortDisplay(const QString &path, int limit) const;
    // No short names here: the path comes back whole.
    QString of_ToLongDisplay(const QString &path) const;

    // Handles
    int of_Open(const QString &path, bool forReading, bool warn);
    int of_OpenBinary(const QString &path, bool warn);
    int of_Create(const QString &path, bool warn);
    void of_Close(int handle);
    int of_Read(const QString &path, int handle, QString &line);
    int of_Write(const QString &path, int handle, const QString &text, bool warn);
    int of_Get(const QString &path, int handle, qint64 offset, QByteArray &buffer, bool warn);
    int of_Put(const QString &path, int handle, qint64 offset, const QByteArray &bytes);
    int of_ReadOneFile(const QString &path, bool warn, QString &text);
    int of_SeekMove(const QString &path, int handle, qint64 position, bool warn);
    qint64 of_SeekTell(const QString &path, int handle, bool warn);

    // Deleting, copying, moving
    int of_Delete(const QString &path, bool confirm) const;
    int of_DeleteFiles(const QString &pattern, bool confirm) const;
    int of_DeleteAll(const QString &folder, bool confirm) const;
    int of_Copy(const QString &from, const QString &to, bool confirm) const;
    int of_CopyEx(const QString &from, const QString &to, bool confirm, bool laterOnly) const;
    int of_CopyFiles(const QString &pattern, const QString &fromFolder,
                     const QString &toFolder) const;
    int of_CopyFilesEx(const QString &pattern, const QString &fromFolder, const QString &toFolder,
                       bool laterOnly) const;
    QString of_MoveFile(const QString &path, const QString &toFolder, bool makeUnique,
                        bool confirmOverwrite) const;
    int of_ReName(const QString &path, const QString &newName) const;

    // The wanted path, or the first free "base(i).ext" beside it. The name is reserved by
    // creating it as an empty file (exclusively), so no one else can take it meanwhile.
    QString of_GetUniqueName(const QString &path) const;
    int of_AnyDifference(const QString &source, const QString &destination, bool &different) const;

private:
    void reportOpenFailure(const QString &path, const QString &error) const;
    int removeFile(const QString &path) const;

    std::unique_ptr<FileTable> m_files;
};
