#pragma once
// Texts in the order of the Slovak alphabet, as people sort names: "Č"
// after "C", "Ch" after "H", "Š" after "S"; a letter with a mark that is no
// letter of its own ("á", "ý") sorts with its base letter.

#include <QString>

// Below 0 when a comes before b, 0 when they sort alike, above 0 after.
int CompareSlovak(const QString &a, const QString &b);
