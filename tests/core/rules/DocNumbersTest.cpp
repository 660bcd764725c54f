/*
 * Checks the numbering of vouchers, liabilities and receivables on small in-memory records: how a
 * number is split, written as text, read back and continued, and how sums are taken over document,
 * service and penalty lines. The numbering functions are handed plain local structs here, so a
 * test needs no table rows. The digit widths come from the global DbSettings, so tests that depend
 * on them hold a TDigits while they run. Where a widened setting must also reach the database, a
 * TTestDatabase is opened as well.
 */
#include "TestDatabase.h"
#include "core/base/ConvertError.h"
#include "core/rules/DocNumbering.h"
#include "core/state/DbSettings.h"
#include "db/DbError.h"
#include "tests/support/Dates.h"

#include <gtest/gtest.h>

namespace {

// Records with the fields the numbering reads, as the table readers fill them.
struct TBank {
    // Positive ids are bank accounts, 0 is the cash book and -2 the internal vouchers; -1 stands
    // for no book and gets number 0 and an empty text.
    int32_t BankAccountId = 0;
    // Starts the voucher text of a bank account, as in B-1/03/003. Cash and internal vouchers take
    // P-, V- or I- instead, whatever stands here.
    QString AccountTag;
    // Decides the period in the high part of a bank voucher number; with 30 the high part is the
    // month.
    int32_t Frequency = 0;
};
// The tests fill this by position and leave off the tail, so a field moved or inserted here shifts
// the meaning of their lists.
struct TEntry {
    int32_t BankAccountId = 0;
    bool IsIncome = false;
    TDateTime EntryDate = NullDate;
    // For a bank account it is period * 10000 + sequence, so 30002 is the second voucher of period
    // 3; for cash it is a plain count.
    int32_t VoucherNr = 0;
    int32_t SequenceNr = 0;
    // -1 means no link. An id of 0 already counts as a link, as DocumentSumsAndDays checks.
    int32_t LiabilityId = -1;
    int32_t ReceivableId = -1;
};
struct TDoc {
    // Stays 0 where single entry is tested; the double entry functions number each type as a
    // series of its own.
    int32_t VoucherTypeId = 0;
    int32_t PartnerId = -1;
    int32_t OwnerId = -1;
    QString InvoiceNr;
    int32_t VoucherNr = 0;
    TDateTime IssueDate = NullDate;
    double Payment = 0;
};
struct TSplit {
    int32_t DocumentId = 0;
    int32_t ServiceId = 0;
    double Payment = 0;
};
struct TPenal {
    int32_t DebtId = 0;
    int EventKind = 0;
    double EventAmount = 0;
    double Penalty = 0;
    double Minimum = 0;
    bool UseMinimum = false;
    bool IsPenalizable = true;
    bool IsPenaltyStop = false;
};

// Keeps the numbering settings of a test to itself.
struct TDigits {
    // A member initializer runs before the constructor's body, so this copy holds the settings as
    // they were before the three widths change.
    TDbSettings Saved = DbSettings;
    TDigits(int liab, int receiv, int internal)
    {
        DbSettings.LiabDigits = liab;
        DbSettings.ReceivDigits = receiv;
        DbSettings.InternalDigits = internal;
    }
    // Puts back the whole of DbSettings, so a width that the numbering itself raised during the
    // test is undone too.
    ~TDigits() { DbSettings = Saved; }
};

} // namespace

// The high part is the number divided by 10000 and the sequence is the remainder: 90007 gives 9
// and 7, while 12 has the high part 0.
TEST(DocNumbers, SplitAndJoin)
{
    EXPECT_EQ(SplitDocNumber(90007).High, 9);
    EXPECT_EQ(SplitDocNumber(90007).Sequence, 7);
    EXPECT_EQ(JoinDocNumber(9, 7), 90007);
    EXPECT_EQ(SplitDocNumber(12).High, 0);
    EXPECT_EQ(DocSequenceText(100123), "123");
}

TEST(DocNumbers, TextsAtYearBoundariesAndPaddings)
{
    struct TCase {
        int Liab, Receiv, Internal;
        int32_t Number;
        QString Liability, LiabilityPF, LiabilityOther, Receivable, ReceivablePH, Internal2;
    };
    // Liabilities and receivables show the year in two digits and pad the sequence to the set
    // width; internal numbers are not split. A width is a minimum and cuts nothing: 991234 with
    // three internal digits stays I-991234, while 5 becomes I-005.
    const TCase cases[] = {
        {2, 2, 2, 90001, "DF09-01", "PF09-01", "09-01", "VF09-01", "PH09-01", "I-90001"},
        {3, 2, 2, 90007, "DF09-007", "PF09-007", "09-007", "VF09-07", "PH09-07", "I-90007"},
        {3, 3, 4, 100100, "DF10-100", "PF10-100", "10-100", "VF10-100", "PH10-100", "I-100100"},
        {4, 4, 3, 991234, "DF99-1234", "PF99-1234", "99-1234", "VF99-1234", "PH99-1234", "I-991234"},
        {2, 2, 3, 5, "DF00-05", "PF00-05", "00-05", "VF00-05", "PH00-05", "I-005"},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Number);
        TDigits digits(c.Liab, c.Receiv, c.Internal);
        EXPECT_EQ(LiabilityNumberText(c.Number), c.Liability);
        // The kind picks the prefix: 7 gives PF, 8 gives ZV, and 3 leaves the bare year and
        // sequence.
        EXPECT_EQ(LiabilityNumberTextOfKind(c.Number, 7), c.LiabilityPF);
        EXPECT_EQ(LiabilityNumberTextOfKind(c.Number, 8), "ZV" + c.LiabilityOther);
        EXPECT_EQ(LiabilityNumberTextOfKind(c.Number, 3), c.LiabilityOther);
        EXPECT_EQ(ReceivableNumberText(c.Number), c.Receivable);
        EXPECT_EQ(ReceivableNumberTextOfKind(c.Number, 9), c.Receivable);
        EXPECT_EQ(ReceivableNumberTextOfKind(c.Number, 10), c.ReceivablePH);
        EXPECT_EQ(InternalVoucherNumberText(c.Number), c.Internal2);
        // Texts read back to their numbers.
        EXPECT_EQ(ParseLiabilityNumber(c.Liability), c.Number);
        EXPECT_EQ(ParseReceivableNumber(c.Receivable), c.Number);
        // The kind passed goes with the prefix of the text: 7 for PF09-007, 3 for the bare 09-007,
        // both read as 9 * 10000 + 7.
        EXPECT_EQ(ParseInvoiceNumberPF(c.LiabilityPF, 7), c.Number);
        EXPECT_EQ(ParseInvoiceNumberPF(c.LiabilityOther, 3), c.Number);
        EXPECT_EQ(ParseInvoiceNumberVF(c.ReceivablePH, 10), c.Number);
    }
    // Cash numbers are padded to three digits outside any TDigits; income is P, expense is V.
    EXPECT_EQ(CashVoucherNumberText(1, true), "P-001");
    EXPECT_EQ(CashVoucherNumberText(12, false), "V-012");
    EXPECT_EQ(CashVoucherNumberText(1234, false), "V-1234");
    EXPECT_EQ(BankVoucherNumberText("B-1", 90001), "B-1/09/001");
    EXPECT_EQ(BankVoucherNumberText("B-2", 120015), "B-2/12/015");
}

TEST(DocNumbers, VoucherCodesAndMasks)
{
    TDigits digits(2, 2, 3);
    // The second argument is the book the code belongs to. A bank code is joined from its last two
    // parts, 9 * 10000 + 1 here, while cash and internal codes give their count alone.
    EXPECT_EQ(ParseVoucherCode("B-1/09/001", 1), 90001);
    EXPECT_EQ(ParseVoucherCode("UCTA/12/123", 4), 120123);
    EXPECT_EQ(ParseVoucherCode("P-012", 0), 12);
    EXPECT_EQ(ParseVoucherCode("I-007", -2), 7);
    // With book -1 the text does not matter: the result is 0 and nothing is thrown.
    EXPECT_EQ(ParseVoucherCode("whatever", -1), 0);
    EXPECT_THROW(ParseVoucherCode("B-1/x9/001", 1), TConvertError);
    EXPECT_THROW(ParseLiabilityNumber("DF09-a1"), TConvertError);
    EXPECT_EQ(VoucherCodeMask(3, true), "UČET/XX/XXX");
    EXPECT_EQ(VoucherCodeMask(0, true), "P-XXX");
    EXPECT_EQ(VoucherCodeMask(0, false), "V-XXX");
    EXPECT_EQ(VoucherCodeMask(-2, false), "");
}

// Weekly periods belong to the date's own year and turn on Mondays, so they differ from ISO weeks:
// Friday 1 January 2010 is in week 1 and Monday 4 January opens week 2. An ISO week number would
// put the first days of that January in week 53.
TEST(DocNumbers, StatementPeriods)
{
    // Frequency 14 halves each month after the 14th: 14 March is 2 * 2 + 1 = 5 and 15 March is 6.
    // Frequencies 90, 180 and 360 count quarters, half-years and the year; 1 and 45 have no period
    // and give 0.
    const std::tuple<int, TDateTime, int> cases[] = {
        {1, D(2009, 6, 30), 0},
        {30, D(2009, 3, 15), 3},
        {14, D(2009, 3, 1), 5},
        {14, D(2009, 3, 14), 5},
        {14, D(2009, 3, 15), 6},
        {90, D(2009, 3, 31), 1},
        {90, D(2009, 4, 1), 2},
        {180, D(2009, 7, 1), 2},
        {360, D(2009, 12, 31), 1},
        {45, D(2009, 1, 1), 0},
        // Weekly: 1 January 2009 is a Thursday (ISO week 1).
        {7, D(2009, 1, 1), 1},
        {7, D(2009, 12, 31), 53},
        // 1 January 2010 is a Friday (ISO week 53 of 2009).
        {7, D(2010, 1, 1), 1},
        {7, D(2010, 1, 4), 2},
        {7, D(2010, 12, 31), 53},
        // 29 December 2008 lies in ISO week 1 of 2009.
        {7, D(2008, 12, 29), 53},
        {7, D(2008, 12, 28), 52},
    };
    for (const auto &[frequency, date, period] : cases)
        EXPECT_EQ(StatementPeriodOfFrequency(frequency, date), period)
            << frequency << " " << QDateFromDate(date).toString().toStdString();
}

TEST(DocNumbers, NextVoucherNumbersPerBook)
{
    TTestDatabase db(TTestDatabase::Schema::SingleEntry);
    TDigits digits(2, 2, 2);
    const std::vector<TBank> banks = {{0, "CASH", 0}, {1, "B-1", 30}, {2, "B-2", 14}, {-2, "INT", 0}};
    // The 2008 entries carry higher numbers than their 2009 counterparts would need, so counting
    // them by mistake would show in the results.
    std::vector<TEntry> entries = {
        {1, true, D(2009, 3, 2), 30001}, {1, false, D(2009, 3, 9), 30002}, {2, true, D(2009, 3, 10), 50004},
        {0, true, D(2009, 2, 1), 4},     {0, false, D(2008, 12, 31), 9},   {1, true, D(2008, 3, 2), 30007},
        {-2, false, D(2009, 5, 5), 99},
    };
    // Income and expense of a bank account share one series: 30001 and 30002 lead to 30003, and
    // 30007 of March 2008 is passed over.
    EXPECT_EQ(NextVoucherNumber(1, true, banks, entries, D(2009, 3, 15)), 30003);
    EXPECT_EQ(NextVoucherNumber(1, true, banks, entries, D(2009, 4, 1)), 40001);
    // 14 March still lies in half-month 5, where 50004 is the last; a day later the sixth period
    // opens at 60001.
    EXPECT_EQ(NextVoucherNumber(2, true, banks, entries, D(2009, 3, 14)), 50005);
    EXPECT_EQ(NextVoucherNumber(2, true, banks, entries, D(2009, 3, 15)), 60001);
    // Cash runs through the whole year, so February's 4 is followed by 5 in June. Income and
    // expense are counted apart: the only expense, 9, is of 2008, so expenses begin at 1.
    EXPECT_EQ(NextVoucherNumber(0, true, banks, entries, D(2009, 6, 1)), 5);
    EXPECT_EQ(NextVoucherNumber(0, false, banks, entries, D(2009, 6, 1)), 1);
    EXPECT_EQ(NextVoucherNumber(-1, false, banks, entries, D(2009, 6, 1)), 0);
    EXPECT_EQ(VoucherNumberText(banks, 30003, 1, true), "B-1/03/003");
    EXPECT_EQ(VoucherNumberText(banks, 1, 0, true), "P-001");
    EXPECT_EQ(VoucherNumberText(banks, 1, 0, false), "V-001");
    EXPECT_EQ(VoucherNumberText(banks, 0, -1, false), "");

    // The hundredth internal voucher widens InternalDigits, also in the database.
    EXPECT_EQ(NextVoucherNumber(-2, false, banks, entries, D(2009, 6, 1)), 100);
    EXPECT_EQ(DbSettings.InternalDigits, 3);
    EXPECT_EQ(db.Dm().GetSysInteger("InternalDigits", 0), 3);
    // The wider setting applies to earlier numbers too, so 7 is now written with three digits.
    EXPECT_EQ(VoucherNumberText(banks, 7, -2, false), "I-007");
}

TEST(DocNumbers, NextLiabilityAndReceivableNumbers)
{
    TTestDatabase db(TTestDatabase::Schema::SingleEntry);
    TDigits digits(2, 2, 2);
    std::vector<TDoc> liabilities = {
        {0, 5, -1, "F-1", 90001, D(2009, 1, 10)},
        {0, 6, -1, "A7", 90002, D(2009, 2, 10)},
        {0, 5, -1, "F-9", 80044, D(2008, 12, 31)},
    };
    // A second line of the same invoice gets the number of the first.
    EXPECT_EQ(NextLiabilityDocNumber(6, "A7", liabilities, -2, D(2009, 2, 10)), 90002);
    // Other letter case, other date or another partner: a new number.
    EXPECT_EQ(NextLiabilityDocNumber(6, "a7", liabilities, -2, D(2009, 2, 10)), 90003);
    EXPECT_EQ(NextLiabilityDocNumber(6, "A7", liabilities, -2, D(2009, 2, 11)), 90003);
    // A limit stops the walk before the line being numbered.
    EXPECT_EQ(NextLiabilityDocNumber(6, "A7", liabilities, 0, D(2009, 2, 10)), 90002);
    // With the limit -1 no record is taken into account and the year starts at 90001; -2 in the
    // other calls sets no limit.
    EXPECT_EQ(NextLiabilityDocNumber(6, "A7", liabilities, -1, D(2009, 2, 10)), 90001);
    // Years are numbered apart: 31 December 2009 and 1 January 2010.
    EXPECT_EQ(NextLiabilityDocNumber(7, "X", liabilities, -2, D(2009, 12, 31)), 90003);
    EXPECT_EQ(NextLiabilityDocNumber(7, "X", liabilities, -2, D(2010, 1, 1)), 100001);
    // A date in an earlier year continues that year's own series, after 80044.
    EXPECT_EQ(NextLiabilityDocNumber(7, "X", liabilities, -2, D(2008, 12, 1)), 80045);
    EXPECT_EQ(DbSettings.LiabDigits, 2);

    // The hundredth liability of a year widens LiabDigits for every number.
    liabilities.push_back({0, 9, -1, "Z", 90099, D(2009, 3, 1)});
    EXPECT_EQ(NextLiabilityDocNumber(7, "X", liabilities, -2, D(2009, 4, 1)), 90100);
    EXPECT_EQ(DbSettings.LiabDigits, 3);
    EXPECT_EQ(db.Dm().GetSysInteger("LiabDigits", 0), 3);
    EXPECT_EQ(LiabilityNumberText(90007), "DF09-007");

    // Double entry numbers each voucher type apart.
    const std::vector<TDoc> dliabilities = {{7, 5, -1, "F-1", 90003, D(2009, 1, 10)},
                                            {8, 5, -1, "F-1", 90008, D(2009, 1, 10)}};
    // Type 7 already holds this invoice under 90003, so its number is reused; the same invoice
    // under type 8 has 90008 and does not interfere.
    EXPECT_EQ(NextDLiabilityDocNumber(5, "F-1", 7, -2, dliabilities, D(2009, 1, 10)), 90003);
    EXPECT_EQ(NextDLiabilityDocNumber(5, "F-2", 7, -2, dliabilities, D(2009, 1, 10)), 90004);
    EXPECT_EQ(NextDLiabilityDocNumber(5, "F-2", 8, -2, dliabilities, D(2009, 1, 10)), 90009);

    // Receivables of owners never share a number.
    const std::vector<TDoc> receivables = {{0, -1, 3, "V1", 90001, D(2009, 5, 1)},
                                           {0, 4, -1, "V2", 90002, D(2009, 5, 1)}};
    // Owner 3 has the same invoice number and date at 90001 yet gets 90003, while partner 4 gets
    // its 90002 back.
    EXPECT_EQ(NextReceivableDocNumber(-1, 3, "V1", -2, receivables, D(2009, 5, 1)), 90003);
    EXPECT_EQ(NextReceivableDocNumber(4, -1, "V2", -2, receivables, D(2009, 5, 1)), 90002);
    const std::vector<TDoc> dreceivables = {{9, 4, -1, "V2", 90002, D(2009, 5, 1)},
                                            {10, 4, -1, "V2", 90005, D(2009, 5, 1)}};
    // Here the type follows the list, whereas NextDLiabilityDocNumber takes it before the limit.
    // Both are integers, so the compiler would not notice a swap there.
    EXPECT_EQ(NextDReceivableDocNumber(4, -1, "V2", -2, dreceivables, 10, D(2009, 5, 1)), 90005);
    EXPECT_EQ(NextDReceivableDocNumber(4, -1, "V3", -2, dreceivables, 9, D(2009, 5, 1)), 90003);
}

TEST(DocNumbers, ASequenceBeyond9999IsRefusedInsteadOfRunningIntoTheNextYear)
{
    TTestDatabase db(TTestDatabase::Schema::SingleEntry);
    TDigits digits(4, 4, 2);
    const std::vector<TBank> banks = {{1, "B-1", 30}};
    const std::vector<TEntry> entries = {{1, true, D(2009, 3, 2), 39999}, {0, true, D(2009, 3, 2), 9999}};
    // One more than 39999 is 40000, which would read as period 4 with sequence 0.
    EXPECT_THROW(NextVoucherNumber(1, true, banks, entries, D(2009, 3, 20)), TDbError);
    EXPECT_EQ(NextVoucherNumber(1, true, banks, entries, D(2009, 4, 1)), 40001);
    EXPECT_EQ(NextVoucherNumber(0, true, banks, entries, D(2009, 5, 1)), 10000); // cash: a plain count

    const std::vector<TDoc> docs = {{7, 5, -1, "F-1", 99999, D(2009, 12, 1)}};
    // 99999 plus one would be 100000, year 10 with sequence 0, so all three kinds of document
    // refuse it.
    EXPECT_THROW(NextLiabilityDocNumber(5, "F-2", docs, -2, D(2009, 12, 2)), TDbError);
    EXPECT_THROW(NextDLiabilityDocNumber(5, "F-2", 7, -2, docs, D(2009, 12, 2)), TDbError);
    EXPECT_THROW(NextReceivableDocNumber(5, -1, "F-2", -2, docs, D(2009, 12, 2)), TDbError);
    EXPECT_EQ(NextLiabilityDocNumber(5, "F-1", docs, -2, D(2009, 12, 1)), 99999); // its own line
    EXPECT_EQ(NextDLiabilityDocNumber(5, "F-2", 8, -2, docs, D(2009, 12, 2)), 90001);
    EXPECT_EQ(NextLiabilityDocNumber(5, "F-2", docs, -2, D(2010, 1, 2)), 100001);
    // The refused numbers leave the widths at four.
    EXPECT_EQ(DbSettings.LiabDigits, 4);
    EXPECT_EQ(DbSettings.ReceivDigits, 4);
}

TEST(DocNumbers, DocumentSumsAndDays)
{
    const std::vector<TDoc> docs = {
        {0, 1, -1, "A", 90001, D(2009, 1, 1), 100}, {0, 1, -1, "A", 90001, D(2009, 1, 1), 50},
        {0, 1, -1, "A", 90001, D(2009, 1, 1), 25},  {0, 1, -1, "B", 90002, D(2009, 1, 1), 80},
        {7, 1, -1, "B", 90001, D(2009, 1, 1), 10},
    };
    // Three lines of type 0 share 90001: 100 + 50 + 25. The 10 of type 7 under the same number
    // stays out.
    EXPECT_DOUBLE_EQ(SumForIdInList(90001, 0, docs), 175);
    // A document with a single line yields NullAmount instead of its payment, and a number with no
    // line yields 0, so callers must tell the two apart.
    EXPECT_EQ(SumForIdInList(90002, 0, docs), NullAmount);
    EXPECT_EQ(SumForIdInList2(90001, 7, docs), NullAmount);
    EXPECT_EQ(SumForIdInList(90003, 0, docs), 0);

    // Sequence 6 falls between 5 and 7 but on the next day, so first and last must be judged
    // within one date.
    const std::vector<TEntry> day = {
        {0, true, D(2009, 1, 5), 1, 5}, {0, true, D(2009, 1, 5), 2, 7}, {0, true, D(2009, 1, 6), 3, 6}};
    EXPECT_TRUE(IsFirstEntryOfDay(day[0], day));
    EXPECT_FALSE(IsLastEntryOfDay(day[0], day));
    EXPECT_FALSE(IsFirstEntryOfDay(day[1], day));
    EXPECT_TRUE(IsLastEntryOfDay(day[1], day));
    EXPECT_TRUE(IsFirstEntryOfDay(day[2], day) && IsLastEntryOfDay(day[2], day));
    TEntry paired;
    EXPECT_FALSE(IsPairedBookEntry(paired));
    paired.ReceivableId = 0;
    EXPECT_TRUE(IsPairedBookEntry(paired));
}

TEST(DocNumbers, ServiceSplitsAndPenaltySums)
{
    std::vector<TSplit> target = {{5, 1, 10}, {5, 2, 20}};
    // Service 2 exists and grows from 20 to 25; service 3 does not, so it is appended with
    // document id 0.
    AddServiceAmount(2, target, 5);
    AddServiceAmount(3, target, 7);
    ASSERT_EQ(target.size(), 3u);
    EXPECT_DOUBLE_EQ(target[1].Payment, 25);
    EXPECT_EQ(target[2].DocumentId, 0);
    EXPECT_DOUBLE_EQ(target[2].Payment, 7);
    const std::vector<TSplit> source = {{9, 1, 4}, {9, 4, 6}};
    // The last argument is a factor: service 1 becomes 10 - 4 = 6, and service 4, new to the
    // target, is added as -6.
    AddServiceAmounts(source, target, -1);
    ASSERT_EQ(target.size(), 4u);
    EXPECT_DOUBLE_EQ(target[0].Payment, 6);
    EXPECT_EQ(target[3].ServiceId, 4);
    EXPECT_DOUBLE_EQ(target[3].Payment, -6);

    const std::vector<TPenal> rows = {
        {1, 1, 100, 2, 5, true},          {1, 2, 50, 3, 1, false},
        {1, 3, 70, 4, 0, false},          {1, 0, 0, 9, 9, false, true, true},
        {2, 1, 1000, 8, 0, false, false},
    };
    // Amounts of kinds 1 and 2 count, 100 + 50; the 70 of kind 3 does not.
    EXPECT_DOUBLE_EQ(SumForId(1, rows), 150);
    EXPECT_DOUBLE_EQ(SumForId(2, rows), 1000);
    // The first row uses its minimum 5 in place of the penalty 2, the next two give 3 and 4, and
    // the penalty stop of kind 0 adds nothing.
    EXPECT_DOUBLE_EQ(SumForId2(1, rows), 5 + 3 + 4);
    // The only row of debt 2 is not penalizable, so its penalty of 8 is left out although its
    // amount counted above.
    EXPECT_DOUBLE_EQ(SumForId2(2, rows), 0);
}
