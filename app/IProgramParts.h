#pragma once

#include <functional>
#include <QString>

class QLabel;

// What the main window and the start procedure ask of the other parts of the program:
// dialogs, the tray, the mail connection, help, the player and the text effects. The
// dialogs take and leave their values in the dialog exchange (ProgramValues.h) as the
// caller prepared it.
class IProgramParts {
public:
    virtual ~IProgramParts() = default;

    // The address book (gv_DialogResult true) or the special days list (false); with
    // gi_DialogMode -1 it only computes the special-days text into gs_DialogText.
    virtual void runListEdit() = 0;
    // The tray window; it leaves gv_DialogResult 1 to open the main window, -1 to end.
    virtual void runSystray() = 0;
    // The print dialog for the page in gfrm_Caller.
    virtual void showPrint() = 0;
    virtual void showStartupOptions() = 0;
    virtual void loadMailDestination() = 0;
    virtual void showMailDestination() = 0;
    // A help topic; the contents for an empty topic.
    virtual void showHelp(const QString &topic) = 0;
    virtual void closeHelp() = 0;
    // The e-mail addresses found on the computer.
    virtual QString scanEMails() = 0;
    // The player, mode in gv_DialogResult (1 the open mail, 2 the group file), the main
    // window in gfrm_Caller; it calls the main window's of_PlayFinished when it ends.
    virtual void showPlayer() = 0;

    // The mail connection: connect and send the Outbox, or disconnect. False when no
    // connection was made.
    virtual bool setConnected(bool connect) = 0;
    // Still connected: the computer has not gone offline.
    virtual bool isConnected() = 0;
    // The status line that sending reports to; an empty text puts back its usual text.
    virtual void setMailStatusLine(std::function<void(const QString &)> show) = 0;
    // Where sending shows how far the batch has come (done of total).
    virtual void setMailProgress(std::function<void(int, int)> show) = 0;
    virtual void sendOutbox() = 0;
    // Says that mail waits in the Outbox, unsent while not connected.
    virtual void tellMailWaits() = 0;
    // Stops sending after the message being sent.
    virtual void cancelSending() = 0;
    virtual void showMailActivity() = 0;
    // Tells the user about a dial-up connection that is still open.
    virtual void reportActiveDialUp() = 0;
    // The page-set generator's Web publishing flags for the next save.
    virtual void setWebPublishing(bool saveForWeb, bool forEmail, bool isTesting) = 0;

    // The scrolling special-days line; false when no billboard can run it.
    virtual bool startBillboard(QLabel *line, const QString &text) = 0;
    virtual void advanceBillboard() = 0;
    virtual void stopBillboard() = 0;
    // The page speed shown in label: arrows step it between minimum and maximum.
    virtual void registerSpeedSpinner(QLabel *label, int minimum, int maximum, int step,
                                      int value) = 0;
};
