#pragma once

#include <optional>
#include <QByteArray>
#include <QStringList>

// The path of an archive member taken apart for unpacking into a folder. "\" counts as
// a separator (archives made on other systems use it), "." parts are dropped. A name
// that could land outside the target folder (absolute, "..", a drive letter) has no
// parts: it is refused.
class MemberName {
public:
    // Nothing for a refused name; no parts at all for a name that names only the
    // target folder itself ("./").
    static std::optional<QStringList> parts(const QByteArray &rawName);
    // The name as text: UTF-8 when valid, else Windows-1252 (as older tools wrote it).
    static QString decode(const QByteArray &rawName);
};
