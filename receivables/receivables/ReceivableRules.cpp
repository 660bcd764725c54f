/*
 * Turns a stored receivable into an editable form, keeps the form consistent while choices change,
 * and turns it back into a record with per-service rows. Loading builds the form, the choice and
 * period functions adjust it in place, and CheckReceivable has to accept it before
 * ReceivableOfForm parses the amount text. The resulting record feeds StoredReceivableRows, and
 * WriteReceivable must run before the rows can carry a new id. PropagateToBookEntries then carries
 * the saved record over to the entries that pay it. The document kind picks between the
 * single-entry and double-entry tables throughout, and the opened year's state affects proposals
 * and checks.
 */
#include "receivables/receivables/ReceivableRules.h"

#include "core/base/AmountFormat.h"
#include "core/base/AmountParsing.h"
#include "core/base/Calendar.h"
#include "core/base/Money.h"
#include "core/base/NumberValidators.h"
#include "core/base/Periods.h"
#include "core/base/Rounding.h"
#include "core/base/SlovakCollation.h"
#include "core/rules/DocNumbering.h"
#include "core/rules/DocumentLookups.h"
#include "core/rules/MoneyLookups.h"
#include "core/rules/ServiceLookups.h"
#include "core/rules/journal/GroupSums.h"
#include "core/state/DbSettings.h"
#include "core/state/OpenedYear.h"
#include "core/state/YearCurrency.h"
#include "db/FixedRows.h"
#include "db/tables/Accounts.h"
#include "db/tables/BankAccounts.h"
#include "receivables/documents/NewDocumentDates.h"
#include "services/StatementPaymentSplit.h"

#include <QDate>
#include <algorithm>

namespace {

bool IsDoubleEntryForm(const TReceivableForm &form)
{
    return form.Kind->InDoubleEntry();
}

// The result points into the given list, so it stays valid only while that list is alive and
// unchanged. An id that is not listed, including -1 for no choice, gives null, which callers have
// to test.
const TServiceRec *ServiceOfId(int32_t id, const TServiceList &services)
{
    const auto found = std::find_if(services.begin(), services.end(), [&](const auto &s) { return s.ServiceId == id; });
    return found == services.end() ? nullptr : &*found;
}

// Names are compared by Slovak collation, and the stable sort leaves equal names in the order they
// were added.
void SortItemsByName(TReceivableItems &items)
{
    std::stable_sort(items.begin(), items.end(),
                     [](const auto &a, const auto &b) { return CompareSlovak(a.Name, b.Name) < 0; });
}

TRefusal ReceivableRefusal(TFieldRef field, const QString &reason)
{
    return TRefusal{field, reason};
}

// The prefix is UTF-8 and must end with a space, because the year and a full stop are appended
// directly: a date in 2023 ends the text with "2023.".
QString ClosedYearReason(const char *what, TDateTime date)
{
    return QString::fromUtf8(what) + QString::number(YearOf(date)) + QLatin1Char('.');
}

} // namespace

// Only the receivables and the purposes come from tables that differ by mode; the other lists are
// read the same way for both.
TReceivableLists LoadReceivableLists(const TDocumentKind &kind)
{
    TReceivableLists lists;
    if (kind.InDoubleEntry()) {
        GetDReceivables(&lists.Receivables);
        GetDPurposes(&lists.Purposes);
    } else {
        GetReceivables(&lists.Receivables);
        GetPurposes(&lists.Purposes);
    }
    GetPurposeServices(&lists.PurposeLinks);
    GetReceivablePaymentEntries(&lists.PaymentEntries);
    GetPartners(&lists.Partners);
    GetRooms(&lists.Rooms);
    GetOwners(&lists.Owners);
    GetPersons(&lists.Persons);
    GetServices(&lists.Services);
    return lists;
}

// The mode has to be tested first, since each mode marks a statement in a different field. An
// unset choice is -1 and so does not match the single-entry statement id 0.
bool IsStatementChoice(const TReceivableForm &form)
{
    return IsDoubleEntryForm(form) ? form.PurposeId == fpStatementReceivable : form.ServiceId == KStatementServiceId;
}

TReceivableForm FormOfReceivable(const TDocumentKind &kind, const TReceivableRec &rec, const TServicePaymentList &rows)
{
    TReceivableForm form;
    form.Kind = &kind;
    form.ReceivableId = rec.ReceivableId;
    form.VoucherTypeId = rec.VoucherTypeId;
    // A stored partner id of -1 is what marks an owner's receivable; ReceivableOfForm writes the
    // same -1 back.
    form.IsOwner = rec.PartnerId == -1;
    form.PartnerId = rec.PartnerId;
    form.OwnerId = rec.OwnerId;
    form.InvoiceNr = rec.InvoiceNr;
    form.VoucherNr = rec.VoucherNr;
    form.IssueDate = rec.IssueDate;
    form.MaturityDate = rec.MaturityDate;
    form.PurposeId = kind.InDoubleEntry() ? rec.PurposeId : -1;
    // A single-entry statement is recognised by its record flag, because its stored rows name the
    // real services of the breakdown. Taking the first row's service would turn it into an
    // ordinary receivable.
    if (!kind.InDoubleEntry() && rec.IsStatement)
        form.ServiceId = KStatementServiceId;
    else
        form.ServiceId = rows.empty() ? -1 : FirstServiceIdOfReceivableSplits(rows);
    // IsStatementChoice reads Kind, PurposeId and ServiceId, so this line must stay below their
    // assignments.
    form.ServiceEnabled = !IsStatementChoice(form);
    // The form works in months: a period from 15 March to 30 June becomes 1 March and 28 June. Day
    // 28 exists in every month, so changing the month cannot produce an invalid date.
    form.FromMonth = rec.FromPeriod == NullDate ? NullDate : StartOfMonth(rec.FromPeriod);
    form.HasToMonth = rec.ToPeriod > NullDate;
    form.ToMonth = form.HasToMonth ? Day28OfMonth(rec.ToPeriod) : NullDate;
    // A null amount becomes an empty text, so the marker value is not shown as a number.
    form.AmountText = rec.Payment == NullAmount ? QString() : FormatAmountF(2, rec.Payment);
    form.Description = rec.Description;
    form.Rows = rows;
    return form;
}

bool OffersStatement(const TReceivableForm &form)
{
    return form.IsOwner && (form.ReceivableId != -1 || DbSettings.IsFirstYear);
}

TReceivableItems ServiceItems(const TReceivableForm &form, const TReceivableLists &lists)
{
    TReceivableItems items;
    if (IsDoubleEntryForm(form)) {
        for (const TPurposeServiceRec &link : lists.PurposeLinks) {
            // Several links may name the same service for one purpose; only the first adds an
            // item. A link whose service is not in the list is dropped below.
            if (link.PurposeId != form.PurposeId ||
                std::any_of(items.begin(), items.end(), [&](const auto &i) { return i.Id == link.ServiceId; }))
                continue;
            if (const TServiceRec *service = ServiceOfId(link.ServiceId, lists.Services))
                items.push_back({service->ServiceId, service->Name});
        }
        SortItemsByName(items);
        return items;
    }
    for (const TServiceRec &s : lists.Services)
        if (s.ServiceGroupId == sgRepairFund || s.ServiceGroupId == sgAdministration)
            items.push_back({s.ServiceId, s.Name});
    // Sorting comes before the statement item is added, so that item stays last whatever its name
    // collates to.
    SortItemsByName(items);
    if (OffersStatement(form))
        items.push_back({KStatementServiceId, KStatementItemName});
    return items;
}

TReceivableItems AccountingItems(const TReceivableForm &form, const TReceivableLists &lists)
{
    TReceivableItems items;
    // The two excluded purposes are not ordinary choices: the unassigned one is left out
    // altogether, and the statement one is added after the sort only under its own conditions.
    for (const TPurposeRec &p : lists.Purposes)
        if (p.PurposeId != fpUnassigned && p.PurposeId != fpStatementReceivable &&
            p.VoucherTypeId == form.VoucherTypeId)
            items.push_back({p.PurposeId, p.Name});
    SortItemsByName(items);
    if (form.VoucherTypeId == vtOtherReceivable && OffersStatement(form))
        items.push_back({fpStatementReceivable, KStatementItemName});
    return items;
}

int32_t NextReceivableNumber(const TReceivableForm &form, const TReceivableLists &lists)
{
    // The form may still hold an id for the debtor kind that is not chosen. Replacing it with -1
    // keeps it from influencing the number.
    const int32_t partnerId = form.IsOwner ? -1 : form.PartnerId;
    const int32_t ownerId = form.IsOwner ? form.OwnerId : -1;
    if (IsDoubleEntryForm(form))
        return NextDReceivableDocNumber(partnerId, ownerId, form.InvoiceNr, -2, lists.Receivables, form.VoucherTypeId,
                                        form.IssueDate);
    return NextReceivableDocNumber(partnerId, ownerId, form.InvoiceNr, -2, lists.Receivables, form.IssueDate);
}

QString ReceivableFormNumberText(const TReceivableForm &form)
{
    return IsDoubleEntryForm(form) ? ReceivableNumberTextOfKind(form.VoucherNr, form.VoucherTypeId)
                                   : ReceivableNumberText(form.VoucherNr);
}

void PrefillReceivable(TReceivableForm &form, const TReceivableLists &lists)
{
    // The first match in list order wins. Double entry also requires the same voucher type, so
    // receivables of different types do not lend each other numbers.
    const auto sameDay = std::find_if(lists.Receivables.begin(), lists.Receivables.end(), [&](const auto &r) {
        if (IsDoubleEntryForm(form) && r.VoucherTypeId != form.VoucherTypeId)
            return false;
        // The comparison with -1 matters when no debtor is chosen yet: without it, an unset id
        // would match every record that has no owner or no partner.
        const bool sameDebtor = form.IsOwner ? r.OwnerId == form.OwnerId && r.OwnerId != -1
                                             : r.PartnerId == form.PartnerId && r.PartnerId != -1;
        return sameDebtor && r.IssueDate == form.IssueDate;
    });
    if (sameDay == lists.Receivables.end()) {
        // The invoice number is cleared before the document number is worked out, because
        // NextReceivableNumber passes it on. An owner's invoice number is kept in both branches.
        if (!form.IsOwner)
            form.InvoiceNr.clear();
        form.MaturityDate = form.IssueDate + 14;
        form.VoucherNr = NextReceivableNumber(form, lists);
        form.FromMonth = ProposedDocumentMonth(form.IssueDate, DbSettings.IsFirstYear);
        form.HasToMonth = false;
        form.ToMonth = NullDate;
    } else {
        if (!form.IsOwner)
            form.InvoiceNr = sameDay->InvoiceNr;
        form.MaturityDate = sameDay->MaturityDate;
        form.VoucherNr = sameDay->VoucherNr;
        form.FromMonth = StartOfMonth(sameDay->FromPeriod);
        form.HasToMonth = sameDay->ToPeriod > NullDate;
        form.ToMonth = form.HasToMonth ? Day28OfMonth(sameDay->ToPeriod) : NullDate;
    }
    // A copied period may run into the next year, which the form does not allow. November 2023 to
    // February 2024 is cut here to November to December 2023.
    CheckReceivablePeriod(form);
}

QString ProposedReceivableDescription(const TReceivableForm &form, const TReceivableLists &lists)
{
    // The statement title is built from the current amount text and the year of FromMonth, so both
    // must be set before this is called. With no known service the proposal is empty.
    if (IsStatementChoice(form))
        return StatementTitle(form.AmountText, QString::number(YearOf(form.FromMonth)));
    const TServiceRec *service = ServiceOfId(form.ServiceId, lists.Services);
    return service ? service->Name : QString();
}

void ApplyServiceChoice(TReceivableForm &form, const TReceivableLists &lists, bool descriptionTyped)
{
    // Only double entry switches the service choice off, as the statement is chosen there by
    // purpose. In single entry the statement is itself an item of the service list, so the list
    // stays usable for choosing something else.
    form.ServiceEnabled = !(IsDoubleEntryForm(form) && form.PurposeId == fpStatementReceivable);
    if (IsStatementChoice(form)) {
        // For statement year 2023 the form gets 1 January and 28 December 2023; ReceivableOfForm
        // later moves the end to the last day of December. The period is set before the
        // description because the title takes its year from FromMonth. A typed description is
        // replaced here.
        const int year = StatementYearOfIssue(form.IssueDate);
        form.FromMonth = EncodeDate(year, 1, 1);
        form.HasToMonth = true;
        form.ToMonth = EncodeDate(year, 12, 28);
        form.Description = ProposedReceivableDescription(form, lists);
        return;
    }
    // A stored receivable keeps its period when the service changes; only one without an id gets a
    // new proposal.
    if (form.ReceivableId < 0) {
        form.FromMonth = ProposedDocumentMonth(form.IssueDate, DbSettings.IsFirstYear);
        form.HasToMonth = false;
        form.ToMonth = NullDate;
    }
    if (!descriptionTyped)
        form.Description = ProposedReceivableDescription(form, lists);
}

bool ReceivablePeriodCanEnd(const TReceivableForm &form)
{
    return MonthOf(form.FromMonth) != 12;
}

// Expects FromMonth to be the first day of a month, since it is compared directly with the start
// of ToMonth. FromMonth is not changed, so the result computed at the top still holds at the end.
bool CheckReceivablePeriod(TReceivableForm &form)
{
    const bool canTick = ReceivablePeriodCanEnd(form);
    if (form.HasToMonth) {
        const int fromYear = YearOf(form.FromMonth);
        const TDateTime to = StartOfMonth(form.ToMonth);
        // An end in an earlier year is caught by the second condition. With a start of 1 May 2024
        // and an end of 28 March 2024, the end moves to 28 June 2024.
        if (YearOf(to) > fromYear || to <= form.FromMonth) {
            // The cap at 12 keeps a December start from asking for month 13. The end then falls in
            // the starting month itself and the test below clears it.
            const int month = std::min(MonthOf(form.FromMonth) + 1, 12);
            form.ToMonth = EncodeDate(fromYear, month, 28);
        }
        if (StartOfMonth(form.ToMonth) == form.FromMonth) {
            form.HasToMonth = false;
            form.ToMonth = NullDate;
        }
    }
    return canTick;
}

void TickReceivableToMonth(TReceivableForm &form)
{
    form.HasToMonth = true;
    // January proposes the whole year and March proposes April. December gives December again,
    // which CheckReceivablePeriod unticks.
    const int month = MonthOf(form.FromMonth) == 1 ? 12 : std::min(MonthOf(form.FromMonth) + 1, 12);
    form.ToMonth = EncodeDate(YearOf(form.FromMonth), month, 28);
    CheckReceivablePeriod(form);
}

// The order of the tests decides which field the user is sent to when several are wrong. Nothing
// is changed here, and an empty result means the form is accepted.
TCheckResult CheckReceivable(const TReceivableForm &form, const TReceivableLists &lists)
{
    const bool firstYear = DbSettings.IsFirstYear;
    const bool statement = IsStatementChoice(form);
    // The closed-year tests do not apply in the first year, when dates before YearStart are
    // accepted.
    if (!firstYear && form.IssueDate < YearStart)
        return ReceivableRefusal(&TReceivableForm::IssueDate,
                                 ClosedYearReason("Dátum patrí do uzavretého roku ", form.IssueDate));
    if (!firstYear && form.MaturityDate < YearStart)
        return ReceivableRefusal(&TReceivableForm::MaturityDate,
                                 ClosedYearReason("Dátum patrí do uzavretého roku ", form.MaturityDate));
    if (!firstYear && form.FromMonth < YearStart)
        return ReceivableRefusal(&TReceivableForm::FromMonth,
                                 ClosedYearReason("Obdobie patrí do uzavretého roku ", form.FromMonth));
    // In the first year a statement must concern a period before the opened year, so a period
    // starting on or after YearStart is refused.
    if (firstYear && statement && form.FromMonth >= YearStart)
        return ReceivableRefusal(
            KReceivableStatementYearField,
            ClosedYearReason("Nie je možné vytvoriť pohľadávku z Vyúčtovania za rok ", form.FromMonth));
    const QString someValue = QStringLiteral("Zadajte nejaký údaj.");
    if (!form.IsOwner && form.PartnerId < 0)
        return ReceivableRefusal(&TReceivableForm::PartnerId, someValue);
    if (form.IsOwner && form.OwnerId < 0)
        return ReceivableRefusal(&TReceivableForm::OwnerId, someValue);
    if (!IsNotBlank(form.InvoiceNr))
        return ReceivableRefusal(&TReceivableForm::InvoiceNr, someValue);
    if (form.MaturityDate < form.IssueDate)
        return ReceivableRefusal(&TReceivableForm::MaturityDate,
                                 QStringLiteral("Zadajte dátum od ") +
                                     QDateFromDate(form.IssueDate).toString(QStringLiteral("dd.MM.yyyy")));
    if (IsDoubleEntryForm(form) && form.PurposeId < 0)
        return ReceivableRefusal(&TReceivableForm::PurposeId, someValue);
    // A disabled service choice is not required, which lets a double-entry statement through
    // without a service. The single-entry statement id 0 also passes.
    if (form.ServiceEnabled && form.ServiceId < 0)
        return ReceivableRefusal(&TReceivableForm::ServiceId, someValue);
    if (!firstYear && !statement) {
        const TServiceRec *service = ServiceOfId(form.ServiceId, lists.Services);
        // An unknown service counts as not valid in any month. Both ends of the period are tested
        // by the first day of their month, hence the StartOfMonth for an end kept as the 28th.
        const auto validIn = [&](TDateTime month) {
            return service && IsDateBetween(service->ToDate, service->FromDate, month);
        };
        const QString notValid = QStringLiteral("Služba nie je v tomto období evidovaná.");
        if (!validIn(form.FromMonth))
            return ReceivableRefusal(&TReceivableForm::FromMonth, notValid);
        if (form.HasToMonth && !validIn(StartOfMonth(form.ToMonth)))
            return ReceivableRefusal(&TReceivableForm::ToMonth, notValid);
    }
    double amount = 0;
    const bool isNumber = TryStrToAmount(form.AmountText, amount);
    if (statement) {
        // The breakdown has to add up to the amount: with group sums of 70, 30 and 20 an amount of
        // 120 passes and 110 is refused. An ordinary receivable only needs a text that parses as a
        // number.
        double group1 = 0, group2 = 0, group3 = 0;
        SumSplitsByServiceGroup(form.Rows, lists.Services, group1, group2, group3);
        // Rows netting to nothing are no breakdown either.
        if (!isNumber || IsZeroAmount(amount) || AmountsDiffer(amount, group1 + group2 + group3))
            return ReceivableRefusal(KReceivableBreakdownField, QStringLiteral("Zadajte Členenie pohľadávky."));
    } else if (!isNumber) {
        return ReceivableRefusal(&TReceivableForm::AmountText, QStringLiteral("Zadajte číslo."));
    }
    if (!IsNotBlank(form.Description))
        return ReceivableRefusal(&TReceivableForm::Description, someValue);
    return {};
}

TReceivableRec ReceivableOfForm(const TReceivableForm &form, const TReceivableRec &rec)
{
    // Starting from a copy keeps what the form does not write back, such as the receivable id and
    // the voucher type.
    TReceivableRec out = rec;
    out.PartnerId = form.IsOwner ? -1 : form.PartnerId;
    out.OwnerId = form.IsOwner ? form.OwnerId : -1;
    out.InvoiceNr = form.InvoiceNr;
    out.VoucherNr = form.VoucherNr;
    out.IssueDate = form.IssueDate;
    out.MaturityDate = form.MaturityDate;
    // Single entry stores 0 for the purpose, although the form uses -1 for none.
    out.PurposeId = IsDoubleEntryForm(form) ? form.PurposeId : 0;
    out.FromPeriod = form.FromMonth;
    out.ToPeriod = form.HasToMonth ? EndOfMonth(form.ToMonth) : NullDate;
    // The text is parsed without a test for failure, so the form must have passed CheckReceivable
    // first.
    out.Payment = RoundAmount(2, StrToAmount(form.AmountText));
    out.Description = form.Description;
    out.IsStatement = IsStatementChoice(form);
    return out;
}

// Takes the statement flag and the amount from rec, so rec should be the outcome of
// ReceivableOfForm for the same form. For a new receivable the rows still hold a provisional id,
// which WriteReceivable replaces.
TServicePaymentList StoredReceivableRows(const TReceivableForm &form, const TReceivableRec &rec)
{
    TServicePaymentList rows;
    if (!rec.IsStatement) {
        rows.push_back({rec.ReceivableId, form.ServiceId, rec.Payment});
        return rows;
    }
    for (const TServicePaymentRec &row : form.Rows) {
        const double amount = RoundAmount(2, row.Payment);
        // The test follows the rounding, so a row of 0.004 becomes 0.00 and is not stored.
        if (IsNonZeroAmount(amount))
            rows.push_back({rec.ReceivableId, row.ServiceId, amount});
    }
    return rows;
}

void WriteReceivable(TTransaction *tx, const TDocumentKind &kind, TReceivableRec &rec, const TServicePaymentList &rows)
{
    const bool doubleEntry = kind.InDoubleEntry();
    if (rec.ReceivableId < 0) {
        if (doubleEntry)
            InsertDReceivable(tx, rec);
        else
            InsertReceivable(tx, rec);
    } else {
        if (doubleEntry)
            UpdateDReceivable(tx, rec);
        else
            UpdateReceivable(tx, rec);
        // The old rows are removed before the loop below inserts the new set; otherwise every save
        // would add the rows again.
        DeleteReceivablePayments(tx, rec);
    }
    // Each row is copied so that it can take the receivable's id, which for a new record is known
    // only after the insert above.
    for (TServicePaymentRec row : rows) {
        row.DocumentId = rec.ReceivableId;
        InsertReceivablePayment(tx, row);
    }
}

namespace {

// Holds one paying entry with its new splits in memory until every payment has been placed.
struct TRewrittenEntry {
    TBookEntryRec Entry;
    TServicePaymentList Splits;
};

// The entry's splits in its own currency from a split in the receivable's:
// rounded to the cent, the last cent of difference on the first line.
TServicePaymentList SplitsInEntryCurrency(const TServicePaymentList &split, TDateTime issueDate,
                                          const TBookEntryRec &entry)
{
    TServicePaymentList out;
    for (const TServicePaymentRec &line : split) {
        // The split is in the currency of the issue date and the entry in that of its own date, so
        // each line is converted between the two dates. Lines that round to zero are dropped.
        const double amount = RoundAmount(2, ConvertAmountBetweenDates(issueDate, line.Payment, entry.EntryDate));
        if (IsNonZeroAmount(amount))
            out.push_back({entry.BookEntryId, line.ServiceId, amount});
    }
    double sum = 0;
    for (const TServicePaymentRec &line : out)
        sum += line.Payment;
    // The splits must total the entry's payment exactly. For a payment of 10.00 and three lines of
    // 3.33 the sum is 9.99, so the first line becomes 3.34. It also absorbs whatever the dropped
    // lines would have held.
    if (!out.empty())
        out.front().Payment = RoundAmount(2, out.front().Payment + entry.Payment - sum);
    return out;
}

} // namespace

// Works in two passes: the first computes every changed entry in memory and may give up, the
// second writes. A receivable that no entry pays passes through both without effect and gives
// Done.
TPropagation PropagateToBookEntries(TTransaction *tx, const TDocumentKind &kind, const TReceivableRec &rec,
                                    int32_t serviceId, const TReceivableLists &lists)
{
    const bool doubleEntry = kind.InDoubleEntry();
    std::vector<TBankAccountRec> accounts;
    if (doubleEntry)
        GetDBankAccounts(&accounts);
    else
        GetBankAccounts(&accounts);
    std::vector<TAccountGroupRec> groups;
    GetAccountGroups(&groups);
    std::vector<TBookEntryRec> payers;
    GetReceivablePaymentEntries(&payers);

    // One splitter serves all payers and keeps pointers to payers and lists.Services, so neither
    // may be changed or go away while it is in use. Fields that depend on the entry are set again
    // in each pass of the loop.
    TStatementPaymentSplit splitter;
    splitter.ReceivableId = rec.ReceivableId;
    splitter.IssueDate = rec.IssueDate;
    splitter.EntryDate = rec.IssueDate; // the balances stay in the receivable's currency
    splitter.ServiceList = &lists.Services;
    splitter.BookEntryList = &payers;

    std::vector<TRewrittenEntry> rewritten;
    TServicePaymentList balances;
    bool balancesLoaded = false;
    // Every paying entry gets this same description, cut to 60 characters.
    const QString text =
        ReceivableText(kind.Mode, rec, lists.Partners, lists.Rooms, lists.Owners, lists.Persons).left(60);
    for (const TBookEntryRec &payer : payers) {
        if (payer.ReceivableId != rec.ReceivableId)
            continue;
        TRewrittenEntry out;
        if (doubleEntry)
            GetDBookEntry(payer.BookEntryId, out.Entry);
        else
            GetBookEntry(payer.BookEntryId, out.Entry);
        TBookEntryRec &entry = out.Entry;
        TServicePaymentList oldSplits;
        GetServicePaymentsOfEntry(entry.BookEntryId, &oldSplits);
        // Taken from the splits as they are before the rewrite, to tell below whether the chosen
        // service differs from the one the entry was booked to.
        const int32_t firstService = FirstServiceIdOfSplits(oldSplits);

        if (rec.IsStatement) {
            TBankAccountRec account;
            FindBankAccountById(entry.BankAccountId, accounts, account);
            splitter.DocumentId = entry.BookEntryId;
            splitter.HasRenewalFund = IsBankAccountId(entry.BankAccountId) && HasRenewalFundAccount(accounts);
            splitter.IsRenewalFundAccount = account.IsRenewalFund;
            splitter.PaymentToAllServices =
                splitter.HasRenewalFund &&
                SplitsMismatchFundGroup(true, account.IsRenewalFund, lists.Services, oldSplits);
            // Balances are loaded only for the first payer and then reduced in memory. Loading
            // them again would forget what earlier payers in this run have used up.
            if (!balancesLoaded) {
                splitter.LoadBalances(balances, false);
                balancesLoaded = true;
            }
            TServicePaymentList split;
            // The balances are in the receivable's currency, so the payment is converted to it
            // before being distributed; SplitsInEntryCurrency converts the result back.
            const double amount = ConvertAmountBetweenDates(entry.EntryDate, entry.Payment, rec.IssueDate);
            const bool placed = splitter.DistributePayment(balances, split, amount);
            // A line without a service id counts as a failure too. Returning here is harmless to
            // the stored data because the writes start only after this loop.
            if (!placed || std::any_of(split.begin(), split.end(), [](const auto &s) { return s.ServiceId < 0; }))
                return TPropagation::Unplaceable;
            // With balances of 100 and payments of 60 and 40, the second payment is distributed
            // over the 40 left by the first.
            AddServiceAmounts(split, balances, -1);
            out.Splits = SplitsInEntryCurrency(split, rec.IssueDate, entry);
            entry.PurposeId = fpStatementPayment;
        } else {
            // The entry's purpose and service part are kept while the service stays the same.
            // After a change they would belong to the old service, so the purpose is looked up
            // anew and the part is reset.
            if (serviceId != firstService) {
                entry.PurposeId =
                    doubleEntry
                        ? FindDPurposeForService(serviceId, entry.VoucherTypeId, lists.Purposes, lists.PurposeLinks)
                        : FindPurposeForService(serviceId, true, groups, lists.PurposeLinks, lists.Purposes);
                entry.ServicePartId = 0;
            }
            // An ordinary receivable has one service, so the whole payment goes to it. The amount
            // is already in the entry's currency and needs no conversion.
            out.Splits.push_back({entry.BookEntryId, serviceId, entry.Payment});
        }
        entry.PartnerId = rec.PartnerId;
        entry.OwnerId = rec.OwnerId;
        entry.FromPeriod = rec.FromPeriod;
        entry.ToPeriod = rec.ToPeriod;
        entry.Description = text;
        rewritten.push_back(std::move(out));
    }
    for (const TRewrittenEntry &out : rewritten) {
        if (doubleEntry)
            UpdateDBookEntry(tx, out.Entry);
        else
            UpdateBookEntry(tx, out.Entry);
        // The entry's old splits are deleted before the new ones go in, so the rewrite replaces
        // them. All writes use the caller's transaction.
        DeleteServicePayments(tx, out.Entry);
        for (const TServicePaymentRec &split : out.Splits)
            InsertServicePayment(tx, split);
    }
    return TPropagation::Done;
}
