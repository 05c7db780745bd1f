// The help pages against the windows they describe: every caption a page names in bold is
// one the window shows in that language, every picture a page shows was grabbed by the
// build, and every window that offers help has a page in both languages.
#include "document/cls_ProductInfo.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

namespace {

const QString kSource = QStringLiteral(QUILLO_SOURCE_DIR);
const QString kProgram = QStringLiteral(QUILLO_PROGRAM_FOLDER);
const char *const kLanguages[] = {"en", "ja"};

QString readText(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The text of an HTML fragment: the entities the pages use, decoded.
QString htmlText(QString html) {
    return html.replace(QStringLiteral("&lt;"), QStringLiteral("<"))
        .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
        .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
        .replace(QStringLiteral("&#x27;"), QStringLiteral("'"))
        .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
}

// A caption as a sentence names it: without its access key ("&Save", "保存(&S)"), its
// shortcut, underlining, and the colon or dots that end it.
QString plainCaption(QString text) {
    static const QRegularExpression accessKey(QStringLiteral("\\(&.\\)|\\(<u>.</u>\\)"));
    static const QRegularExpression ending(QStringLiteral("\\s*(\\.\\.\\.|…|:|：)$"));
    text = text.section(QLatin1Char('\t'), 0, 0);
    text.remove(accessKey);
    text.remove(QStringLiteral("<u>")).remove(QStringLiteral("</u>"));
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    text = text.trimmed();
    text.remove(ending);
    return text.trimmed();
}

// The captions and tool tips (what a picture button shows under the pointer) a window's
// catalogue gives its controls in one language (0 or 1).
QSet<QString> captionsOf(const QString &form, int language) {
    QSet<QString> captions;
    const QString text = readText(kSource + QStringLiteral("/resources/Locale/") + form + ".txt");
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        const QStringList fields = line.split(QLatin1Char('\t'));
        if (fields.size() < 3) continue;
        captions.insert(plainCaption(fields.at(1 + language)));
    }
    return captions;
}

struct Page {
    QString path;
    QString text;
    QStringList windows; // the windows whose captions the page names
};

QList<Page> pages(const char *language) {
    static const QRegularExpression windows(
        QStringLiteral("<meta name=\"quillo-windows\" content=\"([^\"]*)\">"));
    QList<Page> found;
    const QString folder = kSource + QStringLiteral("/resources/help/") + language;
    QDirIterator each(folder, {"*.htm", "*.htm.in"}, QDir::Files);
    while (each.hasNext()) {
        Page page{each.next(), {}, {}};
        page.text = readText(page.path);
        const QRegularExpressionMatch match = windows.match(page.text);
        if (match.hasMatch())
            page.windows = match.captured(1).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        found << page;
    }
    return found;
}

TEST(HelpPages, EveryBoldCaptionIsOnItsWindowInThatLanguage) {
    static const QRegularExpression bold(QStringLiteral("<strong>(.*?)</strong>"));
    for (int language : {0, 1}) {
        const QList<Page> all = pages(kLanguages[language]);
        ASSERT_FALSE(all.isEmpty()) << "the pages of " << kLanguages[language] << " were read";
        for (const Page &page : all) {
            SCOPED_TRACE(page.path.toStdString());
            QSet<QString> captions;
            for (const QString &form : page.windows) {
                const QSet<QString> own = captionsOf(form, language);
                EXPECT_FALSE(own.isEmpty()) << form.toStdString() << " has no catalogue";
                captions.unite(own);
            }
            for (auto match = bold.globalMatch(page.text); match.hasNext();) {
                // "&" in a page is a caption's own "&", which a catalogue writes "&&".
                const QString named =
                    plainCaption(htmlText(match.next().captured(1)).replace("&", "&&"));
                EXPECT_TRUE(captions.contains(named))
                    << "\"" << named.toStdString() << "\" is no caption of "
                    << page.windows.join(' ').toStdString();
            }
        }
    }
}

// The catalogue names read in the same way the sentences name them.
TEST(HelpPages, CaptionsAreComparedWithoutKeysShortcutsAndEndings) {
    const struct {
        QString catalogue, named;
    } cases[] = {
        {"Sa&ve Mail As...", "Save Mail As"},
        {"名前を付けてメールを保存(&V)…", "名前を付けてメールを保存"},
        {"D&ate (yyyy/mm/dd):", "Date (yyyy/mm/dd)"},
        {"&Save Mail\tCtrl+S", "Save Mail"},
        {"<u>M</u>ail", "Mail"},
        {"メール(<u>M</u>)", "メール"},
        {"Fish && Chips", "Fish & Chips"},
        {"今日より前の日数(&B):", "今日より前の日数"},
        {"To ->", "To ->"},
    };
    for (const auto &each : cases)
        EXPECT_EQ(plainCaption(each.catalogue), each.named) << each.catalogue.toStdString();
}

TEST(HelpPages, EveryPictureIsAGrabOfAWindowThePageDescribes) {
    static const QRegularExpression picture(QStringLiteral("<img src=\"pictures/([^\"]+)\\.png\""));
    for (const char *language : kLanguages) {
        for (const Page &page : pages(language)) {
            SCOPED_TRACE(page.path.toStdString());
            for (auto match = picture.globalMatch(page.text); match.hasNext();) {
                // "frm_ListEdit-SpecialDays": the window in one of its uses.
                const QString form = match.next().captured(1);
                EXPECT_TRUE(page.windows.contains(form.section(QLatin1Char('-'), 0, 0)))
                    << form.toStdString();
                const QString grabbed =
                    kProgram + "/help/" + language + "/pictures/" + form + ".png";
                EXPECT_GT(QFileInfo(grabbed).size(), 0) << grabbed.toStdString();
            }
        }
    }
}

// The windows that offer help: a Help button in their catalogue, or F1 handled in their
// source (a file named after the window, or after it with a suffix: frm_PageKeys.cpp).
QSet<QString> windowsWithHelp() {
    QSet<QString> forms;
    QStringList all;
    for (const QFileInfo &catalogue :
         QDir(kSource + "/resources/Locale").entryInfoList({"frm_*.txt"}, QDir::Files)) {
        all << catalogue.completeBaseName();
        if (readText(catalogue.filePath()).contains(QStringLiteral("\ncmd_Help")))
            forms.insert(catalogue.completeBaseName());
    }
    std::sort(all.begin(), all.end(), [](const QString &a, const QString &b) {
        return a.size() > b.size(); // the longest name a source file starts with is its window
    });
    static const QRegularExpression f1(QStringLiteral("installHelpKey\\(|Qt::Key_F1\\b"));
    // The program's own folders: not the tests, nor build trees inside the source.
    for (const QString &folder : QDir(kSource).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (folder == QLatin1String("tests") || folder.startsWith(QLatin1String("build"))) continue;
        QDirIterator sources(kSource + "/" + folder, {"frm_*.cpp"}, QDir::Files,
                             QDirIterator::Subdirectories);
        while (sources.hasNext()) {
            const QString path = sources.next();
            const QString name = QFileInfo(path).completeBaseName();
            const auto form = std::find_if(
                all.begin(), all.end(), [&](const QString &each) { return name.startsWith(each); });
            if (form != all.end() && f1.match(readText(path)).hasMatch()) forms.insert(*form);
        }
    }
    return forms;
}

TEST(HelpPages, EveryWindowThatOffersHelpHasAPageInBothLanguages) {
    const QSet<QString> offering = windowsWithHelp();
    // The main window, a dialog and the page window are among them, or the scan broke.
    for (const char *known : {"frm_Quillo", "frm_MailParm", "frm_Page"})
        EXPECT_TRUE(offering.contains(QLatin1String(known))) << known;
    for (const char *language : kLanguages) {
        QSet<QString> described;
        for (const Page &page : pages(language))
            for (const QString &form : page.windows)
                if (page.text.contains("pictures/" + form + ".png") ||
                    page.text.contains("pictures/" + form + "-"))
                    described.insert(form);
        for (const QString &form : offering)
            EXPECT_TRUE(described.contains(form))
                << form.toStdString() << " has no page with its picture in " << language;
    }
}

// "Contacting us" as the build writes it: the addresses of the product's settings, with no
// placeholder of its template left.
TEST(HelpPages, ContactPageGivesTheProductsOwnAddresses) {
    for (const char *language : kLanguages) {
        const QString path = kProgram + "/help/" + language + "/frm_TechSupport.htm";
        SCOPED_TRACE(path.toStdString());
        const QString page = readText(path);
        ASSERT_FALSE(page.isEmpty());
        EXPECT_TRUE(page.contains("href=\"mailto:" + cls_ProductInfo::ContactMail + "\""));
        EXPECT_TRUE(page.contains("href=\"" + cls_ProductInfo::ReportAddress + "\""));
        EXPECT_TRUE(page.contains("href=\"" + cls_ProductInfo::HomeAddress + "\""));
        static const QRegularExpression placeholder(QStringLiteral("@[A-Z]+@"));
        EXPECT_FALSE(placeholder.match(page).hasMatch());
    }
}

} // namespace
