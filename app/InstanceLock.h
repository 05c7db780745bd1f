#pragma once

#include <QLockFile>
#include <QString>

// Tells whether another instance of the program runs for this user: the first instance
// holds a lock file in the user's runtime folder for its whole life. A lock left by a
// crashed instance is taken over.
class InstanceLock {
public:
    explicit InstanceLock(const QString &lockFile = defaultLockFile());

    // True when this instance holds the lock (it is the first one running).
    bool isFirstInstance() const { return m_first; }

    static QString defaultLockFile();

private:
    QLockFile m_lock;
    bool m_first;
};
