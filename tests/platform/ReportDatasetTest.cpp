/*
 * Checks the two kinds of dataset that feed a report: one runs an SQL query with named parameters,
 * the other walks a list of records through a getter for each field. Both are read the same way:
 * First opens or rewinds, Next steps, Eof ends the walk and Value answers by field name. The query
 * one is tried inside a prepared report and then by hand, the record one by hand alone.
 */
#include "TestDatabase.h"

#include "ReportTestHelpers.h"
#include "platform/report/PreparedReport.h"
#include "platform/report/Report.h"
#include "platform/report/ReportDataset.h"

#include <gtest/gtest.h>

TEST(ReportDataset, QueryDatasetBindsItsParametersAndReadsEveryRow)
{
    TTestDatabase db;
    db.Exec({"create table Lines (Id integer not null primary key, Name varchar(40), Amount numeric(15,2))",
             "insert into Lines values (1, 'Výťah', 10.5)", "insert into Lines values (2, 'Upratovanie', 20.25)",
             "insert into Lines values (3, 'Voda', 30)"});
    // FromId 2 leaves out the first line. Field names match in any case: the texts ask for
    // Q.AMOUNT and R_Foc.NAME.
    TQueryDataset lines("Q", "select Name, Amount from Lines where Id >= :FromId order by Id", {{"FromId", 2}});
    TQueryDataset foc("R_Foc", "select Name from Lines where Id = :Id", {{"Id", 1}});
    TReport report("Dotaz");
    report.AddDataset(foc); // opened by the report itself
    report.AddBand(TBandKind::PageHeader, "ph", 5).AddText("MemoFocName", {0, 0, 50, 5}, "[R_Foc.NAME]");
    auto &md = report.AddMasterData("md", 5, lines);
    md.AddText("n", {0, 0, 50, 5}, "[Q.Name]");
    md.AddText("a", {50, 0, 50, 5}, "[Q.AMOUNT]").Format("%2.2n");
    const TPreparedReport out = report.Prepare();
    EXPECT_EQ(PageTexts(out.pages[0]), QStringList({"Výťah", "Upratovanie", "20,25", "Voda", "30,00"}));

    // Opening again runs the query again with the parameters now set.
    lines.SetParams({{"FromId", 3}});
    // New parameters take effect here, at First; past the one row left, Value gives an invalid
    // QVariant.
    lines.First();
    EXPECT_EQ(lines.RowCount(), 1);
    EXPECT_EQ(lines.Value("name").toString(), "Voda");
    lines.Next();
    EXPECT_TRUE(lines.Eof());
    EXPECT_FALSE(lines.Value("Name").isValid());
}

TEST(ReportDataset, RecordDatasetWalksItsListAndAnswersNothingPastTheEnd)
{
    struct TRec {
        int id;
        QString name;
    };
    std::vector<TRec> list = {{1, "a"}, {2, "b"}};
    TRecordDataset<TRec> ds("R", list,
                            {{"Id", [](const TRec &r) { return QVariant(r.id); }},
                             {"Name", [](const TRec &r) { return QVariant(r.name); }}});
    QStringList seen;
    // An unknown field adds an empty text, so "1a" shows that it neither fails nor prints.
    for (ds.First(); !ds.Eof(); ds.Next())
        seen << ds.Value("Id").toString() + ds.Value("Name").toString() + ds.Value("Missing").toString();
    EXPECT_EQ(seen, QStringList({"1a", "2b"}));
    EXPECT_FALSE(ds.Value("Id").isValid());
    // The dataset reads the list itself, not a copy, so emptying it shows at the next First.
    list.clear();
    ds.First();
    EXPECT_TRUE(ds.Eof());
}
