#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

// Manages one floating pad (the format pad or the audio pad): it follows the active page,
// is owned by that page while shown, survives the page's closing, remembers its place
// while hidden and hides with the main window. The pad form is called by name:
// of_SetOwner(QObject *manager), of_PageUnload(QWidget *page) -> int (-1 refuses) and
// of_Clicked(QWidget *control); it calls of_PadUnload when the user closes it.
class cls_ToolPad : public QObject {
    Q_OBJECT

public:
    // mainOwner: the main window, whose pad toggle follows the pad; padForm may be null
    // while no pad form exists.
    void of_Register(QWidget *mainOwner, QWidget *padForm, bool isFormatPad);
    void of_UnRegister();

    // Shows the pad for page, or hides it.
    void of_Toggle(bool show, QWidget *page);
    // The page's caption + " - " + the pad's own; a pad with an of_SetCaption makes its own.
    void of_WindowCaption();
    // The page became active: the pad goes with it when the user keeps it up.
    void of_PageActivate(QWidget *page);
    // A page is closing: -1 when the pad refuses; else the pad moves to the main window.
    int of_PageUnload(QWidget *page);
    // The main window was minimised or restored.
    void of_OwnerWindowState(bool minimized);
    // Hands a page object to the pad while the pad is in use.
    void of_FormatText(QWidget *control);
    // The mail was closed: the pad no longer points into a page.
    void of_ReleasePage();

    // The user closed the pad.
    Q_INVOKABLE void of_PadUnload();

    QWidget *padForm() const { return m_pad; }
    QWidget *ownerPage() const { return m_page; }
    bool isUsed() const { return m_used; }
    bool isLoaded() const { return m_loaded; }
    bool isVisible() const { return m_visible; }

private:
    void show(QWidget *page);
    void hide();
    void rememberPlace();
    // Makes parent the pad's owner window, keeping it a floating tool window.
    void ownBy(QWidget *parent);

    QPointer<QWidget> m_mainOwner;
    QPointer<QWidget> m_pad;
    QPointer<QWidget> m_page;
    QPointer<QWidget> m_lastFollowed;
    bool m_isFormatPad = false;
    int m_left = 0;
    int m_top = 0;
    bool m_used = false;
    bool m_loaded = false;
    bool m_visible = false;
};
