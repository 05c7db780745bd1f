/*
 * Connects the program's real parts: the constructor installs the file chooser's partners and
 * keeps the earlier ones, which the destructor puts back. Most calls open a dialog and forward its
 * help requests to showHelp. The sending parts draw with a first-page picture owned here, and
 * dialogs that change the mail destination reload it afterwards. The player and the tray are kept
 * as members, so a second request finds them.
 */
#include "app/ProgramParts.h"

#include "app/frm_About.h"
#include "app/PartnerPanel.h"
#include "app/SpecialDays.h"
#include "app/UserFolders.h"
#include "document/cls_ProductInfo.h"
#include "html/cls_HTMLAttachFile.h"
#include "html/cls_HTMLWebPublish.h"
#include "html/frm_WebChoice.h"
#include "lists/cls_ListOrder.h"
#include "lists/cls_ScanEMails.h"
#include "lists/frm_ListEdit.h"
#include "locale/cls_LOCALMaster.h"
#include "locale/MessageCatalogue.h"
#include "page/frm_Print.h"
#include "page/frm_TextFormat.h"
#include "picture/frm_ManageFile.h"
#include "picture/frm_Picture.h"
#include "platform/Dialogs.h"
#include "platform/Services.h"
#include "player/frm_MailSlideshow.h"
#include "player/frm_QLOPlayer.h"
#include "send/frm_MailDestination.h"
#include "send/frm_MailParm.h"
#include "sound/frm_sound.h"
#include "tray/cls_StartUp.h"
#include "tray/frm_StartupOption.h"
#include "util/cls_Help.h"
#include "util/cls_ShellExecute.h"
#include "util/ProgramValues.h"

#include <QApplication>
#include <QFileInfo>

// The partners are a process-wide setting; the value returned by setChooserPartners is kept only
// to be restored in the destructor.
ProgramParts::ProgramParts() {
    ChooserPartners partners;
    partners.manageFiles = [](frm_Picture &chooser) {
        frm_ManageFile::run(
            chooser,
            {cls_HTMLAttachFile::RunnerExtension, [](const QString &package, QString &target) {
                 // Each package the Manage Files window adds goes through a new attach-file
                 // helper, which writes the runner and returns its result.
                 return cls_HTMLAttachFile().of_AddRunner(QString(), package, target);
             }});
    };
    partners.webTemplates = [](frm_Picture &chooser, const QString &) {
        const QString folder = userfolders::mailBox(QStringLiteral("Template"));
        const QString kept = frm_WebChoice::run(&chooser, folder);
        // An empty result means nothing was kept, so the chooser is left as it is.
        if (kept.isEmpty()) return;
        chooser.of_Refresh();
        // The new file is selected only when the chooser is showing the template folder itself;
        // comparing QFileInfo objects tolerates different spellings of the same path.
        if (QFileInfo(chooser.currentFolder()) == QFileInfo(folder))
            chooser.chooser().selectFile(QFileInfo(kept).fileName());
    };
    partners.showHelp = [this](const QString &topic) { showHelp(topic); };
    m_previousChooserPartners = setChooserPartners(std::move(partners));
    // The sending parts keep a pointer, so m_pagePicture is declared before m_send and outlives
    // it.
    m_send.setPagePicture(&m_pagePicture);
}

ProgramParts::~ProgramParts() {
    setChooserPartners(std::move(m_previousChooserPartners));
}

void ProgramParts::showHelp(const QString &topic) {
    // The help uses the current locale and the partner's support page, which is empty when there
    // is no partner message; an empty topic shows the contents.
    const cls_Help help(localization::localeMaster().LocaleIndex(),
                        PartnerPanel::read().supportPage());
    if (topic.isEmpty())
        help.of_ShowContents();
    else
        help.of_ShowTopic(topic);
}

void ProgramParts::showPrint() {
    // Does nothing unless the caller global is a widget, which serves as the page to print.
    if (auto *page = qobject_cast<QWidget *>(gfrm_Caller))
        frm_Print::run(*page, [this](const QString &topic) { showHelp(topic); });
}

QWidget *ProgramParts::createPad(bool formatPad) {
    // The pad is returned without a parent, so the caller must give it one or delete it.
    if (formatPad) return new frm_TextFormat;
    return new frm_sound;
}

void ProgramParts::runListEdit() {
    // Unlike the silent check, this run passes the kept special days list to the dialog.
    frm_ListEdit::run(&m_specialDays, nullptr, [this](const QString &topic) { showHelp(topic); });
}

QString ProgramParts::scanEMails() {
    cls_ScanEMails scan;
    scan.of_Scan();
    return scan.AllEmails();
}

std::optional<QList<int>> ProgramParts::choosePageOrder(const QString &caption,
                                                       const QStringList &titles,
                                                       const QList<int> &slotNumbers, int current) {
    return cls_ListOrder::of_Choose(QApplication::activeWindow(), caption, titles, slotNumbers,
                                    current);
}

void ProgramParts::runSystray() {
    // The silent check runs before the tray is built, so the tray starts with the text of the days
    // that are due; a second call replaces the earlier tray.
    const QString due = specialdays::silentCheck(*this);
    m_systray = std::make_unique<frm_Systray>(frm_Systray::Actions{
        [this] { showStartupOptions(); },
        [] {
            frm_About about;
            platform::dialogs().execModal(about);
        },
        [] { cls_ShellExecute().of_Run(cls_ProductInfo::FeaturesAddress, true); }});
    m_systray->start(due);
}

void ProgramParts::showStartupOptions() {
    // The options are read from and written to the user's settings file, and the dialog is given
    // the program's own path.
    cls_StartUp options(userfolders::settingsFile());
    frm_StartupOption dialog(options, QCoreApplication::applicationFilePath());
    platform::dialogs().execModal(dialog);
}

void ProgramParts::setWebPublishing(bool saveForWeb, bool forEmail, bool isTesting) {
    cls_HTMLWebPublish::instance().of_Set(saveForWeb, forEmail, isTesting);
}

int ProgramParts::setSlideShow(MailParameters &parameters) {
    return frm_MailSlideshow::of_Run(parameters, QApplication::activeWindow());
}

void ProgramParts::showPlayer() {
    // Needs a borrowed mail, and opens at most one player at a time; the QPointer becomes null
    // when the player deletes itself.
    if (!m_playerMail || m_player) return;
    QWidget *mainWindow = qobject_cast<QWidget *>(gfrm_Caller);
    frm_QLOPlayer::Start start;
    // The mode comes from the dialog result; only in mode 2 is the main window asked for the group
    // file, by name.
    start.mode = gv_DialogResult.toInt();
    start.showHelp = [this](const QString &topic) { showHelp(topic); };
    start.printPage = [this](QWidget &page) {
        frm_Print::run(page, [this](const QString &topic) { showHelp(topic); });
    };
    if (start.mode == 2 && mainWindow)
        QMetaObject::invokeMethod(mainWindow, "of_GetGroupFileName",
                                  Q_RETURN_ARG(QString, start.groupFile));
    m_player = new frm_QLOPlayer(*m_playerMail, mainWindow, start);
    m_player->show();
    m_player->of_Start();
}

int ProgramParts::setMailParameters(MailParameters &parameters, bool firstTime) {
    // Without a host there is no dialog, and the answer is -1.
    if (!m_mailParmHost) return -1;
    frm_MailParm dialog(parameters, firstTime, *m_mailParmHost,
                        [this](const QString &topic) { showHelp(topic); });
    // The answer is 0 when the dialog is accepted and -1 otherwise, and the destination is
    // reloaded either way.
    const int result = platform::dialogs().execModal(dialog) == QDialog::Accepted ? 0 : -1;
    m_send.loadMailDestination();
    return result;
}

void ProgramParts::showMailDestination() {
    frm_MailDestination dialog;
    platform::dialogs().execModal(dialog);
    // Reloaded after the dialog, in case it changed where mail goes.
    m_send.loadMailDestination();
}
