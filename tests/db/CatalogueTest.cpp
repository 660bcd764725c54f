/*
 * Creates a small set of database objects with SQL, reads them back with ReadCatalogue and checks
 * what the catalogue reports, then checks that CompareCatalogues names each change made to such a
 * schema. Both tests run the same statement list on databases of their own. The list does not
 * create the domains it uses (D_ID, D_C30, D_PRICE), so the SingleEntry schema has to bring them.
 * Lookups return pointers, which the tests mostly assert before use.
 */
#include "TestDatabase.h"

#include "db/Catalogue.h"

#include <gtest/gtest.h>

namespace {
// A small schema that shows every kind of object the catalogue reads.
const QStringList Probe = {
    QStringLiteral("create table Parents (ParentId D_ID not null, Name D_C30 not null, "
                   "constraint pk_Parents primary key (ParentId), constraint un_Parents_Name unique (Name))"),
    QStringLiteral("create table Children (ChildId D_ID not null, ParentId D_ID, Amount D_PRICE, Code Char(1), "
                   "constraint pk_Children primary key (ChildId))"),
    QStringLiteral("alter table Children add constraint fk_Parents_Children foreign key (ParentId) "
                   "references Parents (ParentId) on update cascade on delete no action"),
    QStringLiteral("create index IX_CHILDREN_AMOUNT on Children (Amount, Code)"),
    QStringLiteral("create generator CHILDID_GEN"),
    QStringLiteral("create exception EX_UN_CHILDREN_CODE 'UN_CHILDREN_CODE'"),
    QStringLiteral("create trigger BI_CHILDREN for Children active before insert position 0 as\n"
                   "begin\n  if (new.ChildId is null) then new.ChildId = gen_id(CHILDID_GEN, 1);\nend"),
};
} // namespace

TEST(Catalogue, ReadsTablesColumnsConstraintsAndCodeObjects)
{
    TTestDatabase db(TTestDatabase::Schema::SingleEntry);
    // The list's order matters: the foreign key needs both tables, and the trigger needs its table
    // and CHILDID_GEN, to exist before it.
    for (const QString &s : Probe)
        db.Exec(s);
    const TCatalogue c = ReadCatalogue(db.Dm().Main());

    EXPECT_TRUE(c.Tables.contains(QStringLiteral("CHILDREN")));
    // The engine keeps unquoted names in upper case, so the results are upper case, while the
    // lookups here accept the mixed case of the SQL. Columns come in the order of their
    // declaration.
    EXPECT_EQ(c.ColumnsOf(QStringLiteral("Children")), QStringList({"CHILDID", "PARENTID", "AMOUNT", "CODE"}));
    const TCatalogueColumn *amount = c.FindColumn(QStringLiteral("Children"), QStringLiteral("Amount"));
    ASSERT_TRUE(amount);
    EXPECT_EQ(amount->Domain, QStringLiteral("D_PRICE"));
    EXPECT_EQ(amount->Type.Text(), QStringLiteral("NUMERIC(10,2)"));
    EXPECT_FALSE(amount->NotNull);
    const TCatalogueColumn *code = c.FindColumn(QStringLiteral("Children"), QStringLiteral("Code"));
    ASSERT_TRUE(code);
    // Code is declared with a plain Char(1), so the catalogue must give no domain, not the name
    // the engine generates for such a column.
    EXPECT_TRUE(code->Domain.isEmpty());
    EXPECT_EQ(code->Type.Text(), QStringLiteral("CHAR(1)"));
    EXPECT_TRUE(c.FindColumn(QStringLiteral("Parents"), QStringLiteral("Name"))->NotNull);

    const TCatalogueConstraint *fk = c.FindConstraint(QStringLiteral("fk_Parents_Children"));
    ASSERT_TRUE(fk);
    EXPECT_EQ(fk->Kind, QStringLiteral("FOREIGN KEY"));
    EXPECT_EQ(fk->Columns, QStringList{"PARENTID"});
    EXPECT_EQ(fk->RefTable, QStringLiteral("PARENTS"));
    EXPECT_EQ(fk->UpdateRule, QStringLiteral("CASCADE"));
    EXPECT_EQ(fk->DeleteRule, QStringLiteral("NO ACTION"));
    ASSERT_TRUE(c.FindConstraint(QStringLiteral("un_Parents_Name")));
    EXPECT_EQ(c.FindConstraint(QStringLiteral("un_Parents_Name"))->Kind, QStringLiteral("UNIQUE"));

    // Only the index of its own: those of the keys belong to their constraints.
    std::vector<TCatalogueIndex> own;
    for (const TCatalogueIndex &x : c.Indexes)
        if (x.Table == QStringLiteral("CHILDREN") || x.Table == QStringLiteral("PARENTS"))
            own.push_back(x);
    // The two primary keys, the unique key and the foreign key each have an index made by the
    // engine; with IX_CHILDREN_AMOUNT that makes five, of which one may remain. The assertion also
    // guards own[0] below.
    ASSERT_EQ(own.size(), 1u);
    EXPECT_EQ(own[0].Name, QStringLiteral("IX_CHILDREN_AMOUNT"));
    EXPECT_EQ(own[0].Columns, QStringList({"AMOUNT", "CODE"}));
    EXPECT_FALSE(own[0].Unique);

    EXPECT_TRUE(c.Generators.contains(QStringLiteral("CHILDID_GEN")));
    const TCatalogueTrigger *bi = c.FindTrigger(QStringLiteral("BI_CHILDREN"));
    ASSERT_TRUE(bi);
    EXPECT_EQ(bi->Table, QStringLiteral("CHILDREN"));
    // 1 is the engine's type number of a trigger that fires before insert, as BI_CHILDREN is
    // declared.
    EXPECT_EQ(bi->Type, 1);
    EXPECT_TRUE(bi->Active);
    ASSERT_TRUE(c.FindException(QStringLiteral("EX_UN_CHILDREN_CODE")));
    EXPECT_EQ(c.FindException(QStringLiteral("EX_UN_CHILDREN_CODE"))->Message, QStringLiteral("UN_CHILDREN_CODE"));
    // The statement list does not create D_MEASUREMENT; it comes with the SingleEntry schema and
    // shows that domains are read with their own type.
    ASSERT_TRUE(c.FindDomain(QStringLiteral("D_MEASUREMENT")));
    EXPECT_EQ(c.FindDomain(QStringLiteral("D_MEASUREMENT"))->Type.Text(), QStringLiteral("NUMERIC(10,4)"));
}

TEST(Catalogue, ComparisonNamesEveryDifference)
{
    TCatalogue expected;
    {
        TTestDatabase db(TTestDatabase::Schema::SingleEntry);
        for (const QString &s : Probe)
            db.Exec(s);
        // The catalogue is kept in a variable outside the block, so it is still used after the
        // database it was read from has gone out of scope.
        expected = ReadCatalogue(db.Dm().Main());
        // Two reads of an unchanged database must give no difference; otherwise the count below
        // would mean nothing.
        EXPECT_TRUE(CompareCatalogues(expected, ReadCatalogue(db.Dm().Main()), true).isEmpty());
    }
    TTestDatabase db(TTestDatabase::Schema::SingleEntry);
    for (const QString &s : Probe)
        db.Exec(s);
    // Seven statements make six differences: dropping the foreign key and adding it again under
    // its old name counts once, as a constraint whose delete rule went from no action to cascade.
    db.Exec({QStringLiteral("alter table Children drop constraint fk_Parents_Children"),
             QStringLiteral("alter table Children add constraint fk_Parents_Children foreign key (ParentId) "
                            "references Parents (ParentId) on update cascade on delete cascade"),
             QStringLiteral("alter table Children alter column Code type Char(2)"),
             QStringLiteral("alter table Children add Extra D_INT"),
             QStringLiteral("drop exception EX_UN_CHILDREN_CODE"), QStringLiteral("alter trigger BI_CHILDREN inactive"),
             QStringLiteral("drop index IX_CHILDREN_AMOUNT")});
    // The expected catalogue goes first, which sets the direction of the words: "missing" is what
    // only it has, "extra" what only the second one has.
    const QStringList diff = CompareCatalogues(expected, ReadCatalogue(db.Dm().Main()));
    const QString all = diff.join(QLatin1Char('\n'));
    // The exact count catches a false report too, which the searches for single texts below would
    // let pass.
    EXPECT_EQ(diff.size(), 6) << all.toStdString();
    EXPECT_TRUE(all.contains(QStringLiteral("missing index IX_CHILDREN_AMOUNT"))) << all.toStdString();
    EXPECT_TRUE(all.contains(QStringLiteral("constraint FK_PARENTS_CHILDREN differs"))) << all.toStdString();
    EXPECT_TRUE(all.contains(QStringLiteral("column CHILDREN.CODE differs"))) << all.toStdString();
    EXPECT_TRUE(all.contains(QStringLiteral("extra column CHILDREN.EXTRA"))) << all.toStdString();
    EXPECT_TRUE(all.contains(QStringLiteral("missing exception EX_UN_CHILDREN_CODE"))) << all.toStdString();
    EXPECT_TRUE(all.contains(QStringLiteral("trigger BI_CHILDREN differs"))) << all.toStdString();
}
