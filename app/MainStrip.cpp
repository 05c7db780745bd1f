/*
 * Lays out the main window's fixed-position controls on form: a row of menu labels with minimise
 * and close labels on the right, the tool strip with its grid of buttons and toggles (each with a
 * caption below it), the special-days line, a progress indicator and the status line. It also adds
 * push buttons below the visible area that carry the menus' access keys. Every strip button,
 * toggle and the special-days button is recorded in m_items with its Command and picture. All
 * positions come from the constants, the form's Width and cellAt.
 */
#include "app/MainStrip.h"

#include "app/ProgressStrip.h"
#include "controls/lmTgl.h"
#include "locale/FormControls.h"

#include <QLabel>
#include <QPushButton>
#include <QToolButton>

namespace {

// These constants stack the rows downward: menu row 0 to 22, strip 24 to 130, special-days line at
// 132 (16 high), indicator at 150 (4 high), status line at 156 (18 high), so visibleHeight is 176.
constexpr int kMenuRowHeight = 22;
constexpr int kStripTop = 24;
constexpr int kStripHeight = 106;
constexpr int kCellWidth = 52;
constexpr int kRowHeight = 52;
constexpr int kButtonSize = 36;
constexpr int kCaptionHeight = 13;
constexpr int kLineTop = kStripTop + kStripHeight + 2;
constexpr int kLineHeight = 16;
constexpr int kIndicatorTop = kLineTop + kLineHeight + 2;
constexpr int kIndicatorHeight = 4;
constexpr int kMessageTop = kIndicatorTop + kIndicatorHeight + 2;
constexpr int kMessageHeight = 18;
constexpr int kMargin = 6;

} // namespace

MainStrip::MainStrip(QWidget *form) : m_form(form) {
    // menuLabel moves x on by 60 each call, so the labels start at 6, 66, 126, 186 and 246.
    int x = kMargin;
    lbl_MenuFile = menuLabel(form, "lbl_MenuFile", x);
    lbl_MenuPage = menuLabel(form, "lbl_MenuPage", x);
    lbl_MenuObject = menuLabel(form, "lbl_MenuObject", x);
    lbl_MenuTool = menuLabel(form, "lbl_MenuTool", x);
    lbl_MenuHelp = menuLabel(form, "lbl_MenuHelp", x);

    lbl_Minimize = new QLabel(QStringLiteral("_"), form);
    lbl_Minimize->setObjectName(QStringLiteral("lbl_Minimize"));
    // Measured from the right edge: minimise spans Width-48 to Width-26, close spans Width-25 to
    // Width-3.
    lbl_Minimize->setGeometry(Width - 48, 1, 22, kMenuRowHeight - 2);
    lbl_Minimize->setToolTip(QStringLiteral("Minimize"));
    lbl_Close = new QLabel(QStringLiteral("X"), form);
    lbl_Close->setObjectName(QStringLiteral("lbl_Close"));
    lbl_Close->setGeometry(Width - 25, 1, 22, kMenuRowHeight - 2);
    lbl_Close->setToolTip(QStringLiteral("Close"));
    for (QLabel *label : {lbl_Minimize, lbl_Close}) {
        label->setAlignment(Qt::AlignCenter);
        label->setProperty("windowButton", true);
        label->setCursor(Qt::PointingHandCursor);
    }

    pic_Strip = new QWidget(form);
    pic_Strip->setObjectName(QStringLiteral("pic_Strip"));
    pic_Strip->setGeometry(0, kStripTop, Width, kStripHeight);

    // Arguments are column then row of a grid 9 cells wide and 2 rows high; row 0 runs from New at
    // column 0 to Play at column 8.
    cmd_New = button("cmd_New", Command::CreateMailMenu, &cls_LoadPic::toolpad_new, "New",
                     "Create a new mail", 0, 0);
    cmd_Open = button("cmd_Open", Command::OpenMailMenu, &cls_LoadPic::toolpad_open, "Open",
                      "Open a mail", 1, 0);
    cmd_Save = button("cmd_Save", Command::MailSave, &cls_LoadPic::toolpad_save, "Save",
                      "Save the mail (Ctrl+S)", 2, 0);
    cmd_Send = button("cmd_Send", Command::Send, &cls_LoadPic::toolpad_send, "Send",
                      "Send the mail to the Outbox (Ctrl+E)", 3, 0);
    tgl_Connect = toggle("tgl_Connect", Command::Connect, &cls_LoadPic::toolpad_connect, "Connect",
                         "Connect to my e-mail software or mail server", 4, 0);
    cmd_RunHTML = button("cmd_RunHTML", Command::RunMailInBrowser, &cls_LoadPic::toolpad_runhtml,
                         "Run Mail", "Show the mail in the Web browser (Ctrl+W)", 5, 0);
    cmd_Print = button("cmd_Print", Command::PrintPage, &cls_LoadPic::toolpad_print, "Print",
                       "Print the page", 6, 0);
    cmd_Help = button("cmd_Help", Command::HelpMainWindow, &cls_LoadPic::toolpad_help, "Help",
                      "Help on the main window", 7, 0);

    cmd_Page = button("cmd_Page", Command::PageAdd, &cls_LoadPic::toolpad_page, "Page",
                      "Add a page (Ctrl+D)", 0, 1);
    cmd_Picture =
        button("cmd_Picture", Command::AddPicture, &cls_LoadPic::toolpad_picture, "Picture",
               "Add a picture or file attachment; or drag it onto the page", 1, 1);
    cmd_Title = button("cmd_Title", Command::AddTitle, &cls_LoadPic::toolpad_title, "Title",
                       "Add a 3D title or Web/e-mail address; or drag it onto the page", 2, 1);
    cmd_Message =
        button("cmd_Message", Command::AddMessage, &cls_LoadPic::toolpad_message, "Message",
               "Add a message with nice layout; or drag it onto the page", 3, 1);
    tgl_RunPage = toggle("tgl_RunPage", Command::RunPage, &cls_LoadPic::toolpad_runpage, "Run Page",
                         "Run the page (Ctrl+Q)", 4, 1);
    // The speed label takes cell (5, 1), where a button would otherwise sit, and gets its caption
    // like a button.
    lbl_Speed = new QLabel(QStringLiteral("50"), pic_Strip);
    lbl_Speed->setObjectName(QStringLiteral("lbl_Speed"));
    // Shows the speed the user set; the catalogue keeps only its tip.
    formcontrols::setRunTimeCaption(lbl_Speed);
    lbl_Speed->setGeometry(QRect(cellAt(5, 1) + QPoint((kCellWidth - kButtonSize) / 2, 0),
                                 QSize(kButtonSize, kButtonSize)));
    lbl_Speed->setAlignment(Qt::AlignCenter);
    lbl_Speed->setToolTip(QStringLiteral("Speed of the running page"));
    caption(lbl_Speed, "Speed", 5, 1);
    tgl_AudioPad = toggle("tgl_AudioPad", Command::AudioPad, &cls_LoadPic::toolpad_audiopad,
                          "Audio", "Show the audio pad (Ctrl+P)", 6, 1);
    tgl_FormatPad = toggle("tgl_FormatPad", Command::FormatPad, &cls_LoadPic::toolpad_formatpad,
                           "Format", "Show the format pad (Ctrl+F)", 7, 1);
    // Play fills column 8 of the top row; column 8 of the bottom row stays empty.
    cmd_RunMail = button("cmd_RunMail", Command::RunMailInPlayer, &cls_LoadPic::toolpad_runmail,
                         "Play", "Play the mail as its recipient sees it (Ctrl+A)", 8, 0);

    // Placed on form, outside the strip, at the start of the special-days line; it starts disabled
    // and hidden and is recorded with no picture.
    cmd_SpecialDays = new QToolButton(form);
    cmd_SpecialDays->setObjectName(QStringLiteral("cmd_SpecialDays"));
    cmd_SpecialDays->setGeometry(kMargin, kLineTop, kLineHeight, kLineHeight);
    cmd_SpecialDays->setToolTip(QStringLiteral("Show the special days"));
    cmd_SpecialDays->setText(QStringLiteral("!"));
    cmd_SpecialDays->setEnabled(false);
    cmd_SpecialDays->hide();
    m_items.append({cmd_SpecialDays, Command::SpecialDaysList, nullptr});
    lbl_SpecialDays = new QLabel(form);
    lbl_SpecialDays->setObjectName(QStringLiteral("lbl_SpecialDays"));
    // The text starts 4 pixels past the button and runs to the right margin.
    lbl_SpecialDays->setGeometry(kMargin + kLineHeight + 4, kLineTop,
                                 Width - 2 * kMargin - kLineHeight - 4, kLineHeight);
    lbl_SpecialDays->hide();

    pic_Indicator = new ProgressStrip(form);
    pic_Indicator->setObjectName(QStringLiteral("pic_Indicator"));
    pic_Indicator->setGeometry(kMargin, kIndicatorTop, Width - 2 * kMargin, kIndicatorHeight);

    lbl_Message = new QLabel(form);
    lbl_Message->setObjectName(QStringLiteral("lbl_Message"));
    lbl_Message->setGeometry(kMargin, kMessageTop, Width - 2 * kMargin, kMessageHeight);
    lbl_Message->setProperty("statusLine", true);

    // Below the cut: not seen, yet their access keys work.
    const int hidden = visibleHeight() + 10;
    cmd_MenuFile = menuButton(form, "cmd_MenuFile", "&Mail", hidden);
    cmd_MenuPage = menuButton(form, "cmd_MenuPage", "&Page", hidden);
    cmd_MenuObject = menuButton(form, "cmd_MenuObject", "&Object", hidden);
    cmd_MenuTool = menuButton(form, "cmd_MenuTool", "&Tools", hidden);
    cmd_MenuHelp = menuButton(form, "cmd_MenuHelp", "&Help", hidden);
}

QLabel *MainStrip::menuLabel(QWidget *form, const char *name, int &x) {
    auto *label = new QLabel(form);
    label->setObjectName(QLatin1String(name));
    // Each label is 58 wide and the step is 60, which leaves a 2-pixel gap between labels.
    label->setGeometry(x, 1, 58, kMenuRowHeight - 2);
    label->setAlignment(Qt::AlignCenter);
    label->setTextFormat(Qt::RichText);
    label->setProperty("menuLabel", true);
    // Makes Qt send hover events to the label.
    label->setAttribute(Qt::WA_Hover);
    x += 60;
    return label;
}

QPushButton *MainStrip::menuButton(QWidget *form, const char *name, const char *text, int y) {
    auto *button = new QPushButton(QString::fromUtf8(text), form);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(0, y, 60, 20);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

QPoint MainStrip::cellAt(int column, int row) {
    // The nine cells are centred in Width; for example, with a Width of 500 the left edge is (500
    // - 468) / 2 = 16. Rows start at y 4 and 56 inside the strip.
    const int left = (Width - 9 * kCellWidth) / 2;
    return {left + column * kCellWidth, 4 + row * kRowHeight};
}

void MainStrip::caption(QWidget *control, const char *text, int column, int row) {
    auto *label = new QLabel(QString::fromUtf8(text), pic_Strip);
    // Drops the four-character prefix of the control's name: "cmd_New" gives "lbl_Caption_New",
    // "lbl_Speed" gives "lbl_Caption_Speed".
    label->setObjectName(QStringLiteral("lbl_Caption_") + control->objectName().mid(4));
    label->setGeometry(
        QRect(cellAt(column, row) + QPoint(0, kButtonSize + 1), QSize(kCellWidth, kCaptionHeight)));
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setProperty("buttonCaption", true);
}

QToolButton *MainStrip::button(const char *name, Command command, Picture picture, const char *text,
                               const char *tip, int column, int row) {
    auto *created = new QToolButton(pic_Strip);
    created->setObjectName(QLatin1String(name));
    // Centred in its 52-pixel cell with an 8-pixel inset: (52 - 36) / 2.
    created->setGeometry(QRect(cellAt(column, row) + QPoint((kCellWidth - kButtonSize) / 2, 0),
                               QSize(kButtonSize, kButtonSize)));
    // The icon is 28 pixels, leaving 4 pixels of the button on each side.
    created->setIconSize(QSize(kButtonSize - 8, kButtonSize - 8));
    created->setToolTip(QString::fromUtf8(tip));
    created->setFocusPolicy(Qt::TabFocus);
    // An empty text gives the button no caption.
    if (*text) caption(created, text, column, row);
    m_items.append({created, command, picture});
    return created;
}

// Unlike button(), a toggle always gets a caption, and no icon size or focus policy is set here.
lmTgl *MainStrip::toggle(const char *name, Command command, Picture picture, const char *text,
                         const char *tip, int column, int row) {
    auto *created = new lmTgl(pic_Strip);
    created->setObjectName(QLatin1String(name));
    created->setGeometry(QRect(cellAt(column, row) + QPoint((kCellWidth - kButtonSize) / 2, 0),
                               QSize(kButtonSize, kButtonSize)));
    created->setToolTip(QString::fromUtf8(tip));
    caption(created, text, column, row);
    m_items.append({created, command, picture});
    return created;
}

QList<QLabel *> MainStrip::menuLabels() const {
    return {lbl_MenuFile, lbl_MenuPage, lbl_MenuObject, lbl_MenuTool, lbl_MenuHelp};
}

QList<QPushButton *> MainStrip::menuButtons() const {
    return {cmd_MenuFile, cmd_MenuPage, cmd_MenuObject, cmd_MenuTool, cmd_MenuHelp};
}

int MainStrip::visibleHeight() const {
    return kMessageTop + kMessageHeight + 2;
}

void MainStrip::lowerSpecialDaysLine(int pixels) {
    // Moves relative to the current position, so repeated calls add up and a negative value moves
    // the line up.
    lbl_SpecialDays->move(lbl_SpecialDays->x(), lbl_SpecialDays->y() + pixels);
}
