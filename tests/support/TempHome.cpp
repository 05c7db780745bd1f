/*
 * Points QUILLO_HOME at a temporary folder for one test, optionally seeded with the shipped
 * resources, and puts the old setting back on destruction; resetAppFolder is called after every
 * change of the variable, in both constructor and destructor.
 */
#include "TempHome.h"

#include "platform/AppFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace testing_support {

QString sourceResources() { return QStringLiteral(QUILLO_SOURCE_RESOURCES); }

TempHome::TempHome(bool withProgramData)
    : m_oldHome(qgetenv("QUILLO_HOME")), m_hadHome(qEnvironmentVariableIsSet("QUILLO_HOME"))
{
    if (withProgramData)
        platform::seedFolder(sourceResources(), m_dir.path());
    qputenv("QUILLO_HOME", QFile::encodeName(m_dir.path()));
    platform::resetAppFolder();
}

TempHome::~TempHome()
{
    // Whether the variable was set at all is kept apart from its value, so an unset variable ends
    // unset rather than empty.
    if (m_hadHome)
        qputenv("QUILLO_HOME", m_oldHome);
    else
        qunsetenv("QUILLO_HOME");
    platform::resetAppFolder();
}

QString TempHome::path() const { return m_dir.path() + QLatin1Char('/'); }

QString TempHome::write(const QString &relative, const QByteArray &content) const
{
    const QString full = path() + relative;
    QDir().mkpath(QFileInfo(full).path());
    QFile file(full);
    if (file.open(QIODevice::WriteOnly))
        file.write(content);
    return full;
}

} // namespace testing_support
