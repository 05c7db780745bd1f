#pragma once

#include <QByteArray>
#include <QProcess>
#include <QTemporaryDir>

namespace send_test {

// The session bus this process talks to, for the life of the object.
class SessionBus {
public:
    explicit SessionBus(const QByteArray &address);
    ~SessionBus();

private:
    QByteArray m_old;
};

// A private session bus with an unlocked desktop keyring whose files live in a temporary
// folder. It lasts as long as the test program (and no longer, should the program die): a
// bus that goes away under a D-Bus client ends the client's process.
class PrivateKeyring {
public:
    static PrivateKeyring &shared();
    ~PrivateKeyring();

    // Empty when the bus did not start.
    QByteArray address;

private:
    PrivateKeyring();
    static bool ready(const QProcessEnvironment &env);

    QTemporaryDir m_dir;
    QProcess m_bus;
    QProcess m_keyring;
};

} // namespace send_test
