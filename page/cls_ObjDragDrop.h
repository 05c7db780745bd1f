#pragma once

#include <QString>

class frm_Page;
class QWidget;

// Creates the page's title, message and picture objects: from the main window's object
// buttons (dropped on the page or clicked) and when a page description is loaded. Each new
// object is a new element of its control array, made from the array's template, and is
// centred on the given point (twips of the page's inner area).
class cls_ObjDragDrop {
public:
    void of_Register(frm_Page *page) { m_page = page; }
    void of_UnRegister() { m_page = nullptr; }

    // The object for the button named source ("cmd_Picture", "cmd_Title", "cmd_Message",
    // any letter case): the new control (the text of a message), nullptr when nothing was
    // created (a cancelled chooser or an empty title).
    QWidget *of_ProcessDragDrop(const QString &source, double x, double y);

    // chosen: a picture file, or the chooser's attachment result ("[Attachment]" + icon
    // picture + CR LF CR LF + attached file).
    QWidget *of_CreatePicture(const QString &chosen, double x, double y);
    // copyFormat: a title made while another title is current takes its look.
    QWidget *of_CreateTitle(const QString &text, double x, double y, bool copyFormat);
    // The frame, or with returnFrame false the text inside it.
    QWidget *of_CreateMessage(double x, double y, bool returnFrame);

    // The text for a title from the text input dialog: on cancel empty for a new title,
    // else the proposed text.
    QString of_InputTitle(const QString &proposed, bool isNew);

    // A title that reads as a Web or e-mail address or a help reference becomes a link
    // that its click action starts; for another text an existing link is kept only when
    // the user says so. 1 when the click action changed, else 0.
    int of_TitleToWebEMailOrOnLineHelp(QWidget *title);
    // Lets the user choose another picture or attached file for the picture object. A
    // chosen file of the same name as the old one renews every picture showing that name.
    // 0 done or cancelled, -1 failed.
    int of_ChangePicture(QWidget *picture);
    QString of_GetApplicationString(QWidget *control) const;
    // Copies an attached file, or writes a message's formatted text, to a file the user
    // chooses.
    void of_SaveAttachmentAs(const QString &file);
    void of_SaveMessageAs(QWidget *messageText);

private:
    frm_Page *m_page = nullptr;
};
