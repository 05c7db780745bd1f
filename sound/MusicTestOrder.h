#pragma once

#include <functional>
#include <QList>

// The rows one round of a music test plays, for the rows first..last of the list.
// Random (with three rows or more) draws as many rows as the range holds, each the nearest
// whole number to fraction() x last, drawn again while it repeats the row played before.
// previous: the row played last (-1 for none); it carries from round to round.
QList<int> musicTestRound(int first, int last, bool random, int &previous,
                          const std::function<double()> &fraction);

// Rounds for a repeat count: 0 plays (nearly) for ever.
int musicTestRounds(int repeat);
