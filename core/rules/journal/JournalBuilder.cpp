/*
 * Turns the records of the opened year into journal lines for a period. BuildJournal loads the
 * shared lookups once and then runs one append step per source, with all steps adding to the same
 * list. Certain vouchers and liabilities dated outside the opened year, whose own period lies in
 * it, are placed on YearStart or YearEnd as generated internal documents. Posting texts come from
 * JournalEntryText or from fixed account pairs, and FindMissingJournalAccount later reads them
 * back by character position, so each step has to keep the fixed posting layout. The lines are
 * left in source order, not sorted.
 */
#include "core/rules/journal/JournalBuilder.h"

#include "core/base/AmountFormat.h"
#include "core/base/Calendar.h"
#include "core/base/Periods.h"
#include "core/base/StringTable.h"
#include "core/rules/AgendaTexts.h"
#include "core/rules/CurrencyTexts.h"
#include "core/rules/DocNumbering.h"
#include "core/rules/HouseLookups.h"
#include "core/rules/ListTexts.h"
#include "core/rules/MoneyLookups.h"
#include "core/rules/ServiceLookups.h"
#include "core/rules/journal/GroupSums.h"
#include "core/state/ClosingAccounts.h"
#include "core/state/OpenedYear.h"
#include "core/state/YearCurrency.h"
#include "db/FixedRows.h"
#include "db/tables/AdvancePlans.h"
#include "db/tables/Liabilities.h"
#include "db/tables/Owners.h"
#include "db/tables/Persons.h"
#include "db/tables/Receivables.h"
#include "db/tables/Rooms.h"

#include <algorithm>
#include <cmath>

namespace {
const QString KJournalCrLf = QStringLiteral("\r\n");

QString Amount(double amount)
{
    return FormatAmountF(2, amount);
}

QString JournalPosting(const QString &debit, const QString &credit)
{
    // Each account must be six characters wide. The account check cuts the text at fixed
    // positions, so a shorter or longer number would shift the reads of this posting and of those
    // after it.
    return QStringLiteral("D ") + debit + QStringLiteral(" C ") + credit;
}

// Adds one posting to all three parallel texts in the same call, which keeps piece k of each text
// about the same posting. Amounts 10 and 2.5 give a Payment of "10.00...2.50".
void AppendPosting(TJournalData &line, const QString &posting, const QString &name, double amount)
{
    AppendEllipsis(line.DebitCredit, posting);
    AppendWithSeparator(line.AccountingName, KJournalCrLf, name);
    AppendEllipsis(line.Payment, Amount(amount));
}

// The journal's period and the opened year's first and last day.
struct TPeriod {
    TDateTime From, To;
    // IsDateBetween takes the later bound first. The append steps also ask this about YearStart
    // and YearEnd, to learn whether a line moved to that day falls into the period.
    bool Has(TDateTime date) const { return IsDateBetween(To, From, date); }
};

void AppendOpeningBalances(TJournalList &lines, const std::vector<TAccountRec> &accounts)
{
    for (const TAccountRec &account : accounts) {
        // The balance is a floating-point number, so anything within 1e-9 of zero counts as zero
        // and gives no line.
        if (std::abs(account.InitialBalance) <= 1e-9)
            continue;
        TJournalData line;
        line.EntryDate = YearStart;
        line.VoucherTypeId = vtOpeningBalance;
        line.Description = QStringLiteral("Začiatočný stav účtu");
        const QString number = FormatAccountId(account.AccountId);
        // An active account opens on the debit side against OpeningAccountNr, any other type on
        // the credit side. The sign of the balance is kept, so a negative one shows as a negative
        // amount on the same side.
        line.DebitCredit = account.AccountType == atActive ? JournalPosting(number, OpeningAccountNr)
                                                           : JournalPosting(OpeningAccountNr, number);
        line.Payment = Amount(account.InitialBalance);
        // All opening lines share date and voucher type, so the account number as SortNr puts them
        // in account order.
        line.SortNr = account.AccountId;
        lines.push_back(line);
    }
}

// Splits one rounding voucher into up to three postings, debiting the internal settlement account
// and crediting one account per group. The indexes of totals, credits and groups must stay in
// step: services, fund, administration. A group whose total is NullAmount gives no posting, so the
// line can end up with fewer than three, or with none.
void AppendRoundingPostings(TJournalData &line, int32_t bookEntryId, const TServiceList &services)
{
    double totals[3];
    SumEntrySplitsByGroup(bookEntryId, services, totals[0], totals[1], totals[2]);
    const QString cent = GetCentNameCapital() + QStringLiteral("ové vyrovnanie - ");
    const QString credits[3] = {FormatAccountId(acAdvancesSettlement), FundAccountNr,
                                FormatAccountId(acAdministrationRevenues)};
    const QString groups[3] = {QStringLiteral("Služby"), QStringLiteral("FOÚ"), QStringLiteral("Správa")};
    for (int g = 0; g < 3; ++g)
        if (totals[g] != NullAmount)
            AppendPosting(line, JournalPosting(FormatAccountId(acInternalSettlement), credits[g]), cent + groups[g],
                          totals[g]);
}

void AppendVouchers(TJournalList &lines, const TPeriod &period, const TAccountPlanList &accountPlans,
                    const std::vector<TBankAccountRec> &bankAccounts, const std::vector<TBookEntryRec> &bookEntries,
                    const TServiceList &services)
{
    // Numbers the advances moved to the last day of the year, starting at IDZal-1 in the order of
    // bookEntries. Reordering the entries changes which advance gets which number.
    int carried = 0;
    for (const TBookEntryRec &entry : bookEntries) {
        TJournalData line;
        line.Description = entry.Description;
        if (period.Has(entry.EntryDate)) {
            line.EntryDate = entry.EntryDate;
            line.VoucherTypeId = entry.VoucherTypeId;
            line.VoucherNr = VoucherNumberText(bankAccounts, entry.VoucherNr, entry.BankAccountId, entry.IsIncome);
            line.SortNr = entry.SequenceNr;
            // A rounding entry has no single amount to post. Its splits by group supply the
            // postings, so entry.Payment and the posting rules are not used for it.
            if (entry.PurposeId == fpStatementRounding) {
                AppendRoundingPostings(line, entry.BookEntryId, services);
            } else {
                line.DebitCredit = JournalEntryText(entry.PurposeId, entry.VoucherTypeId,
                                                    GetBankAccountAccountId(entry.BankAccountId, bankAccounts),
                                                    accountPlans, entry.FromPeriod, entry.EntryDate);
                line.AccountingName = JournalAccountingName(entry.PurposeId, entry.VoucherTypeId, accountPlans,
                                                            entry.FromPeriod, entry.EntryDate);
                line.Payment = Amount(entry.Payment);
            }
        } else if (period.Has(YearEnd) && entry.EntryDate > YearEnd && IsDateInOpenedYearBeforeEnd(entry.FromPeriod) &&
                   entry.PurposeId == fpAdvancePayment) {
            line.EntryDate = YearEnd;
            line.VoucherTypeId = vtGeneratedInternal;
            line.VoucherNr = QStringLiteral("IDZal-") + QString::number(++carried);
            // The real EntryDate is passed on, not YearEnd. JournalEntryText sees from it that the
            // payment came after the year and picks the accrual accounts; with YearEnd it would
            // treat the advance as an ordinary one. No bank account appears in that posting, hence
            // the 0.
            line.DebitCredit = JournalEntryText(fpAdvancePayment, entry.VoucherTypeId, 0, accountPlans,
                                                entry.FromPeriod, entry.EntryDate);
            line.AccountingName = JournalAccountingName(fpAdvancePayment, entry.VoucherTypeId, accountPlans,
                                                        entry.FromPeriod, entry.EntryDate);
            // The payment is dated outside the opened year, so its amount goes through
            // ConvertAmountToOpenedYear, which the in-period branch above does not need.
            line.Payment = Amount(ConvertAmountToOpenedYear(entry.EntryDate, entry.Payment));
            line.SortNr = entry.VoucherNr;
        } else {
            continue;
        }
        lines.push_back(line);
    }
}

// A liability's line as a document of the year: postings by its purpose.
TJournalData LiabilityLine(const TLiabilityRec &liability, const TAccountPlanList &accountPlans, TDateTime date,
                           int32_t voucherTypeId, const QString &number, double amount)
{
    TJournalData line;
    line.EntryDate = date;
    line.VoucherTypeId = voucherTypeId;
    line.VoucherNr = number;
    line.Description = liability.Description;
    // The posting is chosen by IssueDate, while the line itself carries the date parameter. For a
    // carried liability the two differ, and the issue date is what tells JournalEntryText on which
    // side of the year the document lies.
    line.DebitCredit = JournalEntryText(liability.PurposeId, liability.VoucherTypeId, 0, accountPlans,
                                        liability.FromPeriod, liability.IssueDate);
    line.AccountingName = JournalAccountingName(liability.PurposeId, liability.VoucherTypeId, accountPlans,
                                                liability.FromPeriod, liability.IssueDate);
    line.Payment = Amount(amount);
    line.SortNr = liability.VoucherNr;
    return line;
}

void AppendLiabilities(TJournalList &lines, const TPeriod &period, const TAccountPlanList &accountPlans,
                       const TLiabilityList &liabilities)
{
    int internalNr = 1;
    // Reads internalNr by reference at the moment of the call, so the counter has to be raised
    // after the line is built, not before.
    const auto carried = [&](const TLiabilityRec &l, TDateTime date) {
        return LiabilityLine(l, accountPlans, date, vtGeneratedInternal,
                             QStringLiteral("IDPF-") + QString::number(internalNr),
                             ConvertAmountToOpenedYear(l.IssueDate, l.Payment));
    };
    for (const TLiabilityRec &l : liabilities) {
        const bool periodOfYear = IsDateInOpenedYearBeforeEnd(l.FromPeriod);
        // An issue date inside the period wins over both carry cases. A liability therefore gives
        // at most one line.
        if (period.Has(l.IssueDate)) {
            lines.push_back(LiabilityLine(l, accountPlans, l.IssueDate, l.VoucherTypeId,
                                          LiabilityNumberTextOfKind(l.VoucherNr, l.VoucherTypeId), l.Payment));
        } else if (l.IssueDate < YearStart && periodOfYear) {
            if (period.Has(YearStart))
                lines.push_back(carried(l, YearStart));
            // The counter moves on even when the period leaves out YearStart and no line is added.
            // With two such liabilities earlier in the list, the first one carried to YearEnd is
            // IDPF-3 in a December journal just as in that of the whole year.
            ++internalNr;
        } else if (period.Has(YearEnd) && l.IssueDate > YearEnd && periodOfYear) {
            lines.push_back(carried(l, YearEnd));
            ++internalNr;
        }
    }
}

void AppendReceivables(TJournalList &lines, const TPeriod &period, const TAccountPlanList &accountPlans,
                       const TReceivableList &receivables, const TServiceList &services)
{
    std::vector<TRoomRec> rooms;
    std::vector<TOwnerRec> owners;
    std::vector<TPersonRec> persons;
    // Rooms, owners and persons are read once before the loop, since OwnerRoomText needs all three
    // lists for each statement receivable.
    GetRooms(&rooms);
    GetOwners(&owners);
    GetPersons(&persons);
    for (const TReceivableRec &r : receivables) {
        // Only the issue date counts here. Unlike liabilities, a receivable from outside the
        // period is not carried to the start or end of the year.
        if (!period.Has(r.IssueDate))
            continue;
        TJournalData line;
        line.EntryDate = r.IssueDate;
        line.VoucherTypeId = r.VoucherTypeId;
        line.VoucherNr = ReceivableNumberTextOfKind(r.VoucherNr, r.VoucherTypeId);
        line.Description = r.Description;
        line.SortNr = r.VoucherNr;
        if (r.PurposeId == fpStatementReceivable) {
            line.Description +=
                QStringLiteral(" (") + OwnerRoomText(r.OwnerId, rooms, owners, persons) + QStringLiteral(")");
            double totals[3];
            // The amounts of a statement receivable come from its statement, split into services,
            // fund and administration, so r.Payment is not used. As with roundings, a NullAmount
            // group is left out.
            CollectStatementJournal(r.ReceivableId, services, totals[0], totals[1], totals[2]);
            const QString credits[3] = {FormatAccountId(acAdvancesSettlement), FundAccountNr,
                                        FormatAccountId(acAdministrationRevenues)};
            const QString names[3] = {QStringLiteral("Vyúčtovanie - Služby"), QStringLiteral("Vyúčtovanie - FOÚ"),
                                      QStringLiteral("Vyúčtovanie - Správa")};
            for (int g = 0; g < 3; ++g)
                if (totals[g] != NullAmount)
                    AppendPosting(line, JournalPosting(FormatAccountId(acStatementReceivables), credits[g]), names[g],
                                  totals[g]);
        } else {
            line.DebitCredit =
                JournalEntryText(r.PurposeId, r.VoucherTypeId, 0, accountPlans, r.FromPeriod, r.IssueDate);
            line.AccountingName =
                JournalAccountingName(r.PurposeId, r.VoucherTypeId, accountPlans, r.FromPeriod, r.IssueDate);
            line.Payment = Amount(r.Payment);
        }
        lines.push_back(line);
    }
}

QString JournalMonthText(TDateTime date)
{
    // March 2024 gives "03/24", which makes the voucher number "PMZ-03/24".
    return QDateFromDate(date).toString(QStringLiteral("MM'/'yy"));
}

bool PaidInMonth(const TAdvPlanMaturityList &rules, TDateTime date)
{
    TAdvPlanMaturityRec rule;
    FindAdvPlanMaturityAtDate(rules, rule, date);
    return rule.InMonth;
}

// Takes two dates with separate roles: date is the day the line is posted on, month is the month
// the advances are for. They differ whenever a month is prescribed ahead. SortNr stays 0.
TJournalData PrescriptionLine(TDateTime date, int32_t voucherTypeId, TDateTime month)
{
    TJournalData line;
    line.EntryDate = date;
    line.VoucherTypeId = voucherTypeId;
    line.VoucherNr = QStringLiteral("PMZ-") + JournalMonthText(month);
    line.Description = QStringLiteral("Predpis mesačných záloh za ") + JournalMonthText(month);
    return line;
}

// The three postings of a month's prescription from the debit account.
void AppendGroupPostings(TJournalData &line, const QString &debit, const QString &nameSuffix, const double totals[3])
{
    const QString credits[3] = {FormatAccountId(acAdvancesReceived), FundAccountNr,
                                FormatAccountId(acAdministrationRevenues)};
    const QString names[3] = {QStringLiteral("Predpis záloh za služby"), QStringLiteral("Predpis záloh do FOÚ"),
                              QStringLiteral("Predpis záloh za správu")};
    // Posts all three groups without a NullAmount test, so a prescription line built here always
    // carries three postings.
    for (int g = 0; g < 3; ++g)
        AppendPosting(line, JournalPosting(debit, credits[g]), names[g] + nameSuffix, totals[g]);
}

void AppendPrescriptions(TJournalList &lines, const TPeriod &period, const TAdvPlanMaturityList &rules)
{
    // Reads one month beyond the period, because a month not paid within itself is prescribed a
    // month earlier: a period ending 31 March needs April's totals too. The cap at the end of the
    // year keeps next January out, as it would share index 0 with this January.
    const TDateTime limit = std::min(EndOfYear(period.To), EndOfMonth(IncMonth(period.To)));
    TMonthTotals a[3];
    SumMonthlyAdvancesByGroup(a[0], a[1], a[2], period.From, limit);
    const auto monthTotals = [&a](TDateTime date, double out[3]) {
        for (int g = 0; g < 3; ++g)
            out[g] = a[g][MonthOf(date) - 1];
    };
    // A single step can give two lines. If June is paid in its own month but July is not, the June
    // step posts June's prescription and July's as well, while a change the other way leaves the
    // step before it without a line.
    for (TDateTime d = period.From; d < period.To; d = IncMonth(d)) {
        const TDateTime next = IncMonth(d);
        const int month = MonthOf(d);
        double totals[3];
        if (PaidInMonth(rules, d)) {
            TJournalData line = PrescriptionLine(d, vtAdvancePrescription, d);
            monthTotals(d, totals);
            AppendGroupPostings(line, FormatAccountId(acAdvancePrescriptions), QString(), totals);
            lines.push_back(line);
        }
        // January's advances, when due ahead, were prescribed in the December before and deferred.
        // They are taken out of deferred revenues on the first day of this year, as an internal
        // document and with converted amounts.
        if (month == 1 && !PaidInMonth(rules, d)) {
            TJournalData line = PrescriptionLine(YearStart, vtGeneratedInternal, d);
            monthTotals(d, totals);
            for (double &total : totals)
                total = ConvertAmountToOpenedYear(d, total);
            // The month before January names the year the deferral comes from: January 2024 gives
            // " (z 2023)".
            const QString year =
                QStringLiteral(" (z ") + QString::number(YearOf(IncMonth(d, -1))) + QStringLiteral(")");
            AppendGroupPostings(line, FormatAccountId(acDeferredRevenues), year, totals);
            lines.push_back(line);
        }
        // December is left out because its next month lies in another year, where the totals in a
        // do not reach. The branch below handles it.
        if (month <= 11 && !PaidInMonth(rules, next)) {
            TJournalData line = PrescriptionLine(d, vtAdvancePrescription, next);
            monthTotals(next, totals);
            AppendGroupPostings(line, FormatAccountId(acAdvancePrescriptions), QString(), totals);
            lines.push_back(line);
        }
        if (month == 12 && !PaidInMonth(rules, next)) {
            // Next January needs its own query. As only that month is asked for, its totals sit at
            // index 0 of each group. The three groups are added into one posting, since the whole
            // amount is deferred; the split follows when the next year opens.
            TMonthTotals b[3];
            SumMonthlyAdvancesByGroup(b[0], b[1], b[2], next, EndOfMonth(next));
            TJournalData line = PrescriptionLine(d, vtAdvancePrescription, next);
            double sum = 0;
            for (const TMonthTotals &group : b)
                sum += ConvertAmountToOpenedYear(next, group[0]);
            AppendPosting(line,
                          JournalPosting(FormatAccountId(acFuturePrescriptions), FormatAccountId(acDeferredRevenues)),
                          QStringLiteral("Predpis záloh na bud. obdobie"), sum);
            lines.push_back(line);
        }
    }
}

bool IsKnownAccount(const QString &text, const std::vector<TAccountRec> &accounts)
{
    bool ok = false;
    const int32_t id = text.toInt(&ok);
    // The length test matters beside toInt, which would accept a shorter number such as "2210" cut
    // from a misaligned posting.
    return ok && text.size() == 6 &&
           FindFirst(accounts, [id](const TAccountRec &a) { return a.AccountId == id; }) != nullptr;
}
} // namespace

bool FindMissingJournalAccount(const TJournalList &lines, const std::vector<TAccountRec> &accounts, QString &account)
{
    for (const TJournalData &line : lines) {
        // One posting takes 17 characters and the "..." after it 3, so each round drops 20. The
        // debit account starts at 2 and the credit account at 11. For two postings (37 characters)
        // the first cut leaves 17 and the second leaves nothing. A line without postings is passed
        // over.
        for (QString t = line.DebitCredit; !t.isEmpty(); t = t.mid(20)) {
            for (const QString &read : {t.mid(2, 6), t.mid(11, 6)}) {
                if (!IsKnownAccount(read, accounts)) {
                    account = read;
                    return true;
                }
            }
        }
    }
    return false;
}

QString MissingJournalAccountText(const QString &account)
{
    return QStringLiteral("POZOR:  Účet '") + account + QStringLiteral("' nie je v účtovom rozvrhu.   ") +
           QStringLiteral("\r\n\n") + QStringLiteral("Kontaktujte prosím dodávateľa programu.");
}

QString BuildJournal(TJournalList &lines, const std::vector<TAccountRec> &accounts,
                     const TAccountPlanList &accountPlans, TDateTime fromDate, TDateTime toDate,
                     const std::vector<TBankAccountRec> &bankAccounts, const std::vector<TBookEntryRec> &bookEntries)
{
    TServiceList services;
    TAdvPlanMaturityList rules;
    GetServices(&services);
    GetAdvPlanMaturities(&rules);
    const TPeriod period{fromDate, toDate};
    // Opening balances belong to the first day of the year, so a period that starts later has
    // none.
    if (period.Has(YearStart))
        AppendOpeningBalances(lines, accounts);
    AppendVouchers(lines, period, accountPlans, bankAccounts, bookEntries, services);
    TLiabilityList liabilities;
    TReceivableList receivables;
    GetDLiabilities(&liabilities);
    GetDReceivables(&receivables);
    AppendLiabilities(lines, period, accountPlans, liabilities);
    AppendReceivables(lines, period, accountPlans, receivables, services);
    AppendPrescriptions(lines, period, rules);
    QString missing;
    // Runs after all sources have been added. The lines stay in the list even when a warning is
    // returned, so a non-empty result does not mean an empty journal.
    if (FindMissingJournalAccount(lines, accounts, missing))
        return MissingJournalAccountText(missing);
    return QString();
}
