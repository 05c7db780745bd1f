/*
 * Keeps a page's background music list and moves it between the page file's "Music" section, a
 * list box and whoever plays it. of_Register binds the page file and its folder and empties the
 * list. of_Load then reads or replaces the section through cls_Profile. of_ToList and of_FromList
 * copy the entries to and from a QListWidget, keeping each length as item data. MusicFile and
 * MusicLength count from 1, as the Music_N keys in the file do.
 */
#include "sound/cls_Music.h"

#include "document/cls_Profile.h"
#include "document/WorkFolderName.h"

#include <algorithm>
#include <QFileInfo>
#include <QHash>
#include <QListWidget>

namespace {

const QString kSection = QStringLiteral("Music");

// The section's items by key in lower case; read in one pass so that a huge "MusicCount"
// in a foreign file costs nothing.
QHash<QString, QString> readItems(const cls_Profile &file) {
    QHash<QString, QString> items;
    for (const QString &line : file.of_SectionLines(kSection)) {
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        // A line with no '=' or one that starts with it has no key and is skipped; a repeated key
        // replaces the earlier value, since insert overwrites.
        if (equals <= 0) continue;
        // Keys are lower-cased, so of_Load looks them up in lower case whatever case the file
        // uses.
        items.insert(line.left(equals).trimmed().toLower(), line.mid(equals + 1).trimmed());
    }
    return items;
}

} // namespace

void cls_Music::of_Register(const QString &pageFile) {
    // Clearing first keeps a new page from inheriting the previous page's entries, count or random
    // flag, and lets the pad show the empty list.
    of_Clear();
    m_pageFile = pageFile;
    // The work folder ends in a slash: "/a/b/page.htm" gives "/a/b/".
    m_workDir =
        pageFile.isEmpty() ? QString() : QFileInfo(pageFile).absolutePath() + QLatin1Char('/');
}

void cls_Music::of_Clear() {
    m_entries.clear();
    m_playCount = 0;
    m_playRandom = false;
    if (m_refreshPad) m_refreshPad();
}

void cls_Music::setPlayCount(int count) {
    // For example -3 is kept as 0 and 250 as 100.
    m_playCount = std::clamp(count, 0, MaxPlayCount);
}

QString cls_Music::MusicFile(int i) const {
    // i = 1 reads m_entries[0]; an index out of range gives an empty name.
    return i >= 1 && i <= MusicCount() ? m_entries[i - 1].file : QString();
}

int cls_Music::MusicLength(int i) const {
    return i >= 1 && i <= MusicCount() ? m_entries[i - 1].length : 0;
}

int cls_Music::of_Load(bool save) {
    cls_Profile file;
    if (file.of_Register(m_pageFile) != 0) return -1;
    if (save) {
        // True is written as -1; reading accepts any nonzero value as true.
        QStringList lines{QStringLiteral("PlayCount=") + QString::number(m_playCount),
                          QStringLiteral("PlayRandom=") +
                              (m_playRandom ? QStringLiteral("-1") : QStringLiteral("0")),
                          QStringLiteral("MusicCount=") + QString::number(MusicCount())};
        for (int i = 1; i <= MusicCount(); ++i)
            lines << QStringLiteral("Music_%1=%2").arg(i).arg(MusicFile(i))
                  << QStringLiteral("Length_%1=%2").arg(i).arg(MusicLength(i));
        // The whole section is replaced, and the cache is flushed only after a successful write;
        // the flush's result is returned.
        if (file.of_WriteSection(kSection, lines.join(QLatin1Char('\n'))) != 0) return -1;
        return file.of_FlushCache();
    }

    const QHash<QString, QString> items = readItems(file);
    m_entries.clear();
    setPlayCount(items.value(QStringLiteral("playcount")).toInt());
    m_playRandom = items.value(QStringLiteral("playrandom")).toInt() != 0;
    // A huge count costs only as many passes as there are keys before the first missing Music_N,
    // because the loop breaks there.
    const int count = items.value(QStringLiteral("musiccount")).toInt();
    for (int i = 1; i <= count; ++i) {
        const QString name = items.value(QStringLiteral("music_%1").arg(i));
        // Only a file of the page's own folder may be played.
        if (!WorkFolderName::isBare(name)) {
            // A name that is present but not bare is skipped and numbering goes on; a missing key
            // ends the list.
            if (!items.contains(QStringLiteral("music_%1").arg(i))) break;
            continue;
        }
        m_entries.append(
            {name, std::max(0, items.value(QStringLiteral("length_%1").arg(i)).toInt())});
    }
    return 0;
}

void cls_Music::of_ToList(QListWidget &list) const {
    list.clear();
    for (const Entry &entry : m_entries) {
        auto *item = new QListWidgetItem(entry.file, &list);
        item->setData(Qt::UserRole, entry.length);
    }
}

void cls_Music::of_FromList(const QListWidget &list) {
    m_entries.clear();
    for (int row = 0; row < list.count(); ++row) {
        const QListWidgetItem *item = list.item(row);
        // A row without a number as data gets length 0.
        m_entries.append({item->text(), item->data(Qt::UserRole).toInt()});
    }
}
