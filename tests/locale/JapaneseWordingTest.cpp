#include "locale/cls_LocalDefaultFont.h"
#include "locale/cls_LOCALMaster.h"
#include "locale/cls_LOCALSwitch.h"

#include "TempHome.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace {

struct Finding {
    QString key;
    QString text;
};

// Every Japanese text of one shipped catalogue, read by the program's own reader so that a
// marker the reader fails to turn into a line break is seen as the user would see it.
QList<Finding> japaneseTexts(const QString &path) {
    cls_LocalDefaultFont font;
    cls_LOCALMaster master(font);
    cls_LOCALSwitch catalogue(master);
    catalogue.of_Load(path);
    master.setLocaleIndex(1);

    QList<Finding> texts;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return texts;
    for (const QByteArray &raw : file.readAll().split('\n')) {
        const QString key = QString::fromUtf8(raw).section('\t', 0, 0).trimmed();
        if (!key.isEmpty()) texts.append({key, catalogue.of_LoadString(key)});
    }
    return texts;
}

const QRegularExpression &japaneseLetter() {
    static const QRegularExpression letter(
        QStringLiteral("[\\x{3040}-\\x{30FF}\\x{4E00}-\\x{9FFF}]"));
    return letter;
}

// What a native reader marks in a Japanese text: a wording the catalogue spells one way
// throughout, ASCII punctuation among Japanese letters, a marker shown as it is.
QStringList faultsOf(const QString &text) {
    static const struct {
        const char *pattern;
        const char *fault;
    } rules[] = {
        // One long-vowel style: the word always ends in the long-vowel mark.
        {"コンピュータ(?!ー)", "コンピューター"},
        {"フォルダ(?!ー)", "フォルダー"},
        {"プリンタ(?!ー)", "プリンター"},
        {"ブラウザ(?!ー)", "ブラウザー"},
        {"サーバ(?!ー)", "サーバー"},
        {"[\\x{3040}-\\x{30FF}\\x{4E00}-\\x{9FFF}][,.!?:;]", "ASCII punctuation after Japanese"},
        {"\\.\\.\\.", "ASCII ellipsis"},
        {"'@@'", "ASCII quotes around a name"},
        {"(?i)vb[a-z]+", "leftover marker"},
    };
    QStringList faults;
    if (!text.contains(japaneseLetter())) return faults;
    for (const auto &rule : rules)
        if (text.contains(QRegularExpression(QString::fromUtf8(rule.pattern))))
            faults << QString::fromUtf8(rule.fault);
    return faults;
}

} // namespace

TEST(JapaneseWording, ScanFindsEachKindOfFault) {
    const struct {
        const char *text;
        const char *fault; // empty: the text reads cleanly
    } cases[] = {
        {"コンピュータを確認してください。", "コンピューター"},
        {"フォルダの中", "フォルダー"},
        {"プリンタに送る", "プリンター"},
        {"Web ブラウザで開く", "ブラウザー"},
        {"サーバに接続", "サーバー"},
        {"よろしいですか?", "ASCII punctuation after Japanese"},
        {"説明, 日付", "ASCII punctuation after Japanese"},
        {"ヒント:", "ASCII punctuation after Japanese"},
        {"保存(&S)...", "ASCII ellipsis"},
        {"ファイル '@@' を開けません", "ASCII quotes around a name"},
        {"印刷できませんでした vbNewLine", "leftover marker"},
        {"コンピューターとフォルダーとサーバー", ""},
        {"よろしいですか？ 説明、日付 (Ctrl+Q) 保存(&S)…「@@」", ""},
        {"Are you sure? vbNewLine ...", ""}, // no Japanese: English is not judged here
    };
    for (const auto &row : cases) {
        const QStringList faults = faultsOf(QString::fromUtf8(row.text));
        if (*row.fault)
            EXPECT_EQ(faults, QStringList{QString::fromUtf8(row.fault)}) << row.text;
        else
            EXPECT_TRUE(faults.isEmpty()) << row.text;
    }
}

TEST(JapaneseWording, ShippedCataloguesReadNaturally) {
    const QDir folder(testing_support::sourceResources() + "/Locale");
    const QStringList files = folder.entryList({"__Message.txt", "frm_*.txt"}, QDir::Files);
    ASSERT_GT(files.size(), 1);
    int japanese = 0;
    for (const QString &name : files) {
        for (const Finding &entry : japaneseTexts(folder.filePath(name))) {
            japanese += entry.text.contains(japaneseLetter()) ? 1 : 0;
            const QStringList faults = faultsOf(entry.text);
            EXPECT_TRUE(faults.isEmpty())
                << name.toStdString() << " " << entry.key.toStdString() << ": "
                << faults.join(", ").toStdString() << " in \"" << entry.text.toStdString() << "\"";
        }
    }
    // The reader really handed back Japanese texts to judge.
    EXPECT_GT(japanese, 0);
}

// A message whose last field ends in a line-break marker keeps that break in both languages.
TEST(JapaneseWording, PrintFailureMessageEndsInALineBreak) {
    const QString path = testing_support::sourceResources() + "/Locale/__Message.txt";
    cls_LocalDefaultFont font;
    cls_LOCALMaster master(font);
    cls_LOCALSwitch catalogue(master);
    catalogue.of_Load(path);
    for (int language : {0, 1}) {
        master.setLocaleIndex(language);
        const QString text = catalogue.of_LoadString("msg_FailedToPrintPage");
        EXPECT_TRUE(text.endsWith('\n')) << language << " " << text.toStdString();
        EXPECT_FALSE(text.contains("vbNewLine", Qt::CaseInsensitive)) << text.toStdString();
    }
}
