// The double-entry journal: posting rules, closing accounts, the lines of a
// small set of documents and the check of the chart of accounts.

#include "core/rules/journal/JournalBuilder.h"
#include "CoreFixtures.h"
#include "OpenedYearScope.h"
#include "TestDatabase.h"
#include "core/rules/AgendaTexts.h"
#include "core/rules/ListTexts.h"
#include "core/rules/journal/GroupSums.h"
#include "core/state/ClosingAccounts.h"
#include "core/state/OpenedDatabase.h"
#include "db/Transaction.h"
#include "db/tables/Liabilities.h"
#include "db/tables/Receivables.h"
#include "tests/support/Dates.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {
// A debit of -1 means that the rule names no debit account; on a bank voucher the account of the
// bank takes its place.
TAccountPlanRec PlanRule(int32_t purposeId, const QString &name, int32_t debit, int32_t credit)
{
    TAccountPlanRec r;
    r.PurposeId = purposeId;
    r.Name = name;
    r.DebitAccId = debit;
    r.CreditAccId = credit;
    return r;
}

// The type decides how an opening balance is posted: in these tests type 1 is active and type 2
// passive.
TAccountRec Account(int32_t id, int32_t type, double balance = 0)
{
    TAccountRec a;
    a.AccountId = id;
    a.AccountType = type;
    a.InitialBalance = balance;
    return a;
}

// The closing account numbers are global. Resetting them in the destructor also covers a test that
// an ASSERT leaves early. The destructor sets false rather than the earlier state, so these scopes
// are not meant to be nested.
class TClosingAccountsScope {
public:
    explicit TClosingAccountsScope(bool updated) { SetClosingAccounts(updated); }
    ~TClosingAccountsScope() { SetClosingAccounts(false); }
};

class TTimeTransferScope {
public:
    // The old value is saved in the initializer list, before the body overwrites the global.
    // Scopes can therefore be nested, as the posting table below does.
    explicit TTimeTransferScope(bool on) : FSaved(LiabilitiesTimeTransfer) { LiabilitiesTimeTransfer = on; }
    ~TTimeTransferScope() { LiabilitiesTimeTransfer = FSaved; }

private:
    bool FSaved;
};
} // namespace

TEST(ClosingAccounts, FollowTheChartFramework)
{
    // One call switches all three numbers together. The test ends on false, the same state that
    // TClosingAccountsScope leaves behind.
    SetClosingAccounts(true);
    EXPECT_EQ(FundAccountNr, "412000");
    EXPECT_EQ(ResultAccountNr, "431000");
    EXPECT_EQ(OpeningAccountNr, "701000");
    SetClosingAccounts(false);
    EXPECT_EQ(FundAccountNr, "911000");
    EXPECT_EQ(ResultAccountNr, "931000");
    EXPECT_EQ(OpeningAccountNr, "961000");
}

TEST(JournalData, OrderAndEllipsis)
{
    // The date decides first, then the voucher type, then the sort number. Type -3 comes before 1
    // on the same day; with equal types 7 comes after 2; and once b is a day later, a comes first
    // despite its higher sort number.
    TJournalData a, b;
    a.EntryDate = b.EntryDate = D(2010, 3, 1);
    a.VoucherTypeId = -3;
    b.VoucherTypeId = 1;
    EXPECT_LT(CompareJournalData(a, b), 0);
    b.VoucherTypeId = -3;
    a.SortNr = 7;
    b.SortNr = 2;
    EXPECT_GT(CompareJournalData(a, b), 0);
    b.EntryDate = D(2010, 3, 2);
    EXPECT_LT(CompareJournalData(a, b), 0);
    // The first part is taken as it is, and the dots appear only between parts. Journal lines keep
    // their postings and amounts in texts joined this way, part for part.
    QString text;
    AppendEllipsis(text, "x");
    AppendEllipsis(text, "y");
    EXPECT_EQ(text, "x...y");
}

// Each row of the posting table, for a rule with debit 518000 / credit
// 325100 (or without a debit account on a bank voucher).
TEST(PostingRules, EntryTextByDocumentAndPeriod)
{
    TOpenedYear year(2010);
    TTimeTransferScope flag(true);
    // Purpose 30 has two rules, so an ordinary invoice yields two postings joined by dots. Purpose
    // 31 has one, which shows the same shifts without the second part.
    const TAccountPlanList plans = {PlanRule(2, "Zálohy", -1, 324000), PlanRule(30, "Faktúra", 518000, 321000),
                                    PlanRule(30, "DPH", 343000, 321000), PlanRule(31, "Záväzok", 518000, 325100),
                                    PlanRule(32, "Iné", 518000, 325100)};
    // The result depends on where the period and the document date lie against the opened year
    // 2010. If only the period is outside, a single posting goes to a transitional account, even
    // for purpose 30 with its two rules. If only the date is outside, the first rule gets the
    // transitional account and the second keeps its own. If both are outside, as for purpose 32,
    // or the purpose has no rule, the text is empty.
    struct TCase {
        int32_t purpose, type;
        TDateTime period, doc;
        const char *expected;
    } cases[] = {
        {2, 1, D(2011, 1, 1), D(2010, 12, 20), "D 221005 C 315200"},
        {2, 1, D(2010, 12, 1), D(2011, 1, 5), "D 315110 C 315100"},
        {2, 1, D(2009, 12, 1), D(2010, 1, 5), "D 221005 C 315110"},
        {2, 1, D(2010, 5, 1), D(2010, 5, 5), "D 221005 C 324000"},
        {30, 7, D(2009, 12, 1), D(2010, 1, 10), "D 326000 C 321000"},
        {30, 7, D(2010, 12, 1), D(2011, 1, 10), "D 518000 C 326000...D 343000 C 321000"},
        {31, 8, D(2009, 12, 1), D(2010, 1, 10), "D 326000 C 325100"},
        {31, 8, D(2010, 12, 1), D(2011, 1, 10), "D 518000 C 326000"},
        {30, 7, D(2011, 1, 1), D(2010, 12, 10), "D 381000 C 321000"},
        {30, 7, D(2010, 1, 1), D(2009, 12, 10), "D 518000 C 381000...D 343000 C 321000"},
        {31, 8, D(2011, 1, 1), D(2010, 12, 10), "D 381000 C 325100"},
        {31, 8, D(2010, 1, 1), D(2009, 12, 10), "D 518000 C 381000"},
        {30, 7, D(2010, 4, 1), D(2010, 4, 10), "D 518000 C 321000...D 343000 C 321000"},
        {32, 8, D(2009, 4, 1), D(2009, 5, 10), ""},
        {99, 7, D(2010, 4, 1), D(2010, 4, 10), ""},
    };
    for (const TCase &c : cases)
        EXPECT_EQ(JournalEntryText(c.purpose, c.type, 221005, plans, c.period, c.doc), c.expected)
            << c.purpose << " " << c.type;
    // With the flag off, the invoice of January 2010 for December 2009 is posted by its rule
    // alone; in the table above the same dates gave "D 326000 C 325100". The inner scope ends
    // first and restores true, then the outer one restores the initial value.
    TTimeTransferScope off(false);
    EXPECT_EQ(JournalEntryText(31, 8, 0, plans, D(2009, 12, 1), D(2010, 1, 10)), "D 518000 C 325100");
}

TEST(PostingRules, AccountingNamesAndHints)
{
    TOpenedYear year(2010);
    const TAccountPlanList plans = {PlanRule(2, "Zálohy", -1, 324000), PlanRule(30, "Faktúra", 518000, 321000),
                                    PlanRule(30, "DPH", 343000, 321000)};
    // The suffix tells which side lies outside the opened year. A period of another year gives
    // that year alone, as in "(2011)", while a document dated in another year gives "(z 2011)".
    // With two rules only the first name carries the suffix, as with the postings.
    EXPECT_EQ(JournalAccountingName(2, 1, plans, D(2011, 1, 1), D(2010, 12, 20)), "Zálohy (2011)");
    EXPECT_EQ(JournalAccountingName(2, 1, plans, D(2010, 12, 1), D(2011, 1, 5)), "Zálohy (z 2011)");
    EXPECT_EQ(JournalAccountingName(30, 7, plans, D(2009, 12, 1), D(2010, 1, 10)), "Faktúra (2009)");
    EXPECT_EQ(JournalAccountingName(30, 7, plans, D(2010, 12, 1), D(2011, 1, 10)), "Faktúra (z 2011)\r\nDPH");
    EXPECT_EQ(JournalAccountingName(30, 7, plans, D(2010, 4, 1), D(2010, 4, 10)), "Faktúra\r\nDPH");
    EXPECT_EQ(JournalAccountingName(30, 7, plans, D(2011, 1, 1), D(2010, 12, 10)), "Faktúra (2011)");
    EXPECT_EQ(JournalAccountingName(30, 7, plans, D(2010, 1, 1), D(2009, 12, 10)), "Faktúra (z 2009)\r\nDPH");
    // A transfer takes the text of its direction, the last rule's name otherwise.
    const TAccountPlanList transfers = {PlanRule(4, "Prevod", -1, 261000), PlanRule(4, "Prevod ďalší", -1, 261000)};
    EXPECT_EQ(JournalAccountingName(4, 3, transfers, D(2010, 4, 1), D(2010, 4, 10)), "Prevod z bankového účtu");
    EXPECT_EQ(JournalAccountingName(4, 5, transfers, D(2010, 4, 1), D(2010, 4, 10)), "Prevod ďalší");

    EXPECT_EQ(JournalLineCaption("", D(2010, 1, 1)), "");
    // Each posting becomes a row of its own, with the debit account on the left and the credit
    // account on the right. An empty entry gives an empty caption, without the heading.
    EXPECT_EQ(JournalLineCaption("D 221000 C 324000...D 343000 C 321000", D(2010, 5, 1)),
              "    MD        Dal\r\n221000  324000\r\n343000  321000");
    // The date lies in 2011 while 2010 is the opened year, and the caption is headed as an
    // internal document.
    EXPECT_EQ(JournalLineCaption("D 315110 C 315100", D(2011, 1, 5)),
              " Interný doklad:\r\n    MD        Dal\r\n315110  315100");
    // The summary shows the first rule only, and the trailing "~" tells that the purpose has more.
    // For voucher type 3 the missing debit account is shown as 211000, and a purpose without rules
    // gives an empty text.
    EXPECT_EQ(JournalSummaryText(30, 7, plans), "518000   321000 ~");
    EXPECT_EQ(JournalSummaryText(2, 3, plans), "211000   324000");
    EXPECT_EQ(JournalSummaryText(5, 3, plans), "");
}

// The fixture feeds BuildJournal from two sources. Vouchers, bank accounts, chart and rules are
// passed from memory, while invoices, receivables, services, service splits and maturity rules are
// read from the database, which starts without any documents. A test that needs the latter has to
// insert them before it calls Build.
class JournalBuilder : public ::testing::Test {
protected:
    TTestDatabase Db{TTestDatabase::Schema::DoubleEntry};
    TOpenedYear Year{2010};
    TUserLocale Locale{TUserLocale::English()}; // the process locale plays no part
    // This selects 412000 and 701000 as fund and opening account. With false the opening balances
    // would be posted against 961000, which the chart below does not hold.
    TClosingAccountsScope Closing{true};
    // The warnings the journal gives its caller, as the caller shows them.
    std::vector<QString> Warnings;
    // The chart has to contain each account that a posting uses, or the journal returns a warning.
    // Three accounts carry an opening balance, and the 1e-10 on 321000 is there to be treated as
    // zero.
    std::vector<TAccountRec> Accounts = {
        Account(211000, 1), Account(221005, 1, 100), Account(315100, 1),       Account(315110, 1), Account(324000, 2),
        Account(384000, 2), Account(315200, 1),      Account(412000, 2, 40),   Account(647000, 4), Account(701000, 5),
        Account(602000, 4), Account(518000, 3),      Account(321000, 2, 1e-10)};
    TAccountPlanList Plans = {PlanRule(2, "Zálohy vlastníkov", -1, 324000), PlanRule(20, "Výnos", -1, 602000),
                              PlanRule(30, "Faktúra", 518000, 321000)};
    std::vector<TBankAccountRec> Banks;
    std::vector<TBookEntryRec> Entries;

    // The lines are appended to what the list already holds. An empty warning means that nothing
    // was wrong and is not recorded, so tests can check for Warnings being empty.
    void Build(TJournalList &lines, TDateTime from, TDateTime to)
    {
        const QString warning = BuildJournal(lines, Accounts, Plans, from, to, Banks, Entries);
        if (!warning.isEmpty())
            Warnings.push_back("Upozornenie|" + warning);
    }

    void SetUp() override
    {
        TBankAccountRec bank;
        bank.BankAccountId = 1;
        bank.AccountTag = "B";
        bank.AccountId = 221005;
        Banks.push_back(bank);
        // The four vouchers cover the cases of a year: two inside it for their own month, one paid
        // in January 2010 for December 2009, and one paid in January 2011 for December 2010. The
        // last lies outside the year by its date but still belongs to it by its period.
        Entries.push_back(Entry(1, 1, D(2010, 2, 10), 20, 10001, 250.5, D(2010, 2, 1)));
        Entries.push_back(Entry(2, 1, D(2010, 1, 12), 2, 10002, 80, D(2009, 12, 1)));
        Entries.push_back(Entry(3, 1, D(2010, 6, 3), 20, 10003, 5, D(2010, 6, 1)));
        Entries.push_back(Entry(4, 1, D(2011, 1, 8), 2, 10004, 60, D(2010, 12, 1)));
    }

    // The sequence number is derived from the id and returns as the SortNr of the voucher's line:
    // entry 1 gets 100001. The voucher number is separate, so tests can see which of the two a
    // line carries.
    static TBookEntryRec Entry(int32_t id, int32_t type, TDateTime date, int32_t purpose, int32_t number,
                               double payment, TDateTime fromPeriod)
    {
        TBookEntryRec e;
        e.BookEntryId = id;
        e.BankAccountId = 1;
        e.VoucherTypeId = type;
        e.EntryDate = date;
        e.PurposeId = purpose;
        e.VoucherNr = number;
        e.SequenceNr = 100000 + id;
        e.Payment = payment;
        e.FromPeriod = fromPeriod;
        e.Description = QString("Doklad %1").arg(id);
        return e;
    }

    // Number and type are needed together, since numbers starting with PMZ- occur with types 0 and
    // -2. The pointer leads into the list and is valid only until the list changes; nullptr means
    // no such line.
    const TJournalData *Find(const TJournalList &lines, const QString &nr, int32_t type)
    {
        const auto it = std::find_if(lines.begin(), lines.end(), [&](const TJournalData &l) {
            return l.VoucherNr == nr && l.VoucherTypeId == type;
        });
        return it == lines.end() ? nullptr : &*it;
    }
};

TEST_F(JournalBuilder, LinesOfTheWholeYear)
{
    TJournalList lines;
    Build(lines, YearStart, YearEnd);
    EXPECT_TRUE(Warnings.empty()) << (Warnings.empty() ? "" : Warnings.front().toStdString());

    // Opening balances: the active account against the opening account, the
    // passive one the other way; a balance of 1e-10 gives no line.
    const auto opening = std::count_if(lines.begin(), lines.end(), [](const auto &l) { return l.VoucherTypeId == -3; });
    // Of the three accounts with a balance, 221005 with 100 and 412000 with 40 each give a line.
    EXPECT_EQ(opening, 2);
    EXPECT_EQ(lines[0].DebitCredit, "D 221005 C 701000");
    EXPECT_EQ(lines[0].Payment, "100,00");
    EXPECT_EQ(lines[0].SortNr, 221005);
    EXPECT_EQ(lines[0].Description, "Začiatočný stav účtu");
    EXPECT_EQ(lines[1].DebitCredit, "D 701000 C 412000");

    // The voucher number 10001 is shown behind the tag of its bank account as 01 and 001. The 01
    // is not the month, for the voucher is dated in February.
    const TJournalData *income = Find(lines, "B/01/001", 1);
    ASSERT_NE(income, nullptr) << lines[2].VoucherNr.toStdString();
    EXPECT_EQ(income->DebitCredit, "D 221005 C 602000");
    EXPECT_EQ(income->AccountingName, "Výnos");
    EXPECT_EQ(income->Payment, "250,50");
    EXPECT_EQ(income->SortNr, 100001);

    const TJournalData *advance = Find(lines, "B/01/002", 1);
    ASSERT_NE(advance, nullptr);
    // The advance belongs to December 2009, so it settles the receivable 315110 of the year before
    // instead of going to 324000, the account of its rule.
    EXPECT_EQ(advance->DebitCredit, "D 221005 C 315110");
    EXPECT_EQ(advance->AccountingName, "Zálohy vlastníkov (2009)");

    // The next year's payment of December's advance, carried to 31 December.
    const TJournalData *carried = Find(lines, "IDZal-1", -2);
    ASSERT_NE(carried, nullptr);
    // The payment came on 8 January 2011 but the line bears the last day of the opened year. Its
    // sort number is the voucher number 10004, not the sequence number 100004 that an ordinary
    // voucher line would carry.
    EXPECT_EQ(carried->EntryDate, YearEnd);
    EXPECT_EQ(carried->DebitCredit, "D 315110 C 315100");
    EXPECT_EQ(carried->Payment, "60,00");
    EXPECT_EQ(carried->SortNr, 10004);

    // Without maturity rules every month of the year gets its prescription.
    int prescriptions = 0;
    for (const TJournalData &l : lines) {
        if (l.VoucherTypeId != 0)
            continue;
        ++prescriptions;
        EXPECT_EQ(l.DebitCredit, "D 315100 C 324000...D 315100 C 412000...D 315100 C 647000");
        EXPECT_EQ(l.AccountingName, "Predpis záloh za služby\r\nPredpis záloh do FOÚ\r\nPredpis záloh za správu");
        // The database holds no advance plans, so the amounts are zero, yet the lines are still
        // written. Payment has three parts because DebitCredit has three: one each for services,
        // the fund and administration.
        EXPECT_EQ(l.Payment, "0,00...0,00...0,00");
    }
    EXPECT_EQ(prescriptions, 12);
    ASSERT_NE(Find(lines, "PMZ-03/10", 0), nullptr);
    // Without maturity rules a prescription is dated the first day of the month it is for.
    EXPECT_EQ(Find(lines, "PMZ-03/10", 0)->EntryDate, D(2010, 3, 1));
    EXPECT_EQ(Find(lines, "PMZ-03/10", 0)->Description, "Predpis mesačných záloh za 03/10");

    // Every posting is whole: the debit and credit turnovers agree.
    double debit = 0, credit = 0;
    // Each line is offered to each account, and the turnover picks out the parts posted to that
    // account. A whole posting adds its amount once to debit and once to credit; an account
    // missing from the chart would leave the two sums apart. Mind the order of the last two
    // arguments: credit comes before debit.
    for (const TJournalData &l : lines) {
        for (const TAccountRec &a : Accounts) {
            double c = 0, d = 0;
            AddAccountTurnover(FormatAccountId(a.AccountId), l.DebitCredit, l.Payment, c, d);
            debit += d;
            credit += c;
        }
    }
    EXPECT_NEAR(debit, credit, 1e-9);
    // Opening balances of 100 and 40 and vouchers of 250.5, 80, 5 and 60 make 535.5. The
    // prescriptions add nothing, since they are all zero.
    EXPECT_NEAR(debit, 100 + 40 + 250.5 + 80 + 5 + 60, 1e-9);
}

TEST_F(JournalBuilder, PeriodInsideTheYearAndAppending)
{
    // One line is put in beforehand to show that building does not empty the list.
    TJournalList lines(1);
    lines[0].DebitCredit = "D 221005 C 602000";
    Build(lines, D(2010, 2, 1), D(2010, 3, 31));
    // No opening balances, nothing dated 1 January or 31 December.
    for (const TJournalData &l : lines) {
        EXPECT_NE(l.VoucherTypeId, -3);
        EXPECT_NE(l.EntryDate, YearStart);
        EXPECT_NE(l.EntryDate, YearEnd);
    }
    // The line held before, the February voucher and two prescriptions.
    EXPECT_EQ(lines.size(), 4u);
    const auto size = lines.size();
    Build(lines, D(2010, 2, 1), D(2010, 3, 31));
    // A second run adds its three lines again without looking for duplicates. From 4 lines the
    // list grows to 7, which is 2 * 4 - 1, as the line held at the start is not repeated. A caller
    // that wants a fresh journal has to clear the list.
    EXPECT_EQ(lines.size(), 2 * size - 1);
}

TEST_F(JournalBuilder, RoundingVoucherWithoutSplitsHasNoPostings)
{
    // The voucher carries 0.4, but the database has no splits for entry 9. The postings of a
    // rounding voucher come from its splits, so both texts stay empty while the line itself is
    // kept.
    Entries = {Entry(9, 5, D(2010, 4, 2), 10, 3, 0.4, D(2010, 4, 1))};
    Entries[0].BankAccountId = -2;
    TJournalList lines;
    Build(lines, D(2010, 4, 1), D(2010, 4, 30));
    ASSERT_FALSE(lines.empty());
    // Building does not put the lines in order of date: this voucher of 2 April stands before the
    // April prescription, which is dated the first.
    EXPECT_EQ(lines[0].VoucherTypeId, 5);
    EXPECT_EQ(lines[0].DebitCredit, "");
    EXPECT_EQ(lines[0].Payment, "");
}

// A rounding voucher posts the total of each group that has amounts, from
// 395000, named after the cent of the year.
TEST_F(JournalBuilder, RoundingVoucherPostsTheTotalOfEachGroup)
{
    // Services 1 and 3 share group 1, so 0.25 and 0.05 become a single posting of 0.30. Service 2
    // in group 3 gives -0.10. Nothing is split into group 2, so the fund gets no posting.
    Db.Exec({"insert into Services (ServiceId, ServiceGroupId, Name, IsAllocable, FromDate, Sequence) "
             "values (1, 1, 'Voda', 1, '1.1.2009', 1)",
             "insert into Services (ServiceId, ServiceGroupId, Name, IsAllocable, FromDate, Sequence) "
             "values (2, 3, 'Správa', 0, '1.1.2009', 2)",
             "insert into Services (ServiceId, ServiceGroupId, Name, IsAllocable, FromDate, Sequence) "
             "values (3, 1, 'Teplo', 1, '1.1.2009', 3)",
             "insert into DBookEntries (BookEntryId, BankAccountId, VoucherTypeId, IsIncome, SequenceNr, EntryDate, "
             "PurposeId, ServicePartId, Payment, IsLocked, IsMarked) "
             "values (9, -2, 5, 1, 1, '2.4.2010', 10, 0, 0.2, 0, 0)",
             "insert into DServicePayments (BookEntryId, ServiceId, Payment) values (9, 1, 0.25)",
             "insert into DServicePayments (BookEntryId, ServiceId, Payment) values (9, 3, 0.05)",
             "insert into DServicePayments (BookEntryId, ServiceId, Payment) values (9, 2, -0.1)"});
    // The chart of the fixture lacks these two accounts, and the test expects no warning.
    Accounts.push_back(Account(395000, 1));
    Accounts.push_back(Account(324300, 2));
    Entries = {Entry(9, 5, D(2010, 4, 2), 10, 3, 0.2, D(2010, 4, 1))};
    Entries[0].BankAccountId = -2;
    TJournalList lines;
    Build(lines, D(2010, 4, 1), D(2010, 4, 30));
    EXPECT_TRUE(Warnings.empty()) << (Warnings.empty() ? "" : Warnings.front().toStdString());
    ASSERT_FALSE(lines.empty());
    // A negative total keeps 395000 on the debit side and carries the minus in the amount; the
    // sides are not swapped.
    EXPECT_EQ(lines[0].DebitCredit, "D 395000 C 324300...D 395000 C 647000");
    EXPECT_EQ(lines[0].AccountingName, "Centové vyrovnanie - Služby\r\nCentové vyrovnanie - Správa");
    EXPECT_EQ(lines[0].Payment, "0,30...-0,10");
    EXPECT_EQ(lines[0].SortNr, 100009);
}

TEST_F(JournalBuilder, AccountMissingFromTheChartWarnsOnce)
{
    // An invoice rule without a debit account on a voucher of type 7: its
    // debit place is no number.
    Plans.push_back(PlanRule(40, "Bez účtu", -1, 321000));
    Entries = {Entry(5, 7, D(2010, 5, 2), 40, 7, 10, D(2010, 5, 1)),
               Entry(6, 1, D(2010, 5, 3), 30, 8, 10, D(2010, 5, 1))};
    // Taking 518000 out of the chart leaves a second account to miss, the one debited by the rule
    // of purpose 30. Still only the first problem found is reported.
    Accounts.erase(
        std::remove_if(Accounts.begin(), Accounts.end(), [](const TAccountRec &a) { return a.AccountId == 518000; }),
        Accounts.end());
    TJournalList lines;
    Build(lines, D(2010, 5, 1), D(2010, 5, 31));
    ASSERT_EQ(Warnings.size(), 1u);
    // The quoted ' C 321' is what stands in the six places of the debit account when it is empty:
    // the posting then reads "D  C 321000".
    EXPECT_EQ(Warnings[0], "Upozornenie|POZOR:  Účet ' C 321' nie je v účtovom rozvrhu.   \r\n\n"
                           "Kontaktujte prosím dodávateľa programu.");
    // A missing account does not stop the build: both vouchers and the prescription for May are in
    // the list.
    EXPECT_EQ(lines.size(), 3u);
}

// Received invoices of the year and of the years around it, and a statement
// receivable split only into the repair fund.
class JournalOfInvoices : public JournalBuilder {
protected:
    void SetUp() override
    {
        // GoogleTest calls only the overriding SetUp, so the inherited one has to be run by hand
        // to set up the bank account. Its vouchers are then removed, which leaves the documents in
        // the database as the source of the lines.
        JournalBuilder::SetUp();
        Entries.clear();
        // These rows come first because the documents below refer to them by id. Service 1 lies in
        // group 2, which makes the receivable's split a matter of the fund alone.
        Db.Exec({QStringLiteral("insert into DPurposes (PurposeId, VoucherTypeId, Name, Sequence) "
                                "values (30, 7, 'Faktúra', 30)"),
                 QStringLiteral("insert into Partners (PartnerId, Name) values (1, 'Vodárne')"),
                 QStringLiteral("insert into Rooms (RoomId, RoomType, Number) values (1, 1, 4)"),
                 QStringLiteral("insert into Owners (OwnerId, RoomId) values (1, 1)"),
                 QStringLiteral("insert into Services (ServiceId, ServiceGroupId, Name, IsAllocable, FromDate, "
                                "Sequence) values (1, 2, 'Fond opráv', 0, '1.1.2009', 1)")});
        TTransaction tr;
        tr.StartTransaction();
        // The first invoice lies in 2010 by both date and period. The second was issued in
        // December 2009 for January 2010, and the third in January 2011 for December 2010, so each
        // of these two needs a posting that carries it into the opened year.
        TLiabilityRec invoices[] = {Invoice(100001, D(2010, 3, 5), D(2010, 3, 1), 120.5),
                                    Invoice(100002, D(2009, 12, 20), D(2010, 1, 1), 30),
                                    Invoice(100003, D(2011, 1, 10), D(2010, 12, 1), 70)};
        for (TLiabilityRec &l : invoices)
            InsertDLiability(&tr, l);
        TReceivableRec r;
        r.VoucherTypeId = 10;
        r.PartnerId = -1;
        r.OwnerId = 1;
        r.VoucherNr = 100004;
        r.InvoiceNr = "100004";
        r.IssueDate = D(2010, 4, 2);
        r.MaturityDate = D(2010, 4, 30);
        r.PurposeId = 6;
        r.FromPeriod = D(2010, 4, 1);
        r.Payment = 40;
        r.Description = "Nedoplatok";
        r.IsStatement = true;
        r.ReminderId = r.PenaltyId = -1;
        InsertDReceivable(&tr, r);
        // The split needs the id of the receivable, which nothing above sets; it is taken from the
        // record after the insert, so the two calls cannot be swapped. The split covers the whole
        // payment of 40.
        InsertReceivablePayment(&tr, {r.ReceivableId, 1, 40});
        tr.Commit();
    }

    // The number serves as voucher number and invoice number alike, and returns as the SortNr by
    // which tests find the line.
    static TLiabilityRec Invoice(int32_t number, TDateTime issued, TDateTime fromPeriod, double payment)
    {
        TLiabilityRec l;
        l.VoucherTypeId = 7;
        l.PartnerId = 1;
        l.VoucherNr = number;
        l.InvoiceNr = QString::number(number);
        l.IssueDate = issued;
        l.MaturityDate = issued;
        l.PurposeId = 30;
        l.ServiceId = -1;
        l.FromPeriod = fromPeriod;
        l.Payment = payment;
        l.Amount = NullAmount;
        l.Description = QString("Faktúra %1").arg(number);
        return l;
    }
};

TEST_F(JournalOfInvoices, InvoicesOfTheYearAndAroundIt)
{
    TJournalList lines;
    Build(lines, YearStart, YearEnd);
    const auto invoice = std::find_if(lines.begin(), lines.end(), [](const auto &l) { return l.SortNr == 100001; });
    ASSERT_NE(invoice, lines.end());
    EXPECT_EQ(invoice->VoucherTypeId, 7);
    EXPECT_EQ(invoice->DebitCredit, "D 518000 C 321000");
    EXPECT_EQ(invoice->Payment, "120,50");
    EXPECT_EQ(invoice->EntryDate, D(2010, 3, 5));

    // The invoice of 2009 for January 2010 enters the opened year on its first day, with the cost
    // taken from 381000. The invoice itself is not posted to 321000 in this year.
    const TJournalData *before = Find(lines, "IDPF-1", -2);
    ASSERT_NE(before, nullptr);
    EXPECT_EQ(before->EntryDate, YearStart);
    EXPECT_EQ(before->DebitCredit, "D 518000 C 381000");
    EXPECT_EQ(before->AccountingName, "Faktúra (z 2009)");
    EXPECT_EQ(before->SortNr, 100002);
    // The cost of December 2010 is booked on the last day against 326000, since the invoice
    // arrives only in 2011. The numbering of these internal lines runs on from the one before,
    // hence 2.
    const TJournalData *after = Find(lines, "IDPF-2", -2);
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(after->EntryDate, YearEnd);
    EXPECT_EQ(after->DebitCredit, "D 518000 C 326000");
    EXPECT_EQ(after->Payment, "70,00");

    const auto statement = std::find_if(lines.begin(), lines.end(), [](const auto &l) { return l.SortNr == 100004; });
    ASSERT_NE(statement, lines.end());
    // The receivable is split into one group only, so one posting is made and its amount is the
    // whole 40. The credit goes to 412000, the fund account that the fixture has selected.
    EXPECT_EQ(statement->DebitCredit, "D 315300 C 412000");
    EXPECT_EQ(statement->AccountingName, "Vyúčtovanie - FOÚ");
    EXPECT_EQ(statement->Payment, "40,00");
    EXPECT_TRUE(statement->Description.startsWith("Nedoplatok ("));
}

TEST_F(JournalOfInvoices, CarriedInvoicesCountAlsoOutsideThePeriod)
{
    TJournalList lines;
    // Starting in February drops the line dated 1 January, but the invoice behind it is still
    // counted. The later line therefore keeps the number IDPF-2, the same as in a journal of the
    // whole year.
    Build(lines, D(2010, 2, 1), YearEnd);
    EXPECT_EQ(Find(lines, "IDPF-1", -2), nullptr);
    ASSERT_NE(Find(lines, "IDPF-2", -2), nullptr);
}

// Advances are counted on the steps of each ownership from its first day:
// 1 January to 15 June gives January to June, 20 January to 15 June January
// to May; a service of another group counts nowhere.
TEST(MonthlyAdvances, SumByGroupOverTheOwnershipsMonths)
{
    TTestDatabase db(TTestDatabase::Schema::SingleEntry);
    TOpenedYear year(2010);
    // Owner 1 pays 10 for a service of group 1 and 5 for one of group 3, and owner 2 pays 100 in
    // group 1. The amounts differ so that each total shows whose advance is in it.
    db.Exec(
        {"insert into Rooms (RoomId, RoomType) values (1, 0)",
         "insert into Owners (OwnerId, RoomId, FromDate, ToDate) values (1, 1, '1.1.2010', '15.6.2010')",
         "insert into Owners (OwnerId, RoomId, FromDate, ToDate) values (2, 1, '20.1.2010', '15.6.2010')",
         "insert into Services (ServiceId, ServiceGroupId, Name, IsAllocable, FromDate, Sequence) "
         "values (1, 1, 'Voda', 1, '1.1.2009', 1)",
         "insert into Services (ServiceId, ServiceGroupId, Name, IsAllocable, FromDate, Sequence) "
         "values (2, 3, 'Správa', 0, '1.1.2009', 2)",
         "insert into AdvancePlans (AdvancePlanId, OwnerId, FromDate, Payment) values (1, 1, '1.1.2010', 15)",
         "insert into AdvancePlans (AdvancePlanId, OwnerId, FromDate, Payment) values (2, 2, '1.1.2010', 100)",
         "insert into ServiceAdvances (AdvancePlanId, ServiceId, Payment, AdvanceMeasTypeId) values (1, 1, 10, 0)",
         "insert into ServiceAdvances (AdvancePlanId, ServiceId, Payment, AdvanceMeasTypeId) values (1, 2, 5, 0)",
         "insert into ServiceAdvances (AdvancePlanId, ServiceId, Payment, AdvanceMeasTypeId) values (2, 1, 100, 0)"});
    TMonthTotals a1, a2, a3;
    SumMonthlyAdvancesByGroup(a1, a2, a3, YearStart, YearEnd);
    // January to May hold 10 + 100. In June only the 10 remains, because the step of owner 2 would
    // fall on 20 June, after the ownership ends on the 15th.
    const TMonthTotals services = {110, 110, 110, 110, 110, 10, 0, 0, 0, 0, 0, 0};
    const TMonthTotals administration = {5, 5, 5, 5, 5, 5, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(a1, services);
    EXPECT_EQ(a2, TMonthTotals{});
    EXPECT_EQ(a3, administration);

    // From 31 January the steps keep the day where the month has it: 28
    // February, 31 March, 30 April (the end), so January to March.
    db.Exec({"insert into Owners (OwnerId, RoomId, FromDate, ToDate) values (3, 1, '31.1.2010', '30.4.2010')",
             "insert into AdvancePlans (AdvancePlanId, OwnerId, FromDate, Payment) values (3, 3, '1.1.2010', 1000)",
             "insert into ServiceAdvances (AdvancePlanId, ServiceId, Payment, AdvanceMeasTypeId) "
             "values (3, 1, 1000, 0)"});
    // The totals are reused without being cleared. January comes out as 110 + 1000 and not 1220,
    // so each call starts them from zero.
    SumMonthlyAdvancesByGroup(a1, a2, a3, YearStart, YearEnd);
    EXPECT_EQ(a1, (TMonthTotals{1110, 1110, 1110, 110, 110, 10, 0, 0, 0, 0, 0, 0}));
}

// Advances due a month ahead: January is carried from the year before on
// 384000, each month from January to November prescribes the next one, and
// December prescribes next January on 315200.
TEST_F(JournalBuilder, PrescriptionsDueAMonthAhead)
{
    // The rule applies from 2009, so January 2010 was already due in December 2009 and has to be
    // carried over.
    Db.Exec("insert into AdvPlanMaturities (AdvPlanMaturityId, FromDate, MaturityDay, InMonth) "
            "values (1, '1.1.2009', 15, 'N')");
    Entries.clear();
    TJournalList lines;
    Build(lines, YearStart, YearEnd);
    EXPECT_TRUE(Warnings.empty());
    // The carried line has type -2, unlike the ordinary prescriptions of type 0, so searching for
    // it with type 0 would find nothing.
    const TJournalData *carried = Find(lines, "PMZ-01/10", -2);
    ASSERT_NE(carried, nullptr);
    EXPECT_EQ(carried->EntryDate, YearStart);
    EXPECT_EQ(carried->DebitCredit, "D 384000 C 324000...D 384000 C 412000...D 384000 C 647000");
    EXPECT_EQ(carried->AccountingName, "Predpis záloh za služby (z 2009)\r\nPredpis záloh do FOÚ (z 2009)\r\n"
                                       "Predpis záloh za správu (z 2009)");
    const TJournalData *february = Find(lines, "PMZ-02/10", 0);
    ASSERT_NE(february, nullptr);
    // The prescription for February bears the first day of January; the maturity day 15 does not
    // enter the date.
    EXPECT_EQ(february->EntryDate, D(2010, 1, 1));
    const TJournalData *nextJanuary = Find(lines, "PMZ-01/11", 0);
    ASSERT_NE(nextJanuary, nullptr);
    EXPECT_EQ(nextJanuary->EntryDate, D(2010, 12, 1));
    // Next year's advances are posted as one sum, so there is a single posting and a single amount
    // instead of the three parts by group.
    EXPECT_EQ(nextJanuary->DebitCredit, "D 315200 C 384000");
    EXPECT_EQ(nextJanuary->AccountingName, "Predpis záloh na bud. obdobie");
    EXPECT_EQ(nextJanuary->Payment, "0,00");
    // One line carried for January, eleven for February to December and one for the next January
    // make 13.
    const auto prescriptions =
        std::count_if(lines.begin(), lines.end(), [](const auto &l) { return l.VoucherNr.startsWith("PMZ-"); });
    EXPECT_EQ(prescriptions, 13);
}

// Splits in memory summed by the group of their service: every total starts
// at 0, services of another group or missing from the list count nowhere.
TEST(GroupSums, SplitsByServiceGroup)
{
    TServiceList services;
    // Group 1 has two services, so its total has to gather both. Service 5 is in group 4, which
    // has no total of its own.
    const std::pair<int32_t, int32_t> groupOfService[] = {{1, 1}, {2, 2}, {3, 3}, {4, 1}, {5, 4}};
    for (const auto &[id, group] : groupOfService) {
        TServiceRec s;
        s.ServiceId = id;
        s.ServiceGroupId = group;
        services.push_back(s);
    }
    struct {
        std::vector<TServicePaymentRec> Splits;
        double Group1, Group2, Group3;
    } const cases[] = {
        {{}, 0, 0, 0},
        {{{7, 1, 10}, {7, 4, 2.5}, {7, 3, -4}}, 12.5, 0, -4},
        {{{7, 2, 30}, {8, 2, 0.1}, {7, 5, 99}, {7, 9, 99}}, 0, 30.1, 0},
    };
    for (const auto &c : cases) {
        // The totals start as NullAmount, so the case without splits shows that they are set to 0
        // and not merely left alone.
        double g1 = NullAmount, g2 = NullAmount, g3 = NullAmount;
        SumSplitsByServiceGroup(c.Splits, services, g1, g2, g3);
        EXPECT_DOUBLE_EQ(g1, c.Group1);
        EXPECT_DOUBLE_EQ(g2, c.Group2);
        EXPECT_DOUBLE_EQ(g3, c.Group3);
    }
}
