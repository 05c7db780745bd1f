/*
 * Checks the shipped message catalogue and the form catalogues kept under the source resources'
 * Locale folder. The first test installs the message catalogue over a temporary copy of the
 * program data, checks the chosen font and looks up every msg_ key the program's sources name,
 * then puts the previous catalogue back. The other tests read the files directly as tab-separated
 * lines of key, English text and Japanese text, and hold them to format rules: no byte order mark,
 * unique keys, both languages present and equal placeholder counts.
 */
#include "locale/cls_LocalDefaultFont.h"
#include "locale/cls_LOCALSwitch.h"
#include "locale/MessageCatalogue.h"
#include "platform/Messages.h"
#include "platform/Services.h"

#include "RecordingMessageBox.h"
#include "TempHome.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFontDatabase>
#include <QMap>
#include <QRegularExpression>
#include <QSet>

namespace {

QString shippedCatalogue() {
    return testing_support::sourceResources() + "/Locale/__Message.txt";
}

// Every message key the program's sources name, with the first file naming it.
QMap<QString, QString> keysUsedBySources() {
    // The leading word boundary keeps a key from matching inside a longer identifier: "xmsg_A"
    // yields nothing, while "msg_A_1" is taken whole.
    static const QRegularExpression key(QStringLiteral("\\bmsg_[A-Za-z0-9_]+"));
    QMap<QString, QString> keys;
    const QString root = QStringLiteral(QUILLO_SOURCE_DIR);
    // The folder list comes from the build as one comma-separated string, so "src,app" gives two
    // folders, each searched with its subfolders under the root.
    const QStringList folders = QStringLiteral(QUILLO_SOURCE_FOLDERS).split(',');
    for (const QString &folder : folders) {
        QDirIterator files(root + '/' + folder, {"*.cpp", "*.h"}, QDir::Files,
                           QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            // A file that cannot be opened is skipped without failing the test, so its keys go
            // unchecked.
            if (!file.open(QIODevice::ReadOnly)) continue;
            const QString text = QString::fromUtf8(file.readAll());
            // Only the first file seen for a key is recorded, so the failure message names one
            // user even when many files use the key.
            for (const QRegularExpressionMatch &match : key.globalMatch(text))
                if (!keys.contains(match.captured()))
                    keys.insert(match.captured(), file.fileName());
        }
    }
    return keys;
}

} // namespace

TEST(ShippedCatalogue, LoadsAndHoldsEveryKeyTheSourcesUse) {
    testing_support::TempHome home; // a copy of the shipped program data
    testing_support::RecordingMessageBox boxes;
    const platform::IMessageCatalogue *previous = platform::catalogue();
    // Installing replaces the process-wide catalogue; the one saved above is restored at the end
    // so later tests do not run against this copy.
    ASSERT_TRUE(localization::installMessageCatalogue());
    EXPECT_TRUE(boxes.shown().isEmpty());
    // The designed font, or the first of the other listed fonts installed here.
    const QString font = localization::defaultFont().DefaultFont();
    // The designed family passes even when it is not installed; any other answer must be a family
    // this machine has.
    EXPECT_TRUE(font == "Noto Sans CJK JP" || QFontDatabase::hasFamily(font)) << font.toStdString();
    EXPECT_EQ(platform::messageText("msg_InvalidFile", {"a.qlo"}),
              "'a.qlo' is not a valid file for this program.");

    const QMap<QString, QString> used = keysUsedBySources();
    for (auto it = used.cbegin(); it != used.cend(); ++it)
        EXPECT_FALSE(platform::messageText(it.key()).isEmpty())
            << it.key().toStdString() << " (used in " << it.value().toStdString()
            << ") has no text in resources/Locale/__Message.txt";
    platform::setCatalogue(previous);
}

TEST(ShippedCatalogue, EveryEntryIsAUniqueKeyWithAnEnglishText) {
    QFile file(shippedCatalogue());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_FALSE(bytes.startsWith("\xEF\xBB\xBF")) << "UTF-8 without byte order mark";

    QSet<QString> seen;
    int line = 0;
    for (const QByteArray &raw : bytes.split('\n')) {
        ++line;
        if (raw.isEmpty()) continue;
        const QStringList fields = QString::fromUtf8(raw).split('\t');
        const QString key = fields[0].trimmed();
        EXPECT_TRUE(key.startsWith("msg_")) << "line " << line;
        // Keys are compared in lower case, so "msg_Foo" and "msg_foo" count as one duplicated key.
        EXPECT_FALSE(seen.contains(key.toLower())) << "duplicate " << key.toStdString();
        seen.insert(key.toLower());
        // A line with a key and no tab at all fails here, just as one whose English field is
        // blank.
        EXPECT_TRUE(fields.size() >= 2 && !fields[1].trimmed().isEmpty())
            << key.toStdString() << " has no English text";
    }
    EXPECT_GT(seen.size(), 0);
}

// Every shipped catalogue, the messages' and each form's, carries both languages on every
// line; a form catalogue that left a text out would show English in a Japanese window.
TEST(ShippedCatalogue, EveryLineHasBothLanguages) {
    const QDir folder(testing_support::sourceResources() + "/Locale");
    const QStringList files = folder.entryList({"__Message.txt", "frm_*.txt"}, QDir::Files);
    ASSERT_GT(files.size(), 1);
    for (const QString &name : files) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        int line = 0;
        for (const QByteArray &raw : file.readAll().split('\n')) {
            ++line;
            // Trimming the whole line first drops a trailing tab, so "key\tEnglish\t" splits into
            // two fields and is reported as having no Japanese text.
            const QStringList fields = QString::fromUtf8(raw).trimmed().split('\t');
            // A blank line splits into one empty field and is skipped.
            if (fields[0].isEmpty()) continue;
            const auto text = [&fields](int index) {
                return index < fields.size() ? fields[index].trimmed() : QString();
            };
            // A further field would be read as the Japanese text.
            EXPECT_LE(fields.size(), 3) << name.toStdString() << ":" << line << " ("
                                        << fields[0].toStdString() << ") has extra fields";
            EXPECT_FALSE(text(1).isEmpty())
                << name.toStdString() << ":" << line << " has no English text";
            EXPECT_FALSE(text(2).isEmpty()) << name.toStdString() << ":" << line << " ("
                                            << fields[0].toStdString() << ") has no Japanese text";
            // Placeholders are filled in order, so both languages need the same number.
            EXPECT_EQ(text(1).count("@@"), text(2).count("@@"))
                << name.toStdString() << ":" << line;
        }
    }
}
