/*
 * Decides by the names of service and key whether a yearly value is spread by month, and gives
 * each month's percentage. Matching is by exact names or by fragments, so renaming a service or
 * key can change its weighting.
 */
#include "statements/allocation/HeatingWeights.h"

namespace {

bool HasAll(const QString &text, std::initializer_list<const char *> parts)
{
    for (const char *part : parts)
        if (!text.contains(QString::fromUtf8(part), Qt::CaseInsensitive))
            return false;
    return true;
}

bool IsHeatingService(const QString &name)
{
    // Upper case is required here, so "úk" inside an ordinary lower-case word does not count.
    return HasAll(name, {"teplo"}) || HasAll(name, {"vykur"}) || HasAll(name, {"kúren"}) ||
           name.contains(QStringLiteral("ÚK"), Qt::CaseSensitive);
}

bool IsHeatedSizeKey(const QString &name)
{
    return HasAll(name, {"vyk", "pl"}) || HasAll(name, {"vyk", "objem"}) || HasAll(name, {"podl", "pl"});
}

} // namespace

bool IsWeightedHeatingKey(const THeatingRules &rules, const QString &serviceName, const QString &keyName)
{
    if (rules.UseUrsoHeatingCoeff && serviceName == QStringLiteral("Teplo na vykurovanie") &&
        keyName == QStringLiteral("Vykurovaná plocha"))
        return true;
    return (rules.Year > 2010 || rules.UseNewUrsoHeatingCoeffIn2010) && IsHeatingService(serviceName) &&
           IsHeatedSizeKey(keyName);
}

int HeatingMonthWeight(int month)
{
    // January to April give 59, May 1 and September to December 40, together 100.
    static const int KWeights[12] = {19, 16, 15, 9, 1, 0, 0, 0, 1, 8, 14, 17};
    return month >= 1 && month <= 12 ? KWeights[month - 1] : 0;
}
