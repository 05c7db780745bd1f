#pragma once

#include "util/IRtfHandler.h"

#include <QByteArray>
#include <QColor>
#include <QHash>
#include <QList>
#include <QString>

// Walks a rich text once and hands its running text and formatting words to a handler.
// The reader itself takes care of what every user of rich text needs alike: groups and
// destinations (tables, pictures, notes and any ignorable destination are hidden), Unicode
// escapes and their fallback characters, bytes in the code page of the document or of the
// current font, binary data, and the font and colour tables. Damaged text is read as far
// as it goes; nothing in it makes the reader fail.
class RtfReader {
public:
    RtfReader(const QString &rtf, IRtfHandler &handler);

    // True when the text begins like rich text ("{\rtf", letter case ignored).
    static bool looksLikeRtf(const QString &text);

    void read();

    // The font table's family for a font number (empty when the table does not name it),
    // the document's default font number and the colour table (index 0 usually "auto",
    // an invalid colour). Complete once the tables have been read, before the text.
    QString fontFamily(int number) const { return m_fonts.value(number); }
    int defaultFont() const { return m_defaultFont; }
    QColor color(int index) const { return m_colors.value(index); }

private:
    enum class Kind { Text, Hidden, FontTable, ColorTable };
    struct Group {
        Kind kind = Kind::Text;
        QString destination;
        int fallback = 1; // characters after a Unicode escape meant for older readers
        int font = -1;
        bool namesTable = false; // the group that "\fonttbl" opened, not one inside it
    };

    void openGroup();
    void closeGroup();
    void controlSequence();
    void controlWord(const QString &word, bool hasParameter, int parameter, qsizetype from,
                     qsizetype end);
    bool beginsDestination(const QString &word, bool starred);
    void controlSymbol(QChar symbol, qsizetype from);
    void fontTableWord(const QString &word, bool hasParameter, int parameter);
    void finishFontEntry();

    // A character: a fallback of a pending Unicode escape, or text of the current group.
    void put(QChar c, const IRtfHandler::Span &span);
    void deliver(QChar c, const IRtfHandler::Span &span);
    void flushEscape();
    void addByte(char byte, const IRtfHandler::Span &span);
    void flushBytes();
    int codePageOf(int charset) const;
    QString decode(const QByteArray &bytes, int charset) const;

    const QString &m_in;
    IRtfHandler &m_handler;
    qsizetype m_pos = 0;
    QList<Group> m_groups;
    bool m_groupStart = false;    // the next control word may name a destination
    bool m_starred = false;       // "\*": the next control word names an ignorable one
    qsizetype m_bareWordEnd = -1; // where the last control word without a blank ended

    int m_skipFallback = 0;
    QChar m_escaped;
    IRtfHandler::Span m_escapeSpan{-1, -1, false};

    QByteArray m_bytes;
    QList<IRtfHandler::Span> m_byteSpans;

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
};
