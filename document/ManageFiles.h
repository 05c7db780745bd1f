#pragma once

#include <functional>
#include <QString>

// The work of the Manage Files window on the folder and file chosen in the file chooser:
// the runner file, the mail unpacked as Web pages, copying and deleting. Every step asks
// for its target through the dialog service and reports through the message service,
// so it runs without a window. Results: 0 done, -1 stopped or failed.
class ManageFiles {
public:
    // Builds the self-running file: the runner with the package appended, written to
    // target (which it may rename and hands back). 0, or -1 leaving nothing at target.
    struct RunnerMaker {
        QString extension; // of the self-running file, without the dot
        std::function<int(const QString &package, QString &target)> build;
    };

    // What may be clicked now.
    struct Enabling {
        bool runner = false;
        bool webPage = false;
        bool copy = false;
        bool remove = false;
        bool copyAll = false;
        bool deleteAll = false;
    };

    // selectedFile is the name chosen in folder; only a mail package counts as the
    // current file.
    ManageFiles(const QString &folder, const QString &selectedFile, RunnerMaker runner);

    // The folder, ending in "/".
    const QString &currentPath() const { return m_folder; }
    // The mail package's name, or empty.
    const QString &currentFile() const { return m_file; }
    QString fullCurrentFile() const;
    Enabling enabling() const;

    int saveWithRunner();
    int saveAsWebPages();
    int copyCurrentFile();
    int copyAllFiles();
    int deleteCurrentFile();
    int deleteAllFiles();

    // The self-running file is started by itself; anything else with the desktop's
    // program for it. Tests replace it.
    using Starter = std::function<void(const QString &file, bool isProgram)>;
    void setStarter(Starter starter) { m_start = std::move(starter); }

private:
    QString chooseFolderTarget() const;
    QString chooseFileTarget(const QString &extension) const;
    void offerTest(const QString &saved, const QString &toStart, bool isProgram) const;

    QString m_folder;
    QString m_file;
    RunnerMaker m_runner;
    Starter m_start;
};
