#include "ChooserTestSupport.h"
#include "document/cls_Zip.h"
#include "document/MailDescription.h"
#include "picture/ChoosePicture.h"
#include "picture/frm_Picture.h"
#include "util/ProgramValues.h"

#include <QDateTime>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTextDocument>

namespace {

const QString kDash = QStringLiteral(" \u2014 ");

QStringList rows(QDialog &dialog) {
    auto *list = dialog.findChild<QListWidget *>(QStringLiteral("lst_FileList"));
    QStringList texts;
    for (int i = 0; list && i < list->count(); ++i)
        texts.append(list->item(i)->text());
    texts.sort();
    return texts;
}

class ChooserMailList : public choosertest::ChooserTest {
protected:
    // A package whose description holds these parameters, as Send leaves it.
    QString package(const QString &path, const MailParameters &parameters) {
        QTemporaryDir stage;
        const QString folder = stage.path() + '/';
        EXPECT_EQ(MailDescription::write(folder, parameters, {}), 0);
        QDir().mkpath(QFileInfo(path).path());
        EXPECT_EQ(cls_Zip().of_Zip(folder + "*.*", path, true), 0);
        return path;
    }
    QString choose(const QString &request, std::function<void(QDialog &)> work) {
        dialogs.answerModal([work](QDialog &dialog) {
            work(dialog);
            return dialog.result();
        });
        return choosePicture(request, workFolder(), false);
    }
    static void clickOk(QDialog &dialog) {
        QTest::mouseClick(dialog.findChild<QPushButton *>("cmd_OK"), Qt::LeftButton);
    }
};

} // namespace

// Sent Items and the Outbox list each mail by subject, recipients and date from its
// description; a package that cannot be read is listed by its file name; what the
// description says is shown on one bounded line; a row chooses its own file.
TEST_F(ChooserMailList, SendBoxRowsShowSubjectRecipientsAndDate) {
    MailParameters holiday;
    holiday.Subject = "Holiday";
    holiday.SendTo = "bob@example.com";
    holiday.CCTo = "ann@example.com";
    holiday.SentDateTime = "Sat, 12 Dec 2026 10:00:00 +0530";
    MailParameters hostile;
    hostile.Subject = "<b>Line</b>\r\nbreak\t" + QString(500, 'x');
    hostile.SendTo = "eve@example.com";
    hostile.SentDateTime = "Sun, 13 Dec 2026 08:00:00 +0000";
    const QDateTime waiting(QDate(2026, 12, 1), QTime(9, 30));

    for (const char *box : {"Mail/Sent Items/", "Mail/Outbox/"}) {
        SCOPED_TRACE(box);
        const QString folder = user(box);
        const QString first = package(folder + "A.qlo", holiday);
        package(folder + "B.qlo", MailParameters());
        {
            QFile unsent(folder + "B.qlo");
            ASSERT_TRUE(unsent.open(QIODevice::ReadWrite));
            ASSERT_TRUE(unsent.setFileTime(waiting, QFileDevice::FileModificationTime));
        }
        package(folder + "C.qlo", hostile);
        choosertest::writeFile(folder + "broken.qlo", "PK not really a package");

        const QString request = QString(box).contains("Sent") ? "MailSent!" : "MailOutbox!";
        const QString chosen = choose(request, [&](QDialog &dialog) {
            const QStringList shown = rows(dialog);
            ASSERT_EQ(shown.size(), 4) << shown.join('\n').toStdString();
            EXPECT_TRUE(shown.contains("Holiday" + kDash + "bob@example.com; ann@example.com" +
                                       kDash + "Sat, 12 Dec 2026 10:00:00 +0530  (A.qlo)"))
                << shown.join('\n').toStdString();
            EXPECT_TRUE(shown.contains("[No Subject]" + kDash + "2026-12-01 09:30  (B.qlo)"))
                << shown.join('\n').toStdString();
            EXPECT_TRUE(shown.contains("broken.qlo"));
            const QString odd = shown.filter("(C.qlo)").value(0);
            EXPECT_TRUE(odd.startsWith("<b>Line</b> break xxx")) << odd.toStdString();
            EXPECT_FALSE(odd.contains('\n') || odd.contains('\r') || odd.contains('\t'));
            EXPECT_LT(odd.size(), 300);
            // Its tool tip, which Qt would read as markup, shows the tags as text.
            auto *rowsList = dialog.findChild<QListWidget *>("lst_FileList");
            const QList<QListWidgetItem *> oddRows = rowsList->findItems(odd, Qt::MatchExactly);
            ASSERT_EQ(oddRows.size(), 1);
            QTextDocument tip;
            tip.setHtml(oddRows[0]->toolTip());
            EXPECT_EQ(tip.toPlainText(), odd);

            auto *list = dialog.findChild<QListWidget *>("lst_FileList");
            const QList<QListWidgetItem *> items = list->findItems("Holiday", Qt::MatchStartsWith);
            ASSERT_EQ(items.size(), 1);
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                              list->visualItemRect(items[0]).center());
            clickOk(dialog);
        });
        EXPECT_EQ(chosen, first);
        EXPECT_TRUE(boxes.keys().isEmpty()) << boxes.keys().join(',').toStdString();
    }

    // The Inbox lists file names as before.
    package(user("Mail/Inbox/A.qlo"), holiday);
    choose("MailInbox!", [](QDialog &dialog) {
        EXPECT_TRUE(rows(dialog).contains("A.qlo"));
        dialog.reject();
    });
}

// Opening a mail, its path may be typed or pasted: a full path, one in quotes or as a file
// address, or a bare name in the folder shown; a folder's path opens that folder.
TEST_F(ChooserMailList, APathTypedOrPastedOpensThatMail) {
    QTemporaryDir elsewhere;
    const QString downloads = elsewhere.path() + "/Downloads/";
    const QString mail = package(downloads + "From Ann.qlo", MailParameters());
    const QString inbox = package(user("Mail/Inbox/Here.qlo"), MailParameters());
    const struct {
        const char *label;
        QString typed;
        QString expected;
    } cases[] = {
        {"full path", mail, mail},
        {"quoted", '"' + mail + '"', mail},
        {"file address", QUrl::fromLocalFile(mail).toString(), mail},
        {"bare name", "Here.qlo", inbox},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        const QString chosen = choose("MailInbox!", [&c](QDialog &dialog) {
            auto *name = dialog.findChild<QLineEdit *>("txt_File");
            ASSERT_FALSE(name->isReadOnly());
            name->clear();
            QTest::keyClicks(name, c.typed);
            clickOk(dialog);
        });
        EXPECT_EQ(chosen, c.expected);
    }

    // A folder's path opens the folder; the chooser stays for a choice there.
    const QString chosen = choose("MailInbox!", [&](QDialog &dialog) {
        auto *name = dialog.findChild<QLineEdit *>("txt_File");
        QTest::keyClicks(name, downloads);
        clickOk(dialog);
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(rows(dialog), QStringList{"From Ann.qlo"});
        dialog.reject();
    });
    EXPECT_TRUE(chosen.isEmpty());
    EXPECT_TRUE(boxes.keys().isEmpty()) << boxes.keys().join(',').toStdString();
}
