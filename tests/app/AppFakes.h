/*
 * Stands in for the page windows, the mail controller and the other program parts, so the main
 * window can run without them. Each fake writes one readable line per call into its calls list,
 * and tests assert on those strings, so changing a format string breaks the expectations that
 * spell it out. The answers the main window reads back are plain public fields that a test sets
 * before or during a run: result codes, mail file, sound card, connection state and tray answer.
 * RecordingParts also keeps the status and progress callbacks the main window hands it, so a test
 * can call them as if mail were being sent.
 */
#pragma once

#include "app/IMailController.h"
#include "app/IProgramParts.h"

#include <QList>
#include <QPointer>
#include <QStringList>
#include <QWidget>

// A page window as the main window reaches it: its operations are called by name.
class FakePage : public QWidget {
    Q_OBJECT

public:
    // Every state passed to of_Go, in call order; the other two arguments are ignored.
    QList<int> goStates;
    QStringList droppedButtons;

    // Q_INVOKABLE because the main window reaches these operations by name through the meta-object
    // system, not through a typed pointer.
    Q_INVOKABLE void of_Go(int state, int, int) { goStates.append(state); }
    // Records the dropped widget's object name; the source is dereferenced, so it must not be
    // null.
    Q_INVOKABLE void of_ProcessDragDrop(QWidget *source, int, int) {
        droppedButtons.append(source->objectName());
    }
};

// The mail controller the main window drives: it records the calls and holds the facts
// the test gives it.
class FakeMailController : public IMailController {
public:
    // Every call in order. Calls with arguments are written with them in parentheses, and a true
    // flag is written as 1, as in of_MailSave(1) for a save to the Outbox.
    QStringList calls;
    QString mailFile;
    QString workDir;
    // Defaults to true, so a plain start shows no missing-sound box.
    bool soundCard = true;
    bool compressAudio = false;
    // Returned by of_MailClose and of_MailSave. A nonzero close result, as -1 in a test, makes the
    // main window stop closing.
    int closeResult = 0;
    int saveResult = 0;
    QList<QWidget *> pages;
    // A QPointer, so a page window that has been deleted reads back as null instead of dangling.
    QPointer<QWidget> currentPage;
    // The widget of_Register was given; tests compare it with the main window.
    QWidget *owner = nullptr;

    int of_Register(QWidget *registered, bool) override {
        owner = registered;
        calls << "of_Register";
        return 0;
    }
    void of_UnRegister() override { calls << "of_UnRegister"; }
    int of_MailNew() override { return record("of_MailNew"); }
    int of_MailNewWithTemplate() override { return record("of_MailNewWithTemplate"); }
    // An empty file name leaves the last mail file in place, so opening with no file does not
    // clear of_HasMailFile.
    int of_MailOpen(const QString &file, const QString &startBox) override {
        calls << QStringLiteral("of_MailOpen(%1|%2)").arg(file, startBox);
        if (!file.isEmpty()) mailFile = file;
        return 0;
    }
    int of_MailSave(bool toOutbox) override {
        calls << QStringLiteral("of_MailSave(%1)").arg(toOutbox);
        return saveResult;
    }
    int of_MailSaveAs() override { return record("of_MailSaveAs"); }
    int of_MailClose(bool, bool) override {
        calls << "of_MailClose";
        return closeResult;
    }
    int of_MailDelete() override { return record("of_MailDelete"); }
    int of_MailParmSet() override { return record("of_MailParmSet"); }
    int of_SlideshowSet() override { return record("of_SlideshowSet"); }
    QString of_GetMailFileName() const override { return mailFile; }
    QString of_GetWorkDir() const override { return workDir; }
    // There is a mail file exactly when mailFile is non-empty; tests set it directly or through
    // the open call.
    bool of_HasMailFile() const override { return !mailFile.isEmpty(); }
    bool of_HasSoundCard() const override { return soundCard; }
    bool CompressAudio() const override { return compressAudio; }
    int of_PageNew(const QString &) override { return record("of_PageNew"); }
    int of_PageDelete(bool) override { return record("of_PageDelete"); }
    int of_PageChangeOrder() override { return record("of_PageChangeOrder"); }
    int of_ChangeTitle() override { return record("of_ChangeTitle"); }
    int of_GetPageCount() const override { return int(pages.size()); }
    QWidget *of_GetCurrentPage() const override { return currentPage; }
    QList<QWidget *> pagesInOrder() const override { return pages; }
    int of_SoundSave() override { return record("of_SoundSave"); }
    void of_ToggleFormatPad(bool show) override {
        calls << QStringLiteral("of_ToggleFormatPad(%1)").arg(show);
    }
    void of_ToggleAudioPad(bool show) override {
        calls << QStringLiteral("of_ToggleAudioPad(%1)").arg(show);
    }
    void of_WindowState(bool minimized) override {
        calls << QStringLiteral("of_WindowState(%1)").arg(minimized);
    }

    // Empties only the call list; the answer fields keep their values.
    void clear() { calls.clear(); }

private:
    // Shared by the calls that have no arguments to record: writes the bare name and reports
    // success with 0.
    int record(const char *call) {
        calls << QLatin1String(call);
        return 0;
    }
};

// The other parts: every call is recorded; the special-days check and the tray answer
// as the test sets them.
class RecordingParts : public IProgramParts {
public:
    // specialDaysText is handed back only to a silent list edit. trayAnswer becomes the dialog
    // result after runSystray. billboardRuns is what startBillboard reports, and false leaves the
    // special-days line hidden.
    QStringList calls;
    QString specialDaysText;
    int trayAnswer = 1;
    bool billboardRuns = true;

    void runListEdit() override;
    void runSystray() override;
    void showPrint() override { calls << "showPrint"; }
    void showStartupOptions() override { calls << "showStartupOptions"; }
    void loadMailDestination() override { calls << "loadMailDestination"; }
    void showMailDestination() override { calls << "showMailDestination"; }
    void showHelp(const QString &topic) override { calls << "showHelp(" + topic + ")"; }
    void closeHelp() override { calls << "closeHelp"; }
    QString scanEMails() override {
        calls << "scanEMails";
        return QStringLiteral("a@example.org");
    }
    void showPlayer() override;
    // Returns connectResult, so a test can make a connect attempt fail; isConnected separately
    // reports stillConnected, which the connection watch polls.
    bool setConnected(bool connect) override {
        calls << QStringLiteral("setConnected(%1)").arg(connect);
        return connectResult;
    }
    // Keeps the main window's status-line callback; tests call mailStatus directly to play a
    // sending report.
    void setMailStatusLine(std::function<void(const QString &)> show) override {
        mailStatus = std::move(show);
    }
    bool isConnected() override { return stillConnected; }
    bool connectResult = true;
    bool stillConnected = true;
    std::function<void(const QString &)> mailStatus;
    // Kept the same way, with progress given as done and total.
    void setMailProgress(std::function<void(int, int)> show) override {
        mailProgress = std::move(show);
    }
    std::function<void(int, int)> mailProgress;
    void sendOutbox() override { calls << "sendOutbox"; }
    void tellMailWaits() override { calls << "tellMailWaits"; }
    void cancelSending() override { calls << "cancelSending"; }
    void showMailActivity() override { calls << "showMailActivity"; }
    void reportActiveDialUp() override { calls << "reportActiveDialUp"; }
    void setWebPublishing(bool saveForWeb, bool forEmail, bool isTesting) override {
        calls << QStringLiteral("setWebPublishing(%1,%2,%3)")
                     .arg(saveForWeb)
                     .arg(forEmail)
                     .arg(isTesting);
    }
    bool startBillboard(QLabel *, const QString &text) override {
        calls << "startBillboard(" + text + ")";
        return billboardRuns;
    }
    void advanceBillboard() override {}
    void stopBillboard() override { calls << "stopBillboard"; }
    // Written with all four numbers, as registerSpeedSpinner(5,100,5,50) on a plain start; the
    // label itself is not recorded.
    void registerSpeedSpinner(QLabel *, int minimum, int maximum, int step, int value) override {
        calls << QStringLiteral("registerSpeedSpinner(%1,%2,%3,%4)")
                     .arg(minimum)
                     .arg(maximum)
                     .arg(step)
                     .arg(value);
    }

    // Counts only whole matching entries, so arguments must be spelled exactly as the fake writes
    // them.
    int count(const QString &call) const { return int(calls.count(call)); }
};
