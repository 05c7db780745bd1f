#pragma once

#include <QString>

// The SMTP password in the desktop's keyring (a Secret Service), never in a file.
namespace passwordstore {

enum class Result { Done, NotFound, NoKeyring, Failed };

// The keyring entry of one account on one server.
QString keyFor(const QString &userEMail, const QString &host);
// Each waits for the keyring's answer; why says what went wrong.
Result save(const QString &key, const QString &password, QString *why = nullptr);
Result load(const QString &key, QString &password, QString *why = nullptr);
Result remove(const QString &key, QString *why = nullptr);

} // namespace passwordstore
