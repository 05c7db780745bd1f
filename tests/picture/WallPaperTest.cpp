/*
 * Tests cls_WallPaper::setWallPaper against the real gsettings tool, with the settings redirected
 * into a temporary folder. ScopedEnv sets environment variables for one test and restores them
 * when it is destroyed. gsettingsGet reads a background key back through the same tool. One test
 * checks that both the light and the dark picture URI are written; the other checks that a missing
 * file, a folder, a missing setting schema and a missing tool each throw InvalidPropertyValue.
 */
#include "picture/cls_WallPaper.h"
#include "util/InvalidPropertyValue.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QUrl>

namespace {

// Sets environment variables for one test and puts them back after.
class ScopedEnv {
public:
    void set(const char *name, const QByteArray &value) {
        // The old value and whether the variable existed are saved before overwriting, so the
        // destructor can unset a variable that was unset before instead of leaving it empty.
        m_saved.append({name, qgetenv(name), qEnvironmentVariableIsSet(name)});
        qputenv(name, value);
    }
    ~ScopedEnv() {
        // Restoring newest first means a variable set twice ends with the value it had before the
        // first set.
        for (auto it = m_saved.crbegin(); it != m_saved.crend(); ++it) {
            if (it->had)
                qputenv(it->name, it->value);
            else
                qunsetenv(it->name);
        }
    }

private:
    struct Saved {
        const char *name;
        QByteArray value;
        bool had;
    };
    QList<Saved> m_saved;
};

QString gsettingsGet(const QString &key) {
    QProcess process;
    process.start(QStringLiteral("gsettings"),
                  {QStringLiteral("get"), QStringLiteral("org.gnome.desktop.background"), key});
    process.waitForFinished();
    // gsettings prints string values in single quotes, which is why the checks below wrap the
    // expected URI in quotes.
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

} // namespace

// The real settings tool, writing to a settings file of the test's own.
TEST(WallPaper, SetsTheDesktopPictureThroughItsSettings) {
    QTemporaryDir dir;
    ScopedEnv env;
    env.set("XDG_CONFIG_HOME", QFile::encodeName(dir.filePath("config")));
    env.set("GSETTINGS_BACKEND", "keyfile");
    const QString picture = dir.filePath("Wall Paper.bmp");
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    ASSERT_TRUE(image.save(picture));

    cls_WallPaper().setWallPaper(picture);
    // The space in the file name becomes %20 in the fully encoded URI, and that encoded form is
    // what the settings must hold.
    const QString uri = QUrl::fromLocalFile(picture).toString(QUrl::FullyEncoded);
    EXPECT_TRUE(uri.contains(QLatin1String("Wall%20Paper.bmp")));
    EXPECT_EQ(gsettingsGet(QStringLiteral("picture-uri")), "'" + uri + "'");
    EXPECT_EQ(gsettingsGet(QStringLiteral("picture-uri-dark")), "'" + uri + "'");
}

TEST(WallPaper, FailsWithError380WithoutPictureOrSetting) {
    QTemporaryDir dir;
    const QString picture = dir.filePath("wall.bmp");
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    ASSERT_TRUE(image.save(picture));

    ScopedEnv isolated; // whatever happens, the user's own desktop is not touched
    isolated.set("GSETTINGS_BACKEND", "memory");
    isolated.set("XDG_CONFIG_HOME", QFile::encodeName(dir.filePath("config")));

    EXPECT_THROW(cls_WallPaper().setWallPaper(dir.filePath("missing.bmp")), InvalidPropertyValue);
    EXPECT_THROW(cls_WallPaper().setWallPaper(dir.path()), InvalidPropertyValue);

    {
        ScopedEnv env; // a desktop without the wallpaper setting
        // With XDG_DATA_DIRS pointing only at the temporary folder, no installed setting schema is
        // found.
        env.set("XDG_DATA_DIRS", QFile::encodeName(dir.path()));
        EXPECT_THROW(cls_WallPaper().setWallPaper(picture), InvalidPropertyValue);
    }
    ScopedEnv env; // a system without the settings tool
    // With PATH reduced to the temporary folder, the gsettings tool cannot be found.
    env.set("PATH", QFile::encodeName(dir.path()));
    EXPECT_THROW(cls_WallPaper().setWallPaper(picture), InvalidPropertyValue);
}
