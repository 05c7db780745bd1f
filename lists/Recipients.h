#pragma once

#include <QString>
#include <QStringList>

// The To, CC and BCC boxes of the recipient chooser hold addresses joined by ";".
namespace recipients {

// The box text with each address appended unless it is empty or already there (compared
// without case as a whole address); ";" between addresses, none at the end.
QString addAddresses(const QString &boxText, const QStringList &addresses);

} // namespace recipients
