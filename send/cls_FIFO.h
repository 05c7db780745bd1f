#pragma once

#include <QString>
#include <QStringList>

// The mail activity log: the latest texts, the oldest dropped first.
class cls_FIFO {
public:
    // Keeps at most limit entries; a limit below 1 is refused (false) and the old one kept.
    bool setMaxToken(int limit);
    int MaxToken() const { return m_max; }
    bool AddTimeStamp = true;

    void Add(const QString &text);
    // The entries in the order added, joined by CR LF with one CR LF before and after;
    // empty when there are none.
    QString Retrieve() const;
    void Clear() { m_entries.clear(); }

private:
    int m_max = 50;
    QStringList m_entries;
};
