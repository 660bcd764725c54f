/*
 * Works out, per owner, the advance due for a paid month and books the chosen ones as bank
 * receipts. Read fills the lists that the other functions look things up in. A missing plan
 * travels as NullAmount from EstimatedAdvance through SumChosen to CheckAdvancePaymentsWizz, which
 * has to pass before RunAdvancePaymentsWizz, as the run does not repeat that check. The run
 * inserts an entry, splits it at once and renumbers the vouchers after the last owner. Commit and
 * rollback stay with the caller, also when a warning comes back after some entries were already
 * inserted.
 */
#include "services/AdvancePaymentsWizzRules.h"

#include "core/base/AddressTexts.h"
#include "core/base/Calendar.h"
#include "core/base/Formatting.h"
#include "core/base/MessageTexts.h"
#include "core/base/Money.h"
#include "core/base/Plurals.h"
#include "core/base/RoomKinds.h"
#include "core/rules/FixedPurposes.h"
#include "core/rules/FixedVoucherTypes.h"
#include "core/rules/HouseLookups.h"
#include "core/rules/ServiceLookups.h"
#include "core/rules/renumbering/Renumbering.h"
#include "core/state/YearCurrency.h"
#include "db/DbError.h"
#include "db/FixedRows.h"
#include "db/Transaction.h"
#include "services/AdvancePaymentSplit.h"

#include <QDate>
#include <algorithm>
#include <cmath>

namespace {

// A line end followed by a bare line feed, so that an empty line separates the parts of a message.
const QString KBreak = QStringLiteral("\r\n\n");
const QString KIndent = QStringLiteral("    ");

struct TOwnerNames {
    TRoomRec Room;
    TPersonRec Person;
};

// The ownership holds just the ids of its room and person, so it is looked up first and the other
// two follow from it.
TOwnerNames NamesOf(int32_t ownerId, const TAdvancePaymentsWizzLists &lists)
{
    TOwnerRec owner;
    FindOwnerById(ownerId, lists.Owners, owner);
    TOwnerNames names;
    FindRoomById(owner.RoomId, lists.Rooms, names.Room);
    FindPersonById(owner.PersonId, lists.Persons, names.Person);
    return names;
}

// The room and the owner's full name, as the missing plan names them.
QString OwnerLabel(const TOwnerNames &names)
{
    return FloorCode(names.Room.Floor) + QStringLiteral(" - ") +
           RoomKindShortNameWithNumber(names.Room.RoomType, names.Room.Number) + KIndent +
           PersonFullName(names.Person.LastName, names.Person.FirstName, names.Person.Title);
}

// The split of the stored entry into services; false when the owner lacks a
// plan for a month of the year up to the paid one.
bool StoreSplit(TTransaction &tx, const TBookEntryRec &entry, const TFundOfAccount &fund,
                const TAdvancePaymentsWizzLists &lists)
{
    // LoadBalances takes its input from these fields, so all of them are set before the call. The
    // owner and service lists are passed by address and have to outlive the split.
    TAdvancePaymentSplit split;
    split.DocumentId = entry.BookEntryId;
    split.OwnerId = entry.OwnerId;
    split.HasRenewalFund = fund.HasRenewalFund;
    split.IsRenewalFundAccount = fund.IsRenewalFundAccount;
    split.PaymentToAllServices = false;
    split.EntryDate = entry.EntryDate;
    split.FromPeriod = entry.FromPeriod;
    split.ToPeriod = entry.ToPeriod;
    split.OwnerList = &lists.Owners;
    split.ServiceList = &lists.Services;
    if (!split.LoadBalances(&tx))
        return false;
    TServicePaymentList lines;
    split.DistributePayment(lines, entry.Payment);
    // The line is a copy, so its DocumentId can be set here. Lines of 0 are not stored: 100 split
    // into 70, 30 and 0 gives two rows.
    for (TServicePaymentRec line : lines)
        if (line.Payment != 0) {
            line.DocumentId = entry.BookEntryId;
            InsertServicePayment(&tx, line);
        }
    return true;
}

// The open mode's entries sorted by date and their vouchers numbered again.
void RenumberVouchers(TTransaction &tx, const TAdvancePaymentsWizzLists &lists)
{
    // Read through the transaction and after the inserts, so that the new entries are sorted among
    // the older ones.
    std::vector<TBookEntryRec> entries;
    GetModeBookEntriesTx(&tx, &entries);
    const TRenumbered renumbered = SortAndRenumberVouchers(&tx, lists.Mode, lists.BankAccounts, entries);
    // The renumbering reports a refusal as a text. Thrown as TDbError, it reaches the caller like
    // a database error and the inserted entries are rolled back with it.
    if (!renumbered.Done)
        throw TDbError(renumbered.Text);
}

} // namespace

void TAdvancePaymentsWizzLists::Read(TBookkeeping mode)
{
    // Kept because the run later chooses between InsertBookEntry and InsertDBookEntry by it.
    Mode = mode;
    GetEntries(&Entries);
    GetRoomsInEntryNameOrder(&Rooms);
    GetOwners(&Owners);
    GetPersons(&Persons);
    GetServices(&Services);
    GetAdvancePlans(&Plans);
    TServiceAdvanceList lines;
    GetAllServiceAdvances(&lines);
    // Without the clearing, a second Read would append each plan's lines again and double the sums
    // made from them.
    LinesOfPlan.clear();
    for (const TServiceAdvanceRec &line : lines)
        LinesOfPlan[line.AdvancePlanId].push_back(line);
    GetAdvPlanMaturities(&Maturities);
    if (mode == TBookkeeping::SingleEntry)
        GetBankAccounts(&BankAccounts);
    else
        GetDBankAccounts(&BankAccounts);
}

// For an entry of 31 January the month starts as 1 January: a rule with InMonth gives 1 January,
// one without it 1 February. Taking the first day before adding the month keeps the result a first
// day.
TDateTime PaidMonthOfEntry(TDateTime entryDate, const TAdvPlanMaturityList &rules)
{
    TAdvPlanMaturityRec rule;
    FindAdvPlanMaturityAtDate(rules, rule, entryDate);
    const TDateTime month = StartOfMonth(entryDate);
    return rule.InMonth ? month : DateFromQDate(QDateFromDate(month).addMonths(1));
}

TFundOfAccount FundOfAccount(const std::vector<TBankAccountRec> &accounts, int32_t bankAccountId)
{
    TFundOfAccount fund;
    // The loop runs to the end because the two flags may come from different accounts. With
    // account 1 ordinary and 2 the fund's, choosing 1 sets HasRenewalFund alone, choosing 2 sets
    // both.
    for (const TBankAccountRec &account : accounts)
        if (account.BankAccountId > 0 && account.IsRenewalFund) {
            fund.HasRenewalFund = true;
            fund.IsRenewalFundAccount = fund.IsRenewalFundAccount || account.BankAccountId == bankAccountId;
        }
    return fund;
}

// Both ends count. For 1 March, an ownership ending on 1 March is offered, one starting on 2 March
// is not; a NullDate end means it still runs.
bool IsOwnershipOfPaidMonth(const TOwnerRec &owner, TDateTime month)
{
    return owner.FromDate <= month && (owner.ToDate == NullDate || owner.ToDate >= month);
}

double EstimatedAdvance(const TOwnerRec &owner, TDateTime month, TDateTime entryDate, const TFundOfAccount &fund,
                        const TAdvancePaymentsWizzLists &lists)
{
    TAdvancePlanRec plan;
    FindAdvancePlanInPeriod(owner.OwnerId, lists.Plans, plan, owner.ToDate, owner.FromDate, month);
    // A plan without a total gives NullAmount here even when the fund's lines would be summed
    // instead.
    if (plan.AdvancePlanId == -1 || plan.Payment == NullAmount)
        return NullAmount;
    double amount = plan.Payment;
    if (fund.HasRenewalFund) {
        const auto found = lists.LinesOfPlan.find(plan.AdvancePlanId);
        // A plan without lines gives 0, which books nothing, and not NullAmount, which would stop
        // the whole run.
        amount = found == lists.LinesOfPlan.end()
                     ? 0
                     : SumServiceAdvancesOfFund(fund.IsRenewalFundAccount, found->second, lists.Services);
        if (amount == NullAmount)
            return NullAmount;
    }
    // The plan's amount is in the currency of the paid month, which can differ from that of the
    // entry date when a currency change lies between them.
    return ConvertAmountBetweenDates(month, amount, entryDate);
}

// Once NullAmount is met the sum stays NullAmount, while the counting goes on: advances of 50, 0
// and NullAmount give a Count of 2 and no sum.
TChosenTotals SumChosen(const std::vector<double> &advances)
{
    TChosenTotals totals;
    for (const double advance : advances) {
        if (!IsZeroAmount(advance))
            ++totals.Count; // an advance of 0 is not booked
        if (advance == NullAmount || totals.Sum == NullAmount)
            totals.Sum = NullAmount;
        else
            totals.Sum += advance;
    }
    return totals;
}

std::optional<QString> CheckAdvancePaymentsWizz(const TChosenTotals &totals)
{
    // NullAmount is a marker and no real sum, so it is tested before the sum is compared with 0.
    if (totals.Sum == NullAmount)
        return PadMessage(QStringLiteral("Niektorý z vlastníkov nemá na zvolené obdobie vytvorený predpis."));
    if (IsZeroAmount(totals.Sum))
        return PadMessage(QStringLiteral("Nie je vybratý žiadny vlastník."));
    return std::nullopt;
}

// March 2024, room 12 and the name Novák give "03/24 - 12 Novák". The cut applies to the whole
// text, so a long name loses its end while month and room stay.
QString AdvanceEntryDescription(TDateTime month, const QString &roomNumber, const QString &lastName)
{
    return (QDateFromDate(month).toString(QStringLiteral("MM'/'yy")) + QStringLiteral(" - ") + roomNumber +
            QLatin1Char(' ') + lastName)
        .left(60);
}

TBookEntryRec BuildAdvanceBookEntry(const TAdvancePaymentsWizzInput &input, const TChosenOwner &owner,
                                    const TAdvancePaymentsWizzLists &lists)
{
    const TOwnerNames names = NamesOf(owner.OwnerId, lists);
    TBookEntryRec entry;
    entry.BookEntryId = -1;
    entry.BankAccountId = input.BankAccountId;
    entry.VoucherTypeId = vtBankIncome;
    entry.IsIncome = true;
    entry.SequenceNr = -1;
    entry.EntryDate = input.EntryDate;
    // Provisional, as RenumberVouchers numbers the vouchers once the entries are stored.
    entry.VoucherNr = 0;
    entry.PurposeId = fpAdvancePayment;
    entry.PartnerId = -1;
    entry.OwnerId = owner.OwnerId;
    entry.ServicePartId = 0;
    entry.FromPeriod = StartOfMonth(input.Month);
    entry.ToPeriod = NullDate;
    entry.LiabilityId = -1;
    entry.ReceivableId = -1;
    entry.Payment = owner.Payment;
    entry.Description = AdvanceEntryDescription(input.Month, names.Room.Number, names.Person.LastName);
    return entry;
}

TAdvancePaymentsWizzResult RunAdvancePaymentsWizz(TTransaction &tx, const TAdvancePaymentsWizzInput &input,
                                                  const TAdvancePaymentsWizzLists &lists)
{
    AssertTransaction(&tx);
    TAdvancePaymentsWizzResult result;
    // Both checks come before the first insert, and the second is made just when the first finds
    // nothing, so the user gets one warning at a time.
    result.Warning = MissingFixedPurposeText(lists.Mode, {fpAdvancePayment});
    if (result.Warning.isEmpty())
        result.Warning = MissingVoucherTypeText(lists.Mode, {vtBankIncome});
    if (!result.Warning.isEmpty())
        return result;
    const TFundOfAccount fund = FundOfAccount(lists.BankAccounts, input.BankAccountId);
    // The loop repeats the same inserts for owner after owner, so their statements are kept for
    // reuse.
    tx.KeepStatementsPrepared(true);
    for (const TChosenOwner &owner : input.Owners) {
        if (IsZeroAmount(owner.Payment))
            continue; // nothing to book for the month
        // BookEntryId is -1 until the insert. The split lines and EntryIds read it afterwards, so
        // the insert has to come first.
        TBookEntryRec entry = BuildAdvanceBookEntry(input, owner, lists);
        if (lists.Mode == TBookkeeping::SingleEntry)
            InsertBookEntry(&tx, entry);
        else
            InsertDBookEntry(&tx, entry);
        if (!StoreSplit(tx, entry, fund, lists)) {
            // Entries of earlier owners, and this one, are already in the transaction. The list is
            // emptied so that no id is handed out for a row the caller is about to roll back.
            result.EntryIds.clear();
            result.Warning = PadMessage(QStringLiteral("Vlastník nemá na niektorý mesiac vytvorený predpis:")) +
                             KBreak + KIndent + OwnerLabel(NamesOf(owner.OwnerId, lists));
            return result;
        }
        result.EntryIds.push_back(entry.BookEntryId);
    }
    // When each chosen advance was 0, nothing was inserted and the existing voucher numbers are
    // left alone.
    if (!result.EntryIds.empty())
        RenumberVouchers(tx, lists);
    return result;
}

QString AdvancePaymentsWizzQuestion(int created, TDateTime entryDate, TDateTime month, const QString &accountText)
{
    // Slovak needs three forms: 1 "bankový doklad", 3 "bankové doklady", 5 "bankových dokladov".
    // The verb before the number goes through the same choice, so the two agree.
    const auto plural = [created](const char *one, const char *few, const char *many) {
        return PluralText(created, QString::fromUtf8(one), QString::fromUtf8(few), QString::fromUtf8(many), false);
    };
    return QStringLiteral("Súhlasíte s tým, aby") +
           plural(" bol vytvorený:", " boli vytvorené:", " bolo vytvorených:") + KIndent + KBreak +
           QString(27, QLatin1Char(' ')) + QString::number(created) + QLatin1Char(' ') +
           plural(" bankový doklad", " bankové doklady", " bankových dokladov") + KBreak + KIndent +
           QStringLiteral("Dátum:           ") + QDateFromDate(entryDate).toString(QStringLiteral("dd.MM.yyyy")) +
           KBreak + KIndent + QStringLiteral("Za obdobie:    ") +
           QDateFromDate(month).toString(QStringLiteral("MM' / 'yyyy")) + KBreak + KIndent +
           QStringLiteral("Bank. účet:     ") + accountText + QStringLiteral("   ");
}
