/*
 * Parses the chooser's request text into a kind, a mode, a last-used flag and a default name. It
 * also holds the constant kind table, which gives each kind its keyword, folder under User/, file
 * pattern, caption key, category and default extension. parse and infoOf both scan that table, and
 * the other chooser code reads rows through info(). picturePattern and isPictureFile reuse the
 * picture pattern to tell picture files from others.
 */
#include "picture/ChooserRequest.h"

#include "platform/Messages.h"
#include "util/PathNames.h"

#include <array>
#include <QStringList>

namespace {

// Shared by the three mail boxes and the template kind.
constexpr auto kMailPattern = "*.qlo";
// Ends in "*.*" so the picture kinds can list any file; isPictureFile compares exact extensions,
// so the catch-all never marks a file as a picture.
constexpr auto kPicturePattern = "*.bmp;*.dib;*.gif;*.jpg;*.jpeg;*.png;*.wmf;*.emf;*.ico;*.cur;*.*";

// Programs here carry no extension: the application kind's "*" lists the program files,
// told by their permission (see ChooserChecks).
constexpr std::array<ChooserKindInfo, 11> kKinds = {{
    {ChooserKind::Application, "APPLICATION", "", "*", "msg_AnApplication", "", ""},
    {ChooserKind::MailInbox, "MAILINBOX", "Mail/Inbox", kMailPattern, "msg_AMail", "Template",
     "qlo"},
    {ChooserKind::MailOutbox, "MAILOUTBOX", "Mail/Outbox", kMailPattern, "msg_AMail", "Template",
     "qlo"},
    {ChooserKind::MailSent, "MAILSENT", "Mail/Sent Items", kMailPattern, "msg_AMail", "Template",
     "qlo"},
    {ChooserKind::TemplateLife, "TEMPLATELIFE", "Mail/Template", kMailPattern, "msg_AMailTemplate",
     "Template", "qlo"},
    {ChooserKind::Message, "MESSAGE", "Message", "*.rtf", "msg_AMessage", "", "rtf"},
    {ChooserKind::BackgroundPicture, "BACKGROUNDPICTURE", "Picture", kPicturePattern,
     "msg_ABackgroundPicture", "Picture", ""},
    {ChooserKind::Attachment, "ATTACHMENT", "Private", "*.*", "msg_AFileAttachment", "", ""},
    {ChooserKind::Sound, "SOUND", "Sound", "*.wav", "msg_ASound", "Sound", "wav"},
    {ChooserKind::Music, "MUSIC", "Music", "*.wav;*.mp3;*.mid;*.midi;*.rmi", "msg_Music", "Music",
     ""},
    {ChooserKind::Picture, "", "Picture", kPicturePattern, "msg_APictureOrFileAttachment",
     "Picture", ""},
}};

} // namespace

// A linear scan; a kind with no row gets the last row, the Picture row.
const ChooserKindInfo &ChooserRequest::infoOf(ChooserKind kind) {
    for (const ChooserKindInfo &info : kKinds)
        if (info.kind == kind) return info;
    return kKinds.back();
}

ChooserRequest ChooserRequest::parse(const QString &text) {
    ChooserRequest request;
    const QStringList tokens = text.split(QLatin1Char(';'));
    // The keyword is trimmed and compared in upper case; " sound! ;open" gives "SOUND!", sets the
    // last-used flag and leaves "SOUND", the Sound kind. A missing keyword gives an empty one.
    QString keyword = tokens.value(0).trimmed().toUpper();
    if (keyword.endsWith(QLatin1Char('!'))) {
        request.m_lastUsed = true;
        keyword.chop(1);
    }
    request.m_kind = ChooserKind::Picture;
    for (const ChooserKindInfo &info : kKinds)
        if (*info.keyword && keyword == QLatin1String(info.keyword)) request.m_kind = info.kind;

    // A missing or unknown verb leaves the mode at Choose.
    const QString verb = tokens.value(1).trimmed().toUpper();
    if (verb == QLatin1String("OPEN"))
        request.m_mode = ChooserMode::Open;
    else if (verb == QLatin1String("SAVE"))
        request.m_mode = ChooserMode::Save;
    else if (verb == QLatin1String("SAVEAS"))
        request.m_mode = ChooserMode::SaveAs;
    // A file name may itself hold ";": everything after the verb is the name.
    request.m_defaultName = pathnames::normalized(tokens.mid(2).join(QLatin1Char(';')).trimmed());
    return request;
}

bool ChooserRequest::isMailKind() const {
    return QLatin1String(info().category) == QLatin1String("Template");
}

QString ChooserRequest::caption() const {
    // Whole phrases with the object as a placeholder: each language keeps its word order.
    const char *phrase = "msg_ChooseObject";
    // Choose is the default; Open and the two save modes each replace it, and a request has only
    // one mode.
    if (m_mode == ChooserMode::Open) phrase = "msg_OpenObject";
    if (isSaveMode()) phrase = "msg_SpecifyFileNameOf";
    return platform::messageText(QLatin1String(phrase),
                                 {platform::messageText(QLatin1String(info().objectKey))});
}

QString picturePattern() {
    return QLatin1String(kPicturePattern);
}

bool isPictureFile(const QString &file) {
    // A name without an extension is never a picture.
    const QString dotExtension = pathnames::splitName(pathnames::fileName(file)).dotExtension;
    if (dotExtension.isEmpty()) return false;
    const QStringList patterns = picturePattern().split(QLatin1Char(';'));
    // "Photo.JPG" gives ".JPG", and "*.JPG" matches "*.jpg" because case is ignored.
    return patterns.contains(QLatin1Char('*') + dotExtension, Qt::CaseInsensitive);
}
