#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

// The recent mails: at most six mail files, oldest first, kept in the user settings,
// group "Edit History" ("Count" = index of the newest entry, "Item_0".. the paths).
class cls_EditHistory : public QObject {
    Q_OBJECT

public:
    static constexpr int MaxEntries = 6;

    explicit cls_EditHistory(QObject *parent = nullptr);
    ~cls_EditHistory() override;

    // Binds the list to the settings file and loads it.
    int of_Register(const QString &settingsFile);
    void of_UnRegister();

    // Records file as the newest entry. 0, or -1 when the list could not be written.
    int of_Save(const QString &file);
    // Reloads the list: an entry whose file is gone is looked for under its name in the
    // Inbox, Outbox and Sent Items (first found wins) and dropped when none has it;
    // repeated entries are dropped.
    void of_Load();
    // index 1 is the newest entry; empty outside the list.
    QString of_GetFile(int index) const;

    // Oldest first.
    const QStringList &entries() const { return m_entries; }
    // The menu captions, newest first: "&1 " + the path shortened for display.
    QStringList menuCaptions() const;

signals:
    // After every load: the menus show the list again.
    void listChanged();

private:
    int write();

    QString m_settingsFile;
    QStringList m_entries;
};
