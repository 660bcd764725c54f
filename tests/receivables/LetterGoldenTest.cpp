// Letters laid out from documents made in the test (no database): reminders
// of 2008 in crowns, the second with receivables only after one with
// advances, and a penalty notice with monthly advances and daily
// receivables whose total is the notice's minimum amount.

#include "core/report/PreparedReport.h"
#include "core/report/ReportDump.h"
#include "core/report/ReportFonts.h"
#include "core/state/DbSettings.h"
#include "receivables/penalization/letters/LetterReport.h"
#include "receivables/penalization/letters/PenaltyLetterRows.h"
#include "receivables/penalization/letters/ReminderLetterRows.h"
#include "tests/support/GoldenFile.h"
#include "tests/support/OpenedYearScope.h"
#include "tests/support/PdfText.h"
#include "tests/support/ReportPagePicture.h"
#include "tests/support/Screenshot.h"

#include <QImage>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

// The flat goes through fromLatin1, so it must stay plain ASCII such as "1"; the name goes through
// fromUtf8 and may carry diacritics.
TLetterAddress GoldenAddress(const char *flat, const char *name)
{
    return {QStringLiteral("Byt"),
            QString::fromLatin1(flat),
            QStringLiteral("Hlavná 5"),
            QString::fromUtf8(name),
            QString(),
            QStringLiteral("Hlavná 5"),
            QStringLiteral("010 01 Žilina")};
}

// This look has neither a logo nor a stamp. Tests that need pictures add them to their own copy,
// so the letters of the other tests stay without any.
TLetterLook GoldenLook()
{
    TLetterLook look;
    look.FocName = QStringLiteral("SVB Hlavná 5");
    look.ProxyName = QStringLiteral("Ing. Ján Novák");
    look.ProxyRelationship = QStringLiteral("predseda");
    return look;
}

TEST(LetterGolden, RemindersOf2008InCrownsTheSecondWithReceivablesOnly)
{
    // The year has to stay open while the letters are made and laid out, because the expectations
    // below look for Sk and accept no € anywhere.
    const TOpenedYear year(2008);
    TDbSettings settings;
    // The text belongs to level 2, so the second reminder prints it, with <VS> replaced by that
    // owner's symbol. The blank line between the two paragraphs is part of what the golden file
    // fixes.
    settings.Reminder2_FinalComment = QStringLiteral("Dlh uhraďte pod VS <VS>.\r\n\r\nĎakujeme.");
    TReminderLetterSource first;
    // The penalty of 4.5 is the sum of the three lines below: 3 + 1.5 + 0.
    first.Reminder = {1, 11, 1, EncodeDate(2008, 6, 30), EncodeDate(2008, 7, 2), 250, 4.5};
    // The flag after the two ids decides the table a line goes to: true puts it among the
    // advances, false among the receivables. The third line is paid in full, 1500 of 1500.
    first.Lines = {{1, 1, true, QStringLiteral("Predpis - 05 / 2008"), 1500, 500, 3},
                   {2, 1, false, QStringLiteral("Faktúra 080012"), 250, 0, 1.5},
                   {3, 1, true, QStringLiteral("Predpis - 06 / 2008"), 1500, 1500, 0}};
    first.Address = GoldenAddress("1", "Peter Horváth");
    first.VarSymbol = QStringLiteral("1107");
    first.FocCity = QStringLiteral("Žilina");
    TReminderLetterSource second;
    // The third value is the level, here 2, which selects the Reminder2 settings. The balance of
    // 300 is the sum of the two unpaid lines, 100 + 200.
    second.Reminder = {2, 12, 2, EncodeDate(2008, 6, 30), EncodeDate(2008, 7, 2), 300, 0};
    // Both lines carry false, so this letter has nothing to put in an advances table. It follows a
    // letter that has one, which would show a table left over from the letter before.
    second.Lines = {{4, 2, false, QStringLiteral("Poplatok za upomienku 31.03.2008"), 100, 0, 0},
                    {5, 2, false, QStringLiteral("Faktúra 080020"), 200, 0, 0}};
    second.Address = GoldenAddress("2", "Eva Kováčová");
    second.VarSymbol = QStringLiteral("2204");
    second.FocCity = QStringLiteral("Žilina");

    std::vector<TLetterPrint> letters;
    // The loop goes over pointers, so the sources are not copied, and the letters keep the order
    // first, second. The last argument is false because the look has no logo and the title needs
    // no blanks before it.
    for (const TReminderLetterSource *s : {&first, &second})
        letters.push_back(ReminderLetterPrint(*s, settings, s->Reminder.CalcToDate, false));
    TLetterReport report(letters, ReminderLetterLayout(), GoldenLook());
    const TPreparedReport prepared = report.Prepare();
    // The golden file fixes the whole layout; the checks after it name the few facts that must
    // survive when the file is regenerated.
    ExpectMatchesGolden(DumpPreparedReport(prepared), QStringLiteral("receivables/golden/reminder-letters-2008.txt"));
    const QString text = PdfTextOf(prepared);
    // The advances heading appears once, from the first letter alone, and the receivables heading
    // twice, once per letter.
    EXPECT_EQ(text.count(QStringLiteral("Predpisy záloh")), 1);
    EXPECT_EQ(text.count(QStringLiteral("Pohľadávky")), 2);
    EXPECT_TRUE(text.contains(QStringLiteral("Sk")));
    EXPECT_FALSE(text.contains(QStringLiteral("€")));
    // 2204 is the symbol of the second source, so this also shows that the placeholder is filled
    // from the letter's own owner.
    EXPECT_TRUE(text.contains(QStringLiteral("Dlh uhraďte pod VS 2204.")));
}

TEST(LetterGolden, PenaltyNoticeWithMonthlyAdvancesDailyReceivablesAndItsMinimum)
{
    const TOpenedYear year(2008);
    TPenaltyLetterSource notice;
    // The minimum charged: more than the lines' penalties, in a total wide
    // enough for its crowns.
    notice.Penalty = {5,         11,   EncodeDate(2008, 1, 1), EncodeDate(2008, 12, 31), 30, 1, EncodeDate(2009, 1, 10),
                      1234567.5, false};
    // The lambda fixes the values shared by all lines: 5 is the id of the notice above, and
    // NullAmount fills a column these lines leave without an amount. The order of the values must
    // follow the fields of TPenaltyLineRec, as nothing names them here.
    const auto line = [](int32_t debt, const char *text, TDateTime maturity, double est, TDateTime entry, double paid,
                         double balance, int32_t delay, double interest, double penalty) {
        return TPenaltyLineRec{
            0,        5,          debt,   QString::fromUtf8(text), maturity, est, entry, paid, balance, delay,
            interest, NullAmount, penalty};
    };
    // A negative debt is a month's advance, minus the year times 100 plus the month, so March 2008
    // is -200803; a positive one is a receivable. Delays count months for advances and days for
    // receivables: 1500 at 1 % for 2 months gives 30, and 250 at 0.05 % for 30 days gives 3.75.
    // April takes two lines: after 1000 of 1500 is paid, the remaining 500 runs 6 months at 1 %
    // and gives 30, with no text or dates of its own.
    notice.Lines = {
        line(-200803, "Predpis - 03 / 2008", EncodeDate(2008, 3, 15), 1500, EncodeDate(2008, 5, 20), 1500, 1500, 2, 1,
             30),
        line(-200804, "Predpis - 04 / 2008", EncodeDate(2008, 4, 15), 1500, EncodeDate(2008, 6, 10), 1000, 1500, 1, 1,
             15),
        line(-200804, "", NullDate, 0, NullDate, 0, 500, 6, 1, 30),
        line(21, "Faktúra 080012", EncodeDate(2008, 9, 1), 250, EncodeDate(2008, 10, 1), 250, 250, 30, 0.05, 3.75),
    };
    notice.Address = GoldenAddress("1", "Peter Horváth");
    notice.VarSymbol = QStringLiteral("1107");
    notice.FocCity = QStringLiteral("Žilina");
    const std::vector<TLetterPrint> letters{
        PenaltyLetterPrint(notice, TDbSettings{}, notice.Penalty.CalcToDate, false)};
    TLetterReport report(letters, PenaltyLetterLayout(), GoldenLook());
    const TPreparedReport prepared = report.Prepare();
    ExpectMatchesGolden(DumpPreparedReport(prepared), QStringLiteral("receivables/golden/penalty-letter-2008.txt"));
    const QString text = PdfTextOf(prepared);
    // This word comes from the advances, whose delay is in months; the next check finds the column
    // of days used for the receivables.
    EXPECT_TRUE(text.contains(QStringLiteral("mesiacov"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Počet dní")));
    EXPECT_EQ(text.count(QStringLiteral("PENÁLE CELKOM")), 1);
    // The lines add up to 30 + 15 + 30 + 3.75 = 78.75, so this amount can come only from the
    // notice's own penalty, grouped by thousands and with two decimals.
    EXPECT_TRUE(text.contains(QStringLiteral("1 234 567,50 Sk"))) << text.toStdString();
}

// However many lines push it down, the final text and the stamp under it
// print on one page; the logo and the stamp are placed by their widths in
// centimetres (the logo centred 21 mm below the top of the letter, the
// stamp 147,2 mm from the left margin).
TEST(LetterLayout, TheFinalTextKeepsTheStampOnItsPage)
{
    // The picture is twice as wide as it is high, so a stamp 4 cm wide must come out 40 mm by 20
    // mm.
    QImage picture(300, 150, QImage::Format_RGB32);
    picture.fill(Qt::darkBlue);
    TLetterLook look = GoldenLook();
    look.Logo = look.Stamp = picture;
    look.LogoWidth = 3;
    look.StampWidth = 4;
    // Counts the letters whose final text landed on a later page than the last row of the table.
    int moved = 0;
    // Each round adds one row 5 high, so the table grows from 100 to 250 and the final text is
    // pushed down in small steps across the end of the page.
    for (int lines = 20; lines <= 50; ++lines) {
        SCOPED_TRACE(lines);
        // The letter is filled by hand instead of through ReminderLetterPrint, so the number of
        // rows is the only thing that changes between rounds.
        TLetterPrint letter;
        letter.Address = GoldenAddress("1", "Peter Horváth");
        letter.Texts.Title = QStringLiteral("Upomienka");
        letter.Texts.FinalVisible = true;
        letter.Texts.FinalComment = QStringLiteral("Dlh uhraďte do 15 dní.\n\nĎakujeme.");
        letter.Advances.Title = QStringLiteral("Predpisy záloh");
        for (int i = 0; i < lines; ++i) {
            // Rows, RowHeights and RuleAbove run in parallel, so each row adds one entry to all
            // three.
            letter.Advances.Rows.push_back({QStringLiteral("Predpis %1").arg(i + 1), QStringLiteral("10,00 €")});
            letter.Advances.RowHeights.push_back(5);
            letter.Advances.RuleAbove.push_back(false);
        }
        const std::vector<TLetterPrint> letters{letter};
        TLetterReport report(letters, ReminderLetterLayout(), look);
        const TPreparedReport prepared = report.Prepare();
        std::vector<std::pair<int, QRectF>> pictures; // page, rect
        // -1 means not found. A missing final text then fails the comparison with the stamp's page
        // below, as a picture's page is 0 or more.
        int finalPage = -1, lastLinePage = -1;
        for (int page = 0; page < prepared.PageCount(); ++page)
            for (const TPreparedItem &item : prepared.pages[page].items) {
                // Pictures are collected page by page in painting order, which puts the logo at
                // index 0 and the stamp at index 1.
                if (item.kind == TObjectKind::Picture)
                    pictures.emplace_back(page, item.rect);
                if (item.kind == TObjectKind::Text && item.text.startsWith(QStringLiteral("Dlh uhraďte")))
                    finalPage = page;
                // The label carries the highest row number, so this is the page where the table
                // ends.
                if (item.kind == TObjectKind::Text && item.text == QStringLiteral("Predpis %1").arg(lines))
                    lastLinePage = page;
            }
        // The checks below index both pictures, so a different count has to stop the test here.
        ASSERT_EQ(pictures.size(), 2u);
        // The logo is painted over the title's gradient bar.
        const auto &first = prepared.pages[0].items;
        // Finds the first item of a kind. The items stand in painting order, so an earlier
        // iterator means painted earlier, and a missing gradient yields end() and fails the
        // comparison.
        const auto kindAt = [&](TObjectKind kind) {
            return std::find_if(first.begin(), first.end(), [&](const TPreparedItem &i) { return i.kind == kind; });
        };
        EXPECT_LT(kindAt(TObjectKind::Gradient), kindAt(TObjectKind::Picture));
        EXPECT_EQ(pictures[0].first, 0);
        EXPECT_NEAR(pictures[0].second.width(), 30, 1e-9);
        // 10 is the top margin in millimetres and 21 the distance of the logo's centre below it,
        // so the centre lies at 31.
        EXPECT_NEAR(pictures[0].second.center().y(), 10 + 21, 1e-9);
        EXPECT_NEAR(pictures[1].second.width(), 40, 1e-9);
        EXPECT_NEAR(pictures[1].second.height(), 20, 1e-9);
        EXPECT_NEAR(pictures[1].second.center().x(), 10 + KLetterStampCentre, 1e-9);
        // The rule under test: whichever page the final text goes to, the stamp goes there too.
        EXPECT_EQ(pictures[1].first, finalPage);
        // The counter moves only when the final text left the table's page, and pictures are saved
        // only for the first such letter. The text being beyond the last row's page means there
        // are at least two pages to save.
        if (finalPage > lastLinePage && moved++ == 0)
            for (int page : {0, 1})
                SaveScreenshot(ReportPagePicture(prepared.pages[page]),
                               QStringLiteral("letter-stamp-kept-%1.png").arg(page + 1));
    }
    // Without this the loop could pass without a single letter crossing the page end, and the rule
    // would go untested.
    EXPECT_GT(moved, 0); // some letters moved the final text to the next page with the stamp
}

// The association's logo in its width, centred 2,1 cm below the top of the
// title band, a long title moved right of it; the stamp in its width,
// centred 14,72 cm from the left margin, with the place and the signature
// under it; both pictures in their proportions.
TEST(LetterGolden, LogoAndStampTakeTheirWidthsAndPlaces)
{
    // The cases mix wide, tall and square pictures, so a height taken from the wrong side shows
    // up. Within a case the logo and the stamp need different pixel sizes, because they are found
    // by size below.
    const struct {
        double LogoCm;
        QSize LogoPx;
        double StampCm;
        QSize StampPx;
    } cases[] = {{3, {200, 100}, 4, {100, 100}}, {2.5, {100, 200}, 3.5, {300, 150}}};
    TDbSettings settings;
    // The source is a level 1 reminder, so this is the title it prints. Its ending "32 zn." is
    // also the mark by which the title is found below.
    settings.Reminder1_Title = QStringLiteral("Upomienka s dlhým názvom, 32 zn.");
    TReminderLetterSource source;
    source.Reminder = {1, 11, 1, EncodeDate(2011, 3, 31), EncodeDate(2011, 4, 1), 100, 0};
    source.Lines = {{1, 1, true, QStringLiteral("Predpis - 03 / 2011"), 100, 0, 0}};
    source.Address = GoldenAddress("1", "Peter Horváth");
    for (const auto &c : cases) {
        SCOPED_TRACE(c.LogoCm);
        TLetterLook look = GoldenLook();
        look.Logo = QImage(c.LogoPx, QImage::Format_RGB32);
        look.Logo.fill(Qt::darkBlue);
        look.LogoWidth = c.LogoCm;
        look.Stamp = QImage(c.StampPx, QImage::Format_RGB32);
        look.Stamp.fill(Qt::darkRed);
        look.StampWidth = c.StampCm;
        // The last argument is true here because the look has a logo; it makes the title start
        // with blanks.
        const std::vector<TLetterPrint> letters{
            ReminderLetterPrint(source, settings, source.Reminder.CalcToDate, true)};
        TLetterReport report(letters, ReminderLetterLayout(), look);
        const TPreparedReport prepared = report.Prepare();
        // All items are searched on the first page alone, so the letter must not run over.
        ASSERT_EQ(prepared.PageCount(), 1);
        // Returns the first matching item of the page, or nullptr. The pointer leads into prepared
        // and is good only as long as that lives.
        const auto item = [&](auto match) -> const TPreparedItem * {
            for (const TPreparedItem &i : prepared.pages[0].items)
                if (match(i))
                    return &i;
            return nullptr;
        };
        // The association's name stands at the top left corner of the letter, so its rectangle
        // serves as the origin from which the logo's and the stamp's places are measured.
        const TPreparedItem *foc =
            item([](const TPreparedItem &i) { return i.text == QStringLiteral("SVB Hlavná 5"); });
        const TPreparedItem *logo = item([&](const TPreparedItem &i) { return i.image.size() == c.LogoPx; });
        const TPreparedItem *stamp = item([&](const TPreparedItem &i) { return i.image.size() == c.StampPx; });
        const TPreparedItem *title =
            item([](const TPreparedItem &i) { return i.text.contains(QStringLiteral("32 zn.")); });
        // Matches the item that ends with the date of issue, 1 April 2011, and not the date the
        // debt is calculated to.
        const TPreparedItem *place =
            item([](const TPreparedItem &i) { return i.text.endsWith(QStringLiteral("1.4.2011")); });
        ASSERT_TRUE(foc && logo && stamp && title && place);
        // Centimetres become millimetres, then the height follows the picture's proportions: 30 *
        // 100 / 200 = 15 and 25 * 200 / 100 = 50. The width comes first in the product so that it
        // runs in double; dividing the integer pixel sizes first would turn 100 / 200 into 0.
        const double logoWidth = c.LogoCm * 10, logoHeight = logoWidth * c.LogoPx.height() / c.LogoPx.width();
        const TPreparedItem *gradient = item([](const TPreparedItem &i) { return i.kind == TObjectKind::Gradient; });
        ASSERT_NE(gradient, nullptr);
        // Both pointers lead into the same list of items, so a higher address means painted later.
        EXPECT_GT(logo, gradient); // painted over the title's gradient
        EXPECT_NEAR(logo->rect.width(), logoWidth, 0.01);
        EXPECT_NEAR(logo->rect.height(), logoHeight, 0.01);
        EXPECT_NEAR(logo->rect.center().y() - foc->rect.top(), 21, 0.01);
        // The same calculation as for the logo: 40 * 100 / 100 = 40 and 35 * 150 / 300 = 17.5.
        const double stampWidth = c.StampCm * 10, stampHeight = stampWidth * c.StampPx.height() / c.StampPx.width();
        EXPECT_NEAR(stamp->rect.width(), stampWidth, 0.01);
        EXPECT_NEAR(stamp->rect.height(), stampHeight, 0.01);
        EXPECT_NEAR(stamp->rect.center().x() - foc->rect.left(), 147.2, 0.01);
        EXPECT_GE(place->rect.top(), stamp->rect.bottom());
        // Twelve blanks precede the title in both cases, although one logo is 3 cm wide and the
        // other 2.5 cm.
        EXPECT_EQ(title->text, QString(12, QLatin1Char(' ')) + settings.Reminder1_Title);
        // Comparing addresses works because c is a reference into cases; with a copy no round
        // would match.
        if (&c == &cases[0])
            SaveScreenshot(ReportPagePicture(prepared.pages[0]), QStringLiteral("reminder-letter-logo.png"));
    }
}

// Amounts of crowns of six digits fit every cell of both letters: no cell
// of the lines, the sums or the totals is cut.
TEST(LetterGolden, LargeCrownAmountsFitTheirCells)
{
    const TOpenedYear year(2008);
    const TDateTime to = EncodeDate(2008, 12, 31);
    // The second amount makes the widest cells: a balance and a penalty of 199999.99 each give a
    // total of 399999.98.
    for (const double amount : {99999.99, 199999.99}) {
        SCOPED_TRACE(amount);
        TReminderLetterSource reminder;
        reminder.Reminder = {1, 11, 3, to, EncodeDate(2009, 1, 5), amount, amount};
        // One advance and one receivable, so that both tables of the letter are filled with large
        // amounts.
        reminder.Lines = {{1, 1, true, QStringLiteral("Predpis - 12 / 2008"), amount, amount / 2, amount},
                          {2, 1, false, QStringLiteral("Faktúra 080012"), amount, amount / 2, amount}};
        reminder.Address = GoldenAddress("1", "Peter Horváth");
        TPenaltyLetterSource notice;
        notice.Penalty = {5, 11, EncodeDate(2008, 1, 1), to, 1, 1, EncodeDate(2009, 1, 10), amount, false};
        // The negative debt is the advance of December 2008 and the positive one a receivable, so
        // the notice too has both of its tables.
        for (const int32_t debt : {-200812, 21})
            notice.Lines.push_back(TPenaltyLineRec{0, 5, debt, QStringLiteral("Predpis - 12 / 2008"),
                                                   EncodeDate(2008, 12, 15), amount, EncodeDate(2008, 12, 20), amount,
                                                   amount, 16, 0.05, amount / 100, amount});
        notice.Address = reminder.Address;
        const std::vector<TLetterPrint> reminders{ReminderLetterPrint(reminder, TDbSettings{}, to, false)};
        const std::vector<TLetterPrint> notices{PenaltyLetterPrint(notice, TDbSettings{}, to, false)};
        // The pairs hold pointers to the two vectors, which therefore have to be named locals that
        // outlive the loop. Both layouts must be of one type for the list to compile.
        for (const auto &[letters, layout] :
             {std::pair{&reminders, ReminderLetterLayout()}, std::pair{&notices, PenaltyLetterLayout()}}) {
            TLetterReport report(*letters, layout, GoldenLook());
            const QString dump = DumpPreparedReport(report.Prepare());
            // The dump marks a cut cell with CLIPPED. Going line by line makes a failure print
            // just the cell concerned.
            for (const QString &line : dump.split(QLatin1Char('\n')))
                EXPECT_FALSE(line.contains(QStringLiteral(" CLIPPED"))) << line.toStdString();
        }
    }
}

// A title of the longest allowed length fits the title band, also moved
// beside the logo (with fewer blanks where all would not fit).
TEST(LetterGolden, TitlesOfTheLongestLengthFitBesideTheLogo)
{
    TReminderLetterSource source;
    source.Reminder = {1, 11, 1, EncodeDate(2011, 3, 31), EncodeDate(2011, 4, 1), 100, 0};
    source.Lines = {{1, 1, true, QStringLiteral("Predpis - 03 / 2011"), 100, 0, 0}};
    source.Address = GoldenAddress("1", "Peter Horváth");
    TLetterLook look = GoldenLook();
    // The pixels are left unfilled, as this test looks only at the room the logo takes from the
    // title.
    look.Logo = QImage(QSize(200, 100), QImage::Format_RGB32);
    look.LogoWidth = 3;
    // Both titles have 42 characters, but the capitals of the second take more width, which makes
    // it the harder one to fit.
    for (const char *title :
         {"Posledná upomienka - pokus o zmier a výzva", "DRUHÁ UPOMIENKA - DÔRAZNÉ UPOZORNENIE 2011"})
        for (const bool logo : {false, true}) {
            SCOPED_TRACE(title);
            TDbSettings settings;
            settings.Reminder1_Title = QString::fromUtf8(title);
            const std::vector<TLetterPrint> letters{
                ReminderLetterPrint(source, settings, source.Reminder.CalcToDate, logo)};
            TLetterReport report(letters, ReminderLetterLayout(), logo ? look : GoldenLook());
            const TPreparedReport prepared = report.Prepare();
            // Matching the end of the text finds the title with or without the blanks in front of
            // it.
            const auto item =
                std::find_if(prepared.pages[0].items.begin(), prepared.pages[0].items.end(),
                             [&](const TPreparedItem &i) { return i.text.endsWith(settings.Reminder1_Title); });
            ASSERT_NE(item, prepared.pages[0].items.end());
            // Measures with the item's own font, rectangle and wrapping, so the verdict is about
            // the text as it is printed. The message adds the logo flag, which the trace does not
            // carry.
            EXPECT_FALSE(ReportTextClipped(item->font, item->rect.size(), item->text, item->wordWrap))
                << logo << " " << item->text.toStdString();
            // Where the title fits with them, all 19 blanks stay.
            if (logo && settings.Reminder1_Title.startsWith(QStringLiteral("Posledná"))) {
                EXPECT_EQ(item->text, QString(19, QLatin1Char(' ')) + settings.Reminder1_Title);
            }
        }
}

} // namespace
