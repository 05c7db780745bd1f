/*
 * Keeps the recently used mail files, oldest first, in the "Edit History" section of a settings
 * file. of_Register binds the file and loads; of_Load rereads the list, following moved mails
 * through the mail boxes and dropping gone or repeated entries. of_Save reloads first, so entries
 * written elsewhere are kept, then moves or appends the file as newest and writes the whole list
 * back. listChanged follows every load and save so the menus rebuild their captions.
 */
#include "app/cls_EditHistory.h"

#include "util/cls_ObjTrace.h"
#include "app/UserFolders.h"
#include "document/cls_IOItem.h"
#include "util/cls_File.h"
#include "util/PathNames.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QString kSection = QStringLiteral("Edit History");
constexpr int kDisplayLength = 30;

// Where a listed mail may have gone since: opening moves Outbox and Sent Items mails
// to the Inbox, sending moves mails to the Outbox and then to Sent Items.
QString relocated(const QString &path) {
    if (QFileInfo(path).isFile()) return path;
    const QString name = pathnames::fileName(path);
    for (const char *box : {"Inbox", "Outbox", "Sent Items"}) {
        const QString candidate = userfolders::mailBox(QLatin1String(box)) + name;
        if (QFileInfo(candidate).isFile()) return candidate;
    }
    return {};
}

bool containsIgnoringCase(const QStringList &list, const QString &path) {
    return list.contains(path, Qt::CaseInsensitive);
}

} // namespace

cls_EditHistory::cls_EditHistory(QObject *parent) : QObject(parent) {
    TraceCreate(QStringLiteral("cls_EditHistory"));
}

cls_EditHistory::~cls_EditHistory() {
    TraceDestroy(QStringLiteral("cls_EditHistory"));
}

int cls_EditHistory::of_Register(const QString &settingsFile) {
    m_settingsFile = settingsFile;
    of_Load();
    return 0;
}

void cls_EditHistory::of_UnRegister() {
    m_settingsFile.clear();
    m_entries.clear();
}

void cls_EditHistory::of_Load() {
    m_entries.clear();
    if (!m_settingsFile.isEmpty()) {
        cls_IOItem store;
        store.of_Register(m_settingsFile);
        bool isNumber = false;
        // Count holds the index of the newest item, not a count: "5" means items 0 to 5. Capping
        // at MaxEntries - 1 reads at most six; a missing or non-numeric Count leaves isNumber
        // false and the list empty.
        const int last = std::min(store.Count(kSection).trimmed().toInt(&isNumber), MaxEntries - 1);
        for (int i = 0; isNumber && i <= last; ++i) {
            const QString path = relocated(store.item(kSection, i).trimmed());
            // Paths match ignoring case, so of "a.qlo" and "A.QLO" only the first read is kept.
            if (!path.isEmpty() && !containsIgnoringCase(m_entries, path)) m_entries.append(path);
        }
    }
    emit listChanged();
}

int cls_EditHistory::of_Save(const QString &file) {
    of_Load();
    if (file.isEmpty() || !QFileInfo(file).isFile()) return 0;
    // A file that is already the newest entry writes nothing.
    if (!m_entries.isEmpty() && m_entries.last().compare(file, Qt::CaseInsensitive) == 0) return 0;

    const auto listed = std::find_if(m_entries.begin(), m_entries.end(), [&](const QString &entry) {
        return entry.compare(file, Qt::CaseInsensitive) == 0;
    });
    // A file already listed moves to the end; otherwise a full list drops its oldest entry to make
    // room.
    if (listed != m_entries.end())
        m_entries.erase(listed);
    else if (m_entries.size() >= MaxEntries)
        m_entries.removeFirst();
    m_entries.append(file);
    const int result = write();
    emit listChanged();
    return result;
}

int cls_EditHistory::write() {
    // A fresh program folder has no "User" folder yet.
    QDir().mkpath(QFileInfo(m_settingsFile).absolutePath());
    cls_IOItem store;
    store.of_Register(m_settingsFile);
    // Count is written as the index of the newest item, the way of_Load reads it back.
    store.Count(kSection, QString::number(m_entries.size() - 1));
    for (int i = 0; i < m_entries.size(); ++i)
        store.item(kSection, i, m_entries[i]);
    return store.hasWriteError() ? -1 : 0;
}

QString cls_EditHistory::of_GetFile(int index) const {
    if (index < 1 || index > m_entries.size()) return {};
    // Index 1 maps to the last element: with three entries, 1 gives entries[2] and 3 gives
    // entries[0].
    return m_entries[m_entries.size() - index];
}

QStringList cls_EditHistory::menuCaptions() const {
    const cls_File files;
    QStringList captions;
    for (int i = 1; i <= m_entries.size(); ++i)
        // A "&" of the path is shown as it is, not taken as the item's access key.
        captions.append(QStringLiteral("&%1 %2").arg(i).arg(
            files.of_ToShortDisplay(of_GetFile(i), kDisplayLength)
                .replace(QLatin1Char('&'), QStringLiteral("&&"))));
    return captions;
}
