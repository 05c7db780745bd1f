#pragma once

#include "sound/IPageMusic.h"

#include <functional>
#include <QList>
#include <QString>

class QListWidget;

// A page's additional sound and music files, played in the background while the mail
// runs. Entries are bare names of files in the work folder; lengths are milliseconds.
class cls_Music final : public IPageMusic {
public:
    struct Entry {
        QString file;
        int length = 0;
    };

    void of_Register(const QString &pageFile) override;
    // Reads the "Music" section, or with save replaces it: 0 or -1.
    int of_Load(bool save) override;
    void of_Clear() override;
    // The list box shows the names and keeps each length as the item's data.
    void of_ToList(QListWidget &list) const;
    void of_FromList(const QListWidget &list);

    int MusicCount() const override { return int(m_entries.size()); }
    QString MusicFile(int i) const override;
    int MusicLength(int i) const override;
    // The dialog's range of rounds; 0 plays for ever.
    static constexpr int MaxPlayCount = 100;
    int PlayCount() const override { return m_playCount; }
    // Negative counts are kept as 0 (for ever), larger ones as the dialog's largest.
    void setPlayCount(int count);
    bool PlayRandom() const override { return m_playRandom; }
    void setPlayRandom(bool random) { m_playRandom = random; }
    const QList<Entry> &entries() const { return m_entries; }
    void setEntries(const QList<Entry> &entries) { m_entries = entries; }
    QString WorkDir() const override { return m_workDir; }
    QString PageFile() const { return m_pageFile; }
    // Called whenever the list is emptied, so the audio pad can show the new count.
    void SetSoundPad(std::function<void()> refresh) { m_refreshPad = std::move(refresh); }

private:
    QString m_pageFile;
    QString m_workDir;
    QList<Entry> m_entries;
    int m_playCount = 0;
    bool m_playRandom = false;
    std::function<void()> m_refreshPad;
};
