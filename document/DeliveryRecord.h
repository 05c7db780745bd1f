#pragma once

#include <QFile>
#include <QSet>
#include <QString>

// What the server has accepted of one package, kept in a file beside it and synced after
// each accepted recipient, so that a retry or a restart after a crash sends only to the
// recipients not yet accepted. A kill between the server's acceptance and the sync can
// still send that one recipient twice; SMTP gives no way to close that gap.
class DeliveryRecord {
public:
    // Reads the record of package, if any.
    explicit DeliveryRecord(const QString &package);

    static QString pathFor(const QString &package);

    // Recipients are compared as written to the record: on one line.
    bool accepted(const QString &recipient) const;
    int acceptedCount() const { return int(m_accepted.size()); }
    int total() const { return m_total; }
    const QString &lastError() const { return m_lastError; }

    // Each appends a line and syncs it to disk; false when the record cannot be written.
    bool setTotal(int total);
    bool markAccepted(const QString &recipient);
    bool noteError(const QString &error);
    // The package went out whole: the record goes.
    void remove();

    // "Sent to 12 of 40, last error: …" for a package with a record; empty otherwise.
    static QString summary(const QString &package);

private:
    bool append(const QByteArray &kind, const QString &text);

    QString m_path;
    QFile m_file;
    QSet<QString> m_accepted;
    QString m_lastError;
    int m_total = 0;
};
