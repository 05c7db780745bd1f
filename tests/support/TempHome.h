#pragma once

#include <QString>
#include <QTemporaryDir>

namespace testing_support {

// A fresh program folder for one test: QUILLO_HOME points into a temporary folder that
// holds a copy of the shipped program data; the old setting comes back at the end.
class TempHome {
public:
    explicit TempHome(bool withProgramData = true);
    ~TempHome();

    // The program folder, ending in "/".
    QString path() const;
    // Writes a file under the program folder (folders made as needed).
    QString write(const QString &relative, const QByteArray &content) const;

private:
    QTemporaryDir m_dir;
    QByteArray m_oldHome;
    bool m_hadHome;
};

// The source tree's resources/ folder (the shipped program data).
QString sourceResources();

} // namespace testing_support
