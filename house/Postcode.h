#pragma once
// A Slovak postcode: five digits, usually written with a blank after the
// third ("040 01"); kept as its digits without the blank ("04001").

#include <QString>

// The postcode as it is kept: the text without its blanks.
QString PostcodeOf(const QString &typed);

// Whether a postcode as kept (PostcodeOf) fits the five characters it is
// kept in. One that does not is refused, never cut: a cut postcode is a
// wrong address on every print.
bool PostcodeFits(const QString &kept);

// The refusal of a postcode that does not fit.
extern const QString SPostcodeReason;
