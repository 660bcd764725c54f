#include "TestDatabase.h"
#include "db/Catalogue.h"
#include "db/fixes/OpeningFixes.h"
#include "db/schema/NewDatabase.h"
#include "db/schema/Schema.h"
#include "db/upgrade/OpeningRepairs.h"
#include "db/upgrade/UpgradeDriver.h"
#include "db/upgrade/UpgradeSteps.h"

#include "tests/support/QueryRows.h"

#include <QFile>
#include <gtest/gtest.h>
#include <map>

namespace {
// The catalogue of a fixture brought to the current version through the
// driver (the version-3 repairs first, as opening runs them).
TCatalogue Upgraded(TNewDbFixture fixture, bool doubleEntry)
{
    TTestDatabase db(TTestDatabase::Schema::None, QStringLiteral("Stara.d08"));
    db.Dm().Disconnect();
    QFile::remove(db.Path());
    MakeNewDatabase(db.Path(), doubleEntry ? TBookkeeping::DoubleEntry : TBookkeeping::SingleEntry, fixture);
    EXPECT_TRUE(db.Dm().Connect());
    if (fixture == TNewDbFixture::V3) {
        FixVersion3DescriptionDomain(db.Dm());
        FixVersion3MeasurementScale(db.Dm());
    }
    db.Dm().Disconnect();
    const TUpgradeOutcome out = UpgradeDatabaseFile(db.Dm(), RequiredDbVersion);
    EXPECT_TRUE(out.Ok()) << out.FailedVersion << ": " << out.ErrorText.toStdString();
    EXPECT_TRUE(db.Dm().Connect());
    EXPECT_EQ(db.Dm().GetSysInteger(QStringLiteral("DbVersion"), 0), RequiredDbVersion);
    return ReadCatalogue(db.Dm().Main());
}

TCatalogue Current(bool doubleEntry)
{
    TTestDatabase db(doubleEntry ? TTestDatabase::Schema::DoubleEntry : TTestDatabase::Schema::SingleEntry,
                     QStringLiteral("Nova.d08"));
    return ReadCatalogue(db.Dm().Main());
}
} // namespace

// The version-3 single-entry fixture and the version-10 double-entry fixture
// reach the current version with the tables, columns (type, scale,
// nullability), constraints (names and rules), indexes, generators, triggers
// (with their text) and exceptions of a new file, without any difference.
TEST(UpgradeWholeChain, OldFixturesReachTheCurrentSchema)
{
    for (const bool doubleEntry : {false, true}) {
        const TCatalogue upgraded = Upgraded(doubleEntry ? TNewDbFixture::V10 : TNewDbFixture::V3, doubleEntry);
        const QStringList differences = CompareCatalogues(Current(doubleEntry), upgraded, true);
        EXPECT_TRUE(differences.isEmpty())
            << (doubleEntry ? "double\n" : "single\n") << differences.join(QLatin1Char('\n')).toStdString();
    }
}

namespace {
// Every row of every table of the connected database by table, the cells in
// the order of the column names (the two ways lay some tables out in another
// order), each table's rows sorted.
std::map<QString, QStringList> RowsByTable()
{
    const auto text = [](TSqlQuery &q, int i) { return q.Raw().value(i).toString(); };
    std::map<QString, QStringList> tables;
    for (const QString &table : QueryRows(QStringLiteral("select trim(rdb$relation_name) from rdb$relations "
                                                         "where rdb$system_flag = 0"),
                                          text)) {
        const QStringList columns = QueryRows(QStringLiteral("select trim(rdb$field_name) from rdb$relation_fields "
                                                             "where rdb$relation_name = '%1' order by 1")
                                                  .arg(table),
                                              text);
        QStringList rows =
            QueryRows(QStringLiteral("select %1 from %2").arg(columns.join(QLatin1Char(',')), table), text);
        rows.sort();
        tables[table] = rows;
    }
    return tables;
}

// The version-3 base, and for double entry the double-entry tables of a file
// of version 10, brought to the current version by the chain as opening
// brings an old file.
std::map<QString, QStringList> ChainRows(TBookkeeping mode)
{
    TTestDatabase db(TTestDatabase::Schema::None, QStringLiteral("Stara.d26"));
    RunSchemaScript(db.Dm().Main(), QStringLiteral(":/schema/fixtures/v3-base.sql"));
    if (mode == TBookkeeping::SingleEntry) {
        FixVersion3DescriptionDomain(db.Dm());
        FixVersion3MeasurementScale(db.Dm());
    } else {
        RunSchemaScript(db.Dm().Main(), QStringLiteral(":/schema/fixtures/v10-steps.sql"));
        RunSchemaScript(db.Dm().Main(), QStringLiteral(":/schema/fixtures/v10-double.sql"));
    }
    db.Dm().Disconnect();
    const TUpgradeOutcome out = UpgradeDatabaseFile(db.Dm(), RequiredDbVersion);
    EXPECT_TRUE(out.Ok()) << out.FailedVersion << ": " << out.ErrorText.toStdString();
    EXPECT_TRUE(db.Dm().Connect());
    if (mode == TBookkeeping::DoubleEntry) {
        // A new file of double entry holds the wording of 2009 and records
        // it as done; the opening of this year's file words it so.
        EXPECT_TRUE(RunCostDiffPurposesUpdate2009({2026, mode, false}).Status == TFixStatus::Done);
    }
    return RowsByTable();
}

std::map<QString, QStringList> NewRows(TBookkeeping mode)
{
    TTestDatabase db(mode == TBookkeeping::DoubleEntry ? TTestDatabase::Schema::DoubleEntry
                                                       : TTestDatabase::Schema::SingleEntry,
                     QStringLiteral("Nova.d26"));
    return RowsByTable();
}

// Rows of the new file that the chain does not make, each where it has a
// reason: the program that made the file; in double entry, the framework
// chart of 2008 (the chain never writes the chart), the accounts the journal
// posts to on its own and the posting rules of the owners' money, which a
// file upgraded from version 10 lacks (opening adds the accounts to one
// whose chart has them).
QStringList NewOnly(const std::map<QString, QStringList> &chain, const std::map<QString, QStringList> &made,
                    const QString &table)
{
    const QStringList &theirs = chain.count(table) ? chain.at(table) : QStringList();
    QStringList only;
    for (const QString &row : made.at(table))
        if (!theirs.contains(row))
            only << row;
    return only;
}
} // namespace

// A new file of either mode holds, table by table, the rows that the
// version-3 base holds once the chain brought it to the current version:
// the items with their marks, groups and service groups, the account groups,
// the system books, the settings, the voucher types and posting rules.
TEST(UpgradeWholeChain, ANewFileHoldsTheRowsTheChainMakes)
{
    for (const TBookkeeping mode : {TBookkeeping::SingleEntry, TBookkeeping::DoubleEntry}) {
        const bool twin = mode == TBookkeeping::DoubleEntry;
        SCOPED_TRACE(twin ? "double entry" : "single entry");
        const std::map<QString, QStringList> chain = ChainRows(mode);
        const std::map<QString, QStringList> made = NewRows(mode);
        ASSERT_FALSE(chain.at(QStringLiteral("PURPOSES")).isEmpty());
        const QStringList versionStamp = {QStringLiteral("50703|MinProgVersion")};
        const std::map<QString, QStringList> extras = {
            {QStringLiteral("SYSDATA"), versionStamp},
            {QStringLiteral("ACCOUNTS"),
             {QStringLiteral("326000|2|0|0|Nevyfakturované dodávky|0"),
              QStringLiteral("381000|1|0|0|Náklady budúcich období|0"),
              QStringLiteral("384000|2|0|0|Výnosy budúcich období|0")}},
            {QStringLiteral("ACCOUNTPLANS"),
             {QStringLiteral("10|0|261000|Prevod na iný účet|5"), QStringLiteral("7|315100|0|Zálohy od vlastníkov|2"),
              QStringLiteral("8|315300|0|Vyúčtovanie|3"), QStringLiteral("9|261000|0|Prevod z iného účtu|4")}},
        };
        for (const auto &[table, rows] : made) {
            if (twin && table == QStringLiteral("CHARTACCOUNTS"))
                continue;
            SCOPED_TRACE(table.toStdString());
            const auto extra = extras.find(table);
            QStringList expectedExtra = extra == extras.end() ? QStringList() : extra->second;
            if (!twin && table != QStringLiteral("SYSDATA"))
                expectedExtra.clear();
            EXPECT_EQ(NewOnly(chain, made, table).join(QLatin1Char('\n')).toStdString(),
                      expectedExtra.join(QLatin1Char('\n')).toStdString());
            EXPECT_EQ(NewOnly(made, chain, table).join(QLatin1Char('\n')).toStdString(), std::string());
        }
    }
}
