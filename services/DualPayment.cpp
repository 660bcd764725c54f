/*
 * Converts the text of an amount between crowns and euro in both directions, for a caller whose
 * own currency is given by IsEuro. The text is parsed first, so one that is no number never
 * reaches the conversion. Both directions meet in Converted, one passing IsEuro as it is, the
 * other negated.
 */
#include "services/DualPayment.h"

#include "core/base/AmountFormat.h"
#include "core/base/AmountParsing.h"
#include "core/base/Currency.h"
#include "core/rules/CurrencyTexts.h"

namespace {
// Crowns to euro with 3 decimals: a unit price going to the euro side.
bool ToEuroUnitPrice(const TDualPaymentInput &input, bool towardEuro)
{
    return input.UnitPriceMode && towardEuro;
}

QString Converted(bool toCrowns, bool unitPrice, double amount)
{
    // A crown unit price of 100 becomes 3.319 here; two decimals would keep only 3.32.
    if (unitPrice)
        return FormatAmountF(3, SkkToEur3(amount));
    return FormatAmountF(2, ConvertAmount(toCrowns, amount));
}
} // namespace

QString DualPaymentShownText(const TDualPaymentInput &input, const QString &amountText)
{
    double amount = 0;
    if (!TryStrToAmount(amountText, amount))
        return QString();
    return Converted(input.IsEuro, ToEuroUnitPrice(input, !input.IsEuro), amount);
}

std::optional<QString> DualPaymentResultText(const TDualPaymentInput &input, const QString &typed)
{
    double amount = 0;
    if (!TryStrToAmount(typed, amount))
        return std::nullopt;
    return Converted(!input.IsEuro, ToEuroUnitPrice(input, input.IsEuro), amount);
}

int DualPaymentDecimals(const TDualPaymentInput &input)
{
    return ToEuroUnitPrice(input, !input.IsEuro) ? 3 : 2;
}

QString DualPaymentCurrency(const TDualPaymentInput &input)
{
    return CurrencySymbolOf(input.IsEuro);
}
