/*
 * Checks how ChooserRequest::parse reads a request string: a keyword, an optional "!" asking for
 * the last-used folder, then ";"-separated verb and default name. A table of RequestCase rows
 * gives each input with every property expected of it, including the caption built from kind and
 * mode. A second test covers attaches and the isPictureFile extension check.
 */
#include "picture/ChooserRequest.h"
#include "ChooserTestSupport.h"

namespace {

// One row: the request text and the kind, mode, last-used flag, caption and default name it must
// yield, with "" meaning no default name.
struct RequestCase {
    const char *request;
    ChooserKind kind;
    ChooserMode mode;
    bool lastUsed;
    const char *caption;
    const char *defaultName;
};

// Uses the shared fixture so the message catalogue is installed and remembered folders are reset
// before each run.
class ChooserRequestTest : public choosertest::ChooserTest {};

TEST_F(ChooserRequestTest, ReadsKindVerbAndDefaultNameAndMakesTheCaption) {
    // Keywords match whatever their case; the verb defaults to Choose; Save and SaveAs give the
    // "Specify a ... File Name" captions, and all three mail boxes share "Choose a Mail".
    const RequestCase cases[] = {
        {"ATTACHMENT;OPEN", ChooserKind::Attachment, ChooserMode::Open, false,
         "Open a File Attachment", ""},
        {"MUSIC!", ChooserKind::Music, ChooserMode::Choose, true, "Choose Music", ""},
        {"MailInbox", ChooserKind::MailInbox, ChooserMode::Choose, false, "Choose a Mail", ""},
        {"MailOutbox!", ChooserKind::MailOutbox, ChooserMode::Choose, true, "Choose a Mail", ""},
        {"MailSent", ChooserKind::MailSent, ChooserMode::Choose, false, "Choose a Mail", ""},
        {"TemplateLife", ChooserKind::TemplateLife, ChooserMode::Choose, false,
         "Choose a Mail Template", ""},
        {"MailInbox;SaveAs;/m/Letter.qlo", ChooserKind::MailInbox, ChooserMode::SaveAs, false,
         "Specify a Mail File Name", "/m/Letter.qlo"},
        {"MailInbox;Save", ChooserKind::MailInbox, ChooserMode::Save, false,
         "Specify a Mail File Name", ""},
        {"Message;SaveAs;\\u\\Private\\Message.rtf", ChooserKind::Message, ChooserMode::SaveAs,
         false, "Specify a Message File Name", "/u/Private/Message.rtf"},
        {"Sound;Choose", ChooserKind::Sound, ChooserMode::Choose, false, "Choose a Sound", ""},
        {"backgroundpicture", ChooserKind::BackgroundPicture, ChooserMode::Choose, false,
         "Choose a Background Picture", ""},
        {"Application", ChooserKind::Application, ChooserMode::Choose, false,
         "Choose an Application", ""},
        {"Picture;Choose;/u/Picture/", ChooserKind::Picture, ChooserMode::Choose, false,
         "Choose a Picture or File Attachment", "/u/Picture/"},
        // Keywords the table does not name are the picture kind.
        {"Run", ChooserKind::Picture, ChooserMode::Choose, false,
         "Choose a Picture or File Attachment", ""},
        {"Attachment;SaveAs;/u/a;b.doc", ChooserKind::Attachment, ChooserMode::SaveAs, false,
         "Specify a File Attachment File Name", "/u/a;b.doc"},
    };
    // SCOPED_TRACE puts the request text on every failure inside the loop, naming the failing row.
    for (const RequestCase &c : cases) {
        SCOPED_TRACE(c.request);
        const ChooserRequest request = ChooserRequest::parse(QString::fromUtf8(c.request));
        EXPECT_EQ(request.kind(), c.kind);
        EXPECT_EQ(request.mode(), c.mode);
        EXPECT_EQ(request.lastUsedAsked(), c.lastUsed);
        EXPECT_EQ(request.caption(), QString::fromUtf8(c.caption));
        EXPECT_EQ(request.defaultName(), QString::fromUtf8(c.defaultName));
    }
}

// A plain TEST with no fixture. attaches holds for Picture and for Attachment when opening, but
// not for Attachment in SaveAs, nor for BackgroundPicture or Sound.
TEST(ChooserRequest, AttachesOnlyNonPicturesOfThePictureAndAttachmentKindsOutsideSaveModes) {
    EXPECT_TRUE(ChooserRequest::parse("Picture").attaches());
    EXPECT_TRUE(ChooserRequest::parse("Attachment;Open").attaches());
    EXPECT_FALSE(ChooserRequest::parse("Attachment;SaveAs;x.doc").attaches());
    EXPECT_FALSE(ChooserRequest::parse("BackgroundPicture").attaches());
    EXPECT_FALSE(ChooserRequest::parse("Sound").attaches());

    // Decided by extension whatever its case; a name that is only an extension, with or without
    // the dot, is not a picture file.
    EXPECT_TRUE(isPictureFile("/a/Star.GIF"));
    EXPECT_TRUE(isPictureFile("photo.jpeg"));
    EXPECT_TRUE(isPictureFile("snap.png"));
    EXPECT_FALSE(isPictureFile("Report.doc"));
    EXPECT_FALSE(isPictureFile("gif"));
    EXPECT_FALSE(isPictureFile(".gif"));
}

} // namespace
