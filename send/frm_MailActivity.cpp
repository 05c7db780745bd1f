/*
 * A dialog showing the mail activity log read-only, with a note and a Close button that rejects
 * it. The window is sized to fit the available screen area. The cursor moves to the end so the
 * newest lines show. The locale master is loaded on construction and unloaded in the destructor.
 * log() returns the text as shown, trimmed of surrounding blanks.
 */
#include "send/frm_MailActivity.h"

#include "locale/cls_LOCALMaster.h"
#include "locale/MessageCatalogue.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

frm_MailActivity::frm_MailActivity(const QString &log, QWidget *parent)
    : QDialog(parent ? parent : QApplication::activeWindow()) {
    setObjectName(QStringLiteral("frm_MailActivity"));
    setWindowTitle(QStringLiteral("Mail Activity"));
    m_log = new QPlainTextEdit(this);
    m_log->setObjectName(QStringLiteral("txt_Log"));
    m_log->setReadOnly(true);
    m_log->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_log->setPlainText(log.trimmed());
    auto *note =
        new QLabel(QStringLiteral("This information has been copied to the clipboard."), this);
    note->setObjectName(QStringLiteral("lbl_Clipboard"));
    note->setTextFormat(Qt::PlainText);
    note->setWordWrap(true);
    auto *close = new QPushButton(QStringLiteral("&Close"), this);
    close->setObjectName(QStringLiteral("cmd_Close"));
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(close);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_log, 1);
    layout->addWidget(note);
    layout->addLayout(buttons);
    // However long the log, the window stays within the screen; the newest lines show.
    const QScreen *screen =
        parentWidget() ? parentWidget()->screen() : QApplication::primaryScreen();
    const QRect room = screen ? screen->availableGeometry() : QRect(0, 0, 800, 600);
    // For a 1920x1040 available area: min(720, 1728) by min(480, 780) gives 720x480. On 640x480 it
    // gives 576x360.
    resize(qMin(720, room.width() * 9 / 10), qMin(480, room.height() * 3 / 4));
    setMaximumSize(room.size());
    m_log->moveCursor(QTextCursor::End);
    // Called after every child exists with its object name, so the locale master sees the whole
    // dialog.
    localization::localeMaster().of_Load(this);
}

frm_MailActivity::~frm_MailActivity() {
    localization::localeMaster().of_unload(this);
}

QString frm_MailActivity::log() const {
    return m_log->toPlainText();
}
