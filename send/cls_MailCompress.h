#pragma once

#include <QString>

// Voice recordings halved with the codec for sending and brought back on opening, and the
// "Test/" preview of what a recipient will hear. Sending works on a temporary copy; a
// recording is deleted only after its conversion succeeded.
class cls_MailCompress {
public:
    // The codec's code; writes the source's name with the extension "qla" into
    // targetFolder, or beside the source when it is empty.
    int of_Compress(const QString &source, const QString &targetFolder) const;
    // The same, writing the extension "wav".
    int of_Restore(const QString &source, const QString &targetFolder) const;
    // The package with every recording compressed, packed into targetPackage; the package
    // itself is only read. 0, or -1 (target and package must differ).
    int of_CompressMail(const QString &package, const QString &targetPackage) const;
    // Every ".qla" of the work folder back to ".wav" (on opening). 0, or -1 at the first
    // failure, after the codec's message.
    int of_RestoreMail(const QString &workFolder) const;
    // Rebuilds "Test/": the preview pair of every recording and a copy of every other
    // file. The caller decides whether the mail wants compressed audio. 0, or -1.
    int of_RefreshMail(const QString &workFolder) const;
    // The recording compressed into "Test/" beside it and restored there. 0, or -1.
    int of_CompressRestore(const QString &recording) const;

    // "Test/" of the recording's folder.
    static QString testFolderOf(const QString &recording);
};
