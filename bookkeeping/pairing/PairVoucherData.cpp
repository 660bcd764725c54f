/*
 * Cuts the variable symbol out of a bank entry's description: "VS:0012 KS:3" gives "12", and a
 * symbol without a following blank runs to the end.
 */
#include "bookkeeping/pairing/PairVoucherData.h"

#include "core/rules/AgendaTexts.h"

QString ExtractVarSymbol(const QString &description)
{
    const QString tag = QStringLiteral("VS:");
    const int at = description.indexOf(tag);
    if (at < 0)
        return {};
    const int start = at + tag.size();
    int end = description.indexOf(QLatin1Char(' '), start);
    if (end < 0)
        end = description.size();
    return StripLeadingZeros(description.mid(start, end - start));
}
