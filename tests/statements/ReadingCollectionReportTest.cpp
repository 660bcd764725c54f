// The reading collection sheet "Odpočtový list meračov": the meters of the
// ticked types read by a bound query, the rows by the sheet's options, the
// prepared report against its reference files, its PDF, the dialogs and
// the mass readings tab's menu.

#include "statements/reports/ReadingCollectionReport.h"
#include "MassReadingFixture.h"
#include "core/base/Calendar.h"
#include "core/report/PreparedReport.h"
#include "core/report/ReportDump.h"
#include "core/report/ReportSheet.h"
#include "core/state/DbSettings.h"
#include "core/ui/DatePicker.h"
#include "core/ui/TreeList.h"
#include "db/DBGlobal.h"
#include "statements/MassReadings.h"
#include "statements/reports/ReadingCollectionReportDlg.h"
#include "statements/reports/ReadingCollectionSetupDlg.h"
#include "tests/support/GoldenFile.h"
#include "tests/support/ModalDialog.h"
#include "tests/support/PdfText.h"
#include "tests/support/ReportPagePicture.h"
#include "tests/support/ShownReports.h"

#include <QCheckBox>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

// The small house in March 2011: a cold water meter in the flat without
// any reading, the flat's hot water estimated at the end of February, a
// second inmate from March, a room that ended in January and one recorded
// from June.
class ReadingCollection : public TMassReadingTest {
protected:
    // SetUp adds this second meter type beside the fixture's HotWater, so a test can tick either
    // type, both or none.
    TMeasureTypeRec ColdWater;
    TMeasureRec ColdMeter;
    // These lists are read from the database once, at the end of SetUp, and Source() hands them to
    // a build. A record that a test adds later is not in them. The meters are missing here on
    // purpose of the design of Build(), which queries them anew for its date and types.
    std::vector<TEntryRec> Entries;
    std::vector<TPersonRec> Persons;
    std::vector<TMeasureTypeRec> Types;
    std::vector<TMeasurementRec> Readings;
    std::vector<TInmateRec> Inmates;
    TMassReadingLists L;

    // The base runs first, because the house, the flat's meter and the hot water type that the
    // records below hang on come from it. The records then fall on both sides of 31 March 2011,
    // the date that March() leads to.
    void SetUp() override
    {
        TMassReadingTest::SetUp();
        ColdWater = AMeterType(QStringLiteral("Merač SV"));
        // This meter starts on the day after S-0 ends, so a date finds at most one of the two: S-0
        // up to 28 February 2011, S-1 from 1 March.
        ColdMeter = AMeter(House->Flat.RoomId, ColdWater.MeasureTypeId, QStringLiteral("S-1"), EncodeDate(2011, 3, 1));
        AMeter(House->Flat.RoomId, ColdWater.MeasureTypeId, QStringLiteral("S-0"), EncodeDate(2010, 1, 1),
               EncodeDate(2011, 2, 28)); // replaced before the month's end
        // The reading is marked as estimated, which the sheet shows by parentheses: 12.5 prints as
        // "(12,50) m3".
        AReading(FlatMeter.MeasureId, EncodeDate(2011, 2, 28), 12.5, rtControl, true);
        // This inmate joins the one already counted from January, so the flat's months read 1, 1,
        // 2 and their sum is 4.
        AnInmate(APerson(QStringLiteral("Nováková")).PersonId, House->Flat.RoomId, EncodeDate(2011, 3, 1));
        // Neither this room nor the next may get a row in March: one ended on 31 January, the
        // other starts on 1 June.
        ARoom(House->Entry.EntryId, QStringLiteral("2"), -1, rtGarage, EncodeDate(2010, 1, 1), EncodeDate(2011, 1, 31));
        ARoom(House->Entry.EntryId, QStringLiteral("3"), -1, rtGarage, EncodeDate(2011, 6, 1));
        const TEntryRec second = AnEntry(QStringLiteral("Lipová 14"));
        const TRoomRec flat = ARoom(second.EntryId, QStringLiteral("1"), 1);
        // Ownership from February tells a month before the owner, printed as "-", from a month
        // with an owner but no inmates, printed as 0.
        AnOwnerNamed(flat.RoomId, QStringLiteral("Horák"), EncodeDate(2011, 2, 1));
        AMeter(flat.RoomId, HotWater.MeasureTypeId, QStringLiteral("H-1"));
        // The lists are read only after the last record is stored; read earlier, they would lack
        // the rooms and the inmate made above.
        GetEntries(&Entries);
        GetPersons(&Persons);
        GetMeasureTypes(&Types);
        GetMeasurements(&Readings);
        GetInmates(&Inmates);
        L = Lists();
    }

    TReadingCollectionSource Source() const { return {Entries, L.Rooms, L.Owners, Persons, Types, Readings, Inmates}; }

    // The options are the defaults apart from the month, so each test sets just what it is about.
    // The month is given by its first day, and Build() turns it into 31 March for the meters.
    static TReadingCollectionOptions March()
    {
        TReadingCollectionOptions options;
        options.ReadingMonth = EncodeDate(2011, 3, 1);
        return options;
    }

    // The meters are queried at the month's last day, not at the day in the options: with 1 March
    // given, a meter recorded from 15 March would still be found.
    TReadingCollection Build(const TReadingCollectionOptions &options, std::set<int32_t> types) const
    {
        return BuildReadingCollection(Source(), LoadCollectionMeters(EndOfMonth(options.ReadingMonth), types), options);
    }
    std::set<int32_t> BothTypes() const { return {HotWater.MeasureTypeId, ColdWater.MeasureTypeId}; }

    // A row as "page | room | owner | meters | counts sum | copy marks".
    static QStringList Lines(const TReadingCollection &sheet)
    {
        QStringList lines;
        for (const TReadingCollectionRow &row : sheet.Rows) {
            QStringList meters;
            // A meter without any reading still gives its type and number, followed by dots for
            // the date and for the state.
            for (const TCollectionMeterLine &m : row.Meters)
                meters << m.TypeName + QLatin1Char(' ') + m.ProductionNr + QLatin1Char(' ') + m.PrevReadingDate +
                              QLatin1Char(' ') + m.PrevReading;
            // The page is filled in first and the seven texts in one call. Qt replaces the places
            // of such a call together, so a "%" in a name or a meter's text is not taken for a
            // place of a later one.
            lines << QStringLiteral("%1 | %2 | %3 | %4 | %5 %6%7%8")
                         .arg(row.Page)
                         .arg(row.EntryRoom, row.FullName, meters.join(QStringLiteral("; ")),
                              row.InmateCounts.join(QLatin1Char(',')), row.InmateCountSum,
                              row.CopyTitleAfter ? QStringLiteral(" | copy follows") : QString(),
                              row.IsCopy ? QStringLiteral(" | copy") : QString());
        }
        return lines;
    }
};

// The meters come from a query bound to a date and a set of types, so the test varies one of them
// at a time.
TEST_F(ReadingCollection, TheQueryTakesTheTickedTypesRecordedAtTheDate)
{
    const TDateTime march = EncodeDate(2011, 3, 31);
    const auto numbers = [&](const std::set<int32_t> &types, TDateTime date) {
        QStringList list;
        for (const TCollectionMeter &m : LoadCollectionMeters(date, types))
            list << m.ProductionNr;
        return list;
    };
    // No ticked type means no meters, not the meters of all types.
    EXPECT_TRUE(numbers({}, march).isEmpty());
    EXPECT_EQ(numbers({ColdWater.MeasureTypeId}, march), QStringList{"S-1"});
    // The last day of a meter's record still counts: S-0 ends on 28 February and is found on that
    // day, while S-1, from 1 March, is not.
    EXPECT_EQ(numbers({ColdWater.MeasureTypeId}, EncodeDate(2011, 2, 28)), QStringList{"S-0"});
    EXPECT_EQ(numbers(BothTypes(), march).size(), 4); // F-1, S-1, G-1, H-1
    // A room parameter's type is no meter's.
    const TMeasureTypeRec area = AParamType(QStringLiteral("Plocha"), QStringLiteral("m2"), 2);
    // The record has been valid since 2010, so its date cannot be what keeps it out of the result;
    // only its type can.
    AMeter(House->Flat.RoomId, area.MeasureTypeId, QString(), EncodeDate(2010, 1, 1));
    EXPECT_TRUE(numbers({area.MeasureTypeId}, march).isEmpty());
}

TEST_F(ReadingCollection, RowsByTheSheetsOptions)
{
    // The list of the house: the rooms recorded at the month's end, the
    // previous readings, the inmates counted from the owner's start to the
    // month's end.
    const QStringList lines = Lines(Build(March(), BothTypes()));
    // The flat's line shows most rules at once. F-1 has an estimated reading, hence the
    // parentheses, and S-1 has none, hence the dots. The counts 1, 1, 2 add up to 4, and the nine
    // months after March are "-", which adds nothing to the sum. The new owner in Lipová 14 has
    // "-" for January only, then zeros.
    EXPECT_EQ(lines,
              (QStringList{
                  "0 | Lipová 12      S - Garáž 1 | Mária Kováčová | Merač TÚV G-1 12 / 2010 20,00 m3 | "
                  "0,0,0,-,-,-,-,-,-,-,-,- 0",
                  "0 | Lipová 12      P - Byt 007 | Ing. Ján Novák | Merač TÚV F-1 02 / 2011 (12,50) m3; "
                  "Merač SV S-1 ..... ..... m3 | 1,1,2,-,-,-,-,-,-,-,-,- 4",
                  "0 | Lipová 14      1 - Byt 1 | Horák | Merač TÚV H-1 ..... ..... m3 | -,0,0,-,-,-,-,-,-,-,-,- 0",
              }))
        << lines.join(QLatin1Char('\n')).toStdString();
}

// A row needs something to fill in: meters or the inmates' boxes. With neither there are no rows
// at all; with the boxes alone the rooms come back without meters.
TEST_F(ReadingCollection, NoTypeNoInmatesPrintsNothing)
{
    TReadingCollectionOptions options = March();
    options.InmateCountVisible = false;
    EXPECT_TRUE(Build(options, {}).Rows.empty());
    options.InmateCountVisible = true;
    // Empty counts leave the twelve boxes blank for filling in by hand, so the joined line has
    // only commas, and the sum is blank too rather than 0.
    options.EmptyInmateCount = true;
    const QStringList lines = Lines(Build(options, {}));
    EXPECT_EQ(lines, (QStringList{
                         "0 | Lipová 12      S - Garáž 1 | Mária Kováčová |  | ,,,,,,,,,,, ",
                         "0 | Lipová 12      P - Byt 007 | Ing. Ján Novák |  | ,,,,,,,,,,, ",
                         "0 | Lipová 14      1 - Byt 1 | Horák |  | ,,,,,,,,,,, ",
                     }))
        << lines.join(QLatin1Char('\n')).toStdString();
}

// The page number is a group of rows, counted from 0, and not a printed page: rows with the same
// number belong together. The first part checks how the options form these groups, the second the
// previous reading of a chosen month.
TEST_F(ReadingCollection, PagesCopiesAndThePreviousReadingOfAMonth)
{
    const struct {
        const char *Name;
        bool ByOwner, EntryOnNewPage, WithCopy;
        // An original is written as "follows" and its copy as "copy", both with the page of their
        // owner, so three owners with copies give six rows on pages 0 to 2.
        QStringList Pages; // page and copy marks of each row
    } cases[] = {
        {"house", false, false, true, {"0", "0", "0"}}, // no copies in the list of the house
        {"house by entrances", false, true, false, {"0", "0", "1"}},
        {"owners", true, true, false, {"0", "1", "2"}}, // the entrances do not matter
        {"owners with copies",
         true,
         false,
         true,
         {"0 follows", "0 copy", "1 follows", "1 copy", "2 follows", "2 copy"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Name);
        TReadingCollectionOptions options = March();
        options.ByOwner = c.ByOwner;
        options.EntryOnNewPage = c.EntryOnNewPage;
        options.WithCopy = c.WithCopy;
        QStringList pages;
        // One type is enough here: each of the three rooms has a hot water meter, so each has a
        // row.
        for (const TReadingCollectionRow &row : Build(options, {HotWater.MeasureTypeId}).Rows)
            pages << QString::number(row.Page) + (row.CopyTitleAfter ? QStringLiteral(" follows") : QString()) +
                         (row.IsCopy ? QStringLiteral(" copy") : QString());
        EXPECT_EQ(pages, c.Pages);
    }
    // The reading of a chosen month, stored or not.
    TReadingCollectionOptions options = March();
    options.PrevReadingLast = false;
    // The day within the month does not have to be the reading's own: 28 December stands for
    // December 2010 and prints as "12 / 2010".
    options.PrevMonth = EncodeDate(2010, 12, 28);
    const TReadingCollection sheet = Build(options, {HotWater.MeasureTypeId});
    ASSERT_EQ(sheet.Rows.size(), 3u);
    EXPECT_EQ(sheet.Rows[1].Meters[0].PrevReadingDate, QStringLiteral("12 / 2010"));
    // The flat's December reading is 10,00. The later estimate of 12,50 from February would be
    // printed if the last reading were still taken.
    EXPECT_EQ(sheet.Rows[1].Meters[0].PrevReading, QStringLiteral("10,00 m3"));
    EXPECT_EQ(sheet.Rows[2].Meters[0].PrevReadingDate, QStringLiteral("12 / 2010"));
    // H-1 has no reading in December, so the state is dots, but the date is still printed because
    // it was chosen. With the last reading taken, the date would be dots as well.
    EXPECT_EQ(sheet.Rows[2].Meters[0].PrevReading, QStringLiteral("..... m3"));
}

// Rooms of the same make, numbered from 001, each with its meters; sheets
// per owner have each room on its page and its copy after it.
TReadingCollection SheetOfRooms(int rooms, int meters, bool byOwner)
{
    // The sheet is filled by hand, without the database, so the page tests can choose freely how
    // many rooms there are and how tall they get.
    TReadingCollection sheet;
    sheet.ReadingDate = EncodeDate(2011, 3, 31);
    sheet.InmateCountYear = 2011;
    for (int r = 1; r <= rooms; ++r) {
        TReadingCollectionRow row;
        row.EntryName = QStringLiteral("Lipová 12");
        // The number is padded to three digits, as in "P - Byt 003". RoomPagesOf() knows a heading
        // by the "P - Byt " in it, so the two must change together.
        row.EntryRoom = QStringLiteral("Lipová 12      P - Byt %1").arg(r, 3, 10, QLatin1Char('0'));
        row.FullName = QStringLiteral("Vlastník %1").arg(r);
        for (int m = 1; m <= meters; ++m)
            row.Meters.push_back({QStringLiteral("Merač TÚV"), QStringLiteral("M-%1-%2").arg(r).arg(m),
                                  QStringLiteral("02 / 2011"), QStringLiteral("12,50 m3")});
        row.InmateCounts = QStringList(12, QStringLiteral("1"));
        row.InmateCountSum = QStringLiteral("12");
        // The row is stored twice, first as the original and then, with the marks changed, as its
        // copy. The list holds its own copy of the first, so the later changes do not reach it.
        // Two rooms give four rows on pages 0, 0, 1, 1.
        if (byOwner) {
            row.Page = r - 1;
            row.CopyTitleAfter = true;
            sheet.Rows.push_back(row);
            row.CopyTitleAfter = false;
            row.IsCopy = true;
        }
        sheet.Rows.push_back(row);
    }
    return sheet;
}

// The page of each room's heading in print order, and the rooms whose
// meters, signature, inmates or note print on another page than it.
struct TRoomPages {
    // Page indexes from 0, with an entry for each heading, so originals and copies are both
    // counted.
    std::vector<int> Headings;
    // A room is listed once, however many of its parts are on another page.
    QStringList Broken;
};

// Walks the items in print order and assigns each part to the last heading seen. This relies on a
// heading being printed before the parts of its room.
TRoomPages RoomPagesOf(const TPreparedReport &out, const QString &note)
{
    TRoomPages pages;
    QString room;
    for (int p = 0; p < out.PageCount(); ++p)
        for (const TPreparedItem &item : out.pages[p].items) {
            if (item.text.contains(QStringLiteral("P - Byt "))) {
                // The heading's item also holds the owner's name; simplifying closes up the wide
                // gap, which gives names such as "Lipová 12 P - Byt 003 Vlastník 3".
                room = item.text.simplified();
                pages.Headings.push_back(p);
                continue;
            }
            // The note has to match in full, with its line ends. An empty note is left out of the
            // comparison, since it would match any item without text.
            const bool ofRoom =
                item.text.startsWith(QStringLiteral("Výr.č.: ")) || item.text == QStringLiteral("Podpis:") ||
                item.text.startsWith(QStringLiteral("Počet osôb")) || (!note.isEmpty() && item.text == note);
            // The page is compared with that of the latest heading, so a part that slips to the
            // next page is caught even when the next room starts there too.
            if (ofRoom && p != pages.Headings.back() && !pages.Broken.contains(room))
                pages.Broken << room;
        }
    return pages;
}

// A room's band (its heading, meters, boxes, "Podpis:", inmates and note)
// never breaks across a page where it fits on one.
TEST(ReadingCollectionPages, ARoomsBandStaysOnOnePage)
{
    // The empty lines at the end belong to the note and make its band taller.
    const QString note = QStringLiteral("Odovzdajte do 5. apríla.\nStav zapíšte čitateľne.\nĎakujeme.\n\n\n");
    const struct {
        const char *Name;
        int Rooms, Meters;
        bool ByOwner, Inmates, Note;
    } cases[] = {
        {"house, three meters a room with inmates", 12, 3, false, true, false},
        {"house, one meter a room", 20, 1, false, false, false},
        {"house, four meters a room with a long note", 10, 4, false, true, true},
        {"owners, a copy too tall for the rest of the page", 2, 12, true, true, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Name);
        const TReadingCollection sheet = SheetOfRooms(c.Rooms, c.Meters, c.ByOwner);
        // The note's text is passed in every case and the flag before it decides whether it
        // prints, so RoomPagesOf() can be given the same note throughout.
        TReadingCollectionTexts texts{QStringLiteral("SVB Lipová"), c.ByOwner, false, QString(), c.Note, note};
        TReadingCollectionReport report(sheet, texts, c.Inmates);
        const TPreparedReport out = report.Prepare();
        const TRoomPages pages = RoomPagesOf(out, note);
        if (&c == &cases[0])
            SaveScreenshot(ReportPagePicture(out.pages[0]), QStringLiteral("reading-collection-rooms-kept.png"));
        // On a single page nothing could break, and the check of the broken rooms would pass
        // without testing anything.
        EXPECT_GT(out.PageCount(), 1);
        // A heading for every row, copies included, shows that the walk recognised the rooms;
        // otherwise an empty list of broken ones would mean little.
        EXPECT_EQ(pages.Headings.size(), sheet.Rows.size());
        EXPECT_EQ(pages.Broken, QStringList()) << pages.Broken.join(QLatin1Char('\n')).toStdString();
    }
}

// A room taller than a page follows the room before at once and breaks
// where it must.
TEST(ReadingCollectionPages, ARoomTallerThanAPageFollowsAtOnce)
{
    TReadingCollection sheet = SheetOfRooms(2, 1, false);
    // The last room is taken from a sheet of three so that it carries the number 003 after 001 and
    // 002. Its 32 meters are what makes it taller than a page.
    sheet.Rows.push_back(SheetOfRooms(3, 32, false).Rows.back());
    TReadingCollectionTexts texts;
    texts.FocName = QStringLiteral("SVB Lipová");
    TReadingCollectionReport report(sheet, texts, true);
    const TPreparedReport out = report.Prepare();
    const TRoomPages pages = RoomPagesOf(out, QString());
    // All three headings are on the first page: moving the tall room to a new page would not make
    // it fit, so it starts right under the second.
    EXPECT_EQ(pages.Headings, (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(pages.Broken, QStringList{QStringLiteral("Lipová 12 P - Byt 003 Vlastník 3")});
}

// Three owners with copies make six rows on three pages, and the counts below follow from that:
// what belongs to a page is found 3 times, what belongs to a row 6 times.
TEST_F(ReadingCollection, PrintsAsItsReference)
{
    TReadingCollectionOptions options = March();
    options.ByOwner = true;
    options.WithCopy = true;
    const TReadingCollection sheet = Build(options, BothTypes());
    TReadingCollectionTexts texts{
        QStringLiteral("SVB Lipová"),         true, true,
        QStringLiteral("Prosíme o odpočet."), true, QStringLiteral("Odovzdajte do 5. apríla.")};
    TReadingCollectionReport report(sheet, texts, true);
    // The print date is fixed, otherwise the dump would differ from its reference file on any
    // other day.
    report.Report.printDate = QDate(2011, 3, 25);
    const TPreparedReport out = report.Prepare();
    ExpectMatchesGolden(DumpPreparedReport(out), QStringLiteral("statements/golden/reading-collection.txt"));
    ExpectMatchesGolden(DumpReportSheet(ReportSheetOf(out)),
                        QStringLiteral("statements/golden/reading-collection-cells.txt"));
    SaveScreenshot(ReportPagePicture(out.pages[1]), QStringLiteral("reading-collection.png"));
    ASSERT_EQ(out.PageCount(), 3);
    // Simplifying turns line breaks and runs of spaces into single spaces, so a phrase is found
    // even if the PDF splits it.
    const QString text = PdfTextOf(out).simplified();
    EXPECT_EQ(text.count(QStringLiteral("KÓPIA Odpočtový list meračov ku koncu 03 / 2011 KÓPIA")), 3);
    EXPECT_EQ(text.count(QStringLiteral("Prosíme o odpočet.")), 3);
    EXPECT_EQ(text.count(QStringLiteral("Odovzdajte do 5. apríla.")), 6);
    EXPECT_EQ(text.count(QStringLiteral("Podpis:")), 6);
    EXPECT_FALSE(text.contains(QStringLiteral("Strana"))); // sheets per owner: no page numbers
    EXPECT_TRUE(text.contains(QStringLiteral("(12,50) m3")));
    // As many outline entries as rows, the copies counted.
    EXPECT_EQ(out.outline.size(), 6u);
}

TEST_F(ReadingCollection, TheDialogsStatesStoredChoicesAndSetup)
{
    // Has to exist before the preview button is clicked below, as it collects the previewed
    // reports that the test then inspects.
    TShownReports shown;
    // Set before the dialog is made, since its first state is checked against these stored
    // choices.
    DbSettings.ReadCol_InmateCountVisible = true;
    DbSettings.ReadCol_EmptyInmateCount = true;
    DbSettings.ReadCol_PrevReadingLast = true;
    TfrxReadingCollection dialog(TReportMode::Preview, {Entries, L.Rooms, L.Owners, Persons, Types});
    dialog.show();
    SaveScreenshot(dialog, QStringLiteral("reading-collection-dialog.png"));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Náhľad"));
    EXPECT_EQ(dialog.vstMeasureTypes->NodeCount(), 2);
    EXPECT_EQ(dialog.TickedTypeIds(), BothTypes());
    EXPECT_TRUE(dialog.rbtnSummary->isChecked());
    EXPECT_TRUE(dialog.chkbxEntryOnNewPage->isEnabled());
    // Copies belong to sheets per owner and a new page per entrance to the list of the house, so
    // one of the two boxes is disabled in either mode.
    EXPECT_FALSE(dialog.chkbxWithCopy->isEnabled());
    EXPECT_FALSE(dialog.dtPrevReadingDate->isEnabled());
    EXPECT_TRUE(dialog.chkbxEmptyInmateCount->isChecked());

    dialog.chkbxInmateCount->click(); // off: "Bez údajov" cleared and disabled
    EXPECT_FALSE(dialog.chkbxEmptyInmateCount->isChecked());
    EXPECT_FALSE(dialog.chkbxEmptyInmateCount->isEnabled());
    dialog.rbtnByOwner->click();
    EXPECT_FALSE(dialog.chkbxEntryOnNewPage->isEnabled());
    EXPECT_TRUE(dialog.chkbxWithCopy->isEnabled());
    dialog.dtReadingDate->SetDate(EncodeDate(2011, 3, 1));
    dialog.rbtnPrevReadingAt->click();
    EXPECT_TRUE(dialog.dtPrevReadingDate->isEnabled());
    // The field holds a whole date, but the sheet prints just its month, "12 / 2010".
    EXPECT_EQ(dialog.dtPrevReadingDate->Date(), EncodeDate(2010, 12, 28));

    // "Nastavenia...": the introduction only for sheets per owner.
    OnNextModal([](TdlgReadingCollectionSetup *setup) {
        // Enabled because sheets per owner were chosen above. The text itself stays locked until
        // its box is ticked.
        EXPECT_TRUE(setup->chkbxInitComment->isEnabled());
        EXPECT_FALSE(setup->memoInitComment->isEnabled());
        setup->chkbxInitComment->click();
        EXPECT_TRUE(setup->memoInitComment->isEnabled());
        setup->memoInitComment->setPlainText(QStringLiteral("Vážení vlastníci,"));
        setup->btnOK->click();
    });
    // The click returns only after the setup dialog has closed, so the handler that fills it in
    // has to be registered first.
    dialog.btnSetup->click();
    EXPECT_TRUE(DbSettings.ReadCol_InitCommentVisible);
    EXPECT_EQ(DbSettings.ReadCol_InitComment, QStringLiteral("Vážení vlastníci,"));

    dialog.btnPreview->click();
    // Stops the test here if nothing was previewed, as the lines below read the first report.
    ASSERT_EQ(shown.Previewed.size(), 1u);
    EXPECT_EQ(shown.Previewed[0].name, QStringLiteral("Odpočtový list meračov"));
    EXPECT_EQ(shown.Previewed[0].PageCount(), 3); // a sheet per owner
    const QString text = PdfTextOf(shown.Previewed[0]).simplified();
    EXPECT_TRUE(text.contains(QStringLiteral("Vážení vlastníci,")));
    EXPECT_TRUE(text.contains(QStringLiteral("Odpočet ku koncu 03 / 2011")));
    EXPECT_FALSE(text.contains(QStringLiteral("Počet osôb")));
    EXPECT_TRUE(text.contains(QStringLiteral("12 / 2010 10,00 m3"))) << text.toStdString();

    // A fresh object loaded from the database shows that the choices were stored and not merely
    // changed in the settings in memory. Clearing the inmates' box also stored the cleared "Bez
    // údajov".
    TDbSettings reopened;
    LoadDbSettings(*dmDBGlobal, reopened, true);
    EXPECT_FALSE(reopened.ReadCol_PrevReadingLast);
    EXPECT_FALSE(reopened.ReadCol_InmateCountVisible);
    EXPECT_FALSE(reopened.ReadCol_EmptyInmateCount);
    EXPECT_TRUE(reopened.ReadCol_InitCommentVisible);
    EXPECT_EQ(reopened.ReadCol_InitComment, QStringLiteral("Vážení vlastníci,"));
}

// The tab's menus hold the sheet, which opens with the tab's lists.
TEST_F(ReadingCollection, TheMassReadingsTabOpensIt)
{
    TfrmMassReadings tab;
    tab.show();
    tab.Activate();
    auto *menu = tab.findChild<QMenu *>(QStringLiteral("popupPrint"));
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->actions().first(), tab.actnReadingCollectionFrx);
    EXPECT_TRUE(tab.actnReadingCollectionFrx->isEnabled());
    // Showing a menu this way does not block, so the test can go on to trigger the action and then
    // hide the menu.
    menu->popup(QPoint(0, 0));
    QString caption;
    int types = 0;
    // The values are copied out while the dialog is open and compared after it has closed. If it
    // never opened, the caption would stay empty and the count 0, and both checks would fail.
    OnNextModal([&](TfrxReadingCollection *report) {
        caption = report->windowTitle();
        types = report->vstMeasureTypes->NodeCount();
        report->reject();
    });
    tab.actnReadingCollectionFrx->trigger();
    menu->hide();
    EXPECT_EQ(caption, QStringLiteral("Tlač"));
    EXPECT_EQ(types, 2);
}

} // namespace
