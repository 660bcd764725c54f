// The owners reports: the part of the year of an ownership, the rows of a
// period, the settings of the four kinds, each kind of the fixture house
// against its reference file, the widest name whole, the pages of a long
// list, its PDF, the dialog with its setup, and the owners tab's Preview
// and Print.

#include "house/reports/OwnersReport.h"
#include "OwnersReportFixture.h"
#include "core/base/Calendar.h"
#include "core/report/PreparedReport.h"
#include "core/report/ReportDump.h"
#include "core/report/ReportFonts.h"
#include "core/report/ReportSheet.h"
#include "core/ui/DatePicker.h"
#include "db/DBGlobal.h"
#include "house/Owners.h"
#include "house/reports/OwnersReportDlg.h"
#include "house/reports/OwnersSetupDlg.h"
#include "tests/support/BusyMachineWait.h"
#include "tests/support/GoldenFile.h"
#include "tests/support/ModalDialog.h"
#include "tests/support/PdfText.h"
#include "tests/support/ShownReports.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest/QTest>
#include <map>
#include <set>

namespace {

// Checks the owners report from its data to the screen: the rows chosen for a period, the settings
// of the kinds, the prepared pages and the dialogs that start it. SetUp stores the fixture house
// first, so the expected names and rooms refer to it. Prepared turns rows and settings into pages,
// and Texts reduces a page to its strings. The settings live in the shared DbSettings; tests that
// store them also load them from the database into another record, to see what was really saved.
class OwnersReport : public TOwnersReportTest {
protected:
    void SetUp() override
    {
        // The base goes first: it puts DbSettings back to the defaults, and BuildHouse stores its
        // rooms under the fixture's Entry.
        TOwnersReportTest::SetUp();
        BuildHouse();
    }

    // "room | period | owner" of each row of the period.
    static QStringList Rows(TDateTime from, TDateTime to)
    {
        QStringList rows;
        // The entrance leads each string, so the flat 1 of Lipová 12 and the flat 1 of Lipová 14
        // stay apart.
        for (const TOwnersReportRow &row : OwnersReportRows(from, to))
            rows << QStringLiteral("%1 | %2 | %3 | %4")
                        .arg(row.Owner.EntryName, row.FloorRoomCalc, row.PeriodCalc, row.FullNameCalc);
        return rows;
    }

    // The report of 2011 of the kind with its default settings.
    static TPreparedReport Prepared(const std::vector<TOwnersReportRow> &rows, int kind, bool entryOnNewPage = false)
    {
        TOwnersReportSettings settings;
        // Read at the time of the call, so a kind changed with StoreOwnersReportKind comes out
        // changed in the next report.
        settings.Kind = OwnersReportKind(kind);
        settings.FocName = QStringLiteral("SVB Lipová");
        settings.PeriodText = QStringLiteral("01 - 12 / 2011");
        // The period text and the day are fixed, as the output is compared with reference files
        // and must not depend on the day of the run.
        settings.PrintDate = QDate(2011, 12, 31);
        settings.EntryOnNewPage = entryOnNewPage;
        TOwnersReport report(rows, settings);
        return report.Prepare();
    }

    static QStringList Texts(const TPreparedPage &page)
    {
        QStringList texts;
        // Items of other kinds are left out; the strings keep the order of the page's items.
        for (const TPreparedItem &item : page.items)
            if (item.kind == TObjectKind::Text)
                texts << item.text;
        return texts;
    }
};

} // namespace

TEST(OwnersReportPeriod, ThePartOfTheYearAnOwnershipLasted)
{
    // The year asked for is 2010 in each case. A start before the year counts as January, and a
    // later end or none as December: 01.06.2009 to 28.02.2010 gives 01-02/2010. The text is empty
    // when the ownership began by 1 January and goes on beyond the year; one that ends on
    // 31.12.2010 still prints 01-12/2010. Only months show, so a start on 15 March reads 03.
    const struct {
        TDateTime From, To;
        const char *Text;
    } cases[] = {
        {EncodeDate(2010, 3, 1), NullDate, "03-12/2010"},
        {EncodeDate(2009, 1, 1), NullDate, ""},
        {EncodeDate(2010, 1, 1), NullDate, ""},
        {EncodeDate(2010, 1, 1), EncodeDate(2010, 12, 31), "01-12/2010"},
        {EncodeDate(2009, 1, 1), EncodeDate(2011, 1, 31), ""},
        {EncodeDate(2009, 6, 1), EncodeDate(2010, 2, 28), "01-02/2010"},
        {EncodeDate(2010, 4, 1), EncodeDate(2010, 4, 30), "04-04/2010"},
        {EncodeDate(2010, 3, 15), EncodeDate(2011, 6, 30), "03-12/2010"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(OwnershipPeriodText(c.From, c.To, 2010), QString::fromLatin1(c.Text)) << c.From << " " << c.To;
}

// A room's current owner (no end) comes before its former ones, as in
// every list of ownerships by their rooms.
TEST_F(OwnersReport, RowsOfAPeriodByEntranceFloorAndRoom)
{
    // Floors run upwards inside an entrance: S for the garage at -1, P for 0, then 1 and 2. The
    // flat 3 has no owner and gives no row. The months describe the ownership within the year and
    // not the period asked for, so Kováčová's row for February alone still reads 01-02/2011.
    EXPECT_EQ(Rows(EncodeDate(2011, 1, 1), EncodeDate(2011, 12, 31)),
              (QStringList{
                  "Lipová 12 | S - Garáž 1 |  | Peter Horváth", "Lipová 12 | P - Byt 1 | 03-12/2011 | Ing. Ján Novák",
                  "Lipová 12 | P - Byt 1 | 01-02/2011 | Mária Kováčová",
                  "Lipová 12 | 1 - Byt 2 | 01-12/2011 | Mgr. Eva Tóthová", "Lipová 14 | P - Byt 1 |  | Anna Bieliková",
                  "Lipová 14 | 2 - Byt 5 | 06-12/2011 | Ľubomír Žitný"}));
    // February: not the owner from March nor the one from June; March: not
    // the owner who left at the end of February.
    EXPECT_EQ(Rows(EncodeDate(2011, 2, 1), EncodeDate(2011, 2, 28)),
              (QStringList{"Lipová 12 | S - Garáž 1 |  | Peter Horváth",
                           "Lipová 12 | P - Byt 1 | 01-02/2011 | Mária Kováčová",
                           "Lipová 12 | 1 - Byt 2 | 01-12/2011 | Mgr. Eva Tóthová",
                           "Lipová 14 | P - Byt 1 |  | Anna Bieliková"}));
    // The two owners of the flat 1 meet at this edge: one ends on 28.02.2011, the other starts on
    // 01.03.2011, so March must hold only the second.
    const QStringList march = Rows(EncodeDate(2011, 3, 1), EncodeDate(2011, 3, 31));
    EXPECT_FALSE(march.join(QLatin1Char('\n')).contains(QStringLiteral("Kováčová")));
    EXPECT_TRUE(march.join(QLatin1Char('\n')).contains(QStringLiteral("Novák")));
    // The period text belongs to the report's year: the owner since March
    // 2011 owns the whole of 2012.
    EXPECT_EQ(Rows(EncodeDate(2012, 1, 1), EncodeDate(2012, 1, 31)).mid(1, 1),
              (QStringList{"Lipová 12 | P - Byt 1 |  | Ing. Ján Novák"}));
}

TEST_F(OwnersReport, TheKindsStartFromTheirDefaultsAndAreStored)
{
    // One row for each kind, in the order of their numbers from 1.
    const struct {
        const char *Title;
        bool Init;
        const char *InitComment;
        bool EveryPage, Signature;
    } defaults[] = {
        {"Zoznam vlastníkov", false, "", false, false},
        {"Prezenčná listina", true, "Prezenčná listina zo schôdze vlastníkov bytov", true, true},
        {"Prevzatie predpisu mesačných záloh", true, "Svojim podpisom potvrdzujem prevzatie Predpisu mesačných záloh",
         true, true},
        {"Prevzatie vyúčtovania", true, "Svojim podpisom potvrdzujem prevzatie Vyúčtovania", true, true},
    };
    for (int kind = 1; kind <= KOwnersReportKinds; ++kind) {
        SCOPED_TRACE(kind);
        // Kinds count from 1 and the array from 0; a further kind needs its own row above, or this
        // would read past the end.
        const auto &d = defaults[kind - 1];
        const TOwnersReportKind settings = OwnersReportKind(kind);
        EXPECT_EQ(settings.Title, QString::fromUtf8(d.Title));
        EXPECT_EQ(settings.InitCommentVisible, d.Init);
        EXPECT_EQ(settings.InitComment, QString::fromUtf8(d.InitComment));
        EXPECT_EQ(settings.InitCommOnEveryPage, d.EveryPage);
        EXPECT_FALSE(settings.FinalCommentVisible);
        EXPECT_TRUE(settings.FinalComment.isEmpty());
        EXPECT_EQ(settings.SignatureVisible, d.Signature);
    }

    // The repetition and the signature are not set here and are expected as false below. Both are
    // true by default for kind 3, so reading false back shows that a stored false is not replaced
    // by the default.
    TOwnersReportKind changed;
    changed.Title = QStringLiteral("  Podpisy  ");
    changed.InitCommentVisible = true;
    changed.InitComment = QStringLiteral("Úvod");
    changed.FinalCommentVisible = true;
    changed.FinalComment = QStringLiteral("Záver\nna dvoch riadkoch");
    StoreOwnersReportKind(3, changed);
    // Storing changes the settings in memory at once, with the blanks around the title cut off.
    EXPECT_EQ(DbSettings.Owner3_Title, QStringLiteral("Podpisy"));
    // A new record is loaded and put in place of the one in memory, so the checks below see what
    // the database holds and not what the store call left behind.
    TDbSettings reopened;
    LoadDbSettings(*dmDBGlobal, reopened, true);
    DbSettings = reopened;
    const TOwnersReportKind stored = OwnersReportKind(3);
    EXPECT_EQ(stored.Title, QStringLiteral("Podpisy"));
    EXPECT_TRUE(stored.InitCommentVisible);
    EXPECT_EQ(stored.InitComment, QStringLiteral("Úvod"));
    EXPECT_FALSE(stored.InitCommOnEveryPage);
    EXPECT_TRUE(stored.FinalCommentVisible);
    EXPECT_EQ(stored.FinalComment, QStringLiteral("Záver\nna dvoch riadkoch"));
    EXPECT_FALSE(stored.SignatureVisible);
    // The neighbouring kind still has its default title, so storing kind 3 did not spill over into
    // it.
    EXPECT_EQ(OwnersReportKind(2).Title, QStringLiteral("Prezenčná listina"));
}

// Each kind of the fixture house over 2011 with its default settings.
TEST_F(OwnersReport, EachKindPrintsAsItsReference)
{
    // The same rows serve all the kinds, which differ only by their settings.
    const std::vector<TOwnersReportRow> rows = OwnersReportRows(EncodeDate(2011, 1, 1), EncodeDate(2011, 12, 31));
    for (int kind = 1; kind <= KOwnersReportKinds; ++kind) {
        SCOPED_TRACE(kind);
        const TPreparedReport out = Prepared(rows, kind);
        EXPECT_EQ(out.name, OwnersReportKind(kind).Title);
        // The kind's number picks the reference, owners-kind1.txt to owners-kind4.txt; an intended
        // change of the layout needs these files changed with it.
        ExpectMatchesGolden(DumpPreparedReport(out), QStringLiteral("house/golden/owners-kind%1.txt").arg(kind));
    }
    // The cells are compared for one kind without the signature and one with it.
    ExpectMatchesGolden(DumpReportSheet(ReportSheetOf(Prepared(rows, 1))),
                        QStringLiteral("house/golden/owners-kind1-cells.txt"));
    ExpectMatchesGolden(DumpReportSheet(ReportSheetOf(Prepared(rows, 2))),
                        QStringLiteral("house/golden/owners-kind2-cells.txt"));

    // simplified() makes one blank of each line break or run of blanks, so the texts are found
    // however the PDF spaces them. The heading, for one, has two blanks after its colon on the
    // page and one here.
    const QString text = PdfTextOf(Prepared(rows, 2)).simplified();
    EXPECT_TRUE(text.contains(QStringLiteral("Prezenčná listina zo schôdze vlastníkov bytov"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Za obdobie: 01 - 12 / 2011")));
    EXPECT_TRUE(text.contains(QStringLiteral("03-12/2011 Ing. Ján Novák")));
    EXPECT_TRUE(text.contains(QStringLiteral("Podpis")));
    EXPECT_TRUE(text.contains(QStringLiteral("Dňa 31.12.2011")));
}

// The widest name a person's fields hold (a title of 10 characters, two
// first names of 15 and a double surname of 30) prints whole on its line:
// beside the signature in a smaller font, in the list in its own; every
// other name keeps its font.
TEST_F(OwnersReport, TheWidestNamePrintsWhole)
{
    const TEntryRec entry = AnEntry(QStringLiteral("Hlavná 1"));
    AnOwnerNamed(ARoom(entry.EntryId, QStringLiteral("1"), 0), QStringLiteral("Horváthová-Kuzmíková-Ďurčanská"),
                 QStringLiteral("Mária Magdaléna"), QStringLiteral("Ing. arch."), EncodeDate(2011, 1, 1));
    // Title, first names and surname with their blanks: 10 + 1 + 15 + 1 + 30 = 57 characters.
    const QString widest = QStringLiteral("Ing. arch. Mária Magdaléna Horváthová-Kuzmíková-Ďurčanská");
    const std::vector<TOwnersReportRow> rows = OwnersReportRows(EncodeDate(2011, 1, 1), EncodeDate(2011, 12, 31));
    for (int kind = 1; kind <= KOwnersReportKinds; ++kind) {
        SCOPED_TRACE(kind);
        const bool signature = OwnersReportKind(kind).SignatureVisible;
        const TPreparedReport out = Prepared(rows, kind);
        const TPreparedItem *name = nullptr, *other = nullptr;
        // Only the first page is searched, so both names have to stand there. The pointers refer
        // to items of out and hold only as long as it does.
        for (const TPreparedItem &item : out.pages.at(0).items)
            if (item.text == widest)
                name = &item;
            else if (item.text == QStringLiteral("Ing. Ján Novák"))
                other = &item;
        // A name that was not found leaves its pointer null, and the test must stop before using
        // it.
        ASSERT_TRUE(name && other);
        // Measured with the item's own font and rectangle, so a smaller font counts only if the
        // name really fits with it.
        EXPECT_FALSE(ReportTextClipped(name->font, name->rect.size(), name->text, name->wordWrap));
        EXPECT_EQ(other->font.pointSizeF(), 9);
        // 9 points is the usual size of a name; only the long one beside a signature may go below
        // it.
        if (signature)
            EXPECT_LT(name->font.pointSizeF(), 9);
        else
            EXPECT_EQ(name->font.pointSizeF(), 9);
    }
    // Searched without simplified(), so the PDF text must hold the name with no line break inside.
    EXPECT_TRUE(PdfTextOf(Prepared(rows, 2)).contains(widest));
}

// A long list: the signature layout keeps each entrance on one page and
// repeats the introductory text on every page; the list keeps it once,
// breaks inside an entrance with the entrance's header again, and ends
// with the closing text.
TEST_F(OwnersReport, LongListsBreakAsTheirKindAsks)
{
    // Four entrances with 14 owned flats each make 56 rows; the 6 of the fixture house bring them
    // to 62.
    for (const char *name : {"Hlavná 1", "Hlavná 3", "Hlavná 5", "Hlavná 7"}) {
        const TEntryRec entry = AnEntry(QString::fromUtf8(name));
        // The floor is number / 4, so flats 1 to 3 lie on floor 0, 4 to 7 on 1, 8 to 11 on 2 and
        // 12 to 14 on 3. The first name joins the entrance's digit and the flat, such as 3-12,
        // which makes each full name unique; the search for the pages of an entrance below depends
        // on that.
        for (int number = 1; number <= 14; ++number)
            AnOwnerNamed(ARoom(entry.EntryId, QString::number(number), number / 4), QStringLiteral("Vlastník"),
                         QString::fromUtf8(name).right(1) + QLatin1Char('-') + QString::number(number), QString(),
                         EncodeDate(2011, 1, 1));
    }
    const std::vector<TOwnersReportRow> rows = OwnersReportRows(EncodeDate(2011, 1, 1), EncodeDate(2011, 12, 31));
    ASSERT_EQ(rows.size(), 62u);

    // The attendance list: no entrance on two pages.
    const TPreparedReport attendance = Prepared(rows, 2);
    // At least three pages, so there are several page breaks to judge.
    ASSERT_GT(attendance.PageCount(), 2);
    // Collects the page numbers on which names of an entrance were found; a set of one page means
    // that the entrance was not split.
    std::map<QString, std::set<int>> pagesOfEntry;
    for (int p = 0; p < attendance.PageCount(); ++p) {
        const QStringList texts = Texts(attendance.pages[p]);
        EXPECT_EQ(texts.count(QStringLiteral("Prezenčná listina zo schôdze vlastníkov bytov")), 1) << p;
        for (const TOwnersReportRow &row : rows)
            if (texts.contains(row.FullNameCalc))
                pagesOfEntry[row.Owner.EntryName].insert(p);
    }
    for (const auto &[entry, pages] : pagesOfEntry)
        EXPECT_EQ(pages.size(), 1u) << entry.toStdString();

    // The list with the introductory text once and a closing text.
    TOwnersReportKind list = OwnersReportKind(1);
    // The repetition on every page stays off, as is the default of kind 1, so this text may appear
    // on the first page only.
    list.InitCommentVisible = true;
    list.InitComment = QStringLiteral("Zoznam k 1. 1. 2011");
    list.FinalCommentVisible = true;
    list.FinalComment = QStringLiteral("Vypracoval: výbor");
    // Has to come before Prepared, which reads the kind from the settings again.
    StoreOwnersReportKind(1, list);
    const TPreparedReport out = Prepared(rows, 1);
    // Exactly two, because the checks below take pages[1] for both the continuation and the last
    // page.
    ASSERT_EQ(out.PageCount(), 2);
    EXPECT_EQ(Texts(out.pages[0]).count(QStringLiteral("Zoznam k 1. 1. 2011")), 1);
    EXPECT_EQ(Texts(out.pages[1]).count(QStringLiteral("Zoznam k 1. 1. 2011")), 0);
    EXPECT_TRUE(Texts(out.pages[1]).contains(QStringLiteral("Vypracoval: výbor")));
    EXPECT_FALSE(Texts(out.pages[0]).contains(QStringLiteral("Vypracoval: výbor")));
    // The page breaks inside an entrance: its header again on the next page.
    const QString firstOnPage2 = Texts(out.pages[1]).filter(QStringLiteral("Hlavná")).value(0);
    // value(0) gives an empty string when nothing matched, so this is checked first. Owners' names
    // do not contain Hlavná, so the text found is one of the entrance; finding it on the first
    // page too shows that the break fell inside that entrance.
    EXPECT_FALSE(firstOnPage2.isEmpty());
    EXPECT_TRUE(Texts(out.pages[0]).contains(firstOnPage2));

    // Each entrance on a page of its own.
    EXPECT_EQ(Prepared(rows, 1, true).PageCount(), 6);
}

TEST_F(OwnersReport, TheDialogsKindPeriodAndRememberedChoice)
{
    // Stands ahead of the dialogs, whose reports are then found in its Previewed and Printed
    // lists.
    TShownReports shown;
    // Fixes today, since the dialog derives its starting period and print date from it: the period
    // falls back to December 2012, while the print date is 14.02.2013 itself.
    const TFixedToday today(EncodeDate(2013, 2, 14));
    DbSettings.Owner_EntryOnNewPage = false;
    {
        TfrxOwners dialog(TReportMode::Preview);
        dialog.show();
        // Focus and visibility are checked below, so the window has to be on the screen first.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog, KBusyMachineWaitMs));
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Náhľad"));
        EXPECT_TRUE(dialog.btnPreview->isDefault());
        EXPECT_EQ(dialog.grpbxReport->title(), QStringLiteral("Zoznam vlastníkov"));
        EXPECT_EQ(dialog.lbTitle->text(), QStringLiteral("Názov zostavy"));
        EXPECT_EQ(dialog.btnSetup->text(), QStringLiteral("Nastavenia..."));
        QStringList titles;
        for (int i = 0; i < dialog.cboxTitle->count(); ++i)
            titles << dialog.cboxTitle->itemText(i);
        EXPECT_EQ(titles, (QStringList{"Zoznam vlastníkov", "Prezenčná listina", "Prevzatie predpisu mesačných záloh",
                                       "Prevzatie vyúčtovania"}));
        // The list counts from 0 and the kinds from 1, so its first item is kind 1.
        EXPECT_EQ(dialog.SelectedKind(), 1);
        EXPECT_TRUE(dialog.cboxTitle->hasFocus());
        // Today lies after the months the dialog reaches: the last of them.
        EXPECT_EQ(dialog.dtFromPeriod->Date(), EncodeDate(2012, 12, 1));
        EXPECT_FALSE(dialog.chkbxToPeriod->isChecked());
        // The end is held as day 28, a day that each month has, so moving to another month cannot
        // leave the day out of range.
        EXPECT_EQ(dialog.dtToPeriod->Date(), EncodeDate(2012, 12, 28));
        EXPECT_EQ(dialog.dtPrintDate->Date(), EncodeDate(2013, 2, 14));
        EXPECT_FALSE(dialog.chkbxEntryOnNewPage->isChecked());

        // December: one month only.
        dialog.dtFromPeriod->SetDate(EncodeDate(2011, 12, 1));
        // No month of the year follows December, so there is no end to offer.
        EXPECT_FALSE(dialog.chkbxToPeriod->isEnabled());
        // January: ticking offers December of its year.
        dialog.dtFromPeriod->SetDate(EncodeDate(2011, 1, 1));
        // click() acts like the user and sends clicked as well, which setChecked would not do.
        dialog.chkbxToPeriod->click();
        EXPECT_TRUE(dialog.dtToPeriod->isVisible());
        EXPECT_EQ(dialog.dtToPeriod->Date(), EncodeDate(2011, 12, 28));
        // The year is plain text in the format, so the picker changes only the month and the
        // period stays within the year of its start.
        EXPECT_EQ(dialog.dtToPeriod->displayFormat(), QStringLiteral("'až' MM / 2011"));
        // January to February 2011 keeps Kováčová, who left on 28.02., and leaves out Novák, the
        // owner from 01.03.; the names on the page are checked for this below.
        dialog.dtToPeriod->SetDate(EncodeDate(2011, 2, 28));
        dialog.dtPrintDate->SetDate(EncodeDate(2011, 3, 5));
        // The second item, kind 2, whose title becomes the name of the report.
        dialog.cboxTitle->setCurrentIndex(1);
        dialog.chkbxEntryOnNewPage->setChecked(true);
        dialog.btnPreview->click();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    }
    ASSERT_EQ(shown.Previewed.size(), 1u);
    const TPreparedReport &report = shown.Previewed[0];
    EXPECT_EQ(report.name, QStringLiteral("Prezenčná listina"));
    EXPECT_EQ(report.PageCount(), 2); // each entrance on its page
    const QStringList first = Texts(report.pages[0]);
    // Compared as the item's exact text, with two blanks after the colon; the months come from the
    // pickers set above.
    EXPECT_TRUE(first.contains(QStringLiteral("Za obdobie:  01 - 02 / 2011")));
    EXPECT_TRUE(first.contains(QStringLiteral("Prezenčná listina")));
    EXPECT_TRUE(first.contains(QStringLiteral("Prezenčná listina zo schôdze vlastníkov bytov")));
    EXPECT_TRUE(first.contains(QStringLiteral("Podpis ")));
    // The day and the month print without leading zeros.
    EXPECT_TRUE(first.contains(QStringLiteral("Dňa 5.3.2011")));
    EXPECT_TRUE(first.contains(QStringLiteral("Mária Kováčová")));
    EXPECT_FALSE(first.contains(QStringLiteral("Ing. Ján Novák")));
    EXPECT_TRUE(DbSettings.Owner_EntryOnNewPage);
    // Loaded into a record of its own, so this proves that the tick reached the database and not
    // just DbSettings.
    TDbSettings reopened;
    LoadDbSettings(*dmDBGlobal, reopened, true);
    EXPECT_TRUE(reopened.Owner_EntryOnNewPage);

    // Print mode: its caption and default button; Print prints.
    TfrxOwners print(TReportMode::Print);
    EXPECT_EQ(print.windowTitle(), QStringLiteral("Tlač"));
    EXPECT_TRUE(print.btnPrint->isDefault());
    // A new dialog starts with the tick that the previous one stored.
    EXPECT_TRUE(print.chkbxEntryOnNewPage->isChecked());
    // Changed before printing, to show that Print stores the choice just as Preview does.
    print.chkbxEntryOnNewPage->setChecked(false);
    print.btnPrint->click();
    ASSERT_EQ(shown.Printed.size(), 1u);
    // The kind is not remembered as the tick is: the new dialog is back at the first one.
    EXPECT_EQ(shown.Printed[0].name, QStringLiteral("Zoznam vlastníkov"));
    EXPECT_FALSE(DbSettings.Owner_EntryOnNewPage);
}

// The setup of a kind: its settings shown, the comments' boxes, a blank
// title and a character the database cannot keep refused, a new title in
// the list at once and on the report.
TEST_F(OwnersReport, TheSetupChangesTheSelectedKind)
{
    TShownReports shown;
    TfrxOwners dialog(TReportMode::Preview);
    dialog.show();
    // Index 2 is kind 3, so the settings checked below are the Owner3 ones.
    dialog.cboxTitle->setCurrentIndex(2);
    // Has to be set up before btnSetup is clicked, as that click runs the modal dialog and returns
    // only when it is closed. The body runs while the setup is open and captures by reference,
    // which holds because the click comes within this test.
    OnNextModal([&](TdlgOwnersSetup *setup) {
        ASSERT_TRUE(QTest::qWaitForWindowActive(setup, KBusyMachineWaitMs));
        EXPECT_EQ(setup->windowTitle(), QStringLiteral("Nastavenie vzhľadu Zoznamu vlastníkov"));
        EXPECT_EQ(setup->grpbxShow->title(), QStringLiteral("Zobraziť"));
        EXPECT_EQ(setup->edTitle->text(), QStringLiteral("Prevzatie predpisu mesačných záloh"));
        EXPECT_TRUE(setup->chkbxInitComment->isChecked());
        EXPECT_EQ(setup->memoInitComment->toPlainText(),
                  QStringLiteral("Svojim podpisom potvrdzujem prevzatie Predpisu mesačných záloh"));
        EXPECT_TRUE(setup->chkbxInitCommOnEveryPage->isChecked());
        EXPECT_FALSE(setup->chkbxFinalComment->isChecked());
        EXPECT_FALSE(setup->memoFinalComment->isEnabled());
        EXPECT_TRUE(setup->chkbxSignature->isChecked());

        // Unticking the introductory text unticks its repetition.
        setup->chkbxInitComment->click();
        EXPECT_FALSE(setup->chkbxInitCommOnEveryPage->isChecked());
        EXPECT_FALSE(setup->chkbxInitCommOnEveryPage->isEnabled());
        EXPECT_FALSE(setup->memoInitComment->isEnabled());
        // Ticking the text again frees the box of the repetition but does not bring back its tick,
        // so the user has to choose it anew.
        setup->chkbxInitComment->click();
        EXPECT_TRUE(setup->chkbxInitCommOnEveryPage->isEnabled());
        EXPECT_FALSE(setup->chkbxInitCommOnEveryPage->isChecked());
        setup->chkbxFinalComment->click();
        EXPECT_TRUE(setup->memoFinalComment->isEnabled());

        // A blank title, a character outside Windows-1250: refused, the dialog stays.
        Messages.clear();
        // Blanks alone count as no title. The message names the field by its label, and the focus
        // goes there so that it can be corrected at once.
        setup->edTitle->setText(QStringLiteral("   "));
        setup->btnOK->click();
        ASSERT_EQ(Messages.size(), 1u);
        EXPECT_EQ(Messages[0].Caption, QStringLiteral("Zápis zamietnutý"));
        EXPECT_EQ(Messages[0].Icon, TMsgIcon::Warning);
        EXPECT_EQ(Messages[0].Text,
                  QStringLiteral("Chybná hodnota v políčku:  <Názov zostavy>   \r\n\nZadajte nejaký údaj.   "));
        EXPECT_TRUE(setup->edTitle->hasFocus());
        setup->edTitle->setText(QStringLiteral("Prevzatie predpisu"));
        // The title is valid now, so the next OK gets as far as the closing text and is refused
        // there.
        setup->memoFinalComment->setPlainText(QStringLiteral("Ďakujeme ☺"));
        setup->btnOK->click();
        ASSERT_EQ(Messages.size(), 2u);
        EXPECT_EQ(Messages[1].Text, QStringLiteral("Chybná hodnota v políčku:  <Záverečný text>   \r\n\nText obsahuje "
                                                   "znak „☺“, ktorý nie je možné uložiť do databázy.   "));
        EXPECT_TRUE(setup->memoFinalComment->hasFocus());
        // The new title had passed its check, yet it is not stored: a refused OK leaves all the
        // settings as they were.
        EXPECT_EQ(DbSettings.Owner3_Title, QStringLiteral("Prevzatie predpisu mesačných záloh"));
        EXPECT_TRUE(setup->isVisible());

        setup->memoFinalComment->setPlainText(QStringLiteral("Ďakujeme."));
        // Plain Return makes a new line in this edit, so Ctrl+Return is the key that confirms the
        // dialog from inside it.
        QTest::keyClick(setup->memoFinalComment, Qt::Key_Return, Qt::ControlModifier);
        EXPECT_EQ(setup->result(), QDialog::Accepted);
    });
    dialog.btnSetup->click();
    // The list takes the new title without being filled by a new dialog, and the selection stays
    // on the kind that was set up.
    EXPECT_EQ(dialog.cboxTitle->itemText(2), QStringLiteral("Prevzatie predpisu"));
    EXPECT_EQ(dialog.SelectedKind(), 3);
    EXPECT_EQ(DbSettings.Owner3_Title, QStringLiteral("Prevzatie predpisu"));
    // The round of unticking and ticking the introductory text left the repetition off, and that
    // is what OK stored.
    EXPECT_FALSE(DbSettings.Owner3_InitCommOnEveryPage);
    EXPECT_TRUE(DbSettings.Owner3_FinalCommentVisible);
    EXPECT_EQ(DbSettings.Owner3_FinalComment, QStringLiteral("Ďakujeme."));
    TDbSettings reopened;
    LoadDbSettings(*dmDBGlobal, reopened, true);
    EXPECT_EQ(reopened.Owner3_Title, QStringLiteral("Prevzatie predpisu"));
    EXPECT_EQ(reopened.Owner3_FinalComment, QStringLiteral("Ďakujeme."));

    dialog.btnPreview->click();
    ASSERT_EQ(shown.Previewed.size(), 1u);
    const QStringList texts = Texts(shown.Previewed[0].pages[0]);
    EXPECT_TRUE(texts.contains(QStringLiteral("Prevzatie predpisu")));
    // The introductory text itself was ticked again, so it still prints on the first page.
    EXPECT_EQ(texts.count(QStringLiteral("Svojim podpisom potvrdzujem prevzatie Predpisu mesačných záloh")), 1);
    EXPECT_TRUE(texts.contains(QStringLiteral("Ďakujeme.")));

    // Cancel changes nothing; a stored title longer than the edit takes
    // survives showing and OK.
    DbSettings.Owner1_Title = QString(45, QLatin1Char('T'));
    // This dialog is never shown; its fields are filled by the constructor, and its buttons can be
    // clicked all the same.
    TdlgOwnersSetup cancelled(1);
    cancelled.edTitle->setText(QStringLiteral("Iný"));
    cancelled.btnCancel->click();
    EXPECT_EQ(DbSettings.Owner1_Title, QString(45, QLatin1Char('T')));
    TdlgOwnersSetup kept(1);
    // A QLineEdit cuts a text set into it to its maximum length, so the limit has to give way to
    // the 45 characters stored; otherwise OK would save a shortened title.
    EXPECT_EQ(kept.edTitle->text(), QString(45, QLatin1Char('T')));
    kept.btnOK->click();
    EXPECT_EQ(DbSettings.Owner1_Title, QString(45, QLatin1Char('T')));
    // Reads the title from the database once more, where OK must have saved it in full length.
    LoadDbSettings(*dmDBGlobal, reopened, true);
    EXPECT_EQ(reopened.Owner1_Title, QString(45, QLatin1Char('T')));
}

// The owners tab's Preview and Print open the dialog in their mode, also
// while the year is locked.
TEST_F(OwnersReport, TheOwnersTabOpensTheReport)
{
    TfrmOwners tab;
    tab.show();
    tab.Activate();
    // Set ahead of UpdateControls, so that the state of the actions checked below is the one for a
    // locked year.
    IsLockedYear = true;
    tab.UpdateControls();
    for (QAction *action : {tab.actnPreview, tab.actnPrint}) {
        SCOPED_TRACE(action->objectName().toStdString());
        EXPECT_TRUE(action->isEnabled());
        // Stays empty if no dialog opens, and the comparison after the trigger then fails.
        QString caption;
        // Set up anew in each round, before the action is triggered, since the dialog runs inside
        // that call.
        OnNextModal([&](TfrxOwners *report) {
            caption = report->windowTitle();
            // The report and its settings are no data of the year.
            EXPECT_TRUE(report->btnSetup->isEnabled());
            EXPECT_TRUE(report->btnPreview->isEnabled() && report->btnPrint->isEnabled());
            // Closes the modal dialog without a report, so that trigger() can return.
            report->reject();
        });
        action->trigger();
        EXPECT_EQ(caption, action == tab.actnPreview ? QStringLiteral("Náhľad") : QStringLiteral("Tlač"));
    }
}
