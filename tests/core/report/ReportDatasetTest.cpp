/*
 * Checks TRecordDataset, which serves a list of records to a report through one getter per field
 * name. One test walks a dataset by hand with First, Eof, Next and Value; the other lets a report
 * print a master dataset together with one that is only given to it.
 */
#include "core/report/ReportDataset.h"
#include "ReportTestHelpers.h"
#include "core/report/PreparedReport.h"
#include "core/report/Report.h"

#include <gtest/gtest.h>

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
    // An unknown field yields an invalid value that prints as nothing, so the first row reads
    // "1a".
    for (ds.First(); !ds.Eof(); ds.Next())
        seen << ds.Value("Id").toString() + ds.Value("Name").toString() + ds.Value("Missing").toString();
    EXPECT_EQ(seen, QStringList({"1a", "2b"}));
    EXPECT_FALSE(ds.Value("Id").isValid());
    // The dataset reads this list itself, not a copy, so after First it sees the list empty.
    list.clear();
    ds.First();
    EXPECT_TRUE(ds.Eof());
}

// A dataset the report is only given (not a band's master) is opened by the
// report itself, and its fields print as the master's do.
TEST(ReportDataset, GivenDatasetIsOpenedByTheReport)
{
    struct TLine {
        QString name;
        double amount;
    };
    const std::vector<TLine> lines = {{"Upratovanie", 20.25}, {"Voda", 30}};
    const std::vector<TLine> foc = {{"Výťah", 10.5}};
    const std::map<QString, TRecordDataset<TLine>::TGetter> fields = {
        {"NAME", [](const TLine &r) { return QVariant(r.name); }},
        {"AMOUNT", [](const TLine &r) { return QVariant(r.amount); }}};
    TRecordDataset<TLine> master("Q", lines, fields);
    TRecordDataset<TLine> given("R_Foc", foc, fields);
    TReport report("Dotaz");
    // Makes [R_Foc.NAME] in the page header resolvable, as no band walks this dataset.
    report.AddDataset(given);
    report.AddBand(TBandKind::PageHeader, "ph", 5).AddText("MemoFocName", {0, 0, 50, 5}, "[R_Foc.NAME]");
    auto &md = report.AddMasterData("md", 5, master);
    md.AddText("n", {0, 0, 50, 5}, "[Q.NAME]");
    // Two decimals with a decimal comma: 30 prints as "30,00".
    md.AddText("a", {50, 0, 50, 5}, "[Q.AMOUNT]").Format("%2.2n");
    const TPreparedReport out = report.Prepare();
    EXPECT_EQ(PageTexts(out.pages[0]), QStringList({"Výťah", "Upratovanie", "20,25", "Voda", "30,00"}));
}
