#pragma once
// Where the transition from the last crown year to the first euro year put
// the cents of its rounding: one line for each set whose converted parts did
// not add up to its converted total, naming the part that took the
// remainder ("Rozdiel zo zaokrúhlenia 0,01 € pripísaný k Pokladňa"), and
// the paragraph of the information after the run that lists them.

#include "statements/nextyear/NextYearBalances.h"

#include <QString>
#include <QStringList>

// The lines of balances.Roundings, the parts named as the connected closed
// database names them; empty when the balances were not converted.
QStringList NextYearRoundingLines(const TNextYearBalances &balances);

// The paragraph added to the information after the run: empty for no lines.
QString NextYearRoundingText(const QStringList &lines);
