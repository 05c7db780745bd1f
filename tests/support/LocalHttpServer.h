#pragma once

#include <QProcess>
#include <QString>

namespace testing_support {

// Python's own HTTP server serving folder on 127.0.0.1, on a port the system picked free.
// port() is 0 when it did not start. Stopped with the object.
class LocalHttpServer {
public:
    explicit LocalHttpServer(const QString &folder) {
        m_server.start(QStringLiteral("python3"),
                       {QStringLiteral("-u"), QStringLiteral("-m"), QStringLiteral("http.server"),
                        QStringLiteral("0"), QStringLiteral("--bind"), QStringLiteral("127.0.0.1"),
                        QStringLiteral("--directory"), folder});
        // "Serving HTTP on 127.0.0.1 port 41234 (http://127.0.0.1:41234/) ..."
        QByteArray said;
        while (!said.contains(" port ") || !said.contains('(')) {
            if (!m_server.waitForReadyRead(10000)) return;
            said += m_server.readAllStandardOutput();
        }
        m_port = said.mid(said.indexOf(" port ") + 6).split(' ').value(0).toInt();
    }
    ~LocalHttpServer() {
        m_server.kill();
        m_server.waitForFinished();
    }
    LocalHttpServer(const LocalHttpServer &) = delete;
    LocalHttpServer &operator=(const LocalHttpServer &) = delete;

    int port() const { return m_port; }
    // The address of a file in the served folder.
    QString address(const QString &file) const {
        return QStringLiteral("http://127.0.0.1:%1/%2").arg(m_port).arg(file);
    }

private:
    QProcess m_server;
    int m_port = 0;
};

} // namespace testing_support
