/*
 * Runs the record readers and writers against a real table and checks what each leaves in the
 * database, in the record and in the transaction. One table definition ties the columns of Items
 * to the fields of a record, and the helpers below read and write through it. A write given
 * TCommitted() is visible to the next read at once; one given a started transaction stays pending
 * until its owner commits. CountItems reads apart from the test's own transaction, and so tells
 * committed rows from pending ones. The SelectSql test compares texts only and needs no database.
 */
#include "db/TableAccess.h"
#include "TestDatabase.h"
#include "db/DbError.h"

#include <functional>
#include <gtest/gtest.h>

namespace {
// The zeros here are real values, not null markers: a record left as it is would be written with
// Cnt 0 and RefId 0. A test that wants NULL has to set the markers itself.
struct TItemRec {
    int32_t ItemId = 0;
    QString Name;
    int32_t Cnt = 0;
    double Amount = 0;
    TDateTime Day = 0;
    bool Flag = false;
    int32_t RefId = 0;
};

// The key is named apart from the other columns and is not repeated in their list. The 5 limits
// Name to five characters, though the database column takes 20, so that the cutting can be seen;
// names used in the other tests stay within it, or they would not compare equal.
const TTableDef<TItemRec> kItems{
    QStringLiteral("Items"),
    QStringLiteral("ItemId"),
    &TItemRec::ItemId,
    {StrCol(QStringLiteral("Name"), &TItemRec::Name, 5), IntCol(QStringLiteral("Cnt"), &TItemRec::Cnt),
     AmountCol(QStringLiteral("Amount"), &TItemRec::Amount), DateCol(QStringLiteral("DayDate"), &TItemRec::Day),
     BoolCol(QStringLiteral("Flag"), &TItemRec::Flag), IdCol(QStringLiteral("RefId"), &TItemRec::RefId)}};

// Readers match columns by what the list holds, and the definition's list lacks the key. It is
// added here, or ItemId would keep its default in each record read.
TColumns<TItemRec> ReadColumns()
{
    TColumns<TItemRec> cols = kItems.Columns;
    cols.insert(cols.begin(), IdCol(QStringLiteral("ItemId"), &TItemRec::ItemId));
    return cols;
}

void GetItems(std::vector<TItemRec> *list)
{
    ReadRecords(list, QStringLiteral("select * from Items order by ItemId"), ReadColumns());
}

// Reads within the caller's transaction, and so sees its uncommitted rows, which GetItems does
// not.
void GetItemsTx(TTransaction *tx, std::vector<TItemRec> *list)
{
    ReadRecordsTx(tx, list, QStringLiteral("select * from Items order by ItemId"), ReadColumns());
}

// Counts committed rows only, since the read does not take part in a test's open transaction.
int CountItems()
{
    std::vector<TItemRec> list;
    GetItems(&list);
    return static_cast<int>(list.size());
}

// A complete record without a key: NullId makes the insert take a new one. Name is unique in the
// table, so two records of one test need different names unless a refusal is wanted.
TItemRec Item(const QString &name)
{
    TItemRec r;
    r.ItemId = NullId;
    r.Name = name;
    r.Cnt = 3;
    r.Amount = 12.5;
    r.Day = EncodeDate(2010, 3, 5);
    r.Flag = true;
    r.RefId = 7;
    return r;
}

class TableAccess : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Made anew for each test, so rows, keys and the generator do not carry over. The trigger
        // draws a key only when the insert brings none, which lets tests set fixed keys by plain
        // SQL. The unique Name is what the tests of failing inserts rely on.
        FDb = std::make_unique<TTestDatabase>();
        FDb->Exec(
            {QStringLiteral("create table Items (ItemId integer not null, Name varchar(20), Cnt integer, "
                            "Amount numeric(15,2), DayDate date, Flag smallint default 0 not null, RefId integer, "
                            "constraint PK_ITEMS primary key (ItemId), "
                            "constraint UN_ITEMS_NAME unique (Name))"),
             QStringLiteral("create generator ITEMID_GEN"),
             QStringLiteral("create trigger BI_ITEMS for Items active before insert position 0 as begin "
                            "if (new.ItemId is null) then new.ItemId = gen_id(ITEMID_GEN, 1); end")});
    }
    std::unique_ptr<TTestDatabase> FDb;
};
} // namespace

TEST_F(TableAccess, ReaderWithoutListDoesNothingAndRefillingReplaces)
{
    GetItems(nullptr); // no list, no transaction, no error
    TTransaction none;
    // With no list to fill, the reader must not even start the transaction it was given.
    GetItemsTx(&none, nullptr);
    EXPECT_FALSE(none.InTransaction());

    TItemRec a = Item(QStringLiteral("a")), b = Item(QStringLiteral("b"));
    InsertRecord(TCommitted(), kItems, a);
    std::vector<TItemRec> list;
    GetItems(&list);
    ASSERT_EQ(list.size(), 1u);
    InsertRecord(TCommitted(), kItems, b);
    GetItems(&list);
    // Two and not three: the second read empties the list before filling it, so the first row is
    // not there twice.
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].Name, QStringLiteral("a"));
    EXPECT_EQ(list[1].Name, QStringLiteral("b"));
    EXPECT_EQ(list[1].ItemId, b.ItemId);
    EXPECT_GT(b.ItemId, a.ItemId);
}

// The columns left out of the inserts are NULL, except Flag, whose default 0 reads as false. The
// ten letters of 'Bratislava' fit the database column but not the field's limit of five.
TEST_F(TableAccess, NullColumnsReadAsMarkersAndLongTextsAreCut)
{
    FDb->Exec(QStringLiteral("insert into Items (ItemId, Name) values (1, null)"));
    FDb->Exec(QStringLiteral("insert into Items (ItemId, Name) values (2, 'Bratislava')"));
    std::vector<TItemRec> list;
    GetItems(&list);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].Name, QString());
    EXPECT_EQ(list[0].Cnt, NullInt);
    EXPECT_EQ(list[0].Amount, NullAmount);
    EXPECT_EQ(list[0].Day, NullDate);
    EXPECT_FALSE(list[0].Flag);
    EXPECT_EQ(list[0].RefId, NullId);
    EXPECT_EQ(list[1].Name, QStringLiteral("Brati")); // the field holds five characters
}

TEST_F(TableAccess, MarkersAndBlankTextsAreWrittenAsNullAndReadBackUnchanged)
{
    TTransaction tr;
    TItemRec r;
    r.ItemId = NullId;
    r.Name = QStringLiteral("   ");
    r.Cnt = NullInt;
    r.Amount = NullAmount;
    r.Day = NullDate;
    r.RefId = NullId;
    InsertRecord(TCommitted(), kItems, r);
    tr.StartTransaction();
    // Asks the database itself, because a marker stored as a plain number would also read back
    // unchanged and pass the checks further down.
    EXPECT_EQ(SelectValue(tr, QStringLiteral("select count(*) from Items where Name is null and Cnt is null and "
                                             "Amount is null and DayDate is null and RefId is null"))
                  .toInt(),
              1);
    tr.Commit();

    std::vector<TItemRec> list;
    GetItems(&list);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].Cnt, NullInt);
    EXPECT_EQ(list[0].Amount, NullAmount);
    EXPECT_EQ(list[0].RefId, NullId);
    EXPECT_EQ(list[0].Day, NullDate);

    // Real values, amounts to the cent, texts trimmed.
    list[0].Name = QStringLiteral("  Žilina ");
    // The sum is slightly more than 0.3 in binary; the column keeps two decimals, so 0.30 comes
    // back.
    list[0].Amount = 0.1 + 0.2;
    list[0].Cnt = 0;
    list[0].RefId = 0;
    list[0].Day = EncodeDate(2009, 12, 31);
    list[0].Flag = true;
    // The row is found by the ItemId read above. Cnt and RefId are now 0, which must be stored as
    // 0 and not as NULL.
    UpdateRecord(TCommitted(), kItems, list[0]);
    GetItems(&list);
    EXPECT_EQ(list[0].Name, QStringLiteral("Žilin"));
    EXPECT_DOUBLE_EQ(list[0].Amount, 0.3);
    EXPECT_EQ(list[0].Cnt, 0);
    EXPECT_EQ(list[0].RefId, 0);
    EXPECT_EQ(list[0].Day, EncodeDate(2009, 12, 31));
    EXPECT_TRUE(list[0].Flag);

    DeleteRecord(TCommitted(), kItems, list[0]);
    EXPECT_EQ(CountItems(), 0);
}

// The key is known before the commit, so a caller can use it for dependent rows in the same
// transaction. Neither the insert nor the read may end a transaction that the caller started.
TEST_F(TableAccess, InsertInsideCallersTransactionGivesKeyAndLeavesItPending)
{
    TTransaction tr;
    tr.StartTransaction();
    TItemRec r = Item(QStringLiteral("a"));
    const int32_t key = InsertRecord(&tr, kItems, r);
    EXPECT_GT(key, 0);
    EXPECT_EQ(r.ItemId, key);
    EXPECT_TRUE(tr.InTransaction());
    EXPECT_EQ(CountItems(), 0); // not committed: other units of work do not see it

    std::vector<TItemRec> mine; // the Tx reader sees its own transaction's rows
    GetItemsTx(&tr, &mine);
    ASSERT_EQ(mine.size(), 1u);
    EXPECT_EQ(mine[0].ItemId, key);
    EXPECT_TRUE(tr.InTransaction());

    // Takes the row back although its key was already handed out; the record in memory is not
    // reset by this.
    tr.Rollback();
    EXPECT_EQ(CountItems(), 0);
}

// A writer given a transaction that was not started must raise instead of starting one itself, for
// then a part of the caller's work could be committed alone.
TEST_F(TableAccess, WritersRefuseATransactionThatIsNotActiveAndWriteNothing)
{
    FDb->Exec(QStringLiteral("insert into Items (ItemId, Name) values (1, 'a')"));
    TItemRec added = Item(QStringLiteral("b"));
    TItemRec renamed = Item(QStringLiteral("c"));
    renamed.ItemId = 1;
    // Each entry tries to change the single row 'a' or add one beside it, so any write that went
    // through would show in the check after it.
    const struct {
        const char *Writer;
        std::function<void(TTransaction *)> Write;
    } writers[] = {
        {"InsertRecord", [&](TTransaction *tx) { InsertRecord(tx, kItems, added); }},
        {"UpdateRecord", [&](TTransaction *tx) { UpdateRecord(tx, kItems, renamed); }},
        {"DeleteRecordById", [&](TTransaction *tx) { DeleteRecordById(tx, kItems.Table, kItems.KeyColumn, 1); }},
        {"ExecInTx", [&](TTransaction *tx) { ExecInTx(tx, QStringLiteral("delete from Items")); }},
    };
    for (const auto &w : writers) {
        SCOPED_TRACE(w.Writer);
        // Fresh in each round and deliberately not started.
        TTransaction tr;
        try {
            w.Write(&tr);
            FAIL() << "written in a unit of work of its own";
        } catch (const TDbError &e) {
            EXPECT_EQ(e.Text(), QString::fromUtf8(KInactiveWriteText));
        }
        EXPECT_FALSE(tr.InTransaction());
        std::vector<TItemRec> list;
        GetItems(&list);
        // Read after each writer: one row still named 'a' rules out the insert, the rename and
        // both deletes.
        ASSERT_EQ(list.size(), 1u);
        EXPECT_EQ(list[0].Name, QStringLiteral("a"));
    }
    EXPECT_EQ(added.ItemId, NullId); // no key was taken
}

// InTransaction starts the transaction, runs the block and, when the block throws, rolls back and
// passes the error on. The second "b" breaks the unique Name, so the first, which had succeeded,
// must go too.
TEST_F(TableAccess, AUnitOfWorkWhoseLaterStatementFailsLeavesNothing)
{
    TTransaction tr;
    EXPECT_THROW(InTransaction(&tr,
                               [&] {
                                   TItemRec b = Item(QStringLiteral("b"));
                                   InsertRecord(&tr, kItems, b);
                                   TItemRec again = Item(QStringLiteral("b"));
                                   InsertRecord(&tr, kItems, again);
                               }),
                 TDbError);
    EXPECT_FALSE(tr.InTransaction());
    EXPECT_EQ(CountItems(), 0);
    // The connection is usable afterwards.
    TItemRec c = Item(QStringLiteral("c"));
    InsertRecord(TCommitted(), kItems, c);
    EXPECT_EQ(CountItems(), 1);
}

// Here the caller started the transaction itself, so a failing insert undoes only its own
// statement. The two rows before it stay pending, and the caller decides whether to commit or roll
// back.
TEST_F(TableAccess, FailedInsertInCallersTransactionRaisesAndCallerRollsBackAll)
{
    TTransaction tr;
    tr.StartTransaction();
    TItemRec a = Item(QStringLiteral("a")), b = Item(QStringLiteral("b"));
    InsertRecord(&tr, kItems, a);
    InsertRecord(&tr, kItems, b);
    TItemRec dup = Item(QStringLiteral("a"));
    EXPECT_THROW(InsertRecord(&tr, kItems, dup), TDbError);
    EXPECT_TRUE(tr.InTransaction()); // still the caller's to end
    // The refused record keeps its marker, so it cannot be mistaken for a stored one.
    EXPECT_EQ(dup.ItemId, NullId);
    std::vector<TItemRec> pending;
    GetItemsTx(&tr, &pending);
    EXPECT_EQ(pending.size(), 2u);
    tr.Rollback();
    EXPECT_EQ(CountItems(), 0);
}

// The inner block ends without commit or rollback, so the transaction's destructor has to undo the
// insert before the rows are counted.
TEST_F(TableAccess, TransactionGoingOutOfScopeIsRolledBack)
{
    {
        TTransaction tr;
        tr.StartTransaction();
        TItemRec a = Item(QStringLiteral("a"));
        InsertRecord(&tr, kItems, a);
    }
    EXPECT_EQ(CountItems(), 0);
}

// The transaction was not started by the test, so the reader starts it and must also end it when
// the select fails. Left open, it would stay active with nobody aware of having to close it.
TEST_F(TableAccess, FailedTxReadRaisesAndEndsSelfStartedTransaction)
{
    TTransaction tr;
    std::vector<TItemRec> list;
    EXPECT_THROW(ReadRecordsTx(&tr, &list, QStringLiteral("select * from NoSuchTable"), ReadColumns()), TDbError);
    EXPECT_FALSE(tr.InTransaction());
    // Shows that the connection still works after the failed read, and gives the next select a
    // row.
    FDb->Exec(QStringLiteral("insert into Items (ItemId) values (1)"));
    // A column the select lacks.
    EXPECT_THROW(ReadRecords(&list, QStringLiteral("select ItemId from Items"), ReadColumns()), TDbError);
}

// A null transaction is a mistake in the calling code, so it raises TDbAssertion and not the
// TDbError of a failed statement. The reader does the same once it has a list to fill; without one
// it returns before it looks at the transaction.
TEST_F(TableAccess, WriterWithoutTransactionIsAProgrammingError)
{
    TItemRec a = Item(QStringLiteral("a"));
    try {
        InsertRecord(nullptr, kItems, a);
        FAIL();
    } catch (const TDbAssertion &e) {
        EXPECT_STREQ(e.what(), "Unassigned transaction.");
    }
    std::vector<TItemRec> list;
    EXPECT_THROW(GetItemsTx(nullptr, &list), TDbAssertion);
}

TEST_F(TableAccess, DeleteByIdOfAMissingRowChangesNothing)
{
    TItemRec a = Item(QStringLiteral("a"));
    InsertRecord(TCommitted(), kItems, a);
    // No row has this key: only one was inserted, and the number lies 100 above its key. The
    // delete must pass without an error.
    DeleteRecordById(TCommitted(), kItems.Table, kItems.KeyColumn, a.ItemId + 100);
    EXPECT_EQ(CountItems(), 1);
}

TEST(SelectSql, NamesTheKeyAndEveryColumnOnce)
{
    struct TLineRec {
        int32_t ItemId = 0;
        double Amount = 0;
    };
    // A table without a key of its own: the name is empty and the field null, so the select starts
    // with the first listed column.
    const TTableDef<TLineRec> lines{
        QStringLiteral("Lines"),
        QString(),
        nullptr,
        {IdCol(QStringLiteral("ItemId"), &TLineRec::ItemId), AmountCol(QStringLiteral("Amount"), &TLineRec::Amount)}};
    // A key that is also a column of its own (a number the user chooses).
    const TTableDef<TLineRec> numbered{
        QStringLiteral("Numbered"),
        QStringLiteral("ItemId"),
        &TLineRec::ItemId,
        {IdCol(QStringLiteral("ItemId"), &TLineRec::ItemId), AmountCol(QStringLiteral("Amount"), &TLineRec::Amount)}};
    struct TCase {
        QString Got;
        QString Want;
    };
    // An alias is put before each column and after the table's name. Without it a column such as
    // ItemId would be ambiguous in the join of Items with itself.
    const TCase cases[] = {
        {SelectSql(kItems), QStringLiteral("select ItemId, Name, Cnt, Amount, DayDate, Flag, RefId from Items")},
        {SelectSql(kItems, QStringLiteral("where Cnt > :C order by Name")),
         QStringLiteral(
             "select ItemId, Name, Cnt, Amount, DayDate, Flag, RefId from Items where Cnt > :C order by Name")},
        {SelectSqlAs(kItems, QStringLiteral("I"),
                     QStringLiteral("left join Items R on R.ItemId = I.RefId order by R.Name")),
         QStringLiteral("select I.ItemId, I.Name, I.Cnt, I.Amount, I.DayDate, I.Flag, I.RefId from Items I "
                        "left join Items R on R.ItemId = I.RefId order by R.Name")},
        {SelectSql(lines, QStringLiteral("where ItemId = :Id")),
         QStringLiteral("select ItemId, Amount from Lines where ItemId = :Id")},
        {SelectSqlAs(lines, QStringLiteral("L"), QString()), QStringLiteral("select L.ItemId, L.Amount from Lines L")},
        {SelectSql(numbered), QStringLiteral("select ItemId, Amount from Numbered")},
    };
    for (const TCase &c : cases)
        EXPECT_EQ(c.Got, c.Want);
}

TEST_F(TableAccess, AnAliasedSelectReadsTheRowsOfItsTableThroughAJoin)
{
    // Row 1 refers to nothing, row 2 to 'b' and row 3 to 'z', so ordering by the referred name
    // gives 1, 2, 3. Ordering by the rows' own names would give 3, 1, 2. The Cnt of 5 in row 2
    // shows that the values come from the row itself and not from row 1, which it refers to and
    // which has 4.
    FDb->Exec(QStringLiteral("insert into Items (ItemId, Name, Cnt) values (1, 'b', 4)"));
    FDb->Exec(QStringLiteral("insert into Items (ItemId, Name, Cnt, RefId) values (2, 'z', 5, 1)"));
    FDb->Exec(QStringLiteral("insert into Items (ItemId, Name, Cnt, RefId) values (3, 'a', 6, 2)"));
    std::vector<TItemRec> list;
    // Ordered by the name of the item each one refers to.
    ReadRecords(&list,
                SelectSqlAs(kItems, QStringLiteral("I"),
                            QStringLiteral("left join Items R on R.ItemId = I.RefId order by R.Name nulls first")),
                KeyAndColumns(kItems));
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].ItemId, 1);
    EXPECT_EQ(list[1].ItemId, 2);
    EXPECT_EQ(list[1].Name, QStringLiteral("z"));
    EXPECT_EQ(list[1].Cnt, 5);
    EXPECT_EQ(list[1].RefId, 1);
    EXPECT_EQ(list[2].ItemId, 3);
}

// A long run keeps its inserts prepared: each row gets its own key, a NULL
// in another field makes another statement, a refused row leaves the others
// to go on, and the kept statements end with the transaction.
TEST_F(TableAccess, InsertsKeptPreparedWriteEveryRowOnce)
{
    // Set before the transaction starts, and it stays in force for the later ones of the same
    // object.
    TTransaction tx;
    tx.KeepStatementsPrepared(true);
    tx.StartTransaction();
    std::vector<int32_t> keys;
    for (int i = 0; i < 20; ++i) {
        // At most three characters, "I19" being the longest, so the names stay different within
        // the limit of five.
        TItemRec item = Item(QStringLiteral("I%1").arg(i));
        if (i % 3 == 0)
            item.RefId = NullId;
        keys.push_back(InsertRecord(&tx, kItems, item));
    }
    // The name was taken in the round with i = 5. Its key is not added to the list, since no row
    // is left for it.
    TItemRec twin = Item(QStringLiteral("I5"));
    EXPECT_THROW(InsertRecord(&tx, kItems, twin), TDbError);
    TItemRec last = Item(QStringLiteral("last"));
    keys.push_back(InsertRecord(&tx, kItems, last));
    tx.Commit();
    std::vector<TItemRec> items;
    GetItems(&items);
    ASSERT_EQ(items.size(), 21u);
    // Keys rise with each insert, so the rows ordered by ItemId stand in the order of the list,
    // even if the refused insert left a gap. RefId is NULL for i = 0, 3, up to 18 and 7 elsewhere;
    // a value kept from the row before would show here.
    for (size_t i = 0; i < items.size(); ++i) {
        EXPECT_EQ(items[i].ItemId, keys[i]);
        EXPECT_EQ(items[i].RefId, i < 20 && i % 3 == 0 ? NullId : 7);
    }
    EXPECT_EQ(items.back().Name, QStringLiteral("last"));

    // A new unit of work prepares anew; a rolled-back one leaves nothing.
    tx.StartTransaction();
    TItemRec more = Item(QStringLiteral("more"));
    InsertRecord(&tx, kItems, more);
    tx.Rollback();
    EXPECT_EQ(CountItems(), 21);
    tx.StartTransaction();
    // The same record goes in again: the rollback freed its unique name, and only this second
    // insert is committed, which makes 21 rows 22.
    InsertRecord(&tx, kItems, more);
    tx.Commit();
    EXPECT_EQ(CountItems(), 22);
}
