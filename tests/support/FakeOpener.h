#pragma once

#include <gtest/gtest.h>
#include <QByteArray>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

namespace testing_support {

// A recording xdg-open first on PATH for its lifetime, exiting with the given status.
class FakeOpener {
public:
    explicit FakeOpener(int exitStatus) : m_oldPath(qgetenv("PATH")) {
        QFile script(m_dir.path() + "/xdg-open");
        EXPECT_TRUE(script.open(QIODevice::WriteOnly));
        script.write(QString("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\" >> '%1/args'; "
                             "done\nexit %2\n")
                         .arg(m_dir.path())
                         .arg(exitStatus)
                         .toUtf8());
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("PATH", QFile::encodeName(m_dir.path()) + ':' + m_oldPath);
    }
    ~FakeOpener() { qputenv("PATH", m_oldPath); }
    FakeOpener(const FakeOpener &) = delete;
    FakeOpener &operator=(const FakeOpener &) = delete;

    // Every argument received, one a line; "<missing>" when it never ran.
    QByteArray arguments() const {
        QFile file(m_dir.path() + "/args");
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    // Each argument received, in order.
    QStringList opened() const {
        const QByteArray all = arguments();
        return all == "<missing>" ? QStringList()
                                  : QString::fromUtf8(all).split('\n', Qt::SkipEmptyParts);
    }

private:
    QTemporaryDir m_dir;
    QByteArray m_oldPath;
};

} // namespace testing_support
