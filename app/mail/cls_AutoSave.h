#pragma once

#include <QDateTime>
#include <QFuture>
#include <QLockFile>
#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>
#include <map>
#include <memory>

// A recovery package that a program which ended without closing its mail left behind.
struct RecoveryPackage {
    QString id;       // the owner's name, shared by the package, its lock and its note
    QString package;  // the ".qlo" written at the last autosave
    QString mailFile; // the user's own file of that mail; empty for a mail never saved
    QDateTime saved;
};

// Writes the open mail, while it has unsaved changes, to a recovery package in a folder
// beside the work root, never over the user's own file. The mail's current state is put
// into its work folder and linked into a snapshot on the UI thread; the package is packed
// from the snapshot on a worker thread. Each running program owns its packages through a
// lock file naming it, so two running copies never take each other's packages; packages
// whose owner is gone are offered at the next start.
class cls_AutoSave final : public QObject {
public:
    // Writes the mail's unsaved state into its work folder: the work folder, or empty when
    // there is nothing to keep.
    using WriteWorkFolder = std::function<QString()>;
    // The user's own file of the open mail (empty when never saved).
    using MailFile = std::function<QString()>;

    // An empty folder means defaultFolder(), made when first needed.
    explicit cls_AutoSave(const QString &folder = {});
    // Waits for a package being written; a normal end removes this program's package.
    ~cls_AutoSave() override;
    cls_AutoSave(const cls_AutoSave &) = delete;
    cls_AutoSave &operator=(const cls_AutoSave &) = delete;

    // "User/User.INI", section "AutoSave", key "IntervalSeconds": 120 when missing or
    // unreadable, 0 turns autosave off.
    static int intervalFromSettings();
    // The folder beside the work root that holds the recovery packages.
    static QString defaultFolder();

    void setSources(WriteWorkFolder write, MailFile mailFile);
    // Autosaves every interval seconds from now on; 0 stops it.
    void start(int seconds);
    bool isRunning() const { return m_timer.isActive(); }

    // One autosave now: false when there was nothing to keep or a package is still being
    // written. The package is complete after waitForWrite().
    bool saveNow();
    // Waits for the package being written; true when the last one was written.
    bool waitForWrite();
    // This program's package path (it exists only after an autosave; empty before one).
    QString packagePath() const;
    // Removes this program's package: the mail was saved or closed.
    void discard();

    // Packages whose owner has ended, each locked for this program until it is discarded,
    // adopted or released. Newest first.
    std::vector<RecoveryPackage> takeLeftOver();
    // The package becomes this program's own, so its changes stay recoverable.
    bool adopt(const RecoveryPackage &left);
    // Deletes the package.
    void remove(const RecoveryPackage &left);
    // Leaves the package for a later start.
    void release(const RecoveryPackage &left);

private:
    bool lockOwn();
    const QString &folder();
    QString pathOf(const QString &id, const QString &suffix) const;
    void removeFiles(const QString &id);
    void finishWrite();

    QString m_folder;
    QString m_id;
    std::unique_ptr<QLockFile> m_lock;
    std::map<QString, std::unique_ptr<QLockFile>> m_taken;
    WriteWorkFolder m_write;
    MailFile m_mailFile;
    QTimer m_timer;
    QFuture<bool> m_writing;
    bool m_lastWritten = false;
};
