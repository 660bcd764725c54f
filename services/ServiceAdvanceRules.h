#pragma once
// The rules of one service line of an advance plan as its dialog edits it:
// the texts of the price, the monthly and yearly amount and payment, kept
// as price × amount = payment while the user types one of them, and the
// values taken over on OK. Texts are numbers as the user types them
// (decimal comma); a step whose inputs are not numbers empties its result.

#include "core/base/FieldRef.h"
#include "db/tables/AdvancePlans.h"

#include <QString>

// The edit the user changed.
enum class TServiceAdvanceEdit { Price, Amount, AmountYear, Payment };

struct TServiceAdvanceTexts {
    QString Price, Amount, AmountYear, Payment, PaymentYear;
};

// The texts of a line shown at the date (the plan's month): the price with
// the unit-price decimals of the date (empty for -1), the amount with the
// line's decimals and the payment with the date's decimals (both empty when
// the amount is -1), and the yearly amount and payment computed from them.
TServiceAdvanceTexts ServiceAdvanceTexts(const TServiceAdvanceRec &line, TDateTime date);

// After the user changed one edit, the others follow, in this order:
// price: payment, yearly payment; amount: yearly amount, payment, yearly
// payment; yearly amount: amount, payment, yearly payment; payment: yearly
// payment, amount, yearly amount. decimals: the line's DecimalPlaces.
void RecomputeServiceAdvance(TServiceAdvanceEdit changed, int decimals, TDateTime date, TServiceAdvanceTexts &texts);

// OK: the price and the amount must be numbers of at least 0 (refused by
// the field Price or EstimatedAmount); then Price rounded to the unit-price
// decimals of the date, EstimatedAmount to the line's decimals and Payment
// to the amount decimals of the date are stored in line.
TCheckResult AcceptServiceAdvance(const TServiceAdvanceTexts &texts, TDateTime date, TServiceAdvanceRec &line);
