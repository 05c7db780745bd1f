/*
 * Lists the setups it is given by their account labels, sorted, and spells out the selected
 * setup's name, address and server below the list. The sorted copy in m_setups is what the list
 * rows index, so row i and m_setups[i] describe the same setup. The caller's current name, address
 * and server arrive joined by tabs. The constructor compares each setup in that same joined form
 * to pick the starting row, and chosen() returns the selection in that form.
 */
#include "send/frm_MailConnections.h"

#include "locale/cls_LOCALMaster.h"
#include "locale/MessageCatalogue.h"
#include "platform/Messages.h"
#include "util/cls_ObjTrace.h"
#include "util/FormButton.h"

#include <algorithm>
#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace {

const QString kFormName = QStringLiteral("frm_MailConnections");

// The single tab-joined form used both to match the caller's current value and to answer chosen();
// frm_MailConnectionParm splits it on tabs.
QString joined(const cls_DialUpConnections::Setup &s) {
    return s.Name + QLatin1Char('\t') + s.Email + QLatin1Char('\t') + s.Server;
}

} // namespace

frm_MailConnections::frm_MailConnections(const QList<cls_DialUpConnections::Setup> &setups,
                                         const QString &current, QWidget *parent)
    : QDialog(parent ? parent : QApplication::activeWindow()), m_setups(setups) {
    setObjectName(kFormName);
    setWindowTitle(QStringLiteral("Choose A Connection Setup"));
    // Sorting before the list is filled keeps the list rows and the m_setups indices aligned;
    // QString's operator< compares case-sensitively.
    std::sort(m_setups.begin(), m_setups.end(),
              [](const auto &a, const auto &b) { return a.Account < b.Account; });
    lst_Connections = new QListWidget(this);
    lst_Connections->setObjectName(QStringLiteral("lst_Connections"));
    lst_Connections->setMinimumSize(320, 140);
    for (const auto &setup : m_setups)
        lst_Connections->addItem(setup.Account);
    lbl_Details = new QLabel(this);
    lbl_Details->setObjectName(QStringLiteral("lbl_Details"));
    lbl_Details->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto *ok = formButton(this, "cmd_OK", QStringLiteral("OK"), 80);
    auto *cancel = formButton(this, "cmd_Cancel", QStringLiteral("Cancel"), 80);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Connected before the current row is set below, so the first selection already fills the
    // details label.
    connect(lst_Connections, &QListWidget::currentRowChanged, this,
            &frm_MailConnections::showDetails);
    // A double-click accepts at once, with the clicked row current.
    connect(lst_Connections, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lst_Connections);
    layout->addWidget(lbl_Details);
    layout->addLayout(buttons);

    // Before a setup's details are shown: they are never the catalogue's.
    localization::localeMaster().of_Load(this);
    // The match ignores case. When several setups match, the last one wins; when none matches, row
    // 0 is selected.
    int selected = 0;
    for (int i = 0; i < m_setups.size(); ++i)
        if (joined(m_setups[i]).toUpper() == current.toUpper()) selected = i;
    // With no setups nothing is selected, so chosen() returns empty.
    if (!m_setups.isEmpty()) lst_Connections->setCurrentRow(selected);
    TraceCreate(kFormName);
}

frm_MailConnections::~frm_MailConnections() {
    localization::localeMaster().of_unload(this);
    TraceDestroy(kFormName);
}

void frm_MailConnections::showDetails() {
    const int row = lst_Connections->currentRow();
    // currentRow is -1 when nothing is selected; the label is then emptied instead of keeping old
    // details.
    if (row < 0 || row >= m_setups.size()) {
        lbl_Details->clear();
        return;
    }
    const auto &s = m_setups[row];
    using platform::messageText;
    // The captions come from the message catalogue, and the setup's values follow them unchanged.
    lbl_Details->setText(messageText(QStringLiteral("msg_Name")) + QStringLiteral(": ") + s.Name +
                         QLatin1Char('\n') + messageText(QStringLiteral("msg_EMail")) +
                         QStringLiteral(": ") + s.Email + QLatin1Char('\n') +
                         messageText(QStringLiteral("msg_SMTPServer")) + QStringLiteral(": ") +
                         s.Server);
}

QString frm_MailConnections::chosen() const {
    const int row = lst_Connections->currentRow();
    return row < 0 || row >= m_setups.size() ? QString() : joined(m_setups[row]);
}
