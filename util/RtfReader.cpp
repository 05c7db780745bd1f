/*
 * Reads rich text in one pass, keeping a stack of groups whose kind sends each character to the
 * handler, a font name, a colour entry or nowhere. Braces push and pop copies of the current
 * group; a backslash starts a control word or symbol, and any other character goes through put and
 * deliver. Hex-escaped bytes of body text are buffered and decoded together by flushBytes, in the
 * code page of the current font's charset or \ansicpg, before any other character, group boundary
 * or formatting word reaches the handler. A Unicode escape waits until its fallback characters are
 * skipped, and every character carries the span of input it came from.
 */
#include "util/RtfReader.h"

#include "util/FileText.h"

#include <QSet>
#include <QStringDecoder>

namespace {

// Destinations that hold no running text: tables, pictures, notes, list numbering.
const QSet<QString> &hiddenDestinations() {
    // Built once, on first use, from one space-separated list.
    static const QSet<QString> names = [] {
        const QStringList list =
            QStringLiteral(
                "stylesheet info pict object header headerl headerr headerf footer footerl "
                "footerr footerf footnote listtable listoverridetable revtbl filetbl fldinst xe "
                "tc template rsidtbl falt themedata colorschememapping latentstyles datastore "
                "generator pgdsctbl pgdsc bkmkstart bkmkend annotation atnid atnauthor "
                "nonshppict shp userprops ftnsep ftnsepc aftnsep aftnsepc pnseclvl mmathPr "
                "xmlnstbl wgrffmtfilter pn pntext listtext")
                .split(QLatin1Char(' '));
        return QSet<QString>(list.cbegin(), list.cend());
    }();
    return names;
}

// Control words that stand for a character of the running text.
QChar characterOf(const QString &word) {
    // Words that are not characters give a null QChar, which controlWord tests; \sect, \page and
    // \row each end a paragraph and \cell becomes a tab.
    if (word == QLatin1String("par") || word == QLatin1String("sect") ||
        word == QLatin1String("page") || word == QLatin1String("row"))
        return QChar::ParagraphSeparator;
    if (word == QLatin1String("line")) return QChar::LineSeparator;
    if (word == QLatin1String("tab") || word == QLatin1String("cell")) return QLatin1Char('\t');
    if (word == QLatin1String("emdash")) return QChar(0x2014);
    if (word == QLatin1String("endash")) return QChar(0x2013);
    if (word == QLatin1String("lquote")) return QChar(0x2018);
    if (word == QLatin1String("rquote")) return QChar(0x2019);
    if (word == QLatin1String("ldblquote")) return QChar(0x201C);
    if (word == QLatin1String("rdblquote")) return QChar(0x201D);
    if (word == QLatin1String("bullet")) return QChar(0x2022);
    return QChar();
}

bool isAsciiLetter(QChar c) {
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
           (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
}

bool isAsciiDigit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

int hexValue(QChar c) {
    // A digit's index in the lowercase string is its value, so 'B' gives 11 and a non-hex
    // character -1.
    return int(QStringLiteral("0123456789abcdef").indexOf(c.toLower()));
}

// Code pages whose characters take one or two bytes.
bool isMultiByte(int codePage) {
    return codePage == 932 || codePage == 936 || codePage == 949 || codePage == 950;
}

QString decoderName(int codePage) {
    // Every code page but 932 maps to a "windows-" name: 1251 gives "windows-1251".
    return codePage == 932 ? QStringLiteral("Shift_JIS")
                           : QStringLiteral("windows-%1").arg(codePage);
}

} // namespace

RtfReader::RtfReader(const QString &rtf, IRtfHandler &handler) : m_in(rtf), m_handler(handler) {}

bool RtfReader::looksLikeRtf(const QString &text) {
    qsizetype at = 0;
    // Leading blanks are allowed, so "  {\RTF1" counts as rich text.
    while (at < text.size() && text.at(at).isSpace())
        ++at;
    return QStringView(text).mid(at).startsWith(QLatin1String("{\\rtf"), Qt::CaseInsensitive);
}

void RtfReader::read() {
    m_groups = {Group{}};
    while (m_pos < m_in.size()) {
        const QChar c = m_in.at(m_pos);
        if (c == QLatin1Char('{')) {
            ++m_pos;
            openGroup();
        } else if (c == QLatin1Char('}')) {
            ++m_pos;
            closeGroup();
        } else if (c == QLatin1Char('\\')) {
            controlSequence();
        } else {
            ++m_pos;
            // Raw line breaks are layout of the file only, never text.
            if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) continue;
            m_groupStart = false;
            // The span's last flag is true when the character directly follows a control word with
            // no blank, as "x" in "\b0x".
            put(c, {m_pos - 1, m_pos, m_pos - 1 == m_bareWordEnd});
        }
    }
    flushEscape();
    flushBytes();
}

void RtfReader::openGroup() {
    // Pending escape and bytes are delivered under the outer group's state before the new group
    // exists.
    flushEscape();
    flushBytes();
    m_handler.groupOpened();
    // The new group inherits kind, destination, fallback count and font; only the group that named
    // \fonttbl keeps namesTable.
    m_groups.append(m_groups.last());
    m_groups.last().namesTable = false;
    m_groupStart = true;
    m_starred = false;
}

void RtfReader::closeGroup() {
    flushEscape();
    flushBytes();
    m_groupStart = false;
    m_starred = false;
    if (m_groups.size() <= 1) return; // a stray closing brace
    m_handler.groupClosed();
    // A font entry without its ';' is finished by its closing brace: in "{\fonttbl{\f1 Arial}}"
    // the inner group's parent is the table group. After an entry's ';' the number is already -1
    // and nothing happens.
    const Group closed = m_groups.takeLast();
    // A font's own group ends its entry; groups inside it (Unicode names) do not.
    if (closed.kind == Kind::FontTable && m_groups.last().namesTable) finishFontEntry();
}

void RtfReader::controlSequence() {
    const qsizetype from = m_pos;
    ++m_pos; // the backslash
    if (m_pos >= m_in.size()) return;
    const QChar next = m_in.at(m_pos);
    if (!isAsciiLetter(next)) {
        ++m_pos;
        controlSymbol(next, from);
        return;
    }
    // Letters, an optional number, and a blank that only ends the word.
    qsizetype j = m_pos;
    while (j < m_in.size() && isAsciiLetter(m_in.at(j)))
        ++j;
    const QString word = m_in.mid(m_pos, j - m_pos);
    const qsizetype numberFrom = j;
    if (j < m_in.size() && m_in.at(j) == QLatin1Char('-')) ++j;
    while (j < m_in.size() && isAsciiDigit(m_in.at(j)))
        ++j;
    // A sign with no digits is no parameter: in "\li-x" the '-' is left to be read as text.
    const bool hasParameter = j > numberFrom && isAsciiDigit(m_in.at(j - 1));
    if (!hasParameter) j = numberFrom;
    bool inRange = false;
    const int parameter = hasParameter ? m_in.mid(numberFrom, j - numberFrom).toInt(&inRange) : 0;
    const bool delimited = j < m_in.size() && m_in.at(j) == QLatin1Char(' ');
    m_pos = delimited ? j + 1 : j;
    // A parameter that overflows int reaches controlWord as 0.
    controlWord(word, hasParameter, inRange ? parameter : 0, from, m_pos);
    // Set only after controlWord, which still compares this word's start with the previous word's
    // end.
    m_bareWordEnd = delimited ? -1 : j;
}

void RtfReader::controlWord(const QString &word, bool hasParameter, int parameter, qsizetype from,
                            qsizetype end) {
    // Both flags belong to this word alone and are cleared before anything can return.
    const bool starred = m_starred;
    const bool atGroupStart = m_groupStart;
    m_starred = false;
    m_groupStart = false;
    // The tables are the reader's own; a hidden destination's name goes on to the handler,
    // which may care (a list's bullet text marks its paragraph).
    if ((atGroupStart || starred) && beginsDestination(word, starred) &&
        m_groups.last().kind != Kind::Hidden)
        return;

    Group &group = m_groups.last();
    if (word == QLatin1String("bin")) {
        // Binary data of the given length, never text.
        m_pos = qMin(m_in.size(), m_pos + qMax(parameter, 0));
        return;
    }
    if (word == QLatin1String("uc")) {
        group.fallback = qMax(parameter, 0);
        return;
    }
    if (word == QLatin1String("u") && hasParameter) {
        flushEscape();
        flushBytes();
        m_escaped = QChar(char16_t(parameter < 0 ? parameter + 65536 : parameter));
        m_escapeSpan = {from, end, from == m_bareWordEnd};
        m_skipFallback = group.fallback;
        if (m_skipFallback == 0) deliver(m_escaped, m_escapeSpan);
        return;
    }
    if (group.kind == Kind::FontTable) {
        fontTableWord(word, hasParameter, parameter);
        return;
    }
    if (group.kind == Kind::ColorTable) {
        if (word == QLatin1String("red")) m_red = parameter;
        if (word == QLatin1String("green")) m_green = parameter;
        if (word == QLatin1String("blue")) m_blue = parameter;
        // Any colour word opens an entry, so an entry that is only ';' stays an invalid colour.
        m_colorOpen = true;
        return;
    }
    if (word == QLatin1String("ansicpg")) {
        m_codePage = parameter;
        return;
    }
    if (word == QLatin1String("deff")) {
        m_defaultFont = parameter;
        return;
    }
    if (const QChar c = characterOf(word); !c.isNull()) {
        put(c, {from, end, from == m_bareWordEnd});
        return;
    }
    // Bytes before a formatting change belong to the text before it.
    flushBytes();
    // Only body text tracks the font, which picks the charset of later hex bytes; \plain returns
    // to the default font.
    if (group.kind == Kind::Text) {
        if (word == QLatin1String("f")) group.font = parameter;
        if (word == QLatin1String("plain")) group.font = -1;
    }
    m_handler.controlWord(word, hasParameter, parameter,
                          group.kind == Kind::Text ? QString() : group.destination);
}

// True when the word opens a destination of its own; an unknown one marked ignorable is
// hidden whole, so files of newer writers open with their text intact.
bool RtfReader::beginsDestination(const QString &word, bool starred) {
    Group &group = m_groups.last();
    if (word == QLatin1String("fonttbl")) {
        group.kind = Kind::FontTable;
        group.namesTable = true;
    } else if (word == QLatin1String("colortbl")) {
        group.kind = Kind::ColorTable;
        m_colorOpen = false;
        m_red = m_green = m_blue = 0;
    } else if (starred || hiddenDestinations().contains(word)) {
        // Inside a hidden destination the outer one still names where a word stands.
        if (group.kind == Kind::Hidden) return false;
        group.kind = Kind::Hidden;
    } else {
        // An unknown word that is not starred is an ordinary control word of the group.
        return false;
    }
    group.destination = word;
    return true;
}

void RtfReader::controlSymbol(QChar symbol, qsizetype from) {
    const bool afterWord = from == m_bareWordEnd;
    switch (symbol.unicode()) {
    case '*':
        m_starred = true;
        return; // the group still starts: the next word names the destination
    case '\'': {
        m_groupStart = false;
        const int high = m_pos < m_in.size() ? hexValue(m_in.at(m_pos)) : -1;
        const int low = m_pos + 1 < m_in.size() ? hexValue(m_in.at(m_pos + 1)) : -1;
        if (high < 0 || low < 0) return; // damaged: the digits read as text
        m_pos += 2;
        // \'e9 gives byte 14 * 16 + 9 = 233, its span covering all four characters.
        addByte(char(high * 16 + low), {from, m_pos, afterWord});
        return;
    }
    default:
        break;
    }
    m_groupStart = false;
    const IRtfHandler::Span span{from, m_pos, afterWord};
    switch (symbol.unicode()) {
    case '\\':
    case '{':
    case '}':
        put(symbol, span);
        return;
    case '~':
        put(QChar::Nbsp, span);
        return;
    case '_':
        put(QChar(0x2011), span);
        return;
    case '\r':
    case '\n':
        // A backslash before a raw line break ends a paragraph.
        put(QChar::ParagraphSeparator, span);
        return;
    default:
        return; // "\-" optional hyphen, "\:" index entries, "\|" formulas
    }
}

void RtfReader::fontTableWord(const QString &word, bool hasParameter, int parameter) {
    if (word == QLatin1String("f") && hasParameter) {
        // \fN starts a new entry, dropping any name gathered under the previous number.
        m_fontNumber = parameter;
        m_fontName.clear();
        m_fontCharset = 0;
    } else if (word == QLatin1String("fcharset")) {
        m_fontCharset = parameter;
    }
}

void RtfReader::finishFontEntry() {
    if (m_fontNumber < 0) return;
    QString name = m_fontName.trimmed();
    // " Arial;" becomes "Arial": trimmed, its ';' chopped, trimmed again.
    if (name.endsWith(QLatin1Char(';'))) name.chop(1);
    // When a number is defined twice, the first entry stands.
    if (!m_fonts.contains(m_fontNumber)) {
        m_fonts.insert(m_fontNumber, name.trimmed());
        m_charsets.insert(m_fontNumber, m_fontCharset);
    }
    m_fontNumber = -1;
    m_fontName.clear();
}

void RtfReader::put(QChar c, const IRtfHandler::Span &span) {
    if (m_skipFallback > 0) {
        m_escapeSpan.to = span.to;
        if (--m_skipFallback == 0) deliver(m_escaped, m_escapeSpan);
        return;
    }
    deliver(c, span);
}

void RtfReader::deliver(QChar c, const IRtfHandler::Span &span) {
    switch (m_groups.last().kind) {
    case Kind::Text:
        flushBytes();
        m_handler.character(c, span);
        return;
    case Kind::FontTable:
        m_fontName += c;
        if (c == QLatin1Char(';')) finishFontEntry();
        return;
    case Kind::ColorTable:
        if (c == QLatin1Char(';')) {
            // With no colour words, as in the leading ";" of most tables, the entry is an invalid
            // colour.
            m_colors.append(m_colorOpen ? QColor(m_red, m_green, m_blue) : QColor());
            m_colorOpen = false;
            m_red = m_green = m_blue = 0;
        }
        return;
    case Kind::Hidden:
        return;
    }
}

// An escape whose fallback is cut short still counts.
void RtfReader::flushEscape() {
    if (m_skipFallback == 0) return;
    m_skipFallback = 0;
    deliver(m_escaped, m_escapeSpan);
}

void RtfReader::addByte(char byte, const IRtfHandler::Span &span) {
    if (m_skipFallback > 0) {
        // The byte's value does not matter; only the fallback count goes down.
        put(QChar(), span); // a fallback character of the pending escape
        return;
    }
    switch (m_groups.last().kind) {
    case Kind::Text:
        // Body bytes wait so a multi-byte character can be decoded from its parts.
        m_bytes.append(byte);
        m_byteSpans.append(span);
        return;
    case Kind::FontTable:
        m_fontName += decode(QByteArray(1, byte), m_fontCharset);
        return;
    default:
        return;
    }
}

// Decodes the bytes collected since the last other character; each character keeps the
// places of the bytes it was made of.
void RtfReader::flushBytes() {
    if (m_bytes.isEmpty()) return;
    const QByteArray bytes = m_bytes;
    const QList<IRtfHandler::Span> spans = m_byteSpans;
    m_bytes.clear();
    m_byteSpans.clear();
    // The charset comes from the current font, or the \deff font when none is chosen; an unknown
    // font gives charset 0.
    const int font = m_groups.last().font >= 0 ? m_groups.last().font : m_defaultFont;
    const int charset = m_charsets.value(font, 0);
    const int codePage = codePageOf(charset);
    qsizetype start = 0;
    if (isMultiByte(codePage)) {
        QStringDecoder decoder(decoderName(codePage).toLatin1().constData());
        // A stateful decoder is fed one byte at a time: a lead byte at k = 0 yields nothing, the
        // trail at k = 1 yields one character spanning spans[0].from to spans[1].to, and start
        // moves to 2. An invalid decoder leaves start at 0.
        for (qsizetype k = 0; decoder.isValid() && k < bytes.size(); ++k) {
            const QString out = decoder.decode(QByteArrayView(bytes).sliced(k, 1));
            if (out.isEmpty()) continue; // a lead byte waits for its second one
            for (const QChar c : out)
                m_handler.character(c, {spans[start].from, spans[k].to, spans[start].afterWord});
            start = k + 1;
        }
    }
    // Single bytes, and what a multi-byte code page left unfinished.
    for (qsizetype k = start; k < bytes.size(); ++k) {
        // Each remaining byte is decoded alone; one that decodes to nothing becomes U+FFFD.
        const QString c = decode(bytes.mid(k, 1), charset);
        m_handler.character(c.isEmpty() ? QChar(QChar::ReplacementCharacter) : c.at(0), spans[k]);
    }
}

int RtfReader::codePageOf(int charset) const {
    // Windows character sets with their own code page; every other charset, 0 included, uses the
    // document's \ansicpg, 1252 unless set.
    switch (charset) {
    case 128:
        return 932;
    case 129:
        return 949;
    case 134:
        return 936;
    case 136:
        return 950;
    case 161:
        return 1253;
    case 162:
        return 1254;
    case 177:
        return 1255;
    case 178:
        return 1256;
    case 186:
        return 1257;
    case 204:
        return 1251;
    case 238:
        return 1250;
    default:
        return m_codePage;
    }
}

QString RtfReader::decode(const QByteArray &bytes, int charset) const {
    const int codePage = codePageOf(charset);
    // 1252 and non-positive pages go straight to Windows-1252, as do a decoder name Qt does not
    // know and a decoding error.
    if (codePage != 1252 && codePage > 0) {
        QStringDecoder decoder(decoderName(codePage).toLatin1().constData());
        if (decoder.isValid()) {
            const QString text = decoder.decode(bytes);
            if (!decoder.hasError()) return text;
        }
    }
    return filetext::decode(bytes, filetext::Encoding::Windows1252);
}
