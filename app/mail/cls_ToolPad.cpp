#include "app/mail/cls_ToolPad.h"

#include "page/IPageOwner.h"

#include <QGuiApplication>
#include <QScreen>

namespace {

const char kOwnCaption[] = "Tag";

} // namespace

void cls_ToolPad::of_Register(QWidget *mainOwner, QWidget *padForm, bool isFormatPad) {
    m_mainOwner = mainOwner;
    m_pad = padForm;
    m_isFormatPad = isFormatPad;
}

void cls_ToolPad::of_UnRegister() {
    if (m_pad) {
        m_pad->hide();
        // The pad may be owned by a page that is about to go.
        m_pad->setParent(nullptr);
        delete m_pad;
    }
    m_page = nullptr;
    m_lastFollowed = nullptr;
    m_loaded = m_visible = m_used = false;
}

void cls_ToolPad::ownBy(QWidget *parent) {
    if (m_pad->parentWidget() != parent) m_pad->setParent(parent, Qt::Tool);
}

void cls_ToolPad::of_Toggle(bool showIt, QWidget *page) {
    if (showIt)
        show(page);
    else
        hide();
}

void cls_ToolPad::show(QWidget *page) {
    if (!m_pad || !page) return;
    if (m_used && !m_loaded) m_pad->move(m_left, m_top);
    const QPoint place = m_pad->pos();
    ownBy(page);
    m_pad->move(place);
    m_page = page;
    m_lastFollowed = page;
    QMetaObject::invokeMethod(m_pad, "of_SetOwner", Q_ARG(QObject *, this));
    m_loaded = m_visible = m_used = true;
    of_WindowCaption();
    if (m_pad->isMinimized())
        m_pad->showNormal();
    else
        m_pad->show();
    // The format pad edits the page's current object, or nothing when the page has none:
    // never one of the page it stood by before.
    if (m_isFormatPad) of_FormatText(page->property("ictl_Current").value<QWidget *>());
}

void cls_ToolPad::hide() {
    if (!m_pad) return;
    m_pad->hide();
    rememberPlace();
    m_visible = false;
    m_used = true;
}

void cls_ToolPad::rememberPlace() {
    m_left = m_pad->x();
    m_top = m_pad->y();
}

void cls_ToolPad::of_WindowCaption() {
    if (!m_pad || !m_loaded || !m_page) return;
    // A pad that makes its caption itself (the format pad names the object it edits) keeps
    // it: two writers of one caption would leave whichever ran last.
    if (m_pad->metaObject()->indexOfMethod("of_SetCaption()") >= 0) {
        QMetaObject::invokeMethod(m_pad, "of_SetCaption");
        return;
    }
    if (!m_pad->property(kOwnCaption).isValid())
        m_pad->setProperty(kOwnCaption, m_pad->windowTitle());
    m_pad->setWindowTitle(m_page->windowTitle() + QStringLiteral(" - ") +
                          m_pad->property(kOwnCaption).toString());
}

void cls_ToolPad::of_PageActivate(QWidget *page) {
    if (!m_pad || !page || page == m_lastFollowed) return;
    if (m_used && (!m_loaded || m_visible)) show(page);
}

void cls_ToolPad::of_PadUnload() {
    if (m_pad) rememberPlace();
    m_loaded = m_used = m_visible = false;
    auto *owner = dynamic_cast<IPageOwner *>(m_mainOwner.data());
    const auto toggle =
        m_isFormatPad ? IPageOwner::Toggle::FormatPad : IPageOwner::Toggle::AudioPad;
    if (owner && owner->toggleValue(toggle)) owner->flipToggle(toggle);
}

int cls_ToolPad::of_PageUnload(QWidget *page) {
    if (!m_pad || !m_loaded) return 0;
    int answer = 0;
    if (QMetaObject::invokeMethod(m_pad, "of_PageUnload", Q_RETURN_ARG(int, answer),
                                  Q_ARG(QWidget *, page)) &&
        answer == -1)
        return -1;
    if (m_page != page) return 0;
    // Off screen while it changes owner, so that it does not flicker through the middle.
    const QPoint place = m_pad->pos();
    const bool wasVisible = m_visible;
    const QScreen *screen = QGuiApplication::primaryScreen();
    m_pad->move(2 * (screen ? screen->geometry().width() : 2000), place.y());
    ownBy(m_mainOwner);
    m_pad->show();
    m_pad->move(place);
    m_pad->setVisible(wasVisible);
    m_page = nullptr;
    m_lastFollowed = nullptr;
    return 0;
}

void cls_ToolPad::of_OwnerWindowState(bool minimized) {
    if (!m_pad || !m_loaded || !m_used || !m_visible) return;
    m_pad->setVisible(!minimized);
}

void cls_ToolPad::of_FormatText(QWidget *control) {
    if (m_pad && m_used) QMetaObject::invokeMethod(m_pad, "of_Clicked", Q_ARG(QWidget *, control));
}

void cls_ToolPad::of_ReleasePage() {
    if (!m_pad || !m_loaded) return;
    of_PageUnload(m_page);
    of_FormatText(m_mainOwner);
}
