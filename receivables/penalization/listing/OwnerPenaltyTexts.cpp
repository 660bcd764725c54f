/*
 * Turns the time-line rows of a penalty calculation into the texts of the detail lists. ShownView
 * decides between basic and minimum numbers, and the same view has to go to the headings and to
 * the row texts, or the columns would not match their captions. Totals are summed over the rows
 * sharing a DebtId. A cell with nothing to show gets an empty text.
 */
#include "receivables/penalization/listing/OwnerPenaltyTexts.h"

#include "core/base/AmountFormat.h"
#include "core/rules/DocNumbering.h"

#include <QDate>

namespace {

QString DetailAmountText(double amount)
{
    return FormatAmountN(2, amount) + QLatin1Char(' ');
}

QString DetailDayText(TDateTime date)
{
    return QDateFromDate(date).toString(QStringLiteral("dd.MM.yyyy"));
}

bool IsDebtRow(const TPenalRow &row)
{
    return row.DebtKind == KAdvanceDebt || row.DebtKind == KReceivableDebt;
}

} // namespace

TPenalView ShownView(const TPenalRow &debt, bool showBasic)
{
    return {debt.UseMinimum && !showBasic};
}

// The method is tested before the monthly periodicity, so a rate table set to monthly still gets
// the daily headings.
TComputationHeadings ComputationHeadings(int method, int periodicity)
{
    if (method == KMethodNone || method == KMethodRateTable || periodicity == KDaily)
        return {QStringLiteral("Počet dní"), QStringLiteral("Denné penále")};
    if (periodicity == KMonthly)
        return {QStringLiteral("Počet mesiacov"), QStringLiteral("Mesačné penále")};
    return {QStringLiteral("Počet dní"), QStringLiteral("Jednoráz. penále")};
}

TComputationHeadings ComputationHeadingsFor(const TPenalRow &debt, TPenalView view, const TPenalSettings &s)
{
    const bool advance = IsAdvanceDebtId(debt.DebtId);
    const int method = advance ? s.AdvPenaltyMethod : s.RecPenaltyMethod;
    // The debt's kind picks the advance or receivable settings and the view picks the periodicity;
    // the method is the same for both views.
    const int periodicity = view.Minimum ? (advance ? s.AdvMinPeriodicity : s.RecMinPeriodicity)
                                         : (advance ? s.AdvPeriodicity : s.RecPeriodicity);
    return ComputationHeadings(method, periodicity);
}

QString ComputationRowText(const TPenalRow &row, TPenalView view, int column)
{
    // The four numbers switch together, so a row never mixes basic and minimum values.
    const int count = view.Minimum ? row.MinDelayCount : row.DelayCount;
    const double rate = view.Minimum ? row.MinRatePercent : row.RatePercent;
    const double fixed = view.Minimum ? row.MinAmount : row.FixedAmount;
    const double penalty = view.Minimum ? row.Minimum : row.Penalty;
    switch (column) {
    case ccDueDate:
        return IsDebtRow(row) ? DetailDayText(row.DueDate) : QString();
    case ccDebtAmount:
        return IsDebtRow(row) ? DetailAmountText(row.DebtAmount) : QString();
    case ccPayment:
        return row.EventKind == KAdvancePaid || row.EventKind == KReceivablePaid ? DetailAmountText(row.EventAmount)
                                                                                 : QString();
    case ccPaymentDate:
        if (row.EventKind == KOverpaidRest)
            return QStringLiteral("Preplatok:");
        // A range test: it relies on the numeric order of the event kinds from KAdvancePaid to
        // KUnpaidRest, so renumbering them changes which rows show a date.
        return row.EventKind >= KAdvancePaid && row.EventKind <= KUnpaidRest ? DetailDayText(row.EventDate) : QString();
    case ccOpenAmount:
        // The two rest rows show their event amount even when it is zero; other rows show an open
        // amount only above zero.
        if (row.EventKind == KUnpaidRest || row.EventKind == KOverpaidRest)
            return DetailAmountText(row.EventAmount);
        return row.OpenAmount > 0 ? DetailAmountText(row.OpenAmount) : QString();
    case ccCount:
        return count >= 1 ? QString::number(count) : QString();
    case ccRate:
        return count >= 1 && rate > 0 ? FormatAmountN(3, rate) : QString();
    case ccPerPeriod:
        if (count < 1)
            return {};
        // A fixed amount takes precedence over the rate. Without one, a rate of 0.05 on an open
        // amount of 200 gives 0.05 * 200 / 100 = 0.1 per period.
        if (fixed > 0)
            return DetailAmountText(fixed);
        return rate > 0 ? FormatAmountN(4, rate * row.OpenAmount / 100) : QString();
    case ccPenalty:
        return penalty > 0 ? DetailAmountText(penalty) : QString();
    default:
        return {};
    }
}

double DebtTotal(int32_t debtId, const TPenalRows &rows, bool showMinimum)
{
    double sum = 0;
    // The choice is made row by row, so minimums and basic penalties can add up in one total.
    for (const TPenalRow &r : rows)
        if (r.DebtId == debtId)
            sum += showMinimum && r.UseMinimum ? r.Minimum : r.Penalty;
    return sum;
}

QString ComputationTotalLabel(const TPenalRow &debt, bool showBasic)
{
    // The order matters: a debt whose penalty is stopped is labelled as forgiven even when it also
    // uses the minimum.
    if (!debt.IsPenalizable)
        return QStringLiteral("Nepenalizuje sa  ");
    if (debt.IsPenaltyStop)
        return QStringLiteral("Odpustené penále:  ");
    if (debt.UseMinimum)
        return showBasic ? QStringLiteral("Základné penále:  ") : QStringLiteral("Minimálne penále:  ");
    return {};
}

QString ComputationTotalText(const TPenalRow &debt, const TPenalRows &rows, bool showBasic)
{
    if (!debt.IsPenalizable)
        return {};
    // Passing !showBasic keeps the total in step with ShownView. A zero total is shown only for a
    // stopped debt.
    const double total = DebtTotal(debt.DebtId, rows, !showBasic);
    return debt.IsPenaltyStop || total != 0 ? DetailAmountText(total) : QString();
}

QString DebtPenaltyText(const TPenalRow &debt, const TPenalRows &rows)
{
    if (!debt.IsPenalizable)
        return QStringLiteral("---   ");
    if (debt.IsPenaltyStop)
        return QStringLiteral("0,00 ");
    const double penalty = SumForId2(debt.DebtId, rows);
    return penalty != 0 ? DetailAmountText(penalty) : QString();
}
