/*
 * Strips the blanks from a postcode and tests its length, without checking that the characters are
 * digits.
 */
#include "house/Postcode.h"

const QString SPostcodeReason = QStringLiteral("Zadajte PSČ v tvare 04001 alebo 040 01.");

QString PostcodeOf(const QString &typed)
{
    QString digits = typed;
    digits.remove(QLatin1Char(' '));
    return digits;
}

bool PostcodeFits(const QString &kept)
{
    return kept.size() <= 5;
}
