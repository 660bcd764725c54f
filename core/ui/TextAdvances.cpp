/*
 * Remembers the measured width of each text until the font changes or the store is full.
 */
#include "core/ui/TextAdvances.h"

void TTextAdvances::SetFont(const QFont &font)
{
    // Without the check of FMetrics, a first font equal to the default-constructed FFont would
    // never get its metrics.
    if (FMetrics && font == FFont)
        return;
    FFont = font;
    FMetrics.emplace(font);
    FAdvances.clear();
}

int TTextAdvances::Advance(const QString &text)
{
    if (!FMetrics)
        SetFont(QFont());
    if (const auto known = FAdvances.constFind(text); known != FAdvances.cend())
        return *known;
    if (FAdvances.size() >= KMostTextAdvances)
        FAdvances.clear();
    const int advance = FMetrics->horizontalAdvance(text);
    FAdvances.insert(text, advance);
    return advance;
}
