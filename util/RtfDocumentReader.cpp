/*
 * Turns rich text into a QTextDocument by running an RtfReader with a DocumentBuilder as its
 * handler. The builder mirrors the reader's groups with a stack of character and paragraph states.
 * It collects plain characters in a pending string and inserts them with the current character
 * format just before any format change or group boundary. Each paragraph separator, and the end of
 * input, applies the paragraph being built to the cursor's block; a separator then opens a new
 * block, and consecutive bullet paragraphs share one disc list.
 */
#include "util/RtfDocumentReader.h"

#include "util/RtfReader.h"

#include <QList>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>

namespace {

// Font -1 means none chosen, which charFormat reads as the document's default font; 24 half-points
// is 12 point.
struct CharState {
    int font = -1;
    int halfPoints = 24;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    int color = 0;
};

// A group's paragraph settings; whether a paragraph is a bullet is said anew in each one.
struct ParagraphState {
    Qt::Alignment alignment = Qt::AlignLeft;
    int spaceBefore = 0;
    int spaceAfter = 0;
    bool bullet = false;
};

struct GroupState {
    CharState chars;
    ParagraphState paragraph;
};

// Builds the document from what the reader reports: runs of text with one character
// format, and blocks with their paragraph format.
class DocumentBuilder final : public IRtfHandler {
public:
    DocumentBuilder(const QString &rtf, QTextDocument &document, double twipsPerPixel)
        : m_reader(rtf, *this), m_document(document), m_cursor(&document), m_twips(twipsPerPixel) {}

    // The cursor is made again after clear so it stands in the emptied document; the last
    // paragraph is finished after reading because no separator follows it.
    void run() {
        m_document.clear();
        m_cursor = QTextCursor(&m_document);
        m_stack = {GroupState()};
        m_reader.read();
        flushText();
        finishParagraph();
    }

    void character(QChar c, const Span &) override {
        if (c != QChar::ParagraphSeparator) {
            m_pendingText += c;
            return;
        }
        flushText();
        finishParagraph();
        // A fresh block: the next paragraph is not in the previous one's list.
        m_cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
        // No code sets the group's own bullet, only m_paragraph's, so the new paragraph starts
        // without one.
        m_paragraph = m_stack.last().paragraph;
    }

    void controlWord(const QString &word, bool hasParameter, int parameter,
                     const QString &destination) override {
        // An empty destination means body text; otherwise it names a hidden destination, where
        // only bullet markers matter, such as the "pntext" word opening a bullet's text.
        if (destination.isEmpty())
            textWord(word, hasParameter, parameter);
        else if (destination == QLatin1String("pntext") ||
                 destination == QLatin1String("listtext") ||
                 (destination == QLatin1String("pn") && word == QLatin1String("pnlvlblt")))
            m_paragraph.bullet = true; // the paragraph being built is a bullet
    }

    void groupOpened() override {
        // Text before the brace keeps the outer format; the new group starts as a copy of the
        // outer one, so "{\b x}" makes only x bold.
        flushText();
        m_stack.append(m_stack.last());
    }

    void groupClosed() override {
        flushText();
        // The bottom group is never popped, so a stray closing brace leaves the state intact.
        if (m_stack.size() > 1) m_stack.removeLast();
    }

private:
    void textWord(const QString &word, bool hasParameter, int parameter) {
        GroupState &s = m_stack.last();
        CharState &ch = s.chars;
        // "\b" and "\b1" switch on, "\b0" switches off.
        const bool on = !hasParameter || parameter != 0;
        if (word == QLatin1String("plain")) {
            flushText();
            ch = CharState();
        } else if (word == QLatin1String("f")) {
            flushText();
            ch.font = parameter;
        } else if (word == QLatin1String("fs")) {
            flushText();
            // \fs0 or a negative size is ignored and the previous size stays.
            if (parameter > 0) ch.halfPoints = parameter;
        } else if (word == QLatin1String("b")) {
            flushText();
            ch.bold = on;
        } else if (word == QLatin1String("i")) {
            flushText();
            ch.italic = on;
        } else if (word == QLatin1String("ul") || word == QLatin1String("uld") ||
                   word == QLatin1String("uldb") || word == QLatin1String("ulw")) {
            flushText();
            ch.underline = on;
        } else if (word == QLatin1String("ulnone")) {
            flushText();
            ch.underline = false;
        } else if (word == QLatin1String("strike") || word == QLatin1String("striked")) {
            flushText();
            ch.strike = on;
        } else if (word == QLatin1String("cf")) {
            flushText();
            ch.color = parameter;
        } else if (word == QLatin1String("pard")) {
            flushText();
            s.paragraph = ParagraphState();
            m_paragraph = s.paragraph;
        } else if (word == QLatin1String("ql")) {
            // Paragraph words change no text run, so they need no flush; each goes both to the
            // group, for later paragraphs, and to the paragraph being built.
            setAlignment(Qt::AlignLeft);
        } else if (word == QLatin1String("qr")) {
            setAlignment(Qt::AlignRight);
        } else if (word == QLatin1String("qc")) {
            setAlignment(Qt::AlignHCenter);
        } else if (word == QLatin1String("qj")) {
            setAlignment(Qt::AlignJustify);
        } else if (word == QLatin1String("sb")) {
            s.paragraph.spaceBefore = parameter;
            m_paragraph.spaceBefore = parameter;
        } else if (word == QLatin1String("sa")) {
            s.paragraph.spaceAfter = parameter;
            m_paragraph.spaceAfter = parameter;
        } else if (word == QLatin1String("ls") || word == QLatin1String("pnlvlblt")) {
            m_paragraph.bullet = true;
        }
        // Every other control word only changes what this reader does not keep.
    }

    void setAlignment(Qt::Alignment alignment) {
        m_stack.last().paragraph.alignment = alignment;
        m_paragraph.alignment = alignment;
    }

    // Built from the innermost group; a \cf index past the colour table, like the "auto" entry,
    // gives an invalid colour and leaves the foreground unset.
    QTextCharFormat charFormat() const {
        const CharState &ch = m_stack.last().chars;
        QTextCharFormat format;
        // An unknown font number gives an empty family, which is left unset.
        const QString family = m_reader.fontFamily(ch.font >= 0 ? ch.font : m_reader.defaultFont());
        if (!family.isEmpty()) format.setFontFamilies({family});
        format.setFontPointSize(ch.halfPoints / 2.0);
        format.setFontWeight(ch.bold ? QFont::Bold : QFont::Normal);
        format.setFontItalic(ch.italic);
        format.setFontUnderline(ch.underline);
        format.setFontStrikeOut(ch.strike);
        // \cf counts from the table's first entry, which is usually the empty "auto" one.
        if (const QColor color = m_reader.color(ch.color); color.isValid())
            format.setForeground(color);
        return format;
    }

    void flushText() {
        if (m_pendingText.isEmpty()) return;
        m_cursor.insertText(m_pendingText, charFormat());
        m_pendingText.clear();
    }

    // Gives the block being finished its paragraph format and list.
    void finishParagraph() {
        QTextBlockFormat format = m_cursor.blockFormat();
        format.setAlignment(m_paragraph.alignment);
        // Twips to pixels: \sb240 at 15 twips per pixel gives a 16-pixel top margin.
        format.setTopMargin(m_paragraph.spaceBefore / m_twips);
        format.setBottomMargin(m_paragraph.spaceAfter / m_twips);
        m_cursor.setBlockFormat(format);
        if (m_paragraph.bullet) {
            const QTextBlock previous = m_cursor.block().previous();
            // The block joins the previous block's list only when that block was the last bullet
            // finished here; otherwise a new disc list begins, so a plain paragraph between
            // bullets splits them into two lists.
            QTextList *list = previous.isValid() ? previous.textList() : nullptr;
            if (list && m_lastBulletBlock == previous.blockNumber())
                list->add(m_cursor.block());
            else
                m_cursor.createList(QTextListFormat::ListDisc);
            m_lastBulletBlock = m_cursor.block().blockNumber();
        }
    }

    RtfReader m_reader;
    QTextDocument &m_document;
    QTextCursor m_cursor;
    double m_twips;
    QList<GroupState> m_stack;
    ParagraphState m_paragraph;
    // Starts at -2 so it matches no block before the first bullet.
    int m_lastBulletBlock = -2;
    QString m_pendingText;
};

} // namespace

bool RtfDocumentReader::read(const QString &rtf, QTextDocument &document, double twipsPerPixel) {
    // Text that is not rich text leaves an empty document and false; a non-positive scale falls
    // back to 15 twips per pixel, 1440 twips per inch at 96 pixels per inch.
    if (!RtfReader::looksLikeRtf(rtf)) {
        document.clear();
        return false;
    }
    DocumentBuilder(rtf, document, twipsPerPixel > 0 ? twipsPerPixel : 15).run();
    return true;
}
