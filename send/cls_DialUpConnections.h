#pragma once

#include <QList>
#include <QString>

// Mail setups already made on this computer, to fill in the connection: Thunderbird
// profiles, Evolution's mail transports, msmtp's "~/.msmtprc" and git's send-email settings.
class cls_DialUpConnections {
public:
    struct Setup {
        QString Account; // the label shown
        QString Name;
        QString Email;
        QString Server;
    };

    // Finds every setup; the index of the last one, -1 for none.
    int of_Get();
    // True when at least one setup is found.
    bool of_Has();
    const QList<Setup> &setups() const { return m_setups; }

private:
    void readThunderbird();
    void readEvolution();
    void readMsmtp();
    void readGit();

    QList<Setup> m_setups;
};
