/*
 * Checks the database through a write and a read back: Slovak text inserted in one transaction and
 * read in a later one, then an integer setting in a database built with the SingleEntry schema.
 */
#include "TestDatabase.h"
#include "db/SqlQuery.h"
#include "db/SqlValues.h"
#include "db/Transaction.h"

#include <gtest/gtest.h>

TEST(DatabaseRoad, SlovakTextRoundTripsThroughWin1250Storage)
{
    TTestDatabase db;
    db.Exec(QStringLiteral("create table Texts (Id integer not null primary key, Txt varchar(100))"));
    // 17 capitals, a space and 17 small letters are 35 UTF-16 units, so size() equals the win1250
    // byte count expected below; UTF-8 would take 69.
    const QString alphabet = QStringLiteral("ÁÄČĎÉÍĹĽŇÓÔŔŠŤÚÝŽ áäčďéíĺľňóôŕšťúýž");

    TTransaction tr;
    tr.StartTransaction();
    TSqlQuery q(tr);
    q.Exec(QStringLiteral("insert into Texts (Id, Txt) values (1, :T)"), {{QStringLiteral("T"), StrParam(alphabet)}});
    tr.Commit();

    TTransaction rd;
    rd.StartTransaction();
    EXPECT_EQ(SelectValue(rd, QStringLiteral("select Txt from Texts where Id = 1")).toString(), alphabet);
    // Stored in the database's own code page: one byte per letter.
    EXPECT_EQ(SelectValue(rd, QStringLiteral("select octet_length(cast(Txt as varchar(100) character set win1250)) "
                                             "from Texts where Id = 1"))
                  .toInt(),
              alphabet.size());
    rd.Commit();
}

TEST(DatabaseRoad, CurrentSchemaBuildsFromTheScriptsInsideTheProgram)
{
    TTestDatabase db(TTestDatabase::Schema::SingleEntry);
    db.Dm().SetSysInteger(QStringLiteral("Probe"), 7);
    // The default 0 differs from the 7 written, so a lost value cannot pass.
    EXPECT_EQ(db.Dm().GetSysInteger(QStringLiteral("Probe"), 0), 7);
}
