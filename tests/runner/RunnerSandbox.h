#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// A private world for one run of the real runner: its own temporary, data, config and
// home folders, no display, and a recording xdg-open and xdg-mime first on PATH.
class RunnerSandbox {
public:
    struct Result {
        int exitCode = -1;
        QString errors; // what the runner wrote to standard error
    };

    RunnerSandbox();

    // Runs program with these arguments, each passed as one argument.
    Result run(const QString &program, const QStringList &arguments = {}) const;
    // The exit status the fake xdg-open gives (0 by default).
    void setBrowserStatus(int status) { m_browserStatus = status; }
    // DISPLAY for the run; none by default.
    void setDisplay(const QString &display) { m_display = display; }

    // Puts a program first on PATH that records its arguments, one call a line.
    void addRecordingTool(const QString &name) const;
    QStringList calls(const QString &tool) const;
    // The pages xdg-open was asked to open, in order.
    QStringList openedPages() const { return calls("xdg-open"); }

    // A copy of the built runner under the sandbox.
    QString runnerCopy(const QString &name) const;
    // A package made by the system's zip from these members, stored in this order.
    QString zipPackage(const QString &name,
                       const QList<std::pair<QString, QByteArray>> &members) const;
    QString writeFile(const QString &relative, const QByteArray &content) const;

    QString path(const QString &relative) const; // inside the sandbox
    QString tempFolder() const { return path("tmp"); }
    QString baseFolder() const { return path("tmp/Quillo"); }
    QString dataFolder() const { return path("data"); }
    QString registryFile() const { return path("config/Quillo/registry.ini"); }
    QString installedRunner() const { return path("data/Quillo/RunQlo/_RunQlo"); }

private:
    QTemporaryDir m_root;
    int m_browserStatus = 0;
    QString m_display;
};

QByteArray readAll(const QString &file);
// Every file under folder, as paths relative to it.
QStringList filesUnder(const QString &folder);
// The built runner program.
QString builtRunner();
