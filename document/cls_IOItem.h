/*
 * Gives every item a named getter and setter over one cls_Profile file, with the key spelled once
 * in each. Text getters return what the profile reads. Number getters go through readNumber and
 * give 0 for a missing, non-numeric or out-of-range value. Text and number setters go through
 * writeText and writeNumber, which skip an empty text or a zero unless AlwaysWrite is on. All
 * writes meet in write, which sets the error flag. of_Register must come before any access, and it
 * also clears that flag.
 */
#pragma once

#include "document/cls_Profile.h"

#include <QString>

// The item store: the key of every named item the program keeps in its settings and
// description files, the rule for empty values, the value delimiter and the scrambler.
// Getters take the section; setters take the section and the value and return 0, or -1
// after msg_FileFailedToSave, and then also mark the store failed (the invalid property
// value error of the item store) so that a caller may check once after its last write.
class cls_IOItem {
public:
    // None of this class's methods apply the delimiter; a value that contains it is stored as it
    // stands.
    static inline const QString DELIMITOR = QStringLiteral("`~");

    // Clears the error flag, then returns what cls_Profile::of_Register returns for the file.
    int of_Register(const QString &file);
    void of_UnRegister();
    // Returns cls_Profile's result as it stands; a failed flush does not set the error flag that
    // hasWriteError reports.
    int of_FlushCache();
    const QString &of_File() const { return m_profile.of_File(); }

    // When true, setters also write empty texts and zero numbers, so a key can be set to empty or
    // 0. When false, the default, such a call returns 0 and leaves the file as it was.
    bool AlwaysWrite() const { return m_alwaysWrite; }
    void AlwaysWrite(bool value) { m_alwaysWrite = value; }

    // True once a write failed since the last clearWriteError().
    bool hasWriteError() const { return m_writeError; }
    // of_Register clears the flag as well.
    void clearWriteError() { m_writeError = false; }

    // Scrambles (restore false) or unscrambles (restore true) a value.
    static QString of_Encrypt(const QString &text, bool restore);

    // Item "Item_" + index.
    QString item(const QString &section, int index) const;
    // Example: index 3 writes key "Item_3". An empty value is skipped under the AlwaysWrite rule,
    // and the call returns 0.
    int item(const QString &section, int index, const QString &value);

    // From here each item has a getter and a setter of the same name. A text getter returns what
    // cls_Profile reads for the key, and a text setter returns 0 without writing when the value is
    // empty and AlwaysWrite is off.
    QString Action(const QString &section) const {
        return readText(section, QStringLiteral("Action"));
    }
    int Action(const QString &section, const QString &value) {
        return writeText(section, QStringLiteral("Action"), value);
    }
    QString Application(const QString &section) const {
        return readText(section, QStringLiteral("Application"));
    }
    int Application(const QString &section, const QString &value) {
        return writeText(section, QStringLiteral("Application"), value);
    }
    QString BCCTo(const QString &section) const {
        return readText(section, QStringLiteral("BCCTo"));
    }
    // Stored as given; this setter does not call of_Encrypt, so any scrambling happens before the
    // value reaches it.
    int BCCTo(const QString &section, const QString &value) {
        return writeText(section, QStringLiteral("BCCTo"), value);
    }
    QString CCTo(const QString &section) const { return readText(section, QStringLiteral("CCTo")); }
    int CCTo(const QString &section, const QString &value) {
        return writeText(section, QStringLiteral("CCTo"), value);
    }
    // A certificate file trusted besides the system's for the SMTP server.
    QString CAFile(const QString &section) const {
        return readText(section, QStringLiteral("CAFile"));
    }
    int CAFile(const QString &section, const QString &value) {
        return writeText(section, QStringLiteral("CAFile"), value);
    }
    QString Comment(const QString &section) const {
        return readText(section, QStringLiteral("Comment"));
    }
    int Comment(const QString &section, const QString &value) {
        return writeText(section, QStringLiteral("Comment"), value);
    }
    // A number item read through readNumber, so a stored "70000" or "yes" reads as 0. A write of 0
    // is skipped unless AlwaysWrite is on.
    qint16 CompressAudio(const QString &section) const {
        return readNumber(section, QStringLiteral("CompressAudio"));
    }
    int CompressAudio(const QString &section, qint16 value) {
        return writeNumber(section, QStringLiteral("CompressAudio"), value);
    }
    qint16 ConfirmRead(const QString &section) const {
        return readNumber(section, QStringLiteral("ConfirmRead"));
    }
    // Because a write of 0 is skipped, turning the flag off over a stored 1 leaves the 1 in the
    // file unless AlwaysWrite is on.
    int ConfirmRead(const QString &section, qint16 value) {
        return writeNumber(section, QStringLiteral("ConfirmRead"), value);
    }
    qint16 ConfirmReceived(const QString &section) const {
        return readNumber(section, QStringLiteral("ConfirmReceived"));
    }
    int ConfirmReceived(const QString &section, qint16 value) {
        return writeNumber(section, QStringLiteral("ConfirmReceived"), value);
    }
    QString CopyRight(const QString &section) const {
        return readText(section, QStringLiteral("Copyright"));
    }
    int CopyRight(const QString &section, const QString &value) {
        return writeText(section, QStringLiteral("Copyright"), value);
    }
    // Count is kept as text here, while SlideAutoRun reads the "Page" section's Count as a number
    // to decide whether its value applies.
    QString Count(const QString &section) const {
        return readText(section, QStringLiteral("Count"));
    }
    int Count(const QString &section, const QString &value) {
        return writeText(section, QStringLiteral("Count"), value);
    }
    // The key is spelled "EMail", unlike the method name.
    QString Email(const QString &section) const {
        return readText(section, QStringLiteral("EMail"));
    }
    int Email(const QString &section, const QString &value) {
        return writeText(section, QStringLiteral("EMail"), value);
    }
    QString Explore(const QString &section) const {
        return readText(section, QStringLiteral("Explore"));
    }
    int Explore(const QString &section, const QString &value) {
        return writeText(section, QStringLiteral("Explore"), value);
    }
    // A number item under the same rules: 0 both for an unset key and for a skipped write.
    qint16 FillPage(const QString &section) const {
        return readNumber(section, QStringLiteral("FillPage"));
    }
    int FillPage(const QString &section, qint16 value) {
        return writeNumber(section, QStringLiteral("FillPage"), value);
    }
    QString Fly(const QString &section) const { return readText(section, QStringLiteral("Fly")); }
    int Fly(const QString &section, const QString &value) {
        return writeText(section, QStringLiteral("Fly"), value);
    }
    QString Font(const QString &section) const { return readText(section, QStringLiteral("Font")); }
    int Font(const QString &section, const QString &value) {
        return writeText(section, QStringLiteral("Font"), value);
    }
    // Group1 to Group5 are five separate keys, each a plain text item with no link between them in
    // this class.
    QString Group1(const QString &section) const {
        return readText(section, QStringLiteral("Group1"));
    }
    int Group1(const QString &section, const QString &value) {
        return writeText(section, QStringLiteral("Group1"), value);
    }
    QString Group2(const QString &section) const {
        return readText(section, QStringLiteral("Group2"));
    }
    int Group2(const QString &section, const QString &value) {
        return writeText(section, QStringLiteral("Group2"), value);
    }
    QString Group3(const QString &section) const {
        return readText(section, QStringLiteral("Group3"));
    }
    int Group3(const QString &section, const QString &value) {
        return writeText(section, QStringLiteral("Group3"), value);
    }
    QString Group4(const QString &section) const {
        return readText(section, QStringLiteral("Group4"));
    }
    int Group4(const QString &section, const QString &value) {
        return writeText(section, QStringLiteral("Group4"), value);
    }
    QString Group5(const QString &section) const {
        return readText(section, QStringLiteral("Group5"));
    }
    int Group5(const QString &section, const QString &value) {
        return writeText(section, QStringLiteral("Group5"), value);
    }
    QString Icon(const QString &section) const { return readText(section, QStringLiteral("Icon")); }
    int Icon(const QString &section, const QString &value) {
        return writeText(section, QStringLiteral("Icon"), value);
    }
    QString ImageDisplay(const QString &section) const {
        return readText(section, QStringLiteral("ImageDisplay"));
    }
    int ImageDisplay(const QString &section, const QString &value) {
        return writeText(section, QStringLiteral("ImageDisplay"), value);
    }
    // Kept as text; this store checks neither its form nor whether the host can be reached.
    QString MailHost(const QString &section) const {
        return readText(section, QStringLiteral("MailHost"));
    }
    int MailHost(const QString &section, const QString &value) {
        return writeText(section, QStringLiteral("MailHost"), value);
    }
    QString MailListTitle(const QString &section) const {
        return readText(section, QStringLiteral("MailListTitle"));
    }
    int MailListTitle(const QString &section, const QString &value) {
        return writeText(section, QStringLiteral("MailListTitle"), value);
    }
    QString Message(const QString &section) const {
        return readText(section, QStringLiteral("Message"));
    }
    int Message(const QString &section, const QString &value) {
        return writeText(section, QStringLiteral("Message"), value);
    }
    QString Object(const QString &section) const {
        return readText(section, QStringLiteral("Object"));
    }
    int Object(const QString &section, const QString &value) {
        return writeText(section, QStringLiteral("Object"), value);
    }
    QString ObjType(const QString &section) const {
        return readText(section, QStringLiteral("ObjType"));
    }
    int ObjType(const QString &section, const QString &value) {
        return writeText(section, QStringLiteral("ObjType"), value);
    }
    QString PageListTitle(const QString &section) const {
        return readText(section, QStringLiteral("PageListTitle"));
    }
    int PageListTitle(const QString &section, const QString &value) {
        return writeText(section, QStringLiteral("PageListTitle"), value);
    }
    QString Phone(const QString &section) const {
        return readText(section, QStringLiteral("Phone"));
    }
    int Phone(const QString &section, const QString &value) {
        return writeText(section, QStringLiteral("Phone"), value);
    }
    QString Picture(const QString &section) const {
        return readText(section, QStringLiteral("Picture"));
    }
    // Only the file name of path is stored, so "/work/ML1/photo.jpg" is written as "photo.jpg",
    // and the getter returns that bare name.
    int Picture(const QString &section, const QString &path) {
        return writeFileName(section, QStringLiteral("Picture"), path);
    }
    QString PlayerTitle(const QString &section) const {
        return readText(section, QStringLiteral("PlayerTitle"));
    }
    int PlayerTitle(const QString &section, const QString &value) {
        return writeText(section, QStringLiteral("PlayerTitle"), value);
    }
    QString Product(const QString &section) const {
        return readText(section, QStringLiteral("Product"));
    }
    int Product(const QString &section, const QString &value) {
        return writeText(section, QStringLiteral("Product"), value);
    }
    QString Roam(const QString &section) const { return readText(section, QStringLiteral("Roam")); }
    int Roam(const QString &section, const QString &value) {
        return writeText(section, QStringLiteral("Roam"), value);
    }
    // A number item: out-of-range or non-numeric text reads as 0, and 0 is written only under
    // AlwaysWrite.
    qint16 SendPersonal(const QString &section) const {
        return readNumber(section, QStringLiteral("SendPersonal"));
    }
    int SendPersonal(const QString &section, qint16 value) {
        return writeNumber(section, QStringLiteral("SendPersonal"), value);
    }
    // Same number rules; a stored value that is not a number reads as 0, the same as one that was
    // never written.
    qint16 SendRunner(const QString &section) const {
        return readNumber(section, QStringLiteral("SendRunner"));
    }
    int SendRunner(const QString &section, qint16 value) {
        return writeNumber(section, QStringLiteral("SendRunner"), value);
    }
    // Same number rules; clearing it to 0 needs AlwaysWrite, or the earlier value stays in the
    // file.
    qint16 SendRunnerConfirmed(const QString &section) const {
        return readNumber(section, QStringLiteral("SendRunnerConfirmed"));
    }
    int SendRunnerConfirmed(const QString &section, qint16 value) {
        return writeNumber(section, QStringLiteral("SendRunnerConfirmed"), value);
    }
    QString SendTo(const QString &section) const {
        return readText(section, QStringLiteral("SendTo"));
    }
    int SendTo(const QString &section, const QString &value) {
        return writeText(section, QStringLiteral("SendTo"), value);
    }
    // A number item read through readNumber; any stored value beyond -32768..32767 comes back as
    // 0.
    qint16 SendType(const QString &section) const {
        return readNumber(section, QStringLiteral("SendType"));
    }
    int SendType(const QString &section, qint16 value) {
        return writeNumber(section, QStringLiteral("SendType"), value);
    }
    // Kept as text in whatever form the caller gives; this store does not parse or check it.
    QString SentDateTime(const QString &section) const {
        return readText(section, QStringLiteral("SentDateTime"));
    }
    int SentDateTime(const QString &section, const QString &value) {
        return writeText(section, QStringLiteral("SentDateTime"), value);
    }
    QString SentHistory(const QString &section) const {
        return readText(section, QStringLiteral("SentHistory"));
    }
    int SentHistory(const QString &section, const QString &value) {
        return writeText(section, QStringLiteral("SentHistory"), value);
    }
    // The one server to which a password may go without TLS.
    QString PlainAuthHost(const QString &section) const {
        return readText(section, QStringLiteral("PlainAuthHost"));
    }
    int PlainAuthHost(const QString &section, const QString &value) {
        return writeText(section, QStringLiteral("PlainAuthHost"), value);
    }
    QString SlideAutoInterval(const QString &section) const {
        return readText(section, QStringLiteral("SlideAutoInterval"));
    }
    int SlideAutoInterval(const QString &section, const QString &value) {
        return writeText(section, QStringLiteral("SlideAutoInterval"), value);
    }
    QString SlideAutoRandom(const QString &section) const {
        return readText(section, QStringLiteral("SlideAutoRandom"));
    }
    int SlideAutoRandom(const QString &section, const QString &value) {
        return writeText(section, QStringLiteral("SlideAutoRandom"), value);
    }
    // Empty unless the same file's "Page" section counts more than one page.
    QString SlideAutoRun(const QString &section) const;
    // The setter writes whatever the page count; only the getter depends on the "Page" section.
    int SlideAutoRun(const QString &section, const QString &value) {
        return writeText(section, QStringLiteral("SlideAutoRun"), value);
    }
    QString SMTPPort(const QString &section) const {
        return readText(section, QStringLiteral("SMTPPort"));
    }
    // Kept as text; this store does not check that the port is a number or in range.
    int SMTPPort(const QString &section, const QString &value) {
        return writeText(section, QStringLiteral("SMTPPort"), value);
    }
    // How the SMTP connection is protected: auto, starttls, tls or none.
    QString Security(const QString &section) const {
        return readText(section, QStringLiteral("Security"));
    }
    int Security(const QString &section, const QString &value) {
        return writeText(section, QStringLiteral("Security"), value);
    }
    QString Sound(const QString &section) const {
        return readText(section, QStringLiteral("Sound"));
    }
    // Like Picture, only the file name of path is written.
    int Sound(const QString &section, const QString &path) {
        return writeFileName(section, QStringLiteral("Sound"), path);
    }
    QString SoundLength(const QString &section) const {
        return readText(section, QStringLiteral("SoundLength"));
    }
    int SoundLength(const QString &section, const QString &path) {
        return writeFileName(section, QStringLiteral("SoundLength"), path);
    }
    QString Subject(const QString &section) const {
        return readText(section, QStringLiteral("Subject"));
    }
    int Subject(const QString &section, const QString &value) {
        return writeText(section, QStringLiteral("Subject"), value);
    }
    QString Text(const QString &section) const { return readText(section, QStringLiteral("Text")); }
    int Text(const QString &section, const QString &value) {
        return writeText(section, QStringLiteral("Text"), value);
    }
    QString URL(const QString &section) const { return readText(section, QStringLiteral("URL")); }
    int URL(const QString &section, const QString &value) {
        return writeText(section, QStringLiteral("URL"), value);
    }
    QString UserEMail(const QString &section) const {
        return readText(section, QStringLiteral("UserEMail"));
    }
    int UserEMail(const QString &section, const QString &value) {
        return writeText(section, QStringLiteral("UserEMail"), value);
    }
    QString UserName(const QString &section) const {
        return readText(section, QStringLiteral("UserName"));
    }
    int UserName(const QString &section, const QString &value) {
        return writeText(section, QStringLiteral("UserName"), value);
    }
    QString Version(const QString &section) const {
        return readText(section, QStringLiteral("Version"));
    }
    int Version(const QString &section, const QString &value) {
        return writeText(section, QStringLiteral("Version"), value);
    }

private:
    // Every text getter goes through here, returning cls_Profile::of_Read's result unchanged.
    QString readText(const QString &section, const QString &key) const;
    // Accepts only -32768 to 32767; for example "70000" gives 0, the same as a missing key.
    qint16 readNumber(const QString &section, const QString &key) const;
    // Skips an empty value unless m_alwaysWrite is set, returning 0 without calling write.
    int writeText(const QString &section, const QString &key, const QString &value);
    // Skips 0 unless m_alwaysWrite is set; otherwise writes the decimal text of value.
    int writeNumber(const QString &section, const QString &key, qint16 value);
    // Only the file name part of the path is stored: the file lives beside this one.
    int writeFileName(const QString &section, const QString &key, const QString &path);
    // The only caller of cls_Profile::of_Write. A nonzero result sets m_writeError and gives -1,
    // and the flag stays set after later successful writes.
    int write(const QString &section, const QString &key, const QString &value);

    // Holds the registered file; every getter and setter reads or writes through it.
    cls_Profile m_profile;
    // Off by default, so a new store skips empty texts and zero numbers.
    bool m_alwaysWrite = false;
    // Set only by write and cleared by of_Register or clearWriteError, so one check after a series
    // of setters covers them all.
    bool m_writeError = false;
};
