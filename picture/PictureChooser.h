#pragma once

#include "locale/cls_LocalList.h"
#include "picture/ChooserFolders.h"
#include "picture/ChooserPlaces.h"
#include "picture/ChooserRequest.h"

#include <QObject>
#include <QStringList>

// What the file chooser window shows and does, without the window: the request's
// caption, places, folders, categories, patterns, the "Look For" words, the file list,
// the chosen path with its size, time stamp and preview, and the answer to OK.
class PictureChooser : public QObject {
    Q_OBJECT

public:
    enum class Preview { None, Picture, Message, Icon };

    explicit PictureChooser(QObject *parent = nullptr);

    // Reads the request, makes the user folders when missing, and goes to the request's
    // default file or folder, else to the start entry of the Go To list. soundFolder
    // stands in for the system sound folder.
    void of_Init(const QString &request, const QString &workFolder, bool wallpaperOffered,
                 const QString &soundFolder = chooserplaces::systemSoundFolder());

    const ChooserRequest &request() const { return m_request; }
    QString caption() const { return m_request.caption(); }
    const QString &workFolder() const { return m_workFolder; }

    const QList<ChooserPlace> &gotoEntries() const { return m_gotoEntries; }
    void selectGoto(int index);
    const QList<ChooserPlace> &drives() const { return m_drives; }
    int driveIndex() const { return chooserplaces::driveFor(m_drives, m_folder); }
    void selectDrive(int index);

    const QString &folder() const { return m_folder; }
    QList<ChooserFolder> folderEntries() const { return chooserfolders::entries(m_folder); }
    void openFolder(const QString &folder);

    // The kind's category folder and its subfolders, with their names translated in the
    // second language; empty for kinds without a category.
    const QList<ChooserPlace> &categories() const { return m_categories; }
    // -1 when the current folder is none of them.
    int categoryIndex() const;
    void selectCategory(int index);

    // The kind's pattern, then each of its parts when it has several.
    const QStringList &patterns() const { return m_patterns; }
    int patternIndex() const { return m_patternIndex; }
    QString pattern() const { return m_patterns.value(m_patternIndex); }
    void selectPattern(int index);

    const QString &filter() const { return m_filter; }
    // New words list the files again and clear the chosen path.
    void setFilter(const QString &words);

    const QStringList &files() const { return m_files; }
    // What the list shows for one of files(): in the second language, under the kind's
    // folder, the translated name with the real one behind it; else the name itself.
    QString fileEntry(const QString &name) const { return m_names.of_Entry(name); }
    // The list's row for one of files(): in the Outbox and Sent Items a mail's subject,
    // recipients and date from its description, then its file name; elsewhere fileEntry().
    QString fileRow(const QString &name) const;
    void selectFile(const QString &name);
    // Lists folders and files again (after files were changed elsewhere); a chosen file
    // that is gone is no longer chosen.
    void of_Refresh();

    // txt_File: the chosen path, or in save modes the typed name.
    const QString &chosen() const { return m_chosen; }
    void setChosen(const QString &text);
    // Files dropped from a file manager: the first one is checked and chosen. False when
    // it was refused (after its message) or drops are not taken (save modes).
    bool drop(const QStringList &files);

    bool okEnabled() const { return !m_chosen.isEmpty(); }
    bool tileEnabled() const { return m_request.hasTileBox(); }
    // A name is typed to save; a path may be typed or pasted to open a mail of a mail box.
    bool fileNameEditable() const;
    bool dropsAccepted() const { return !m_request.isSaveMode(); }
    bool wallpaperOffered() const;
    bool downloadOffered() const { return !m_request.isSaveMode(); }

    // "File Size: 1.54KB" and "(2026-12-13 01:53:47)" for an existing chosen file.
    QString fileSizeText() const;
    QString timeStampText() const;
    // How far sending the chosen mail has come ("Sent to 12 of 40, last error: ..."), for
    // a mail that went out to only some of its recipients; empty otherwise.
    QString deliveryText() const;
    Preview preview() const;
    // The picture the preview shows: the chosen file, or a mail's preview picture kept
    // in "Preview/" beside it with the mail's name.
    QString previewFile() const;

    // OK: checks the choice and forms the result (see ChooserAttachment for attachments,
    // whose icon picture is drawn into iconControl). False, with the reason shown, when
    // the choice is refused; the chooser then stays open.
    bool accept(QObject &iconControl);
    const QString &result() const { return m_result; }

    // Copies the chosen picture to the user's data folder as "Wallpaper." + extension and
    // makes it the desktop's wallpaper. 0 done, -1 refused or failed (after a message).
    int saveAsWallpaper();

signals:
    void folderChanged();
    void filesChanged();
    void chosenChanged();

private:
    void goTo(const QString &folder);
    void listFiles();
    QString acceptedPath();

    ChooserRequest m_request;
    QString m_workFolder;
    bool m_wallpaperOffered = false;
    QList<ChooserPlace> m_gotoEntries;
    QList<ChooserPlace> m_drives;
    QList<ChooserPlace> m_categories;
    QStringList m_patterns;
    int m_patternIndex = 0;
    QString m_folder;
    QString m_filter;
    QStringList m_files;
    cls_LocalList m_names; // the translated file and category names; lists nothing itself
    QString m_chosen;
    QString m_result;
};
