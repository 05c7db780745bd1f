#pragma once

#include "lists/ISpecialDays.h"

#include <QString>
#include <QStringList>

// The special-days settings: which day files are watched and how many days around today
// count, kept in section "Special Days" of AppFolder + "_file/private.ini". It also opens
// the day dialogs for the list editor.
class cls_SpecialDay final : public ISpecialDays {
public:
    // settingsFile: empty for AppFolder + "_file/private.ini".
    explicit cls_SpecialDay(QString settingsFile = {});

    // The own day file's watched name; any name containing it is a file of the user's.
    static QString ownName() { return QStringLiteral("Private"); }

    void Load();
    void Clear() { m_files.clear(); }
    // Adds the file's name (no folder, no extension) unless IsFile already finds it.
    void AddFile(const QString &file);
    // True when the name is one of the watched names, in any case.
    bool IsFile(const QString &file) const;
    // The watched name, or with withPath the day file's full path; empty outside the list.
    QString GetFile(int index, bool withPath) const;
    // Writes the settings; 0, or -1 when they could not be written.
    int Save();

    int FileCount() const { return int(m_files.size()); }
    qint16 DaysBefore = 0;
    qint16 DaysAfter = 0;
    qint16 DisplayAll = 0;

    // ISpecialDays
    void load() override { Load(); }
    QStringList watchedFiles() const override;
    int daysBefore() const override { return DaysBefore; }
    int daysAfter() const override { return DaysAfter; }
    bool displayAll() const override { return DisplayAll != 0; }
    void editDay(cls_List &list, QWidget *parent) override;
    // False when cancelled or when the choices could not be written; then the settings
    // are those of the file.
    bool chooseOptions(QWidget *parent) override;

private:
    QString m_settingsFile;
    QStringList m_files;
};
