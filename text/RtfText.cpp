#include "text/RtfText.h"

#include "util/RtfReader.h"
#include "util/RtfWriter.h"

namespace {

// Keeps each character of the running text with its place.
class PlainTextCollector final : public IRtfHandler {
public:
    PlainTextCollector(QString &plain, QList<Span> &spans) : m_plain(plain), m_spans(spans) {}

    void character(QChar c, const Span &span) override {
        const bool lineEnd = c == QChar::ParagraphSeparator || c == QChar::LineSeparator;
        m_plain.append(lineEnd ? QChar(QLatin1Char('\n')) : c);
        m_spans.append(span);
    }
    void controlWord(const QString &, bool, int, const QString &) override {}

private:
    QString &m_plain;
    QList<Span> &m_spans;
};

// A letter, digit or blank right after a control word would be read as part of it.
bool continuesControlWord(QChar c) {
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
           (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
           (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char(' ');
}

} // namespace

RtfText::RtfText(const QString &rtf) : m_rtf(rtf) {
    parse();
}

void RtfText::parse() {
    m_plain.clear();
    m_spans.clear();
    PlainTextCollector collector(m_plain, m_spans);
    RtfReader(m_rtf, collector).read();
}

void RtfText::replace(qsizetype start, qsizetype length, const QString &text) {
    if (start < 0 || length < 0 || start + length > m_spans.size()) return;
    QString escapedText = RtfWriter::escape(text);
    if (length == 0) {
        // Inserted before the character at start, or at the end of the last one.
        const qsizetype at = start < m_spans.size() ? m_spans[start].from
                             : m_spans.isEmpty()    ? m_rtf.lastIndexOf(QLatin1Char('}'))
                                                    : m_spans.last().to;
        if (at < 0) return;
        m_rtf.insert(at, escapedText);
        parse();
        return;
    }
    bool contiguous = true;
    for (qsizetype k = start; k + 1 < start + length; ++k)
        contiguous = contiguous && m_spans[k].to == m_spans[k + 1].from;
    const IRtfHandler::Span first = m_spans[start];
    const IRtfHandler::Span last = m_spans[start + length - 1];
    // A control word just before the new text must keep its end: a blank delimits it.
    if (first.afterWord && !escapedText.isEmpty() && continuesControlWord(escapedText.at(0)))
        escapedText.prepend(QLatin1Char(' '));
    if (contiguous) {
        m_rtf.replace(first.from, last.to - first.from, escapedText);
    } else {
        // From the back, so the places still to change keep their offsets.
        for (qsizetype k = start + length - 1; k > start; --k)
            m_rtf.remove(m_spans[k].from, m_spans[k].to - m_spans[k].from);
        m_rtf.replace(first.from, first.to - first.from, escapedText);
    }
    parse();
}
