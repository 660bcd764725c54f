/*
 * Joins counts with the Slovak noun form they call for. The public functions differ in how they
 * write the number, and all of them leave the choice of noun for whole counts to one helper.
 */
#include "core/base/Plurals.h"

#include <cmath>

namespace {

// Returns a reference to one of its own arguments, so the result must be used or copied while they
// still exist.
const QString &NounForCount(long long count, const QString &noun1, const QString &noun2to4, const QString &noun5)
{
    if (count == 1)
        return noun1;
    if (count >= 2 && count <= 4)
        return noun2to4;
    return noun5;
}

// The shortest decimal text of up to 15 significant digits with the
// decimal comma.
QString ShortestNumberText(double value)
{
    QString text = QString::number(value, 'g', 15);
    return text.replace(QLatin1Char('.'), QLatin1Char(','));
}

} // namespace

QString PluralText(int count, const QString &noun1, const QString &noun2to4, const QString &noun5, bool showNumber)
{
    QString text = showNumber ? QString::number(count) + QLatin1Char(' ') : QString();
    return text + NounForCount(count, noun1, noun2to4, noun5);
}

QString NumberWithNoun(int count, int width, const QString &noun1, const QString &noun2to4, const QString &noun5)
{
    QString number = QString::number(count).rightJustified(width, QLatin1Char(' '));
    // Runs after the padding, so the padding doubles too: 5 in width 3 has two blanks in front,
    // then four.
    number.replace(QLatin1String(" "), QLatin1String("  "));
    return number + QLatin1Char(' ') + NounForCount(count, noun1, noun2to4, noun5);
}

QString QuantityWithNoun(const QString &noun1, const QString &noun2to4, const QString &noun5, double quantity,
                         const QString &nounBelow1, bool showNumber)
{
    QString text = showNumber ? ShortestNumberText(quantity) + QLatin1Char(' ') : QString();
    const double whole = std::trunc(quantity);
    // The tolerance absorbs small calculation errors: 3.0000000001 counts as 3 and takes the noun
    // for 2 to 4.
    if (std::fabs(quantity - whole) < 1e-9)
        return text + NounForCount(static_cast<long long>(whole), noun1, noun2to4, noun5);
    return text + (quantity >= 1 ? noun5 : nounBelow1);
}
