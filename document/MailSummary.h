#pragma once

#include <optional>
#include <QString>

// What a mail list shows of a package without opening it: the subject, the recipients
// and when it was sent, read from the package's description. Every text comes from the
// package, so each is cut to a line of bounded length with no control characters.
struct MailSummary {
    QString subject;
    QString recipients; // the To and Cc addresses
    QString sent;       // as the description gives it; empty when it was not sent

    static constexpr int MaxTextLength = 120;
    // The largest description member read; real ones are a few kilobytes.
    static constexpr qint64 MaxMemberBytes = 256 * 1024;

    // None when the file is no package, is damaged, or its description is missing or
    // larger than MaxMemberBytes.
    static std::optional<MailSummary> read(const QString &package);
};
