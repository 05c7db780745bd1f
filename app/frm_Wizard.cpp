/*
 * Builds the wizard window: a black column of nine step rows at the left, and to its right one
 * frame per step with a heading, a text and tool buttons, of which showSteps shows only those
 * m_steps makes visible. The order of building matters: the column comes first, its width sets the
 * window's fixed size, and the frames are placed from that size. Clicks on a row and the arrow,
 * comma, period and Escape keys change the step through m_steps. Buttons run the main window's
 * runCommand by name, and every key also goes on to its of_KeyDown.
 */
#include "app/frm_Wizard.h"

#include "locale/cls_LOCALMaster.h"
#include "locale/MessageCatalogue.h"
#include "util/cls_LoadPic.h"
#include "util/cls_ObjTrace.h"

#include <algorithm>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Room kept for the step frames beside the column: the window is max(main window width, column
// width + 240) wide.
constexpr int kMinFrameWidth = 240;
// The fixed height of the window, the column and every frame.
constexpr int kHeight = 252;
constexpr int kRowHeight = 26;
// Squares are centred in their rows: (26 - 18) / 2 = 4 pixels above and below each.
constexpr int kSquareSize = 18;

} // namespace

// Built once on first call and kept for the program's life. The loops read entries 0 to StepCount
// - 1 by index, so the list must hold at least StepCount (9) entries, in the order of the squares.
const QList<frm_Wizard::StepEntry> &frm_Wizard::stepEntries() {
    static const QList<StepEntry> entries = {
        {"Start",
         "Welcome to Quillo",
         "This wizard walks you through making a talking e-mail and sending it. Click a step "
         "on the left or use the arrow keys to move between the steps. F2 hides and shows "
         "the wizard.",
         {}},
        {"Create/Edit",
         "Create or open a mail",
         "Start a new mail, with or without a template, or open a mail you made or received.",
         {{"cmd_New", "Create Mail", &cls_LoadPic::toolpad_new, "cmd_New_Click"},
          {"cmd_Open", "Open Mail", &cls_LoadPic::toolpad_open, "cmd_Open_Click"}}},
        {"Add background",
         "Give the page a background",
         "Right-click an empty spot of the page and choose a background colour or picture. "
         "A picture fills the whole page.",
         {}},
        {"Add Object",
         "Add pictures and texts",
         "Add a picture or file attachment, a 3D title (also a Web or e-mail address) or a "
         "message with a nice layout. You can also drag these buttons onto the page.",
         {{"cmd_Picture", "Picture", &cls_LoadPic::toolpad_picture, "mn_object_picture_Click"},
          {"cmd_Title", "Title", &cls_LoadPic::toolpad_title, "mn_object_Title_Click"},
          {"cmd_Message", "Message", &cls_LoadPic::toolpad_message, "mn_object_message_Click"}}},
        {"Add Speech and Music",
         "Speak to your reader",
         "Open the audio pad to record your voice for the page and to choose its music.",
         {{"cmd_Speech", "Audio Pad", &cls_LoadPic::toolpad_audiopad, "mn_tool_AudioPad_Click"}}},
        {"Animate Object",
         "Make objects move",
         "Select an object and set its animation and click action in the format pad, then "
         "run the page to watch it.",
         {{"cmd_FormatPad", "Format Pad", &cls_LoadPic::toolpad_formatpad,
           "mn_tool_FormatPad_Click"},
          {"cmd_RunPage", "Run Page", &cls_LoadPic::toolpad_runpage, "mn_Page_Run_Click"}}},
        {"Save and Run",
         "Save and try it out",
         "Save the mail, then run it in your Web browser to see it as your reader will.",
         {{"cmd_Save", "Save", &cls_LoadPic::toolpad_save, "mn_file_Save_Click"},
          {"cmd_RunHTML", "Run Mail", &cls_LoadPic::toolpad_runhtml, "cmd_RunHTML_Click"},
          {"cmd_RunMail", "Play", &cls_LoadPic::toolpad_runmail, "mn_File_Run_Click"}}},
        {"Send/Publish",
         "Send it",
         "Send puts the mail into the Outbox; connect to send everything in the Outbox.",
         {{"cmd_Send", "Send", &cls_LoadPic::toolpad_send, "mn_file_Send_Click"},
          {"cmd_Connect", "Connect", &cls_LoadPic::toolpad_connect, "mn_file_Connect_Click"}}},
        {"Finish",
         "Done!",
         "Your talking e-mail is on its way. Press F2 any time to bring this wizard back.",
         {}},
    };
    return entries;
}

frm_Wizard::frm_Wizard(QWidget *mainWindow)
    : QWidget(mainWindow,
              Qt::Tool | Qt::WindowCloseButtonHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint),
      m_mainWindow(mainWindow) {
    setObjectName(QStringLiteral("frm_Wizard"));
    setWindowTitle(QStringLiteral("Quillo Wizard"));
    setAutoFillBackground(true);
    setPalette(QPalette(Qt::white));

    // setFixedSize below reads the column's width, and createFrame reads width(), so the column
    // must exist first and the size must be set before any frame is made.
    createColumn();
    // As wide as the main window above it, unless the steps need more room.
    setFixedSize(std::max(mainWindow->width(), m_column->width() + kMinFrameWidth), kHeight);
    // Appended in step order, so m_frames[i] belongs to the same step as m_squares[i] and
    // m_labels[i].
    for (int i = 0; i < StepCount; ++i)
        m_frames.append(createFrame(i, stepEntries()[i]));
    // Paired with of_unload in the destructor.
    localization::localeMaster().of_Load(this);
    // Both lists are filled before this, because showSteps indexes each of the nine squares and
    // frames.
    m_steps.of_Register(StepCount);
    showSteps();
    TraceCreate(objectName());
}

frm_Wizard::~frm_Wizard() {
    localization::localeMaster().of_unload(this);
    TraceDestroy(objectName());
}

void frm_Wizard::createColumn() {
    m_column = new QWidget(this);
    m_column->setObjectName(QStringLiteral("frm_Buttons"));
    int widest = 0;
    // The widest label in this window's font sets the column. For example, a widest label of 120
    // pixels gives 34 + 120 + 12 = 166 pixels of column.
    for (const StepEntry &entry : stepEntries())
        widest = std::max(widest, fontMetrics().horizontalAdvance(QString::fromUtf8(entry.label)));
    const int labelLeft = 8 + kSquareSize + 8;
    m_column->setGeometry(0, 0, labelLeft + widest + 12, kHeight);
    m_column->setAutoFillBackground(true);
    m_column->setPalette(QPalette(Qt::black));
    // The rows are centred vertically: (252 - 9 * 26) / 2 = 9, so the rows run from y 9 to 243.
    const int top = (kHeight - StepCount * kRowHeight) / 2;
    for (int i = 0; i < StepCount; ++i) {
        const int y = top + i * kRowHeight;
        auto *square = new QLabel(m_column);
        square->setObjectName(QStringLiteral("lbl_Buttons_%1").arg(i));
        square->setGeometry(8, y + (kRowHeight - kSquareSize) / 2, kSquareSize, kSquareSize);
        square->setAlignment(Qt::AlignCenter);
        square->setAutoFillBackground(true);
        // Only the middle steps carry a number. Step 0 (Start) and step 8 (Finish) have blank
        // squares.
        if (i >= 1 && i <= 7) square->setText(QString::number(i));
        // With the filter, a mouse press on the square goes to eventFilter, which changes to this
        // row's step.
        square->installEventFilter(this);
        auto *label = new QLabel(QString::fromUtf8(stepEntries()[i].label), m_column);
        label->setObjectName(QStringLiteral("lbl_Button_%1").arg(i));
        label->setGeometry(labelLeft, y, widest + 8, kRowHeight);
        QPalette white = label->palette();
        white.setColor(QPalette::WindowText, Qt::white);
        label->setPalette(white);
        label->setCursor(Qt::PointingHandCursor);
        label->installEventFilter(this);
        m_squares.append(square);
        m_labels.append(label);
    }
}

QWidget *frm_Wizard::createFrame(int step, const StepEntry &entry) {
    auto *frame = new QWidget(this);
    frame->setObjectName(QStringLiteral("frm_Frame_%1").arg(step));
    // Every frame gets the same place to the right of the column. Only their visibility tells
    // which step shows.
    frame->setGeometry(m_column->width(), 0, width() - m_column->width(), kHeight);
    auto *layout = new QVBoxLayout(frame);
    layout->setContentsMargins(16, 14, 16, 14);
    layout->setSpacing(10);

    auto *heading = new QLabel(QString::fromUtf8(entry.heading), frame);
    heading->setObjectName(QStringLiteral("lbl_Heading_%1").arg(step));
    QFont bold = heading->font();
    bold.setBold(true);
    // A heading is 1.25 times the label's own point size.
    bold.setPointSizeF(bold.pointSizeF() * 1.25);
    heading->setFont(bold);
    // The frame is only as wide as the main window: a long heading takes a second line.
    heading->setWordWrap(true);
    layout->addWidget(heading);

    auto *text = new QLabel(QString::fromUtf8(entry.text), frame);
    text->setObjectName(QStringLiteral("lbl_Text_%1").arg(step));
    text->setWordWrap(true);
    layout->addWidget(text);

    // Steps without buttons, such as Start and Finish, get no button row at all.
    if (!entry.buttons.isEmpty()) {
        auto *row = new QHBoxLayout;
        row->setSpacing(6);
        for (const ButtonEntry &button : entry.buttons)
            row->addWidget(createButton(frame, button));
        // The stretches keep the buttons at the left and the texts at the top of the frame.
        row->addStretch();
        layout->addLayout(row);
    }
    layout->addStretch();
    return frame;
}

QToolButton *frm_Wizard::createButton(QWidget *frame, const ButtonEntry &entry) {
    // No access keys: the wizard is a tool window of the main window, whose menus own
    // the Alt keys while either window is active.
    auto *button = new QToolButton(frame);
    button->setObjectName(QLatin1String(entry.name));
    button->setText(QString::fromUtf8(entry.caption));
    cls_LoadPic pictures;
    (pictures.*entry.picture)(*button);
    if (!button->icon().isNull()) {
        button->setIconSize(QSize(32, 32));
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    }
    button->setMinimumWidth(64);
    // A focused button would take the arrow keys for moving the focus.
    button->installEventFilter(this);
    // The command is copied into a QString so the lambda owns it after the table's entry is out of
    // scope.
    const QString command = QLatin1String(entry.command);
    connect(button, &QToolButton::clicked, this, [this, command] {
        // The handler is looked up by its name at run time, when the button is clicked, so a name
        // that no longer matches the main window is not caught by the compiler.
        QMetaObject::invokeMethod(m_mainWindow, "runCommand", Q_ARG(QString, command));
    });
    return button;
}

void frm_Wizard::of_Place() {
    // Example: on an available area whose right edge is 1919, a 700-pixel wizard under a main
    // window at x 1400 is moved to 1920 - 700 = 1220. Only the right edge is kept in view.
    int left = m_mainWindow->x();
    // Kept on the screen when it is wider than the main window docked at the right edge.
    if (const QScreen *screen = m_mainWindow->screen())
        left = std::min(left, screen->availableGeometry().right() + 1 - width());
    // Two pixels below the bottom of the main window's frame, title bar and border included.
    move(left, m_mainWindow->frameGeometry().bottom() + 1 + 2);
}

void frm_Wizard::of_GoTo(int step) {
    // m_steps decides the new step. showSteps then brings the squares and frames into line with
    // it.
    m_steps.of_GoTo(step);
    showSteps();
}

void frm_Wizard::showSteps() {
    for (int i = 0; i < StepCount; ++i) {
        QPalette palette = m_squares[i]->palette();
        // Each square's fill comes from m_steps. The number stays black on any fill.
        palette.setColor(QPalette::Window, m_steps.squareColor(i));
        palette.setColor(QPalette::WindowText, Qt::black);
        m_squares[i]->setPalette(palette);
        m_frames[i]->setVisible(m_steps.frameVisible(i));
    }
}

void frm_Wizard::of_unload() {
    // Set before close, so that closeEvent lets this close go through instead of hiding the
    // window.
    m_unloading = true;
    close();
}

bool frm_Wizard::eventFilter(QObject *watched, QEvent *event) {
    // Only the tool buttons take focus and keys. Squares and labels are only watched for mouse
    // presses.
    if (event->type() == QEvent::KeyPress && qobject_cast<QToolButton *>(watched)) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (isStepKey(key->key())) {
            // The key is handled as if the window had it, and it is eaten, so the button cannot
            // move the focus with it.
            keyPressEvent(key);
            return true;
        }
    }
    if (event->type() == QEvent::MouseButtonPress) {
        for (int i = 0; i < StepCount; ++i) {
            // Either the square or the label of a row leads to that row's step.
            if (watched == m_squares[i] || watched == m_labels[i]) {
                of_GoTo(i);
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

bool frm_Wizard::isStepKey(int key) {
    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Comma:
    case Qt::Key_Right:
    case Qt::Key_Down:
    case Qt::Key_Period:
    case Qt::Key_Escape:
        return true;
    default:
        return false;
    }
}

void frm_Wizard::keyPressEvent(QKeyEvent *event) {
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Comma:
        m_steps.of_Previous();
        showSteps();
        break;
    case Qt::Key_Right:
    case Qt::Key_Down:
    case Qt::Key_Period:
        m_steps.of_Next();
        showSteps();
        break;
    case Qt::Key_Escape:
        close();
        break;
    default:
        break;
    }
    // Every key goes on to the main window, also those not handled above and those taken from the
    // buttons.
    QMetaObject::invokeMethod(m_mainWindow, "of_KeyDown", Q_ARG(int, event->key()),
                              Q_ARG(Qt::KeyboardModifiers, event->modifiers()), Q_ARG(bool, false));
}

void frm_Wizard::closeEvent(QCloseEvent *event) {
    if (m_unloading) {
        QWidget::closeEvent(event);
        return;
    }
    // Ignoring the close keeps the window and its current step, so it can be shown again as it
    // was.
    event->ignore();
    hide();
}
