/*
 * Holds the liability dialog's rules apart from its widgets. A starting record comes from one of
 * the Prepare functions, the user's input goes through CheckLiability, which stops at the first
 * refusal, and FillLiability then writes the input over the record. FillLiability parses and cuts
 * without checking anything, so it must run only on input that CheckLiability let through. The
 * results also depend on shared state: the start of the opened year, the first-year setting and
 * the upper date bound.
 */
#include "receivables/liabilities/LiabilityForm.h"

#include "core/base/AmountParsing.h"
#include "core/base/Calendar.h"
#include "core/base/NumberValidators.h"
#include "core/base/Periods.h"
#include "core/base/Rounding.h"
#include "core/rules/DocNumbering.h"
#include "core/state/DbSettings.h"
#include "core/state/OpenedDatabase.h"
#include "core/state/OpenedYear.h"
#include "receivables/documents/NewDocumentDates.h"

#include <algorithm>

namespace {

// Goes through QDate because addYears settles leap days: 29 February 2012 plus one year gives 28
// February 2013.
TDateTime YearsAfter(TDateTime date, int years)
{
    return DateFromQDate(QDateFromDate(date).addYears(years));
}

TRefusal ClosedYear(TFieldRef field, const QString &what, TDateTime date)
{
    // The year named is that of the refused date, as in "Dátum patrí do uzavretého roku 2010."
    return {field,
            what + QStringLiteral(" patrí do uzavretého roku ") + QString::number(YearOf(date)) + QLatin1Char('.')};
}

const QString KEnterSomething = QStringLiteral("Zadajte nejaký údaj.");
const QString KEnterNumber = QStringLiteral("Zadajte číslo.");

} // namespace

TDateTime LatestIssueDate()
{
    return LatestDocumentIssueDate();
}

TDateTime LatestMaturityDate()
{
    return YearsAfter(UpperDateBound(), 2);
}

TDateTime LatestFromMonth()
{
    return StartOfMonth(YearsAfter(UpperDateBound(), 1));
}

TLiabilityRec PrepareNewLiability(TDateTime today, int32_t voucherTypeId)
{
    TLiabilityRec l;
    l.LiabilityId = -1;
    l.VoucherTypeId = voucherTypeId;
    l.PartnerId = -1;
    l.ServiceId = -1;
    // With a voucher type the purpose starts unchosen at -1, which CheckLiability refuses in
    // double entry. Without one it starts at 0, and FillLiability keeps that when the input's
    // purpose is negative.
    l.PurposeId = voucherTypeId != 0 ? -1 : 0;
    l.VoucherNr = 0;
    SetNewDocumentDates(l, today);
    l.Payment = l.Amount = l.PaidAmount = NullAmount;
    return l;
}

TLiabilityRec PrepareCopyOfLiability(const TLiabilityRec &source, TDateTime today)
{
    TLiabilityRec l = source;
    // Maps 0 to -1 and 5 to -6, so an id from 0 up turns negative and StoreLiability inserts the
    // copy instead of updating the source. Applying the same formula again gives the source's id
    // back.
    l.LiabilityId = -source.LiabilityId - 1;
    l.VoucherNr = 0;
    SetNewDocumentDates(l, today);
    l.PaidAmount = NullAmount;
    return l;
}

int32_t DrawLiabilityNumber(const TLiabilityRec &l, const TLiabilityList &liabilities, const TDocumentKind &mode)
{
    // The list and the -2 stand in a different order in the two calls.
    return mode.InDoubleEntry()
               ? NextDLiabilityDocNumber(l.PartnerId, l.InvoiceNr, l.VoucherTypeId, -2, liabilities, l.IssueDate)
               : NextLiabilityDocNumber(l.PartnerId, l.InvoiceNr, liabilities, -2, l.IssueDate);
}

const TLiabilityRec *FindLiabilityOfPartnerAtDate(int32_t partnerId, TDateTime issueDate, int32_t voucherTypeId,
                                                  const TLiabilityList &liabilities, const TDocumentKind &mode)
{
    // The first match in list order wins. The pointer refers into the caller's list, so it must
    // not be used after that list is changed or destroyed.
    for (const auto &l : liabilities)
        if (l.PartnerId == partnerId && l.IssueDate == issueDate &&
            (!mode.InDoubleEntry() || l.VoucherTypeId == voucherTypeId))
            return &l;
    return nullptr;
}

QString ProposedLiabilityDescription(TDateTime fromMonth, TDateTime toMonth, const QString &serviceName)
{
    // The end of the range is passed before its start.
    QString text = DateRangeText(true, toMonth, fromMonth);
    if (!serviceName.isEmpty())
        text += QStringLiteral(" - ") + serviceName;
    return text;
}

TToPeriod UpdateToPeriod(TDateTime fromMonth, TDateTime toMonth, bool ticked)
{
    TToPeriod result{toMonth, ticked, MonthOf(fromMonth) != 12};
    // An end is kept, with its own day, only when it lies in a later month of the same year as the
    // start. NullDate and an end in another year are both replaced below.
    const bool after =
        toMonth > NullDate && YearOf(toMonth) == YearOf(fromMonth) && MonthOf(toMonth) > MonthOf(fromMonth);
    if (!after) {
        // A start in March gives an end of 28 April. December is held at 12 instead of running to
        // 13, and day 28 exists in every month.
        const int month = std::min(MonthOf(fromMonth) + 1, 12);
        result.ToMonth = EncodeDate(YearOf(fromMonth), month, 28);
    }
    // The months can be equal only for a start in December, where no later month of that year is
    // left, so the tick is dropped.
    if (MonthOf(result.ToMonth) == MonthOf(fromMonth))
        result.Ticked = false;
    return result;
}

TCheckResult CheckLiability(const TLiabilityInput &in, const TServiceList &services, const TDocumentKind &mode)
{
    using R = TLiabilityRec;
    // In the first year neither the comparisons with the year's start nor the check of the
    // service's dates below apply.
    const bool closedYearsLocked = !DbSettings.IsFirstYear;
    if (closedYearsLocked && in.IssueDate < YearStart)
        return ClosedYear(&R::IssueDate, QStringLiteral("Dátum"), in.IssueDate);
    if (closedYearsLocked && in.MaturityDate < YearStart)
        return ClosedYear(&R::MaturityDate, QStringLiteral("Dátum"), in.MaturityDate);
    if (closedYearsLocked && in.FromMonth < YearStart)
        return ClosedYear(&R::FromPeriod, QStringLiteral("Obdobie"), in.FromMonth);
    if (in.PartnerId < 0)
        return TRefusal{&R::PartnerId, KEnterSomething};
    if (in.InvoiceNr.trimmed().isEmpty())
        return TRefusal{&R::InvoiceNr, KEnterSomething};
    if (in.MaturityDate < in.IssueDate)
        return TRefusal{&R::MaturityDate, QStringLiteral("Zadajte dátum od ") +
                                              QDateFromDate(in.IssueDate).toString(QStringLiteral("dd.MM.yyyy"))};
    if (mode.InDoubleEntry() && in.PurposeId < 0)
        return TRefusal{&R::PurposeId, KEnterSomething};
    if (in.ServiceId < 0)
        return TRefusal{&R::ServiceId, KEnterSomething};
    if (closedYearsLocked) {
        // A service missing from the list passes without a check of its dates. IsDateBetween takes
        // the upper limit first, here and for the end of the period.
        const auto service = std::find_if(services.begin(), services.end(),
                                          [&](const TServiceRec &s) { return s.ServiceId == in.ServiceId; });
        if (service != services.end()) {
            const QString reason = QStringLiteral("Služba nie je v tomto období evidovaná.");
            if (!IsDateBetween(service->ToDate, service->FromDate, in.FromMonth))
                return TRefusal{&R::FromPeriod, reason};
            if (in.ToMonth > NullDate && !IsDateBetween(service->ToDate, service->FromDate, in.ToMonth))
                return TRefusal{TFieldRef(KLiabilityToMonthField), reason};
        }
    }
    // Consumption is stored in the record's Amount, so the refusal points to that field. A blank
    // text passes and becomes NullAmount in FillLiability.
    if (in.ConsumptionEnabled && !IsNumberOrBlank(in.Consumption))
        return TRefusal{&R::Amount, KEnterNumber};
    if (!IsNumber(in.Payment))
        return TRefusal{&R::Payment, KEnterNumber};
    if (in.Description.trimmed().isEmpty())
        return TRefusal{&R::Description, KEnterSomething};
    return {};
}

void FillLiability(const TLiabilityInput &in, TLiabilityRec &l)
{
    l.PartnerId = in.PartnerId;
    l.InvoiceNr = in.InvoiceNr.left(15);
    l.IssueDate = in.IssueDate;
    l.MaturityDate = in.MaturityDate;
    // A negative purpose means none was chosen, and the record keeps the one it had.
    if (in.PurposeId >= 0)
        l.PurposeId = in.PurposeId;
    l.ServiceId = in.ServiceId;
    l.FromPeriod = in.FromMonth;
    // The picker's day is replaced: 28 April is stored as 30 April. A period of one month stays
    // without an end.
    l.ToPeriod = in.ToMonth > NullDate ? EndOfMonth(in.ToMonth) : NullDate;
    l.Payment = RoundAmount(2, StrToAmount(in.Payment));
    // The blank test comes before the parsing so that an empty consumption is stored as
    // NullAmount, not as a parsed number.
    l.Amount = in.ConsumptionEnabled && !in.Consumption.trimmed().isEmpty()
                   ? RoundAmount(3, StrToAmount(in.Consumption))
                   : NullAmount;
    l.Description = in.Description.left(40);
}
