#pragma once

#include "FakeOpener.h"
#include "platform/MessageBox.h"
#include "platform/Services.h"

#include <gtest/gtest.h>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <ostream>

// Readable failures: gtest finds this through the argument's (global) namespace.
inline void PrintTo(const QString &text, std::ostream *out) {
    *out << '"' << text.toStdString() << '"';
}

namespace util_test {

// Catalogue texts that show their key and values: "key(a|b)", or "key" without values.
class FakeCatalogue final : public platform::IMessageCatalogue {
public:
    FakeCatalogue() : m_previous(platform::setCatalogue(this)) {}
    ~FakeCatalogue() override { platform::setCatalogue(m_previous); }
    QString loadStringEx(const QString &key, const QStringList &values) const override {
        return values.isEmpty() ? key : key + '(' + values.join('|') + ')';
    }

private:
    const platform::IMessageCatalogue *m_previous;
};

// An environment variable set for a scope.
class ScopedEnv {
public:
    ScopedEnv(const char *name, const QString &value)
        : m_name(name), m_old(qgetenv(name)), m_had(qEnvironmentVariableIsSet(name)) {
        qputenv(name, QFile::encodeName(value));
    }
    ~ScopedEnv() {
        if (m_had)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }

private:
    const char *m_name;
    QByteArray m_old;
    bool m_had;
};

// Writes a file (folders made as needed), optionally with a given modification time.
inline QString writeFile(const QString &path, const QByteArray &content,
                         const QDateTime &modified = {}) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(content);
    file.flush(); // a later flush would set the time again
    if (modified.isValid()) file.setFileTime(modified, QFileDevice::FileModificationTime);
    return path;
}

inline QByteArray readFile(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

using testing_support::FakeOpener;

// The box as "key icon buttons default" so a whole box is checked in one comparison.
inline std::string describe(const platform::MessageBoxRequest &box) {
    return QStringLiteral("%1 icon%2 buttons%3 default%4")
        .arg(box.key)
        .arg(int(box.icon))
        .arg(int(box.buttons))
        .arg(box.defaultButton)
        .toStdString();
}

inline std::string box(const QString &key, platform::MsgIcon icon,
                       platform::MsgButtons buttons = platform::MsgButtons::OK,
                       int defaultButton = 1) {
    platform::MessageBoxRequest request;
    request.key = key;
    request.icon = icon;
    request.buttons = buttons;
    request.defaultButton = defaultButton;
    return describe(request);
}

} // namespace util_test
