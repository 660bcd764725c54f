/*
 * Carries a book entry from its stored record through the dialog's form and back to the database.
 * BookEntryFormOf fills the form, the controls and checks are derived from it, and linking a
 * document or splitting a payment changes it in place. For saving, EntryOfForm builds the record,
 * SaveSplitRows its service rows, and WriteBookEntry writes both in the caller's transaction. The
 * form keeps the untouched record in Stored, against which later steps compare amounts and links.
 * What differs between the bookkeeping modes goes through TBookEntryMode.
 */
#include "bookkeeping/bookentry/BookEntryRules.h"

#include "bookkeeping/bookentry/BookEntryNumbering.h"
#include "bookkeeping/bookentry/BookEntryPeriods.h"
#include "core/base/AmountFormat.h"
#include "core/base/AmountParsing.h"
#include "core/base/Calendar.h"
#include "core/base/Money.h"
#include "core/base/NumberValidators.h"
#include "core/base/Periods.h"
#include "core/base/Rounding.h"
#include "core/rules/CurrencyTexts.h"
#include "core/rules/DocNumbering.h"
#include "core/rules/DocumentLookups.h"
#include "core/rules/MoneyLookups.h"
#include "core/rules/ServiceLookups.h"
#include "core/rules/renumbering/Renumbering.h"
#include "core/state/DbSettings.h"
#include "core/state/OpenedYear.h"
#include "core/state/YearCurrency.h"
#include "db/DbError.h"
#include "db/FixedRows.h"
#include "db/Transaction.h"
#include "db/tables/Receivables.h"
#include "services/AdvancePaymentSplit.h"
#include "services/StatementPaymentSplit.h"

#include <algorithm>

const char *const KSplitWithoutServiceText =
    "Sumu sa nepodarilo rozčleniť do služieb,\npatriacich k tomuto bankovému účtu.   ";

// Loads the form in dependency order: the entry date must be set before a new number is computed,
// and the splits must be loaded before they are compared with the fund group at the end. The
// number is computed for an inserted entry and taken from the record otherwise.
TBookEntryForm BookEntryFormOf(const TBookEntryRec &entry, const TBookEntryLists &lists,
                               const std::vector<TBankAccountRec> &bankAccounts,
                               const std::vector<TBookEntryRec> &bookEntries)
{
    TBookEntryForm form;
    form.Stored = entry;
    // Ids above zero are bank accounts; the cash desk and internal vouchers have no renewal fund
    // to tell apart.
    form.HasRenewalFund = entry.BankAccountId > 0 && HasRenewalFundAccount(bankAccounts);
    const auto *account =
        FindFirst(bankAccounts, [&](const auto &a) { return a.BankAccountId == entry.BankAccountId; });
    form.IsRenewalFundAccount = account && account->IsRenewalFund;
    form.EntryDate = entry.EntryDate;
    form.PurposeId = entry.PurposeId;
    form.OwnerId = entry.OwnerId;
    form.PartnerId = entry.PartnerId;
    form.ServicePartId = form.IsNew() ? -1 : entry.ServicePartId;
    form.FromPeriod = entry.FromPeriod;
    form.ToPeriodTicked = entry.ToPeriod != NullDate;
    // The picker works with the 28th: a stored 31 May is shown as 28 May and saved as 31 May again
    // by StoredToPeriod.
    form.ToPeriod = entry.ToPeriod != NullDate ? Day28OfMonth(entry.ToPeriod) : NullDate;
    form.LinkedId = entry.IsIncome ? entry.ReceivableId : entry.LiabilityId;
    form.Description = entry.Description;
    if (!form.IsNew()) {
        form.PaymentText = FormatAmountF(2, entry.Payment);
        GetServicePaymentsOfEntry(form.SourceId(), &form.Splits);
        if (entry.ReceivableId >= 0)
            GetReceivablePayments(entry.ReceivableId, &form.ReceivableSplits);
    }
    if (form.IsInserted()) {
        RenumberNewEntry(form, bankAccounts, bookEntries);
    } else {
        form.VoucherNr = entry.VoucherNr;
        form.VoucherText = BookEntryNumberText(entry, entry.VoucherNr, bankAccounts);
    }
    form.ServiceByLinks = lists.ServiceByLinks;
    // Collects each linked purpose once, though a purpose may be linked to several services.
    for (const TPurposeServiceRec &link : lists.PurposeServices)
        if (std::find(form.PurposesWithServices.begin(), form.PurposesWithServices.end(), link.PurposeId) ==
            form.PurposesWithServices.end())
            form.PurposesWithServices.push_back(link.PurposeId);
    form.PaymentToAllServices =
        SplitsMismatchFundGroup(form.HasRenewalFund, form.IsRenewalFundAccount, lists.Services, form.Splits);
    return form;
}

// Book and direction come from the stored record, the date from the form, so a changed entry date
// needs another call to bring number and text up to date.
void RenumberNewEntry(TBookEntryForm &form, const std::vector<TBankAccountRec> &bankAccounts,
                      const std::vector<TBookEntryRec> &bookEntries)
{
    form.VoucherNr = NewBookEntryNumber(form.Stored, form.EntryDate, bankAccounts, bookEntries);
    form.VoucherText = BookEntryNumberText(form.Stored, form.VoucherNr, bankAccounts);
}

// Derives the state of the controls from the form alone, without changing it. CheckBookEntry and
// EntryOfForm use the same result, so a changed rule here also changes what is demanded and what
// is saved.
TBookEntryControls BookEntryControlsOf(const TBookEntryForm &form)
{
    TBookEntryControls c;
    const int32_t p = form.PurposeId;
    const bool income = form.IsIncome();
    const bool ownerPayment = p == fpAdvancePayment || p == fpStatementPayment;
    c.DocumentLinked = form.LinkedId >= 0;
    const bool transfer = income ? p == fpTransferIn : p == fpTransferOut;
    const auto &linked = form.PurposesWithServices;
    // With service links a purpose needs at least one linked service; without them every purpose
    // but the transfer of the entry's direction takes a service.
    c.ServiceEnabled = form.ServiceByLinks ? std::find(linked.begin(), linked.end(), p) != linked.end() : !transfer;
    // An income from an owner shows the owner in place of the service, because its amount is split
    // among services by calculation.
    c.ServiceVisible = !income || !ownerPayment;
    c.OwnerVisible = income && ownerPayment;
    c.PeriodVisible = !transfer;
    c.ToPeriodVisible = c.PeriodVisible && form.ToPeriodTicked;
    // An income as advance payment can be linked to a document only while no owner is chosen;
    // transfers cannot be linked.
    c.LinkEnabled = income ? (p != fpAdvancePayment || form.OwnerId < 0) && p != fpTransferIn : p != fpTransferOut;
    // The payments need something to split: an owner for an advance, a linked document for a
    // statement, and a valid number as the amount.
    c.PaymentsEnabled =
        income && ((p == fpAdvancePayment && form.OwnerId >= 0) || (p == fpStatementPayment && c.DocumentLinked)) &&
        IsNumber(form.PaymentText);
    c.PartnerEnabled = !c.DocumentLinked && !c.OwnerVisible;
    return c;
}

// Decides whether more than the date, partner and service part may change. New entries and the
// first year are free; otherwise an entry dated before YearStart is closed, an unpaired one
// depends on its first month, and a paired one on its lock.
bool CanEditContents(const TBookEntryRec &stored)
{
    if (stored.BookEntryId < 0 || DbSettings.IsFirstYear)
        return true;
    if (stored.EntryDate < YearStart)
        return false;
    if (!IsPairedBookEntry(stored))
        return stored.FromPeriod >= YearStart;
    return !stored.IsLocked;
}

namespace {

TBookEntryCheck FieldRefused(TBookEntryField field, const QString &reason)
{
    return {TBookEntryCheck::FieldRefused, field, reason};
}

const QString &SomeValueText()
{
    static const QString text = QStringLiteral("Zadajte nejaký údaj.");
    return text;
}

// A service missing from the list counts as not valid.
bool IsServiceValidAt(const TBookEntryLists &lists, int32_t serviceId, TDateTime date)
{
    const auto *service = FindFirst(lists.Services, [&](const auto &s) { return s.ServiceId == serviceId; });
    return service && IsDateBetween(service->ToDate, service->FromDate, date);
}

} // namespace

// Returns the first problem found, in the order of the tests, or a default result when there is
// none. A Question is not a refusal: the caller asks the user and calls again with periodConfirmed
// set, which passes over that question and runs the remaining tests.
TBookEntryCheck CheckBookEntry(const TBookEntryForm &form, const TBookEntryLists &lists, bool periodConfirmed)
{
    const bool firstYear = DbSettings.IsFirstYear;
    if (!firstYear && form.EntryDate < YearStart)
        return FieldRefused(TBookEntryField::EntryDate,
                            QStringLiteral("Dátum patrí do uzavretého roku %1.").arg(YearOf(form.EntryDate)));
    // For an entry with closed contents EntryOfForm keeps the stored values of the fields tested
    // below, so testing them could block a permitted change of the date.
    if (!CanEditContents(form.Stored))
        return {};
    const TBookEntryControls controls = BookEntryControlsOf(form);
    // An entry without a period (of an older file) pays for no month: no
    // year of it is closed and no service is checked at it.
    const bool hasPeriod = form.FromPeriod != NullDate;
    // A linked document brings its own period, which may lie in a closed year, so it is exempt.
    if (!controls.DocumentLinked && controls.PeriodVisible && hasPeriod && form.FromPeriod < YearStart) {
        const QString closed = QStringLiteral("Obdobie patrí do uzavretého roku %1.").arg(YearOf(form.FromPeriod));
        // After the first year a closed period is refused outright; in the first year the user may
        // confirm it.
        if (!firstYear)
            return FieldRefused(TBookEntryField::FromPeriod, closed);
        if (!periodConfirmed)
            return {TBookEntryCheck::Question, TBookEntryField::FromPeriod,
                    closed + QStringLiteral("   \n\nNaozaj chcete uložiť tento doklad?")};
    }
    if (!IsComputedVoucherSymbol(form.VoucherText, form.Stored.BankAccountId, form.IsIncome()))
        return FieldRefused(TBookEntryField::VoucherNr,
                            QStringLiteral("Zadajte hodnotu vo formáte:  ") +
                                VoucherCodeMask(form.Stored.BankAccountId, form.IsIncome()));
    // With a linked document the hint explains why no purpose could be offered, which the general
    // text would not.
    if (form.PurposeId < 0)
        return FieldRefused(TBookEntryField::Purpose,
                            form.LinkedId >= 0 && !form.NoPurposeHint.isEmpty() ? form.NoPurposeHint : SomeValueText());
    // A hidden or disabled service is not demanded, whatever the form still holds in ServiceId.
    const bool serviceActive = controls.ServiceVisible && controls.ServiceEnabled;
    if (serviceActive && form.ServiceId < 0)
        return FieldRefused(TBookEntryField::Service, SomeValueText());
    if (serviceActive && IsServicePartChoosable(ServiceParts(lists, form.PurposeId, form.ServiceId)) &&
        form.ServicePartId < 0)
        return FieldRefused(TBookEntryField::ServicePart, SomeValueText());
    // Tests the service at both ends of the period, not in the months between them.
    if (!firstYear && serviceActive && hasPeriod) {
        const QString notValid = QStringLiteral("Služba nie je v tomto období evidovaná.");
        if (!IsServiceValidAt(lists, form.ServiceId, form.FromPeriod))
            return FieldRefused(TBookEntryField::FromPeriod, notValid);
        if (form.ToPeriodTicked && !IsServiceValidAt(lists, form.ServiceId, form.ToPeriod))
            return FieldRefused(TBookEntryField::ToPeriod, notValid);
    }
    if (controls.OwnerVisible && form.OwnerId < 0)
        return FieldRefused(TBookEntryField::Owner, SomeValueText());
    if (!IsNumber(form.PaymentText))
        return FieldRefused(TBookEntryField::Payment, QStringLiteral("Zadajte číslo."));
    if (form.Description.trimmed().isEmpty())
        return FieldRefused(TBookEntryField::Description, SomeValueText());
    // Without the receivable SplitBookEntryPayment would do nothing, and SaveSplitRows would save
    // the splits as they happen to stand.
    if (form.PurposeId == fpStatementPayment && form.LinkedId < 0)
        return {TBookEntryCheck::Refused, TBookEntryField::LiabOrReceiv,
                QStringLiteral("Vyberte pohľadávku, ktorú chcete uhradiť.")};
    return {};
}

namespace {

// Falls back to the stored payment while the typed text is no amount, so a split can be computed
// during typing.
double TypedOrStoredAmount(const TBookEntryForm &form)
{
    double typed = 0;
    return TryStrToAmount(form.PaymentText, typed) && typed != NullAmount ? typed : form.Stored.Payment;
}

} // namespace

// Gives null for an expense, for no link and for a receivable missing from the list, so callers
// must test it. The record belongs to the lists and must not outlive them.
const TReceivableRec *LinkedReceivable(const TBookEntryForm &form, const TBookEntryLists &lists)
{
    if (!form.IsIncome() || form.LinkedId < 0)
        return nullptr;
    return FindFirst(lists.Receivables, [&](const auto &r) { return r.ReceivableId == form.LinkedId; });
}

// The calculation gets pointers to the owners and services, not copies, so the lists must outlive
// it.
TAdvancePaymentSplit AdvanceSplitOf(const TBookEntryForm &form, const TBookEntryLists &lists)
{
    TAdvancePaymentSplit calc;
    calc.DocumentId = form.Stored.BookEntryId;
    calc.OwnerId = form.OwnerId;
    calc.HasRenewalFund = form.HasRenewalFund;
    calc.IsRenewalFundAccount = form.IsRenewalFundAccount;
    calc.PaymentToAllServices = form.PaymentToAllServices;
    calc.EntryDate = form.EntryDate;
    calc.FromPeriod = form.FromPeriod;
    calc.ToPeriod = StoredToPeriod(form.ToPeriod, form.ToPeriodTicked);
    calc.OwnerList = &lists.Owners;
    calc.ServiceList = &lists.Services;
    return calc;
}

// Works on pointers to the services and the book entries, which must stay alive as long as the
// result is used.
TStatementPaymentSplit StatementSplitOf(const TBookEntryForm &form, const TBookEntryLists &lists,
                                        const std::vector<TBookEntryRec> &bookEntries, const TReceivableRec &receivable)
{
    TStatementPaymentSplit calc;
    calc.DocumentId = form.Stored.BookEntryId;
    calc.ReceivableId = receivable.ReceivableId;
    calc.IssueDate = receivable.IssueDate;
    calc.ServiceList = &lists.Services;
    calc.BookEntryList = &bookEntries;
    calc.HasRenewalFund = form.HasRenewalFund;
    calc.IsRenewalFundAccount = form.IsRenewalFundAccount;
    calc.PaymentToAllServices = form.PaymentToAllServices;
    calc.EntryDate = form.EntryDate;
    calc.FromPeriod = form.FromPeriod;
    calc.ToPeriod = StoredToPeriod(form.ToPeriod, form.ToPeriodTicked);
    return calc;
}

// Splits an owner's payment into form.Splits and tells the caller what to do with the amount:
// Cleared when no owner is chosen, Amount with the value to show, or a default result when there
// is nothing to split. With autoAmount the value is what is still owed, otherwise what was typed.
// An advance for a month before YearStart gets the default result and keeps its splits.
TSplitAmount SplitBookEntryPayment(TBookEntryForm &form, const TBookEntryLists &lists,
                                   const std::vector<TBookEntryRec> &bookEntries, bool autoAmount, TTransaction *tx)
{
    if (form.PurposeId == fpAdvancePayment && form.FromPeriod >= YearStart) {
        if (form.OwnerId < 0)
            return {TSplitAmount::Cleared};
        TAdvancePaymentSplit calc = AdvanceSplitOf(form, lists);
        // Used when the caller has no transaction of its own to read the balances in.
        TTransaction ownTx;
        // NullAmount reports that the balances could not be loaded; the splits are then not
        // redistributed.
        if (!calc.LoadBalances(tx ? tx : &ownTx))
            return {TSplitAmount::Amount, NullAmount};
        // The debt is in the currency of the month paid for and is converted to that of the entry
        // date.
        const double amount =
            autoAmount ? ConvertAmountBetweenDates(form.FromPeriod, calc.GetOutstandingAdvance(), form.EntryDate)
                       : TypedOrStoredAmount(form);
        calc.DistributePayment(form.Splits, RoundAmount(2, amount));
        return {TSplitAmount::Amount, RoundAmount(2, amount)};
    }
    // A statement payment whose receivable is not in the list falls through to the default result.
    const TReceivableRec *receivable = LinkedReceivable(form, lists);
    if (form.PurposeId == fpStatementPayment && receivable) {
        if (form.OwnerId < 0)
            return {TSplitAmount::Cleared};
        TStatementPaymentSplit calc = StatementSplitOf(form, lists, bookEntries, *receivable);
        TServicePaymentList outstanding;
        // The outstanding amounts by service serve twice: their sum is the proposed amount, and
        // they guide its distribution.
        calc.LoadBalances(outstanding, true);
        const double amount =
            RoundAmount(2, autoAmount ? TStatementPaymentSplit::SumAmounts(outstanding) : TypedOrStoredAmount(form));
        calc.DistributePayment(outstanding, form.Splits, amount);
        return {TSplitAmount::Amount, amount};
    }
    return {};
}

// Gives what is left to pay on a document, in the currency of the entry date. An entry already
// linked to it is part of paidAmount and is added back: with 100 to pay, 60 paid and 40 of that by
// this entry, 40 + 40 = 80 is open to it.
double OpenDocumentAmount(double payment, double paidAmount, TDateTime issueDate, const TBookEntryRec &stored,
                          bool linkedBefore, TDateTime entryDate)
{
    double open = ConvertAmountBetweenDates(issueDate, payment - NullAmountToZero(paidAmount), entryDate);
    // The stored payment is converted from its own date, which may have another currency than the
    // document's issue date.
    if (linkedBefore)
        open += ConvertAmountBetweenDates(stored.EntryDate, stored.Payment, entryDate);
    return RoundAmount(2, open);
}

QString NoPurposeOfServiceText(const QString &serviceName, bool income)
{
    // The three texts are replaced in one pass, so a percent sign and digit within a service name
    // are left alone; %1 stands twice and gets the name both times.
    return QStringLiteral("K službe „%1“ nie je priradená žiadna účtovná položka %2.   \n\n"
                          "V „Účtovné položky“ zaškrtnite službu „%1“ pri účtovnej položke, na ktorú sa má "
                          "úhrada zaúčtovať, a potom %3 vyberte znova.")
        .arg(serviceName, income ? QStringLiteral("príjmu") : QStringLiteral("výdavku"),
             income ? QStringLiteral("pohľadávku") : QStringLiteral("záväzok"));
}

// True for a saved entry still without a purpose. TakeDocument does not ask this and overwrites
// form.Description, so a caller that wants the stored text must see to it itself.
bool KeepsStoredDescription(const TBookEntryRec &stored)
{
    return stored.BookEntryId >= 0 && stored.PurposeId == fpUnassigned;
}

namespace {

// The steps shared by both kinds of document once its purposes are known.
template <class TDoc>
TLinkedChoices TakeDocument(TBookEntryForm &form, const TBookEntryLists &lists, const TDoc &doc, TChoices purposes,
                            int32_t serviceId, bool linkedBefore, const QString &text)
{
    TLinkedChoices out;
    out.Purposes = std::move(purposes);
    // A single purpose is chosen for the user. With several the present one stays if offered, else
    // -1 makes CheckBookEntry demand a choice.
    if (out.Purposes.size() == 1)
        form.PurposeId = out.Purposes.front().Id;
    else if (!ChoicesHaveId(out.Purposes, form.PurposeId))
        form.PurposeId = -1;
    const auto *service = FindFirst(lists.Services, [&](const auto &s) { return s.ServiceId == serviceId; });
    if (service)
        out.Services.push_back({serviceId, service->Name});
    // A service that is no longer listed is dropped, so the form never holds an id the returned
    // choices lack.
    form.ServiceId = service ? serviceId : -1;
    // The hint is set when the service is known but has no purpose, and is emptied otherwise, so
    // it cannot linger from an earlier document.
    form.NoPurposeHint =
        out.Purposes.empty() && service ? NoPurposeOfServiceText(service->Name, form.IsIncome()) : QString();
    form.FromPeriod = doc.FromPeriod;
    form.ToPeriodTicked = doc.ToPeriod != NullDate;
    form.ToPeriod = doc.ToPeriod != NullDate ? Day28OfMonth(doc.ToPeriod) : NullDate;
    // Uses the form's entry date, so the proposed amount holds for the date at the time of
    // linking.
    form.PaymentText = FormatAmountF(
        2, OpenDocumentAmount(doc.Payment, doc.PaidAmount, doc.IssueDate, form.Stored, linkedBefore, form.EntryDate));
    // EntryOfForm cuts to the same 60 characters, so the user sees what will be saved.
    form.Description = text.left(60);
    return out;
}

} // namespace

// Links the form to a receivable and takes over its values, or with null removes the link together
// with purpose and service. Removing leaves the period, amount and description as they were. The
// returned choices are what the dialog may offer for this document.
TLinkedChoices LinkReceivable(TBookEntryForm &form, const TBookEntryLists &lists, const TBookEntryMode &mode,
                              const TReceivableRec *receivable)
{
    form.ReceivableSplits.clear();
    form.NoPurposeHint.clear();
    if (!receivable) {
        form.LinkedId = -1;
        form.PurposeId = -1;
        form.ServiceId = -1;
        return {};
    }
    form.LinkedId = receivable->ReceivableId;
    GetReceivablePayments(receivable->ReceivableId, &form.ReceivableSplits);
    TChoices purposes;
    // A statement fixes both the purpose and the owner. Its purpose is offered even when missing
    // from the list, then with an empty name.
    if (receivable->IsStatement) {
        const auto *p = FindFirst(lists.Purposes, [](const auto &r) { return r.PurposeId == fpStatementPayment; });
        purposes.push_back({fpStatementPayment, p ? p->Name : QString()});
        form.OwnerId = receivable->OwnerId;
    } else {
        // Another receivable is represented by the first service of its split, which decides the
        // purposes offered.
        purposes = mode.PurposesOfService(lists, form.Stored, FirstServiceIdOfSplits(form.ReceivableSplits));
    }
    // Compared with the stored record, not the form, because only a saved link is already counted
    // in PaidAmount.
    const bool linkedBefore = form.Stored.ReceivableId == receivable->ReceivableId;
    return TakeDocument(
        form, lists, *receivable, std::move(purposes), FirstServiceIdOfSplits(form.ReceivableSplits), linkedBefore,
        ReceivableText(mode.Bookkeeping(), *receivable, lists.Partners, lists.Rooms, lists.Owners, lists.Persons));
}

// The counterpart for an expense. A liability names its service itself, so no split rows are read;
// with null the link, purpose and service are removed and the other fields stay.
TLinkedChoices LinkLiability(TBookEntryForm &form, const TBookEntryLists &lists, const TBookEntryMode &mode,
                             const TLiabilityRec *liability)
{
    form.NoPurposeHint.clear();
    if (!liability) {
        form.LinkedId = -1;
        form.PurposeId = -1;
        form.ServiceId = -1;
        return {};
    }
    form.LinkedId = liability->LiabilityId;
    const bool linkedBefore = form.Stored.LiabilityId == liability->LiabilityId;
    return TakeDocument(form, lists, *liability, mode.PurposesOfService(lists, form.Stored, liability->ServiceId),
                        liability->ServiceId, linkedBefore,
                        LiabilityText(mode.Bookkeeping(), *liability, lists.Partners));
}

// Starts from the stored record, so fields the dialog does not handle survive the save. Without
// canEdit only the date, partner and service part come from the form.
TBookEntryRec EntryOfForm(const TBookEntryForm &form, const TBookEntryLists &lists, bool canEdit)
{
    TBookEntryRec entry = form.Stored;
    const TBookEntryControls controls = BookEntryControlsOf(form);
    entry.EntryDate = form.EntryDate;
    // The partner is kept for cash desk entries; in other books it is reset to -1.
    entry.PartnerId = form.IsCashDesk() ? form.PartnerId : -1;
    // The form's -1 for no part is saved as 0.
    entry.ServicePartId = form.ServicePartId < 0 ? 0 : form.ServicePartId;
    if (!canEdit)
        return entry;
    entry.VoucherNr = form.VoucherNr;
    entry.PurposeId = form.PurposeId;
    const TReceivableRec *receivable = LinkedReceivable(form, lists);
    // The owner of a linked receivable wins over the form's; without one the owner counts only
    // where the control is visible, so a leftover choice is not saved.
    entry.OwnerId = receivable ? receivable->OwnerId : controls.OwnerVisible ? form.OwnerId : -1;
    // A transfer shows no period and gets the month of its entry date.
    entry.FromPeriod = controls.PeriodVisible ? form.FromPeriod : StartOfMonth(form.EntryDate);
    entry.ToPeriod = StoredToPeriod(form.ToPeriod, form.ToPeriodTicked);
    // Direction decides which link is filled; the other is set to -1, so an entry cannot point to
    // both kinds of document.
    entry.LiabilityId = form.IsIncome() ? -1 : form.LinkedId;
    entry.ReceivableId = form.IsIncome() ? form.LinkedId : -1;
    entry.Payment = StrToAmount2(form.PaymentText);
    entry.Description = form.Description.left(60);
    return entry;
}

// Builds the service rows for an entry without writing them. A new entry has no id yet, so the
// rows may carry a placeholder, which WriteBookEntry replaces.
TServicePaymentList SaveSplitRows(TBookEntryForm &form, const TBookEntryLists &lists, const TBookEntryMode &mode,
                                  const TBookEntryRec &entry, const std::vector<TBookEntryRec> &bookEntries)
{
    TServicePaymentList rows;
    switch (entry.PurposeId) {
    case fpAdvancePayment:
    case fpStatementPayment:
        (void)SplitBookEntryPayment(form, lists, bookEntries, false, nullptr);
        // The split was just recomputed from the typed amount, so the rows match what is saved;
        // services with a zero share get no row.
        for (const TServicePaymentRec &s : form.Splits)
            if (IsNonZeroAmount(s.Payment))
                rows.push_back({entry.BookEntryId, s.ServiceId, s.Payment});
        return rows;
    // A transfer pays for no service and has no rows.
    case fpTransferIn:
    case fpTransferOut:
        return rows;
    default:
        return mode.OrdinarySplitRows(lists, entry, form.ServiceId, form.Splits);
    }
}

// An empty list gives false, so transfers pass.
bool HasSplitWithoutService(const TServicePaymentList &rows)
{
    return std::any_of(rows.begin(), rows.end(), [](const TServicePaymentRec &r) { return r.ServiceId < 0; });
}

// Asks whether a saved, unpaired entry without a purpose is being given another amount. Both
// amounts are rounded to two places first, so 100.004 against 100.00 is no change.
bool NeedsDifferenceEntry(const TBookEntryRec &stored, const TBookEntryRec &entry)
{
    return stored.BookEntryId >= 0 && stored.PurposeId == fpUnassigned && !IsPairedBookEntry(stored) &&
           !AmountsEqual(RoundAmount(2, stored.Payment), RoundAmount(2, entry.Payment));
}

// The difference is stored minus new: from 100 to 70 the text shows 30, from 100 to 120 it shows
// -20. All amounts carry the currency symbol of the new entry date.
QString DifferenceEntryText(const TBookEntryRec &stored, const TBookEntryRec &entry)
{
    const QString symbol = CurrencySymbolForDate(entry.EntryDate);
    const QString lines = QStringLiteral("\n\n");
    return QStringLiteral("Zmenila sa suma importovaného dokladu:   ") + lines + QString(10, QLatin1Char(' ')) +
           FormatAmountN(2, stored.Payment) + QStringLiteral("  na  ") + FormatAmountN(2, entry.Payment) +
           QLatin1Char(' ') + symbol + QStringLiteral("   ") + lines +
           QStringLiteral("Bude vytvorený nový doklad na rozdiel:  ") + lines + QString(19, QLatin1Char(' ')) +
           FormatAmountN(2, RoundAmount(2, stored.Payment - entry.Payment)) + QLatin1Char(' ') + symbol +
           QStringLiteral("   ");
}

namespace {

// The unassigned rest of the stored entry, right after it on its day.
void InsertDifferenceEntry(TTransaction &tx, const TBookEntryMode &mode, const TBookEntryRec &stored,
                           const TBookEntryRec &entry)
{
    std::vector<TBookEntryRec> entries;
    GetModeBookEntriesTx(&tx, &entries);
    const int32_t place = stored.SequenceNr + 1;
    // Makes room on the day: with the stored entry at 3, entries at 4 and 5 move to 5 and 6, and
    // place 4 is free for the rest.
    for (auto it = entries.rbegin(); it != entries.rend(); ++it)
        if (it->EntryDate == stored.EntryDate && it->SequenceNr >= place && it->BookEntryId != stored.BookEntryId)
            UpdateBookEntryNumbers(&tx, it->BookEntryId, it->SequenceNr + 1, 0);
    // The copy keeps the book, date, direction and missing purpose of the stored entry. The id -1
    // marks it as new.
    TBookEntryRec rest = stored;
    rest.BookEntryId = -1;
    // With 100 stored and 70 saved the rest is 30, so both entries together still make the
    // original amount.
    rest.Payment = RoundAmount(2, stored.Payment - entry.Payment);
    mode.Insert(tx, rest);
    // Relies on mode.Insert having put the new id into `rest`.
    UpdateBookEntryNumbers(&tx, rest.BookEntryId, place, 0);
}

} // namespace

// Writes the entry, then its rows, then the difference entry, in a transaction the caller must
// have opened and must commit. The entry goes first because an inserted one gets its id there, and
// the rows need it.
void WriteBookEntry(TTransaction &tx, const TBookEntryMode &mode, TBookEntryRec &entry, const TServicePaymentList &rows,
                    const TBookEntryRec &stored, bool difference, const std::vector<TBankAccountRec> &bankAccounts)
{
    RequireActive(tx);
    if (entry.BookEntryId < 0) {
        entry.BookEntryId = -1;
        mode.Insert(tx, entry);
    } else {
        // An existing entry has its split rows deleted and written anew, so services dropped from
        // the split leave nothing behind.
        mode.Update(tx, entry);
        DeleteServicePayments(&tx, entry);
    }
    // The id comes from the entry, not from the row, which was built before an insert gave the
    // real one.
    for (const TServicePaymentRec &row : rows)
        InsertServicePayment(&tx, {entry.BookEntryId, row.ServiceId, row.Payment});
    // The other books do not use the InternalDigits setting.
    if (entry.BankAccountId == baInternalVouchers)
        WidenInternalDigits(tx, entry.VoucherNr);
    if (!difference)
        return;
    InsertDifferenceEntry(tx, mode, stored, entry);
    std::vector<TBookEntryRec> entries;
    // Read again because the list must contain the new entry and the shifted places. Renumbering
    // works on this list, so `entry` keeps the number it came with.
    GetModeBookEntriesTx(&tx, &entries);
    const TRenumbered renumbered = SortAndRenumberVouchers(&tx, mode.Bookkeeping(), bankAccounts, entries);
    // The exception leaves before the caller can commit, so a failed renumbering need not leave a
    // half-finished change.
    if (!renumbered.Done)
        throw TDbError(renumbered.Text);
}
