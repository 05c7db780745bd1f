/*
 * Builds the About dialog in code: a header with the window icon as logo beside the product name
 * and version, a line from the message catalogue, the contact addresses, and an OK button that
 * accepts. The labels filled here are marked as run-time captions before the locale master loads
 * the form. The fixed height is taken from the layout at the fixed width, and the destructor
 * unloads the form from the locale master.
 */
#include "app/frm_About.h"

#include "document/cls_ProductInfo.h"
#include "locale/cls_LOCALMaster.h"
#include "locale/FormControls.h"
#include "locale/MessageCatalogue.h"
#include "platform/Messages.h"
#include "util/cls_LoadPic.h"
#include "util/cls_ObjTrace.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kWidth = 360;
constexpr int kLogoSize = 48;

QLabel *label(QWidget *parent, const char *name, const QString &text) {
    auto *made = new QLabel(text, parent);
    made->setObjectName(QLatin1String(name));
    // Plain text with word wrap: texts from settings or the catalogue show literally and wrap
    // within the fixed width.
    made->setTextFormat(Qt::PlainText);
    made->setWordWrap(true);
    return made;
}

} // namespace

frm_About::frm_About(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("frm_About"));
    const QString product = cls_ProductInfo::ProductName();
    setWindowTitle(QStringLiteral("About ") + product);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 18, 20, 14);
    layout->setSpacing(8);

    auto *head = new QHBoxLayout;
    head->setSpacing(14);
    // The program's mark, the window's icon, shown large when its picture file is there.
    cls_LoadPic().cursor_main(*this);
    auto *logo = new QLabel(this);
    logo->setObjectName(QStringLiteral("pic_Logo"));
    logo->setPixmap(windowIcon().pixmap(kLogoSize, kLogoSize));
    // With no picture file the icon gives a null pixmap and the logo is hidden, so the layout
    // keeps no space for it.
    logo->setVisible(!logo->pixmap().isNull());
    head->addWidget(logo, 0, Qt::AlignTop);

    auto *names = new QVBoxLayout;
    names->setSpacing(2);
    QLabel *name = label(this, "lbl_Product", product);
    QFont big = name->font();
    big.setPointSizeF(big.pointSizeF() * 1.8);
    big.setBold(true);
    name->setFont(big);
    names->addWidget(name);
    names->addWidget(label(this, "lbl_Version",
                           platform::messageText(QStringLiteral("msg_Version")) + QLatin1Char(' ') +
                               cls_ProductInfo::ProductVersion() + QLatin1Char(' ') +
                               platform::messageText(QStringLiteral("msg_Orvane"))));
    head->addLayout(names, 1);
    layout->addLayout(head);

    layout->addWidget(
        label(this, "lbl_Line", platform::messageText(QStringLiteral("msg_AboutLine"))));
    // Where users reach the makers, the same addresses as the help's contact page.
    layout->addWidget(
        label(this, "lbl_Contact",
              cls_ProductInfo::HomeAddress + QLatin1Char('\n') + cls_ProductInfo::ContactMail));
    // The name, the version, the line and the addresses are built here, the texts from the
    // message catalogue and the product's settings, so the form catalogue leaves them alone.
    for (const char *built : {"lbl_Product", "lbl_Version", "lbl_Line", "lbl_Contact"})
        formcontrols::setRunTimeCaption(findChild<QLabel *>(QLatin1String(built)));

    m_ok = new QPushButton(QStringLiteral("OK"), this);
    m_ok->setObjectName(QStringLiteral("cmd_OK"));
    m_ok->setDefault(true);
    m_ok->setMinimumWidth(80);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    layout->addLayout(buttons);

    // The run-time captions must be marked before this load, which applies the form catalogue to
    // the dialog's controls.
    localization::localeMaster().of_Load(this);
    setFixedWidth(kWidth);
    // heightForWidth accounts for the wrapped labels needing more height at 360 pixels; when the
    // layout reports no height (-1 or 0), the size hint is used instead.
    setFixedHeight(layout->heightForWidth(kWidth) > 0 ? layout->heightForWidth(kWidth)
                                                      : sizeHint().height());
    TraceCreate(objectName());
}

frm_About::~frm_About() {
    localization::localeMaster().of_unload(this);
    TraceDestroy(objectName());
}
