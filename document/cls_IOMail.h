#pragma once

#include "document/MailParameters.h"

#include <functional>
#include <QString>
#include <QStringList>

// The steps of opening and saving a mail that belong to higher layers (the slideshow
// pages, the compressed voice copies, the mail chooser). Each is skipped when not set.
struct MailHooks {
    // Asks for the file of a mail saved the first time; empty when cancelled.
    std::function<QString()> chooseMailFile;
    // Each returns 0 or -1 for the work folder.
    std::function<int(const QString &)> createSlideShow;
    std::function<int(const QString &)> restoreAudio;
    std::function<int(const QString &)> refreshCompressed; // only for compressed audio
    // The names of files no description names that saving keeps in the work folder (those
    // that edits which can still be undone need).
    std::function<QStringList()> keptFiles;
};

// Mail storage: the work root, one work folder per open mail, and the ".qlo" package
// that a work folder is unpacked from and packed into.
class cls_IOMail {
public:
    cls_IOMail() = default;
    // Removes what earlier runs left in the work root (see of_CleanWorkRoot).
    ~cls_IOMail();
    cls_IOMail(const cls_IOMail &) = delete;
    cls_IOMail &operator=(const cls_IOMail &) = delete;

    void setHooks(MailHooks hooks) { m_hooks = std::move(hooks); }

    // True when the mail file exists; else false after msg_FileNotFound.
    static bool of_MailFileExists(const QString &mailFile);

    // The work root (created when missing, private to the user), or empty.
    QString of_Register();
    // A new empty mail: a fresh work folder with a description of only Product and
    // Version. The work folder, or empty.
    QString of_Create();
    // Unpacks a package into folder and checks it as opening does: the description's
    // stamp and version, and every name it gives inside the folder. 0, or -1 after the
    // message.
    static int of_Unpack(const QString &mailFile, const QString &folder);
    // Unpacks and reads a package. The work folder, or empty after the message.
    QString of_Open(const QString &mailFile, MailParameters &parameters, bool forNew,
                    bool &hasCompressedAudio);
    // Removes unused files (but the kept ones), writes the description, packs. An empty mail file is asked
    // for. 0 or -1; the previous package is left as it was on any failure.
    int of_Save(const QString &workFolder, QString &mailFile, const MailParameters &parameters,
                const QStringList &pageFiles);
    // Removes the work folder with everything in it. 0 or -1.
    int of_Close(const QString &workFolder);
    // Deletes the mail file, then as of_Close.
    int of_Delete(const QString &workFolder, const QString &mailFile);

    // Removes every entry of the work root dated more than one day before today, so
    // that work folders left by a crash disappear. Links are removed, never followed.
    void of_CleanWorkRoot();

private:
    QString workFolder(bool withDescription);

    MailHooks m_hooks;
    QString m_workRoot;
};
