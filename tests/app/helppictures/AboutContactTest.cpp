// The About box gives the same addresses as the help's contact page: those of the product's
// settings, as plain text.
#include "app/frm_About.h"
#include "document/cls_ProductInfo.h"
#include "locale/MessageCatalogue.h"

#include "TempHome.h"

#include <gtest/gtest.h>
#include <QLabel>

namespace {

TEST(AboutContact, TheAboutBoxNamesTheProductsAddresses) {
    testing_support::TempHome home;
    ASSERT_TRUE(localization::installMessageCatalogue());
    frm_About about;
    const auto *contact = about.findChild<QLabel *>(QStringLiteral("lbl_Contact"));
    ASSERT_TRUE(contact);
    EXPECT_EQ(contact->textFormat(), Qt::PlainText);
    EXPECT_TRUE(contact->text().contains(cls_ProductInfo::HomeAddress));
    EXPECT_TRUE(contact->text().contains(cls_ProductInfo::ContactMail));
}

} // namespace
