#pragma once

#include "util/IRtfHandler.h"

#include <QList>
#include <QString>

// The text a reader sees in a rich text, with the place in the rich text that each of its
// characters comes from, so that words can be replaced without touching the formatting
// around them. Paragraph and line ends read as line feeds, tabs as tabs; tables, pictures
// and the other destinations that hold no running text are left out.
class RtfText {
public:
    explicit RtfText(const QString &rtf);

    const QString &rtf() const { return m_rtf; }
    const QString &plainText() const { return m_plain; }

    // Replaces length characters of the plain text from start. The new text takes the
    // formatting of the first character it replaces; formatting changes inside the old
    // stretch stay in place.
    void replace(qsizetype start, qsizetype length, const QString &text);

private:
    void parse();

    QString m_rtf;
    QString m_plain;
    QList<IRtfHandler::Span> m_spans; // per character of m_plain
};
