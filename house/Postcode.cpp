#include "house/Postcode.h"

QString PostcodeOf(const QString &typed)
{
    QString digits = typed;
    digits.remove(QLatin1Char(' '));
    return digits;
}
