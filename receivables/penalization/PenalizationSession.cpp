/*
 * Holds the lists the penalization works on, runs the engine over them and writes reminders,
 * notices and debt changes to the database. LoadAll fills the lists, then ComputeAll builds a new
 * engine and fills Run, from which owner values and proposed documents are taken. Each change is
 * written in a transaction, after which the affected lists are reread and the run is recomputed,
 * so memory follows the database.
 */
#include "receivables/penalization/PenalizationSession.h"

#include "core/base/AddressTexts.h"
#include "core/rules/DocumentLookups.h"
#include "core/rules/HouseLookups.h"
#include "core/state/DbSettings.h"
#include "core/state/OpenedYear.h"
#include "db/DbError.h"
#include "db/Transaction.h"
#include "db/tables/BookEntries.h"
#include "db/tables/InterestRates.h"
#include "receivables/penalization/engine/PenalSettings.h"
#include "receivables/penalization/listing/PenalDocuments.h"
#include "receivables/penalization/listing/PenalListing.h"

// An engine with default settings is put in place at once, because Result and ValuesOf dereference
// FRun even before the first ComputeAll.
TPenalizationSession::TPenalizationSession(TBookkeeping mode) : Mode(mode)
{
    FRun = std::make_unique<TPenalization>(In, TPenalSettings{}, TPenalYear{YearStart, YearEnd});
}

void TPenalizationSession::LoadAll()
{
    LoadPenalInputs(Mode, In);
    GetEntries(&Entries);
    GetReminders(&Reminders);
}

void TPenalizationSession::ReloadReceivables()
{
    In.Receivables.clear();
    if (Mode == TBookkeeping::SingleEntry)
        GetReceivables(&In.Receivables);
    else
        GetDReceivables(&In.Receivables);
}

void TPenalizationSession::ReloadDocuments()
{
    ReloadReceivables();
    GetInterestRates(&In.InterestRates);
    GetPenaltyStops(&In.PenaltyStops);
    GetReminders(&Reminders);
    GetPenalties(&In.Penalties);
}

// Replaces the engine, taking the settings DbSettings holds at this moment. References obtained
// earlier through Result or ValuesOf must not be used after this call.
bool TPenalizationSession::ComputeAll()
{
    FRun = std::make_unique<TPenalization>(In, PenalSettingsOf(DbSettings), TPenalYear{YearStart, YearEnd});
    return FRun->ComputeAll(Run);
}

double TPenalizationSession::MinDebt() const
{
    return MinDebtAt(Run.CalcToDate, YearStart);
}

// The pointer leads into In.Owners, so it ends when LoadAll refills the lists; the other reloads
// leave the owners alone. An unknown id gives null.
const TOwnerRec *TPenalizationSession::FindOwner(int32_t ownerId) const
{
    for (const auto &o : In.Owners)
        if (o.OwnerId == ownerId)
            return &o;
    return nullptr;
}

QString TPenalizationSession::OwnerName(int32_t ownerId) const
{
    const TOwnerRec *owner = FindOwner(ownerId);
    if (!owner)
        return {};
    for (const auto &p : In.Persons)
        if (p.PersonId == owner->PersonId)
            return PersonFullName(p.LastName, p.FirstName, p.Title);
    return {};
}

// Passes on the record as the lookup leaves it, without telling whether one was found;
// DeleteWithReceivable reads a ReceivableId of -1 as no receivable.
TReceivableRec TPenalizationSession::ReceivableOfReminder(int32_t reminderId) const
{
    TReceivableRec r;
    FindReceivableByReminder(reminderId, In.Receivables, r);
    return r;
}

TReceivableRec TPenalizationSession::ReceivableOfPenalty(int32_t penaltyId) const
{
    TReceivableRec r;
    FindReceivableByPenalty(penaltyId, In.Receivables, r);
    return r;
}

// Builds a proposal in memory only, with the amounts of the last computed run; the id of -1 stands
// until the record is inserted.
TReminderRec TPenalizationSession::NewReminder(int32_t ownerId, int32_t level, TDateTime today) const
{
    const TOwnerPenalValues &v = ValuesOf(ownerId);
    TReminderRec r;
    r.ReminderId = -1;
    r.OwnerId = ownerId;
    r.ReminderType = level;
    r.CalcToDate = Run.CalcToDate;
    r.IssueDate = ProposedIssueDate(today, Run.CalcToDate);
    r.Balance = v.UnpaidTotal;
    r.Penalty = v.PenaltyTotal;
    return r;
}

TPenaltyRec TPenalizationSession::NewPenalty(int32_t ownerId, bool forgiven, TDateTime today) const
{
    const TOwnerPenalValues &v = ValuesOf(ownerId);
    const TPenalSettings settings = PenalSettingsOf(DbSettings);
    TPenaltyRec p;
    p.PenaltyId = -1;
    p.OwnerId = ownerId;
    p.CalcFromDate = PenaltyCalcFromDate(v.PenalizeFrom, YearStart);
    p.CalcToDate = Run.CalcToDate;
    p.AdvPeriodicity = settings.AdvPeriodicity;
    p.RecPeriodicity = settings.RecPeriodicity;
    p.IssueDate = ProposedIssueDate(today, Run.CalcToDate);
    p.Penalty = v.PenaltyTotal;
    p.IsForgiven = forgiven;
    return p;
}

// The receivable goes in first because the split takes its ReceivableId, and the whole payment
// falls on one service. The list is then read through the same transaction, so it includes the row
// not yet committed.
void TPenalizationSession::InsertCharge(TTransaction &tx, TReceivableRec &receivable, int32_t serviceId)
{
    if (Mode == TBookkeeping::SingleEntry)
        InsertReceivable(&tx, receivable);
    else
        InsertDReceivable(&tx, receivable);
    TServicePaymentRec split;
    split.DocumentId = receivable.ReceivableId;
    split.ServiceId = serviceId;
    split.Payment = receivable.Payment;
    InsertReceivablePayment(&tx, split);
    In.Receivables.clear();
    if (Mode == TBookkeeping::SingleEntry)
        GetReceivablesTx(&tx, &In.Receivables);
    else
        GetDReceivablesTx(&tx, &In.Receivables);
}

void TPenalizationSession::RecoverAfterError()
{
    ReloadReceivables();
    ComputeAll();
}

template <class TWrite> void TPenalizationSession::WriteIssued(TWrite &&write)
{
    TTransaction tx;
    tx.StartTransaction();
    try {
        write(tx);
        tx.Commit();
    } catch (const TDbError &) {
        // The transaction may already have ended when the error arrives, hence the check. Recovery
        // comes after the rollback, so the reread list no longer holds the charge of the failed
        // write.
        if (tx.InTransaction())
            tx.Rollback();
        RecoverAfterError();
        throw;
    }
}

void TPenalizationSession::RereadReminders()
{
    ReloadReceivables();
    GetReminders(&Reminders);
    ComputeAll();
}

void TPenalizationSession::RereadPenalties()
{
    ReloadReceivables();
    GetPenalties(&In.Penalties);
    ComputeAll();
}

// Works on a copy, as the id and the amounts may change during the write. For an unknown owner it
// returns -1 and writes nothing.
int32_t TPenalizationSession::IssueReminder(const TReminderRec &chosen)
{
    const TOwnerRec *owner = FindOwner(chosen.OwnerId);
    if (!owner)
        return -1;
    TReminderRec reminder = chosen;
    reminder.ReminderId = -1;
    WriteIssued([&](TTransaction &tx) {
        const double fee = ReminderFeeAt(reminder.ReminderType, Run.CalcToDate, YearStart);
        TReceivableRec feeReceivable;
        feeReceivable.ReceivableId = -1;
        // The fee is a receivable of the owner too, so it is inserted and the run recomputed
        // before the reminder takes its balance and penalty. Without a fee the amounts chosen by
        // the caller are kept.
        if (fee != 0) {
            const TChargeReceivable charge{Mode, DbSettings.ReminderFee_PurposeId,      Run.CalcToDate, YearEnd,
                                           fee,  ReminderFeeDescription(Run.CalcToDate)};
            feeReceivable = OwnerChargeReceivable(*owner, charge, In.Receivables);
            InsertCharge(tx, feeReceivable, DbSettings.ReminderFee_ServiceId);
            ComputeAll();
            reminder.Balance = ValuesOf(owner->OwnerId).UnpaidTotal;
            reminder.Penalty = ValuesOf(owner->OwnerId).PenaltyTotal;
        }
        // The reminder must be inserted before its lines and before the link from the fee
        // receivable, since both take its new ReminderId.
        InsertReminder(&tx, reminder);
        for (TReminderLineRec &line : ReminderLinesOf(owner->OwnerId, *FRun, reminder.Penalty)) {
            line.ReminderId = reminder.ReminderId;
            InsertReminderLine(&tx, line);
        }
        if (feeReceivable.ReceivableId != -1)
            UpdateReceivableReminder(&tx, feeReceivable.ReceivableId, reminder.ReminderId);
    });
    RereadReminders();
    return reminder.ReminderId;
}

int32_t TPenalizationSession::IssuePenalty(const TPenaltyRec &chosen)
{
    const TOwnerRec *owner = FindOwner(chosen.OwnerId);
    if (!owner)
        return -1;
    TPenaltyRec notice = chosen;
    notice.PenaltyId = -1;
    const TDateTime penalizeFrom = ValuesOf(owner->OwnerId).PenalizeFrom;
    WriteIssued([&](TTransaction &tx) {
        InsertPenalty(&tx, notice);
        for (TPenaltyLineRec &line : PenaltyLinesOf(owner->OwnerId, *FRun)) {
            line.PenaltyId = notice.PenaltyId;
            InsertPenaltyLine(&tx, line);
        }
        // A forgiven notice is stored with its lines but charges nothing. Otherwise the receivable
        // can carry the PenaltyId from the start, because the notice has already been inserted.
        if (!notice.IsForgiven) {
            const TChargeReceivable charge{
                Mode,           DbSettings.Penalty_PurposeId,
                Run.CalcToDate, YearEnd,
                notice.Penalty, PenaltyReceivableDescription(penalizeFrom, YearStart, Run.CalcToDate)};
            TReceivableRec receivable = OwnerChargeReceivable(*owner, charge, In.Receivables);
            receivable.PenaltyId = notice.PenaltyId;
            InsertCharge(tx, receivable, DbSettings.Penalty_ServiceId);
        }
    });
    RereadPenalties();
    return notice.PenaltyId;
}

template <class TDelete>
void TPenalizationSession::DeleteWithReceivable(const TReceivableRec &receivable, TDelete &&deleteDocument)
{
    TTransaction tx;
    tx.StartTransaction();
    if (receivable.ReceivableId != -1)
        DeleteReceivable(&tx, receivable);
    deleteDocument(&tx);
    tx.Commit();
}

void TPenalizationSession::DeleteReminder(const TReminderRec &reminder)
{
    DeleteWithReceivable(ReceivableOfReminder(reminder.ReminderId),
                         [&](TTransaction *tx) { ::DeleteReminder(tx, reminder); });
    RereadReminders();
}

void TPenalizationSession::DeletePenalty(const TPenaltyRec &notice)
{
    DeleteWithReceivable(ReceivableOfPenalty(notice.PenaltyId), [&](TTransaction *tx) { ::DeletePenalty(tx, notice); });
    RereadPenalties();
}

// Rereads after success and after failure alike. The transaction object lives inside the try
// block, so it is destroyed before the handler reads the lists again.
template <class TWrite> void TPenalizationSession::WriteDebtChange(TWrite &&write)
{
    const auto reread = [this] {
        ReloadReceivables();
        GetPenaltyStops(&In.PenaltyStops);
        ComputeAll();
    };
    try {
        TTransaction tx;
        tx.StartTransaction();
        write(tx);
        tx.Commit();
    } catch (const TDbError &) {
        reread();
        throw;
    }
    reread();
}

void TPenalizationSession::TogglePenaltyStop(const TPenalRow &debt)
{
    WriteDebtChange([&](TTransaction &tx) {
        // An advance month has no flag of its own: its stop is a row for owner and period, deleted
        // if present and inserted if not. A receivable carries the flag itself, which is inverted.
        if (IsAdvanceDebtId(debt.DebtId)) {
            if (FRun->IsPenaltyStopMonth(debt.OwnerId, debt.Period))
                DeletePenaltyStop(&tx, debt.OwnerId, debt.Period);
            else
                InsertPenaltyStop(&tx, debt.OwnerId, debt.Period);
            return;
        }
        TReceivableRec r;
        FindReceivableById(debt.DebtId, In.Receivables, r);
        UpdateReceivablePenaltyStop(&tx, debt.DebtId, !r.IsPenaltyStop);
    });
}

void TPenalizationSession::TogglePenalizable(const TPenalRow &debt)
{
    if (IsAdvanceDebtId(debt.DebtId))
        return;
    // r keeps the state before the change. A receivable that is penalizable and forgiven ends with
    // both flags false; toggling it again sets only IsPenalizable, so the forgiveness does not
    // come back.
    WriteDebtChange([&](TTransaction &tx) {
        TReceivableRec r;
        FindReceivableById(debt.DebtId, In.Receivables, r);
        UpdateReceivablePenalizable(&tx, debt.DebtId, !r.IsPenalizable);
        if (r.IsPenalizable)
            UpdateReceivablePenaltyStop(&tx, debt.DebtId, false);
    });
}
