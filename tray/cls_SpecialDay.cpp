/*
 * Keeps the watched day-file names and the before, after and display-all choices in memory, read
 * from and written to one section of a settings file through cls_Profile. Load replaces the
 * in-memory state from the file, and Save writes it back while keeping the section's foreign keys.
 * chooseOptions ties both to frm_DayOption: it loads, lets the dialog change this object, then
 * saves or reloads. Names are kept without folder or extension, and GetFile turns them back into
 * day-file paths.
 */
#include "tray/cls_SpecialDay.h"

#include "document/cls_Profile.h"
#include "platform/AppFolder.h"
#include "platform/Dialogs.h"
#include "platform/Services.h"
#include "tray/frm_DayEdit.h"
#include "tray/frm_DayOption.h"

#include <QFileInfo>

namespace {

const QString kSection = QStringLiteral("Special Days");

QString bareName(const QString &file) {
    return QFileInfo(file).completeBaseName();
}

qint16 readCount(const cls_Profile &profile, const char *key) {
    const int value = profile.of_Read(kSection, QLatin1String(key)).trimmed().toInt();
    // Values outside 0 to 32767 are clamped, and text that toInt cannot read gives 0; for example,
    // -5 is read as 0.
    return qint16(qBound(0, value, 32767));
}

// Recognises the lines this class writes, so Save can drop them before adding its own; the File_
// prefix covers every listed name.
bool isOwnKey(const QString &line) {
    const QString key = line.section(QLatin1Char('='), 0, 0).trimmed();
    for (const char *own : {"Before", "After", "DisplayAll", "FileCount"})
        if (key.compare(QLatin1String(own), Qt::CaseInsensitive) == 0) return true;
    return key.startsWith(QLatin1String("File_"), Qt::CaseInsensitive);
}

} // namespace

cls_SpecialDay::cls_SpecialDay(QString settingsFile)
    : m_settingsFile(settingsFile.isEmpty()
                         ? platform::appFolder() + QStringLiteral("_file/private.ini")
                         : std::move(settingsFile)) {}

void cls_SpecialDay::Load() {
    Clear();
    cls_Profile profile;
    profile.of_Register(m_settingsFile);
    // An empty section means the settings were never saved; any line at all, even a foreign key,
    // switches to reading.
    if (profile.of_SectionLines(kSection).isEmpty()) {
        // Never set: the user's own days, from yesterday to a week ahead.
        DaysBefore = 1;
        DaysAfter = 7;
        DisplayAll = 0;
        m_files << ownName();
        return;
    }
    DaysBefore = readCount(profile, "Before");
    DaysAfter = readCount(profile, "After");
    // Any nonzero stored value becomes 1.
    DisplayAll = readCount(profile, "DisplayAll") != 0 ? 1 : 0;
    // Names are read from File_0 upward until the first missing or empty one; the stored FileCount
    // is not consulted.
    for (int i = 0;; ++i) {
        const QString name = profile.of_Read(kSection, QStringLiteral("File_%1").arg(i)).trimmed();
        if (name.isEmpty()) break;
        m_files << name;
    }
}

void cls_SpecialDay::AddFile(const QString &file) {
    if (!IsFile(file)) m_files << bareName(file);
}

bool cls_SpecialDay::IsFile(const QString &file) const {
    const QString name = bareName(file);
    if (name.isEmpty()) return false;
    // Whole names: a part of a name would make "Day" watched with "Birthday" and keep a
    // chosen "Day" from being added.
    for (const QString &watched : m_files)
        if (watched.compare(name, Qt::CaseInsensitive) == 0) return true;
    return false;
}

QString cls_SpecialDay::GetFile(int index, bool withPath) const {
    if (index < 0 || index >= m_files.size()) return {};
    const QString &name = m_files[index];
    if (!withPath) return name;
    // Example: Private maps to AppFolder + _file/Private.day, and another name such as Holidays
    // maps to AppFolder + _file/_internal/Holidays.day.
    const QString folder = name.contains(QLatin1String("private"), Qt::CaseInsensitive)
                               ? QStringLiteral("_file/")
                               : QStringLiteral("_file/_internal/");
    return platform::appFolder() + folder + name + QStringLiteral(".day");
}

QStringList cls_SpecialDay::watchedFiles() const {
    QStringList files;
    for (int i = 0; i < FileCount(); ++i)
        files << GetFile(i, true);
    return files;
}

int cls_SpecialDay::Save() {
    cls_Profile profile;
    profile.of_Register(m_settingsFile);
    // The whole section is written anew: names left over from a longer list would be read
    // back, as reading stops only at the first missing name. Keys of others stay.
    QStringList lines;
    for (const QString &line : profile.of_SectionLines(kSection))
        if (!line.isEmpty() && !isOwnKey(line)) lines << line;
    lines << QStringLiteral("Before=%1").arg(DaysBefore)
          << QStringLiteral("After=%1").arg(DaysAfter)
          << QStringLiteral("DisplayAll=%1").arg(DisplayAll)
          << QStringLiteral("FileCount=%1").arg(FileCount());
    for (int i = 0; i < FileCount(); ++i)
        lines << QStringLiteral("File_%1=%2").arg(i).arg(m_files[i]);
    // Any nonzero status from writing the section becomes -1.
    return profile.of_WriteSection(kSection, lines.join(QLatin1Char('\n'))) == 0 ? 0 : -1;
}

void cls_SpecialDay::editDay(cls_List &list, QWidget *parent) {
    // The dialog reads its row from the dialog exchange values and leaves its result there;
    // nothing is returned here.
    frm_DayEdit dialog(list, parent);
    platform::dialogs().execModal(dialog);
}

bool cls_SpecialDay::chooseOptions(QWidget *parent) {
    // The settings are reloaded first, so the dialog shows what is in the file rather than unsaved
    // changes.
    Load();
    frm_DayOption dialog(*this, parent);
    if (platform::dialogs().execModal(dialog) != QDialog::Accepted) {
        // The dialog changes this object only on OK, but reloading here keeps the in-memory state
        // matching the file in every case.
        Load();
        return false;
    }
    if (Save() == 0) return true;
    // The user was told; the choices that were not written are not used either.
    Load();
    return false;
}
