/*
 * Formats the title, amount and date texts of the letters in plain functions that keep no state.
 */
#include "receivables/penalization/letters/LetterTexts.h"

#include "core/base/AmountFormat.h"

#include <algorithm>

QString LetterTitleBesideLogo(const QString &title, bool logoShown)
{
    if (!logoShown || title.size() <= 20)
        return title;
    // A title of 30 characters gets 10 blanks; one of 42 would get 22 and is held at 19.
    const int blanks = std::min<int>(static_cast<int>(title.size()) - 20, 19);
    return QString(blanks, QLatin1Char(' ')) + title;
}

QString WithVarSymbol(QString text, const QString &varSymbol)
{
    text.replace(QStringLiteral("<VS>"), varSymbol, Qt::CaseInsensitive);
    return text;
}

QString LetterAmount(double amount, const QString &currency)
{
    // Only an exact zero prints empty.
    return amount == 0 ? QString() : FormatAmountN(2, amount) + QLatin1Char(' ') + currency;
}

QString LetterPrintedLine(const QString &city, const QDate &issueDate)
{
    const QString day = issueDate.toString(QStringLiteral("d.M.yyyy"));
    return city.isEmpty() ? day : city + QStringLiteral(", ") + day;
}
