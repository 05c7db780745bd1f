/*
 * Turns the bytes of the program's text files into lines and key–value entries. readLines decodes
 * the bytes and splits them into lines. readTable builds on it, trimming only blanks so that a TAB
 * still separates key from value.
 */
#include "lists/PlainText.h"

#include "util/FileText.h"

#include <QFile>

namespace plaintext {

QString decode(const QByteArray &bytes) {
    return filetext::decode(bytes);
}

bool readLines(const QString &path, QStringList &lines, QString &error) {
    lines.clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = file.errorString();
        return false;
    }
    const QByteArray bytes = file.readAll();
    // readAll reports no error itself, so the device is checked for a read that stopped partway.
    if (file.error() != QFileDevice::NoError) {
        error = file.errorString();
        return false;
    }
    lines = decode(bytes).split(QLatin1Char('\n'));
    // A final line break ends the last line rather than starting an empty one.
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    // Splitting on LF and then dropping one CR reads both CR LF and LF files; a lone CR does not
    // break a line.
    for (QString &line : lines)
        if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
    return true;
}

QString trimBlanks(const QString &text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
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
    // Takes text by value, so replace works on a copy; e.g. " a\tb " becomes "a b".
    const auto field = [](QString text) {
        return trimBlanks(text.replace(QLatin1Char('\t'), QLatin1Char(' ')));
    };
    for (const QString &raw : lines) {
        const QString line = trimBlanks(raw);
        if (line.isEmpty()) continue;
        // Only the first TAB splits. Lines lose only their blanks, so a line "\tx" gives an empty
        // key and the value "x".
        const qsizetype tab = line.indexOf(QLatin1Char('\t'));
        entries.emplace_back(field(tab < 0 ? line : line.left(tab)),
                             tab < 0 ? QString() : field(line.mid(tab + 1)));
    }
    return true;
}

} // namespace plaintext
