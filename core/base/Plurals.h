#pragma once
// Counts with the noun in its Slovak form: one, two to four, five and more.

#include <QString>

// The noun for 1, for 2 to 4, or for anything else (0, negative, 5 and more);
// preceded by the count and a blank when showNumber is set: 3 vchody, 5 bytov.
QString PluralText(int count, const QString &noun1, const QString &noun2to4, const QString &noun5, bool showNumber);

// The count right-aligned in the width with every blank of the number's text
// doubled, a blank and the noun chosen as in PluralText.
QString NumberWithNoun(int count, int width, const QString &noun1, const QString &noun2to4, const QString &noun5);

// A real quantity with its noun: a whole quantity as PluralText; a quantity
// with a fraction takes the noun for 5 and more from 1 on and nounBelow1
// below it (1,5 bytov, 0,5 bytu). The number is written with the user's
// decimal separator when showNumber is set.
QString QuantityWithNoun(const QString &noun1, const QString &noun2to4, const QString &noun5, double quantity,
                         const QString &nounBelow1, bool showNumber);
