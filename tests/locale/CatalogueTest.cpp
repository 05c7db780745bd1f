/*
 * Loads tab-separated message catalogues into cls_LOCALSwitch and reads the texts back in the
 * language picked by the master's locale index. It also fills @@ placeholders and checks how a
 * missing catalogue and untranslated entries are reported through the recording message box.
 */
#include "locale/cls_LocalDefaultFont.h"
#include "locale/cls_LOCALMaster.h"
#include "locale/cls_LOCALSwitch.h"
#include "locale/MessageCatalogue.h"
#include "platform/Messages.h"
#include "platform/Services.h"

#include "RecordingMessageBox.h"
#include "TempHome.h"

#include <gtest/gtest.h>

namespace {

// Members are built in declaration order: the font must exist before the master that takes it, and
// the master before the catalogue.
struct Catalogue {
    cls_LocalDefaultFont font;
    cls_LOCALMaster master{font};
    cls_LOCALSwitch catalogue{master};
};

} // namespace

TEST(Catalogue, ReadsKeysAndTextsOfBothLanguages) {
    testing_support::TempHome home(false);
    const QString file = home.write("Locale/__Message.txt",
                                    "msg_Two\tFirst line vbNewLine second\t\r\n"
                                    "MSG_Case\tUpper\tUP\r\n"
                                    "  msg_Pad  \t  padded  \t  gepolstert  \n"
                                    "\r\n"
                                    "*** msg_Old\tOld\t*** Alt\n"
                                    "msg_NoTr\tSame\tvbNoTranslation\n"
                                    "msg_Mixed\ta VBNEWLINE b vbnewline c\tx\n"
                                    "msg_End\tLast vbNewLine \t\n"
                                    "msg_Tail\tEnd vbNewLine \tFin vbNewLine \n"
                                    "msg_Bare\tA vbNewLine\tB vbNewLine\n"
                                    "msg_Extra\tEnglish\tSecond\tcomment\n"
                                    "msg_Ja\tJapanese\t\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E\n");
    Catalogue c;
    // 1 here, where several entries lack a second text; the fully translated file below gives 0.
    EXPECT_EQ(c.catalogue.of_Load(file), 1) << "untranslated entries are marked";

    const struct {
        const char *key;
        QString english;
        QString second;
    } cases[] = {
        {"msg_Two", "First line \nsecond", "First line \nsecond"},
        {"msg_case", "Upper", "UP"},
        {"MSG_PAD", "padded", "gepolstert"},
        {"msg_Old", "Old", "*** Alt"},
        {"msg_NoTr", "Same", ""},
        {"msg_Mixed", "a \nb \nc", "x"},
        {"msg_End", "Last \n", "Last \n"},
        {"msg_Tail", "End \n", "Fin \n"},
        {"msg_Bare", "A \n", "B \n"},
        {"msg_Extra", "English", "Second"},
        {"msg_Ja", "Japanese", QString::fromUtf8("\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E")},
        {"msg_Absent", "", ""},
        {"*** msg_Old", "", ""},
    };
    // Keys match trimmed and in any case. vbNewLine in any case becomes a line break and takes one
    // following blank with it. An empty second text falls back to the English one, while
    // vbNoTranslation gives an empty text and a fourth column is ignored. The *** mark leaves the
    // key, but a marked text stays as written.
    for (const auto &row : cases) {
        c.master.setLocaleIndex(0);
        EXPECT_EQ(c.catalogue.of_LoadString(row.key), row.english) << row.key;
        c.master.setLocaleIndex(1);
        EXPECT_EQ(c.catalogue.of_LoadString(row.key), row.second) << row.key;
    }
}

TEST(Catalogue, FullyTranslatedCatalogueLoadsClean) {
    testing_support::TempHome home(false);
    const QString file = home.write("Locale/__Message.txt", "msg_A\tA\tB\nmsg_C\tC\tD\n");
    Catalogue c;
    EXPECT_EQ(c.catalogue.of_Load(file), 0);
}

TEST(Catalogue, PlaceholdersTakeTheValuesInTurn) {
    const struct {
        QString text;
        QStringList values;
        QString result;
    } cases[] = {
        {"File '@@' is bad.", {"a.qlo"}, "File 'a.qlo' is bad."},
        {"File '@@' is bad.", {"a.qlo", "ignored"}, "File 'a.qlo' is bad."},
        {"@@ and @@", {"one"}, "one and @@"},
        {"@@@@", {"x", "y"}, "xy"},
        {"No placeholder", {"x"}, "No placeholder"},
        {"@@ stays", {}, "@@ stays"},
        {"value with @@ inside: @@", {"@@", "b"}, "value with @@ inside: b"},
        {"", {"x"}, ""},
    };
    // Each @@ takes the next value from left to right. Spare values are ignored and spare @@ stay.
    // Inserted text is not searched again, so the value "@@" stays as it is.
    for (const auto &row : cases)
        EXPECT_EQ(cls_LOCALSwitch::of_PopulateString(row.text, row.values), row.result)
            << row.text.toStdString();
}

TEST(Catalogue, MissingCatalogueWarnsOnceAndTextsAreEmpty) {
    testing_support::TempHome home(false);
    testing_support::RecordingMessageBox boxes;
    const platform::IMessageCatalogue *previous = platform::catalogue();

    // The install reports failure but still puts the empty catalogue in place, so texts come back
    // empty and showMessage still shows a box.
    EXPECT_FALSE(localization::installMessageCatalogue());
    EXPECT_EQ(platform::catalogue(), &localization::messageCatalogue());
    EXPECT_EQ(platform::messageText("msg_InvalidFile", {"a.qlo"}), "");
    platform::showMessage("msg_InvalidFile", {"a.qlo"}, platform::MsgIcon::Exclamation);

    ASSERT_EQ(boxes.shown().size(), 2);
    // The first box is the failure itself, critical and with no key; the second is the requested
    // message, with empty text.
    const platform::MessageBoxRequest &failure = boxes.shown()[0];
    EXPECT_EQ(failure.text,
              "Failed to open file '" + home.path() + "Locale/__Message.txt' for localization");
    EXPECT_EQ(failure.icon, platform::MsgIcon::Critical);
    EXPECT_EQ(failure.key, "");
    EXPECT_EQ(boxes.shown()[1].key, "msg_InvalidFile");
    EXPECT_EQ(boxes.shown()[1].text, "");
    // Puts back the shared catalogue for other tests; a failing ASSERT above skips this.
    platform::setCatalogue(previous);
}

TEST(Catalogue, ShowDataErrorListsMarkedEntriesOnlyWhenAsked) {
    testing_support::TempHome home(false);
    const QString file = home.write("Locale/__Message.txt", "msg_A\tA\t\nmsg_B\tB\t*** old\n");
    testing_support::RecordingMessageBox boxes;
    Catalogue c;
    c.catalogue.of_Load(file);
    // Without setShowError(true) the report stays silent.
    c.catalogue.of_ShowDataError();
    EXPECT_TRUE(boxes.shown().isEmpty());

    c.master.setShowError(true);
    c.catalogue.of_ShowDataError();
    ASSERT_EQ(boxes.shown().size(), 1);
    // Each marked entry shows its key in lower case, a tab, a number and a line break.
    EXPECT_TRUE(boxes.shown()[0].text.contains("msg_a\t1\n"));
    EXPECT_TRUE(boxes.shown()[0].text.contains("msg_b\t2\n"));
}
