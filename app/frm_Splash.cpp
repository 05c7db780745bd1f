/*
 * Builds the start dialog: a looping animation, the product name with a shadow, the version line,
 * Start and Learn buttons and an optional partner panel with logo, message and link. The choice
 * reaches the rest of the program through gv_DialogResult: 0 means start and 1 means learn. Start
 * comes from the Start button, Enter, Esc, the ten-second timer or closeAsStart. Every path except
 * Esc goes through finish, which stops the animation and ends the dialog. The width is fixed, and
 * the height follows the layout once the partner panel has been shown or hidden.
 */
#include "app/frm_Splash.h"

#include "app/PartnerPanel.h"
#include "document/cls_ProductInfo.h"
#include "locale/cls_LOCALMaster.h"
#include "locale/FormControls.h"
#include "locale/MessageCatalogue.h"
#include "platform/AppFolder.h"
#include "platform/Messages.h"
#include "util/cls_LoadPic.h"
#include "util/cls_ObjTrace.h"
#include "util/cls_ShellExecute.h"
#include "util/InterfacePictures.h"
#include "util/ProgramValues.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QMovie>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr int kWidth = 440;
constexpr int kFrameMs = 100;
constexpr int kCloseAfterMs = 10000;

// A label that opens the partner's address when clicked.
class LinkLabel : public QLabel {
public:
    LinkLabel(const QString &url, QWidget *parent) : QLabel(parent), m_url(url) {
        // The link is markup of ours around the escaped address.
        setTextFormat(Qt::RichText);
        setCursor(Qt::PointingHandCursor);
        cls_LoadPic().cursor_click(*this, true);
    }

protected:
    void mousePressEvent(QMouseEvent *event) override {
        // Only a left click opens the address, and only when there is one; other presses are not
        // passed on to QLabel.
        if (event->button() == Qt::LeftButton && !m_url.isEmpty())
            cls_ShellExecute().of_Run(m_url, true);
    }

private:
    QString m_url;
};

// The product name drawn twice, the second time one pixel right and down, as a shadow.
class ProductName : public QWidget {
public:
    explicit ProductName(QWidget *parent) : QWidget(parent) {
        setObjectName(QStringLiteral("lbl_Product"));
        QFont big = font();
        big.setPointSizeF(big.pointSizeF() * 2.2);
        big.setBold(true);
        setFont(big);
        // One text line plus a few pixels, so the shadow drawn one pixel lower is not clipped.
        setMinimumHeight(QFontMetrics(big).height() + 4);
    }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter painter(this);
        const QString name = cls_ProductInfo::ProductName();
        painter.setPen(QColor(0x9a, 0xa5, 0xb1));
        // The shadow is painted first, so the dark name drawn next covers it except along its
        // lower right edge.
        painter.drawText(rect().translated(1, 1), Qt::AlignCenter, name);
        painter.setPen(QColor(0x1f, 0x3a, 0x5f));
        painter.drawText(rect(), Qt::AlignCenter, name);
    }
};

} // namespace

frm_Splash::frm_Splash(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("frm_Splash"));
    setWindowTitle(cls_ProductInfo::ProductName());
    setStyleSheet(QStringLiteral("frm_Splash { background: #f6f8fb; }"));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 16, 20, 16);
    layout->setSpacing(10);
    // The animation is created here because it sets m_picture, and the next line adds m_picture to
    // the layout.
    createAnimation(this);
    layout->addWidget(m_picture, 0, Qt::AlignHCenter);
    layout->addWidget(new ProductName(this));

    auto *version =
        new QLabel(platform::messageText(QStringLiteral("msg_Version")) + QLatin1Char(' ') +
                       cls_ProductInfo::ProductVersion() + QLatin1Char(' ') +
                       platform::messageText(QStringLiteral("msg_Orvane")),
                   this);
    version->setObjectName(QStringLiteral("lbl_Version"));
    formcontrols::setRunTimeCaption(version);
    version->setAlignment(Qt::AlignHCenter);
    layout->addWidget(version);

    // As the default button, Start takes Enter even while Learn has the focus.
    m_start = new QPushButton(QStringLiteral("&Start Quillo (Press Esc key)"), this);
    m_start->setObjectName(QStringLiteral("cmd_Start"));
    m_start->setDefault(true);
    m_learn = new QPushButton(QStringLiteral("&Learn To Use Quillo"), this);
    m_learn->setObjectName(QStringLiteral("cmd_Learn"));
    // Learn has the focus, yet Enter starts: a focused auto-default button would take it.
    m_learn->setAutoDefault(false);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_start);
    buttons->addWidget(m_learn);
    layout->addLayout(buttons);
    connect(m_start, &QPushButton::clicked, this, [this] { finish(0); });
    connect(m_learn, &QPushButton::clicked, this, [this] { finish(1); });
    // Esc cancels, which is the start button's answer.
    connect(this, &QDialog::rejected, this, [] { gv_DialogResult = 0; });

    // The panel is built and shown or hidden before setFixedSize reads sizeHint, so the fixed
    // height includes it only when it is visible.
    createPanel(PartnerPanel::read());
    layout->addWidget(m_panel);
    // Fixed size; without the partner's message the window is that much shorter.
    setFixedSize(kWidth, sizeHint().height());

    localization::localeMaster().of_Load(this);
    m_learn->setFocus();
    // The result starts at 0, so a dialog closed any other way still counts as start.
    gv_DialogResult = 0;
    // The dialog is the timer's context, so this finish(0) cannot run once the dialog is
    // destroyed.
    QTimer::singleShot(kCloseAfterMs, this, [this] { finish(0); });
    TraceCreate(objectName());
}

frm_Splash::~frm_Splash() {
    localization::localeMaster().of_unload(this);
    TraceDestroy(objectName());
}

void frm_Splash::createAnimation(QWidget *area) {
    m_picture = new QLabel(area);
    m_picture->setObjectName(QStringLiteral("pic_Animation"));
    m_movie =
        new QMovie(platform::appFolder() + QLatin1String(QUILLO_SPLASH_ANIMATION_FILE), {}, this);
    // If the file is missing or unreadable, the picture is hidden and no frame timer is made;
    // finish checks m_frameTimer before stopping it.
    if (!m_movie->isValid()) {
        m_picture->hide();
        return;
    }
    m_movie->jumpToFrame(0);
    m_picture->setPixmap(m_movie->currentPixmap());
    m_frameTimer = new QTimer(this);
    connect(m_frameTimer, &QTimer::timeout, this, &frm_Splash::nextFrame);
    m_frameTimer->start(kFrameMs);
}

void frm_Splash::nextFrame() {
    // When the last frame has passed, jumpToNextFrame fails and the movie goes back to frame 0, so
    // the animation loops every 100 ms per frame.
    if (!m_movie->jumpToNextFrame()) m_movie->jumpToFrame(0);
    m_picture->setPixmap(m_movie->currentPixmap());
}

void frm_Splash::createPanel(const PartnerPanel &partner) {
    m_panel = new QWidget(this);
    m_panel->setObjectName(QStringLiteral("pic_Partner"));
    auto *layout = new QHBoxLayout(m_panel);
    layout->setContentsMargins(0, 6, 0, 0);
    auto *logo = new LinkLabel(partner.url, m_panel);
    logo->setObjectName(QStringLiteral("pic_PartnerLogo"));
    // A missing or unreadable logo file gives a null pixmap, which hides the logo.
    const QPixmap picture(partner.logoFile);
    logo->setPixmap(picture);
    logo->setVisible(!picture.isNull());
    layout->addWidget(logo);

    auto *texts = new QVBoxLayout;
    auto *message = new QLabel(partner.message, m_panel);
    message->setObjectName(QStringLiteral("lbl_PartnerMessage"));
    // The partner's own words and address, shown as they come.
    formcontrols::setRunTimeCaption(message);
    message->setWordWrap(true);
    texts->addWidget(message);
    auto *link = new LinkLabel(partner.url, m_panel);
    link->setObjectName(QStringLiteral("lbl_PartnerLink"));
    formcontrols::setRunTimeCaption(link);
    // The href is only a placeholder: LinkLabel opens the stored address itself on a click. The
    // address is escaped so it is shown as plain text inside the markup.
    link->setText(QStringLiteral("<a href=\"#\">%1</a>").arg(partner.url.toHtmlEscaped()));
    // With no address the link is hidden, and LinkLabel ignores clicks on an empty address anyway.
    link->setVisible(!partner.url.isEmpty());
    texts->addWidget(link);
    layout->addLayout(texts, 1);
    // Without a message the panel is left out and the window is that much shorter.
    m_panel->setVisible(partner.isShown());
}

void frm_Splash::closeAsStart() {
    // Only a dialog still on screen is finished, so an earlier choice is not overwritten.
    if (isVisible()) finish(0);
}

void frm_Splash::finish(int choice) {
    if (m_frameTimer) m_frameTimer->stop();
    gv_DialogResult = choice;
    // Only choice 1 counts as Accepted; 0 ends the dialog as Rejected, which emits rejected and
    // sets the result to 0 again.
    done(choice == 1 ? QDialog::Accepted : QDialog::Rejected);
}
