/*
 * Tests that the address book's drop handling pulls bare addresses out of each form a desktop drag
 * may carry, and that a drop on the mail name dialog reaches its To box. The first test fills one
 * QMimeData per case and hands it to a fresh cls_HTMLAddressbook. It then compares both DragDrop's
 * count and emails() with the expected list. The second test sends a drag-enter and then a drop
 * event to a shown dialog.
 */
#include "lists/cls_HTMLAddressbook.h"
#include "lists/frm_MailName.h"

#include "tests/support/TempHome.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QUrl>

namespace {

QByteArray utf16(const QString &text) {
    // Raw UTF-16 code units in host byte order, two bytes per unit and no byte order mark.
    return QByteArray(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
}

struct DropCase {
    const char *name;
    std::function<void(QMimeData &)> fill;
    QStringList expected;
};

// Each form a desktop program drags addresses in gives their bare addresses, in order, once.
TEST(AddressDrop, EveryDesktopFormGivesItsAddresses) {
    const QList<DropCase> cases = {
        {"vcard",
         [](QMimeData &d) {
             d.setData("text/vcard",
                       "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Ann Lee\r\n"
                       "EMAIL;TYPE=work:ann@example.com\r\nEMAIL:ann.home@example.org\r\n"
                       "END:VCARD\r\nBEGIN:VCARD\r\nVERSION:3.0\r\nFN:Bob\r\n"
                       "EMAIL:bob@example.net\r\nEND:VCARD\r\n");
         },
         {"ann@example.com", "ann.home@example.org", "bob@example.net"}},
        {"moz address as UTF-16",
         [](QMimeData &d) {
             // The comma inside the quoted "Bob, Jr" must not split the address list.
             d.setData("text/x-moz-address",
                       utf16("Ann Lee <ann@example.com>, \"Bob, Jr\" <bob@example.net>"));
         },
         {"ann@example.com", "bob@example.net"}},
        {"mailto links",
         [](QMimeData &d) {
             // Addresses come from the mailto path, split at commas, and from a percent-encoded
             // to= query. The subject is ignored, and an https link containing an @ gives nothing.
             d.setUrls({QUrl("mailto:ann@example.com,carol@example.org?subject=hi"),
                        QUrl("mailto:?to=dave%40example.com"), QUrl("https://example.com/x@y.z")});
         },
         {"ann@example.com", "carol@example.org", "dave@example.com"}},
        {"plain text lines",
         [](QMimeData &d) {
             // name@nodot has no dot in its domain and is dropped. The padded ANN@ line repeats
             // ann's address in other case and is expected only once. A semicolon separates two
             // addresses on one line.
             d.setText("Ann Lee <ann@example.com>\nno address here\nname@nodot\n"
                       "  ANN@example.com  \nerin@example.com; frank@example.com\n");
         },
         {"ann@example.com", "erin@example.com", "frank@example.com"}},
        {"nothing", [](QMimeData &d) { d.setText("just words. and @ signs"); }, {}},
    };
    for (const DropCase &c : cases) {
        SCOPED_TRACE(c.name);
        QMimeData data;
        c.fill(data);
        cls_HTMLAddressbook dropped;
        EXPECT_EQ(dropped.DragDrop(data), c.expected.size());
        EXPECT_EQ(dropped.emails(), c.expected);
    }
}

// Dropped on the name dialog, the addresses join what the To box holds.
TEST(AddressDrop, DropOnTheNameDialogFillsTheToBox) {
    testing_support::TempHome home;
    // The To box starts with zoe and the other two boxes empty.
    frm_MailName dialog({QStringLiteral("zoe@example.com"), QString(), QString()});
    dialog.show();
    QMimeData data;
    data.setData("text/vcard",
                 "BEGIN:VCARD\r\nVERSION:4.0\r\nFN:Ann\r\nEMAIL:ann@example.com\r\nEND:VCARD\r\n");
    const QPointF at(5, 5);
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&dialog, &enter);
    // The drop is sent only after the enter event is accepted, as in a real drag.
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&dialog, &drop);
    auto *to = dialog.findChild<QLineEdit *>(QStringLiteral("txt_SendTo"));
    ASSERT_TRUE(to);
    EXPECT_TRUE(to->text().contains(QStringLiteral("zoe@example.com")));
    EXPECT_TRUE(to->text().contains(QStringLiteral("ann@example.com"))) << to->text().toStdString();
    EXPECT_EQ(dialog.boxes().cc, QString());
}

} // namespace
