/*
 * Answers the parts of the program that are not built yet, using the shared dialog globals so that
 * callers see an empty answer.
 */
#include "app/NotYetBuilt.h"

#include "html/cls_HTMLWebPublish.h"
#include "lists/cls_ListOrder.h"
#include "lists/cls_ScanEMails.h"
#include "lists/frm_ListEdit.h"
#include "util/ProgramValues.h"

#include <QApplication>

void NotYetBuilt::runListEdit() {
    // A true result asks for the list dialog itself; it runs with no special days, and its help
    // requests go to showHelp.
    if (gv_DialogResult.toBool()) {
        frm_ListEdit::run(nullptr, nullptr, [this](const QString &topic) { showHelp(topic); });
        return;
    }
    // The special days come with their settings; until then the silent check finds none.
    if (gi_DialogMode == -1) gs_DialogText.clear();
}

QString NotYetBuilt::scanEMails() {
    cls_ScanEMails scan;
    scan.of_Scan();
    return scan.AllEmails();
}

std::optional<QList<int>> NotYetBuilt::choosePageOrder(const QString &caption,
                                                       const QStringList &titles,
                                                       const QList<int> &slotNumbers, int current) {
    return cls_ListOrder::of_Choose(QApplication::activeWindow(), caption, titles, slotNumbers,
                                    current);
}

void NotYetBuilt::runSystray() {
    // A result of 1 is the answer the tray would give when it opens the main window.
    gv_DialogResult = 1;
}

void NotYetBuilt::setWebPublishing(bool saveForWeb, bool forEmail, bool isTesting) {
    cls_HTMLWebPublish::instance().of_Set(saveForWeb, forEmail, isTesting);
}
