/*
 * Finds what each unassigned bank entry pays and rewrites the entry as that payment, split by
 * service. Run renumbers the documents and works out their paid amounts, then takes the entries
 * one by one: candidates are collected by variable symbol, a single one must fit the amount, its
 * parts are planned and only then written. The lists are shared state: AfterWritten raises the
 * paid amounts in them, so that a later entry sees what an earlier one has paid. Writes go through
 * the caller's transaction, which must be active and which the caller ends. TPairingLists::Read
 * has to come first.
 */
#include "bookkeeping/pairing/VoucherPairing.h"

#include "bookkeeping/bookentry/BookEntryLists.h"
#include "core/base/Calendar.h"
#include "core/base/Money.h"
#include "core/base/Plurals.h"
#include "core/base/Rounding.h"
#include "core/rules/AgendaTexts.h"
#include "core/rules/DocumentLookups.h"
#include "core/rules/FixedPurposes.h"
#include "core/rules/MoneyLookups.h"
#include "core/rules/OwnerNames.h"
#include "core/rules/OwnerPeriodText.h"
#include "core/rules/ServiceLookups.h"
#include "core/rules/renumbering/Renumbering.h"
#include "core/state/OpenedYear.h"
#include "core/state/YearCurrency.h"
#include "db/DbError.h"
#include "db/FixedRows.h"
#include "db/Transaction.h"
#include "services/AdvancePaymentSplit.h"
#include "services/StatementPaymentSplit.h"

#include <algorithm>
#include <cmath>

namespace {

// The longest description that PlanPairing gives a paired entry; longer generated texts are cut.
constexpr int KPairedTextLength = 60;

// A voucher with nothing paid can hold NullAmount, which must not enter a sum as a number.
double OrZero(double amount)
{
    return amount == NullAmount ? 0 : amount;
}

// Leading zeros are dropped as in ExtractVarSymbol, so "0012" in a document meets "12" from an
// entry. Items with an empty key are left out, and several items can share a key. The positions
// hold only while the list keeps its order, which is why PrepareDocuments builds them after
// sorting.
template <class TList, class TKey> QHash<QString, std::vector<size_t>> PositionsByKey(const TList &list, TKey key)
{
    QHash<QString, std::vector<size_t>> positions;
    for (size_t i = 0; i < list.size(); ++i) {
        const QString stripped = StripLeadingZeros(key(list[i]));
        if (!stripped.isEmpty())
            positions[stripped].push_back(i);
    }
    return positions;
}

// A liability or receivable not paid in full as a candidate of the kind: its
// voucher and the unpaid rest at the payment's day; false when it is paid.
template <class TVoucher>
bool UnpaidVoucher(const TVoucher &voucher, TDateTime paidOn, TPairKind kind, TPairVoucherData &candidate)
{
    // With a payment of 100 and 40 paid the rest is 60. The comparison is for difference, not for
    // less, so a voucher with a negative amount also passes and gives a negative rest.
    if (!AmountsDiffer(voucher.Payment, OrZero(voucher.PaidAmount)))
        return false;
    candidate.Kind = kind;
    candidate.VoucherTypeId = voucher.VoucherTypeId;
    candidate.VoucherNr = voucher.VoucherNr;
    candidate.Amount = RoundAmount(
        2, ConvertAmountBetweenDates(voucher.IssueDate, voucher.Payment - OrZero(voucher.PaidAmount), paidOn));
    return true;
}

// The entry is not const because WritePart needs the new BookEntryId in it after the insert.
void InsertEntryOfMode(TTransaction &tx, TBookkeeping mode, TBookEntryRec &entry)
{
    if (mode == TBookkeeping::SingleEntry)
        InsertBookEntry(&tx, entry);
    else
        InsertDBookEntry(&tx, entry);
}

void UpdateEntryOfMode(TTransaction &tx, TBookkeeping mode, const TBookEntryRec &entry)
{
    if (mode == TBookkeeping::SingleEntry)
        UpdateBookEntry(&tx, entry);
    else
        UpdateDBookEntry(&tx, entry);
}

// The order is kept, "3,1,2" gives 3, 1, 2, since the first member takes over the original entry.
std::vector<int> MemberNumbers(const QString &members)
{
    std::vector<int> numbers;
    for (const QString &part : members.split(QLatin1Char(','), Qt::SkipEmptyParts))
        numbers.push_back(part.toInt());
    return numbers;
}

} // namespace

// Services and BankAccounts are not read here; the caller sets them. Plans are grouped by owner,
// plan lines by plan and receivable lines by document, so that pairing an entry needs no search
// through the whole lists.
void TPairingLists::Read(TBookkeeping mode)
{
    Mode = mode;
    GetRooms(&Rooms);
    GetOwners(&Owners);
    GetPersons(&Persons);
    GetPartners(&Partners);
    TAdvancePlanList plans;
    GetAdvancePlans(&plans);
    // Cleared first, as are the other two maps, because the loops only append and a second Read
    // would double the contents.
    PlansByOwner.clear();
    for (const TAdvancePlanRec &plan : plans)
        PlansByOwner[plan.OwnerId].push_back(plan);
    TServiceAdvanceList lines;
    GetAllServiceAdvances(&lines);
    PlanLines.clear();
    for (const TServiceAdvanceRec &line : lines)
        PlanLines[line.AdvancePlanId].push_back(line);
    GetAdvPlanMaturities(&Maturities);
    if (mode == TBookkeeping::SingleEntry) {
        GetLiabilities(&Liabilities);
        GetReceivables(&Receivables);
    } else {
        GetDLiabilities(&Liabilities);
        GetDReceivables(&Receivables);
    }
    TServicePaymentList receivableLines;
    GetAllReceivablePayments(&receivableLines);
    ReceivableLines.clear();
    for (const TServicePaymentRec &line : receivableLines)
        ReceivableLines[line.DocumentId].push_back(line);
}

// The two ids matter beside the purpose: PlanPairing leaves the purpose of an entry that pays a
// liability or an ordinary receivable unassigned, so only the id shows that it is already paired.
bool IsPairingCandidate(const TBookEntryRec &entry)
{
    return entry.PurposeId == fpUnassigned && IsNonZeroAmount(entry.Payment) && entry.LiabilityId == -1 &&
           entry.ReceivableId == -1;
}

TVoucherPairing::TVoucherPairing(TTransaction &tx, TPairingLists &lists, std::vector<TBookEntryRec> &bookEntries,
                                 TPairingOptions options)
    : FTx(tx), FLists(lists), FBookEntries(bookEntries), FOptions(options)
{
    FHasRenewalFund = FLists.BankAccounts && HasRenewalFundAccount(*FLists.BankAccounts);
    // A missing purpose does not stop the run. Its text is kept here, and ApplyCandidate refuses
    // only the entries that need that purpose.
    for (const int32_t id : {fpAdvancePayment, fpStatementPayment})
        if (QString missing = MissingFixedPurposeText(FLists.Mode, {id}); !missing.isEmpty())
            FMissingItems.emplace(id, std::move(missing));
}

// The order is fixed: sorting moves the documents, so the positions by symbol can be built only
// afterwards. The paid amounts are worked out once from the journal's entries; from then on
// AfterWritten keeps them up to date.
void TVoucherPairing::PrepareDocuments()
{
    RequireActive(FTx);
    const TRenumbered liabilities = SortAndRenumberLiabilities(&FTx, FLists.Mode, FLists.Partners, FLists.Liabilities);
    // A failed renumbering ends the whole run with its text as the error.
    if (!liabilities.Done)
        throw TDbError(liabilities.Text);
    const TRenumbered receivables = SortAndRenumberReceivables(&FTx, FLists.Mode, FLists.Partners, FLists.Rooms,
                                                               FLists.Owners, FLists.Persons, FLists.Receivables);
    if (!receivables.Done)
        throw TDbError(receivables.Text);
    SetLiabilityPaidAmounts(FLists.Liabilities, FBookEntries);
    SetReceivablePaidAmounts(FLists.Receivables, FBookEntries);
    FLiabilitiesByNr = PositionsByKey(FLists.Liabilities, [](const TLiabilityRec &l) { return l.InvoiceNr; });
    FReceivablesByNr = PositionsByKey(FLists.Receivables, [](const TReceivableRec &r) { return r.InvoiceNr; });
    FOwnersBySymbol = PositionsByKey(FLists.Owners, [](const TOwnerRec &o) { return o.VarSymbol; });
}

TPairingCounts TVoucherPairing::Run(const std::function<void()> &entryDone)
{
    FCounts = {};
    for (const TBookEntryRec &entry : FBookEntries)
        if (IsPairingCandidate(entry))
            ++FCounts.Candidates;
    PrepareDocuments();
    // Parts added by groups are appended to the list: only the entries of
    // the list as it came are tried.
    const size_t count = FBookEntries.size();
    // The loop goes by index because ApplyCandidate can append to the list, which may move its
    // elements.
    for (size_t i = 0; i < count; ++i) {
        if (!IsPairingCandidate(FBookEntries[i]))
            continue;
        if (PairEntry(i))
            ++FCounts.Paired;
        else
            ++FCounts.NotPaired;
        if (entryDone)
            entryDone();
    }
    // Groups add entries and pairing can change voucher types, so the vouchers are numbered anew
    // from the entries as the transaction now holds them. The result goes into a local list:
    // FBookEntries keeps its old numbers, and the caller must read the journal again.
    if (FCounts.Paired > 0) {
        std::vector<TBookEntryRec> entries;
        GetModeBookEntriesTx(&FTx, &entries);
        const TRenumbered renumbered = SortAndRenumberVouchers(&FTx, FLists.Mode, *FLists.BankAccounts, entries);
        if (!renumbered.Done)
            throw TDbError(renumbered.Text);
    }
    return FCounts;
}

// Tries one entry and returns true once it is written. An entry without a variable symbol is not
// tried by amount alone. FCandidates and FIsRenewalFundAccount are set anew for each entry and
// used by the methods called from here.
bool TVoucherPairing::PairEntry(size_t entryIndex)
{
    FCandidates.clear();
    const TBookEntryRec entry = FBookEntries[entryIndex];
    const QString varSymbol = ExtractVarSymbol(entry.Description);
    if (varSymbol.isEmpty())
        return false;
    TBankAccountRec account;
    FindBankAccountById(entry.BankAccountId, *FLists.BankAccounts, account);
    // The id is compared again so that the flag counts only when the record found is the entry's
    // own account.
    FIsRenewalFundAccount = account.BankAccountId == entry.BankAccountId && account.IsRenewalFund;
    FindCandidates(entry, varSymbol);
    // A group of one member is that member again.
    std::erase_if(FCandidates,
                  [](const TPairVoucherData &c) { return c.IsGroup() && !c.Members.contains(QLatin1Char(',')); });
    // Left in, a group of one would fit the same amount as its member, and two fits count as none.
    const std::optional<size_t> matched = MatchedCandidate(entry);
    return matched && ApplyCandidate(entryIndex, TPairVoucherData(FCandidates[*matched]));
}

// Collects what the symbol can stand for: liabilities and receivables by invoice number, then
// owners by their own symbol. Receivables must come before the owners, because an advance is
// joined with the owner's group of receivables as it stands at that moment.
void TVoucherPairing::FindCandidates(const TBookEntryRec &entry, const QString &varSymbol)
{
    for (size_t i : FLiabilitiesByNr.value(varSymbol)) {
        const TLiabilityRec &l = FLists.Liabilities[i];
        TPairVoucherData c;
        if (!UnpaidVoucher(l, entry.EntryDate, pkLiability, c))
            continue;
        c.LiabilityId = l.LiabilityId;
        // The sign tells the direction: a rest of 60 becomes -60 and fits an expense of 60, for
        // which MatchedCandidate looks for -60.
        c.Amount = -c.Amount;
        AddCandidate(c);
    }
    for (size_t i : FReceivablesByNr.value(varSymbol)) {
        const TReceivableRec &r = FLists.Receivables[i];
        TPairVoucherData c;
        if (!UnpaidVoucher(r, entry.EntryDate, pkReceivable, c))
            continue;
        c.ReceivableId = r.ReceivableId;
        c.OwnerId = r.OwnerId;
        AddCandidate(c);
    }
    const std::vector<size_t> owners = FOwnersBySymbol.value(varSymbol);
    if (owners.empty())
        return;
    TAdvPlanMaturityRec rule;
    FindAdvPlanMaturityAtDate(FLists.Maturities, rule, entry.EntryDate);
    // The maturity rule decides the month paid: an entry of 28 March pays March when the rule is
    // InMonth, otherwise April.
    const TDateTime period = rule.InMonth ? StartOfMonth(entry.EntryDate) : StartOfNextMonth(entry.EntryDate);
    for (size_t i : owners) {
        const TOwnerRec &o = FLists.Owners[i];
        TDateTime end = o.ToDate;
        // An owner who leaves at the end of the payment's month still pays
        // the next month's advance when advances are paid a month ahead.
        if (o.ToDate != NullDate && o.ToDate == EndOfMonth(entry.EntryDate) && period > entry.EntryDate)
            end = EndOfMonth(StartOfNextMonth(o.ToDate));
        const auto ownerPlans = FLists.PlansByOwner.find(o.OwnerId);
        if (ownerPlans == FLists.PlansByOwner.end())
            continue;
        TAdvancePlanRec plan;
        FindAdvancePlanInPeriod(o.OwnerId, ownerPlans->second, plan, end, o.FromDate, period);
        if (plan.AdvancePlanId == -1)
            continue;
        double amount = plan.Payment;
        // With a repair-fund account in the house, the expected amount is not the whole advance
        // but the sum of the plan lines that belong to this entry's kind of account. A plan
        // without lines gives 0, which AddCandidate drops.
        if (FHasRenewalFund) {
            const auto lines = FLists.PlanLines.find(plan.AdvancePlanId);
            amount = lines == FLists.PlanLines.end()
                         ? 0
                         : SumServiceAdvancesOfFund(FIsRenewalFundAccount, lines->second, *FLists.Services);
        }
        if (amount == NullAmount)
            continue;
        TPairVoucherData c;
        c.Kind = pkAdvance;
        c.OwnerId = plan.OwnerId;
        c.AdvancePlanId = plan.AdvancePlanId;
        c.Period = period;
        // The plan's amount is in the currency of its start and is converted to that of the
        // entry's day, as the comparison needs.
        c.Amount = RoundAmount(2, ConvertAmountBetweenDates(plan.FromDate, amount, entry.EntryDate));
        AddCandidate(c);
    }
}

// Adds a single candidate and at once its share in the groups. A zero amount is dropped, as it
// could fit no entry.
void TVoucherPairing::AddCandidate(TPairVoucherData candidate)
{
    if (IsZeroAmount(candidate.Amount))
        return;
    // Only singles are counted, as groups have no number: after one liability and its group the
    // next single gets 2, not 3. Members refer to these numbers, so they stay right when PairEntry
    // erases groups.
    int number = 1;
    for (const TPairVoucherData &c : FCandidates)
        if (!c.IsGroup())
            ++number;
    candidate.Index = number;
    FCandidates.push_back(candidate);
    AddGroupCandidates(FCandidates.back());
}

// Adds the single to the group of its kind with the same voucher or owner, or opens that group.
// Liabilities 1 and 2 of one voucher with -60 and -40 give a group of -100 with the members "1,2".
void TVoucherPairing::AddToGroup(TPairKind kind, const TPairVoucherData &single, bool byVoucher)
{
    for (TPairVoucherData &g : FCandidates) {
        if (!g.IsGroup() || g.Kind != kind)
            continue;
        const bool same = byVoucher ? g.VoucherTypeId == single.VoucherTypeId && g.VoucherNr == single.VoucherNr
                                    : g.OwnerId == single.OwnerId;
        if (same) {
            g.Amount = RoundAmount(2, g.Amount + single.Amount);
            g.Members += QLatin1Char(',') + QString::number(single.Index);
            return;
        }
    }
    TPairVoucherData g;
    g.Kind = kind;
    g.Amount = single.Amount;
    g.Members = QString::number(single.Index);
    if (byVoucher) {
        g.VoucherTypeId = single.VoucherTypeId;
        g.VoucherNr = single.VoucherNr;
    } else {
        g.OwnerId = single.OwnerId;
    }
    // single refers to an element of FCandidates, which this call may move, so it must not be read
    // afterwards.
    FCandidates.push_back(g);
}

void TVoucherPairing::AddGroupCandidates(const TPairVoucherData &single)
{
    switch (single.Kind) {
    case pkLiability:
        AddToGroup(pkLiabilityGroup, single, true);
        return;
    case pkReceivable:
        // Without an owner only receivables of the same voucher belong together; with one, all of
        // the owner's receivables found do, whatever their voucher.
        if (single.OwnerId == -1)
            AddToGroup(pkReceivableGroup, single, true);
        else
            AddToGroup(pkOwnerReceivables, single, false);
        return;
    // Each advance gets a group of its own. An advance of 80 numbered 3 and receivables 1 and 2 of
    // 30 and 20 give 130 with the members "3,1,2". Without receivables the group has one member
    // and PairEntry removes it.
    case pkAdvance: {
        TPairVoucherData g;
        g.Kind = pkAdvanceAndReceivables;
        g.OwnerId = single.OwnerId;
        g.Amount = single.Amount;
        g.Members = QString::number(single.Index);
        const auto receivables = std::find_if(FCandidates.begin(), FCandidates.end(), [&](const TPairVoucherData &c) {
            return c.IsGroup() && c.Kind == pkOwnerReceivables && c.OwnerId == single.OwnerId;
        });
        if (receivables != FCandidates.end()) {
            g.Amount = RoundAmount(2, g.Amount + receivables->Amount);
            g.Members += QLatin1Char(',') + receivables->Members;
        }
        FCandidates.push_back(g);
        return;
    }
    default:
        return;
    }
}

// Returns the position of the one candidate that fits. Two that fit, such as two owners with one
// symbol and equal advances of 80, leave the entry unpaired, because the amount cannot tell them
// apart.
std::optional<size_t> TVoucherPairing::MatchedCandidate(const TBookEntryRec &entry)
{
    const double wanted = entry.IsIncome ? entry.Payment : -entry.Payment;
    std::optional<size_t> found;
    int count = 0;
    for (size_t i = 0; i < FCandidates.size(); ++i)
        if (AmountsEqual(FCandidates[i].Amount, wanted)) {
            ++count;
            found = i;
        }
    // The tolerance is tried only when nothing fits exactly, and only for income against a single
    // advance whose owner is matched by name in the description. With a tolerance of 25 and an
    // advance of 100, a payment of 110 fits and one of 130 does not.
    if (count == 0 && FOptions.Tolerance > 0 && entry.IsIncome) {
        for (size_t i = 0; i < FCandidates.size(); ++i) {
            TPairVoucherData &c = FCandidates[i];
            if (c.Kind != pkAdvance || !OwnerMatchesName(c.OwnerId, entry.Description, FLists.Owners, FLists.Persons) ||
                !AmountGreaterOrEqual(FOptions.Tolerance, std::abs(c.Amount - entry.Payment)))
                continue;
            // The amount really paid replaces the planned one, so that PlanPairing keeps the
            // entry's payment and splits it in full.
            c.Amount = entry.Payment;
            ++count;
            found = i;
        }
    }
    if (count != 1)
        return std::nullopt;
    return found;
}

// Turns the candidate into one entry per member: the first member takes over the original entry,
// the others become new entries of the same day. Returns false before the first write if a member
// cannot be planned or its purpose is missing.
bool TVoucherPairing::ApplyCandidate(size_t entryIndex, const TPairVoucherData &candidate)
{
    // A copy, because the element is overwritten with the first part and the list may move when
    // parts are appended, while the date is still needed.
    const TBookEntryRec original = FBookEntries[entryIndex];
    std::vector<TPairVoucherData> members;
    if (!candidate.IsGroup()) {
        members.push_back(candidate);
    } else {
        for (int number : MemberNumbers(candidate.Members)) {
            const auto member = std::find_if(FCandidates.begin(), FCandidates.end(), [&](const TPairVoucherData &c) {
                return !c.IsGroup() && c.Index == number;
            });
            if (member == FCandidates.end())
                return false;
            members.push_back(*member);
        }
    }
    // Every part is computed before anything of the entry is written.
    std::vector<TPlannedPart> parts;
    for (size_t i = 0; i < members.size(); ++i) {
        TBookEntryRec base = original;
        if (i > 0)
            base.BookEntryId = -1;
        std::optional<TPlannedPart> part = PlanPairing(base, members[i]);
        if (!part)
            return false;
        parts.push_back(std::move(*part));
    }
    // Checked for all parts before the first write, so a group is never stored in part. The text
    // kept in the counts is shown to the user after the run.
    for (const TPlannedPart &part : parts)
        if (const auto missing = FMissingItems.find(part.Entry.PurposeId); missing != FMissingItems.end()) {
            FCounts.MissingItem = missing->second;
            return false;
        }
    // The parts follow one another within the day: a group of three on an entry numbered 5 gets 5,
    // 6 and 7. Each number is freed by ShiftSequenceNumbers before the new part takes it.
    int32_t sequenceNr = original.SequenceNr;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i == 0) {
            WritePart(parts[i], false, sequenceNr);
            // The list is kept in step with the database, since SplitStatement hands it to the
            // calculation for later entries.
            FBookEntries[entryIndex] = parts[i].Entry;
        } else {
            ++sequenceNr;
            ShiftSequenceNumbers(original.EntryDate, sequenceNr);
            WritePart(parts[i], true, sequenceNr);
            FBookEntries.push_back(parts[i].Entry);
        }
        AfterWritten(parts[i]);
    }
    return true;
}

// Works out the new entry and its service rows without writing anything. Returns nothing when the
// document is not in the lists or the amount cannot be split. Groups do not come here;
// ApplyCandidate has taken them apart.
std::optional<TVoucherPairing::TPlannedPart> TVoucherPairing::PlanPairing(const TBookEntryRec &entry,
                                                                          const TPairVoucherData &candidate) const
{
    TPlannedPart part;
    part.Candidate = candidate;
    TBookEntryRec &e = part.Entry;
    e = entry;
    e.IsMarked = false;
    switch (candidate.Kind) {
    case pkLiability: {
        const auto *l = FindFirst(FLists.Liabilities,
                                  [&](const TLiabilityRec &x) { return x.LiabilityId == candidate.LiabilityId; });
        if (!l)
            return std::nullopt;
        // An income can fit a liability with a negative rest: a rest of -20 gives a candidate of
        // +20 and fits an income of 20. The entry then becomes an expense of -20, which keeps the
        // direction of the money.
        if (e.IsIncome) {
            e.IsIncome = false;
            if (FLists.Mode == TBookkeeping::DoubleEntry)
                e.VoucherTypeId = vtBankExpense;
        }
        e.FromPeriod = l->FromPeriod;
        e.ToPeriod = l->ToPeriod;
        e.LiabilityId = l->LiabilityId;
        e.Payment = -candidate.Amount;
        e.Description = LiabilityText(FLists.Mode, *l, FLists.Partners).left(KPairedTextLength);
        // A part to be inserted still has the id -1 here; WritePart puts the real id into the
        // rows.
        part.Rows.push_back({e.BookEntryId, l->ServiceId, e.Payment});
        return part;
    }
    case pkReceivable: {
        const auto *r = FindFirst(FLists.Receivables,
                                  [&](const TReceivableRec &x) { return x.ReceivableId == candidate.ReceivableId; });
        if (!r)
            return std::nullopt;
        // The mirrored case: an expense of 20 fits a receivable with a rest of -20 and becomes an
        // income of -20.
        if (!e.IsIncome) {
            e.IsIncome = true;
            if (FLists.Mode == TBookkeeping::DoubleEntry)
                e.VoucherTypeId = vtBankIncome;
        }
        if (r->IsStatement)
            e.PurposeId = fpStatementPayment;
        e.OwnerId = r->OwnerId;
        e.FromPeriod = r->FromPeriod;
        e.ToPeriod = r->ToPeriod;
        e.ReceivableId = r->ReceivableId;
        e.Payment = candidate.Amount;
        e.Description = ReceivableText(FLists.Mode, *r, FLists.Partners, FLists.Rooms, FLists.Owners, FLists.Persons)
                            .left(KPairedTextLength);
        // A statement is split over its services and the pairing fails if that does not work out.
        // Any other receivable is booked whole to one service, or to -1 when it has no lines.
        if (r->IsStatement) {
            if (!SplitStatement(e, *r, part.Rows))
                return std::nullopt;
        } else {
            const auto lines = FLists.ReceivableLines.find(r->ReceivableId);
            const int32_t serviceId =
                lines == FLists.ReceivableLines.end() ? -1 : FirstServiceIdOfReceivableSplits(lines->second);
            part.Rows.push_back({e.BookEntryId, serviceId, e.Payment});
        }
        return part;
    }
    case pkAdvance:
        e.PurposeId = fpAdvancePayment;
        e.OwnerId = candidate.OwnerId;
        e.FromPeriod = StartOfMonth(candidate.Period);
        e.ToPeriod = NullDate;
        e.Payment = candidate.Amount;
        e.Description =
            OwnerPeriodText(e.OwnerId, FLists.Owners, FLists.Rooms, FLists.Persons, e.ToPeriod, e.FromPeriod)
                .left(KPairedTextLength);
        if (!SplitAdvance(e, part.Rows))
            return std::nullopt;
        return part;
    default:
        return std::nullopt;
    }
}

// Splits the advance over the services. Returns false, and so leaves the entry unpaired, when it
// is dated before the opened year or the balances cannot be loaded.
bool TVoucherPairing::SplitAdvance(const TBookEntryRec &entry, TServicePaymentList &rows) const
{
    if (entry.EntryDate < YearStart)
        return false;
    TAdvancePaymentSplit calc;
    calc.DocumentId = entry.BookEntryId;
    calc.OwnerId = entry.OwnerId;
    calc.HasRenewalFund = FHasRenewalFund;
    calc.IsRenewalFundAccount = FIsRenewalFundAccount;
    calc.PaymentToAllServices = false;
    calc.EntryDate = entry.EntryDate;
    calc.FromPeriod = entry.FromPeriod;
    calc.ToPeriod = entry.ToPeriod;
    calc.OwnerList = &FLists.Owners;
    calc.ServiceList = FLists.Services;
    // Read through the run's own transaction, which also holds the advances written for earlier
    // entries.
    if (!calc.LoadBalances(&FTx))
        return false;
    TServicePaymentList splits;
    calc.DistributePayment(splits, entry.Payment);
    for (const TServicePaymentRec &s : splits)
        if (IsNonZeroAmount(s.Payment))
            rows.push_back({entry.BookEntryId, s.ServiceId, s.Payment});
    return true;
}

// Splits the payment of a statement over what is outstanding by service. The calculation gets
// FBookEntries, which already contains the entries paired earlier in this run.
bool TVoucherPairing::SplitStatement(const TBookEntryRec &entry, const TReceivableRec &receivable,
                                     TServicePaymentList &rows) const
{
    TStatementPaymentSplit calc;
    calc.DocumentId = entry.BookEntryId;
    calc.ReceivableId = receivable.ReceivableId;
    calc.IssueDate = receivable.IssueDate;
    calc.ServiceList = FLists.Services;
    calc.BookEntryList = &FBookEntries;
    calc.HasRenewalFund = FHasRenewalFund;
    calc.IsRenewalFundAccount = FIsRenewalFundAccount;
    calc.PaymentToAllServices = true;
    calc.EntryDate = entry.EntryDate;
    calc.FromPeriod = entry.FromPeriod;
    calc.ToPeriod = entry.ToPeriod;
    TServicePaymentList outstanding, splits;
    calc.LoadBalances(outstanding, true);
    calc.DistributePayment(outstanding, splits, entry.Payment);
    double sum = 0;
    for (const TServicePaymentRec &s : splits) {
        // A share without a service cannot be booked, so the whole split is refused.
        if (s.ServiceId == -1)
            return false;
        sum += s.Payment;
        if (IsNonZeroAmount(s.Payment))
            rows.push_back({entry.BookEntryId, s.ServiceId, s.Payment});
    }
    // The shares must add up to the payment: if only 90 of 100 can be placed, the entry stays
    // unpaired. The rows collected so far are then dropped with the planned part.
    return AmountsEqual(sum, entry.Payment);
}

// Frees the number fromNr on the given day, in the list and in the database. With 5, 6 and 7 taken
// and fromNr 6, first 7 becomes 8, then 6 becomes 7.
void TVoucherPairing::ShiftSequenceNumbers(TDateTime date, int32_t fromNr)
{
    // The pointers stay valid because nothing is appended to the list before this method returns.
    std::vector<TBookEntryRec *> later;
    for (TBookEntryRec &e : FBookEntries)
        if (e.EntryDate == date && e.SequenceNr >= fromNr)
            later.push_back(&e);
    // From the highest number down, so that no two entries share one.
    std::sort(later.begin(), later.end(),
              [](const TBookEntryRec *a, const TBookEntryRec *b) { return a->SequenceNr > b->SequenceNr; });
    for (TBookEntryRec *e : later) {
        ++e->SequenceNr;
        UpdateBookEntryNumbers(&FTx, e->BookEntryId, e->SequenceNr, 0);
    }
}

void TVoucherPairing::WritePart(TPlannedPart &part, bool inserted, int32_t sequenceNr)
{
    TBookEntryRec &e = part.Entry;
    if (inserted) {
        e.BookEntryId = -1;
        InsertEntryOfMode(FTx, FLists.Mode, e);
        e.SequenceNr = sequenceNr;
        // Set after the insert, because only then is the id known by which the number is stored.
        UpdateBookEntryNumbers(&FTx, e.BookEntryId, sequenceNr, 0);
    } else {
        UpdateEntryOfMode(FTx, FLists.Mode, e);
        // The entry's old service rows must go first, or they would stand beside the new ones and
        // its splits would exceed the payment.
        DeleteServicePayments(&FTx, e);
    }
    for (const TServicePaymentRec &row : part.Rows)
        InsertServicePayment(&FTx, {e.BookEntryId, row.ServiceId, row.Payment});
}

// Brings the lists and counts up to date after a part is written. The payment is converted back to
// the currency of the issue date, the reverse of UnpaidVoucher. A receivable of 100 with 40 paid
// reaches 100 after a part of 60, so it is no candidate for the next entry.
void TVoucherPairing::AfterWritten(const TPlannedPart &part)
{
    const TBookEntryRec &e = part.Entry;
    switch (part.Candidate.Kind) {
    case pkLiability:
        for (TLiabilityRec &l : FLists.Liabilities)
            if (l.LiabilityId == e.LiabilityId)
                l.PaidAmount = RoundAmount(2, OrZero(l.PaidAmount) +
                                                  ConvertAmountBetweenDates(e.EntryDate, e.Payment, l.IssueDate));
        // Parts are counted here, not entries: one entry that pays three liabilities adds 3 here
        // but 1 to Paired.
        ++FCounts.Liabilities;
        return;
    case pkReceivable:
        for (TReceivableRec &r : FLists.Receivables)
            if (r.ReceivableId == e.ReceivableId)
                r.PaidAmount = RoundAmount(2, OrZero(r.PaidAmount) +
                                                  ConvertAmountBetweenDates(e.EntryDate, e.Payment, r.IssueDate));
        if (e.OwnerId == -1)
            ++FCounts.PartnerReceivables;
        else
            ++FCounts.OwnerReceivables;
        return;
    case pkAdvance:
        ++FCounts.Advances;
        return;
    default:
        return;
    }
}

// Lists the paired documents by kind and below them the entries left unpaired. The first are parts
// and the last are entries, so the numbers need not add up to the candidates. The text about a
// missing purpose follows when pairing was refused for it.
QString PairingQuestionText(const TPairingCounts &counts)
{
    const QString crlf = QStringLiteral("\r\n");
    const QString indent(12, QLatin1Char(' '));
    return QStringLiteral("Súhlasíte s tým, aby boli spárované nasledovné doklady:    ") + crlf + QStringLiteral("\n") +
           indent +
           NumberWithNoun(counts.Advances, 6, QStringLiteral("záloha od vlastníka"),
                          QStringLiteral("zálohy od vlastníkov"), QStringLiteral("záloh od vlastníkov")) +
           crlf + indent +
           NumberWithNoun(counts.Liabilities, 6, QStringLiteral("záväzok"), QStringLiteral("záväzky"),
                          QStringLiteral("záväzkov")) +
           crlf + indent +
           NumberWithNoun(counts.Receivables(), 6, QStringLiteral("pohľadávka"), QStringLiteral("pohľadávky"),
                          QStringLiteral("pohľadávok")) +
           crlf + QStringLiteral("\n") + QStringLiteral("      ( Nepodarilo sa spárovať ") +
           PluralText(counts.NotPaired, QStringLiteral("doklad"), QStringLiteral("doklady"), QStringLiteral("dokladov"),
                      true) +
           QStringLiteral(" )") +
           (counts.MissingItem.isEmpty() ? QString() : crlf + QStringLiteral("\n") + counts.MissingItem);
}
