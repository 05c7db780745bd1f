/*
 * Builds a modal dialog that shows one unknown word highlighted in its line, beside the
 * dictionary's suggestions and a change-to field, and turns the user's choice into a
 * SpellingAnswer. Choosing a suggestion copies it into the field. Every button except Cancel, and
 * activating a suggestion, goes through finish, which records the action together with the field's
 * current text and accepts. Cancel rejects and leaves m_answer at its default, whose action is
 * Cancel. ask wraps this into one call.
 */
#include "text/SpellingDialog.h"

#include "platform/Dialogs.h"
#include "platform/Services.h"
#include "util/cls_ObjTrace.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Used both as the object name and as the name given to the create and destroy trace calls.
const QString kFormName = QStringLiteral("SpellingDialog");

// Auto-default is off so that focus moving onto a button does not make it the default. That way
// Enter in the change-to field always triggers Change, the only default set.
QPushButton *addButton(QWidget *parent, QVBoxLayout *column, const char *name,
                       const QString &caption) {
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setAutoDefault(false);
    column->addWidget(button);
    return button;
}

} // namespace

SpellingDialog::SpellingDialog(const Misspelling &misspelling, QWidget *parent)
    : QDialog(parent ? parent : QApplication::activeWindow()) {
    setObjectName(kFormName);
    setWindowTitle(QStringLiteral("Spelling"));
    TraceCreate(kFormName);

    auto *grid = new QGridLayout(this);
    grid->setColumnStretch(0, 1);

    auto *notFound = new QLabel(QStringLiteral("Not in the dictionary:"), this);
    notFound->setObjectName(QStringLiteral("lbl_NotFound"));
    grid->addWidget(notFound, 0, 0);

    // The user's own text is escaped; only the marking of the word is markup.
    const QString &line = misspelling.line;
    const qsizetype at = misspelling.wordAt;
    const qsizetype length = misspelling.word.size();
    lbl_Line = new QLabel(this);
    lbl_Line->setObjectName(QStringLiteral("lbl_Line"));
    lbl_Line->setTextFormat(Qt::RichText);
    lbl_Line->setWordWrap(true);
    lbl_Line->setFrameShape(QFrame::StyledPanel);
    lbl_Line->setMinimumWidth(300);
    lbl_Line->setMargin(6);
    lbl_Line->setStyleSheet(QStringLiteral("QLabel#lbl_Line { background: white; }"));
    // Each piece is escaped after the line is split. Escaping first would shift the offsets: a "&"
    // becomes five characters.
    lbl_Line->setText(line.left(at).toHtmlEscaped() +
                      QStringLiteral("<span style=\"color:#c00000; font-weight:bold; "
                                     "text-decoration:underline;\">") +
                      line.mid(at, length).toHtmlEscaped() + QStringLiteral("</span>") +
                      line.mid(at + length).toHtmlEscaped());
    grid->addWidget(lbl_Line, 1, 0);

    auto *changeLabel = new QLabel(QStringLiteral("Change &to:"), this);
    txt_ChangeTo = new QLineEdit(this);
    txt_ChangeTo->setObjectName(QStringLiteral("txt_ChangeTo"));
    changeLabel->setBuddy(txt_ChangeTo);
    grid->addWidget(changeLabel, 2, 0);
    grid->addWidget(txt_ChangeTo, 3, 0);

    auto *listLabel = new QLabel(QStringLiteral("&Suggestions:"), this);
    lst_Suggestions = new QListWidget(this);
    lst_Suggestions->setObjectName(QStringLiteral("lst_Suggestions"));
    listLabel->setBuddy(lst_Suggestions);
    grid->addWidget(listLabel, 4, 0);
    grid->addWidget(lst_Suggestions, 5, 0);

    auto *buttons = new QVBoxLayout;
    QPushButton *change = addButton(this, buttons, "cmd_Change", QStringLiteral("&Change"));
    QPushButton *changeAll =
        addButton(this, buttons, "cmd_ChangeAll", QStringLiteral("Change A&ll"));
    buttons->addSpacing(8);
    QPushButton *ignore = addButton(this, buttons, "cmd_Ignore", QStringLiteral("&Ignore Once"));
    QPushButton *ignoreAll =
        addButton(this, buttons, "cmd_IgnoreAll", QStringLiteral("I&gnore All"));
    buttons->addStretch();
    QPushButton *cancel = addButton(this, buttons, "cmd_Cancel", QStringLiteral("Cancel"));
    // The button column sits in column 1 and spans rows 1 to 5, beside the line, the field and the
    // list.
    grid->addLayout(buttons, 1, 1, 5, 1);

    // The placeholder has no item flags, so it cannot be selected or activated. The field then
    // holds the word itself, so Change without editing puts back the same word.
    if (misspelling.suggestions.isEmpty()) {
        auto *none = new QListWidgetItem(QStringLiteral("(no suggestions)"), lst_Suggestions);
        none->setFlags(Qt::NoItemFlags);
        txt_ChangeTo->setText(misspelling.word);
    } else {
        lst_Suggestions->addItems(misspelling.suggestions);
        lst_Suggestions->setCurrentRow(0);
        txt_ChangeTo->setText(misspelling.suggestions.first());
    }
    // Selecting the whole field lets the first key the user types replace the proposed text.
    txt_ChangeTo->selectAll();
    change->setDefault(true);

    // The check on the enabled flag keeps the disabled placeholder's text out of the field.
    connect(lst_Suggestions, &QListWidget::currentTextChanged, this, [this](const QString &text) {
        if (lst_Suggestions->currentItem() &&
            (lst_Suggestions->currentItem()->flags() & Qt::ItemIsEnabled))
            txt_ChangeTo->setText(text);
    });
    // Activating a suggestion, for example by double-clicking it, works as Change. The field
    // already holds that suggestion because the current row changed first.
    connect(lst_Suggestions, &QListWidget::itemActivated, this,
            [this] { finish(SpellingAnswer::Action::Change); });
    connect(change, &QPushButton::clicked, this,
            [this] { finish(SpellingAnswer::Action::Change); });
    connect(changeAll, &QPushButton::clicked, this,
            [this] { finish(SpellingAnswer::Action::ChangeAll); });
    connect(ignore, &QPushButton::clicked, this,
            [this] { finish(SpellingAnswer::Action::Ignore); });
    connect(ignoreAll, &QPushButton::clicked, this,
            [this] { finish(SpellingAnswer::Action::IgnoreAll); });
    // Rejecting leaves m_answer untouched, so its action stays Cancel.
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    txt_ChangeTo->setFocus();
}

SpellingDialog::~SpellingDialog() {
    TraceDestroy(kFormName);
}

// The replacement is whatever the field holds, whichever action is chosen; checkSpelling reads it
// only for Change and ChangeAll.
void SpellingDialog::finish(SpellingAnswer::Action action) {
    m_answer = {action, txt_ChangeTo->text()};
    accept();
}

// Any result other than Accepted gives a default SpellingAnswer, that is Cancel with an empty
// replacement. This includes closing the window.
SpellingAnswer SpellingDialog::ask(const Misspelling &misspelling) {
    SpellingDialog dialog(misspelling);
    if (platform::dialogs().execModal(dialog) != QDialog::Accepted) return {};
    return dialog.answer();
}
