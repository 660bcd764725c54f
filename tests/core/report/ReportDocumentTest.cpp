// What letters printed one after another ask of the engine: child bands
// kept together on one page, pages counted per document with a page header
// from each document's second page, pictures sized in centimetres and rows
// measured with their stretched texts before they are placed.
#include "ReportTestHelpers.h"

#include "core/report/PreparedReport.h"
#include "core/report/Report.h"
#include "core/report/ReportFonts.h"

#include <QImage>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

// The room for data on an A4 page with margins of 10 mm and no page bands.
constexpr double KDataHeight = 277;

TUserDataset CountedRows(const QString &name, std::function<int()> count)
{
    return TUserDataset(name, std::move(count), [](int row, const QString &) { return QVariant(row + 1); });
}

} // namespace

// A band, then its child, a stretching text, kept (or not) with its own
// child, a stamp of 25 mm. The long text is measured stretched: with its
// nominal 6 mm the text and the stamp would fit on the first page.
TEST(ReportChildBands, AKeptChildMovesToTheNextPageWithItsBandMeasuredWithItsStretchedText)
{
    const QString longText = QString("Dlh prosíme uhradiť v lehote splatnosti. ").repeated(30);
    const TReportText probe("MemoProbe", {}, longText);
    const double longHeight = 1 + ReportTextHeight(probe.font, 190, longText, true);
    ASSERT_GT(longHeight, 6 + 10);
    struct {
        const char *name;
        double room; // mm left on the first page below the band
        bool longText, keep, textShown;
        int textPage, stampPage; // -1: not printed
    } const cases[] = {
        {"all fit", 40, false, true, true, 0, 0},
        {"stamp does not fit, kept", 27, false, true, true, 1, 1},
        {"stamp does not fit, not kept", 27, false, false, true, 0, 1},
        {"stretched text makes it not fit", longHeight + 10, true, true, true, 1, 1},
        {"stretched text, not kept", longHeight + 10, true, false, true, 0, 1},
        {"a hidden band hides its children", 27, false, true, false, -1, -1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const double above = KDataHeight - c.room;
        TUserDataset rows = CountedRows("D", [] { return 1; });
        TReport report("Listy");
        auto &md = report.AddMasterData("mdFinal", above, rows);
        auto &text = report.AddChild(md, "chldFinalComment", 6);
        text.AddText("MemoFinalComment", {0, 1, 190, 5}, c.longText ? longText : "Ďakujeme.").Stretch();
        text.keepChild = c.keep;
        text.visible = c.textShown;
        auto &stamp = report.AddChild(text, "chldStamp", 25);
        stamp.AddText("MemoStamp", {0, 0, 50, 5}, "Pečiatka");
        int stampRuns = 0;
        double stampRoom = 0;
        stamp.beforePrint = [&](TReportBand &) {
            ++stampRuns;
            stampRoom = report.freeSpace;
        };

        const TPreparedReport out = report.Prepare();
        const QString shownText = c.longText ? longText : "Ďakujeme.";
        EXPECT_EQ(PageOfText(out, shownText), c.textPage);
        EXPECT_EQ(PageOfText(out, "Pečiatka"), c.stampPage);
        EXPECT_EQ(stampRuns, c.textShown ? 1 : 0);
        if (c.textPage == 1 && c.stampPage == 1) {
            // Moved whole: the text starts the page and the stamp follows it.
            const TPreparedItem *moved = FindItem(out, shownText);
            ASSERT_NE(moved, nullptr);
            EXPECT_DOUBLE_EQ(moved->rect.top(), report.page.topMargin + 1);
            EXPECT_NEAR(FindItem(out, "Pečiatka")->rect.top(), moved->rect.bottom(), 1e-9);
        }
        if (c.keep && c.textShown) { // its code saw the room below the band it is kept with
            EXPECT_LT(stampRoom, c.room);
        }
    }
}

TEST(ReportChildBands, ABandHasOneChildAndChildrenBelongToABand)
{
    TUserDataset rows = CountedRows("D", [] { return 1; });
    TReport report("Listy");
    auto &md = report.AddMasterData("md", 5, rows);
    report.AddChild(md, "chld1", 5);
    EXPECT_THROW(report.AddChild(md, "chld2", 5), std::logic_error);
    EXPECT_THROW(report.AddBand(TBandKind::Child, "chld3", 5), std::logic_error);
}

// Three letters of 1, 3 and 2 pages, as rows of a master band or as
// groups of their lines: each counts its own pages and its first page has
// no header; without the restart the report counts them.
TEST(ReportDocuments, EachDocumentCountsItsOwnPagesAndItsFirstPageHasNoHeader)
{
    const std::vector<int> lines = {2, 9, 5}; // rows of 60 mm: 4 fit on a page
    enum class TRestart { PerRow, PerGroup, None };
    const QStringList restarted[] = {{"", "", "Strana 2 / 3", "Strana 3 / 3", "", "Strana 2 / 2"},
                                     {"1/1", "1/3", "2/3", "3/3", "1/2", "2/2"}};
    struct {
        TRestart restart;
        QStringList headers; // per page; empty: none
        QStringList footers;
    } const cases[] = {
        {TRestart::PerRow, restarted[0], restarted[1]},
        {TRestart::PerGroup, restarted[0], restarted[1]},
        {TRestart::None,
         {"", "Strana 2 / 6", "Strana 3 / 6", "Strana 4 / 6", "Strana 5 / 6", "Strana 6 / 6"},
         {"1/6", "2/6", "3/6", "4/6", "5/6", "6/6"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(static_cast<int>(c.restart));
        TUserDataset letters = CountedRows("L", [&] { return static_cast<int>(lines.size()); });
        TUserDataset letterLines = CountedRows("R", [&] { return lines[static_cast<size_t>(letters.Row())]; });
        // All the lines in one dataset: (letter, line) in letter order.
        std::vector<std::pair<int, int>> flat;
        for (size_t letter = 0; letter < lines.size(); ++letter)
            for (int line = 0; line < lines[letter]; ++line)
                flat.emplace_back(static_cast<int>(letter) + 1, line + 1);
        TUserDataset allLines(
            "A", [&] { return static_cast<int>(flat.size()); },
            [&](int row, const QString &field) {
                const auto &[letter, line] = flat[static_cast<size_t>(row)];
                return QVariant(field == "Letter" ? letter : line);
            });
        TReport report("Listy");
        auto &header = report.AddBand(TBandKind::PageHeader, "PageHeader1", 7);
        header.AddText("MemoPage", {100, 0, 90, 5}, "Strana [PAGE#] / [TOTALPAGES#]");
        header.printOnFirstPage = false;
        auto &footer = report.AddBand(TBandKind::PageFooter, "PageFooter1", 5);
        footer.AddText("MemoFooter", {100, 0, 90, 5}, "[PAGE#]/[TOTALPAGES#]");
        std::vector<int> seen;
        const auto seeDocumentPage = [&](TReportBand &) { seen.push_back(report.documentPage); };
        if (c.restart == TRestart::PerGroup) {
            auto &md = report.AddMasterData("mdLines", 60, allLines);
            md.AddText("MemoLine", {0, 0, 50, 5}, "[A.X]");
            auto &group = report.AddGroup(md, "grphdrLetter", 10, "Letter");
            group.header->AddText("MemoLetter", {0, 0, 50, 5}, "List [A.Letter]");
            group.header->beforePrint = seeDocumentPage;
            group.resetPageNumbers = true;
        } else {
            auto &md = report.AddMasterData("mdLetters", 10, letters);
            md.AddText("MemoLetter", {0, 0, 50, 5}, "List [L.X]");
            md.startNewPage = true;
            md.resetPageNumbers = c.restart == TRestart::PerRow;
            md.beforePrint = seeDocumentPage;
            report.AddDetailData(md, "mdLines", 60, letterLines).AddText("MemoLine", {0, 0, 50, 5}, "[R.X]");
        }

        const TPreparedReport out = report.Prepare();
        ASSERT_EQ(out.PageCount(), 6);
        for (int page = 0; page < out.PageCount(); ++page) {
            SCOPED_TRACE(page);
            const QStringList texts = PageTexts(out.pages[page]);
            EXPECT_EQ(texts.filter("Strana").join('|'), c.headers[page]);
            EXPECT_TRUE(texts.contains(c.footers[page]));
        }
        EXPECT_EQ(PageOfText(out, "List 2"), 1);
        EXPECT_EQ(PageOfText(out, "List 3"), 4);
        EXPECT_EQ(seen, c.restart == TRestart::None ? std::vector<int>({1, 2, 5}) : std::vector<int>({1, 1, 1}));
        EXPECT_EQ(report.documentPage, 0);
    }
}

TEST(ReportPicture, IsSizedInCentimetresInItsProportionAndCentred)
{
    QImage wide(200, 100, QImage::Format_RGB32);
    wide.fill(Qt::gray);
    struct {
        const char *name;
        QImage image;
        double widthCm;
        bool visible;
        QRectF rect; // mm, centred 147.2 mm from the left and 21 mm down
    } const cases[] = {
        {"a picture 4 cm wide", wide, 4, true, {127.2, 11, 40, 20}},
        {"2,5 cm", wide, 2.5, true, {134.7, 14.75, 25, 12.5}},
        {"no picture", QImage(), 4, false, {147.2, 21, 0, 0}},
        {"no width", wide, 0, false, {147.2, 21, 0, 0}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TUserDataset rows = CountedRows("D", [] { return 1; });
        TReport report("Listy");
        auto &md = report.AddMasterData("md", 40, rows);
        auto &picture = md.AddPicture("PictureStamp", {0, 0, 10, 10});
        picture.image = c.image;
        picture.SizeCm(c.widthCm).CentreHorizontallyAt(147.2).CentreVerticallyAt(21);
        EXPECT_EQ(picture.visible, c.visible);
        EXPECT_NEAR(picture.rect.left(), c.rect.left(), 1e-9);
        EXPECT_NEAR(picture.rect.top(), c.rect.top(), 1e-9);
        EXPECT_NEAR(picture.rect.width(), c.rect.width(), 1e-9);
        EXPECT_NEAR(picture.rect.height(), c.rect.height(), 1e-9);

        const TPreparedReport out = report.Prepare();
        const auto &items = out.pages[0].items;
        const auto printed = std::find_if(items.begin(), items.end(),
                                          [](const TPreparedItem &item) { return item.kind == TObjectKind::Picture; });
        ASSERT_EQ(printed != items.end(), c.visible);
        if (c.visible) {
            EXPECT_NEAR(printed->rect.left(), c.rect.left() + report.page.leftMargin, 1e-9);
            EXPECT_NEAR(printed->rect.top(), c.rect.top() + report.page.topMargin, 1e-9);
        }
    }
}

// A row's height is known with its stretched text before it is placed: a
// row that does not fit below the rows above moves whole to the next page.
TEST(ReportRows, ARowIsMeasuredWithItsStretchedTextsAndNeverSplits)
{
    const QString longText = QString("Položka s dlhým popisom, ktorý zaberie viac riadkov. ").repeated(12);
    struct {
        const char *name;
        double above;
        QString text;
        int page;
    } const cases[] = {
        {"short row fits", 260, "Krátka", 0},
        {"stretched row fits", 200, longText, 0},
        {"stretched row moves", 260, longText, 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TUserDataset rows = CountedRows("D", [] { return 2; });
        TReport report("Riadky");
        auto &md = report.AddMasterData("md", 5, rows);
        auto &text = md.AddText("MemoText", {0, 0, 190, 5});
        text.Stretch();
        md.beforePrint = [&](TReportBand &band) {
            const bool first = rows.Row() == 0;
            band.height = first ? c.above : 5;
            text.text = first ? "Prvý" : c.text;
        };
        const TPreparedReport out = report.Prepare();
        ASSERT_EQ(out.PageCount(), c.page + 1);
        const TPreparedItem *row = FindItem(out, c.text);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(PageOfText(out, c.text), c.page);
        EXPECT_DOUBLE_EQ(row->rect.top(), report.page.topMargin + (c.page == 0 ? c.above : 0));
        EXPECT_LE(row->rect.bottom(), 297 - report.page.bottomMargin);
    }
}
