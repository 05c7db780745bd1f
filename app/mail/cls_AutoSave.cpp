#include "app/mail/cls_AutoSave.h"

#include "document/cls_ProductInfo.h"
#include "document/cls_Profile.h"
#include "document/cls_Zip.h"
#include "platform/AppFolder.h"
#include "platform/PrivateFolder.h"
#include "util/PathNames.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <cstdio>
#include <unistd.h>

namespace {

constexpr int kDefaultSeconds = 120;
const QString kPackage = QStringLiteral(".qlo");
const QString kLock = QStringLiteral(".lock");
const QString kNote = QStringLiteral(".txt");
const QString kSnapshot = QStringLiteral(".snapshot");

// A lock is held for as long as its program runs, however long that is.
std::unique_ptr<QLockFile> tryLock(const QString &path) {
    auto lock = std::make_unique<QLockFile>(path);
    lock->setStaleLockTime(0);
    return lock->tryLock(0) ? std::move(lock) : nullptr;
}

// A link keeps a file of this moment at no cost while the program replaces rather than
// rewrites it (pack() notices one rewritten in place); a copy where links are not possible.
bool snapshot(const QString &workFolder, const QString &target) {
    if (target.isEmpty() || !QDir(target).removeRecursively() || !QDir().mkpath(target))
        return false;
    const QFileInfoList files =
        QDir(workFolder).entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    for (const QFileInfo &file : files) {
        const QString copy = target + QLatin1Char('/') + file.fileName();
        if (::link(QFile::encodeName(file.filePath()).constData(),
                   QFile::encodeName(copy).constData()) != 0 &&
            !QFile::copy(file.filePath(), copy))
            return false;
    }
    return true;
}

// What a snapshot file was when it was linked; a file the program has since rewritten in
// place shows a different size or date.
struct Stamp {
    QString path;
    qint64 size;
    QDateTime modified;
    bool unchanged() const {
        const QFileInfo now(path);
        return now.size() == size && now.lastModified() == modified;
    }
};

QList<Stamp> stampsOf(const QString &folder) {
    QList<Stamp> stamps;
    for (const QFileInfo &file : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden))
        stamps.append({file.filePath(), file.size(), file.lastModified()});
    return stamps;
}

// Packs the snapshot beside the package and puts it in place only when no file of the
// snapshot changed meanwhile, so a package is always one moment of the mail.
bool pack(const QString &frozen, const QList<Stamp> &stamps, const QString &package) {
    const QString part = package + QStringLiteral(".part");
    bool written =
        cls_Zip::packFiles(pathnames::fixPath(frozen) + QStringLiteral("*.*"), part, true) &&
        std::all_of(stamps.begin(), stamps.end(), [](const Stamp &s) { return s.unchanged(); }) &&
        ::rename(QFile::encodeName(part).constData(), QFile::encodeName(package).constData()) == 0;
    if (!written) QFile::remove(part);
    QDir(frozen).removeRecursively();
    return written;
}

bool writeNote(const QString &path, const QString &mailFile) {
    QSaveFile note(path);
    if (!note.open(QIODevice::WriteOnly)) return false;
    note.write(mailFile.toUtf8());
    return note.commit();
}

QString readNote(const QString &path) {
    QFile note(path);
    if (!note.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(note.readLine(4096)).trimmed();
}

} // namespace

cls_AutoSave::cls_AutoSave(const QString &folder)
    : m_folder(folder),
      m_id(QStringLiteral("%1-%2")
               .arg(QCoreApplication::applicationPid())
               .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'))) {
    connect(&m_timer, &QTimer::timeout, this, [this] { saveNow(); });
}

cls_AutoSave::~cls_AutoSave() {
    m_timer.stop();
    waitForWrite();
    if (m_lock) removeFiles(m_id);
}

int cls_AutoSave::intervalFromSettings() {
    cls_Profile settings;
    settings.of_Register(platform::appFolder() + QStringLiteral("User/User.INI"));
    bool ok = false;
    const int seconds =
        settings.of_Read(QStringLiteral("AutoSave"), QStringLiteral("IntervalSeconds")).toInt(&ok);
    return ok && seconds >= 0 ? seconds : kDefaultSeconds;
}

QString cls_AutoSave::defaultFolder() {
    return platform::privateFolderIn(platform::tempPath(),
                                     pathnames::withoutTrailingSlash(cls_ProductInfo::WorkDir) +
                                         QStringLiteral(" Recovery"));
}

void cls_AutoSave::setSources(WriteWorkFolder write, MailFile mailFile) {
    m_write = std::move(write);
    m_mailFile = std::move(mailFile);
}

void cls_AutoSave::start(int seconds) {
    if (seconds <= 0) {
        m_timer.stop();
        return;
    }
    m_timer.start(seconds * 1000);
}

const QString &cls_AutoSave::folder() {
    if (m_folder.isEmpty()) m_folder = defaultFolder();
    return m_folder;
}

QString cls_AutoSave::pathOf(const QString &id, const QString &suffix) const {
    // Nothing is written before the folder is known.
    return m_folder.isEmpty() ? QString() : pathnames::fixPath(m_folder) + id + suffix;
}

QString cls_AutoSave::packagePath() const {
    return pathOf(m_id, kPackage);
}

bool cls_AutoSave::lockOwn() {
    if (m_lock) return true;
    if (folder().isEmpty() || !QDir().mkpath(m_folder)) return false;
    m_lock = tryLock(pathOf(m_id, kLock));
    return m_lock != nullptr;
}

bool cls_AutoSave::saveNow() {
    if (m_writing.isRunning() || !m_write) return false;
    finishWrite();
    const QString workFolder = m_write();
    if (workFolder.isEmpty() || !lockOwn()) return false;
    const QString frozen = pathOf(m_id, kSnapshot);
    if (!snapshot(workFolder, frozen) ||
        !writeNote(pathOf(m_id, kNote), m_mailFile ? m_mailFile() : QString()))
        return false;
    // The worker has only its own copies of the paths and stamps.
    m_writing = QtConcurrent::run(pack, frozen, stampsOf(frozen), packagePath());
    return true;
}

void cls_AutoSave::finishWrite() {
    if (!m_writing.isValid()) return;
    m_writing.waitForFinished();
    m_lastWritten = m_writing.result();
    m_writing = {};
}

bool cls_AutoSave::waitForWrite() {
    finishWrite();
    return m_lastWritten;
}

void cls_AutoSave::removeFiles(const QString &id) {
    // Before the folder is known there is nothing of ours; an empty path would name the
    // current folder.
    if (m_folder.isEmpty()) return;
    QFile::remove(pathOf(id, kPackage));
    QFile::remove(pathOf(id, kNote));
    QFile::remove(pathOf(id, kPackage + QStringLiteral(".part")));
    QDir(pathOf(id, kSnapshot)).removeRecursively();
}

void cls_AutoSave::discard() {
    finishWrite();
    removeFiles(m_id);
}

std::vector<RecoveryPackage> cls_AutoSave::takeLeftOver() {
    std::vector<RecoveryPackage> found;
    if (folder().isEmpty()) return found;
    const QFileInfoList packages =
        QDir(m_folder).entryInfoList({QLatin1Char('*') + kPackage}, QDir::Files | QDir::NoSymLinks);
    for (const QFileInfo &package : packages) {
        const QString id = package.completeBaseName();
        if (id == m_id || m_taken.count(id)) continue;
        // A live owner holds its lock: its package is none of this program's business.
        std::unique_ptr<QLockFile> lock = tryLock(pathOf(id, kLock));
        if (!lock) continue;
        m_taken[id] = std::move(lock);
        found.push_back(
            {id, package.filePath(), readNote(pathOf(id, kNote)), package.lastModified()});
    }
    std::sort(found.begin(), found.end(),
              [](const RecoveryPackage &a, const RecoveryPackage &b) { return a.saved > b.saved; });
    return found;
}

bool cls_AutoSave::adopt(const RecoveryPackage &left) {
    finishWrite();
    if (!lockOwn()) return false;
    removeFiles(m_id);
    const bool moved =
        QFile::rename(left.package, packagePath()) && writeNote(pathOf(m_id, kNote), left.mailFile);
    remove(left);
    return moved;
}

void cls_AutoSave::remove(const RecoveryPackage &left) {
    removeFiles(left.id);
    release(left);
}

void cls_AutoSave::release(const RecoveryPackage &left) {
    m_taken.erase(left.id);
}
