/*
 * Spells an amount in Slovak by cutting its whole units into groups of three digits, lowest first,
 * and prepending each group's words to the text built so far. ThreeDigitWords words a group from
 * DigitWord and TensWord, and ThousandsGroupName supplies the name put after it. The group index
 * carries grammar as well as size: odd indexes from 3 up take feminine names and even ones
 * masculine. A leading one is left out by the helpers and added at the end by AmountInWords, which
 * alone knows which group came last.
 */
#include "core/base/AmountInWords.h"

#include <QStringList>
#include <cmath>
#include <cstdint>

namespace {

const QStringList DigitWords = {"", "jeden", "dva", "tri", "štyri", "päť", "šesť", "sedem", "osem", "deväť"};
const QStringList TeenWords = {"desať",   "jedenásť", "dvanásť",   "trinásť",  "štrnásť",
                               "pätnásť", "šestnásť", "sedemnásť", "osemnásť", "devätnásť"};
const QStringList GroupStems = {"mi", "bi", "tri", "kvadri"};

} // namespace

QString DigitWord(int digit, int genderIndex)
{
    // A one in a higher group stays silent, so 1 001 000 reads "jedenmilión tisíc"; AmountInWords
    // adds the word for the leading group.
    if (digit == 1)
        return genderIndex == 0 ? DigitWords[1] : QString();
    if (digit == 2)
        return genderIndex % 2 != 0 ? QStringLiteral("dve") : QStringLiteral("dva");
    if (digit >= 3 && digit <= 9)
        return DigitWords[digit];
    return QString();
}

QString TensWord(int units, int tens)
{
    if (tens == 1)
        return units >= 0 && units <= 9 ? TeenWords[units] : QString();
    if (tens >= 2 && tens <= 4)
        return DigitWord(tens, 0) + QStringLiteral("dsať") + DigitWord(units, 0);
    if (tens >= 5 && tens <= 9)
        return DigitWord(tens, 0) + QStringLiteral("desiat") + DigitWord(units, 0);
    return QString();
}

QString ThreeDigitWords(int value, int groupIndex)
{
    const int units = value % 10;
    const int tens = (value / 10) % 10;
    const int hundreds = value / 100;
    QString text;
    // Just a lone digit agrees in gender with its group: 2 thousand gives "dve", while 102
    // thousand gives "stodva".
    if (tens != 0)
        text = TensWord(units, tens);
    else if (hundreds != 0)
        text = DigitWord(units, 0);
    else
        text = DigitWord(units, groupIndex);
    if (hundreds == 1)
        text.prepend(QStringLiteral("sto"));
    else if (hundreds >= 2 && hundreds <= 9)
        text.prepend(DigitWord(hundreds, 1) + QStringLiteral("sto"));
    return text;
}

QString ThousandsGroupName(int value, int groupIndex)
{
    if (value == 0 || groupIndex < 1 || groupIndex > 9)
        return QString();
    if (groupIndex == 1)
        return QStringLiteral("tisíc");
    // Two neighbouring indexes share a stem: 2 and 3 give "mi" (milión, miliarda), 4 and 5 give
    // "bi".
    const QString &stem = GroupStems[(groupIndex - 2) / 2];
    const bool feminine = groupIndex % 2 != 0;
    if (value == 1)
        return stem + (feminine ? QStringLiteral("liarda") : QStringLiteral("lión"));
    if (value >= 2 && value <= 4)
        return stem + (feminine ? QStringLiteral("liardy") : QStringLiteral("lióny"));
    return stem + (feminine ? QStringLiteral("liárd") : QStringLiteral("liónov"));
}

QString AmountInWords(double amount)
{
    // Whole hundredths first (ties to even), so that a fraction that rounds
    // up to a whole unit is counted in the units, never as "100/100".
    const int64_t cents = static_cast<int64_t>(std::nearbyint(std::fabs(amount) * 100.0));
    int64_t v = cents / 100;
    const int hundredths = static_cast<int>(cents % 100);
    QString text;
    int index = 0;
    int group = 0;
    if (v == 0)
        text = QStringLiteral("nula");
    // For 1234567 the passes take 567, 234 and 1. The name of the next group goes in before that
    // group's own words, because the text grows to the left.
    while (v != 0) {
        group = static_cast<int>(v % 1000);
        text.prepend(ThreeDigitWords(group, index));
        v /= 1000;
        if (v != 0) {
            ++index;
            // A group of zeros gets neither name nor blank, so 1000000 becomes "jedenmilión".
            if (v % 1000 != 0) {
                if (!text.isEmpty())
                    text.prepend(QLatin1Char(' '));
                text.prepend(ThousandsGroupName(static_cast<int>(v % 1000), index));
            }
        }
    }
    // Here group and index still describe the highest group. 1 alone reads "jedna", 150 gets
    // "jednosto" in place of "sto", and a leading 1 becomes "jedentisíc", "jedenmilión" or
    // "jednamiliarda".
    if (group == 1 && index == 0)
        text = QStringLiteral("jedna");
    else if (group >= 100 && group <= 199)
        text.prepend(QStringLiteral("jedno"));
    else if (group == 1 && index >= 1 && index <= 9)
        text.prepend(index % 2 != 0 && index != 1 ? QStringLiteral("jedna") : QStringLiteral("jeden"));

    if (hundredths != 0)
        text +=
            QLatin1Char(' ') + QString::number(hundredths).rightJustified(2, QLatin1Char('0')) + QStringLiteral("/100");
    return text;
}

QString SignedAmountInWords(double amount)
{
    // The sign is taken after rounding, so -0.004 gets no "mínus" before "nula".
    const bool negative = std::nearbyint(amount * 100.0) < 0;
    return negative ? QStringLiteral("mínus ") + AmountInWords(amount) : AmountInWords(amount);
}
