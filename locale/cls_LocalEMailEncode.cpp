/*
 * Turns Unicode mail text into 7-bit bytes. of_Encode groups the characters into runs by whether
 * their code-page code lies in 0..127. It copies single-byte runs as Latin-1 and passes
 * double-byte runs, in pieces of PieceLength characters, to cls_LocalJIS, wrapping each piece in
 * the escapes. In a subject each wrapped piece is then Base64 encoded into an encoded word.
 * of_CanEncode is a separate check a caller can make first.
 */
#include "locale/cls_LocalEMailEncode.h"

#include "locale/cls_LocalDoubleByte.h"
#include "locale/cls_LocalJIS.h"

namespace {

// Counted in characters: a piece of 35 double-byte characters gives 70 JIS bytes between its two
// 3-byte escapes.
constexpr qsizetype PieceLength = 35;

bool isSingleByte(const QString &character) {
    const int code = cls_LocalDoubleByte::of_CharCode(character);
    // A lead byte of 128 or more makes the signed 16-bit code negative, so double-byte characters
    // fall outside 0..127, as do single-byte codes 128..255.
    return code >= 0 && code < 128;
}

QByteArray jisPiece(const QString &piece) {
    // Built on the first call and shared by every later call.
    static const cls_LocalJIS jis; // the shipped tables, read once
    return QByteArray("\x1B$B") + jis.of_ShiftJis2Jis(piece) + QByteArray("\x1B(B");
}

} // namespace

bool cls_LocalEMailEncode::of_CanEncode(const QString &text) {
    // of_CharCode gives '?' for a character without a code, so only a real question mark may yield
    // '?'.
    for (const QString &character : cls_LocalDoubleByte::of_Characters(text))
        if (cls_LocalDoubleByte::of_CharCode(character) == '?' && character != QLatin1String("?"))
            return false;
    return true;
}

QByteArray cls_LocalEMailEncode::of_Encode(const QString &text, bool isSubject) {
    struct Run {
        bool single;
        QStringList characters;
    };
    QList<Run> runs;
    for (const QString &character : cls_LocalDoubleByte::of_Characters(text)) {
        const bool single = isSingleByte(character);
        // A new run starts whenever the kind changes: "ab日本 c" gives the runs "ab", "日本" and " c".
        if (runs.isEmpty() || runs.last().single != single) runs.append(Run{single, {}});
        runs.last().characters.append(character);
    }

    QByteArray out;
    for (qsizetype r = 0; r < runs.size(); ++r) {
        const Run &run = runs[r];
        if (run.single) {
            out += run.characters.join(QString()).toLatin1();
            continue;
        }
        // Readers drop the blanks between two encoded words, so blanks between two
        // double-byte runs of a subject travel inside the first word, after its escape back.
        QByteArray blanks;
        // Runs alternate kinds, so r + 2 < runs.size() means a double-byte run follows the blank
        // one. Blanks before single-byte text or at the end stay a plain run; ++r skips the
        // swallowed run.
        if (isSubject && r + 2 < runs.size() &&
            runs[r + 1].characters.join(QString()).trimmed().isEmpty()) {
            blanks = runs[r + 1].characters.join(QString()).toLatin1();
            ++r;
        }
        for (qsizetype start = 0; start < run.characters.size(); start += PieceLength) {
            QByteArray jis = jisPiece(run.characters.mid(start, PieceLength).join(QString()));
            if (!isSubject) {
                out += jis;
                continue;
            }
            // Only the run's last piece carries the blanks: for 40 characters the pieces start at
            // 0 and 35, and 35 + 35 >= 40 holds only for the second.
            if (start + PieceLength >= run.characters.size()) jis += blanks;
            out += QByteArray("=?") + Charset + "?B?" + jis.toBase64() + "?=";
        }
    }
    return out;
}
