/*
 * Checks how the data module opens and closes its main and import databases, runs SQL, and keeps
 * settings as rows of key and text in the table SysData. The Connection tests work on a database
 * without that table unless they create it; the DBGlobal tests get it from their fixture. Settings
 * are written through the module's setters and read back through its getters, or straight from the
 * table where a getter would hide the difference between NULL and a default. Several tests hold a
 * transaction of their own beside the module's calls to show whose commit or rollback decides.
 */
#include "TestDatabase.h"
#include "db/CreateDatabase.h"
#include "db/DbError.h"
#include "db/SqlQuery.h"
#include "db/Transaction.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {
// KeyName is the primary key, so a setter cannot simply insert a key twice. Data may be NULL and
// holds at most 1000 characters; tests below rely on both.
const QString kSysData = QStringLiteral("create table SysData (KeyName varchar(60) not null primary key, "
                                        "Data varchar(1000))");

// Gives each test a database of its own with an empty SysData. The helpers query the table
// directly, so they check the setters without relying on the getters.
class DBGlobal : public ::testing::Test {
protected:
    void SetUp() override
    {
        FDb = std::make_unique<TTestDatabase>();
        FDb->Exec(kSysData);
    }
    TdmDBGlobal &Dm() { return FDb->Dm(); }
    // Counts the rows of exactly this key, without trimming it; with the primary key the result is
    // 0 or 1.
    int Rows(const QString &key)
    {
        TTransaction tr;
        tr.StartTransaction();
        const int n = SelectValue(tr, QStringLiteral("select count(*) from SysData where KeyName = :K"),
                                  {{QStringLiteral("K"), key}})
                          .toInt();
        tr.Commit();
        return n;
    }
    // Returns Data as it is stored. The getters turn a NULL into a default or an empty text, so
    // only this shows that NULL was written.
    QVariant Stored(const QString &key)
    {
        TTransaction tr;
        tr.StartTransaction();
        const QVariant v = SelectValue(tr, QStringLiteral("select Data from SysData where KeyName = :K"),
                                       {{QStringLiteral("K"), key}});
        tr.Commit();
        return v;
    }
    std::unique_ptr<TTestDatabase> FDb;
};
} // namespace

TEST(Connection, MissingFileReportsFalseAndKeepsTheEnginesText)
{
    TTestDatabase db;
    TdmDBGlobal dm;
    dm.SetDatabaseName(QDir(db.Folder()).filePath(QStringLiteral("missing.d26")));
    // Starts as true so that the check below passes only if Connect really returned false.
    bool ok = true;
    EXPECT_NO_THROW(ok = dm.Connect());
    EXPECT_FALSE(ok);
    EXPECT_FALSE(dm.IsConnected());
    EXPECT_TRUE(dm.LastConnectError().contains(QStringLiteral("missing.d26"))) << dm.LastConnectError().toStdString();
    // Disconnecting a module that never got a connection counts as success.
    EXPECT_TRUE(dm.Disconnect());
    // The data module of the test is untouched by the other module.
    EXPECT_TRUE(db.Dm().IsConnected());
    EXPECT_NO_THROW(db.Exec(QStringLiteral("create table T (A integer)")));
}

// A statement on the closed connection throws and does not reconnect by itself. Creating the same
// table T afterwards works, which also shows that the failed attempt left nothing behind.
TEST(Connection, DisconnectClosesAndConnectReopens)
{
    TTestDatabase db;
    EXPECT_TRUE(db.Dm().Disconnect());
    EXPECT_FALSE(db.Dm().IsConnected());
    EXPECT_THROW(db.Exec(QStringLiteral("create table T (A integer)")), TDbError);
    EXPECT_TRUE(db.Dm().Connect());
    EXPECT_TRUE(db.Dm().LastConnectError().isEmpty());
    EXPECT_NO_THROW(db.Exec(QStringLiteral("create table T (A integer)")));
}

TEST(Connection, SeveralUnitsOfWorkAtOnceOnOneDatabase)
{
    TTestDatabase db;
    db.Exec(QStringLiteral("create table T (A integer)"));
    db.Exec(kSysData);
    TTransaction caller;
    caller.StartTransaction();
    TSqlQuery(caller).Exec(QStringLiteral("insert into T (A) values (1)"));
    db.Dm().SetSysInteger(QStringLiteral("K"), 5); // a unit of work of its own meanwhile
    EXPECT_EQ(db.Dm().GetSysInteger(QStringLiteral("K"), 0), 5);
    // Takes back only the insert into T. The setting was committed in its own transaction while
    // this one was open, so 5 must still be there.
    caller.Rollback();
    EXPECT_EQ(db.Dm().GetSysInteger(QStringLiteral("K"), 0), 5);
}

TEST_F(DBGlobal, ExecSqlRaisesTheEnginesTextAndLeavesNothingOpen)
{
    try {
        Dm().ExecSQL(QStringLiteral("insert into NoSuchTable values (1)"));
        FAIL();
    } catch (const TDbError &e) {
        // The engine reports the unquoted table name in upper case.
        EXPECT_TRUE(e.Mentions(QStringLiteral("NOSUCHTABLE"))) << e.Text().toStdString();
        EXPECT_NE(e.Code(), 0);
    }
    // Works only if the failed statement above did not leave the module in a state that blocks the
    // next one.
    Dm().ExecSQL(QStringLiteral("insert into SysData values ('A', 'x')"));
    EXPECT_EQ(Rows(QStringLiteral("A")), 1);

    TTransaction tr;
    tr.StartTransaction();
    // Runs in the caller's transaction and must not end it: the transaction is still open
    // afterwards, and its rollback brings row A back.
    Dm().ExecSQLWith(tr, QStringLiteral("delete from SysData"));
    EXPECT_TRUE(tr.InTransaction());
    tr.Rollback();
    EXPECT_EQ(Rows(QStringLiteral("A")), 1);
}

TEST_F(DBGlobal, ConstraintNameWithAndWithoutMatch)
{
    FDb->Exec(QStringLiteral("create table Links (Id integer not null, KeyName varchar(60), "
                             "constraint PK_LINKS primary key (Id), "
                             "constraint FK_SYSDATA_LINKS foreign key (KeyName) references SysData (KeyName))"));
    EXPECT_EQ(Dm().GetConstraintName(QStringLiteral("FOREIGN KEY"), QStringLiteral("LINKS")),
              QStringLiteral("FK_SYSDATA_LINKS"));
    EXPECT_EQ(Dm().GetConstraintName(QStringLiteral("PRIMARY KEY"), QStringLiteral("LINKS")),
              QStringLiteral("PK_LINKS"));
    EXPECT_EQ(Dm().GetConstraintName(QStringLiteral("UNIQUE"), QStringLiteral("LINKS")), QString());
    // LINKS owns the foreign key and SYSDATA is only its target, so a search by the target finds
    // nothing. No match gives an empty text, not an error, even for an unknown table.
    EXPECT_EQ(Dm().GetConstraintName(QStringLiteral("FOREIGN KEY"), QStringLiteral("SYSDATA")), QString());
    EXPECT_EQ(Dm().GetConstraintName(QStringLiteral("PRIMARY KEY"), QStringLiteral("NOSUCHTABLE")), QString());
}

TEST_F(DBGlobal, MissingKeysGiveTheDefaults)
{
    const QString key = QStringLiteral("Missing");
    EXPECT_FALSE(Dm().SysDataExists(key));
    EXPECT_EQ(Dm().GetSysInteger(key, 42), 42);
    // Unlike GetSysInteger, this tells an absent value from a stored one without the caller having
    // to choose a default that could be a real value.
    EXPECT_EQ(Dm().FindSysInteger(key), std::nullopt);
    EXPECT_EQ(Dm().GetSysString(key, QStringLiteral("def")), QStringLiteral("def"));
    // Both defaults are tried, since a getter with a fixed answer would pass one of the two
    // checks.
    EXPECT_TRUE(Dm().GetSysBoolean(key, true));
    EXPECT_FALSE(Dm().GetSysBoolean(key, false));
}

TEST_F(DBGlobal, IntegersRoundTripAndTheNullIntegerIsStoredAsNull)
{
    FDb->Exec(QStringLiteral("insert into SysData values ('DbVersion', '21')"));
    EXPECT_EQ(Dm().GetSysInteger(QStringLiteral("DbVersion"), 0), 21);

    // 0 and -1 could be mistaken for "no value", and 2147483647 is the largest 32-bit int. The
    // default 99 is not in the list, so falling back to it would show.
    for (const int value : {0, -1, 7, -9999998, 2147483647}) {
        Dm().SetSysInteger(QStringLiteral("N"), value);
        EXPECT_EQ(Dm().GetSysInteger(QStringLiteral("N"), 99), value);
        EXPECT_EQ(Dm().FindSysInteger(QStringLiteral("N")), value) << "a stored value, 0 too";
    }
    // NullInt stands for "no value": the setter keeps the row but writes NULL instead of digits,
    // so the key exists while reads give the default.
    Dm().SetSysInteger(QStringLiteral("N"), NullInt);
    EXPECT_TRUE(Dm().SysDataExists(QStringLiteral("N")));
    EXPECT_TRUE(Stored(QStringLiteral("N")).isNull());
    EXPECT_EQ(Dm().GetSysInteger(QStringLiteral("N"), 99), 99); // NULL reads as the default, no error
    EXPECT_EQ(Dm().FindSysInteger(QStringLiteral("N")), std::nullopt);
    EXPECT_TRUE(Dm().GetSysBoolean(QStringLiteral("N"), true));
    EXPECT_EQ(Rows(QStringLiteral("N")), 1);
}

TEST_F(DBGlobal, TextsRoundTripTrimmedWithApostrophesAndBlankAsNull)
{
    // The setter trims the value, so what is read back differs from what was set where blanks
    // surround it. Apostrophes in keys and values must come through unchanged.
    const struct {
        QString Key;
        QString Value;
        QString ReadBack;
    } cases[] = {
        {QStringLiteral("Text"), QStringLiteral("  Mc'Donald's ulica  "), QStringLiteral("Mc'Donald's ulica")},
        {QStringLiteral("O'Key"), QStringLiteral("Čačinovo nábrežie"), QStringLiteral("Čačinovo nábrežie")},
        {QStringLiteral("Quote"), QStringLiteral("'"), QStringLiteral("'")},
        {QStringLiteral("Blank"), QStringLiteral("   "), QString()},
        {QStringLiteral("Empty"), QString(), QString()},
    };
    for (const auto &c : cases) {
        Dm().SetSysString(c.Key, c.Value);
        EXPECT_TRUE(Dm().SysDataExists(c.Key)) << c.Key.toStdString();
        // The default is for a missing row only. Blank and Empty have a row holding no text, so
        // they read as an empty text and not as "default"; the integer getter differs, giving its
        // default for NULL as well.
        EXPECT_EQ(Dm().GetSysString(c.Key, QStringLiteral("default")), c.ReadBack) << c.Key.toStdString();
    }
    EXPECT_TRUE(Stored(QStringLiteral("Blank")).isNull());
    // Surrounding blanks of a key are dropped on both ways.
    EXPECT_EQ(Dm().GetSysString(QStringLiteral(" Text "), QString()), QStringLiteral("Mc'Donald's ulica"));
}

TEST_F(DBGlobal, BooleansRoundTripAndUseTheLowestByte)
{
    Dm().SetSysBoolean(QStringLiteral("B"), true);
    EXPECT_EQ(Stored(QStringLiteral("B")).toString(), QStringLiteral("1"));
    EXPECT_TRUE(Dm().GetSysBoolean(QStringLiteral("B"), false));
    Dm().SetSysBoolean(QStringLiteral("B"), false);
    EXPECT_EQ(Stored(QStringLiteral("B")).toString(), QStringLiteral("0"));
    EXPECT_FALSE(Dm().GetSysBoolean(QStringLiteral("B"), true));
    // 256 is 0x100, whose lowest byte is 0, so it reads as false although the number is not zero.
    // The default is true, so the answer cannot come from there.
    FDb->Exec(QStringLiteral("insert into SysData values ('Wide', '256')"));
    EXPECT_FALSE(Dm().GetSysBoolean(QStringLiteral("Wide"), true));
}

TEST_F(DBGlobal, SettingAKeyTwiceKeepsOneRowWithTheSecondValue)
{
    Dm().SetSysString(QStringLiteral("K"), QStringLiteral("first"));
    Dm().SetSysString(QStringLiteral("K"), QStringLiteral("second"));
    EXPECT_EQ(Rows(QStringLiteral("K")), 1);
    EXPECT_EQ(Dm().GetSysString(QStringLiteral("K"), QString()), QStringLiteral("second"));
    // Text, integer and boolean share the one Data column, so a setter of another type replaces
    // the value of the same key and adds no row.
    Dm().SetSysInteger(QStringLiteral("K"), 3);
    Dm().SetSysBoolean(QStringLiteral("K"), true);
    EXPECT_EQ(Rows(QStringLiteral("K")), 1);
    EXPECT_TRUE(Dm().GetSysBoolean(QStringLiteral("K"), false));
}

TEST_F(DBGlobal, DeletingAKeyInAUnitOfWorkRemovesOnlyItsRowOnCommit)
{
    // The last key, pasted unescaped between quotes in a where clause, would make the condition
    // true for each row; the row Kept, checked below, would then be deleted too.
    const QString keys[] = {QStringLiteral("Plain"), QStringLiteral("O'Key"), QStringLiteral("' or ''='")};
    for (const QString &key : keys)
        Dm().SetSysString(key, QStringLiteral("value"));
    Dm().SetSysString(QStringLiteral("Kept"), QStringLiteral("kept"));
    // The rollback pass has to come first: it leaves the keys in place, so the commit pass still
    // has rows to delete.
    for (const bool commit : {false, true}) {
        TTransaction tx;
        tx.StartTransaction();
        // The added blanks show that deleting trims the key as the setters and getters do.
        for (const QString &key : keys)
            Dm().DeleteSysTx(tx, QStringLiteral(" ") + key + QStringLiteral(" "));
        Dm().DeleteSysTx(tx, QStringLiteral("Missing")); // no row: nothing to do
        if (commit)
            tx.Commit();
        else
            tx.Rollback();
        for (const QString &key : keys) {
            // After the rollback the keys still exist with their value; after the commit they are
            // gone and the getter gives its default.
            EXPECT_EQ(Dm().SysDataExists(key), !commit) << key.toStdString();
            EXPECT_EQ(Dm().GetSysString(key, QStringLiteral("default")),
                      commit ? QStringLiteral("default") : QStringLiteral("value"));
        }
        EXPECT_EQ(Dm().GetSysString(QStringLiteral("Kept"), QString()), QStringLiteral("kept"));
    }
}

TEST_F(DBGlobal, FailedSetterKeepsThePreviousValue)
{
    Dm().SetSysString(QStringLiteral("K"), QStringLiteral("kept"));
    // 1001 characters are one more than Data can hold. The statement fails and the row keeps its
    // former value.
    EXPECT_THROW(Dm().SetSysString(QStringLiteral("K"), QString(1001, QLatin1Char('x'))), TDbError);
    // Greek letters raise the text error, while the Czech and Slovak letters of the round trip
    // test are accepted.
    EXPECT_THROW(Dm().SetSysString(QStringLiteral("K"), QStringLiteral("Ελλάδα")), TDbTextError);
    EXPECT_EQ(Dm().GetSysString(QStringLiteral("K"), QString()), QStringLiteral("kept"));
}

TEST_F(DBGlobal, TextThatIsNoIntegerIsAConversionError)
{
    FDb->Exec(QStringLiteral("insert into SysData values ('Bad', 'abc')"));
    // The default covers a missing row or NULL, not a text that cannot be read as a number. The
    // boolean getter converts through a number too and fails alike, while the text getter still
    // returns the content.
    EXPECT_THROW(Dm().GetSysInteger(QStringLiteral("Bad"), 0), TDbError);
    EXPECT_THROW(Dm().GetSysBoolean(QStringLiteral("Bad"), false), TDbError);
    EXPECT_EQ(Dm().GetSysString(QStringLiteral("Bad"), QString()), QStringLiteral("abc"));
}

TEST_F(DBGlobal, ImportConnectionReadsAnotherDatabase)
{
    const QString source = QDir(FDb->Folder()).filePath(QStringLiteral("source.d26"));
    CreateDatabaseFile(source);
    Dm().SetImportDatabaseName(source);
    ASSERT_TRUE(Dm().ConnectImport()) << Dm().LastConnectError().toStdString();
    {
        // Bound to the import connection; the helpers' transactions, made without an argument, run
        // on the main database. The block ends this one before DisconnectImport is called.
        TTransaction tr(&Dm().Import());
        tr.StartTransaction();
        TSqlQuery(tr).ExecDirect(kSysData);
        // The engine makes a new table usable once its creation is committed, so the inserts go
        // into a second transaction.
        tr.Commit();
        tr.StartTransaction();
        TSqlQuery(tr).ExecDirect(QStringLiteral("insert into SysData values ('MinProgVersion', '503')"));
        TSqlQuery(tr).ExecDirect(QStringLiteral("insert into SysData values ('Nothing', null)"));
        tr.Commit();
    }
    Dm().SetSysInteger(QStringLiteral("MinProgVersion"), 999); // the main database's own value
    // The same key holds 503 in the import database and 999 in the main one, so a read from the
    // wrong connection would show.
    EXPECT_EQ(Dm().GetImportSysInteger(QStringLiteral("MinProgVersion"), 0), 503);
    EXPECT_EQ(Dm().GetImportSysInteger(QStringLiteral("Nothing"), 8), 8);
    EXPECT_EQ(Dm().GetImportSysInteger(QStringLiteral("Missing"), 9), 9);
    EXPECT_EQ(Dm().GetSysInteger(QStringLiteral("MinProgVersion"), 0), 999);
    EXPECT_TRUE(Dm().DisconnectImport());
    // Without a connection the read throws; giving the default would make a closed database look
    // like a missing key.
    EXPECT_THROW(Dm().GetImportSysInteger(QStringLiteral("MinProgVersion"), 0), TDbError);

    Dm().SetImportDatabaseName(QDir(FDb->Folder()).filePath(QStringLiteral("nothing.d26")));
    EXPECT_FALSE(Dm().ConnectImport());
    // A failed import connection reports through the same LastConnectError as the main one, but
    // must leave the main connection open.
    EXPECT_FALSE(Dm().LastConnectError().isEmpty());
    EXPECT_TRUE(Dm().IsConnected());
}
