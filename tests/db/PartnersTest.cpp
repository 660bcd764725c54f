/*
 * Checks that partners are stored, read, changed, deleted and imported as their records promise,
 * against a database that each test creates first, since GetPartners and TCommitted are given
 * none. Rows are written either through TCommitted or in a transaction of the test, and
 * GetPartners reads them back sorted by name. The import tests create a second database file in
 * the same folder, connect to it through db.Dm(), prepare its tables in transactions bound to that
 * connection and read it with GetImportPartners. A refusal is recognised by the constraint or
 * message named in the TDbError.
 */
#include "db/tables/Partners.h"
#include "TestDatabase.h"
#include "db/CreateDatabase.h"
#include "db/DbError.h"
#include "db/SqlQuery.h"
#include "db/TableAccess.h"
#include "db/Transaction.h"
#include "db/schema/Schema.h"
#include "db/tables/BookEntries.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {
// A partner ready for inserting, with NullId in place of the key that the insert gives. Two
// partners made here share the ICO and the other details, which the table accepts; the name is
// what has to differ.
TPartnerRec Partner(const QString &name)
{
    TPartnerRec p;
    p.PartnerId = NullId;
    p.Name = name;
    p.ICO = QStringLiteral("12345678");
    p.City = QStringLiteral("Košice");
    p.Email = QStringLiteral("info@example.sk");
    return p;
}

// Reads the table again on each call, so a list taken earlier doesn't follow later changes and has
// to be fetched anew.
std::vector<TPartnerRec> Partners()
{
    std::vector<TPartnerRec> list;
    GetPartners(&list);
    return list;
}
} // namespace

TEST(Partners, EmptyTextsAreStoredAsNullAndReadBackEmpty)
{
    TTestDatabase db(TTestDatabase::Schema::SingleEntry);
    TPartnerRec empty;
    empty.PartnerId = NullId;
    // Blanks only: trimmed, they leave nothing, so the note must end as null just like the texts
    // never set.
    empty.Note = QStringLiteral("   ");
    InsertPartner(TCommitted(), empty);
    // Asks the table itself, because the reader returns an empty text for null and could not show
    // the difference. The row is counted only if all fourteen text columns are null, so one column
    // stored as '' would give 0.
    EXPECT_EQ(
        ReadValue(QStringLiteral("select count(*) from Partners where Name is null and ICO is null and DIC is null "
                                 "and Street is null and StreetNr is null and City is null and ZIP is null and "
                                 "AccountNr is null and BankCode is null and Proxy is null and Phone is null and "
                                 "Mobile is null and Email is null and Note is null"))
            .toInt(),
        1);
    const auto list = Partners();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].PartnerId, empty.PartnerId);
    EXPECT_TRUE(list[0].Name.isEmpty());
    EXPECT_TRUE(list[0].Note.isEmpty());
}

TEST(Partners, NamesAreTrimmedKeptWithApostrophesAndTextsCutToTheirFields)
{
    TTestDatabase db(TTestDatabase::Schema::SingleEntry);
    // The blanks in front must go, while the apostrophe, which would end a literal in SQL text,
    // must come through unchanged.
    TPartnerRec p = Partner(QStringLiteral("   O'Brien & syn, s.r.o."));
    p.StreetNr = QStringLiteral("1234/56a"); // all eight characters
    InsertPartner(TCommitted(), p);
    // Written by plain SQL because the record's field holds eight characters and could not carry
    // these ten. The row is stored second and with key 100, yet comes first in the list, as the
    // order is by name.
    db.Exec(
        QStringLiteral("insert into Partners (PartnerId, Name, StreetNr) values (100, 'Dlhé číslo', '1234/567AB')"));

    auto list = Partners();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].Name, QStringLiteral("Dlhé číslo"));
    EXPECT_EQ(list[0].StreetNr, QStringLiteral("1234/567")); // cut to the field's eight characters
    EXPECT_EQ(list[1].Name, QStringLiteral("O'Brien & syn, s.r.o."));
    EXPECT_EQ(list[1].StreetNr, QStringLiteral("1234/56a"));
    EXPECT_EQ(list[1].City, QStringLiteral("Košice"));

    list[1].Phone = QStringLiteral("+421 905 123456");
    list[1].City.clear();
    // One update both sets a text and empties another. The name stays, so the partner is still
    // second when the list is read again.
    UpdatePartner(TCommitted(), list[1]);
    list = Partners();
    EXPECT_EQ(list[1].Phone, QStringLiteral("+421 905 123456"));
    EXPECT_TRUE(list[1].City.isEmpty());
    DeletePartner(TCommitted(), list[0]);
    EXPECT_EQ(Partners().size(), 1u);
}

TEST(Partners, InsertInCallersTransactionGivesAGrowingKeyAndRefusalsCarryTheirNames)
{
    TTestDatabase db(TTestDatabase::Schema::SingleEntry);
    TTransaction tr;
    TPartnerRec a = Partner(QStringLiteral("Alfa"));
    InsertPartner(TCommitted(), a);

    tr.StartTransaction();
    TPartnerRec b = Partner(QStringLiteral("Beta"));
    InsertPartner(&tr, b);
    // The key was given inside the open transaction and is greater than that of the partner
    // committed before it.
    EXPECT_GT(b.PartnerId, a.PartnerId);
    EXPECT_TRUE(tr.InTransaction());
    TPartnerRec again = Partner(QStringLiteral("Alfa"));
    // The refused insert must not spoil the transaction around it: Beta, inserted earlier in it,
    // is committed afterwards and counted at the end. Only TDbError is caught, so another kind of
    // exception fails the test.
    try {
        InsertPartner(&tr, again);
        FAIL() << "a second partner of the same name";
    } catch (const TDbError &e) {
        EXPECT_TRUE(e.Mentions(QStringLiteral("UN_PARTNERS_NAME"))) << e.Text().toStdString();
    }
    tr.Commit();

    TBookEntryRec entry;
    entry.BankAccountId = 0;
    entry.EntryDate = EncodeDate(2010, 2, 1);
    entry.PurposeId = 1;
    // The partner is the one party the entry refers to; owner, liability and receivable are
    // NullId.
    entry.PartnerId = b.PartnerId;
    entry.OwnerId = NullId;
    entry.LiabilityId = NullId;
    entry.ReceivableId = NullId;
    InsertBookEntry(TCommitted(), entry);
    try {
        DeletePartner(TCommitted(), b);
        FAIL() << "a partner of a book entry was deleted";
    } catch (const TDbError &e) {
        EXPECT_TRUE(e.Mentions(QStringLiteral("FK_PARTNERS_BOOKENTRIES"))) << e.Text().toStdString();
    }
    // Alfa and Beta: neither the second Alfa nor the refused deletion changed the table.
    EXPECT_EQ(Partners().size(), 2u);
}

TEST(Partners, ImportReadsTheOtherDatabaseByName)
{
    TTestDatabase db(TTestDatabase::Schema::SingleEntry);
    TPartnerRec own = Partner(QStringLiteral("Vlastný"));
    InsertPartner(TCommitted(), own);

    const QString source = QDir(db.Folder()).filePath(QStringLiteral("source.d25"));
    // The order matters: the file has to exist before ConnectImport can open it, and the schema is
    // built through the connection that this opens.
    CreateDatabaseFile(source);
    db.Dm().SetImportDatabaseName(source);
    ASSERT_TRUE(db.Dm().ConnectImport());
    BuildCurrentSchema(db.Dm().Import(), TBookkeeping::SingleEntry);
    {
        // Bound to the import connection, as a transaction without an argument works on the open
        // database. The block ends its life before DisconnectImport closes that connection.
        TTransaction itr(&db.Dm().Import());
        for (const QString &name : {QStringLiteral("Zeta"), QStringLiteral("Alfa"), QStringLiteral("Mier")}) {
            InTransaction(&itr, [&] {
                TSqlQuery(itr).Exec(QStringLiteral("insert into Partners (Name, Note) values (:N, 'z importu')"),
                                    {{QStringLiteral("N"), name}});
            });
        }
        // A note wider than the record's hundred characters.
        InTransaction(&itr, [&] {
            TSqlQuery(itr).ExecDirect(QStringLiteral("alter table Partners alter Note type varchar(150)"));
        });
        // Kept apart from the alter above, since Firebird carries out a change of structure at
        // commit and this text needs the wider column: 100 letters and \"koniec\" make 106
        // characters, of which the reader keeps the first 100.
        InTransaction(&itr, [&] {
            TSqlQuery(itr).Exec(QStringLiteral("update Partners set Note = :N where Name = 'Zeta'"),
                                {{QStringLiteral("N"), QString(100, QLatin1Char('n')) + QStringLiteral("koniec")}});
        });
    }
    // The fallback is 0, so this value can only have been read from the import database.
    EXPECT_EQ(db.Dm().GetImportSysInteger(QStringLiteral("MinProgVersion"), 0), 50703);
    std::vector<TPartnerRec> list;
    GetImportPartners(&list);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].Name, QStringLiteral("Alfa"));
    EXPECT_EQ(list[1].Name, QStringLiteral("Mier"));
    EXPECT_EQ(list[2].Name, QStringLiteral("Zeta"));
    EXPECT_EQ(list[0].Note, QStringLiteral("z importu"));
    EXPECT_EQ(list[2].Note, QString(100, QLatin1Char('n'))); // cut to the record's width
    EXPECT_EQ(Partners().size(), 1u);                        // the open database is untouched

    db.Dm().DisconnectImport();
    // Without a connection the reader throws; an empty list would look like a database that has no
    // partners.
    EXPECT_THROW(GetImportPartners(&list), TDbError);
}

TEST(Partners, ImportFromAnOlderOrForeignDatabaseReadsWhatItHasOrRefuses)
{
    TTestDatabase db(TTestDatabase::Schema::SingleEntry);
    const QString old = QDir(db.Folder()).filePath(QStringLiteral("old.d07"));
    CreateDatabaseFile(old);
    db.Dm().SetImportDatabaseName(old);
    ASSERT_TRUE(db.Dm().ConnectImport());
    // Two blank records to begin with, so that the check for an empty list after the refusal
    // proves that the reader cleared it before giving up.
    std::vector<TPartnerRec> list(2);
    try {
        GetImportPartners(&list);
        FAIL() << "a database without partners was read";
    } catch (const TDbError &e) {
        EXPECT_TRUE(e.Text().contains(QStringLiteral("neobsahuje zoznam partnerov"))) << e.Text().toStdString();
    }
    EXPECT_TRUE(list.empty());

    // The layout before the contact columns existed.
    TTransaction itr(&db.Dm().Import());
    // Committed on its own before the insert, which needs the finished table. Proxy, Phone,
    // Mobile, Email and Note are missing from it.
    InTransaction(&itr, [&] {
        TSqlQuery(itr).ExecDirect(QStringLiteral(
            "create table Partners (PartnerId integer not null primary key, Name varchar(30), ICO varchar(15), "
            "DIC varchar(15), Street varchar(30), StreetNr varchar(10), City varchar(20), ZIP varchar(5), "
            "AccountNr varchar(20), BankCode varchar(4))"));
    });
    InTransaction(&itr, [&] {
        TSqlQuery(itr).ExecDirect(
            QStringLiteral("insert into Partners (PartnerId, Name, City) values (1, 'Starý partner', 'Nitra')"));
    });
    // The same connection now has the table, so the call that was refused succeeds. Columns the
    // old layout lacks are read as empty texts instead of failing the query.
    GetImportPartners(&list);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].Name, QStringLiteral("Starý partner"));
    EXPECT_EQ(list[0].City, QStringLiteral("Nitra"));
    EXPECT_TRUE(list[0].Email.isEmpty());
    EXPECT_TRUE(list[0].Note.isEmpty());
}
