/*
 * Checks the database files that MakeNewDatabase and the command-line tool produce: current ones
 * for single and double entry, and the older states V3 and V10 that serve as fixtures for the
 * upgrade steps. Each test that makes files works in its own temporary folder, which Qt removes
 * when the test ends. The content is checked by single-value queries through SelectOfFile, and the
 * structure of the older states by connecting to the file and reading its catalogue.
 */
#include "CoreFixtures.h"
#include "TestDatabase.h"

#include "db/Catalogue.h"
#include "db/Database.h"
#include "db/DbError.h"
#include "db/SqlQuery.h"
#include "db/Transaction.h"
#include "db/schema/NewDatabase.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// The year comes from the letter d, in either case, and two digits at the end of the name; folders
// before it do not matter. The digits cover two centuries: 95 gives 1995, while 80 gives 2080 and
// 09 gives 2009. Zero means that the name holds no year, as with one digit, with letters in place
// of digits or with no extension.
TEST(NewDatabase, YearComesFromTheExtension)
{
    const struct {
        const char *Name;
        int Year;
    } cases[] = {{"Dom.d26", 2026}, {"/data/Dom.D09", 2009}, {"Dom.d95", 1995}, {"Dom.d80", 2080},
                 {"Dom.fdb", 0},    {"Dom.d2", 0},           {"Dom.dxx", 0},    {"Dom", 0}};
    for (const auto &c : cases)
        EXPECT_EQ(YearOfDatabaseFile(QString::fromLatin1(c.Name)), c.Year) << c.Name;
}

TEST(NewDatabase, MakesCurrentDatabasesOfBothModes)
{
    QTemporaryDir dir;
    const QString single = dir.filePath(QStringLiteral("Dom.d26"));
    const QString twin = dir.filePath(QStringLiteral("Dvoj.d26"));
    MakeNewDatabase(single, TBookkeeping::SingleEntry);
    MakeNewDatabase(twin, TBookkeeping::DoubleEntry);
    // The mode is kept as text in SysData, so the comparison is with "1" and "0" and not with
    // numbers.
    EXPECT_EQ(
        SelectOfFile(single, QStringLiteral("select Data from SysData where KeyName = 'IsSingleEntry'")).toString(),
        QStringLiteral("1"));
    EXPECT_EQ(SelectOfFile(twin, QStringLiteral("select Data from SysData where KeyName = 'IsSingleEntry'")).toString(),
              QStringLiteral("0"));
    // A new file has to start at the current version. When an upgrade step is added, this number
    // and the one that the new file is given must move together.
    EXPECT_EQ(SelectOfFile(single, QStringLiteral("select Data from SysData where KeyName = 'DbVersion'")).toString(),
              QStringLiteral("21"));
}

// The items of the owners' money post by the rules the new file comes with,
// each a single rule from or to the voucher's own money account (0 here):
// the advances against the prescriptions, the statement payments against
// the statement receivables, the transfers through the money in transit.
TEST(NewDatabase, DoubleEntryComesWithThePostingRulesOfTheOwnersMoney)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Dvoj.d26"));
    MakeNewDatabase(file, TBookkeeping::DoubleEntry);
    const struct {
        int Purpose;
        const char *Rule;
    } cases[] = {{2, "Zálohy od vlastníkov: 0 315100"},
                 {3, "Vyúčtovanie: 0 315300"},
                 {4, "Prevod z iného účtu: 0 261000"},
                 {5, "Prevod na iný účet: 261000 0"}};
    for (const auto &c : cases) {
        // The shared tail of both queries, so that the count and the text are sure to look at the
        // same rows.
        const QString of = QStringLiteral(" from AccountPlans where PurposeId = %1").arg(c.Purpose);
        // Comes before the text, because the text of one rule would not reveal that the item has a
        // second one.
        EXPECT_EQ(SelectOfFile(file, QStringLiteral("select count(*)") + of).toInt(), 1) << c.Purpose;
        // Puts name, debit account and credit account into one string. A side without an account
        // is NULL and is turned into 0, since joining NULL to a text in SQL makes the whole result
        // NULL. Item 2, with no debit account and 315100 as its credit account, gives "Zálohy od
        // vlastníkov: 0 315100".
        EXPECT_EQ(SelectOfFile(file, QStringLiteral("select Name || ': ' || coalesce(DebitAccId, 0) || ' ' || "
                                                    "coalesce(CreditAccId, 0)") +
                                         of)
                      .toString(),
                  QString::fromUtf8(c.Rule));
    }
}

// Every account the journal posts to on its own and the year closing uses
// is in a new file of double entry, of its kind: the user may not create
// the system accounts (326xxx, 38xxxx, 395xxx...), so a file lacking one
// could never post a period of another year or an advance of the next.
TEST(NewDatabase, DoubleEntryHoldsEveryAccountTheJournalPostsToOnItsOwn)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Dvoj.d26"));
    MakeNewDatabase(file, TBookkeeping::DoubleEntry);
    const struct {
        int Account;
        int Type; // 1 active, 2 passive, 4 revenue
    } cases[] = {{315100, 1}, {315110, 1}, {315200, 1}, {315300, 1}, {324000, 2}, {324300, 2},
                 {326000, 2}, {381000, 1}, {384000, 2}, {395000, 1}, {647000, 4}};
    // Both the account and its type matter: an account present with the wrong type fails just as a
    // missing one does. The number after the comparison tells which account it was.
    for (const auto &c : cases)
        EXPECT_EQ(
            SelectOfFile(file, QStringLiteral("select AccountType from Accounts where AccountId = %1").arg(c.Account))
                .toInt(),
            c.Type)
            << c.Account;
}

TEST(NewDatabase, RefusesBadNamesAndExistingFilesWithoutTouchingThem)
{
    QTemporaryDir dir;
    const QString existing = dir.filePath(QStringLiteral("Dom.d26"));
    QFile f(existing);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Known content, so the check below can prove that the refused call neither emptied nor
    // replaced the file.
    f.write("keep");
    f.close();
    EXPECT_THROW(MakeNewDatabase(existing, TBookkeeping::SingleEntry), TDbError);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("keep"));
    // The extension fdb gives no year, and a new database cannot be made without one.
    EXPECT_THROW(MakeNewDatabase(dir.filePath(QStringLiteral("Dom.fdb")), TBookkeeping::SingleEntry), TDbError);
    // Here the name does hold a year, 2007, so the refusal has another cause than the line above.
    // The V3 state is asked for with double entry, while the test that makes such a file uses
    // single entry.
    EXPECT_THROW(MakeNewDatabase(dir.filePath(QStringLiteral("Dom.d07")), TBookkeeping::DoubleEntry, TNewDbFixture::V3),
                 TDbError);
    // A refused call must leave no half-made file behind, or the next try with that name would
    // meet an existing file.
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("Dom.fdb"))));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("Dom.d07"))));
}

// The first step of a new association on a fresh copy of the program: the
// tool makes the file in the program's Data folder, and the folders above it
// that no start of the program has made yet. A folder that cannot be made (a
// file lies in its way) is refused in Slovak, and nothing is made.
TEST(NewDatabase, TheToolMakesTheMissingFoldersOfTheFile)
{
    QTemporaryDir dir;
    // An empty file called build, standing just where the third case needs a folder of that name.
    // The first case is not affected, because its build folder lies under app.
    QFile blocker(dir.filePath(QStringLiteral("build")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const struct {
        const char *File;
        int ExitCode;
        const char *Error; // %1 stands for the temporary folder
    } cases[] = {
        {"app/build/app/Data/SVB Lipová 12.d26", 0, ""},
        {"Data/Dom.d26", 0, ""},
        {"build/app/Data/Dom.d26", 1, "Priečinok %1/build/app/Data sa nedá vytvoriť.\n"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.File);
        const QString file = dir.filePath(QString::fromUtf8(c.File));
        QProcess tool;
        // The path is passed as one element of a list, so the blanks in "SVB Lipová 12.d26" do not
        // split it into several arguments.
        tool.start(QStringLiteral(HABITRA_NEWDB_FILE), {file});
        // Waits for up to two minutes. The result is also false if the program could not be
        // started, so the exit code is looked at only after a real run.
        ASSERT_TRUE(tool.waitForFinished(120000));
        EXPECT_EQ(tool.exitCode(), c.ExitCode);
        // Compares the whole error output, so a successful run must print nothing there. In the
        // third case %1 becomes the path of the temporary folder, and the message has to name the
        // folder, not the file.
        EXPECT_EQ(tool.readAllStandardError().toStdString(),
                  QString::fromUtf8(c.Error).replace(QStringLiteral("%1"), dir.path()).toStdString());
        // The file has to exist exactly when the tool reports success.
        EXPECT_EQ(QFileInfo(file).isFile(), c.ExitCode == 0);
    }
    // The file in the way is still a file: the tool did not replace it with a folder.
    EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral("build"))).isFile());
    // The tool was given nothing but a path, and that makes a database of single entry.
    EXPECT_EQ(SelectOfFile(dir.filePath(QStringLiteral("Data/Dom.d26")),
                           QStringLiteral("select Data from SysData where KeyName = 'IsSingleEntry'"))
                  .toString(),
              QStringLiteral("1"));
}

TEST(NewDatabase, VersionThreeFixtureCarriesTheOldBaseAndAHouseOfItsYear)
{
    QTemporaryDir dir;
    // The extension sets the year 2008, to which the dated rows of the fixture are moved; the date
    // checks below depend on it.
    const QString file = dir.filePath(QStringLiteral("Lipova.d08"));
    MakeNewDatabase(file, TBookkeeping::SingleEntry, TNewDbFixture::V3);
    EXPECT_EQ(SelectOfFile(file, QStringLiteral("select Data from SysData where KeyName = 'DbVersion'")).toString(),
              QStringLiteral("3"));
    // What the chain relies on before step 4.
    EXPECT_EQ(
        SelectOfFile(file, QStringLiteral("select count(*) from AccountGroups where AccountGroupId between 1 and 10"))
            .toInt(),
        10);
    // The upgrade finds this group by its name, so there must be exactly one.
    EXPECT_EQ(
        SelectOfFile(file, QStringLiteral("select count(*) from AccountGroups where Name = 'OwnerPayment'")).toInt(),
        1);
    EXPECT_EQ(SelectOfFile(file, QStringLiteral("select count(*) from Rooms where RoomType = 0")).toInt(), 8);
    EXPECT_EQ(SelectOfFile(file, QStringLiteral("select count(*) from Rooms where RoomType = 1")).toInt(), 1);
    EXPECT_EQ(SelectOfFile(file, QStringLiteral("select count(*) from Entries")).toInt(), 2);
    // Dated rows moved from the fixture's year into the year of the file.
    EXPECT_EQ(SelectOfFile(file, QStringLiteral("select min(extract(year from EntryDate)) from BookEntries")).toInt(),
              2008);
    // The lowest and the highest year are both 2008, so no entry with a date was left in the year
    // the fixture was written for.
    EXPECT_EQ(SelectOfFile(file, QStringLiteral("select max(extract(year from EntryDate)) from BookEntries")).toInt(),
              2008);
    // The price list has to begin on the first day of the file's year, which checks month and day
    // as well as the year.
    EXPECT_EQ(SelectOfFile(file, QStringLiteral("select count(*) from ServicePricelists "
                                                "where FromDate = cast('2008-01-01' as date)"))
                  .toInt(),
              1);
    // The advances of each plan add up to its monthly payment.
    EXPECT_EQ(SelectOfFile(file, QStringLiteral("select count(*) from AdvancePlans P where P.Payment <> "
                                                "(select sum(A.Payment) from ServiceAdvances A "
                                                "where A.AdvancePlanId = P.AdvancePlanId)"))
                  .toInt(),
              0);
    // The book entries split into services add up.
    EXPECT_EQ(
        SelectOfFile(file, QStringLiteral("select count(*) from BookEntries B where exists (select 1 from "
                                          "ServicePayments S where S.BookEntryId = B.BookEntryId) and B.Payment <> "
                                          "(select sum(S.Payment) from ServicePayments S "
                                          "where S.BookEntryId = B.BookEntryId)"))
            .toInt(),
        0);

    // The queries above show the rows; domains, triggers, exceptions and constraints need the
    // catalogue, which is read over a connection of its own.
    TDatabase db(QStringLiteral("probe"));
    db.SetDatabaseName(file);
    ASSERT_TRUE(db.Connect());
    const TCatalogue c = ReadCatalogue(db);
    // The narrower price type of the old base. The version 10 fixture below has NUMERIC(10,2) for
    // the same domain, so the two tests together pin the change between the states.
    EXPECT_EQ(c.FindDomain(QStringLiteral("D_PRICE"))->Type.Text(), QStringLiteral("NUMERIC(9,2)"));
    EXPECT_TRUE(c.FindDomain(QStringLiteral("D_AREA")));
    // Parts that the old base must not have yet. If the fixture already held them, an upgrade run
    // on it would not prove that its steps create them.
    EXPECT_FALSE(c.FindDomain(QStringLiteral("D_C60")));
    EXPECT_TRUE(c.FindTrigger(QStringLiteral("BU_ROOMS")));
    EXPECT_TRUE(c.FindException(QStringLiteral("EX_UN_ROOMS_ENTRYID_RTYPE_NUMB")));
    EXPECT_TRUE(c.FindConstraint(QStringLiteral("fk_Purposes_BookEntries")));
    // The name is in capitals, the way Firebird keeps unquoted names. A key in mixed case could
    // miss an existing table and let this check pass for the wrong reason.
    EXPECT_FALSE(c.Tables.contains(QStringLiteral("MESSAGES")));
}

TEST(NewDatabase, VersionTenFixtureIsADoubleEntryHouseBeforeStepEleven)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Lipova.d09"));
    MakeNewDatabase(file, TBookkeeping::DoubleEntry, TNewDbFixture::V10);
    // Each query yields one number, so a single loop can compare them all; the text values of
    // SysData are converted by toInt. The two counts by year belong together: 33 entries in 2009
    // and none in other years mean that all dated entries lie in the year that d09 stands for.
    // BookEntries is empty because the entries of this house are in DBookEntries.
    const struct {
        const char *Sql;
        int Expected;
    } checks[] = {
        {"select Data from SysData where KeyName = 'DbVersion'", 10},
        {"select Data from SysData where KeyName = 'IsSingleEntry'", 0},
        {"select Data from SysData where KeyName = 'CostDiffServiceId'", 6},
        // Step 8 left the fixed groups and purposes in place.
        {"select AccountGroupId from AccountGroups where Name = 'Unassigned'", 1},
        {"select AccountGroupId from AccountGroups where Name = 'AdvancePayment'", 2},
        {"select AccountGroupId from AccountGroups where Name = 'StatementPayment'", 3},
        {"select count(*) from AccountGroups", 12},
        {"select PurposeId from Purposes where Name = 'Nezaúčtované'", 1},
        {"select PurposeId from Purposes where Name = 'Vyúčtovanie'", 3},
        {"select count(*) from Purposes where IsAdvancePayment = 1", 3},
        {"select count(*) from Purposes where IsStatementPayment = 1", 3},
        {"select count(*) from ServiceParts where ServicePartId = 0", 1},
        {"select count(*) from BankAccounts where BankAccountId = -2", 1},
        // Step 11 needs more than six double-entry items.
        {"select count(*) from DPurposes", 11},
        {"select count(*) from DBookEntries where extract(year from EntryDate) = 2009", 33},
        {"select count(*) from DBookEntries where extract(year from EntryDate) <> 2009", 0},
        {"select count(*) from BookEntries", 0},
    };
    // The query is printed on failure, as the expected number alone would not tell which check it
    // was.
    for (const auto &c : checks)
        EXPECT_EQ(SelectOfFile(file, QString::fromUtf8(c.Sql)).toInt(), c.Expected) << c.Sql;

    TDatabase db(QStringLiteral("probe"));
    db.SetDatabaseName(file);
    ASSERT_TRUE(db.Connect());
    const TCatalogue cat = ReadCatalogue(db);
    EXPECT_EQ(cat.FindDomain(QStringLiteral("D_PRICE"))->Type.Text(), QStringLiteral("NUMERIC(10,2)"));
    // D_AREA is there in the version 3 fixture and gone here, so it has to disappear on the way to
    // version 10.
    EXPECT_FALSE(cat.FindDomain(QStringLiteral("D_AREA")));
    EXPECT_FALSE(cat.FindDomain(QStringLiteral("D_PRICEEXT")));
    EXPECT_EQ(cat.FindColumn(QStringLiteral("Rooms"), QStringLiteral("Number"))->Domain, QStringLiteral("D_C5"));
    EXPECT_EQ(cat.FindColumn(QStringLiteral("Purposes"), QStringLiteral("Name"))->Domain, QStringLiteral("D_C35"));
    EXPECT_TRUE(cat.FindColumn(QStringLiteral("Measures"), QStringLiteral("PositionCoeff")));
    // This column and the two below must still be missing, as this state stands before step 11. A
    // fixture that already had them would hide a later step that fails to add them.
    EXPECT_FALSE(cat.FindColumn(QStringLiteral("Receivables"), QStringLiteral("ServiceId")));
    EXPECT_FALSE(cat.FindColumn(QStringLiteral("Accounts"), QStringLiteral("TransferAccId")));
    EXPECT_FALSE(cat.FindColumn(QStringLiteral("DBookEntries"), QStringLiteral("PartnerId")));
    // Checks the rule as well as the constraint's presence: a changed purpose key has to carry
    // over to the book entries that refer to it.
    EXPECT_EQ(cat.FindConstraint(QStringLiteral("fk_Purposes_BookEntries"))->UpdateRule, QStringLiteral("CASCADE"));
    EXPECT_TRUE(cat.FindConstraint(QStringLiteral("fk_Receivables_ReceivablePaymen")));
}
