#pragma once
// Windows-1250, the code page in which the database keeps its texts, as Qt's
// ICU-backed converters know it. A character has a place in it when it goes
// into the code page and comes back as itself.

#include <QString>
#include <QStringView>

// The name of the code page for QStringEncoder and QStringDecoder.
inline constexpr const char *KWin1250 = "windows-1250";

// Whether the code page has the character (every ASCII character, and each
// character above that goes into the code page and comes back as itself).
bool Win1250Has(char32_t c);

// The index of the first character of text that has no place in the code
// page, or -1 when every one has; *length (when given) receives its length
// in UTF-16 units (2 for a character outside the Basic Multilingual Plane).
qsizetype Win1250Misfit(QStringView text, qsizetype *length = nullptr);

// True when every character of the text has a place in the code page. On
// false, *bad (when given) receives the first character that has none (the
// first half of a surrogate pair).
bool FitsWin1250(const QString &text, QChar *bad = nullptr);
