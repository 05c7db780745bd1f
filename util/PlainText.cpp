/*
 * Decodes the program's plain text files by guessing among UTF-8, Windows-31J and Windows-1252.
 * detect() tries UTF-8 first and checks the Japanese code page byte by byte before falling back to
 * Windows-1252. readLines() and readTable() build on decode() to split files into lines and
 * key-value entries.
 */
#include "util/PlainText.h"

#include "util/FileText.h"

#include <QFile>
#include <QStringDecoder>

namespace plaintext {

namespace {

// Lead and trail bytes of a two-byte Windows-31J character; 0xA1..0xDF stand alone
// (half-width katakana).
bool isLead(unsigned char byte) {
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

bool isTrail(unsigned char byte) {
    return byte >= 0x40 && byte <= 0xFC && byte != 0x7F;
}

QString fromWindows31J(const QByteArray &bytes) {
    QStringDecoder decoder("windows-31j");
    // Some Qt builds lack the "windows-31j" name, so plain Shift_JIS is the fallback decoder.
    if (!decoder.isValid()) decoder = QStringDecoder("Shift_JIS");
    return decoder.decode(bytes);
}

bool looksLikeWindows31J(const QByteArray &bytes) {
    bool typicalLead = false;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        // ASCII bytes and single-byte half-width katakana stand alone and need no partner byte.
        if (byte < 0x80 || (byte >= 0xA1 && byte <= 0xDF)) continue;
        if (!isLead(byte) || i + 1 >= bytes.size() ||
            !isTrail(static_cast<unsigned char>(bytes[i + 1])))
            return false;
        // A text whose double-byte characters all lead with 0xE0 or above could just as well be
        // Windows-1252, so at least one lead in 0x81..0x9F is required. For example, 0x82 0xA0
        // qualifies.
        typicalLead = typicalLead || byte <= 0x9F;
        ++i;
    }
    if (!typicalLead) return false;
    // Byte ranges alone accept pairs the decoder has no character for, so the decoded text must
    // also be free of replacement characters.
    return !fromWindows31J(bytes).contains(QChar::ReplacementCharacter);
}

} // namespace

Encoding detect(const QByteArray &bytes) {
    if (filetext::detect(bytes) == filetext::Encoding::Utf8) return Encoding::Utf8;
    return looksLikeWindows31J(bytes) ? Encoding::Windows31J : Encoding::Windows1252;
}

QString decode(const QByteArray &bytes, Encoding encoding) {
    switch (encoding) {
    case Encoding::Utf8:
        return filetext::decode(bytes, filetext::Encoding::Utf8);
    case Encoding::Windows31J:
        return fromWindows31J(bytes);
    case Encoding::Windows1252:
        break;
    }
    return filetext::decode(bytes, filetext::Encoding::Windows1252);
}

QString decode(const QByteArray &bytes) {
    const Encoding encoding = detect(bytes);
    if (encoding == Encoding::Utf8 && bytes.startsWith(filetext::byteOrderMark))
        return decode(bytes.mid(3), encoding);
    return decode(bytes, encoding);
}

std::optional<QString> decodeCharset(const QByteArray &bytes, const QString &charset) {
    const QString name = charset.trimmed();
    // Windows-31J is Shift_JIS with the vendor's extra characters, which the decoder has.
    const bool japanese = name.compare(QLatin1String("SHIFT_JIS"), Qt::CaseInsensitive) == 0 ||
                          name.compare(QLatin1String("SJIS"), Qt::CaseInsensitive) == 0 ||
                          name.compare(QLatin1String("windows-31j"), Qt::CaseInsensitive) == 0 ||
                          name.compare(QLatin1String("cp932"), Qt::CaseInsensitive) == 0;
    // These names are all sent to the Windows-31J decoder, so text in Shift_JIS also gets the code
    // page's extra characters.
    if (japanese) return fromWindows31J(bytes);
    if (name.compare(QLatin1String("windows-1252"), Qt::CaseInsensitive) == 0)
        return decode(bytes, Encoding::Windows1252);
    // Any other name goes to Qt's decoder as Latin-1 bytes, and a name Qt does not know gives
    // nothing.
    QStringDecoder decoder(name.toLatin1().constData());
    if (!decoder.isValid()) return std::nullopt;
    return QString(decoder.decode(bytes));
}

bool readLines(const QString &path, QStringList &lines, QString &error) {
    lines.clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = file.errorString();
        return false;
    }
    const QByteArray bytes = file.readAll();
    // A failed read after a successful open is caught here too, rather than handing on partial
    // bytes.
    if (file.error() != QFileDevice::NoError) {
        error = file.errorString();
        return false;
    }
    lines = decode(bytes).split(QLatin1Char('\n'));
    // A final line break ends the last line rather than starting an empty one.
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    for (QString &line : lines)
        if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
    return true;
}

QString trimBlanks(const QString &text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    // Only the space character is trimmed, unlike QString::trimmed(), so TABs that separate fields
    // survive.
    while (begin < end && text[begin] == QLatin1Char(' '))
        ++begin;
    while (end > begin && text[end - 1] == QLatin1Char(' '))
        --end;
    return text.mid(begin, end - begin);
}

bool readTable(const QString &path, std::vector<std::pair<QString, QString>> &entries,
               QString &error) {
    entries.clear();
    QStringList lines;
    if (!readLines(path, lines, error)) return false;
    const auto field = [](QString text) {
        return trimBlanks(text.replace(QLatin1Char('\t'), QLatin1Char(' ')));
    };
    for (const QString &raw : lines) {
        const QString line = trimBlanks(raw);
        if (line.isEmpty()) continue;
        // Only the first TAB splits the line. "key\tvalue\tmore" becomes the key "key" and the
        // value "value more", with later TABs turned into blanks by field.
        const qsizetype tab = line.indexOf(QLatin1Char('\t'));
        entries.emplace_back(field(tab < 0 ? line : line.left(tab)),
                             tab < 0 ? QString() : field(line.mid(tab + 1)));
    }
    return true;
}

} // namespace plaintext
