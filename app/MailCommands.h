#pragma once

#include <functional>
#include <QString>

class IMailController;
class IProgramParts;
class cls_EditHistory;

// The main window's own mail commands: save, open, close, send, run, and the question
// before the program ends. The controller does the work on the mail; these commands keep
// the recent mails, the status line and the enabling up to date around it.
class MailCommands {
public:
    struct Hooks {
        std::function<void(const QString &)> showStatus; // the status line
        std::function<void()> enableDisable;
        std::function<void()> stop; // switches Run Page off
    };

    MailCommands(IMailController &pages, IProgramParts &parts, cls_EditHistory &history,
                 Hooks hooks);

    // The mail's path, two spaces and its size; empty for a mail without a file.
    QString fileShowInfo() const;
    // The status line shows the mail's file, then the enabling is computed again.
    void refresh();

    // Save; 0. The caller runs it only while Save is enabled.
    int save();
    // True when the mail was opened.
    bool open(const QString &file, const QString &startBox);
    // index 1 is the newest recent mail; an empty entry does nothing. True when opened.
    bool openRecent(int index);
    void close();
    void saveAs();
    // Saves the mail into the Outbox and, with a connection, sends the Outbox.
    void send(bool connected);
    // Saves when the shown files would be out of date, then opens the mail's start page in
    // the browser.
    void runInBrowser();
    // The saving the player needs before it shows the mail (mode 1 the open mail, 2 a
    // group file); false when the user or a failed save stopped it.
    bool prepareForPlayer(int mode);
    // Closes the mail and asks about mails left in the Outbox; false keeps the program.
    bool mayEndProgram();

private:
    void status(const char *key);
    void record();
    // Saves when needed before the mail is shown; false when that was refused or failed.
    bool saveBeforeShowing(bool needsSave);
    bool descriptionIsOld() const;

    IMailController &m_pages;
    IProgramParts &m_parts;
    cls_EditHistory &m_history;
    Hooks m_hooks;
};
