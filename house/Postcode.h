#pragma once
// A Slovak postcode: five digits, usually written with a blank after the
// third ("040 01"); kept as its digits without the blank ("04001").

#include <QString>

// The postcode as it is kept: the text without its blanks.
QString PostcodeOf(const QString &typed);
