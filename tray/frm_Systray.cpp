#include "tray/frm_Systray.h"

#include "document/cls_ProductInfo.h"
#include "locale/cls_LOCALMaster.h"
#include "locale/MessageCatalogue.h"
#include "platform/AppFolder.h"
#include "platform/Messages.h"
#include "util/ProgramValues.h"

#include <QAction>
#include <QCoreApplication>
#include <QCursor>
#include <QEvent>
#include <QFileInfo>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QSystemTrayIcon>
#include <QTimer>

namespace {

constexpr int kTickMs = 500;
constexpr int kTipLength = 63;

// The logo: the shipped picture, else a drawn one (the second step lights the quill).
QIcon logo(int index) {
    const QString shipped = platform::appFolder() + QStringLiteral("Systray_%1.ico").arg(index);
    if (QFileInfo::exists(shipped)) return QIcon(shipped);
    QPixmap picture(32, 32);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(index == 0 ? QColor(0x2f, 0x5f, 0xa8) : QColor(0xe8, 0x8a, 0x1a));
    painter.setPen(Qt::NoPen);
    painter.drawRoundedRect(QRectF(1, 1, 30, 30), 7, 7);
    painter.setPen(Qt::white);
    QFont font = painter.font();
    font.setBold(true);
    font.setPixelSize(22);
    painter.setFont(font);
    painter.drawText(picture.rect(), Qt::AlignCenter, QStringLiteral("Q"));
    return QIcon(picture);
}

// Logo 1 shows for three steps, logo 0 for one.
int logoOfStep(int step) {
    return step % 4 == 0 ? 0 : 1;
}

} // namespace

frm_Systray::frm_Systray(Actions actions, QObject *parent)
    : QObject(parent), m_actions(std::move(actions)), m_menu(new QMenu), m_timer(new QTimer(this)) {
    // The menu is all the tray shows, so it carries the form's name and catalogue.
    m_menu->setObjectName(QStringLiteral("frm_Systray"));
    auto add = [this](const char *name, const char *text, std::function<void()> effect) {
        QAction *action = m_menu->addAction(QLatin1String(text));
        action->setObjectName(QLatin1String(name));
        connect(action, &QAction::triggered, this, std::move(effect));
    };
    // The dialogs of the menu use the dialog exchange; the tray keeps waiting after them.
    auto andWait = [](const std::function<void()> &effect) {
        return [effect] {
            if (effect) effect();
            gv_DialogResult = 0;
        };
    };
    add("mn_Open", "&Open Quillo...", [this] { close(1); });
    add("mn_Options", "Set Up Op&tions...", andWait(m_actions.options));
    add("mn_Latest", "Check the &Latest Features", andWait(m_actions.site));
    add("mn_About", "&About Quillo", andWait(m_actions.about));
    m_menu->addSeparator();
    add("mn_Close", "&Close", [this] { close(-1); });
    m_logos[0] = logo(0);
    m_logos[1] = logo(1);
    m_timer->setInterval(kTickMs);
    connect(m_timer, &QTimer::timeout, this, &frm_Systray::tick);
    // The session's end reaches the program as a quit request, which no event loop takes
    // while the start procedure waits for the tray's answer.
    if (QCoreApplication::instance()) QCoreApplication::instance()->installEventFilter(this);
    localization::localeMaster().of_Load(m_menu);
}

frm_Systray::~frm_Systray() {
    m_timer->stop();
    localization::localeMaster().of_unload(m_menu);
    delete m_icon;
    delete m_menu;
}

bool frm_Systray::eventFilter(QObject *watched, QEvent *event) {
    // While the icon waits, a quit request ends the program as Close does.
    if (event->type() == QEvent::Quit && watched == QCoreApplication::instance() && m_waiting)
        close(-1);
    return QObject::eventFilter(watched, event);
}

QString frm_Systray::tipText(const QString &text) {
    return text.left(kTipLength);
}

void frm_Systray::start(const QString &dueDays) {
    gv_DialogResult = 0;
    if (!QSystemTrayIcon::isSystemTrayAvailable()) {
        // Sitting unseen would leave the user nothing to click: open the program instead.
        platform::showMessage(QStringLiteral("msg_NoSystemTray"), {},
                              platform::MsgIcon::Information);
        close(1);
        return;
    }
    m_icon = new QSystemTrayIcon(m_logos[0]);
    const QString product = cls_ProductInfo::ProductName();
    m_icon->setToolTip(tipText(product.isEmpty() ? QStringLiteral("Quillo") : product));
    m_icon->setContextMenu(m_menu);
    connect(m_icon, &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) {
                if (reason == QSystemTrayIcon::DoubleClick)
                    close(1);
                else if (reason == QSystemTrayIcon::Trigger)
                    m_menu->popup(QCursor::pos());
            });
    m_icon->show();
    if (!dueDays.isEmpty())
        m_icon->showMessage(platform::messageText(QStringLiteral("msg_SpecialDaysNotice")),
                            dueDays.simplified(), m_logos[0]);
    m_step = 0;
    m_timer->start();
}

void frm_Systray::tick() {
    m_step = (m_step + 1) % 4;
    setLogo(logoOfStep(m_step));
}

void frm_Systray::setLogo(int index) {
    if (index == m_logo) return;
    m_logo = index;
    if (m_icon) m_icon->setIcon(m_logos[index]);
}

void frm_Systray::close(int result) {
    m_waiting = false;
    m_timer->stop();
    QCoreApplication::processEvents();
    if (m_icon) m_icon->hide();
    gv_DialogResult = result;
}
