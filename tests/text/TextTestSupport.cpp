/*
 * Helpers for the text tests. One installs the message catalogue once per test program. The other
 * works a spelling dialog through its children's object names: it can record the marked word, the
 * plain line and the enabled suggestions, then it clicks a button and returns the dialog's result.
 */
#include "TextTestSupport.h"

#include "locale/MessageCatalogue.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTextDocument>

namespace texttest {

void installCatalogue() {
    // The function-local static runs the install only on the first call, and later calls reuse the
    // stored outcome, so a failed install fails every later caller too.
    static const bool installed = localization::installMessageCatalogue();
    ASSERT_TRUE(installed);
}

int answerSpelling(QDialog &dialog, const char *buttonName, const QString &replacement,
                   QList<SpellingVisit> *visits) {
    auto *line = dialog.findChild<QLabel *>(QStringLiteral("lbl_Line"));
    auto *list = dialog.findChild<QListWidget *>(QStringLiteral("lst_Suggestions"));
    auto *changeTo = dialog.findChild<QLineEdit *>(QStringLiteral("txt_ChangeTo"));
    auto *button = dialog.findChild<QPushButton *>(QLatin1String(buttonName));
    EXPECT_TRUE(line && list && changeTo && button);
    // Returning Rejected keeps the code below from dereferencing a null widget, and the EXPECT
    // above has already marked the test failed.
    if (!line || !list || !changeTo || !button) return QDialog::Rejected;
    if (visits) {
        SpellingVisit visit;
        QTextDocument shown;
        // The label holds HTML, so a QTextDocument turns it into the plain text the user reads.
        shown.setHtml(line->text());
        visit.line = shown.toPlainText();
        // The marked word is the one in the span.
        const QString html = line->text();
        const qsizetype open = html.indexOf(QLatin1String("<span"));
        // start points just past the span's opening tag, and the text up to the closing tag is
        // parsed as HTML again so that entities come out as characters.
        const qsizetype start = html.indexOf(QLatin1Char('>'), open) + 1;
        QTextDocument word;
        word.setHtml(html.mid(start, html.indexOf(QLatin1String("</span>"), start) - start));
        visit.word = word.toPlainText();
        for (int i = 0; i < list->count(); ++i)
            if (list->item(i)->flags() & Qt::ItemIsEnabled)
                visit.suggestions << list->item(i)->text();
        visits->append(visit);
    }
    // An empty replacement leaves the dialog's own proposal in the change-to field.
    if (!replacement.isEmpty()) changeTo->setText(replacement);
    button->click();
    return dialog.result();
}

} // namespace texttest
