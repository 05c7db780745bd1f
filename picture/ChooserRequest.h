#pragma once

#include <QString>

// What the file chooser is asked for: a request text of up to three ";"-separated tokens,
// the kind keyword (a trailing "!" asks for the last-used folder), the verb and a default
// file or folder.
enum class ChooserKind {
    Application,
    MailInbox,
    MailOutbox,
    MailSent,
    TemplateLife,
    Message,
    BackgroundPicture,
    Attachment,
    Sound,
    Music,
    Picture, // every keyword the table does not name
};

enum class ChooserMode { Choose, Open, Save, SaveAs };

// One row of the kind table.
struct ChooserKindInfo {
    ChooserKind kind;
    const char *keyword;
    // Under AppFolder + "User/"; empty for applications, which live in the system's
    // program folders.
    const char *folder;
    const char *pattern;
    // Catalogue key of the object in the caption; empty where a fixed text stands.
    const char *objectKey;
    const char *category;
    // Given to a typed name without extension in save modes; empty for none.
    const char *defaultExtension;
};

class ChooserRequest {
public:
    static ChooserRequest parse(const QString &text);

    ChooserKind kind() const { return m_kind; }
    ChooserMode mode() const { return m_mode; }
    const ChooserKindInfo &info() const { return infoOf(m_kind); }
    static const ChooserKindInfo &infoOf(ChooserKind kind);
    // The keyword ended with "!".
    bool lastUsedAsked() const { return m_lastUsed; }
    const QString &defaultName() const { return m_defaultName; }

    bool isSaveMode() const { return m_mode == ChooserMode::Save || m_mode == ChooserMode::SaveAs; }
    bool isMailKind() const;
    // Kinds whose files may also be pictures shown in the preview and, for the last row,
    // attachments.
    bool isPictureKind() const {
        return m_kind == ChooserKind::Picture || m_kind == ChooserKind::BackgroundPicture;
    }
    // A non-picture file becomes an attachment copy with its icon picture.
    bool attaches() const {
        return !isSaveMode() &&
               (m_kind == ChooserKind::Attachment || m_kind == ChooserKind::Picture);
    }
    // The Tile box applies: the background's tiling, or the sound kind's mute switch.
    bool hasTileBox() const {
        return m_kind == ChooserKind::BackgroundPicture || m_kind == ChooserKind::Sound;
    }

    // The verb message, a blank and the object message ("Choose a Sound"); the music kind
    // has its fixed " Music"; save modes add a blank and the file-name message.
    QString caption() const;

private:
    ChooserKind m_kind = ChooserKind::Picture;
    ChooserMode m_mode = ChooserMode::Choose;
    bool m_lastUsed = false;
    QString m_defaultName;
};

// The kinds' file patterns that count as pictures: what the preview shows as a picture and
// what the picture kind does not attach. PNG joins the classic formats as the desktop's
// most common one.
QString picturePattern();
// True when the file's name matches one of the picture formats (the "*.*" catch-all aside).
bool isPictureFile(const QString &file);
