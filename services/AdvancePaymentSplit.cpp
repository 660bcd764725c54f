#include "services/AdvancePaymentSplit.h"

#include "core/base/Calendar.h"
#include "core/base/Money.h"
#include "core/base/RecordLookups.h"
#include "core/base/StringTable.h"
#include "core/rules/DocNumbering.h"
#include "core/rules/ServiceLookups.h"
#include "core/state/YearCurrency.h"
#include "db/Transaction.h"
#include "db/tables/AdvancePlans.h"

#include <algorithm>
#include <vector>

namespace {

const QString KNoAdvancePlan = QStringLiteral("Pre toto obdobie neexistuje Predpis záloh");

// The first day of the month that is months after the month of date. The
// months are walked by their first days, so that a date of the 29th to the
// 31st neither skips nor repeats a month.
TDateTime MonthAfter(TDateTime date, int months)
{
    return DateFromQDate(QDateFromDate(StartOfMonth(date)).addMonths(months));
}

// The first day of January of the date's year.
TDateTime JanuaryOf(TDateTime date)
{
    return EncodeDate(YearOf(date), 1, 1);
}

} // namespace

bool TAdvancePaymentSplit::LoadBalances(TTransaction *tx)
{
    // Everything is read in one unit of work: the caller's, which sees what
    // it wrote itself, or without one a read-only unit of work of our own
    // (rolled back when it ends).
    TTransaction own;
    TTransaction *reader = tx && tx->InTransaction() ? tx : &own;
    if (reader == &own)
        own.StartTransaction();
    FPlansFound = LoadDues(reader);
    if (FPlansFound)
        LoadPaidAmounts(reader);
    return FPlansFound;
}

bool TAdvancePaymentSplit::LoadDues(TTransaction *tx)
{
    OlderDues.clear();
    PeriodDues.clear();
    TDateTime end = ToPeriod != NullDate ? ToPeriod : EndOfMonth(FromPeriod);
    TDateTime first = JanuaryOf(FromPeriod);
    const TOwnerRec *owner =
        OwnerList ? FindFirst(*OwnerList, [&](const auto &o) { return o.OwnerId == OwnerId; }) : nullptr;
    if (owner) {
        first = std::max(first, owner->FromDate);
        if (owner->ToDate != NullDate)
            end = std::min(end, owner->ToDate);
    }
    TAdvancePlanList plans;
    TServiceAdvanceList lines;
    GetOwnerAdvancePlansTx(tx, OwnerId, &plans);
    GetOwnerServiceAdvancesTx(tx, OwnerId, &lines);
    // Every month from the first one's to the end's, each once, by its first day.
    for (int i = 0;; ++i) {
        const TDateTime month = MonthAfter(first, i);
        if (!(month < end))
            break;
        // The plan of the month: the owner's last one dated before its 16th.
        TAdvancePlanRec plan;
        FindLastAdvancePlan(plans, true, month, plan);
        if (plan.AdvancePlanId == NullId)
            return false;
        TServicePaymentList &dues = month < StartOfMonth(FromPeriod) ? OlderDues : PeriodDues;
        for (const TServiceAdvanceRec &line : lines)
            if (line.AdvancePlanId == plan.AdvancePlanId)
                AddServiceAmount(line.ServiceId, dues, -line.Payment);
    }
    FilterItemsByFund(OlderDues);
    FilterItemsByFund(PeriodDues);
    SortInServiceOrder(OlderDues);
    SortInServiceOrder(PeriodDues);
    return true;
}

void TAdvancePaymentSplit::LoadPaidAmounts(TTransaction *tx)
{
    PaidAmounts.clear();
    // The months from January to the end of the paid period, by their first
    // days, read at once.
    std::vector<TDateTime> months;
    for (int i = 0;; ++i) {
        const TDateTime month = MonthAfter(JanuaryOf(FromPeriod), i);
        if (!(month <= FromPeriod || (ToPeriod != NullDate && month <= ToPeriod)))
            break;
        months.push_back(month);
    }
    if (months.empty())
        return;
    std::vector<TOwnerServicePaymentRec> splits;
    GetOwnerServicePaymentsInRange(tx, DocumentId, OwnerId, months.front(), EndOfMonth(months.back()), &splits);
    for (const TDateTime month : months) {
        // For the paid period only what was booked by this entry's date counts.
        const TDateTime entryDateLimit = month < StartOfMonth(FromPeriod) ? NullDate : EntryDate;
        const TDateTime monthEnd = EndOfMonth(month);
        for (const TOwnerServicePaymentRec &split : splits)
            if (split.FromPeriod >= month && split.FromPeriod <= monthEnd &&
                (entryDateLimit == NullDate || split.EntryDate <= entryDateLimit))
                AddServiceAmount(split.ServiceId, PaidAmounts,
                                 ConvertAmountBetweenDates(split.EntryDate, split.Payment, month));
    }
    FilterItemsByFund(PaidAmounts);
    SortInServiceOrder(PaidAmounts);
    Balances = OlderDues;
    AddServiceAmounts(PaidAmounts, Balances, 1);
    SortInServiceOrder(Balances);
}

double TAdvancePaymentSplit::GetOutstandingAdvance() const
{
    return -(SumAmounts(Balances) + SumAmounts(PeriodDues));
}

TServicePaymentList TAdvancePaymentSplit::EntryBalances() const
{
    return ConvertedLines(Balances, FromPeriod, EntryDate);
}

TServicePaymentList TAdvancePaymentSplit::EntryPeriodDues() const
{
    return ConvertedLines(PeriodDues, FromPeriod, EntryDate);
}

TServicePaymentList TAdvancePaymentSplit::ZeroSplit() const
{
    return ZeroLinesInServiceOrder(Services(), {&Balances, &PeriodDues});
}

bool TAdvancePaymentSplit::DistributePayment(TServicePaymentList &target, double amount) const
{
    const TServiceList &services = Services();
    TServicePaymentList balances = EntryBalances();
    TServicePaymentList dues = EntryPeriodDues();
    target = ZeroSplit();
    SortByAbsAmount(balances, services);
    SortByAbsAmount(dues, services);
    double rest = amount;
    // A credit of a service is taken out of it and spent on the dues.
    for (const TServicePaymentRec &line : balances)
        if (IsPositiveAmount(line.Payment)) {
            AddServiceAmount(line.ServiceId, target, -line.Payment);
            rest += line.Payment;
        }
    struct TPass {
        const TServicePaymentList *Lines;
        bool Allocable;
    };
    const TPass passes[] = {{&dues, false}, {&balances, false}, {&dues, true}, {&balances, true}};
    const int32_t groupOrder[] = {2, 3, 1}; // the repair fund, the administration, the housing services
    for (const TPass &pass : passes)
        for (const int32_t group : groupOrder)
            for (const TServicePaymentRec &line : *pass.Lines) {
                const TServiceRec *service = ServiceOf(services, line.ServiceId);
                if (!service || service->ServiceGroupId != group || service->IsAllocable != pass.Allocable)
                    continue;
                const double x = std::min(rest, -line.Payment); // a credit gives x < 0
                if (x > AmountEpsilon) {
                    AddServiceAmount(line.ServiceId, target, x);
                    rest -= x;
                }
            }
    if (IsZeroAmount(rest))
        return true;
    if (target.empty())
        target.push_back(TServicePaymentRec{0, -1, rest});
    else
        target.front().Payment += rest;
    return false;
}

void TAdvancePaymentSplit::FilterItemsByFund(TServicePaymentList &lines) const
{
    ::FilterItemsByFund(lines, Services(), HasRenewalFund, IsRenewalFundAccount, PaymentToAllServices);
}

const TServiceList &TAdvancePaymentSplit::Services() const
{
    static const TServiceList noServices;
    return ServiceList ? *ServiceList : noServices;
}

void TAdvancePaymentSplit::SortInServiceOrder(TServicePaymentList &lines) const
{
    SortByServiceOrder(lines, Services());
}

TCheckResult TAdvancePaymentSplit::CheckAccept(double payment) const
{
    if (!FPlansFound)
        return TRefusal{TFieldRef(&TAdvancePaymentSplit::FromPeriod), KNoAdvancePlan};
    if (!IsPositiveAmount(payment))
        return TRefusal{TFieldRef(KPaymentField), SEnterPositiveNumber};
    return std::nullopt;
}
