#pragma once
// The crowns / euro calculator: an amount (or a unit price) shown in the
// other currency at 30.126 crowns per euro, and what the user types there
// converted back into the amount's own currency. Amounts go with 2
// decimals; a unit price on the euro side with 3 (unit-price mode). Texts
// are numbers as the user types them (the decimal comma).

#include <QString>
#include <optional>

struct TDualPaymentInput {
    bool IsEuro = false;        // the caller's amount is in euro
    bool UnitPriceMode = false; // the amount is a unit price
};

// The amount of amountText in the other currency; empty when the text is
// empty or not a number.
QString DualPaymentShownText(const TDualPaymentInput &input, const QString &amountText);
// What was typed in the other currency, converted back into the caller's;
// none when it is not a number.
std::optional<QString> DualPaymentResultText(const TDualPaymentInput &input, const QString &typed);
// The decimals typed in the other currency: 3 for a unit price going to
// euro, else 2.
int DualPaymentDecimals(const TDualPaymentInput &input);
// The currency of the calculator's edit: "Sk" for a euro amount, else "€".
QString DualPaymentCurrency(const TDualPaymentInput &input);
