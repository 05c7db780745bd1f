/*
 * Builds the play order for one music test round and turns a repeat count into a number of rounds.
 * A sequential round, used when random is off or fewer than three rows exist, leaves previous at
 * its last row.
 */
#include "sound/MusicTestOrder.h"

#include <cmath>

QList<int> musicTestRound(int first, int last, bool random, int &previous,
                          const std::function<double()> &fraction) {
    QList<int> rows;
    if (last < first) return rows;
    const int count = last - first + 1;
    if (!random || count < 3) {
        for (int row = first; row <= last; ++row)
            rows << row;
        if (!rows.isEmpty()) previous = rows.last();
        return rows;
    }
    for (int i = 0; i < count; ++i) {
        int row;
        do {
            // The draw covers 0..last, so a row under first is also drawn again. With last 3 and
            // previous 2, 0.55 gives round(1.65) = 2, which is redrawn.
            row = int(std::lround(fraction() * last));
        } while (row == previous || row < first);
        rows << row;
        previous = row;
    }
    return rows;
}

int musicTestRounds(int repeat) {
    return repeat <= 0 ? 32767 : repeat;
}
