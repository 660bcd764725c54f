/*
 * Prepares the records of a charge, a reminder and a penalty notice from a finished penalization
 * run, without storing them. The small functions give the fee, the descriptions and the dates;
 * OwnerChargeReceivable combines such values into a new receivable. The two line builders walk the
 * run's time line in its order and pick the rows of one owner. New records carry the id -1.
 */
#include "receivables/penalization/listing/PenalDocuments.h"

#include "core/rules/AgendaTexts.h"
#include "core/rules/DocNumbering.h"
#include "core/state/YearCurrency.h"
#include "db/FixedRows.h"

#include <QDate>
#include <algorithm>

namespace {

QString ChargeDayText(TDateTime date)
{
    return QDateFromDate(date).toString(QStringLiteral("dd.MM.yyyy"));
}

// Zero and negative values become null, so the stored line holds no amount there rather than a
// zero.
double PositiveOrNull(double value)
{
    return value > 0 ? value : NullAmount;
}

} // namespace

double ReminderFeeAt(int level, TDateTime calcToDate, TDateTime yearStart)
{
    // The fee is taken as an amount in the currency of the year's first day and converted to that
    // of the calculation date.
    return ConvertAmountBetweenDates(yearStart, ReminderFee(level), calcToDate);
}

QString ReminderFeeDescription(TDateTime calcToDate)
{
    return QStringLiteral("Poplatok za upomienku ") + ChargeDayText(calcToDate);
}

QString PenaltyReceivableDescription(TDateTime penalizeFrom, TDateTime yearStart, TDateTime calcToDate)
{
    return QStringLiteral("Penále za ") + ChargeDayText(penalizeFrom != NullDate ? penalizeFrom : yearStart) +
           QLatin1Char('-') + ChargeDayText(calcToDate);
}

TDateTime PenaltyCalcFromDate(TDateTime penalizeFrom, TDateTime yearStart)
{
    return std::max(penalizeFrom, yearStart);
}

// Drops the time of day and never goes before the calculation date: on 10 March a calculation to
// 31 March proposes 31 March, one to 28 February proposes 10 March.
TDateTime ProposedIssueDate(TDateTime today, TDateTime calcToDate)
{
    return std::max(DateOnly(today), calcToDate);
}

TReceivableRec OwnerChargeReceivable(const TOwnerRec &owner, const TChargeReceivable &charge,
                                     const TReceivableList &receivables)
{
    // The bookkeeping mode decides the voucher type, the numbering function and whether the
    // purpose is kept.
    const bool single = charge.Mode == TBookkeeping::SingleEntry;
    TReceivableRec r;
    r.ReceivableId = -1;
    r.VoucherTypeId = single ? 0 : vtOtherReceivable;
    r.PartnerId = -1;
    r.OwnerId = owner.OwnerId;
    r.InvoiceNr = owner.VarSymbol;
    r.VoucherNr =
        single ? NextReceivableDocNumber(-1, owner.OwnerId, owner.VarSymbol, -2, receivables, charge.CalcToDate)
               : NextDReceivableDocNumber(-1, owner.OwnerId, owner.VarSymbol, -2, receivables, 10, charge.CalcToDate);
    // An owner without a variable symbol: the document's number stands in
    // (the invoice number may not be empty).
    if (r.InvoiceNr.trimmed().isEmpty())
        r.InvoiceNr = QString::number(r.VoucherNr);
    r.IssueDate = charge.CalcToDate;
    r.MaturityDate = charge.CalcToDate;
    r.PurposeId = single ? 0 : charge.PurposeId;
    const QDate day = QDateFromDate(charge.CalcToDate);
    // The first day of the calculation month, capped at December of the year's end because the
    // calculation date may lie in the next year. For a year ending in 2024, 20 May 2024 gives 1
    // May 2024 and 15 February 2025 gives 1 December 2024.
    r.FromPeriod = std::min(EncodeDate(day.year(), day.month(), 1), EncodeDate(YearOf(charge.YearEnd), 12, 1));
    r.ToPeriod = NullDate;
    r.Payment = charge.Amount;
    r.Description = charge.Description;
    r.IsStatement = r.IsPenalizable = r.IsPenaltyStop = false;
    r.ReminderId = -1;
    r.PenaltyId = -1;
    r.PaidAmount = NullAmount;
    return r;
}

std::vector<TReminderLineRec> ReminderLinesOf(int32_t ownerId, const TPenalization &run, double penaltyTotal)
{
    std::vector<TReminderLineRec> lines;
    // Only the rows that carry a debt make a line; the payments and the penalty are then summed
    // over the whole time line by DebtId.
    for (const TPenalRow &row : run.TimeLine) {
        if (row.OwnerId != ownerId || (row.DebtKind != KAdvanceDebt && row.DebtKind != KReceivableDebt))
            continue;
        TReminderLineRec line;
        line.ReminderLineId = -1;
        line.IsAdvancePlan = row.DebtKind == KAdvanceDebt;
        line.Description = run.DebtCaption(row).left(40);
        line.EstPayment = row.DebtAmount;
        line.Payments = SumForId(row.DebtId, run.TimeLine);
        // A zero total for the owner blanks the penalty of each line to 0, whatever the rows hold.
        line.Penalty = penaltyTotal != 0 ? SumForId2(row.DebtId, run.TimeLine) : 0;
        lines.push_back(line);
    }
    return lines;
}

std::vector<TPenaltyLineRec> PenaltyLinesOf(int32_t ownerId, const TPenalization &run)
{
    std::vector<TPenaltyLineRec> lines;
    for (const TPenalRow &row : run.TimeLine) {
        if (row.OwnerId != ownerId)
            continue;
        // Rows without a debt also make a line, but their description stays empty and their due
        // date and debt amount null.
        const bool debt = row.DebtKind == KAdvanceDebt || row.DebtKind == KReceivableDebt;
        TPenaltyLineRec line;
        line.PenaltyLineId = -1;
        line.ReceivId = row.DebtId;
        line.Description = debt ? run.DebtCaption(row).left(40) : QString();
        line.MaturityDate = debt ? row.DueDate : NullDate;
        line.EstPayment = debt ? row.DebtAmount : NullAmount;
        // Relies on the numeric order of the event kinds; here the range runs on to KOverpaidRest.
        line.EntryDate = row.EventKind >= KAdvancePaid && row.EventKind <= KOverpaidRest ? row.EventDate : NullDate;
        line.Payment = row.EventKind == KAdvancePaid || row.EventKind == KReceivablePaid ? row.EventAmount : NullAmount;
        // Set to null first, because the branches below fill only what applies to the row.
        line.DelayDays = NullInt;
        line.DayInterest = line.DayPenalty = line.Penalty = NullAmount;
        // A stopped row keeps its days and open balance but gets no rate or penalty. A row without
        // delay shows a balance only if it is a rest row. With 10 delay periods, a rate of 0.05,
        // no fixed amount and a penalty of 1, the last branch stores 10, 0.05, null and 1.
        if (row.IsPenaltyStop) {
            line.Balance = PositiveOrNull(row.OpenAmount);
            line.DelayDays = row.DelayCount;
        } else if (row.DelayCount < 1) {
            line.Balance = row.EventKind == KUnpaidRest || row.EventKind == KOverpaidRest ? row.OpenAmount : NullAmount;
        } else {
            line.Balance = row.OpenAmount;
            line.DelayDays = row.DelayCount;
            line.DayInterest = PositiveOrNull(row.RatePercent);
            line.DayPenalty = PositiveOrNull(row.FixedAmount);
            line.Penalty = PositiveOrNull(row.Penalty);
        }
        lines.push_back(line);
    }
    return lines;
}
