// The pairing of unassigned bank entries with advances, receivables and
// liabilities, checked in the database.

#include "db/FixedRows.h"
#include "tests/bookkeeping/PairingFixture.h"

#include <gtest/gtest.h>

namespace {

// Checks how bank entries are matched by variable symbol and amount, first the reading of the
// symbol and the wording of the question, then whole runs against the database. A run test stores
// its receivables, liabilities and unassigned entries, calls the fixture's Pair, which commits one
// run, and compares the returned counts with rows read by SQL. The amounts are picked against the
// plans of the fixture, 1300 for Novák and 50 for Kováčová, alone or added to receivables. Since
// the inserts are committed, tests that loop over cases in one database remove an entry before the
// next case or use new symbols.
TEST(PairingVarSymbol, IsReadFromTheDescription)
{
    // The digits must follow "VS:" directly, so a space after the colon gives no symbol. Leading
    // zeros are dropped, which turns 000 into an empty symbol, and the first of two symbols wins.
    const struct {
        const char *description, *symbol;
    } cases[] = {
        {"Platba  VS:0012345  ŠS:", "12345"},
        {"VS:42", "42"},
        {"a VS:12 VS:34", "12"},
        {"Platba  VS: 12", ""},
        {"VS:000  ŠS:1", ""},
        {"Platba bez symbolu", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ExtractVarSymbol(QString::fromUtf8(c.description)), QString::fromUtf8(c.symbol)) << c.description;
}

TEST(PairingQuestion, NamesTheCountsInTheirForms)
{
    TPairingCounts counts;
    counts.Advances = 1;
    counts.Liabilities = 3;
    // Owner and partner receivables are added up in one line of the question: 4 + 1 = 5. With 1
    // advance and 3 liabilities, the test meets the singular, the form for a few and the form for
    // many.
    counts.OwnerReceivables = 4;
    counts.PartnerReceivables = 1;
    counts.NotPaired = 2;
    EXPECT_EQ(PairingQuestionText(counts),
              QStringLiteral("Súhlasíte s tým, aby boli spárované nasledovné doklady:    \r\n\n"
                             "                      1 záloha od vlastníka\r\n"
                             "                      3 záväzky\r\n"
                             "                      5 pohľadávok\r\n\n"
                             "      ( Nepodarilo sa spárovať 2 doklady )"));
}

using PairingRun = TPairingTest;

TEST_F(PairingRun, AnAdvanceIsFoundByTheOwnersSymbolWithoutLeadingZeros)
{
    // The two zeros before 12345 must not matter, and 1300 is exactly the month's plan, so no
    // tolerance is needed.
    const TBookEntryRec e = Unassigned(EncodeDate(2011, 3, 10), 1300, QStringLiteral("NOVAK JAN  VS:0012345  ŠS:"));
    const TPairingCounts counts = Pair();
    EXPECT_EQ(counts.Paired, 1);
    EXPECT_EQ(counts.Advances, 1);
    // Purpose 2 is the advance. The period starts on the first day of the payment's month, its end
    // stays null and prints as nothing, and the bank's text gives way to the month, the flat and
    // the name.
    EXPECT_EQ(Rows(QStringLiteral("select PurposeId, OwnerId, FromPeriod, ToPeriod, Payment, Description "
                                  "from BookEntries where BookEntryId = %1")
                       .arg(e.BookEntryId)),
              QStringList{QStringLiteral("2|%1|2011-03-01||1300.00|03/11 - 007 Novák").arg(Novak.OwnerId)});
    // The split repeats the plan: 1000 + 200 + 100 = 1300.
    EXPECT_EQ(SplitOf(e.BookEntryId), (QStringList{QStringLiteral("%1|1000.00").arg(Heating.ServiceId),
                                                   QStringLiteral("%1|200.00").arg(Lift.ServiceId),
                                                   QStringLiteral("%1|100.00").arg(Fund.ServiceId)}));
}

TEST_F(PairingRun, ReceivablesOfOneOwnerSplitTheEntryIntoOneEntryEach)
{
    // The zero is on the receivable's side this time; both invoice numbers still match the symbol
    // 12345.
    const TReceivableRec first = AReceivable(Novak.OwnerId, QStringLiteral("012345"), 110001, 30);
    const TReceivableRec second = AReceivable(Novak.OwnerId, QStringLiteral("12345"), 110002, 20);
    // 50 is neither receivable alone but their sum, 30 + 20, so the entry pays both.
    const TBookEntryRec e = Unassigned(EncodeDate(2011, 3, 10), 50, QStringLiteral("VS:12345"));
    // An entry without a symbol, placed after the split one to show how its sequence number moves.
    const TBookEntryRec after = Unassigned(EncodeDate(2011, 3, 10), 7, QStringLiteral("bez symbolu"));
    const TPairingCounts counts = Pair();
    // Paired counts bank entries and OwnerReceivables counts documents, so one entry paying two
    // receivables gives 1 and 2.
    EXPECT_EQ(counts.Paired, 1);
    EXPECT_EQ(counts.NotPaired, 1);
    EXPECT_EQ(counts.OwnerReceivables, 2);
    const QString owner = QString::number(Novak.OwnerId);
    // The split entry now takes two sequence numbers, which pushes the following entry to 110003.
    // Receivables that are not statements keep purpose 1, so the link to the receivable is what
    // marks them as paired.
    EXPECT_EQ(Journal(), (QStringList{QStringLiteral("110001|1|%1|%2|-1|30.00").arg(owner).arg(first.ReceivableId),
                                      QStringLiteral("110002|1|%1|%2|-1|20.00").arg(owner).arg(second.ReceivableId),
                                      QStringLiteral("110003|1|-1|-1|-1|7.00")}));
    // The first part reuses the row of the bank entry and keeps its id; the second part is a new
    // row.
    EXPECT_EQ(Rows(QStringLiteral("select BookEntryId from BookEntries where SequenceNr = 110001")),
              QStringList{QString::number(e.BookEntryId)});
    EXPECT_EQ(Rows(QStringLiteral("select BookEntryId from BookEntries where SequenceNr = 110003")),
              QStringList{QString::number(after.BookEntryId)});
    // Both parts have their own splits, which add up to the 50 received.
    EXPECT_EQ(Rows(QStringLiteral("select p.ServiceId, sum(p.Payment) from ServicePayments p join BookEntries b on "
                                  "b.BookEntryId = p.BookEntryId where b.ReceivableId is not null group by 1")),
              QStringList{QStringLiteral("%1|50.00").arg(Heating.ServiceId)});
}

TEST_F(PairingRun, AnAdvanceWithTheOwnersReceivablesIsOneGroup)
{
    const TReceivableRec r = AReceivable(Kovacova.OwnerId, QStringLiteral("777"), 110001, 30);
    // 80 is the monthly plan of 50 and the receivable of 30 together; neither fits the amount
    // alone.
    const TBookEntryRec e = Unassigned(EncodeDate(2011, 3, 10), 80, QStringLiteral("VS:777"));
    const TPairingCounts counts = Pair();
    EXPECT_EQ(counts.Paired, 1);
    EXPECT_EQ(counts.Advances, 1);
    EXPECT_EQ(counts.OwnerReceivables, 1);
    const QString owner = QString::number(Kovacova.OwnerId);
    // The advance comes first and the receivable second.
    EXPECT_EQ(Journal(), (QStringList{QStringLiteral("110001|2|%1|-1|-1|50.00").arg(owner),
                                      QStringLiteral("110002|1|%1|%2|-1|30.00").arg(owner).arg(r.ReceivableId)}));
    // The original row has become the advance, so its split is the plan's 40 + 10 and the
    // receivable's 30 is not in it.
    EXPECT_EQ(SplitOf(e.BookEntryId), (QStringList{QStringLiteral("%1|40.00").arg(Heating.ServiceId),
                                                   QStringLiteral("%1|10.00").arg(Fund.ServiceId)}));
}

TEST_F(PairingRun, ADifferenceFromThePlanIsToleratedOnlyWithTheSurname)
{
    // The entry of 1290 is 10 short of the plan. A tolerance of 10 still accepts it, 9 does not,
    // and 0 asks for the exact sum. The last case is within the tolerance but lacks the surname,
    // which NOVAK satisfies without the accent and in capitals.
    const struct {
        int tolerance;
        const char *text;
        bool paired;
    } cases[] = {
        {10, "NOVAK JAN  VS:12345", true},
        {9, "NOVAK JAN  VS:12345", false},
        {0, "NOVAK JAN  VS:12345", false},
        {10, "HORVATH  VS:12345", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.tolerance);
        const TBookEntryRec e = Unassigned(EncodeDate(2011, 3, 10), 1290, QString::fromUtf8(c.text));
        const TPairingCounts counts = Pair(c.tolerance);
        EXPECT_EQ(counts.Paired, c.paired ? 1 : 0);
        // A refused entry keeps purpose 1 and its payment; an accepted one keeps the 1290 received
        // instead of the planned 1300.
        EXPECT_EQ(
            Rows(
                QStringLiteral("select PurposeId, Payment from BookEntries where BookEntryId = %1").arg(e.BookEntryId)),
            QStringList{c.paired ? QStringLiteral("2|1290.00") : QStringLiteral("1|1290.00")});
        TCommitted tx;
        // Without this, the NOVAK entries refused at 9 and 0 would fit in the last case, where the
        // tolerance is 10 again, and spoil its count.
        DeleteBookEntry(tx, e);
    }
}

TEST_F(PairingRun, AnOwnerLeavingAtTheEndOfThePaymentsMonthPaysTheNextMonth)
{
    // Under this rule the payment of 20 March belongs to April, a month that begins just after the
    // owner's last day, 31 March.
    AMaturityRule(EncodeDate(2011, 1, 1), false);
    Kovacova.ToDate = EncodeDate(2011, 3, 31);
    UpdateOwner(TCommitted(), Kovacova);
    const TBookEntryRec e = Unassigned(EncodeDate(2011, 3, 20), 50, QStringLiteral("VS:777"));
    EXPECT_EQ(Pair().Advances, 1);
    // The advance is booked to April although the owner's ToDate is the day before; the leaving
    // date does not turn the payment away.
    EXPECT_EQ(
        Rows(QStringLiteral("select PurposeId, FromPeriod from BookEntries where BookEntryId = %1").arg(e.BookEntryId)),
        QStringList{QStringLiteral("2|2011-04-01")});
}

TEST_F(PairingRun, ARepairFundAccountExpectsTheRepairFundPartOnly)
{
    TBankAccountRec fundAccount = Bank;
    // The copy of the main account must not keep its id; the insert supplies a new one, which the
    // cases below use.
    fundAccount.BankAccountId = -1;
    fundAccount.AccountName = QStringLiteral("Fond opráv");
    fundAccount.AccountTag = QStringLiteral("FO");
    fundAccount.AccountNr = QStringLiteral("654321");
    // This flag divides the plan between the accounts: the fund account expects the repair fund's
    // 100 and the other account the remaining 1200.
    fundAccount.IsRenewalFund = true;
    fundAccount.Sequence = 2;
    fundAccount = Stored(InsertBankAccount, fundAccount);
    // The whole 1300 is refused on either account, since neither expects the full plan once a fund
    // account exists.
    const struct {
        int32_t account;
        double payment;
        bool paired;
    } cases[] = {
        {fundAccount.BankAccountId, 100, true},
        {fundAccount.BankAccountId, 1300, false},
        {Bank.BankAccountId, 1200, true},
        {Bank.BankAccountId, 1300, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.payment);
        const TBookEntryRec e =
            Unassigned(EncodeDate(2011, 3, 10), c.payment, QStringLiteral("VS:12345"), true, c.account);
        EXPECT_EQ(Pair().Advances, c.paired ? 1 : 0);
        if (c.paired) {
            // The split holds just the part of the plan that belongs to this account, so its sum
            // is the payment, 100.00 or 1200.00.
            EXPECT_EQ(Rows(QStringLiteral("select sum(Payment) from ServicePayments where BookEntryId = %1")
                               .arg(e.BookEntryId)),
                      QStringList{QString::number(c.payment, 'f', 2)});
        }
        TCommitted tx;
        DeleteBookEntry(tx, e);
    }
}

TEST_F(PairingRun, AWithoutAFundAccountTheWholePlanIsExpected)
{
    // The counterpart of the fund account test: with one ordinary account, 1200 is 100 short and
    // stays unpaired, while 1300 is accepted.
    Unassigned(EncodeDate(2011, 3, 10), 1200, QStringLiteral("VS:12345"));
    Unassigned(EncodeDate(2011, 3, 11), 1300, QStringLiteral("VS:12345"));
    const TPairingCounts counts = Pair();
    EXPECT_EQ(counts.Advances, 1);
    EXPECT_EQ(counts.NotPaired, 1);
    EXPECT_EQ(Rows(QStringLiteral("select Payment from BookEntries where PurposeId = 2")),
              QStringList{QStringLiteral("1300.00")});
}

TEST_F(PairingRun, TwoCandidatesOfTheAmountLeaveTheEntryUnpaired)
{
    // Two receivables with the same number and amount. Either would explain the 80 and nothing
    // tells which was paid, so the run must not choose.
    AReceivable(-1, QStringLiteral("555"), 110001, 80);
    AReceivable(-1, QStringLiteral("555"), 110002, 80);
    const TBookEntryRec e = Unassigned(EncodeDate(2011, 3, 10), 80, QStringLiteral("VS:555"));
    const TPairingCounts counts = Pair();
    EXPECT_EQ(counts.Paired, 0);
    EXPECT_EQ(counts.NotPaired, 1);
    // The sequence number is still 1: a run that pairs nothing does not renumber the journal.
    EXPECT_EQ(Journal(), QStringList{QStringLiteral("1|1|-1|-1|-1|80.00")});
    EXPECT_TRUE(SplitOf(e.BookEntryId).isEmpty());
}

TEST_F(PairingRun, ALiabilityTurnsTheEntryIntoItsPayment)
{
    // Zeros are ignored in the liability's invoice number too, so 000987 answers to VS:987. The
    // entry is a payment out, hence false for income.
    const TLiabilityRec l = ALiability(QStringLiteral("000987"), 110001, 80);
    const TBookEntryRec e = Unassigned(EncodeDate(2011, 3, 10), 80, QStringLiteral("VS:987"), false);
    const TPairingCounts counts = Pair();
    EXPECT_EQ(counts.Liabilities, 1);
    // The purpose stays 1, so the liability's id marks the entry as paired. The period starts on 1
    // January as the liability's does, not in March when the money left, and the description is
    // made from the liability.
    EXPECT_EQ(
        Rows(QStringLiteral("select IsIncome, PurposeId, LiabilityId, FromPeriod, Payment, Description "
                            "from BookEntries where BookEntryId = %1")
                 .arg(e.BookEntryId)),
        QStringList{
            QStringLiteral("0|1|%1|2011-01-01|80.00|DF11-01 - Oprava výťahu (Tepláreň a.s.)").arg(l.LiabilityId)});
    // The whole sum goes to the service named on the liability.
    EXPECT_EQ(SplitOf(e.BookEntryId), QStringList{QStringLiteral("%1|80.00").arg(Lift.ServiceId)});
}

TEST_F(PairingRun, AStatementReceivableIsSplitByItsServices)
{
    // The symbol 4444 is the number of the receivable, not the owner's own 12345, so the entry is
    // found through the document.
    const TReceivableRec r = AReceivable(Novak.OwnerId, QStringLiteral("4444"), 110001, 75, true,
                                         {{Heating.ServiceId, 60}, {Fund.ServiceId, 15}});
    const TBookEntryRec e = Unassigned(EncodeDate(2011, 3, 10), 75, QStringLiteral("VS:4444"));
    EXPECT_EQ(Pair().OwnerReceivables, 1);
    // A statement gets purpose 3, where other receivables stay at 1.
    EXPECT_EQ(Rows(QStringLiteral("select PurposeId, OwnerId, ReceivableId from BookEntries where BookEntryId = %1")
                       .arg(e.BookEntryId)),
              QStringList{QStringLiteral("3|%1|%2").arg(Novak.OwnerId).arg(r.ReceivableId)});
    // The split follows the receivable's own amounts, 60 + 15 = 75, not the owner's monthly plan.
    EXPECT_EQ(SplitOf(e.BookEntryId), (QStringList{QStringLiteral("%1|60.00").arg(Heating.ServiceId),
                                                   QStringLiteral("%1|15.00").arg(Fund.ServiceId)}));
}

TEST_F(PairingRun, AGroupWhoseSecondMemberCannotBeSplitWritesNothing)
{
    // A statement receivable without its services cannot be split; with
    // them the same group pairs.
    const struct {
        bool withServices;
        int paired;
    } cases[] = {{false, 0}, {true, 1}};
    // The number serves as voucher number and as symbol. The first pass uses symbol 110001 and
    // vouchers 110001 and 110002, the second starts at 110003, so it does not meet the receivables
    // left from the first.
    int32_t voucherNr = 110001;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.withServices);
        const QString symbol = QString::number(voucherNr);
        // Changes the owner in the database; the returned copy is dropped, so Novak keeps the old
        // symbol, and the code below needs just the OwnerId.
        WithSymbol(Novak, symbol);
        AReceivable(Novak.OwnerId, symbol, voucherNr++, 30);
        // An empty list really means no services. Leaving the argument out would add one line for
        // heating with the whole payment, and the receivable could then be split.
        AReceivable(Novak.OwnerId, symbol, voucherNr++, 20, true,
                    c.withServices ? std::vector<std::pair<int32_t, double>>{{Lift.ServiceId, 20}}
                                   : std::vector<std::pair<int32_t, double>>{});
        // 50 is 30 + 20, so the amount fits the group in both passes and the missing services
        // alone make the difference.
        const TBookEntryRec e = Unassigned(EncodeDate(2011, 3, 10), 50, QStringLiteral("VS:") + symbol);
        const QStringList before = Journal();
        const TPairingCounts counts = Pair();
        EXPECT_EQ(counts.Paired, c.paired);
        EXPECT_EQ(counts.NotPaired, 1 - c.paired);
        EXPECT_EQ(counts.Receivables(), 2 * c.paired);
        if (c.paired == 0) {
            // The first receivable could be written by itself, so an unchanged journal shows that
            // the group is taken whole or not at all.
            EXPECT_EQ(Journal(), before);
            EXPECT_TRUE(SplitOf(e.BookEntryId).isEmpty());
            // Left in place, this entry would be counted as unpaired in the second pass, which
            // expects none.
            DeleteBookEntry(TCommitted(), e);
        } else {
            EXPECT_EQ(
                Rows(QStringLiteral("select count(*), sum(Payment) from BookEntries where ReceivableId is not null")),
                QStringList{QStringLiteral("2|50.00")});
        }
    }
}

// A file without the fixed item an advance or a statement payment is booked
// to (an upgraded one) leaves such an entry unpaired and names the item;
// a liability still pairs.
TEST_F(PairingRun, AnEntryOfAFixedItemTheFileLacksStaysUnpairedAndNamesIt)
{
    // The rows that refer to the item go before the item itself.
    Db->Exec(QStringLiteral("delete from PurposeServices where PurposeId = %1").arg(fpAdvancePayment));
    Db->Exec(QStringLiteral("delete from Purposes where PurposeId = %1").arg(fpAdvancePayment));
    ALiability(QStringLiteral("000987"), 110001, 80);
    const TBookEntryRec advance =
        Unassigned(EncodeDate(2011, 3, 10), 1300, QStringLiteral("NOVAK JAN  VS:0012345  ŠS:"));
    Unassigned(EncodeDate(2011, 3, 11), 80, QStringLiteral("VS:987"), false);
    // Read twice, before and after the run, so it is a function and not a stored result.
    const auto advanceRow = [&] {
        return Rows(QStringLiteral("select PurposeId, OwnerId, Payment from BookEntries where BookEntryId = %1")
                        .arg(advance.BookEntryId));
    };
    const QStringList advanceBefore = advanceRow();
    const TPairingCounts counts = Pair();
    EXPECT_EQ(counts.Paired, 1);
    EXPECT_EQ(counts.Liabilities, 1);
    EXPECT_EQ(counts.Advances, 0);
    EXPECT_EQ(counts.NotPaired, 1);
    // The text still gives the number and name of the item although its row has been deleted, so
    // they cannot come from that row.
    EXPECT_EQ(counts.MissingItem, QStringLiteral("V databáze chýba účtovná položka 2 „Zálohy od vlastníkov“.   \r\n\n"
                                                 "Doklady s ňou nie je možné vytvoriť.   "));
    // The notice comes last, after the line about unpaired vouchers and an empty line.
    EXPECT_TRUE(PairingQuestionText(counts).endsWith(QStringLiteral(" )\r\n\n") + counts.MissingItem));
    EXPECT_EQ(advanceRow(), advanceBefore);
    EXPECT_TRUE(SplitOf(advance.BookEntryId).isEmpty());
}

TEST_F(PairingRun, TheCountsAreWhatWasWritten)
{
    // Four of the six entries below have a match: two monthly plans, this receivable and the
    // liability. The 99 carries a known symbol but fits no amount, and the 10 has no symbol.
    AReceivable(-1, QStringLiteral("31"), 110001, 31);
    ALiability(QStringLiteral("41"), 110001, 41);
    Unassigned(EncodeDate(2011, 3, 1), 1300, QStringLiteral("VS:12345"));
    Unassigned(EncodeDate(2011, 3, 2), 50, QStringLiteral("VS:777"));
    Unassigned(EncodeDate(2011, 3, 3), 31, QStringLiteral("VS:31"));
    Unassigned(EncodeDate(2011, 3, 4), 41, QStringLiteral("VS:41"), false);
    Unassigned(EncodeDate(2011, 3, 5), 99, QStringLiteral("VS:12345"));
    Unassigned(EncodeDate(2011, 3, 6), 10, QStringLiteral("bez symbolu"));
    const TPairingCounts counts = Pair();
    // Candidates are the paired and the unpaired entries together: 4 + 2 = 6.
    EXPECT_EQ(counts.Candidates, 6);
    EXPECT_EQ(counts.Paired, 4);
    EXPECT_EQ(counts.NotPaired, 2);
    // No entry here pays a group, so one paired entry is one row and the counts can be set against
    // the rows directly.
    EXPECT_EQ(Rows(QStringLiteral("select count(*) from BookEntries where PurposeId = 2")),
              QStringList{QString::number(counts.Advances)});
    EXPECT_EQ(Rows(QStringLiteral("select count(*) from BookEntries where LiabilityId is not null")),
              QStringList{QString::number(counts.Liabilities)});
    EXPECT_EQ(Rows(QStringLiteral("select count(*) from BookEntries where ReceivableId is not null")),
              QStringList{QString::number(counts.Receivables())});
    // Purpose 1 alone does not mean unpaired, because the entries of the liability and the
    // partner's receivable keep it too. Without both links, the 99 and the 10 remain.
    EXPECT_EQ(Rows(QStringLiteral("select count(*) from BookEntries where PurposeId = 1 and LiabilityId is null "
                                  "and ReceivableId is null")),
              QStringList{QStringLiteral("2")});
}

} // namespace
