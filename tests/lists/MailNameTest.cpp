/*
 * Tests frm_MailName, which fills the To, CC and BCC boxes from address-book rows read from
 * _file/private.nad under a temporary home. Names chosen in lst_List are joined to a box with ';'
 * and never repeated. The address-book button runs the Command from the [AddressBook] section of
 * User/User.INI without a shell, or opens frm_ListEdit when the Command is empty. A dropped vCard
 * goes to the box it lands on. RecordingMessageBox and RecordingDialogs record which messages and
 * modal dialogs appear, so the tests can check them.
 */
#include "lists/frm_MailName.h"

#include "ListTestSupport.h"
#include "RecordingDialogs.h"
#include "RecordingMessageBox.h"
#include "TempHome.h"

#include "util/ProgramValues.h"

#include <gtest/gtest.h>
#include <QDropEvent>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QTest>

using testing_support::RecordingDialogs;
using testing_support::RecordingMessageBox;
using testing_support::TempHome;

namespace {

void select(QListWidget *list, const QStringList &names) {
    for (int i = 0; i < list->count(); ++i)
        list->item(i)->setSelected(names.contains(list->item(i)->text().section(' ', 0, 0)));
}

// Gives null when no push button has that object name.
QPushButton *buttonOf(QWidget &form, const char *name) {
    return form.findChild<QPushButton *>(QLatin1String(name));
}

} // namespace

TEST(MailName, ChosenNamesFillTheBoxesOnce) {
    liststest::installCatalogue();
    TempHome home;
    RecordingMessageBox boxes;
    RecordingDialogs dialogs;
    home.write(QStringLiteral("_file/private.nad"),
               "QLO\t1.01\r\nbob\tbob@example.com\r\nAnn\tann@example.com\t555\r\n"
               "Cy\tcy@example.com;cy@work.example.com\r\n");
    // The three values are the current To, CC and BCC; the spaces around the To address are
    // trimmed before it is shown.
    frm_MailName chooser({QStringLiteral("  old@example.com "), {}, {}});
    auto *list = chooser.findChild<QListWidget *>(QStringLiteral("lst_List"));
    auto *to = chooser.findChild<QLineEdit *>(QStringLiteral("txt_SendTo"));
    ASSERT_EQ(list->count(), 3);
    // Ann is shown first although bob comes first in the file; a row shows the name, two spaces
    // and the address in angle brackets, without the phone.
    EXPECT_EQ(list->item(0)->text(), QStringLiteral("Ann  <ann@example.com>"));
    EXPECT_EQ(to->text(), QStringLiteral("old@example.com"));

    select(list, {"Ann", "bob"});
    buttonOf(chooser, "cmd_SendTo")->click();
    // Chosen addresses follow the existing one in list order, joined by ';', and the selection is
    // cleared afterwards.
    EXPECT_EQ(to->text(), QStringLiteral("old@example.com;ann@example.com;bob@example.com"));
    EXPECT_TRUE(list->selectedItems().isEmpty());
    // The same name again leaves the box as it is.
    select(list, {"Ann"});
    buttonOf(chooser, "cmd_SendTo")->click();
    // Ann is already in To, so choosing her again adds nothing.
    EXPECT_EQ(to->text(), QStringLiteral("old@example.com;ann@example.com;bob@example.com"));
    select(list, {"Cy"});
    buttonOf(chooser, "cmd_BCCTo")->click();
    // Both of Cy's addresses go into BCC as written in the row.
    EXPECT_EQ(chooser.boxes().bcc, QStringLiteral("cy@example.com;cy@work.example.com"));

    // The address book opens from here; a name added there shows at once.
    dialogs.answerModal([&dialogs](QDialog &editor) {
        dialogs.answerModal([](QDialog &nameDialog) {
            nameDialog.findChild<QLineEdit *>(QStringLiteral("txt_Name"))->setText("Dee");
            nameDialog.findChild<QLineEdit *>(QStringLiteral("txt_EMail"))
                ->setText("dee@example.com");
            buttonOf(nameDialog, "cmd_OK")->click();
            return nameDialog.result();
        });
        buttonOf(editor, "cmd_Add")->click();
        buttonOf(editor, "cmd_OK")->click();
        return editor.result();
    });
    // With no Command set, cmd_New opens the own address book; once it closes, the list holds Dee
    // as the fourth row.
    buttonOf(chooser, "cmd_New")->click();
    ASSERT_EQ(list->count(), 4);
    chooser.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&chooser));
    const QPoint dee = list->visualItemRect(list->item(3)).center();
    // A single click only selects; the double click below adds Dee to To.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, dee);
    EXPECT_TRUE(list->item(3)->isSelected());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, dee);
    chooser.grab().save(QStringLiteral(QUILLO_LISTS_SCREENSHOTS "/mail-name.png"));
    EXPECT_EQ(chooser.boxes().to,
              QStringLiteral("old@example.com;ann@example.com;bob@example.com;dee@example.com"));
}

// With a contacts program set, the button starts it with the set arguments and no shell:
// the quoted argument arrives whole, the "$HOME" and ";" arrive as written. A program
// that cannot start says so; without a setting the own address book opens.
TEST(MailName, AddressBookButtonStartsTheSetContactsProgram) {
    liststest::installCatalogue();
    TempHome home;
    RecordingMessageBox boxes;
    RecordingDialogs dialogs;
    // The script appends every argument it gets, one per line, to a file named after itself with
    // .args added.
    const QString script =
        home.write(QStringLiteral("contacts.sh"),
                   "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\" >> \"$0.args\"; done\n");
    QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // The script path is quoted in Command and followed by four arguments: --contacts, "two
    // words", $HOME and ;x.
    home.write(QStringLiteral("User/User.INI"),
               ("[AddressBook]\r\nCommand=\"" + script + "\" --contacts \"two words\" $HOME ;x\r\n")
                   .toUtf8());
    frm_MailName chooser({});
    buttonOf(chooser, "cmd_New")->click();
    QFile args(script + QStringLiteral(".args"));
    // The program runs on its own, so the test polls for up to five seconds until at least 24 of
    // the 30 expected bytes are there, then waits a little for the rest.
    QTRY_VERIFY_WITH_TIMEOUT(args.exists() && args.size() >= 24, 5000);
    QTest::qWait(100);
    ASSERT_TRUE(args.open(QIODevice::ReadOnly));
    EXPECT_EQ(args.readAll(), QByteArray("--contacts\ntwo words\n$HOME\n;x\n"));
    // A program that starts opens no dialog of its own and shows no message.
    EXPECT_TRUE(dialogs.modalsShown().isEmpty());
    EXPECT_TRUE(boxes.shown().isEmpty());

    // The same chooser sees the new setting on its next click, so the Command is read again at
    // each click.
    home.write(QStringLiteral("User/User.INI"),
               "[AddressBook]\r\nCommand=/nonexistent/contacts --x\r\n");
    buttonOf(chooser, "cmd_New")->click();
    ASSERT_EQ(boxes.keys(), QStringList{QStringLiteral("msg_FailedToShowAddressBook")});
    // The failure message quotes the command as it was set.
    EXPECT_TRUE(boxes.shown().first().text.contains(QStringLiteral("/nonexistent/contacts --x")))
        << boxes.shown().first().text.toStdString();
    EXPECT_TRUE(dialogs.modalsShown().isEmpty());

    home.write(QStringLiteral("User/User.INI"), "[AddressBook]\r\nCommand=\r\n");
    buttonOf(chooser, "cmd_New")->click();
    EXPECT_EQ(dialogs.modalsShown(), QStringList{QStringLiteral("frm_ListEdit")});
}

// A dropped address goes into the box it was dropped on: a blind copy stays blind.
TEST(MailName, ADropLandsInTheBoxItWasDroppedOn) {
    liststest::installCatalogue();
    TempHome home;
    RecordingMessageBox boxes;
    frm_MailName chooser({});
    chooser.show();
    // Each drop names a target widget by object name and the address its vCard carries.
    const struct {
        const char *box;
        const char *address;
    } drops[] = {{"txt_BCCTo", "hidden@example.com"},
                 {"txt_CCTo", "copy@example.com"},
                 {"txt_SendTo", "to@example.com"},
                 {"lst_List", "list@example.com"}};
    for (const auto &drop : drops) {
        auto *target = chooser.findChild<QWidget *>(QLatin1String(drop.box));
        ASSERT_NE(target, nullptr);
        QMimeData data;
        data.setData(QStringLiteral("text/x-vcard"),
                     QByteArray("BEGIN:VCARD\r\nVERSION:3.0\r\nFN:X\r\nEMAIL:") + drop.address +
                         "\r\nEND:VCARD\r\n");
        // The events go to the chooser itself, at the target's centre mapped into chooser
        // coordinates, so the chooser picks the box from the position.
        const QPointF at = target->mapTo(&chooser, target->rect().center());
        QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, {});
        QCoreApplication::sendEvent(&chooser, &enter);
        // The chooser must accept the vCard type over every target, the list included.
        ASSERT_TRUE(enter.isAccepted()) << drop.box;
        QDropEvent dropped(at, Qt::CopyAction, &data, Qt::LeftButton, {});
        QCoreApplication::sendEvent(&chooser, &dropped);
    }
    // Each box ends up with only the address dropped on it; the list drop adds no separate box.
    EXPECT_EQ(chooser.boxes().bcc, QStringLiteral("hidden@example.com"));
    EXPECT_EQ(chooser.boxes().cc, QStringLiteral("copy@example.com"));
    // A drop beside the boxes goes to To.
    EXPECT_EQ(chooser.boxes().to, QStringLiteral("to@example.com;list@example.com"));
}

// With a contacts program set, the own address book still opens from its own button.
TEST(MailName, TheOwnAddressBookStaysReachableBesideAContactsProgram) {
    liststest::installCatalogue();
    TempHome home;
    RecordingMessageBox boxes;
    RecordingDialogs dialogs;
    home.write(QStringLiteral("User/User.INI"), "[AddressBook]\r\nCommand=/nonexistent/x\r\n");
    frm_MailName chooser({});
    auto *own = buttonOf(chooser, "cmd_OwnBook");
    ASSERT_NE(own, nullptr);
    EXPECT_FALSE(own->isHidden());
    EXPECT_EQ(own->text(), QStringLiteral("Name and Address..."));
    // The own book opens without trying the broken command, so no failure message appears.
    own->click();
    EXPECT_EQ(dialogs.modalsShown(), QStringList{QStringLiteral("frm_ListEdit")});
    EXPECT_TRUE(boxes.shown().isEmpty());

    home.write(QStringLiteral("User/User.INI"), "[AddressBook]\r\nCommand=\r\n");
    // A new chooser is built after the Command is emptied, and there the button is hidden, since
    // cmd_New already opens the own book.
    frm_MailName plain({});
    EXPECT_TRUE(buttonOf(plain, "cmd_OwnBook")->isHidden());
}
