/*
 * Translates a name word by word through the word table, but only while the master shows language
 * 1.
 */
#include "locale/cls_LocalDictionary.h"

#include "locale/cls_LOCALMaster.h"
#include "locale/MessageCatalogue.h"
#include "util/PlainText.h"

cls_LocalDictionary::cls_LocalDictionary() : m_master(localization::localeMaster()) {}

const QString &cls_LocalDictionary::Separators() {
    static const QString separators = QStringLiteral(" -!?,.:';()[]");
    return separators;
}

QString cls_LocalDictionary::Translate(const QString &as_Input, bool ab_AttachInput) const {
    if (m_master.LocaleIndex() == 0) return as_Input;
    const QString input = plaintext::trimBlanks(as_Input);
    QString text = input;
    QString output;
    bool translated = false;
    // Each pass cuts one word at the next separator and drops that separator from the remaining
    // text.
    while (!text.isEmpty()) {
        qsizetype cut = 0;
        while (cut < text.size() && !Separators().contains(text[cut]))
            ++cut;
        const QString word = text.left(cut);
        const QString separator = cut < text.size() ? QString(text[cut]) : QString();
        text = text.mid(cut + 1);

        if (!word.isEmpty()) {
            bool number = false;
            word.toDouble(&number);
            // Numbers are kept as they are; other words take their table value, and words with no
            // non-empty value are left out.
            const QString *value = number ? nullptr : m_table.find(word);
            if (number) {
                output += word;
                translated = true;
            } else if (value && !value->isEmpty()) {
                output += *value;
                translated = true;
            }
        }
        // A hyphen is kept. Any other separator, or the end of the text, becomes a single blank,
        // and a run of separators gives only one blank.
        if (separator == QLatin1String("-"))
            output += separator;
        else if (!output.endsWith(QLatin1Char(' ')))
            output += QLatin1Char(' ');
    }
    // With nothing translated, the trimmed input comes back unchanged; otherwise ab_AttachInput
    // appends the input in brackets.
    if (!translated) return input;
    return ab_AttachInput ? output + QStringLiteral(" [") + input + QLatin1Char(']') : output;
}
