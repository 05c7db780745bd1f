/*
 * Gives the send tests a private D-Bus session bus with a secrets keyring on it, kept apart from
 * the user's own. PrivateKeyring starts dbus-daemon, reads its address, then starts
 * gnome-keyring-daemon on that bus with HOME and XDG folders inside a temporary directory. It is
 * built once per process through shared(). SessionBus points DBUS_SESSION_BUS_ADDRESS at a given
 * bus for its lifetime and restores the earlier value when it goes.
 */
#include "PrivateKeyring.h"

#include <csignal>
#include <sys/prctl.h>

namespace send_test {

SessionBus::SessionBus(const QByteArray &address) : m_old(qgetenv("DBUS_SESSION_BUS_ADDRESS")) {
    qputenv("DBUS_SESSION_BUS_ADDRESS", address);
}

SessionBus::~SessionBus() {
    qputenv("DBUS_SESSION_BUS_ADDRESS", m_old);
}

// A function-local static: started on the first call and shut down at program exit.
PrivateKeyring &PrivateKeyring::shared() {
    static PrivateKeyring keyring;
    return keyring;
}

PrivateKeyring::~PrivateKeyring() {
    // The keyring is stopped before the bus it is registered on.
    for (QProcess *p : {&m_keyring, &m_bus}) {
        p->kill();
        p->waitForFinished();
    }
}

PrivateKeyring::PrivateKeyring() {
    for (QProcess *p : {&m_bus, &m_keyring})
        p->setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), m_dir.path());
    env.insert(QStringLiteral("XDG_DATA_HOME"), m_dir.path() + QStringLiteral("/data"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_dir.path());
    m_bus.setProcessEnvironment(env);
    m_bus.start(QStringLiteral("dbus-daemon"),
                {QStringLiteral("--session"), QStringLiteral("--nofork"),
                 QStringLiteral("--print-address=1")});
    // --print-address=1 writes the bus address to standard output. If nothing arrives within 10 s,
    // address stays empty and the keyring is not started.
    if (!m_bus.waitForReadyRead(10000)) return;
    address = m_bus.readLine().trimmed();
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QString::fromUtf8(address));
    m_keyring.setProcessEnvironment(env);
    m_keyring.start(QStringLiteral("gnome-keyring-daemon"),
                    {QStringLiteral("--foreground"), QStringLiteral("--unlock"),
                     QStringLiteral("--components=secrets")});
    m_keyring.waitForStarted();
    // With --unlock the daemon reads the keyring password from standard input; closing the channel
    // ends that input.
    m_keyring.write("keyring-test");
    m_keyring.closeWriteChannel();
    // Ready once the keyring owns its name on the bus; waiting on the process lets
    // the password through to it.
    for (int i = 0; i < 100 && !ready(env); ++i)
        m_keyring.waitForFinished(100);
}

// Asks the bus for its list of names, waiting up to 5 s. It is ready only when
// org.freedesktop.secrets appears in the reply.
bool PrivateKeyring::ready(const QProcessEnvironment &env) {
    QProcess list;
    list.setProcessEnvironment(env);
    list.start(QStringLiteral("dbus-send"),
               {QStringLiteral("--session"), QStringLiteral("--print-reply"),
                QStringLiteral("--dest=org.freedesktop.DBus"),
                QStringLiteral("/org/freedesktop/DBus"),
                QStringLiteral("org.freedesktop.DBus.ListNames")});
    list.waitForFinished(5000);
    return list.readAllStandardOutput().contains("org.freedesktop.secrets");
}

} // namespace send_test
