#pragma once

#include "PageTestSupport.h"

#include "controls/lmLabel.h"
#include "document/cls_IOPage.h"
#include "html/cls_HTMLOutlook.h"
#include "html/HtmlWords.h"
#include "html/PageHtmlOutput.h"
#include "locale/MessageCatalogue.h"
#include "page/MessageFrame.h"
#include "page/Twips.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextList>

namespace html_test {

// Half a second of a quiet tone, as a WAVE file.
inline QByteArray waveFile() {
    const int rate = 8000, samples = rate / 2;
    QByteArray data;
    QDataStream out(&data, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    out << quint32(36 + samples * 2);
    out.writeRawData("WAVEfmt ", 8);
    out << quint32(16) << quint16(1) << quint16(1) << quint32(rate) << quint32(rate * 2)
        << quint16(2) << quint16(16);
    out.writeRawData("data", 4);
    out << quint32(samples * 2);
    for (int i = 0; i < samples; ++i)
        out << qint16((i / 10) % 2 ? 800 : -800);
    return data;
}

inline QString readText(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The body with each "cid:" address replaced by the file of its part, as a reader shows it
// once it has taken the parts apart; written into folder with those files.
inline void writeAsReaderShows(const cls_HTMLOutlook &body, const QString &folder,
                               const QString &name) {
    QString html = body.html();
    QDir().mkpath(folder);
    for (const WebPageResource &file : body.resources()) {
        const QString extracted = QStringLiteral("part-") + QFileInfo(file.path).fileName();
        QFile::remove(folder + extracted);
        ASSERT_TRUE(QFile::copy(file.path, folder + extracted));
        html.replace(QStringLiteral("cid:") + file.contentId, htmlwords::url(extracted));
    }
    QFile out(folder + name);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(html.toUtf8());
}

// Pages of real page windows saved as the program saves them, with their Web pages.
class HtmlPageTest : public page_test::PageTest {
protected:
    HtmlPageTest() {
        // The link labels and the product line come from the catalogue.
        static const bool catalogue = localization::installMessageCatalogue();
        EXPECT_TRUE(catalogue);
    }

    // A page with a 3-D title of two frames, a picture and a formatted message, front to
    // back: message, picture, title.
    std::unique_ptr<frm_Page> samplePage(const QString &caption, const QString &titleText) {
        auto page = newPage();
        page->setWindowTitle(caption);
        page->of_SetBackColor(QColor(255, 248, 220));
        auto *title =
            qobject_cast<lmLabel *>(page->icls_DragDrop.of_CreateTitle(titleText, 600, 300, false));
        QFont font(QStringLiteral("DejaVu Serif"));
        font.setPointSize(24);
        font.setBold(true);
        title->setFont(font);
        title->setForeColor(QColor(180, 20, 60));
        title->setFont3D(1);
        twips::setGeometry(title, 600, 300, 6000, 900);
        QWidget *picture = page->icls_DragDrop.of_CreatePicture(
            writePicture(QStringLiteral("my cake.png"), QColor(30, 140, 60), QSize(90, 60)), 4200,
            1500);
        twips::setGeometry(picture, 4200, 1500, 1350, 900);
        auto *message =
            qobject_cast<MessageFrame *>(page->icls_DragDrop.of_CreateMessage(600, 2400, true));
        message->setTextBackColor(QColor(230, 240, 255));
        twips::setGeometry(message, 600, 2400, 4500, 1800);
        writeMessage(*message->text()->document());
        return page;
    }

    static void writeMessage(QTextDocument &document) {
        QTextCursor cursor(&document);
        QTextCharFormat bold;
        bold.setFontFamilies({QStringLiteral("DejaVu Sans")});
        bold.setFontPointSize(14);
        bold.setFontWeight(QFont::Bold);
        bold.setForeground(QColor(0, 90, 0));
        QTextBlockFormat centred;
        centred.setAlignment(Qt::AlignHCenter);
        cursor.setBlockFormat(centred);
        cursor.insertText(QStringLiteral("Dear Anna,"), bold);
        cursor.insertBlock(QTextBlockFormat());
        QTextCharFormat plain;
        plain.setFontFamilies({QStringLiteral("DejaVu Sans")});
        plain.setFontPointSize(11);
        plain.setFontItalic(true);
        plain.setFontUnderline(true);
        cursor.insertText(QStringLiteral("bring cake"), plain);
        cursor.createList(QTextListFormat::ListDisc);
        QTextCharFormat struck = plain;
        struck.setFontItalic(false);
        struck.setFontUnderline(false);
        struck.setFontStrikeOut(true);
        cursor.insertBlock();
        cursor.insertText(QStringLiteral("and candles"), struck);
    }

    // Saves the page as page position of total pages; its page file name is returned.
    QString save(frm_Page &page, int position, int total) {
        const QString file = cls_IOPage().of_Create(work(), QString());
        page.of_SetHtmlOutput(&output);
        EXPECT_EQ(page.of_Save(position, total - 1, file), 0);
        return QFileInfo(file).fileName();
    }

    QString ie(int n) const { return readText(work() + QStringLiteral("$QLO$_ie%1.htm").arg(n)); }
    QString layer(int n) const {
        return readText(work() + QStringLiteral("$QLO$_nc%1.htm").arg(n));
    }

    PageHtmlOutput output;
};

} // namespace html_test
