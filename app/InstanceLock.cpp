#include "app/InstanceLock.h"

#include <QStandardPaths>

InstanceLock::InstanceLock(const QString &lockFile) : m_lock(lockFile) {
    // The lock is held as long as the program runs; only a dead holder makes it stale.
    m_lock.setStaleLockTime(0);
    m_first = m_lock.tryLock(0);
}

QString InstanceLock::defaultLockFile() {
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) +
           QStringLiteral("/Quillo.lock");
}
