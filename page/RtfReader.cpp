/*
 * Converts RTF text into a QTextDocument, keeping font family and size, bold, italic, underline,
 * strike, colors, alignment, paragraph spacing and bullet lists. read checks the leading marker,
 * then Parser::run walks the characters once: braces push and pop a copy of the group state,
 * backslashes go through controlSequence to controlSymbol or controlWord, and plain characters go
 * to addText. Each group's destination decides whether words and text fill the font table, the
 * color table, bullet marks, the document or nothing. Body text and raw bytes are buffered and
 * written through the cursor with the current character format only when a format, group or
 * paragraph changes.
 */
#include "page/RtfReader.h"

#include "util/FileText.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QStringDecoder>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>

namespace {

// Where a group's words and text go: Text is the document, Skip discards, FontTable and ColorTable
// fill the tables, BulletText and BulletDefinition only mark the paragraph as a bullet.
enum class Destination { Text, Skip, FontTable, ColorTable, BulletText, BulletDefinition };

struct CharState {
    int font = -1;
    // Size in half points as \fs gives it; 24 becomes 12 point in charFormat.
    int halfPoints = 24;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    // Index into the color table, counting from its first entry.
    int color = 0;
};

struct ParagraphState {
    Qt::Alignment alignment = Qt::AlignLeft;
    int spaceBefore = 0;
    int spaceAfter = 0;
    bool bullet = false;
};

// One per open brace; a new group starts as a copy of its parent, so formatting and destination
// are inherited and undone at the closing brace.
struct GroupState {
    Destination destination = Destination::Text;
    CharState chars;
    ParagraphState paragraph;
    int unicodeSkip = 1;
    bool fontEntryStarted = false;
};

// Destinations whose text is not part of the document.
const QSet<QString> &skippedDestinations() {
    // Built once on first call; consulted only for a word that opens a group or follows \*.
    static const QSet<QString> names = {QStringLiteral("stylesheet"),
                                        QStringLiteral("info"),
                                        QStringLiteral("pict"),
                                        QStringLiteral("object"),
                                        QStringLiteral("header"),
                                        QStringLiteral("headerl"),
                                        QStringLiteral("headerr"),
                                        QStringLiteral("headerf"),
                                        QStringLiteral("footer"),
                                        QStringLiteral("footerl"),
                                        QStringLiteral("footerr"),
                                        QStringLiteral("footerf"),
                                        QStringLiteral("footnote"),
                                        QStringLiteral("listtable"),
                                        QStringLiteral("listoverridetable"),
                                        QStringLiteral("revtbl"),
                                        QStringLiteral("filetbl"),
                                        QStringLiteral("fldinst"),
                                        QStringLiteral("xe"),
                                        QStringLiteral("tc"),
                                        QStringLiteral("template"),
                                        QStringLiteral("rsidtbl"),
                                        QStringLiteral("falt"),
                                        QStringLiteral("themedata"),
                                        QStringLiteral("colorschememapping"),
                                        QStringLiteral("latentstyles"),
                                        QStringLiteral("datastore"),
                                        QStringLiteral("generator"),
                                        QStringLiteral("pgdsctbl"),
                                        QStringLiteral("bkmkstart"),
                                        QStringLiteral("bkmkend"),
                                        QStringLiteral("annotation"),
                                        QStringLiteral("atnid"),
                                        QStringLiteral("atnauthor"),
                                        QStringLiteral("nonshppict"),
                                        QStringLiteral("shp"),
                                        QStringLiteral("userprops"),
                                        QStringLiteral("ftnsep"),
                                        QStringLiteral("ftnsepc"),
                                        QStringLiteral("aftnsep"),
                                        QStringLiteral("aftnsepc"),
                                        QStringLiteral("pnseclvl"),
                                        QStringLiteral("mmathPr"),
                                        QStringLiteral("xmlnstbl"),
                                        QStringLiteral("wgrffmtfilter"),
                                        QStringLiteral("pgdsc")};
    return names;
}

class Parser {
public:
    // The parser keeps a reference to rtf, so it must not outlive that string; twipsPerPixel turns
    // paragraph spacing into pixels.
    Parser(const QString &rtf, QTextDocument &document, double twipsPerPixel)
        : m_in(rtf), m_document(document), m_cursor(&document), m_twips(twipsPerPixel) {}

    void run() {
        // Reading replaces all earlier content. The bottom stack entry is the document's base
        // state, which closeGroup never pops.
        m_document.clear();
        m_cursor = QTextCursor(&m_document);
        m_stack.append(GroupState());
        while (m_pos < m_in.size()) {
            const QChar c = m_in[m_pos];
            if (c == QLatin1Char('{')) {
                ++m_pos;
                flushText();
                // m_groupStart tells controlWord that the next word is the first in the group,
                // which is what lets it name a destination; every other token clears it.
                m_stack.append(m_stack.last());
                m_groupStart = true;
                continue;
            }
            if (c == QLatin1Char('}')) {
                ++m_pos;
                flushText();
                closeGroup();
                m_groupStart = false;
                continue;
            }
            if (c == QLatin1Char('\\')) {
                controlSequence();
                m_groupStart = false;
                continue;
            }
            ++m_pos;
            m_groupStart = false;
            // Bare line breaks only lay out the file; paragraphs come from \par or an escaped
            // break.
            if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) continue;
            if (m_skipChars > 0) {
                --m_skipChars;
                continue;
            }
            addText(QString(c));
        }
        // Trailing text without a closing \par still gets its block's paragraph format and list.
        flushText();
        finishParagraph();
    }

private:
    GroupState &state() { return m_stack.last(); }

    void closeGroup() {
        // A surplus closing brace is ignored instead of popping the base state.
        if (m_stack.size() <= 1) return;
        const GroupState closed = m_stack.takeLast();
        // Bullet marks set inside a \pntext, \listtext or bullet-level \*\pn group are copied to
        // the parent and to the paragraph being built, since they would otherwise vanish with the
        // group.
        if (closed.destination == Destination::BulletText ||
            (closed.destination == Destination::BulletDefinition && closed.paragraph.bullet)) {
            // The paragraph being built is a bullet; keep that past the group.
            state().paragraph.bullet = true;
            m_paragraph.bullet = true;
        }
        // A font entry written as its own group inside the table is finished when that group
        // closes, in case no semicolon finished it already.
        if (closed.destination == Destination::FontTable &&
            state().destination == Destination::FontTable)
            finishFontEntry();
    }

    void controlSequence() {
        ++m_pos; // the backslash
        if (m_pos >= m_in.size()) return;
        const QChar c = m_in[m_pos];
        if (!c.isLetter()) {
            ++m_pos;
            controlSymbol(c);
            return;
        }
        const qsizetype start = m_pos;
        // Control words are ASCII letters only; a parameter is an optional minus and digits, and
        // one following space is eaten as a delimiter. Example: "\fs20 x" gives word fs, parameter
        // 20, and x is the next text.
        while (m_pos < m_in.size() && m_in[m_pos].isLetter() && m_in[m_pos].unicode() < 128)
            ++m_pos;
        const QString word = m_in.mid(start, m_pos - start);
        bool hasParameter = false;
        int parameter = 0;
        const qsizetype numberStart = m_pos;
        if (m_pos < m_in.size() && (m_in[m_pos] == QLatin1Char('-') || m_in[m_pos].isDigit())) {
            ++m_pos;
            while (m_pos < m_in.size() && m_in[m_pos].isDigit())
                ++m_pos;
            // A lone minus fails toInt, so hasParameter stays false and parameter is 0.
            parameter = m_in.mid(numberStart, m_pos - numberStart).toInt(&hasParameter);
        }
        if (m_pos < m_in.size() && m_in[m_pos] == QLatin1Char(' ')) ++m_pos;
        controlWord(word, hasParameter, parameter);
    }

    void controlSymbol(QChar c) {
        switch (c.unicode()) {
        case '\'': {
            const bool ok = m_pos + 2 <= m_in.size();
            const int byte = ok ? m_in.mid(m_pos, 2).toInt(nullptr, 16) : 0;
            m_pos = qMin(m_pos + 2, m_in.size());
            if (m_skipChars > 0) {
                --m_skipChars;
                return;
            }
            if (ok) addByte(char(byte));
            return;
        }
        case '*':
            // \* marks only the next control word as an ignorable destination; controlWord clears
            // the flag.
            m_starred = true;
            return;
        case '~':
            addText(QString(QChar::Nbsp));
            return;
        case '_':
            addText(QString(QChar(0x2011)));
            return;
        // A backslash before a line break acts as \par.
        case '\r':
        case '\n':
            controlWord(QStringLiteral("par"), false, 0);
            return;
        case '\\':
        case '{':
        case '}':
            addText(QString(c));
            return;
        default:
            return; // \- optional hyphen, \: index entries, \| formulas
        }
    }

    void controlWord(const QString &word, bool hasParameter, int parameter) {
        const bool starred = m_starred;
        m_starred = false;
        GroupState &s = state();
        // Only the first word of a group, or one after \*, may set a destination; later words in
        // the group are formatting.
        const bool atGroupStart = m_groupStart;

        // Destinations.
        if (atGroupStart || starred) {
            if (word == QLatin1String("fonttbl")) {
                flushText();
                s.destination = Destination::FontTable;
                return;
            }
            if (word == QLatin1String("colortbl")) {
                s.destination = Destination::ColorTable;
                // No color is under way at the start, so a leading ";" yields the invalid "auto"
                // entry.
                m_colorOpen = false;
                m_red = m_green = m_blue = 0;
                return;
            }
            if (word == QLatin1String("pntext") || word == QLatin1String("listtext")) {
                flushText();
                s.destination = Destination::BulletText;
                return;
            }
            // \*\pn starts a bullet definition whose flag only \pnlvlblt inside it sets.
            if (starred && word == QLatin1String("pn")) {
                s.destination = Destination::BulletDefinition;
                s.paragraph.bullet = false;
                return;
            }
            if (skippedDestinations().contains(word) || starred) {
                // A destination this reader does not know is skipped whole when it is
                // marked as ignorable, and the known ones here never carry document text.
                if (s.destination != Destination::BulletDefinition) {
                    flushText();
                    s.destination = Destination::Skip;
                    return;
                }
            }
        }
        // Skip is copied into every nested group, so the whole skipped subtree is dropped until
        // the group that started it closes.
        if (s.destination == Destination::Skip) return;
        if (s.destination == Destination::FontTable) {
            fontTableWord(word, hasParameter, parameter);
            return;
        }
        if (s.destination == Destination::ColorTable) {
            // Example: \red255\green128\blue0 followed by ";" appends that color; any word here,
            // even an unknown one, marks the entry as holding a color.
            if (word == QLatin1String("red")) m_red = parameter;
            if (word == QLatin1String("green")) m_green = parameter;
            if (word == QLatin1String("blue")) m_blue = parameter;
            m_colorOpen = true;
            return;
        }
        if (s.destination == Destination::BulletDefinition) {
            if (word == QLatin1String("pnlvlblt")) s.paragraph.bullet = true;
            return;
        }
        // Any word inside \pntext or \listtext marks the paragraph as a bullet; its text is
        // dropped by addText.
        if (s.destination == Destination::BulletText) {
            s.paragraph.bullet = true;
            return;
        }
        textWord(word, hasParameter, parameter);
    }

    void fontTableWord(const QString &word, bool hasParameter, int parameter) {
        // \fN starts a new entry and forgets the previous name and charset; \f without a number is
        // ignored.
        if (word == QLatin1String("f") && hasParameter) {
            m_fontNumber = parameter;
            m_fontName.clear();
            m_fontCharset = 0;
        } else if (word == QLatin1String("fcharset")) {
            m_fontCharset = parameter;
        }
    }

    void finishFontEntry() {
        // Nothing is recorded before an \f number is seen, and the number is reset afterwards so a
        // later ";" or group end cannot add it again.
        if (m_fontNumber < 0) return;
        QString name = m_fontName.trimmed();
        if (name.endsWith(QLatin1Char(';'))) name.chop(1);
        // For a duplicate font number the first entry wins.
        if (!m_fonts.contains(m_fontNumber)) {
            m_fonts.insert(m_fontNumber, name.trimmed());
            m_charsets.insert(m_fontNumber, m_fontCharset);
        }
        m_fontNumber = -1;
        m_fontName.clear();
    }

    void textWord(const QString &word, bool hasParameter, int parameter) {
        GroupState &s = state();
        CharState &ch = s.chars;
        // A bare word or a nonzero parameter switches on: \b bolds, \b0 unbolds.
        const bool on = !hasParameter || parameter != 0;
        // Character changes flush buffered text first so it keeps the format it was written in.
        auto charChange = [&] { flushText(); };
        if (word == QLatin1String("par")) {
            flushText();
            // The finished block gets m_paragraph; the new block has empty formats so the previous
            // list and format are not carried over.
            finishParagraph();
            // A fresh block: the next paragraph is not in the previous one's list.
            m_cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
            // The next paragraph starts from the group's paragraph settings, but its bullet must
            // be set again.
            m_paragraph = s.paragraph;
            m_paragraph.bullet = false;
            s.paragraph.bullet = false;
        } else if (word == QLatin1String("line")) {
            addText(QString(QChar::LineSeparator));
        } else if (word == QLatin1String("tab")) {
            addText(QStringLiteral("\t"));
        } else if (word == QLatin1String("emdash")) {
            addText(QString(QChar(0x2014)));
        } else if (word == QLatin1String("endash")) {
            addText(QString(QChar(0x2013)));
        } else if (word == QLatin1String("bullet")) {
            addText(QString(QChar(0x2022)));
        } else if (word == QLatin1String("lquote")) {
            addText(QString(QChar(0x2018)));
        } else if (word == QLatin1String("rquote")) {
            addText(QString(QChar(0x2019)));
        } else if (word == QLatin1String("ldblquote")) {
            addText(QString(QChar(0x201C)));
        } else if (word == QLatin1String("rdblquote")) {
            addText(QString(QChar(0x201D)));
        } else if (word == QLatin1String("u") && hasParameter) {
            addText(QString(QChar(ushort(parameter < 0 ? parameter + 65536 : parameter))));
            m_skipChars = s.unicodeSkip;
        } else if (word == QLatin1String("uc")) {
            s.unicodeSkip = qMax(0, parameter);
        } else if (word == QLatin1String("ansicpg")) {
            m_codePage = parameter;
        } else if (word == QLatin1String("deff")) {
            m_defaultFont = parameter;
        } else if (word == QLatin1String("plain")) {
            charChange();
            ch = CharState();
        } else if (word == QLatin1String("f")) {
            charChange();
            ch.font = parameter;
        } else if (word == QLatin1String("fs")) {
            charChange();
            // \fs20 means 10 points; zero or negative sizes are ignored.
            if (parameter > 0) ch.halfPoints = parameter;
        } else if (word == QLatin1String("b")) {
            charChange();
            ch.bold = on;
        } else if (word == QLatin1String("i")) {
            charChange();
            ch.italic = on;
        } else if (word == QLatin1String("ul") || word == QLatin1String("uld") ||
                   word == QLatin1String("uldb") || word == QLatin1String("ulw")) {
            charChange();
            ch.underline = on;
        } else if (word == QLatin1String("ulnone")) {
            charChange();
            ch.underline = false;
        } else if (word == QLatin1String("strike") || word == QLatin1String("striked")) {
            charChange();
            ch.strike = on;
        } else if (word == QLatin1String("cf")) {
            charChange();
            ch.color = parameter;
        } else if (word == QLatin1String("pard")) {
            // \pard resets paragraph settings both for the group and for the paragraph being
            // built.
            flushText();
            s.paragraph = ParagraphState();
            m_paragraph = s.paragraph;
        } else if (word == QLatin1String("ql")) {
            setAlignment(Qt::AlignLeft);
        } else if (word == QLatin1String("qr")) {
            setAlignment(Qt::AlignRight);
        } else if (word == QLatin1String("qc")) {
            setAlignment(Qt::AlignHCenter);
        } else if (word == QLatin1String("qj")) {
            setAlignment(Qt::AlignJustify);
        } else if (word == QLatin1String("sb")) {
            // Spacing stays in twips until finishParagraph converts it.
            s.paragraph.spaceBefore = parameter;
            m_paragraph.spaceBefore = parameter;
        } else if (word == QLatin1String("sa")) {
            s.paragraph.spaceAfter = parameter;
            m_paragraph.spaceAfter = parameter;
        } else if (word == QLatin1String("ls") || word == QLatin1String("pnlvlblt")) {
            // \ls or \pnlvlblt in the body both make the paragraph a bullet.
            s.paragraph.bullet = true;
            m_paragraph.bullet = true;
        }
        // Every other control word only changes what this reader does not keep.
    }

    void setAlignment(Qt::Alignment alignment) {
        state().paragraph.alignment = alignment;
        m_paragraph.alignment = alignment;
    }

    void addByte(char byte) {
        // In the font table a byte is decoded at once with the entry's own \fcharset.
        if (state().destination == Destination::FontTable) {
            m_fontName += decodeBytes(QByteArray(1, byte), m_fontCharset);
            return;
        }
        if (state().destination != Destination::Text) return;
        // Body bytes are collected so a character spread over several \'hh escapes decodes as one
        // sequence; bytes in other destinations are dropped.
        m_pendingBytes.append(byte);
    }

    void addText(const QString &text) {
        switch (state().destination) {
        case Destination::FontTable:
            // Each ";" ends a font entry; the name includes it and finishFontEntry chops it.
            m_fontName += text;
            if (text == QLatin1String(";")) finishFontEntry();
            return;
        case Destination::ColorTable:
            if (text == QLatin1String(";")) {
                m_colors.append(m_colorOpen ? QColor(m_red, m_green, m_blue) : QColor());
                m_colorOpen = false;
                m_red = m_green = m_blue = 0;
            }
            return;
        case Destination::Text:
            // Pending bytes go first so text keeps its order in the file.
            flushBytes();
            m_pendingText += text;
            return;
        default:
            return;
        }
    }

    QString decodeBytes(const QByteArray &bytes, int charset) const {
        // The document's \ansicpg applies unless the font's charset is one listed below, whose
        // code page is named windows-N, except 932, which is named Shift_JIS.
        int codePage = m_codePage;
        switch (charset) {
        case 128:
            codePage = 932;
            break;
        case 129:
            codePage = 949;
            break;
        case 134:
            codePage = 936;
            break;
        case 136:
            codePage = 950;
            break;
        case 161:
            codePage = 1253;
            break;
        case 162:
            codePage = 1254;
            break;
        case 177:
            codePage = 1255;
            break;
        case 178:
            codePage = 1256;
            break;
        case 186:
            codePage = 1257;
            break;
        case 204:
            codePage = 1251;
            break;
        case 238:
            codePage = 1250;
            break;
        default:
            break;
        }
        // For code page 1252, a non-positive one, one QStringDecoder does not know, or bytes that
        // do not decode cleanly, Windows-1252 is used instead.
        if (codePage != 1252 && codePage > 0) {
            const QString name = codePage == 932 ? QStringLiteral("Shift_JIS")
                                                 : QStringLiteral("windows-%1").arg(codePage);
            QStringDecoder decoder(name.toLatin1().constData());
            if (decoder.isValid()) {
                const QString text = decoder.decode(bytes);
                if (!decoder.hasError()) return text;
            }
        }
        return filetext::decode(bytes, filetext::Encoding::Windows1252);
    }

    void flushBytes() {
        if (m_pendingBytes.isEmpty()) return;
        // Bytes use the charset of the current font, or of \deff when no \f is in effect; a font
        // missing from the table gives charset 0.
        const int font = state().chars.font >= 0 ? state().chars.font : m_defaultFont;
        m_pendingText += decodeBytes(m_pendingBytes, m_charsets.value(font, 0));
        m_pendingBytes.clear();
    }

    QTextCharFormat charFormat() const {
        const CharState &ch = m_stack.last().chars;
        QTextCharFormat format;
        const int font = ch.font >= 0 ? ch.font : m_defaultFont;
        const QString family = m_fonts.value(font);
        if (!family.isEmpty()) format.setFontFamilies({family});
        format.setFontPointSize(ch.halfPoints / 2.0);
        format.setFontWeight(ch.bold ? QFont::Bold : QFont::Normal);
        format.setFontItalic(ch.italic);
        format.setFontUnderline(ch.underline);
        format.setFontStrikeOut(ch.strike);
        // \cf counts from the table's first entry, which is usually the empty "auto" one.
        if (ch.color >= 0 && ch.color < m_colors.size() && m_colors[ch.color].isValid())
            format.setForeground(m_colors[ch.color]);
        return format;
    }

    // Called at each format, group and paragraph change, so one insertText covers a run of evenly
    // formatted text.
    void flushText() {
        flushBytes();
        if (m_pendingText.isEmpty()) return;
        m_cursor.insertText(m_pendingText, charFormat());
        m_pendingText.clear();
    }

    // Gives the block being finished its paragraph format and list.
    void finishParagraph() {
        QTextBlockFormat format = m_cursor.blockFormat();
        format.setAlignment(m_paragraph.alignment);
        // Example: \sb240 at 15 twips per pixel gives a 16-pixel top margin.
        format.setTopMargin(m_paragraph.spaceBefore / m_twips);
        format.setBottomMargin(m_paragraph.spaceAfter / m_twips);
        m_cursor.setBlockFormat(format);
        if (m_paragraph.bullet) {
            // A bullet joins the previous block's list only if that block was the last bullet made
            // here; otherwise a new disc list starts. m_lastBulletBlock starts at -2, which no
            // block number matches.
            const QTextBlock previous = m_cursor.block().previous();
            QTextList *list = previous.isValid() ? previous.textList() : nullptr;
            if (list && m_lastBulletBlock == previous.blockNumber())
                list->add(m_cursor.block());
            else
                m_cursor.createList(QTextListFormat::ListDisc);
            m_lastBulletBlock = m_cursor.block().blockNumber();
        }
    }

    const QString &m_in;
    QTextDocument &m_document;
    QTextCursor m_cursor;
    double m_twips;
    qsizetype m_pos = 0;
    QList<GroupState> m_stack;
    ParagraphState m_paragraph;
    bool m_groupStart = false;
    bool m_starred = false;
    int m_skipChars = 0;
    // Until \ansicpg, bytes decode as code page 1252.
    int m_codePage = 1252;
    int m_defaultFont = 0;
    QHash<int, QString> m_fonts;
    QHash<int, int> m_charsets;
    int m_fontNumber = -1;
    int m_fontCharset = 0;
    QString m_fontName;
    QList<QColor> m_colors;
    bool m_colorOpen = false;
    int m_red = 0, m_green = 0, m_blue = 0;
    int m_lastBulletBlock = -2;
    QString m_pendingText;
    QByteArray m_pendingBytes;
};

} // namespace

bool RtfReader::looksLikeRtf(const QString &text) {
    // Leading whitespace before the {\rtf marker is allowed.
    return text.trimmed().startsWith(QLatin1String("{\\rtf"));
}

bool RtfReader::read(const QString &rtf, QTextDocument &document, double twipsPerPixel) {
    // Text that is not RTF still empties the document before false is returned.
    if (!looksLikeRtf(rtf)) {
        document.clear();
        return false;
    }
    // A twips-per-pixel value of zero or less is replaced by 15.
    Parser(rtf, document, twipsPerPixel > 0 ? twipsPerPixel : 15).run();
    return true;
}
