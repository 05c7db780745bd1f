/*
 * Checks platform::shellOpen against a fake xdg-open. FakeOpener writes a shell script into a
 * temporary folder and puts that folder first on PATH. The script appends each argument it gets,
 * one per line, to an args file and exits with a chosen status. The tests compare that file and
 * the returned status.
 */
#include "platform/Shell.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// Puts a recording xdg-open first on PATH for the test's lifetime.
class FakeOpener {
public:
    // m_oldPath is read before the body changes PATH, so the destructor can restore it.
    explicit FakeOpener(int exitCode) : m_oldPath(qgetenv("PATH"))
    {
        const QString script = m_dir.path() + "/xdg-open";
        QFile file(script);
        file.open(QIODevice::WriteOnly);
        file.write(QString("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\" >> '%1/args'; done\n"
                           "exit %2\n")
                       .arg(m_dir.path())
                       .arg(exitCode)
                       .toUtf8());
        file.close();
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("PATH", QFile::encodeName(m_dir.path()) + ":" + m_oldPath);
    }
    ~FakeOpener() { qputenv("PATH", m_oldPath); }
    QByteArray args() const
    {
        QFile file(m_dir.path() + "/args");
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }

private:
    QTemporaryDir m_dir;
    QByteArray m_oldPath;
};
} // namespace

TEST(Shell, OpenPassesTheDocumentAsOneArgumentAndReportsTheStatus)
{
    FakeOpener opener(0);
    // Blanks, a semicolon, $ and backticks would split or run as shell code if they passed through
    // a shell command line. A single line in args shows the path arrived as one argument.
    const QString tricky = "/tmp/my mail; rm -rf $HOME `x`.qlo";
    EXPECT_EQ(platform::shellOpen(tricky), 0);
    EXPECT_EQ(opener.args(), tricky.toUtf8() + "\n");
}

TEST(Shell, FailureStatusComesBack)
{
    FakeOpener opener(3);
    EXPECT_EQ(platform::shellOpen("/nowhere.htm"), 3);
}
