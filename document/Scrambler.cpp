#include "document/Scrambler.h"

#include <QList>
#include <QRandomGenerator>

namespace {

// Shifts stay small so that printable characters never shift down onto a line break.
constexpr int MinShift = 1;
constexpr int MaxShift = 15;
// The first character carries the shift as a printable letter ("A" + shift - 1).
constexpr int ShiftOffset = 64;
constexpr int MinPad = 33;
constexpr int MaxPad = 126;
constexpr int LineFeed = 10;
constexpr int CarriageReturn = 13;

int randomBetween(int low, int high) {
    return int(QRandomGenerator::global()->bounded(low, high + 1));
}

QString fromCodes(const QList<uint> &codes) {
    return QString::fromUcs4(reinterpret_cast<const char32_t *>(codes.constData()), codes.size());
}

// A shift must leave every character a character that survives storage: no NUL, no
// line break, nothing below zero or in the surrogate range. The text's first character
// ends the output and must not shift onto a blank, which a settings item would trim.
bool keepsText(const QList<uint> &codes, int shift) {
    for (const uint code : codes) {
        if (code < uint(shift)) return false;
        const uint shifted = code - uint(shift);
        if (shifted == 0 || shifted == LineFeed || shifted == CarriageReturn ||
            QChar::isSurrogate(shifted))
            return false;
    }
    return !QChar::isSpace(codes.first() - uint(shift));
}

// A random shift that keeps the text; any shift when none can (a text of control codes).
int drawShift(const QList<uint> &codes) {
    QList<int> usable;
    QList<int> any;
    for (int shift = MinShift; shift <= MaxShift; ++shift) {
        if (shift == LineFeed || shift == CarriageReturn) continue;
        any.append(shift);
        if (keepsText(codes, shift)) usable.append(shift);
    }
    const QList<int> &from = usable.isEmpty() ? any : usable;
    return from[randomBetween(0, int(from.size()) - 1)];
}

} // namespace

QString Scrambler::scramble(const QString &text, int totalLength) {
    if (text.isEmpty()) return {};
    const QList<uint> codes = text.toUcs4();

    const int shift = drawShift(codes);

    int target = qMin(totalLength, 255);
    if (target == LineFeed || target == CarriageReturn) ++target;
    int pad = qMax(target - int(codes.size()), 0);
    // The count character that follows the shift must not be a line break either.
    if (pad > 0) {
        const int most = pad;
        do {
            pad = randomBetween(qMax(most / 2, 1), most);
        } while (pad + 1 == LineFeed || pad + 1 == CarriageReturn);
    }

    QList<uint> out;
    out.reserve(2 + pad + codes.size());
    out.append(uint(shift + ShiftOffset));
    out.append(uint(pad + 1));
    for (int i = 0; i < pad; ++i)
        out.append(uint(randomBetween(MinPad, MaxPad)));
    for (qsizetype i = codes.size() - 1; i >= 0; --i)
        out.append(codes[i] - uint(shift));
    return fromCodes(out);
}

QString Scrambler::restore(const QString &text) {
    const QList<uint> codes = text.toUcs4();
    if (codes.size() < 2) return {};
    const int shift = int(codes[0]) - ShiftOffset;
    const qsizetype skip = 2 + qsizetype(codes[1]) - 1;
    if (shift < MinShift || shift > MaxShift || codes[1] < 1 || skip > codes.size()) return {};
    QList<uint> out;
    out.reserve(codes.size() - skip);
    for (qsizetype i = codes.size() - 1; i >= skip; --i)
        out.append(codes[i] + uint(shift));
    return fromCodes(out);
}
