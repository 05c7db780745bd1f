#include "app/UserFolders.h"

#include "platform/AppFolder.h"

#include <QDir>

namespace userfolders {

QString settingsFile() {
    return platform::appFolder() + QStringLiteral("User/User.INI");
}

QString mailBox(const QString &box) {
    return platform::appFolder() + QStringLiteral("User/Mail/") + box + QLatin1Char('/');
}

bool outboxHasMail() {
    // Without QDir::CaseSensitive the pattern ignores letter case, so ".QLO" counts too.
    const QDir outbox(mailBox(QStringLiteral("Outbox")), QStringLiteral("*.qlo"), QDir::NoSort,
                      QDir::Files);
    return !outbox.entryList().isEmpty();
}

} // namespace userfolders
