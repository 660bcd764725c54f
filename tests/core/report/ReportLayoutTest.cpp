/*
 * Builds reports in memory, runs them through Prepare() and checks the pages that come out: which
 * page a text lands on, how often and at what height. Most tests take the sample report over
 * generated lines and change bands or callbacks before Prepare(); those on detail data,
 * expressions and the print date build a small report of their own, and the last checks number and
 * date formats without any report. Positions are in millimetres from the page's edge, so they
 * include the 10 mm margin, and page indexes start at 0. Records and variables handed over by
 * reference must outlive Prepare().
 */
#include "ReportTestHelpers.h"
#include "SampleReport.h"

#include "core/base/Calendar.h"
#include "core/report/PreparedReport.h"
#include "core/report/ReportFormat.h"

#include <QDate>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

const QChar Nbsp(0x00A0);

// Only the spaces within the digits become no-break ones, as in "4 870,00"; the one before the
// euro sign stays ordinary, since it comes from the format pattern. A text compared without this
// would not be found once the amount reaches a thousand.
QString Money(const QString &digits)
{
    // replace() works in place, hence the copy of the const argument.
    return QString(digits).replace(' ', Nbsp) + " €";
}

} // namespace

// The page count, the repeated headers, the sums and the row positions are all read from one
// prepared report, so a change to a band height in the sample shifts several of these numbers
// together.
TEST(ReportLayout, GroupsPaginateWithRepeatedHeadersAndFooterSums)
{
    const auto records = SampleLines(3, 40);
    TSampleReport sample(records, 8, true);
    const TPreparedReport out = sample.report.Prepare();

    // Each group of 40 rows of 8 mm needs two pages and starts a page of its own.
    ASSERT_EQ(out.PageCount(), 6);
    for (int p = 0; p < out.PageCount(); ++p) {
        const QStringList texts = PageTexts(out.pages[p]);
        SCOPED_TRACE(p);
        EXPECT_EQ(texts.count("Zoznam položiek"), 1);
        EXPECT_EQ(texts.count("Názov položky"), 1);
        // Two pages a group: p / 2 gives A for pages 0 and 1, B for 2 and 3, C for 4 and 5.
        EXPECT_EQ(texts.count(QString("Skupina %1").arg(QChar('A' + p / 2))), 1); // the group header again
        EXPECT_TRUE(texts.contains(QString("Strana %1 / 6").arg(p + 1)));
    }
    for (const TSampleLineRec &line : records)
        EXPECT_EQ(CountText(out, line.name), 1) << line.name.toStdString();

    // A page holds 255 mm of data: the group header and 30 rows take 8 + 30 * 8 = 248 mm, and a
    // 31st row would need 256.
    EXPECT_EQ(PageOfText(out, "Položka A-30"), 0);
    EXPECT_EQ(PageOfText(out, "Položka A-31"), 1);
    // Footers close their group with its own sum; the summary sums all.
    const struct {
        QString title, sum;
        int page;
    } footers[] = {
        {"Spolu Skupina A", "870,00", 1}, {"Spolu Skupina B", "4 870,00", 3}, {"Spolu Skupina C", "8 870,00", 5}};
    // Row n of group A is worth n + 1.25, so 40 rows give 820 + 50 = 870; each row of the next
    // group is worth 100 more, which adds 4000 a group.
    for (const auto &f : footers) {
        EXPECT_EQ(PageOfText(out, f.title), f.page);
        EXPECT_EQ(PageOfText(out, Money(f.sum)), f.page) << f.sum.toStdString();
        const TPreparedItem *sum = FindItem(out, Money(f.sum));
        ASSERT_NE(sum, nullptr);
        // The item carries the raw number beside its text. The expected one is parsed from the
        // same string, "4 870,00" becoming "4870.00", so text and value cannot drift apart.
        EXPECT_DOUBLE_EQ(sum->value.toDouble(), QString(f.sum).remove(' ').replace(',', '.').toDouble());
    }
    EXPECT_EQ(PageOfText(out, Money("14 610,00")), 5);

    // Rows follow one another below the headers and stay above the page footer.
    const TPreparedItem *firstRow = FindItem(out, "Položka A-01");
    const TPreparedItem *secondRow = FindItem(out, "Položka A-02");
    ASSERT_TRUE(firstRow && secondRow);
    // The top margin, then 10 and 6 mm of headers and the group header of 8 mm.
    EXPECT_DOUBLE_EQ(firstRow->rect.top(), 10 + 10 + 6 + 8);
    EXPECT_DOUBLE_EQ(secondRow->rect.top() - firstRow->rect.top(), 8);
    for (const TPreparedPage &page : out.pages)
        for (const TPreparedItem &item : page.items)
            EXPECT_LE(item.rect.bottom(), 297 - 10 + 1e-9);
}

TEST(ReportLayout, ColumnFooterClosesEveryPageThatHasData)
{
    // The footer says "continued" only where a page breaks inside a group.
    const auto records = SampleLines(3, 40);
    TSampleReport sample(records, 8, true);
    bool inGroup = false;
    // The order of calls matters here: at a break between groups the column footer of the old page
    // must print before the next group's header sets the flag again, or pages 1 and 3 would say
    // "continued" too.
    sample.group->header->beforePrint = [&](TReportBand &) { inGroup = true; };
    sample.group->footer->beforePrint = [&](TReportBand &) { inGroup = false; };
    auto &columns = sample.report.AddBand(TBandKind::ColumnFooter, "ColumnFooter", 5);
    auto &text = columns.AddText("MemoContinued", {0, 0, 140, 5}, "pokračovanie");
    columns.beforePrint = [&](TReportBand &) { text.visible = inGroup; };
    const TPreparedReport out = sample.report.Prepare();
    ASSERT_EQ(out.PageCount(), 6);
    // Even pages break inside a group; odd ones end after a group footer, which has cleared the
    // flag.
    for (int p = 0; p < out.PageCount(); ++p)
        EXPECT_EQ(PageTexts(out.pages[p]).count("pokračovanie"), p % 2 == 0 ? 1 : 0) << p;
    const TPreparedItem *last = FindItem(out, "Položka A-30");
    const TPreparedItem *continued = FindItem(out, "pokračovanie");
    // The column footer follows the last row directly instead of standing at the foot of the page.
    EXPECT_DOUBLE_EQ(continued->rect.top(), last->rect.bottom());
}

// The header would fit in the space left, 255 - (8 + 29 * 8 + 7) = 8 mm, but its first row would
// not, and a header must not be left alone at the end of a page.
TEST(ReportLayout, GroupHeaderMovesToTheNextPageWithItsFirstRow)
{
    // 29 rows of group A leave exactly the height of a group header on page 1.
    std::vector<TSampleLineRec> records = SampleLines(1, 29);
    const auto more = SampleLines(2, 3);
    // The first three lines are group A again and are skipped, so that group B follows the 29
    // rows.
    records.insert(records.end(), more.begin() + 3, more.end());
    TSampleReport sample(records, 8, false);
    const TPreparedReport out = sample.report.Prepare();
    EXPECT_EQ(PageOfText(out, "Spolu Skupina A"), 0);
    EXPECT_EQ(PageOfText(out, "Skupina B"), 1);
    EXPECT_EQ(PageOfText(out, "Položka B-01"), 1);
    // One header only: none stays behind on page 0.
    EXPECT_EQ(CountText(out, "Skupina B"), 1);
}

// Data 255 mm high a page, rows of 8 mm, headers of 8 and footers of 7:
// group A (20 rows) leaves 80 mm, too little for group B (10 rows, 95 mm);
// group C (40 rows) fits on no page.
TEST(ReportLayout, AGroupKeptWholeStartsANewPageWhenItFitsOnOne)
{
    std::vector<TSampleLineRec> records = SampleLines(1, 20);
    const auto b = SampleLines(2, 10);
    records.insert(records.end(), b.begin() + 10, b.end());
    const auto c = SampleLines(3, 40);
    records.insert(records.end(), c.begin() + 80, c.end());
    {
        // Without wholeHeight group B starts in the 80 mm left: its header and nine rows fill them
        // exactly, and the tenth row moves on.
        TSampleReport sample(records, 8, false);
        const TPreparedReport out = sample.report.Prepare();
        EXPECT_EQ(PageOfText(out, "Položka B-01"), 0);
        EXPECT_EQ(PageOfText(out, "Položka B-10"), 1);
    }
    TSampleReport sample(records, 8, false);
    // Reads the group from the dataset's current row, so it gives the right height only when asked
    // while the dataset stands on a row of the group about to start. For B it gives 8 + 80 + 7 =
    // 95 mm.
    sample.group->wholeHeight = [&] {
        const QString group = records[sample.lines.Row()].group;
        const auto rows = std::count_if(records.begin(), records.end(),
                                        [&](const TSampleLineRec &line) { return line.group == group; });
        return 8 + 8.0 * rows + 7;
    };
    const TPreparedReport out = sample.report.Prepare();
    EXPECT_EQ(PageOfText(out, "Skupina B"), 1);
    EXPECT_EQ(PageOfText(out, "Položka B-01"), 1);
    EXPECT_EQ(PageOfText(out, "Spolu Skupina B"), 1);
    EXPECT_EQ(CountText(out, "Skupina B"), 1);
    // Too tall for a page: it follows at once and breaks as it must.
    EXPECT_EQ(PageOfText(out, "Položka C-01"), 1);
    // After B 160 mm are left on page 1, enough for C's header and 19 rows; the other 21 go to
    // page 2.
    EXPECT_EQ(PageOfText(out, "Položka C-40"), 2);
}

TEST(ReportLayout, CodeSetsVisibilityAndPositionBeforeABandPrints)
{
    const auto records = SampleLines(1, 6);
    TSampleReport sample(records, 5, false);
    int row = 0;
    // The counter matches the rows only if the callback runs once for each of them, those left out
    // included. Both outcomes are set on each call because the objects keep their state from row
    // to row: without the 0, the rows after the second would stay shifted.
    sample.master->beforePrint = [&](TReportBand &band) {
        band.visible = row % 3 != 2; // every third row is left out (and not summed)
        band.Find("MemoAmount")->visible = row != 0;
        band.Find("MemoName")->rect.moveLeft(row == 1 ? 20 : 0);
        ++row;
    };
    const TPreparedReport out = sample.report.Prepare();
    EXPECT_EQ(CountText(out, "Položka A-03"), 0);
    EXPECT_EQ(CountText(out, "Položka A-06"), 0);
    // The first amount is hidden, yet its 2.25 still counts in the sum below; hiding an object
    // differs from hiding its band.
    EXPECT_EQ(CountText(out, "2,25 €"), 0);
    EXPECT_DOUBLE_EQ(FindItem(out, "Položka A-02")->rect.left(), 30);
    EXPECT_DOUBLE_EQ(FindItem(out, "Položka A-04")->rect.left(), 10);
    // Sum of the printed rows 1, 2, 4, 5: 2.25 + 3.25 + 5.25 + 6.25.
    EXPECT_EQ(CountText(out, Money("17,00")), 2);
}

TEST(ReportLayout, StretchingTextGrowsItsBandAndForcedBreakStartsAPage)
{
    const std::vector<TSampleLineRec> records = {
        {"Skupina A", "Krátky názov", 1},
        {"Skupina A", QString("Veľmi dlhý názov položky, ktorý sa do jedného riadku nezmestí. ").repeated(4), 2},
        {"Skupina A", "Za dlhým", 3}};
    TSampleReport sample(records, 5, false);
    // Find() returns a general object; the cast holds because MemoName is a text.
    static_cast<TReportText *>(sample.master->Find("MemoName"))->Stretch();
    sample.report.PageBand(TBandKind::Summary)->startNewPage = true;
    const TPreparedReport out = sample.report.Prepare();

    const TPreparedItem *longRow = FindItem(out, records[1].name);
    const TPreparedItem *after = FindItem(out, "Za dlhým");
    ASSERT_TRUE(longRow && after);
    EXPECT_GT(longRow->rect.height(), 10);
    // Had only the text grown and not its band, the next row would start 5 mm below the long row's
    // top and overlap it.
    EXPECT_NEAR(after->rect.top(), longRow->rect.bottom(), 1e-9);
    // Three rows leave plenty of room, so the second page comes from the forced break alone.
    ASSERT_EQ(out.PageCount(), 2);
    EXPECT_EQ(PageOfText(out, "CELKOM"), 1);
    EXPECT_TRUE(PageTexts(out.pages[1]).contains("Strana 2 / 2"));
}

TEST(ReportLayout, DetailDataReopensForEachMasterRow)
{
    std::vector<int> masters = {1, 2, 3};
    int opened = 0;
    int detailRow = 0;
    TReport report("Detail");
    TUserDataset master(
        "Master", [&] { return static_cast<int>(masters.size()); },
        [&](int row, const QString &) { return QVariant(masters[row]); });
    TUserDataset::TCallbacks callbacks;
    int current = 0;
    // Takes the number of detail rows from the master's current row, so the master must already
    // stand on it when the detail opens. For master 2, detailRow runs 0 and 1, printing 2.1 and
    // 2.2, and at 2 the data ends.
    callbacks.first = [&] {
        ++opened;
        detailRow = 0;
        current = master.Value("N").toInt();
    };
    callbacks.next = [&] { ++detailRow; };
    callbacks.eof = [&] { return detailRow >= current; };
    callbacks.value = [&](const QString &) { return QVariant(QString("%1.%2").arg(current).arg(detailRow + 1)); };
    TUserDataset detail("Detail", callbacks);
    auto &md = report.AddMasterData("mdMaster", 5, master);
    md.AddText("MemoMaster", {0, 0, 50, 5}, "Riadok [Master.N]");
    auto &dd = report.AddDetailData(md, "ddDetail", 5, detail);
    dd.AddText("MemoDetail", {10, 0, 50, 5}, "[Detail.X]");
    auto &dh = report.AddDataHeader(dd, "dhDetail", 5);
    dh.AddText("MemoDetailHeader", {10, 0, 50, 5}, "Podpoložky");

    const TPreparedReport out = report.Prepare();
    // Once for each master row: the detail is not opened a further time, say to count its rows.
    EXPECT_EQ(opened, 3);
    EXPECT_EQ(PageTexts(out.pages[0]), QStringList({"Riadok 1", "Podpoložky", "1.1", "Riadok 2", "Podpoložky", "2.1",
                                                    "2.2", "Riadok 3", "Podpoložky", "3.1", "3.2", "3.3"}));
}

TEST(ReportLayout, TextsResolveVariablesFieldsAndKeepUnknownBrackets)
{
    TReport report("Premenné");
    std::vector<int> one = {1};
    TUserDataset data(
        "D", [&] { return 1; }, [](int, const QString &f) { return f == "Zero" ? QVariant(0.0) : QVariant(); });
    report.SetVariable("Obdobie", "01 / 2026");
    // An invalid QVariant means the name is unknown, which is why "[m2]" below prints with its
    // brackets.
    report.getValue = [](const QString &name) { return name == "Vlastna" ? QVariant(12.5) : QVariant(); };
    auto &md = report.AddMasterData("md", 5, data);
    md.AddText("a", {0, 0, 50, 5}, "Za obdobie: [Obdobie]");
    md.AddText("b", {0, 0, 50, 5}, "[Vlastna]").Format("%2.2n Sk");
    md.AddText("c", {0, 0, 50, 5}, "Plocha [m2]");
    // A hidden zero still leaves an item with an empty text, so it keeps its place in the list
    // below.
    md.AddText("d", {0, 0, 50, 5}, "[D.Zero]").Format("%2.2f").hideZeros = true;
    md.AddText("e", {0, 0, 50, 5}, "[D.Zero]").Format("%2.2f");
    md.AddText("f", {0, 0, 50, 5}, "[Vlastna]").expressions = false;
    const TPreparedReport out = report.Prepare();
    EXPECT_EQ(PageTexts(out.pages[0]),
              QStringList({"Za obdobie: 01 / 2026", "12,50 Sk", "Plocha [m2]", "", "0,00", "[Vlastna]"}));
}

TEST(ReportLayout, DatePrintsTheReportsPrintDateOrToday)
{
    TReport report("Dátum");
    TUserDataset data(
        "D", [] { return 1; }, [](int, const QString &) { return QVariant(); });
    report.AddMasterData("md", 5, data).AddText("a", {0, 0, 50, 5}, "Dňa [DATE]");
    {
        // Holds only within this block; the second Prepare() of the same report takes its date
        // from printDate.
        const TFixedToday today(EncodeDate(2024, 7, 9));
        EXPECT_EQ(PageTexts(report.Prepare().pages[0]), QStringList({"Dňa 09.07.2024"}));
    }
    report.printDate = QDate(2025, 3, 31);
    EXPECT_EQ(PageTexts(report.Prepare().pages[0]), QStringList({"Dňa 31.03.2025"}));
}

// Rounding goes by the decimal digits, halves away from zero: 2.675 is stored as slightly less,
// yet gives 2,68. A negative value that rounds to zero loses its minus, the null markers print as
// nothing, and a text passes through a number format unchanged.
TEST(ReportFormat, FormatsNumbersDatesAndMarkers)
{
    const struct {
        QString pattern;
        bool date;
        QVariant value;
        bool hideZeros;
        QString expected;
    } cases[] = {
        {"%2.2n", false, 1234567.891, false, QString("1 234 567,89").replace(' ', Nbsp)},
        {"%2.2n €", false, -1234.5, false, QString("-1 234,50").replace(' ', Nbsp) + " €"},
        {"%2.2f", false, -0.001, false, "0,00"},
        {"%3.3f", false, 2.5, false, "2,500"},
        {"%2.2f", false, 2.675, false, "2,68"},
        {"%2.2n", false, -1.005, false, "-1,01"},
        {"%d", false, 7.4, false, "7"},
        {"%2.2n", false, 0.0, true, ""},
        {"%2.2n", false, NullAmount, false, ""},
        {"%2.2n", false, QVariant(NullInt), false, ""},
        {"%2.2n", false, "text", false, "text"},
        {"dd.mm.yyyy", true, QDate(2026, 3, 5), false, "05.03.2026"},
        {"d.m.yyyy", true, EncodeDate(2009, 1, 1), false, "1.1.2009"},
        {"mm / yyyy", true, QDate(2026, 11, 30), false, "11 / 2026"},
        {"dd.mm.yyyy", true, NullDate, false, ""},
    };
    for (const auto &c : cases) {
        const TDisplayFormat f = c.date ? TDisplayFormat::Date(c.pattern) : TDisplayFormat::Number(c.pattern);
        EXPECT_EQ(f.Apply(c.value, c.hideZeros), c.expected) << c.pattern.toStdString();
    }
    // The spreadsheet form keeps the grouping and the decimals but drops the unit; "n" groups
    // thousands, "f" does not.
    EXPECT_EQ(TDisplayFormat::Number("%2.2n €").SpreadsheetFormat(), "#,##0.00");
    EXPECT_EQ(TDisplayFormat::Number("%3.3f").SpreadsheetFormat(), "0.000");
}
