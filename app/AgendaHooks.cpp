/*
 * Connects agendas that open each other's dialogs without including one another. WireAgendaHooks
 * hands out plain functions: the journal's hooks receive the entry editor and the penalization,
 * the two setters receive the pickers. Each adapter here turns the caller's arguments into a
 * dialog or its context, runs it, and writes the caller's record only on success. WireOpeningRoad
 * runs the wiring before main creates the window's contents.
 */
#include "app/AgendaHooks.h"

#include "bookkeeping/bookentry/BookEntryDlg.h"
#include "bookkeeping/bookentry/BookEntryPickers.h"
#include "bookkeeping/journal/JournalHooks.h"
#include "receivables/liabilities/LiabilitiesPicker.h"
#include "receivables/penalization/PenalizationDlg.h"
#include "receivables/receivables/ReceivablesPicker.h"

namespace {

bool EditJournalEntry(const TBookEntryEditRequest &request, TBookEntryRec &entry)
{
    // The dialog's result is read back from context.Entry; on a refusal the assignment below is
    // skipped.
    TBookEntryContext context{entry, request.BookEntries, request.BankAccounts, request.HostWidth, request.HostHeight};
    if (!EditBookEntryOfMode(request.Parent, BookEntryModeOf(request.Mode), context))
        return false;
    entry = context.Entry;
    return true;
}

TPickResult PickLiabilityInDialog(QWidget *parent, int32_t linkedId, int hostWidth, int hostHeight, TLiabilityRec &out)
{
    TdlgLiabilities dialog(parent);
    dialog.SelectedId = linkedId;
    dialog.HostWidth = hostWidth;
    dialog.HostHeight = hostHeight;
    // Accepting and choosing are told apart: an accepted dialog whose record still has the id -1
    // gives NoneChosen, a closed one Cancelled.
    if (dialog.exec() != QDialog::Accepted)
        return TPickResult::Cancelled;
    if (dialog.ChosenLiability.LiabilityId == -1)
        return TPickResult::NoneChosen;
    out = dialog.ChosenLiability;
    return TPickResult::Chosen;
}

TPickResult PickReceivableInDialog(QWidget *parent, int32_t linkedId, int hostWidth, int hostHeight,
                                   TReceivableRec &out)
{
    TdlgReceivables dialog(parent);
    dialog.SelectedId = linkedId;
    dialog.HostWidth = hostWidth;
    dialog.HostHeight = hostHeight;
    if (dialog.exec() != QDialog::Accepted)
        return TPickResult::Cancelled;
    if (dialog.ChosenReceivable.ReceivableId == -1)
        return TPickResult::NoneChosen;
    out = dialog.ChosenReceivable;
    return TPickResult::Chosen;
}

} // namespace

void WireAgendaHooks()
{
    JournalHooks().EditBookEntry = EditJournalEntry;
    JournalHooks().ExecutePenalization = ExecutePenalization;
    SetLiabilityPicker(PickLiabilityInDialog);
    SetReceivablePicker(PickReceivableInDialog);
}
