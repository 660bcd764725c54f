// The bulk advance payments wizard on the payment splits' house
// (PaymentFixture.h) with two more ownerships from 2000 (flats 3 and 4), a
// current account and a renewal-fund account, and January plans of every
// ownership but the one from 10 March: the paid month by the due-date rule,
// the estimates by account, the refusals, the entries with their splits and
// the renumbering in one unit of work; then the dialog driven by a user.

#include "services/AdvancePaymentsWizz.h"
#include "PaymentFixture.h"
#include "core/base/AddressTexts.h"
#include "core/rules/HouseLookups.h"
#include "core/state/DbSettings.h"
#include "core/state/OpenedDatabase.h"
#include "core/state/YearCurrency.h"
#include "core/ui/DatePicker.h"
#include "core/ui/TreeList.h"
#include "db/FixedRows.h"
#include "db/schema/NewDatabase.h"
#include "db/upgrade/UpgradeDriver.h"
#include "db/upgrade/UpgradeSteps.h"
#include "services/AdvancePaymentSplit.h"
#include "services/AdvancePaymentsWizzRules.h"
#include "tests/support/AgendaFixture.h"
#include "tests/support/AllRows.h"
#include "tests/support/CaughtMessages.h"
#include "tests/support/CoreFixtures.h"
#include "tests/support/Screenshot.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <algorithm>

namespace {

// The dates are made when asked for: the date epoch is not set up before main.
TDateTime EntryDate()
{
    return D(2011, 3, 10);
}
TDateTime March()
{
    // A paid month is written as its first day, and the tests compare whole dates, so a month
    // given by another day would not match.
    return D(2011, 3, 1);
}

// The cases differ only in the start date and in the in-month flag; the other two values stay the
// same, so no expected month depends on them.
TAdvPlanMaturityRec ARule(TDateTime from, bool inMonth)
{
    return {-1, from, 15, inMonth};
}

// The rule in force is the one with the latest start not after the entry date. Rules from 1
// January (a month ahead) and from 1 March (in the month) give March for an entry of 10 March,
// while a rule from 1 April alone counts as no rule at all. The ends of months are here because
// adding a month to a day such as 31 January must give 1 February, not skip to March.
TEST(AdvancePaymentsWizzRules, ThePaidMonthByTheDueDateRuleOfTheEntryDate)
{
    const struct {
        const char *What;
        TAdvPlanMaturityList Rules;
        TDateTime EntryDate, Month;
    } cases[] = {
        {"without rules: due in the month", {}, EntryDate(), March()},
        {"due in the month", {ARule(D(2011, 1, 1), true)}, EntryDate(), March()},
        {"due a month ahead", {ARule(D(2011, 1, 1), false)}, EntryDate(), D(2011, 4, 1)},
        {"the rule valid at the date", {ARule(D(2011, 1, 1), false), ARule(D(2011, 3, 1), true)}, EntryDate(), March()},
        {"a rule of a later month does not count", {ARule(D(2011, 4, 1), false)}, EntryDate(), March()},
        {"December pays January", {ARule(D(2011, 1, 1), false)}, D(2011, 12, 31), D(2012, 1, 1)},
        {"December due in the month", {ARule(D(2011, 1, 1), true)}, D(2011, 12, 31), D(2011, 12, 1)},
        {"31 January pays February", {ARule(D(2011, 1, 1), false)}, D(2011, 1, 31), D(2011, 2, 1)},
        {"28 February of a common year", {ARule(D(2011, 1, 1), false)}, D(2011, 2, 28), D(2011, 3, 1)},
        {"29 February of a leap year", {ARule(D(2011, 1, 1), false)}, D(2012, 2, 29), D(2012, 3, 1)},
        {"30 April", {ARule(D(2011, 1, 1), false)}, D(2011, 4, 30), D(2011, 5, 1)},
        {"31 December 2008 pays the first euro month", {ARule(D(2008, 1, 1), false)}, D(2008, 12, 31), D(2009, 1, 1)},
    };
    for (const auto &c : cases)
        EXPECT_EQ(PaidMonthOfEntry(c.EntryDate, c.Rules), c.Month) << c.What;
}

// Across the changeover the plan's total is taken in the currency of the
// entry date; nothing is converted in a euro year.
TEST(AdvancePaymentsWizzRules, TheAdvanceIsInTheCurrencyOfTheEntryDate)
{
    // The lists are filled by hand, without a database: one ownership and its two plans are enough
    // for the estimate.
    TAdvancePaymentsWizzLists lists;
    TOwnerRec owner;
    owner.OwnerId = 5;
    owner.FromDate = D(2000, 1, 1);
    lists.Owners = {owner};
    // 1000 crowns at 30.126 to the euro are 33.19 euro after rounding to cents, and 33.19 euro
    // back are 999.88 crowns. The amount does not survive the way there and back, so the cases
    // show which way it was converted.
    lists.Plans = {TAdvancePlanRec{1, 5, D(2008, 12, 1), 1000}, TAdvancePlanRec{2, 5, D(2009, 1, 1), 33.19}};
    const struct {
        const char *What;
        // The year the opened database is set to. In 2008 the currency of the plan and of the
        // entry date can differ; in 2009 the plan's 1000 comes back untouched, even for a December
        // 2008 month.
        int Year;
        TDateTime Month, EntryDate;
        double Advance;
    } cases[] = {
        {"crowns paid in January 2009", 2008, D(2008, 12, 1), D(2009, 1, 10), 33.19},
        {"crowns paid in December", 2008, D(2008, 12, 1), D(2008, 12, 31), 1000},
        {"euro paid on 31 December 2008", 2008, D(2009, 1, 1), D(2008, 12, 31), 999.88},
        {"euro paid in February 2009", 2008, D(2009, 1, 1), D(2009, 2, 28), 33.19},
        {"a euro year converts nothing", 2009, D(2008, 12, 1), D(2009, 1, 10), 1000},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.What);
        ResetOpenedDatabaseValues(c.Year);
        // The tolerance takes in floating-point noise only: an unrounded 1000 / 30.126 =
        // 33.1939... would fail against 33.19.
        EXPECT_NEAR(EstimatedAdvance(owner, c.Month, c.EntryDate, TFundOfAccount{}, lists), c.Advance, 1e-9);
    }
    // The opened year is shared state that outlives the test, so it goes back to the year of the
    // other tests' dates. The loop uses EXPECT, so a failed case does not keep the run from
    // getting here.
    ResetOpenedDatabaseValues(2011);
}

// Covers the pure functions behind the OK button: the totals of the ticked owners, the refusal
// that follows from them, the text of an entry and the question put to the user.
TEST(AdvancePaymentsWizzRules, TotalsRefusalsDescriptionsAndTheQuestion)
{
    const struct {
        const char *What;
        // One advance for each ticked owner. A zero adds nothing to the count, because no entry is
        // made for it; NullAmount stands for an owner without a plan, and it is counted.
        std::vector<double> Advances;
        int Count;
        // One missing plan makes the whole sum NullAmount: 120, none and 30 give NullAmount, not
        // 150. The refusal can then be told from the totals alone.
        double Sum;
        // Null where the run may go on.
        const char *Refusal;
    } cases[] = {
        {"nobody ticked", {}, 0, 0, "Nie je vybratý žiadny vlastník.   "},
        {"one without a plan",
         {120, NullAmount, 30},
         3,
         NullAmount,
         "Niektorý z vlastníkov nemá na zvolené obdobie vytvorený predpis.   "},
        {"owners whose advances come to nothing: no entry", {0, 0}, 0, 0, "Nie je vybratý žiadny vlastník.   "},
        {"one advance among zeros: one entry", {0, 12.5, 0}, 1, 12.5, nullptr},
        {"two owners", {120, 30.5}, 2, 150.5, nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.What);
        const TChosenTotals totals = SumChosen(c.Advances);
        EXPECT_EQ(totals.Count, c.Count);
        EXPECT_DOUBLE_EQ(totals.Sum, c.Sum);
        const std::optional<QString> refusal = CheckAdvancePaymentsWizz(totals);
        EXPECT_EQ(refusal.has_value(), c.Refusal != nullptr);
        // The check above does not stop the test, so both sides are tested again before they are
        // dereferenced.
        if (refusal && c.Refusal) {
            EXPECT_EQ(*refusal, QString::fromUtf8(c.Refusal));
        }
    }

    EXPECT_EQ(AdvanceEntryDescription(March(), QStringLiteral("12"), QStringLiteral("Horváth")),
              QStringLiteral("03/11 - 12 Horváth"));
    // The prefix "03/11 - 12345 " takes 14 characters, so of the 70 letters 46 fit into the limit
    // of 60.
    const QString longName(70, QLatin1Char('X'));
    const QString cut = AdvanceEntryDescription(March(), QStringLiteral("12345"), longName);
    EXPECT_EQ(cut.size(), 60);
    EXPECT_TRUE(cut.startsWith(QStringLiteral("03/11 - 12345 XXX")));

    const QString account = QStringLiteral("Bežný   1234567890 / 0900");
    // Slovak has three forms by the count, and the verb changes with the noun: 1 (bol vytvorený,
    // doklad), 2 to 4 (boli vytvorené, doklady), 5 and more (bolo vytvorených, dokladov). The
    // calls with 3, 1 and 5 take one of each; this one also pins the spacing of the whole text.
    EXPECT_EQ(AdvancePaymentsWizzQuestion(3, EntryDate(), March(), account),
              QStringLiteral("Súhlasíte s tým, aby boli vytvorené:    \r\n\n") + QString(27, QLatin1Char(' ')) +
                  QStringLiteral("3  bankové doklady\r\n\n    Dátum:           10.03.2011\r\n\n"
                                 "    Za obdobie:    03 / 2011\r\n\n    Bank. účet:     Bežný   1234567890 / 0900   "));
    EXPECT_TRUE(AdvancePaymentsWizzQuestion(1, EntryDate(), March(), account)
                    .startsWith(QStringLiteral("Súhlasíte s tým, aby bol vytvorený:")));
    // The carriage return belongs to the expected text: it shows that the noun ends there, without
    // a plural ending.
    EXPECT_TRUE(
        AdvancePaymentsWizzQuestion(1, EntryDate(), March(), account).contains(QStringLiteral("1  bankový doklad\r")));
    EXPECT_TRUE(AdvancePaymentsWizzQuestion(5, EntryDate(), March(), account)
                    .contains(QStringLiteral("bolo vytvorených:    \r\n\n") + QString(27, QLatin1Char(' ')) +
                              QStringLiteral("5  bankových dokladov")));
}

// Adds the flats, accounts and plans to the payment house and gives the tests a way to run the
// wizard's unit of work without its dialog. The helpers follow DbSettings.IsSingleEntry, so the
// same tests can be derived for a double-entry database.
class AdvancePaymentsWizz : public TPaymentTest {
protected:
    // Filled in SetUp with the ids given by the database; the tests tell the accounts apart by
    // these ids.
    TBankAccountRec Current, Fund;

    void SetUp() override
    {
        // The base comes first: the statements below need its database and its house entrance 1.
        // Rooms and persons are inserted before the ownerships that refer to them.
        TPaymentTest::SetUp();
        Db->Exec(
            {QStringLiteral("insert into Rooms (RoomId, EntryId, RoomType, Number, Floor) values (3, 1, 0, '3', 1)"),
             QStringLiteral("insert into Rooms (RoomId, EntryId, RoomType, Number, Floor) values (4, 1, 1, '4', -1)"),
             QStringLiteral("insert into Persons (PersonId, LastName, FirstName) values (3, 'Novák', 'Peter')"),
             QStringLiteral("insert into Persons (PersonId, LastName) values (4, 'Šimková')"),
             QStringLiteral("insert into Owners (OwnerId, PersonId, RoomId, FromDate) values (3, 3, 3, '1.1.2000')"),
             QStringLiteral("insert into Owners (OwnerId, PersonId, RoomId, FromDate) values (4, 4, 4, '1.1.2000')")});
        // Read after the inserts, so that the list used for the splits and the look-ups holds
        // ownerships 3 and 4 too.
        GetOwners(&Owners);
        Current = AddAccount(QStringLiteral("Bežný"), QStringLiteral("BU"), false);
        Fund = AddAccount(QStringLiteral("Fond"), QStringLiteral("FO"), true);
        // The pairs are a service and its monthly amount; service 3 is the repair fund. Ownership
        // 1 pays 150 in all, 40 to the fund and 110 for the rest; ownership 3 pays 20, 15 of it to
        // the fund.
        AddPlan(1, D(2011, 1, 1), {{1, 10}, {2, 20}, {5, 30}, {3, 40}, {4, 50}});
        AddPlan(3, D(2011, 1, 1), {{1, 5}, {3, 15}});
        // Nothing for service 3: on the fund's account this ownership comes to 0, the case of an
        // owner who is ticked but gets no entry.
        AddPlan(4, D(2011, 1, 1), {{4, 7.5}});
        // This plan is valid from 1 March although the ownership starts on the 10th, so it is the
        // start of the ownership, not a missing plan, that leaves it out of March.
        AddPlan(2, D(2011, 3, 1), {{1, 10}, {3, 10}});
    }

    // Stores an account in the table of the current kind of bookkeeping. Both accounts get the
    // same number and bank code; name, tag and fund flag make the difference.
    static TBankAccountRec AddAccount(const QString &name, const QString &tag, bool fund)
    {
        TBankAccountRec account;
        account.BankAccountId = -1;
        account.AccountNr = QStringLiteral("1234567890");
        account.BankCode = QStringLiteral("0900");
        account.AccountName = name;
        account.AccountTag = tag;
        account.IsRenewalFund = fund;
        TTransaction tx;
        tx.StartTransaction();
        if (DbSettings.IsSingleEntry)
            InsertBankAccount(&tx, account);
        else
            InsertDBankAccount(&tx, account);
        tx.Commit();
        // Returned after the insert, so the record has its new id in place of -1.
        return account;
    }

    // March's input for the account: every ownership of the month with its estimate.
    static TAdvancePaymentsWizzInput MarchInput(const TAdvancePaymentsWizzLists &lists, int32_t accountId)
    {
        TAdvancePaymentsWizzInput input{EntryDate(), March(), accountId, {}};
        const TFundOfAccount fund = FundOfAccount(lists.BankAccounts, accountId);
        for (const TOwnerRec &owner : lists.Owners)
            if (IsOwnershipOfPaidMonth(owner, March()))
                input.Owners.push_back({owner.OwnerId, EstimatedAdvance(owner, March(), EntryDate(), fund, lists)});
        return input;
    }

    // Runs the wizard in a transaction of its own and returns the result even when nothing is
    // kept. With commit false it plays the user who answers No: the entries are made, their ids
    // returned, and then everything is rolled back.
    static TAdvancePaymentsWizzResult Run(const TAdvancePaymentsWizzInput &input,
                                          const TAdvancePaymentsWizzLists &lists, bool commit)
    {
        TTransaction tx;
        tx.StartTransaction();
        const TAdvancePaymentsWizzResult result = RunAdvancePaymentsWizz(tx, input, lists);
        // A warning means that the run stopped part of the way, so it is rolled back even when a
        // commit was asked for.
        if (commit && result.Warning.isEmpty())
            tx.Commit();
        else
            tx.Rollback();
        return result;
    }

    // Reads the entries back from the tables of the current kind of bookkeeping, outside the run's
    // transaction, so it shows what was really kept.
    static std::vector<TBookEntryRec> Entries()
    {
        std::vector<TBookEntryRec> entries;
        if (DbSettings.IsSingleEntry)
            GetBookEntries(&entries);
        else
            GetDBookEntries(&entries);
        return entries;
    }

    // The split that the advance payment split gives the stored entry.
    TServicePaymentList CalculatedSplit(const TBookEntryRec &entry, const TAdvancePaymentsWizzLists &lists) const
    {
        // The calculator gets its inputs from the stored entry and not from the wizard's input, so
        // an entry saved with a wrong date, period or account would also show up as a different
        // split.
        const TFundOfAccount fund = FundOfAccount(lists.BankAccounts, entry.BankAccountId);
        TAdvancePaymentSplit split;
        split.DocumentId = entry.BookEntryId;
        split.OwnerId = entry.OwnerId;
        split.HasRenewalFund = fund.HasRenewalFund;
        split.IsRenewalFundAccount = fund.IsRenewalFundAccount;
        split.EntryDate = entry.EntryDate;
        split.FromPeriod = entry.FromPeriod;
        split.OwnerList = &Owners;
        split.ServiceList = &Services;
        // Used for reading the balances only; there is nothing to commit.
        TTransaction tx;
        EXPECT_TRUE(split.LoadBalances(&tx));
        TServicePaymentList lines, nonZero;
        split.DistributePayment(lines, entry.Payment);
        // The calculator also returns lines of zero, which are not stored with an entry; they are
        // dropped so that the two lists can be compared.
        for (const TServicePaymentRec &line : lines)
            if (line.Payment != 0)
                nonZero.push_back(line);
        return nonZero;
    }

    static TServicePaymentList StoredSplit(int32_t entryId)
    {
        TServicePaymentList lines;
        GetServicePaymentsOfEntry(entryId, &lines);
        return lines;
    }

    // Takes copies because it sorts them: the order of the lines does not matter, only the amount
    // of each service.
    static void ExpectSameSplit(TServicePaymentList expected, TServicePaymentList actual)
    {
        const auto byService = [](const TServicePaymentRec &a, const TServicePaymentRec &b) {
            return a.ServiceId < b.ServiceId;
        };
        std::sort(expected.begin(), expected.end(), byService);
        std::sort(actual.begin(), actual.end(), byService);
        ExpectAmounts(AmountsOf(expected), AmountsOf(actual));
    }
};

// One plan is divided by the accounts the house has, and the parts add up to the whole: 40 + 110 =
// 150 for ownership 1 and 15 + 5 = 20 for ownership 3.
TEST_F(AdvancePaymentsWizz, TheEstimatesFollowTheFundOfTheAccount)
{
    TAdvancePaymentsWizzLists lists;
    lists.Read(DbSettings.Bookkeeping());
    const struct {
        const char *What;
        // The accounts decide the result as much as the chosen one does: the current account takes
        // the whole plan when it stands alone and leaves out the fund's part once a fund account
        // exists.
        std::vector<TBankAccountRec> Accounts;
        int32_t AccountId;
        double Owner1, Owner3;
    } cases[] = {
        {"no renewal-fund account: the plan", {Current}, Current.BankAccountId, 150, 20},
        {"the renewal-fund account: its part", {Current, Fund}, Fund.BankAccountId, 40, 15},
        {"another account: the rest", {Current, Fund}, Current.BankAccountId, 110, 5},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.What);
        const TFundOfAccount fund = FundOfAccount(c.Accounts, c.AccountId);
        EXPECT_DOUBLE_EQ(EstimatedAdvance(Owners[0], March(), EntryDate(), fund, lists), c.Owner1);
        TOwnerRec owner3;
        FindOwnerById(3, Owners, owner3);
        EXPECT_DOUBLE_EQ(EstimatedAdvance(owner3, March(), EntryDate(), fund, lists), c.Owner3);
    }
    // Before the plans, and an ownership that has not begun: no estimate.
    const TFundOfAccount none;
    // A month without a plan gives NullAmount and not 0: zero would pass as an owner with nothing
    // to pay, while NullAmount makes the wizard refuse.
    EXPECT_EQ(EstimatedAdvance(Owners[0], D(2010, 12, 1), D(2010, 12, 10), none, lists), NullAmount);
    TOwnerRec owner2;
    FindOwnerById(2, Owners, owner2);
    // An ownership from 10 March does not count for March, since it did not cover the first day;
    // April is its first paid month.
    EXPECT_FALSE(IsOwnershipOfPaidMonth(owner2, March()));
    EXPECT_TRUE(IsOwnershipOfPaidMonth(owner2, D(2011, 4, 1)));
    // There is a plan valid from 1 March, yet no estimate, because the ownership itself does not
    // reach back to that day.
    EXPECT_EQ(EstimatedAdvance(owner2, March(), EntryDate(), none, lists), NullAmount);
}

TEST_F(AdvancePaymentsWizz, ARunWritesTheEntriesWithTheirSplitsAndRenumbersInTheSameUnit)
{
    // A cash entry of 20 March: the new entries of the 10th come before it.
    const TBookEntryRec later = AddAdvance(1, D(2011, 3, 20), March(), {{1, 1}});
    TAdvancePaymentsWizzLists lists;
    lists.Read(DbSettings.Bookkeeping());
    // The garage's plan has nothing of the repair fund: no entry of 0,00
    // for it on the fund's account.
    for (const auto &[account, created] : {std::pair{Current, 3u}, std::pair{Fund, 2u}}) {
        SCOPED_TRACE(account.AccountName.toStdString());
        const TAdvancePaymentsWizzInput input = MarchInput(lists, account.BankAccountId);
        // The input has three owners for both accounts. The fund's account makes one entry fewer
        // because the garage's 0 is skipped in the run, not in the input.
        ASSERT_EQ(input.Owners.size(), 3u);
        // Answered No: nothing changes, not even the later entry's number.
        EXPECT_EQ(Run(input, lists, false).EntryIds.size(), created);
        ASSERT_EQ(Entries().size(), 1u);
        // The run renumbers the later entry too, inside the same transaction; an unchanged number
        // here shows that the rollback took the renumbering back as well.
        EXPECT_EQ(Entries()[0].SequenceNr, later.SequenceNr);
    }

    const TAdvancePaymentsWizzInput input = MarchInput(lists, Fund.BankAccountId);
    const TAdvancePaymentsWizzResult result = Run(input, lists, true);
    ASSERT_EQ(result.EntryIds.size(), 2u);
    const std::vector<TBookEntryRec> entries = Entries(); // by SequenceNr
    ASSERT_EQ(entries.size(), 3u);
    // The entry of the 20th was stored first but is now last: the book is ordered by date, and the
    // new entries of the 10th were put before it.
    EXPECT_EQ(entries.back().BookEntryId, later.BookEntryId);
    const struct {
        int32_t OwnerId;
        double Payment;
        const char *Description;
        TAmounts Split;
    } expected[] = {
        {1, 40, "03/11 - 1 Horváth", {{3, 40}}},
        {3, 15, "03/11 - 3 Novák", {{3, 15}}},
    };
    for (size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const TBookEntryRec &e = entries[i];
        // The ids come back in the order of the input, which is also the order of the entries in
        // the book.
        EXPECT_EQ(e.BookEntryId, result.EntryIds[i]);
        EXPECT_EQ(e.OwnerId, expected[i].OwnerId);
        EXPECT_DOUBLE_EQ(e.Payment, expected[i].Payment);
        EXPECT_EQ(e.Description, QString::fromUtf8(expected[i].Description));
        EXPECT_EQ(e.BankAccountId, Fund.BankAccountId);
        EXPECT_TRUE(e.IsIncome);
        // The fixed item of the owners' advances.
        EXPECT_EQ(e.PurposeId, 2);
        EXPECT_EQ(e.EntryDate, EntryDate());
        EXPECT_EQ(e.FromPeriod, March());
        // An advance for a single month has its start only; the end of the period stays empty.
        EXPECT_EQ(e.ToPeriod, NullDate);
        EXPECT_NE(e.VoucherNr, 0);
        EXPECT_LT(e.SequenceNr, entries.back().SequenceNr);
        // Checked twice: against fixed amounts, and against the calculator, so that the wizard and
        // an entry made by hand cannot drift apart unnoticed.
        ExpectAmounts(expected[i].Split, AmountsOf(StoredSplit(e.BookEntryId)));
        ExpectSameSplit(CalculatedSplit(e, lists), StoredSplit(e.BookEntryId));
    }

    // The current account the next month: the plans without the repair fund,
    // split as the calculator splits them.
    TAdvancePaymentsWizzInput april = MarchInput(lists, Current.BankAccountId);
    // Only the dates are moved. The owners and amounts are still those of March, so ownership 2 is
    // not among them although it could pay for April; the January plans still hold, so the amounts
    // are right for April too.
    april.EntryDate = D(2011, 4, 8);
    april.Month = D(2011, 4, 1);
    const TAdvancePaymentsWizzResult second = Run(april, lists, true);
    ASSERT_EQ(second.EntryIds.size(), 3u);
    // The book now also has the cash entry and the two entries of the fund's account, so those of
    // this run are picked out by their ids.
    for (const TBookEntryRec &e : Entries())
        if (std::find(second.EntryIds.begin(), second.EntryIds.end(), e.BookEntryId) != second.EntryIds.end()) {
            const TServicePaymentList stored = StoredSplit(e.BookEntryId);
            ExpectSameSplit(CalculatedSplit(e, lists), stored);
            // The lines must add up to the payment, so no cent is lost in the division.
            EXPECT_DOUBLE_EQ(SumAmounts(stored), e.Payment);
            EXPECT_EQ(AmountOfService(stored, 3), 0) << "the repair fund goes to its own account";
            if (e.OwnerId == 1) {
                EXPECT_DOUBLE_EQ(e.Payment, 110);
            }
        }
}

TEST_F(AdvancePaymentsWizz, AnOwnerWithoutThePlanOfAnEarlierMonthStopsTheRun)
{
    // Ownership 5 of the whole year has plans from February only.
    Db->Exec(
        {QStringLiteral("insert into Rooms (RoomId, EntryId, RoomType, Number, Floor) values (5, 1, 0, '5', 2)"),
         QStringLiteral("insert into Persons (PersonId, LastName, FirstName, Title) values (5, 'Malý', 'Ján', 'Ing.')"),
         QStringLiteral("insert into Owners (OwnerId, PersonId, RoomId, FromDate) values (5, 5, 5, '1.1.2000')")});
    // The plan covers March, so the estimate of 10 exists and the check of the totals would let
    // this owner through. It is the missing January that the split finds.
    AddPlan(5, D(2011, 2, 1), {{1, 10}});
    TAdvancePaymentsWizzLists lists;
    lists.Read(DbSettings.Bookkeeping());
    // Ownership 1 is in order and comes first, which makes the empty book at the end meaningful:
    // its entry must not stay behind when the next owner stops the run.
    TAdvancePaymentsWizzInput input{EntryDate(), March(), Current.BankAccountId, {{1, 110}, {5, 10}}};
    // A commit is asked for; the warning makes Run roll back instead.
    const TAdvancePaymentsWizzResult result = Run(input, lists, true);
    EXPECT_TRUE(result.EntryIds.empty());
    EXPECT_EQ(result.Warning,
              QStringLiteral("Vlastník nemá na niektorý mesiac vytvorený predpis:   \r\n\n    2 - Byt 5    ") +
                  PersonFullName(QStringLiteral("Malý"), QStringLiteral("Ján"), QStringLiteral("Ing.")));
    EXPECT_TRUE(Entries().empty());
}

// The same house in a double-entry database.
template <class TSingleEntryFixture> class TDoubleEntryWizz : public TSingleEntryFixture {
protected:
    TTestDatabase::Schema DbSchema() const override { return TTestDatabase::Schema::DoubleEntry; }
    void SetUp() override
    {
        // Set before the base's SetUp, which already chooses tables by this flag when it adds the
        // accounts.
        DbSettings.IsSingleEntry = false;
        TSingleEntryFixture::SetUp();
    }
    void TearDown() override
    {
        TSingleEntryFixture::TearDown();
        // The flag is shared by the whole program, so it returns to the value the single-entry
        // tests expect, after the base has finished with its double-entry database.
        DbSettings.IsSingleEntry = true;
    }
};
// Inherits the house and the helpers but not the tests of the single-entry fixture, so a test has
// to be written for it separately.
class AdvancePaymentsWizzDoubleEntry : public TDoubleEntryWizz<AdvancePaymentsWizz> {};

TEST_F(AdvancePaymentsWizzDoubleEntry, TheVouchersAndTheirSplitsGoToTheDoubleEntryTables)
{
    TAdvancePaymentsWizzLists lists;
    lists.Read(DbSettings.Bookkeeping());
    const TAdvancePaymentsWizzResult result = Run(MarchInput(lists, Current.BankAccountId), lists, true);
    ASSERT_EQ(result.EntryIds.size(), 3u);
    const std::vector<TBookEntryRec> vouchers = Entries();
    ASSERT_EQ(vouchers.size(), 3u);
    for (const TBookEntryRec &v : vouchers) {
        // The type of a bank receipt, which double-entry bookkeeping needs beside the voucher's
        // number.
        EXPECT_EQ(v.VoucherTypeId, 1);
        EXPECT_NE(v.VoucherNr, 0);
        ExpectSameSplit(CalculatedSplit(v, lists), StoredSplit(v.BookEntryId));
    }
    EXPECT_DOUBLE_EQ(SumAmounts(StoredSplit(vouchers[0].BookEntryId)), 110);
    std::vector<TBookEntryRec> single;
    // Read directly and not by Entries(), which would follow the flag to the double-entry table
    // again.
    GetBookEntries(&single);
    EXPECT_TRUE(single.empty());
}

// Drives the wizard through its widgets. Message boxes are caught and answered by Answer, so set
// it before pressing OK when the question is expected.
class AdvancePaymentsWizzDialog : public AdvancePaymentsWizz {
protected:
    TCaughtMessages Caught;
    // Short names for the members of Caught, which has to be declared first because the references
    // are bound to it.
    std::vector<TMessageRequest> &Messages = Caught.Messages;
    TMsgResult &Answer = Caught.Answer;

    void Press(TdlgAdvancePaymentsWizz &dialog)
    {
        // Emptied before the click, so the count of messages afterwards belongs to this press
        // alone.
        Messages.clear();
        dialog.btnOK->click();
    }

    // One text for each row of the tree in its order, the three columns joined by a bar. The house
    // and the entrance are rows too, so the owners start at index 2.
    static std::vector<QString> OwnerRows(const TdlgAdvancePaymentsWizz &dialog)
    {
        std::vector<QString> rows;
        for (TTreeNode node = dialog.vst->First(); node != NoNode; node = dialog.vst->Next(node))
            rows.push_back(dialog.vst->Text(node, 0) + QLatin1Char('|') + dialog.vst->Text(node, 1) + QLatin1Char('|') +
                           dialog.vst->Text(node, 2));
        return rows;
    }

    // On the fund's account in January of the next year four owners are
    // ticked and the garage's advance comes to 0,00: the count says the three
    // entries booked. Once they are committed (not when answered No) a new
    // entry starts from their date, as after the entry dialog.
    void ExpectTheCountBookedAndTheLastEntryDate()
    {
        // By January 2012 ownership 2 has begun, so four owners are listed. Their fund parts are
        // 40, 15, 10 and 0, which makes three entries.
        const TDateTime date = D(2012, 1, 16);
        TdlgAdvancePaymentsWizz dialog(nullptr, date);
        dialog.show();
        dialog.cboxBankAccount->setCurrentIndex(dialog.cboxBankAccount->findData(Fund.BankAccountId));
        // The house and entrance rows, then the four owners.
        ASSERT_EQ(OwnerRows(dialog).size(), 2u + 4u);
        EXPECT_EQ(dialog.pnlCheckedOwnerCount->text(), QStringLiteral("3"));
        Answer = TMsgResult::No;
        Press(dialog);
        ASSERT_EQ(Messages.size(), 1u);
        EXPECT_TRUE(Messages[0].Text.contains(QStringLiteral("3  bankové doklady")));
        // The date is remembered after the commit, not when the entries are first made: the run
        // answered No must leave it empty.
        EXPECT_EQ(LastBookEntryDate, NullDate);
        Answer = TMsgResult::Yes;
        Press(dialog);
        ASSERT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(Entries().size(), 3u);
        EXPECT_EQ(LastBookEntryDate, date);
        // Opened without a date, so it has to take the one just remembered.
        const TdlgAdvancePaymentsWizz next;
        EXPECT_EQ(next.dtEntryDate->Date(), date);
    }
};
// The double-entry wrapper around the dialog's fixture, so that one scenario can run over both
// kinds of tables.
class AdvancePaymentsWizzDialogDoubleEntry : public TDoubleEntryWizz<AdvancePaymentsWizzDialog> {};

TEST_F(AdvancePaymentsWizzDialog, TheCountIsOfTheEntriesBookedAndTheirDateIsTheLastEntryDate)
{
    ExpectTheCountBookedAndTheLastEntryDate();
}

TEST_F(AdvancePaymentsWizzDialogDoubleEntry, TheCountIsOfTheEntriesBookedAndTheirDateIsTheLastEntryDate)
{
    ExpectTheCountBookedAndTheLastEntryDate();
}

// A double-entry file without the voucher type of a bank receipt, which
// every advance is: OK names the type in Slovak before anything is
// written; the wizard stays open.
TEST_F(AdvancePaymentsWizzDialogDoubleEntry, AMissingVoucherTypeIsNamedBeforeAnythingIsWritten)
{
    Db->Exec(QStringLiteral("delete from VoucherTypes where VoucherTypeId = %1").arg(vtBankIncome));
    TdlgAdvancePaymentsWizz dialog(nullptr, EntryDate());
    dialog.show();
    dialog.cboxBankAccount->setCurrentIndex(dialog.cboxBankAccount->findData(Current.BankAccountId));
    // Three owners are ticked and have plans, so the missing voucher type is the one thing left to
    // stop the run.
    EXPECT_EQ(dialog.pnlCheckedOwnerCount->text(), QStringLiteral("3"));
    Press(dialog);
    ASSERT_EQ(Messages.size(), 1u);
    EXPECT_EQ(Messages[0].Caption, QStringLiteral("Upozornenie"));
    EXPECT_EQ(Messages[0].Text, QStringLiteral("V databáze chýba typ dokladu 1 „Bankový doklad - príjem“.   \r\n\n"
                                               "Doklady tohto typu nie je možné vytvoriť.   "));
    // Detail is empty because the problem was found by a check beforehand and not reported as an
    // error of the database.
    EXPECT_TRUE(Messages[0].Detail.isEmpty());
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.FirstEntryId, -1);
    EXPECT_TRUE(Entries().empty());
}

TEST_F(AdvancePaymentsWizzDialog, TheUserTicksTheOwnersAndBooksTheirAdvances)
{
    TdlgAdvancePaymentsWizz dialog(nullptr, EntryDate());
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Hromadné zálohy od vlastníkov"));
    EXPECT_EQ(dialog.dtEntryDate->Date(), EntryDate());
    EXPECT_EQ(dialog.dtFromPeriod->Date(), March());
    ASSERT_EQ(dialog.cboxBankAccount->count(), 2);
    dialog.cboxBankAccount->setCurrentIndex(dialog.cboxBankAccount->findData(Current.BankAccountId));
    // The rows go up by floor: the garage of floor -1, flat 1, then flat 3 of floor 1. Ownership 2
    // is missing, as it does not count for March. The sum is 7.50 + 110 + 5 = 122.50.
    EXPECT_EQ(OwnerRows(dialog), (std::vector<QString>{QStringLiteral("SVB Lipová||"), QStringLiteral("Lipová 12||"),
                                                       QStringLiteral("S - Garáž 4|Šimková|7,50 € "),
                                                       QStringLiteral("P - Byt 1|Horváth|110,00 € "),
                                                       QStringLiteral("1 - Byt 3|Peter Novák|5,00 € ")}));
    EXPECT_EQ(dialog.pnlCheckedOwnerCount->text(), QStringLiteral("3"));
    EXPECT_EQ(dialog.pnlSumEstAdvance->text(), QStringLiteral("122,50"));
    EXPECT_FALSE(dialog.pnlInvalidInputData->isVisible());
    SaveScreenshot(dialog, QStringLiteral("advance-payments-wizard.png"));

    // Everybody unticked: count 0, sum 0, and OK warns.
    const TTreeNode root = dialog.vst->First();
    // Unticking the house row passes down to every owner below it.
    dialog.vst->SetCheckState(root, Qt::Unchecked);
    EXPECT_EQ(dialog.pnlCheckedOwnerCount->text(), QStringLiteral("0"));
    EXPECT_EQ(dialog.pnlSumEstAdvance->text(), QStringLiteral("0,00"));
    Press(dialog);
    ASSERT_EQ(Messages.size(), 1u);
    EXPECT_EQ(Messages[0].Caption, QStringLiteral("Upozornenie"));
    EXPECT_EQ(Messages[0].Text, QStringLiteral("Nie je vybratý žiadny vlastník.   "));

    // December of the year before has no plans: "? ? ?" and a warning.
    dialog.dtFromPeriod->SetDate(D(2010, 12, 1));
    // The owners were all unticked a moment ago; an unknown sum in place of 0,00 shows that a
    // change of the month ticks them again.
    EXPECT_EQ(dialog.pnlSumEstAdvance->text(), QStringLiteral("? ? ?"));
    EXPECT_TRUE(dialog.pnlInvalidInputData->isVisible());
    // Index 3 is flat 1, after the house, the entrance and the garage.
    EXPECT_TRUE(OwnerRows(dialog)[3].endsWith(QStringLiteral("|Horváth|? ? ?    ")));
    Press(dialog);
    ASSERT_EQ(Messages.size(), 1u);
    EXPECT_EQ(Messages[0].Text, QStringLiteral("Niektorý z vlastníkov nemá na zvolené obdobie vytvorený predpis.   "));
    EXPECT_TRUE(Entries().empty());

    // A new entry date applies the paid month again; Flat 3 unticked; No, then Yes.
    dialog.dtEntryDate->SetDate(D(2011, 3, 11));
    // The period set by hand to December gives way: the new entry date works out the month afresh.
    EXPECT_EQ(dialog.dtFromPeriod->Date(), March());
    TTreeNode flat3 = dialog.vst->FindNode(nkOwner, 3);
    ASSERT_NE(flat3, NoNode);
    dialog.vst->SetCheckState(flat3, Qt::Unchecked);
    // Two of three are left, so the change of the date ticked everybody again as well.
    EXPECT_EQ(dialog.pnlCheckedOwnerCount->text(), QStringLiteral("2"));
    Answer = TMsgResult::No;
    Press(dialog);
    ASSERT_EQ(Messages.size(), 1u);
    EXPECT_EQ(Messages[0].Caption, QStringLiteral("Potvrdenie"));
    EXPECT_TRUE(Messages[0].Text.contains(QStringLiteral("2  bankové doklady")));
    // The question names the account just as the box shows it, so the user confirms the one
    // chosen.
    EXPECT_TRUE(Messages[0].Text.contains(dialog.cboxBankAccount->currentText()));
    EXPECT_TRUE(Entries().empty());
    // The id of the first entry stays at -1 until a run is committed; the ids of a run rolled back
    // are not given out.
    EXPECT_EQ(dialog.FirstEntryId, -1);
    Answer = TMsgResult::Yes;
    Press(dialog);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    const std::vector<TBookEntryRec> entries = Entries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(dialog.FirstEntryId, entries[0].BookEntryId);
    EXPECT_EQ(entries[0].OwnerId, 4); // in the order of the tree
    EXPECT_EQ(entries[1].OwnerId, 1);
    // The garage's 7.50 and flat 1's 110; flat 3's 5 is left out.
    EXPECT_DOUBLE_EQ(entries[0].Payment + entries[1].Payment, 117.5);
}

// On the fund's account the garage's plan comes to 0,00: ticked alone, it
// leaves nothing to book.
TEST_F(AdvancePaymentsWizzDialog, OwnersWhoseAdvancesComeToNothingBookNothing)
{
    TdlgAdvancePaymentsWizz dialog(nullptr, EntryDate());
    dialog.show();
    dialog.cboxBankAccount->setCurrentIndex(dialog.cboxBankAccount->findData(Fund.BankAccountId));
    // The garage stays ticked. The count of 0 below therefore comes from its zero advance, and OK
    // refuses in the same words as when nobody is ticked.
    for (const int32_t owner : {1, 3})
        dialog.vst->SetCheckState(dialog.vst->FindNode(nkOwner, owner), Qt::Unchecked);
    EXPECT_EQ(dialog.pnlCheckedOwnerCount->text(), QStringLiteral("0"));
    EXPECT_EQ(dialog.pnlSumEstAdvance->text(), QStringLiteral("0,00"));
    Press(dialog);
    ASSERT_EQ(Messages.size(), 1u);
    EXPECT_EQ(Messages[0].Caption, QStringLiteral("Upozornenie"));
    EXPECT_EQ(Messages[0].Text, QStringLiteral("Nie je vybratý žiadny vlastník.   "));
    EXPECT_TRUE(Entries().empty());
    EXPECT_TRUE(dialog.isVisible());
}

TEST_F(AdvancePaymentsWizzDialog, WithoutABankAccountNothingIsBooked)
{
    {
        // The block ends the transaction before the dialog is opened, so the wizard reads a
        // database already without accounts.
        TTransaction tx;
        tx.StartTransaction();
        DeleteBankAccount(&tx, Current);
        DeleteBankAccount(&tx, Fund);
        tx.Commit();
    }
    TdlgAdvancePaymentsWizz dialog(nullptr, EntryDate());
    dialog.show();
    EXPECT_EQ(dialog.cboxBankAccount->count(), 0);
    Press(dialog);
    ASSERT_EQ(Messages.size(), 1u);
    // A missing account is a required field left empty, with a caption of its own, and is reported
    // instead of the refusals about owners.
    EXPECT_EQ(Messages[0].Caption, QStringLiteral("Zápis zamietnutý"));
    EXPECT_TRUE(Messages[0].Text.contains(QStringLiteral("Bankový účet")));
    EXPECT_TRUE(Entries().empty());
    EXPECT_TRUE(dialog.isVisible());
}

} // namespace

// Without the mouse: Space ticks an owner or, on the house row, everybody;
// Escape closes the wizard and nothing is booked.
TEST_F(AdvancePaymentsWizzDialog, TheOwnersAreTickedByKeyboard)
{
    TdlgAdvancePaymentsWizz dialog(nullptr, EntryDate());
    dialog.show();
    // A widget gets the keyboard focus only in the active window, so this comes before setFocus.
    QApplication::setActiveWindow(&dialog);
    dialog.cboxBankAccount->setCurrentIndex(dialog.cboxBankAccount->findData(Current.BankAccountId));
    ASSERT_EQ(dialog.pnlCheckedOwnerCount->text(), QStringLiteral("3"));
    const TTreeNode flat3 = dialog.vst->FindNode(nkOwner, 3);
    ASSERT_NE(flat3, NoNode);
    dialog.vst->Select(flat3);
    dialog.vst->setFocus();
    QTest::keyClick(dialog.vst, Qt::Key_Space);
    EXPECT_EQ(dialog.vst->CheckState(flat3), Qt::Unchecked);
    EXPECT_EQ(dialog.pnlCheckedOwnerCount->text(), QStringLiteral("2"));
    QTest::keyClick(dialog.vst, Qt::Key_Space);
    EXPECT_EQ(dialog.pnlCheckedOwnerCount->text(), QStringLiteral("3"));
    // The first node is the house row; with everybody ticked, Space there unticks all three at
    // once.
    dialog.vst->Select(dialog.vst->First());
    QTest::keyClick(dialog.vst, Qt::Key_Space);
    EXPECT_EQ(dialog.pnlCheckedOwnerCount->text(), QStringLiteral("0"));
    // The key goes to the tree, which has the focus, and must be passed on from there for the
    // dialog to close.
    QTest::keyClick(dialog.vst, Qt::Key_Escape);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    // Rejected is also the result of a dialog not yet closed, so it is the visibility that shows
    // Escape worked.
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(Entries().empty());
}

// A file of version 3 upgraded to the current version whose fixed item 2 of
// the owners' advances was deleted (a file of an old program could lack it).
class AdvancePaymentsWizzUpgraded : public TAgendaRulesTest {
protected:
    // Owns the file on disk; SetUp replaces its content while the path stays the same.
    TTestDatabase Db{QStringLiteral("Dom.d11")};

    void SetUp() override
    {
        // The order matters: the connection is closed before its file is removed, the old-version
        // file is made at the same path, and it is upgraded before the item is deleted, so the
        // upgrade works on a complete file.
        Db.Dm().Disconnect();
        QFile::remove(Db.Path());
        MakeNewDatabase(Db.Path(), TBookkeeping::SingleEntry, TNewDbFixture::V3);
        ASSERT_TRUE(Db.Dm().Connect()) << Db.Dm().LastConnectError().toStdString();
        const TUpgradeOutcome upgraded = UpgradeDatabaseFile(Db.Dm(), RequiredDbVersion);
        ASSERT_TRUE(upgraded.Ok()) << upgraded.ErrorText.toStdString();
        Db.Exec(QStringLiteral("delete from Purposes where PurposeId = %1").arg(fpAdvancePayment));
        TAgendaRulesTest::SetUp();
        // Read last, from the upgraded file, so that the shared settings do not describe the
        // database that was replaced.
        LoadDbSettings(Db.Dm(), DbSettings, IsEuroYear());
    }
};

// OK names the missing item in Slovak before anything is written: the
// database stays as it was and the wizard open.
TEST_F(AdvancePaymentsWizzUpgraded, TheMissingItemIsNamedBeforeAnythingIsWritten)
{
    // A copy of the rows of the whole database: compared at the end, it would show a write to any
    // table, not just to the book entries.
    const QStringList before = AllRows();
    TdlgAdvancePaymentsWizz dialog(nullptr, EntryDate());
    dialog.show();
    // Drops whatever was caught before the click, so the one message expected below comes from OK.
    Messages.clear();
    dialog.btnOK->click();
    ASSERT_EQ(Messages.size(), 1u);
    EXPECT_EQ(Messages[0].Caption, QStringLiteral("Upozornenie"));
    EXPECT_EQ(Messages[0].Text, QStringLiteral("V databáze chýba účtovná položka 2 „Zálohy od vlastníkov“.   \r\n\n"
                                               "Doklady s ňou nie je možné vytvoriť.   "));
    EXPECT_TRUE(Messages[0].Detail.isEmpty());
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.FirstEntryId, -1);
    EXPECT_EQ(AllRows(), before);
}
