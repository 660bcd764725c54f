// The numbers of new book entries, the check of a computed number and the
// width of internal numbers, which grows only with a committed save.

#include "bookkeeping/bookentry/BookEntryNumbering.h"
#include "tests/bookkeeping/BookEntryFixture.h"

#include <gtest/gtest.h>

namespace {

// The frequency decides the middle part of a bank number: the month at 30, the half of a month at
// 14 and the week at 7.
TBankAccountRec AccountOf(int32_t id, const char *tag, int frequency)
{
    TBankAccountRec a;
    a.BankAccountId = id;
    a.AccountTag = QString::fromUtf8(tag);
    a.Frequency = frequency;
    return a;
}

TBookEntryRec EntryOf(int32_t bankAccountId, bool isIncome, TDateTime date, int32_t voucherNr)
{
    TBookEntryRec e;
    e.BankAccountId = bankAccountId;
    e.IsIncome = isIncome;
    e.EntryDate = date;
    e.VoucherNr = voucherNr;
    return e;
}

struct TNumberCase {
    const char *name;
    std::vector<TBookEntryRec> existing;
    TBookEntryRec entry; // the new one: its book, direction and date
    // For a bank account this is the period times 10000 plus the order within it: the third entry
    // of March is 3 * 10000 + 3 = 30003. Cash numbers carry no period.
    int32_t number;
    const char *text;
};

// A cash number follows the highest one of the same direction and year: 999 alone is followed by
// 1000, and three receipts leave the first payment at 1. A bank account numbers both directions
// together within a period, so receipt 30001 and payment 30002 of March are followed by 30003,
// while 20001 of February does not count. With half months, 14 March still lies in the fifth and
// 15 March opens the sixth.
TEST(BookEntryNumbering, NewEntryNumberFollowsItsBookAndDate)
{
    const std::vector<TBankAccountRec> accounts = {AccountOf(1, "BU", 30), AccountOf(2, "TU", 14),
                                                   AccountOf(3, "WU", 7)};
    const auto cash = [](bool income, int m, int d, int32_t nr) {
        return EntryOf(0, income, EncodeDate(2011, m, d), nr);
    };
    const std::vector<TBookEntryRec> threeReceipts = {cash(true, 1, 5, 1), cash(true, 2, 5, 2), cash(true, 3, 5, 3)};
    const std::vector<TNumberCase> cases = {
        {"fourth cash receipt", threeReceipts, cash(true, 4, 1, 0), 4, "P-004"},
        {"first cash payment", threeReceipts, cash(false, 4, 1, 0), 1, "V-001"},
        {"receipt of the next year", threeReceipts, EntryOf(0, true, EncodeDate(2012, 1, 2), 0), 1, "P-001"},
        {"third of March, monthly statements",
         {EntryOf(1, true, EncodeDate(2011, 3, 2), 30001), EntryOf(1, false, EncodeDate(2011, 3, 9), 30002),
          EntryOf(1, true, EncodeDate(2011, 2, 9), 20001)},
         EntryOf(1, true, EncodeDate(2011, 3, 15), 0),
         30003,
         "BU/03/003"},
        {"14 March, two statements a month", {}, EntryOf(2, true, EncodeDate(2011, 3, 14), 0), 50001, "TU/05/001"},
        {"15 March, two statements a month", {}, EntryOf(2, true, EncodeDate(2011, 3, 15), 0), 60001, "TU/06/001"},
        // 1 January 2011 is a Saturday of the last week of 2010.
        {"2 January, weekly", {}, EntryOf(3, true, EncodeDate(2011, 1, 2), 0), 10001, "WU/01/001"},
        {"first Monday, weekly", {}, EntryOf(3, true, EncodeDate(2011, 1, 3), 0), 20001, "WU/02/001"},
        {"thousandth cash receipt", {cash(true, 5, 5, 999)}, cash(true, 6, 1, 0), 1000, "P-1000"},
    };
    for (const TNumberCase &c : cases) {
        SCOPED_TRACE(c.name);
        const int32_t number = NewBookEntryNumber(c.entry, c.entry.EntryDate, accounts, c.existing);
        EXPECT_EQ(number, c.number);
        EXPECT_EQ(BookEntryNumberText(c.entry, number, accounts), QString::fromUtf8(c.text));
        // The check has to accept what the numbering produces, the four digits of P-1000 included,
        // so a change of the text format touches both functions.
        EXPECT_TRUE(IsComputedVoucherSymbol(BookEntryNumberText(c.entry, number, accounts), c.entry.BankAccountId,
                                            c.entry.IsIncome));
    }
}

// The prefix depends on the book and the direction, so V-004 is refused for a cash receipt. In a
// bank symbol the tag may have four letters but not five, and the period needs both its digits.
TEST(BookEntryNumbering, ComputedSymbolTakesThreeOrMoreDigits)
{
    struct TCase {
        const char *text;
        int32_t bankAccountId;
        bool isIncome;
        bool valid;
    };
    const TCase cases[] = {
        {"P-004", 0, true, true},      {"P-1000", 0, true, true},      {"V-004", 0, true, false},
        {"P-04", 0, true, false},      {"P-0a4", 0, true, false},      {"BU/03/003", 1, true, true},
        {"BU/01/1000", 1, true, true}, {"BANK/01/001", 1, true, true}, {"BANKA/01/001", 1, true, false},
        {"BU/3/003", 1, true, false},  {"BU/03/03", 1, true, false},   {"I-100", -2, true, true},
    };
    for (const TCase &c : cases)
        EXPECT_EQ(IsComputedVoucherSymbol(QString::fromUtf8(c.text), c.bankAccountId, c.isIncome), c.valid) << c.text;
}

// The digits that the test lets grow are put back for the tests after it.
class BookEntryInternalDigits : public TBookEntryTest {
protected:
    void TearDown() override
    {
        // DbSettings outlives a single test, so the three digits reached by the save would
        // otherwise carry over. A fresh TDbSettings supplies the default, which is therefore not
        // repeated here.
        DbSettings.InternalDigits = TDbSettings{}.InternalDigits;
        TBookEntryTest::TearDown();
    }
};

// The hundredth internal voucher needs a third digit: kept by a save that
// is committed, left alone by one rolled back.
TEST_F(BookEntryInternalDigits, GrowOnlyWithCommittedSave)
{
    DbSettings.InternalDigits = 2;
    // Memory and database start from the same width, so the growth of each can be checked by
    // itself.
    Db->Dm().SetSysInteger(QStringLiteral("InternalDigits"), 2);
    // 99 is the last number that fits two digits, so the next entry of this book gets 100.
    AddEntry(-2, true, EncodeDate(2011, 2, 1), 99, 4, 10);
    TBookEntryForm form = FormOf(NewEntry(-2, true, EncodeDate(2011, 3, 1)));
    EXPECT_EQ(form.VoucherNr, 100);
    EXPECT_EQ(form.VoucherText, QStringLiteral("I-100"));
    EXPECT_EQ(DbSettings.InternalDigits, 2) << "opening the dialog stores nothing";

    form.PurposeId = fpTransferIn;
    form.PaymentText = QStringLiteral("10");
    form.Description = QStringLiteral("Prevod");
    {
        TBookEntryRec entry = EntryOfForm(form, Lists, true);
        TTransaction tx;
        tx.StartTransaction();
        WriteBookEntry(tx, SingleEntryBookMode(), entry, {}, form.Stored, false, BankAccounts);
        // The rollback has to undo the row and leave the width at 2 in the database and in memory
        // alike.
        tx.Rollback();
    }
    EXPECT_EQ(DbSettings.InternalDigits, 2);
    EXPECT_EQ(Db->Dm().GetSysInteger(QStringLiteral("InternalDigits"), 0), 2);

    // The same form is saved after the rollback and still carries number 100.
    ASSERT_TRUE(Save(form));
    EXPECT_EQ(DbSettings.InternalDigits, 3);
    EXPECT_EQ(Db->Dm().GetSysInteger(QStringLiteral("InternalDigits"), 0), 3);
    // A single row with 100 shows that the write rolled back left nothing behind.
    EXPECT_EQ(Rows(QStringLiteral("select VoucherNr from BookEntries where BankAccountId = -2 order by VoucherNr")),
              QStringList({QStringLiteral("99"), QStringLiteral("100")}));
}

} // namespace
