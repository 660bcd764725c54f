#pragma once
// Number and text formats shared beyond the amounts.

#include <QString>

// At least `digits` digits, zero-padded; a minus sign stays in front (-007).
QString FormatIntZeroPadded(int value, int digits);
// major * 10000 + minor * 100 + release as "5.7.3"; the release is left out
// when it is 0, unless withRelease.
QString FormatVersion(int version, bool withRelease);
// "Prízemie", "Suterén", "2. suterén", "3. poschodie".
QString FloorName(int floor);
// "P", "S", "S-2", "3".
QString FloorCode(int floor);
// The two-letter code of a meter reading's type; another value gives "".
QString ReadingTypeCode(int readingType);
// The caption without its accelerator marks ("&").
QString StripAmpersands(const QString &text);
