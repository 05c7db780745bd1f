#pragma once

#include <QChar>
#include <QString>

// What RtfReader reports while it walks a rich text, in the order of the text.
class IRtfHandler {
public:
    // Where a character of the running text stands in the rich text: [from, to).
    struct Span {
        qsizetype from;
        qsizetype to;
        bool afterWord; // right after a control word that has no blank to end it
    };

    virtual ~IRtfHandler() = default;

    // A character of the running text. Paragraph ends (\par, \sect, \page, \row) come as
    // QChar::ParagraphSeparator, line ends (\line) as QChar::LineSeparator, cells as tabs.
    virtual void character(QChar c, const Span &span) = 0;
    // A control word the reader does not turn into text itself: formatting and the like.
    // destination is empty in the running text, else the name of the hidden destination
    // (font table, list text, picture ...) the word stands in.
    virtual void controlWord(const QString &word, bool hasParameter, int parameter,
                             const QString &destination) = 0;
    // A group opens or closes; groupClosed() comes while the group's state is still in force.
    virtual void groupOpened() {}
    virtual void groupClosed() {}
};
