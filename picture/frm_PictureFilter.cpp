/*
 * Shows a small modal dialog that edits the chooser's comma-separated look-for words. The caller
 * builds it with the current words, runs it and reads words() only when it was accepted; the
 * locale is loaded in the constructor and unloaded in the destructor.
 */
#include "picture/frm_PictureFilter.h"

#include "locale/cls_LOCALMaster.h"
#include "locale/MessageCatalogue.h"
#include "util/cls_ObjTrace.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

frm_PictureFilter::frm_PictureFilter(const QString &words, QWidget *parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frm_PictureFilter"));
    setWindowTitle(QStringLiteral("Look For"));
    // One text serves both as the box's tooltip and as the wrapped hint below it.
    const QString tip = QStringLiteral(
        "Give one or more words, separated by commas: \"star, heart\" lists the files whose "
        "names contain either word.");

    auto *layout = new QVBoxLayout(this);
    auto *prompt = new QLabel(QStringLiteral("&Words:"), this);
    prompt->setObjectName(QStringLiteral("lbl_Words"));
    m_words = new QLineEdit(words, this);
    m_words->setObjectName(QStringLiteral("txt_Words"));
    m_words->setToolTip(tip);
    prompt->setBuddy(m_words);
    auto *hint = new QLabel(tip, this);
    hint->setObjectName(QStringLiteral("lbl_Tip"));
    hint->setWordWrap(true);

    // The buttons' roles raise accepted and rejected, which close the dialog with the matching
    // result.
    auto *buttons = new QDialogButtonBox(this);
    QPushButton *ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("cmd_OK"));
    ok->setDefault(true);
    QPushButton *cancel =
        buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("cmd_Cancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    layout->addWidget(prompt);
    layout->addWidget(m_words);
    layout->addWidget(hint);
    layout->addWidget(buttons);
    setMinimumWidth(360);

    localization::localeMaster().of_Load(this);
    // The old words start selected, so typing replaces them all.
    m_words->selectAll();
    m_words->setFocus();
    TraceCreate(objectName());
}

frm_PictureFilter::~frm_PictureFilter() {
    localization::localeMaster().of_unload(this);
    TraceDestroy(objectName());
}

// Only outer spaces go: "  star, heart " gives "star, heart", and an all-space entry gives an
// empty string.
QString frm_PictureFilter::words() const {
    return m_words->text().trimmed();
}
