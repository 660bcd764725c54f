/*
 * Holds the arithmetic behind the service advance dialog, working on texts so that an empty or
 * half-typed field stays possible. ServiceAdvanceTexts turns a record into texts,
 * RecomputeServiceAdvance updates the dependent ones after a change, and AcceptServiceAdvance
 * checks them and writes them back rounded.
 */
#include "services/ServiceAdvanceRules.h"

#include "core/base/AmountFormat.h"
#include "core/base/AmountParsing.h"
#include "core/base/NumberValidators.h"
#include "core/base/Rounding.h"
#include "core/rules/CurrencyFormat.h"
#include "core/state/YearCurrency.h"
#include "db/tables/Pricelists.h"

#include <optional>

namespace {

std::optional<double> NumberOf(const QString &text)
{
    double value = 0;
    if (!TryStrToAmount(text, value))
        return std::nullopt;
    return value;
}

// Each step reads the texts as they stand and overwrites one of them, so a later step builds on
// the rounded result of an earlier one. An operand that is no number empties the result. The texts
// are held by reference and must outlive the object.
class TRecomputation {
public:
    TRecomputation(int decimals, TDateTime date, TServiceAdvanceTexts &texts)
        : FDecimals(decimals), FDate(date), FTexts(texts)
    {
    }

    void Payment()
    {
        const auto price = NumberOf(FTexts.Price), amount = NumberOf(FTexts.Amount);
        FTexts.Payment = price && amount ? AmountText(*price * *amount) : QString();
    }
    void PaymentYear()
    {
        const auto payment = NumberOf(FTexts.Payment);
        FTexts.PaymentYear = payment ? AmountText(*payment * 12) : QString();
    }
    void AmountYear()
    {
        const auto amount = NumberOf(FTexts.Amount);
        FTexts.AmountYear = amount ? QuantityText(*amount * 12) : QString();
    }
    void AmountFromYear()
    {
        const auto year = NumberOf(FTexts.AmountYear);
        FTexts.Amount = year ? QuantityText(*year / 12) : QString();
    }
    void AmountFromPayment()
    {
        const auto payment = NumberOf(FTexts.Payment), price = NumberOf(FTexts.Price);
        // A price of 0 allows no amount to be derived from the payment, so the amount becomes
        // empty.
        FTexts.Amount = payment && price && *price != 0 ? QuantityText(*payment / *price) : QString();
    }

private:
    QString AmountText(double value) const
    {
        return FormatAmountForDate(FDate, RoundAmount(AmountDecimalsForDate(FDate), value));
    }
    QString QuantityText(double value) const { return FormatAmountF(FDecimals, RoundAmount(FDecimals, value)); }

    int FDecimals;
    TDateTime FDate;
    TServiceAdvanceTexts &FTexts;
};

} // namespace

TServiceAdvanceTexts ServiceAdvanceTexts(const TServiceAdvanceRec &line, TDateTime date)
{
    TServiceAdvanceTexts texts;
    // The special values for an individual price and for an estimate left to the user are never
    // shown as numbers; their fields stay empty for the user to fill.
    if (line.Price != KIndividualPrice)
        texts.Price = FormatUnitPriceForDate(date, line.Price);
    if (line.EstimatedAmount != KEstimateLeftToUser) {
        texts.Amount = FormatAmountF(line.DecimalPlaces, line.EstimatedAmount);
        texts.Payment = FormatAmountForDate(date, line.Payment);
    }
    TRecomputation step(line.DecimalPlaces, date, texts);
    step.AmountYear();
    step.PaymentYear();
    return texts;
}

void RecomputeServiceAdvance(TServiceAdvanceEdit changed, int decimals, TDateTime date, TServiceAdvanceTexts &texts)
{
    TRecomputation step(decimals, date, texts);
    // The order within a case matters, since yearly values are taken from the monthly texts. The
    // field that was typed is not rewritten.
    switch (changed) {
    case TServiceAdvanceEdit::Price:
        step.Payment();
        step.PaymentYear();
        break;
    case TServiceAdvanceEdit::Amount:
        step.AmountYear();
        step.Payment();
        step.PaymentYear();
        break;
    case TServiceAdvanceEdit::AmountYear:
        step.AmountFromYear();
        step.Payment();
        step.PaymentYear();
        break;
    case TServiceAdvanceEdit::Payment:
        step.PaymentYear();
        // The payment stays as typed: 100 at a price of 3 with two decimals gives the amount 33.33
        // and the yearly amount 399.96, while the yearly payment is 1200.
        step.AmountFromPayment();
        step.AmountYear();
        break;
    }
}

TCheckResult AcceptServiceAdvance(const TServiceAdvanceTexts &texts, TDateTime date, TServiceAdvanceRec &line)
{
    const QString reason = QStringLiteral("Zadajte kladné číslo alebo nulu.");
    // Both checks come before the first write, so a refused line is left unchanged. They also
    // ensure that there is a number to take from each text below.
    if (!IsNonNegativeNumber(texts.Price))
        return TRefusal{&TServiceAdvanceRec::Price, reason};
    if (!IsNonNegativeNumber(texts.Amount))
        return TRefusal{&TServiceAdvanceRec::EstimatedAmount, reason};
    line.Price = RoundAmount(PriceDecimalsForDate(date), *NumberOf(texts.Price));
    line.EstimatedAmount = RoundAmount(line.DecimalPlaces, *NumberOf(texts.Amount));
    // The payment is taken from its own text, not from price times amount, so a typed 100 is not
    // stored as 99.99. Without a number it is stored as 0.
    const std::optional<double> payment = NumberOf(texts.Payment);
    line.Payment = RoundAmount(AmountDecimalsForDate(date), payment ? *payment : 0);
    return std::nullopt;
}
