/*
 * Supplies the rules for penalty interest rates: the caption of the base rate, the starting
 * record, the checks, the writer and the percent text. NullAmount marks a rate not yet entered,
 * and an id of -1 a record not yet stored. Checking and writing are separate steps, so the caller
 * checks first.
 */
#include "receivables/penalization/InterestRateRules.h"

#include "core/base/AmountFormat.h"
#include "core/base/Calendar.h"
#include "core/base/Money.h"
#include "core/base/Rounding.h"
#include "core/base/StringTable.h"
#include "core/state/OpenedYear.h"
#include "db/Transaction.h"

// 31 December 2008 still gives "Sadzba NBS"; 1 January 2009, when Slovakia adopted the euro, gives
// "Sadzba ECB".
QString BaseRateCaption(TDateTime fromDate)
{
    return fromDate < EncodeDate(2009, 1, 1) ? QStringLiteral("Sadzba NBS") : QStringLiteral("Sadzba ECB");
}

TInterestRateRec NewInterestRate(TDateTime today, TDateTime maxDate)
{
    TInterestRateRec rate;
    rate.InterestRateId = -1;
    // For 17 May the date passed on to the limit is 1 May.
    rate.FromDate = LimitDateToYearStart(maxDate, StartOfMonth(today));
    rate.BaseRate = NullAmount;
    rate.InterestRate = NullAmount;
    rate.IsEditable = true;
    return rate;
}

TCheckResult CheckInterestRate(const TInterestRateRec &rate)
{
    if (rate.BaseRate == NullAmount || !IsPositiveAmount(rate.BaseRate))
        return TRefusal{&TInterestRateRec::BaseRate, SEnterPositiveNumber};
    if (rate.InterestRate == NullAmount || !IsPositiveAmount(rate.InterestRate))
        return TRefusal{&TInterestRateRec::InterestRate, SEnterPositiveNumber};
    return std::nullopt;
}

void WriteInterestRate(TTransaction &tx, TInterestRateRec &rate)
{
    // Rounds the caller's record itself, so it matches what is stored: 8.254 becomes 8.25.
    rate.BaseRate = RoundAmount(2, rate.BaseRate);
    rate.InterestRate = RoundAmount(2, rate.InterestRate);
    rate.IsEditable = true;
    if (rate.InterestRateId == -1)
        InsertInterestRate(&tx, rate);
    else
        UpdateInterestRate(&tx, rate);
}

QString RatePercentText(double rate)
{
    return FormatAmountN(2, rate) + QStringLiteral(" %");
}
