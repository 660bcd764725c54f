// The bank statement import without its dialog: the entry and description
// of a line, the run over the lines in one unit of work, its texts, and the
// good and damaged statement files of every format through the whole
// import, each imported whole or refused.

#include "bookkeeping/import/BankImportRun.h"

#include "BankStatementFixtures.h"

#include "bookkeeping/bankfiles/BankStatementReaders.h"
#include "bookkeeping/import/BankChoices.h"
#include "core/rules/FixedVoucherTypes.h"
#include "core/rules/MoneyLookups.h"
#include "core/state/DbSettings.h"
#include "db/SqlQuery.h"
#include "db/Transaction.h"
#include "tests/support/AgendaFixture.h"
#include "tests/support/BankAccountRows.h"
#include "tests/support/Dates.h"

#include <set>

namespace {

TImportBankData BankLine(TDateTime date, double amount, const QString &note = QStringLiteral("Platba"),
                         const QString &vs = QString(), const QString &ss = QString(),
                         const QString &account = QStringLiteral("0123456789"))
{
    TImportBankData line;
    line.EntryDate = date;
    line.AccountNr = account;
    line.BankCode = QStringLiteral("0200");
    line.Amount = amount;
    line.Note = note;
    line.VarSymbol = vs;
    line.SpecSymbol = ss;
    return line;
}

TEST(BankImportEntry, TheDescriptionLeavesRoomForTheSymbols)
{
    const QString sixty = QString(60, QLatin1Char('n'));
    struct TCase {
        const char *Name;
        QString Note, Vs, Ss, Expected;
    } const cases[] = {
        {"an empty note", QString(), QStringLiteral("123"), QString(), QStringLiteral("???  VS:123")},
        {"both symbols", QStringLiteral("Byt 7"), QStringLiteral("45"), QStringLiteral("7"),
         QStringLiteral("Byt 7  VS:45  ŠS:7")},
        {"a full note", sixty, QStringLiteral("45"), QStringLiteral("7"),
         QString(47, QLatin1Char('n')) + QStringLiteral("  VS:45  ŠS:7")},
        {"a long note without symbols", sixty + QStringLiteral("xyz"), QString(), QString(), sixty},
        {"an apostrophe", QStringLiteral("O'Neill"), QString(), QString(), QStringLiteral("O'Neill")},
        {"a character Windows-1250 lacks", QStringLiteral("Platba €→ 5"), QString(), QString(),
         QStringLiteral("Platba €? 5")},
    };
    for (const TCase &c : cases)
        EXPECT_EQ(BankLineDescription(BankLine(D(2011, 3, 1), 1, c.Note, c.Vs, c.Ss)), c.Expected) << c.Name;
}

TEST(BankImportEntry, AnEntryOfTheLineIsUnassignedWithTheAbsoluteAmount)
{
    struct TCase {
        double Amount;
        bool Income;
        int32_t VoucherType;
        double Payment;
    } const cases[] = {{125.5, true, 1, 125.5}, {0, true, 1, 0}, {-19.99, false, 2, 19.99}};
    for (const TCase &c : cases) {
        TImportBankData line = BankLine(D(2011, 3, 17), c.Amount);
        line.BankAccountId = 4;
        const TBookEntryRec e = BankLineEntry(line);
        EXPECT_EQ(e.IsIncome, c.Income) << c.Amount;
        EXPECT_EQ(e.VoucherTypeId, c.VoucherType) << c.Amount;
        EXPECT_EQ(e.Payment, c.Payment) << c.Amount;
        EXPECT_EQ(e.BankAccountId, 4);
        EXPECT_EQ(e.PurposeId, 1);
        EXPECT_EQ(e.FromPeriod, D(2011, 3, 1));
        EXPECT_EQ(e.ToPeriod, NullDate);
        EXPECT_EQ(e.PartnerId, -1);
        EXPECT_EQ(e.OwnerId, -1);
        EXPECT_EQ(e.ReceivableId, -1);
        EXPECT_EQ(e.LiabilityId, -1);
        EXPECT_EQ(e.VoucherNr, 0);
    }
}

TEST(BankImportChoices, TheBanksInOrderWithOneFormatEach)
{
    QStringList shown;
    for (const TBankChoice &bank : BankChoices())
        shown << QStringLiteral("%1 %2 %3").arg(bank.Name).arg(bank.Code).arg(BankFormatOf(bank.Code).Name);
    EXPECT_EQ(shown.join(QStringLiteral("; ")),
              QStringLiteral("ČSOB 5 XML; OTP Banka 7 CSV; Poštová banka 8 TXT; Prima banka 6 CSV; "
                             "Slovenská sporiteľňa 3 HB; Tatra banka 2 XML; UniCredit Bank 9 CSV; "
                             "Volksbank 4 DLM s oddeľovačom \"|\"; Všeobecná úverová banka 1 CDF"));
    EXPECT_EQ(BankFileFilter(1), QStringLiteral("Súbory CDF (*.cdf *.CDF);;Všetky súbory (*)"));
    EXPECT_EQ(BankFormatOf(42).Name, QString());
}

class BankImport : public TAgendaTest {
protected:
    std::vector<TBankAccountRec> Accounts;

    void SetUp() override
    {
        TAgendaTest::SetUp();
        DbSettings.IsFirstYear = false;
        AddAccount(QStringLiteral("0123456789"), QStringLiteral("0200"), QStringLiteral("Bežný"), QStringLiteral("BU"));
        AddAccount(QStringLiteral("19-555"), QStringLiteral("0900"), QStringLiteral("Fond"), QStringLiteral("FO"));
    }
    void TearDown() override
    {
        DbSettings.IsFirstYear = true;
        TAgendaTest::TearDown();
    }
    void AddAccount(const QString &number, const QString &bank, const QString &name, const QString &tag)
    {
        TBankAccountRec a = NewBankAccount(number, bank, name, tag, static_cast<int32_t>(Accounts.size()) + 1);
        InsertBankAccount(TCommitted(), a);
        GetBankAccounts(&Accounts);
    }
    int32_t AccountId(const QString &tag) const
    {
        for (const auto &a : Accounts)
            if (a.AccountTag == tag)
                return a.BankAccountId;
        return -1;
    }
    // Runs the import and commits it when it is ready and commit is set.
    TBankImportResult Import(const TImportBankLines &lines, bool commit = true)
    {
        TTransaction tx;
        tx.StartTransaction();
        TBankImportResult result = RunBankImport(tx, TBookkeeping::SingleEntry, lines, Accounts);
        if (tx.InTransaction()) {
            if (commit && result.Outcome == TBankImportOutcome::Ready)
                tx.Commit();
            else
                tx.Rollback();
        }
        return result;
    }
    static QString Entries()
    {
        TTransaction tx;
        tx.StartTransaction();
        TSqlQuery q(tx);
        q.Exec(QStringLiteral("select BankAccountId, IsIncome, EntryDate, VoucherNr, PurposeId, Payment, Description "
                              "from BookEntries order by BookEntryId"));
        QStringList rows;
        while (q.Next())
            rows << QStringLiteral("%1|%2|%3|%4|%5|%6|%7")
                        .arg(q.AsId(0))
                        .arg(q.AsBool(1))
                        .arg(QDateFromDate(q.AsDate(2)).toString(QStringLiteral("d.M.")))
                        .arg(q.AsInt(3))
                        .arg(q.AsInt(4))
                        .arg(QString::number(q.AsAmount(5), 'f', 2), q.AsStr(6));
        tx.Commit();
        return rows.join(QStringLiteral("; "));
    }
};

TEST_F(BankImport, LinesBecomeRenumberedEntriesAndTheQuestionTellsWhat)
{
    const TImportBankLines lines{
        BankLine(D(2011, 3, 5), 19.99, QStringLiteral("O'Neill"), QStringLiteral("7")), BankLine(D(2011, 3, 2), 0),
        BankLine(D(2011, 3, 9), -4.35, QStringLiteral("Poplatok"), QString(), QString(), QStringLiteral("19-555"))};
    Db->Exec(QStringLiteral("update BankAccounts set BankCode = '0200' where AccountTag = 'FO'"));
    GetBankAccounts(&Accounts);
    const TBankImportResult result = Import(lines);
    ASSERT_EQ(result.Outcome, TBankImportOutcome::Ready) << result.Message.toStdString();
    const int32_t bu = AccountId(QStringLiteral("BU")), fo = AccountId(QStringLiteral("FO"));
    EXPECT_EQ(Entries(), QStringLiteral("%1|1|5.3.|30002|1|19.99|O'Neill  VS:7; %1|1|2.3.|30001|1|0.00|Platba; "
                                        "%2|0|9.3.|30001|1|4.35|Poplatok")
                             .arg(bu)
                             .arg(fo));
    std::vector<TBookEntryRec> stored;
    GetBookEntriesInIdOrder(&stored);
    ASSERT_EQ(stored.size(), 3u);
    EXPECT_EQ(stored[0].Payment, 19.99); // exactly the amount of the file's cents
    EXPECT_EQ(result.Count, 3);
    EXPECT_EQ(result.Matching, 0);
    EXPECT_GT(result.FirstEntryId, 0);
    EXPECT_EQ(BankImportQuestion(result, Accounts),
              QStringLiteral("Súhlasíte s tým, aby Import vytvoril v peňažnom denníku:    \r\n\n") + QString(25, ' ') +
                  QStringLiteral("3  bankové doklady\r\n\n    Za obdobie:   02.03.2011 - 09.03.2011\r\n\n"
                                 "    Bank. účet:   0123456789 / 0200 - Bežný\r\n") +
                  QString(25, ' ') + QStringLiteral("19-555 / 0200 - Fond"));
    EXPECT_EQ(BankDuplicateWarning(result), QString());
}

TEST_F(BankImport, TheSameStatementAgainIsNoticedLineByLine)
{
    const TImportBankLines lines{BankLine(D(2011, 3, 5), 19.99), BankLine(D(2011, 3, 5), 19.99),
                                 BankLine(D(2011, 3, 6), 7)};
    ASSERT_EQ(Import({lines[0], lines[2]}).Outcome, TBankImportOutcome::Ready);
    const QString before = Entries();
    const TBankImportResult again = Import(lines, false);
    EXPECT_EQ(again.Matching, 2);
    EXPECT_EQ(BankDuplicateWarning(again),
              QStringLiteral("Výpis bol pravdepodobne už naimportovaný:    \r\n\nV denníku už existuje rovnaký doklad "
                             "(bankový účet, dátum, smer, suma) pre 2 z 3 riadkov výpisu.\r\n\n"
                             "Naozaj chcete výpis importovať?"));
    EXPECT_EQ(Entries(), before); // No: rolled back
}

TEST_F(BankImport, RefusedRunsInsertNothing)
{
    struct TCase {
        const char *Name;
        bool FirstYear;
        TImportBankLines Lines;
        TBankImportOutcome Outcome;
        QString Message;
        int Count;
    } const cases[] = {
        {"all lines before the year",
         false,
         {BankLine(D(2010, 12, 30), 5), BankLine(D(2010, 12, 31), 6)},
         TBankImportOutcome::NoLines,
         KBankNoLinesText,
         0},
        {"the same in the first year",
         true,
         {BankLine(D(2010, 12, 30), 5), BankLine(D(2010, 12, 31), 6)},
         TBankImportOutcome::Ready,
         QString(),
         2},
        {"a line after the year", false, {BankLine(D(2012, 1, 3), 5)}, TBankImportOutcome::Ready, QString(), 1},
        {"an unknown account after matching lines",
         false,
         {BankLine(D(2011, 3, 1), 5),
          BankLine(D(2011, 3, 2), 6, QString(), QString(), QString(), QStringLiteral("99"))},
         TBankImportOutcome::UnknownAccount,
         QStringLiteral("Číslo účtu na výpise sa nezhoduje so žiadnym bankovým účtom:    \r\n\n    99 / 0200"),
         0},
        {"no lines", false, {}, TBankImportOutcome::NoLines, KBankNoLinesText, 0},
    };
    for (const TCase &c : cases) {
        DbSettings.IsFirstYear = c.FirstYear;
        const TBankImportResult result = Import(c.Lines, false);
        EXPECT_EQ(result.Outcome, c.Outcome) << c.Name;
        EXPECT_EQ(result.Message, c.Message) << c.Name;
        EXPECT_EQ(result.Count, c.Count) << c.Name;
        EXPECT_EQ(Entries(), QString()) << c.Name;
    }
    // A file without the fixed item the lines are booked to.
    Db->Exec(QStringLiteral("delete from Purposes where PurposeId = 1"));
    const TBankImportResult result = Import({BankLine(D(2011, 3, 1), 5)});
    EXPECT_EQ(result.Outcome, TBankImportOutcome::Failed);
    EXPECT_EQ(result.Message, QStringLiteral("V databáze chýba účtovná položka 1 „Nezaúčtované“.   \r\n\n"
                                             "Doklady s ňou nie je možné vytvoriť.   "));
    EXPECT_EQ(Entries(), QString());
}

TEST(BankImportTexts, AReaderFailureNamesTheLineOfATextFile)
{
    EXPECT_EQ(BankFormatMismatchText(true, 4),
              QStringLiteral("Súbor nezodpovedá zadanému formátu.\r\n\nChyba na riadku 4."));
    EXPECT_EQ(BankFormatMismatchText(false, 4), QStringLiteral("Súbor nezodpovedá zadanému formátu."));
}

// Every format's good file and its damaged copies, read and imported: a
// copy is refused by its reader, or imported whole (every line of the year
// one entry), or refused by the import with nothing written.
TEST_F(BankImport, GoodAndDamagedFilesAreImportedWholeOrNotAtAll)
{
    DbSettings.IsFirstYear = true;
    TStatementFolder folder;
    unsigned randomStart = 20140611;
    for (const TBankStatementFixture &fixture : BankStatementFixtures()) {
        SCOPED_TRACE(fixture.Name);
        TImportBankLines good;
        ASSERT_TRUE(folder.Read(fixture.Format, fixture.Form.FileOf(fixture.Lines), good));
        std::set<std::pair<QString, QString>> own;
        for (const TImportBankData &line : good)
            own.insert({line.AccountNr, line.BankCode});
        for (const auto &[number, bank] : own)
            if (FindBankAccountIdByNumber(number, bank, Accounts) < 0)
                AddAccount(number, bank, QStringLiteral("Účet %1").arg(Accounts.size()),
                           QStringLiteral("A%1").arg(Accounts.size()));
        const TBankImportResult imported = Import(good, false);
        ASSERT_EQ(imported.Outcome, TBankImportOutcome::Ready) << imported.Message.toStdString();
        EXPECT_EQ(imported.Count, static_cast<int>(good.size()));

        std::vector<QByteArray> damaged = DamagedCopies(fixture.Lines, randomStart++, fixture.Form, 9);
        int refusedByReader = 0, refusedByImport = 0, whole = 0;
        for (size_t i = 0; i < damaged.size(); i += 3) {
            SCOPED_TRACE(i);
            TImportBankLines lines;
            if (!folder.Read(fixture.Format, damaged[i], lines)) {
                ++refusedByReader;
                continue;
            }
            TTransaction tx;
            tx.StartTransaction();
            const TBankImportResult result = RunBankImport(tx, TBookkeeping::SingleEntry, lines, Accounts);
            if (result.Outcome == TBankImportOutcome::Ready) {
                std::vector<TBookEntryRec> inTx;
                GetModeBookEntriesTx(&tx, &inTx);
                EXPECT_EQ(static_cast<int>(inTx.size()), result.Count);
                EXPECT_EQ(result.Count, static_cast<int>(lines.size()));
                ++whole;
            } else {
                EXPECT_FALSE(result.Message.isEmpty());
                ++refusedByImport;
            }
            if (tx.InTransaction())
                tx.Rollback();
        }
        EXPECT_EQ(Entries(), QString());
        EXPECT_GT(whole, 0);
        RecordProperty(std::string(fixture.Name) + "_refused", refusedByReader + refusedByImport);
    }
}

class BankImportDoubleEntry : public TAgendaTest {
protected:
    TTestDatabase::Schema DbSchema() const override { return TTestDatabase::Schema::DoubleEntry; }

    std::vector<TBankAccountRec> AddAccount()
    {
        TBankAccountRec a = NewBankAccount(QStringLiteral("0123456789"), QStringLiteral("0200"),
                                           QStringLiteral("Bežný"), QStringLiteral("BU"));
        a.AccountId = 211000;
        InsertDBankAccount(TCommitted(), a);
        std::vector<TBankAccountRec> accounts;
        GetDBankAccounts(&accounts);
        return accounts;
    }
};

TEST_F(BankImportDoubleEntry, LinesBecomeVouchersOfTheirDirection)
{
    const std::vector<TBankAccountRec> accounts = AddAccount();
    TTransaction tx;
    tx.StartTransaction();
    const TBankImportResult result = RunBankImport(
        tx, TBookkeeping::DoubleEntry, {BankLine(D(2011, 3, 1), 12), BankLine(D(2011, 3, 2), -3)}, accounts);
    ASSERT_EQ(result.Outcome, TBankImportOutcome::Ready) << result.Message.toStdString();
    tx.Commit();
    std::vector<TBookEntryRec> vouchers;
    GetDBookEntriesInIdOrder(&vouchers);
    ASSERT_EQ(vouchers.size(), 2u);
    EXPECT_EQ(vouchers[0].VoucherTypeId, 1);
    EXPECT_EQ(vouchers[1].VoucherTypeId, 2);
    EXPECT_EQ(vouchers[1].Payment, 3);
    EXPECT_EQ(vouchers[0].BookEntryId, result.FirstEntryId);
}

// A file that lacks the voucher type of a line's direction (the bank
// receipt 1, the bank expense 2) is told so, the type named, before
// anything is written; a type that no line needs may be missing.
TEST_F(BankImportDoubleEntry, AMissingVoucherTypeOfTheLinesIsNamedBeforeWriting)
{
    const std::vector<TBankAccountRec> accounts = AddAccount();
    const QString missingExpense = QStringLiteral("V databáze chýba typ dokladu 2 „Bankový doklad - výdavok“.   \r\n\n"
                                                  "Doklady tohto typu nie je možné vytvoriť.   ");
    const QString missingReceipt = QStringLiteral("V databáze chýba typ dokladu 1 „Bankový doklad - príjem“.   \r\n\n"
                                                  "Doklady tohto typu nie je možné vytvoriť.   ");
    const struct {
        const char *What;
        int32_t Deleted;
        TImportBankLines Lines;
        QString Message; // empty: imported
    } cases[] = {
        {"an expense without its type",
         vtBankExpense,
         {BankLine(D(2011, 3, 1), 12), BankLine(D(2011, 3, 2), -3)},
         missingExpense},
        {"receipts only without the expense type", vtBankExpense, {BankLine(D(2011, 3, 1), 12)}, QString()},
        {"a receipt without its type",
         vtBankIncome,
         {BankLine(D(2011, 3, 2), -3), BankLine(D(2011, 3, 3), 4)},
         missingReceipt},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.What);
        Db->Exec(QStringLiteral("delete from VoucherTypes where VoucherTypeId = %1").arg(c.Deleted));
        TTransaction tx;
        tx.StartTransaction();
        const TBankImportResult result = RunBankImport(tx, TBookkeeping::DoubleEntry, c.Lines, accounts);
        std::vector<TBookEntryRec> written;
        GetModeBookEntriesTx(&tx, &written);
        tx.Rollback();
        if (c.Message.isEmpty()) {
            EXPECT_EQ(result.Outcome, TBankImportOutcome::Ready) << result.Message.toStdString();
            EXPECT_EQ(written.size(), c.Lines.size());
        } else {
            EXPECT_EQ(result.Outcome, TBankImportOutcome::Failed);
            EXPECT_EQ(result.Message, c.Message);
            EXPECT_TRUE(written.empty());
        }
        Db->Exec(QStringLiteral("insert into VoucherTypes (VoucherTypeId, Name) values (%1, '%2')")
                     .arg(c.Deleted)
                     .arg(FixedVoucherTypeName(c.Deleted)));
    }
}

} // namespace
