#pragma once
// The penalization of the open database as the penalization dialog works
// with it: the lists read in the bookkeeping mode, the run at the chosen
// calculation date, and the units of work that issue and delete reminders
// and penalty notices. Each writes in one transaction of its own; on a
// database error it is rolled back, the lists it had changed are read
// again, the run is recomputed and the error is passed on.

#include "db/tables/Entries.h"
#include "receivables/penalization/PenalizationInputs.h"
#include "receivables/penalization/engine/Penalization.h"

#include <memory>
#include <vector>

class TPenalizationSession {
public:
    explicit TPenalizationSession(TBookkeeping mode);

    const TBookkeeping Mode;
    TPenalInputs In;
    std::vector<TEntryRec> Entries;
    std::vector<TReminderRec> Reminders; // by CalcToDate, then id
    TPenalRun Run;

    // Every list; then the documents alone (receivables, rates, stops,
    // reminders, notices).
    void LoadAll();
    void ReloadDocuments();
    void ReloadReceivables();

    // The run at Run's dates with the stored settings; false on a missing plan.
    bool ComputeAll();
    const TPenalization &Result() const { return *FRun; }
    const TOwnerPenalValues &ValuesOf(int32_t ownerId) const { return FRun->ValuesOf(ownerId); }
    double MinDebt() const;

    const TOwnerRec *FindOwner(int32_t ownerId) const;
    // The owner's person as "last name first name title".
    QString OwnerName(int32_t ownerId) const;
    TReceivableRec ReceivableOfReminder(int32_t reminderId) const;
    TReceivableRec ReceivableOfPenalty(int32_t penaltyId) const;

    // The reminder offered at the calculation date (level from
    // NextReminderLevel, which the caller checks) and the notice, issued
    // today but not before the calculation date (ProposedIssueDate).
    TReminderRec NewReminder(int32_t ownerId, int32_t level, TDateTime today) const;
    TPenaltyRec NewPenalty(int32_t ownerId, bool forgiven, TDateTime today) const;

    // The reminder with its lines and, when the level has a fee, the fee
    // receivable linked to it; the new ReminderId.
    int32_t IssueReminder(const TReminderRec &reminder);
    // The notice with its lines and, unless forgiven, its receivable; the
    // new PenaltyId. The run is recomputed.
    int32_t IssuePenalty(const TPenaltyRec &notice);
    // The document with its receivable; the lists read again, the run recomputed.
    void DeleteReminder(const TReminderRec &reminder);
    void DeletePenalty(const TPenaltyRec &notice);

    // The owner detail's changes of one debt of the run's time line: its
    // penalty forgiven or the forgiveness taken back (an advance month by
    // its penalty stop, a receivable by its flag); a receivable made not
    // penalizable (losing its forgiveness) or penalizable again. Each in a
    // unit of work of its own; the lists are read again and the run
    // recomputed also after a database error, which is passed on.
    void TogglePenaltyStop(const TPenalRow &debt);
    void TogglePenalizable(const TPenalRow &debt);

private:
    template <class TWrite> void WriteDebtChange(TWrite &&write);
    // Writes one issued document in a transaction; a database error rolls it
    // back, recomputes and is thrown on.
    template <class TWrite> void WriteIssued(TWrite &&write);
    // Deletes a document together with its receivable (if any).
    template <class TDelete> void DeleteWithReceivable(const TReceivableRec &receivable, TDelete &&deleteDocument);
    void RereadReminders();
    void RereadPenalties();
    void InsertCharge(TTransaction &tx, TReceivableRec &receivable, int32_t serviceId);
    void RecoverAfterError();

    std::unique_ptr<TPenalization> FRun;
};
