/*
 * Sorts ownerships into new, changed and ended SIPO payers and writes them into an export file.
 * ClassifySipoOwners runs three passes that mark owners in the caller's list with a kind and an
 * amount and add up each group; the first owner that cannot be reported throws TStop, which ends
 * the run and becomes the message in the result. SipoAdvancesFile later reads those marks, so it
 * needs a completed classification of the same lists.
 */
#include "house/sipo/SipoAdvances.h"

#include "core/base/Calendar.h"
#include "core/base/Money.h"
#include "core/rules/AdvanceDueDates.h"
#include "core/rules/HouseLookups.h"
#include "core/rules/ServiceLookups.h"

#include <QDate>

namespace {

const QString KExportImpossible = QStringLiteral("Export nie je možné vykonať.");

// The classification stopped at an ownership.
struct TStop {
    QString Message;
};

QString NoPlanMessage(const QString &payer)
{
    return KExportImpossible +
           QStringLiteral("\r\n\nVlastník nemá na zvolené obdobie vytvorený predpis:   \r\n\n    ") + payer;
}

QString NoSipoNumberMessage(const QString &payer)
{
    return KExportImpossible + QStringLiteral("   \r\n\nVlastník nemá zadané EČP:   \r\n\n    ") + payer;
}

bool IsNull(double amount)
{
    return AmountsEqual(amount, NullAmount);
}

// Crosses the year as well: 1 January 2010 gives 1 December 2009.
TDateTime MonthBefore(TDateTime month)
{
    const QDate date = QDateFromDate(month);
    return DateFromQDate(date.addMonths(-1));
}

class TClassifier {
public:
    TClassifier(TSipoAdvanceLists &lists, const TSipoAdvanceChoices &choices)
        : FLists(lists), FMonth(choices.CollectionMonth),
          FAdvanceMonth(PaidAdvanceMonth(lists.Maturities, choices.CollectionMonth)), FChoices(choices)
    {
    }

    TSipoClassification Run()
    {
        TSipoClassification result;
        // Marks of an earlier run must go first, or owners that no longer belong to a group would
        // still reach the file.
        for (TOwnerRec &owner : FLists.Owners) {
            owner.ExportKind.clear();
            owner.ExportAmount = 0;
        }
        // Each total is set only when its pass returns, so a stop leaves that one and the later
        // ones empty. Marks given before the stop stay on the owners.
        try {
            result.NewPayers = NewPayers();
            result.ChangedPayers = ChangedPayers();
            result.EndedPayers = EndedPayers();
        } catch (const TStop &stop) {
            result.Stop = stop.Message;
        }
        return result;
    }

private:
    // A reference, so the const methods below can still write the marks into the caller's owners.
    TSipoAdvanceLists &FLists;
    TDateTime FMonth;
    TDateTime FAdvanceMonth;
    TSipoAdvanceChoices FChoices;

    [[noreturn]] void Stop(const TOwnerRec &owner, QString (*message)(const QString &)) const
    {
        throw TStop{message(IpzPayerName(FLists, owner))};
    }

    double AdvanceAt(const TOwnerRec &owner, TDateTime month) const
    {
        return GetAdvancePaymentAtDate(owner.OwnerId, FLists.Plans, month, owner.FromDate, owner.ToDate);
    }

    // Adds amounts converted to cents one by one, just as SipoAdvancesFile converts them for its
    // lines, so both add up alike.
    void Give(TOwnerRec &owner, TIpzKind kind, double amount, TSipoGroupTotals &totals) const
    {
        owner.ExportKind = IpzKindCode(kind);
        owner.ExportAmount = amount;
        ++totals.Count;
        totals.Cents += AmountToCents(amount);
    }

    TSipoGroupTotals NewPayers() const
    {
        TSipoGroupTotals totals;
        // Zero totals, unlike an empty optional, tell the caller that the group was reached and
        // has nobody in it.
        if (FChoices.ExcludeAll)
            return totals;
        for (TOwnerRec &owner : FLists.Owners) {
            if (!HasSipoStartOnDate(owner.OwnerId, FLists.Sipos, FMonth))
                continue;
            const double amount = AdvanceAt(owner, FAdvanceMonth);
            if (IsNull(amount))
                Stop(owner, NoPlanMessage);
            Give(owner, TIpzKind::NewPayer, amount, totals);
        }
        return totals;
    }

    TSipoGroupTotals ChangedPayers() const
    {
        TSipoGroupTotals totals;
        if (FChoices.ExcludeAll)
            return totals;
        for (TOwnerRec &owner : FLists.Owners) {
            if (!IsSipoAtDate(owner.OwnerId, FLists.Sipos, FMonth))
                continue;
            const double amount = AdvanceAt(owner, FAdvanceMonth);
            const double previous = AdvanceAt(owner, MonthBefore(FAdvanceMonth));
            // The comparison needs both months: a missing amount in either stops the export, even
            // with ChangeAll.
            if (IsNull(amount) || IsNull(previous))
                Stop(owner, NoPlanMessage);
            // Comes before the number check, so an unchanged payer without a number stops nothing
            // unless ChangeAll is set. With 55.00 after 50.00, Cents grows by 5500 and
            // PreviousCents by 5000; 50.00 after 50.00 is skipped.
            if (!AmountsDiffer(amount, previous) && !FChoices.ChangeAll)
                continue;
            if (owner.SipoNumber.trimmed().isEmpty())
                Stop(owner, NoSipoNumberMessage);
            Give(owner, TIpzKind::ChangedPayer, amount, totals);
            totals.PreviousCents += AmountToCents(previous);
        }
        return totals;
    }

    TSipoGroupTotals EndedPayers() const
    {
        TSipoGroupTotals totals;
        for (TOwnerRec &owner : FLists.Owners) {
            const bool ended = HasSipoEndOnDate(owner.OwnerId, FLists.Sipos, FMonth);
            // With ExcludeAll the payers still in SIPO join those who end on this date; the two
            // earlier passes have then marked nobody.
            if (!ended && !(FChoices.ExcludeAll && IsSipoAtDate(owner.OwnerId, FLists.Sipos, FMonth)))
                continue;
            TAdvancePlanRec plan;
            FindAdvancePlanAtDate(owner.OwnerId, FLists.Plans, plan, MonthBefore(FAdvanceMonth));
            if (plan.AdvancePlanId == -1 || IsNull(plan.Payment))
                Stop(owner, NoPlanMessage);
            if (owner.SipoNumber.trimmed().isEmpty())
                Stop(owner, NoSipoNumberMessage);
            Give(owner, TIpzKind::EndedPayer, plan.Payment, totals);
        }
        return totals;
    }
};

} // namespace

TDateTime ProposedCollectionMonth(const QDate &today, TDateTime latest)
{
    // Goes to the first day before adding the month: 31 January 2010 gives 1 February 2010, and
    // December leads into January of the next year.
    const TDateTime next = DateFromQDate(QDate(today.year(), today.month(), 1).addMonths(1));
    return next > latest ? latest : next;
}

TSipoClassification ClassifySipoOwners(TSipoAdvanceLists &lists, const TSipoAdvanceChoices &choices)
{
    return TClassifier(lists, choices).Run();
}

TIpzFile SipoAdvancesFile(const TSipoAdvanceLists &lists, const TSipoAdvanceChoices &choices, const QString &ecf,
                          const QString &ecs, const QDate &written)
{
    const std::vector<size_t> order = OwnersInHouseOrder(lists);
    TIpzFile file;
    file.Ecf = ecf;
    file.Written = written;
    // One pass per kind keeps the lines of a kind together; owners without a mark match no code
    // and are left out.
    for (const TIpzKind kind : {TIpzKind::NewPayer, TIpzKind::ChangedPayer, TIpzKind::EndedPayer}) {
        const QString code = IpzKindCode(kind);
        for (size_t i : order) {
            const TOwnerRec &owner = lists.Owners[i];
            if (owner.ExportKind != code)
                continue;
            TIpzLine line = IpzLineOfOwner(lists, owner);
            line.Kind = kind;
            line.Ecs = ecs;
            line.Month = choices.CollectionMonth;
            line.AmountCents = AmountToCents(owner.ExportAmount);
            file.Lines.push_back(line);
        }
    }
    return file;
}
