// The report "Zoznam priestorov": its rows from the rooms tab's lists, the
// prepared report of the fixture house against its reference files, its
// PDF, and the dialog with its remembered choice.

#include "house/reports/RoomsReport.h"
#include "ReportHouseFixture.h"
#include "core/report/PreparedReport.h"
#include "core/report/ReportDump.h"
#include "core/report/ReportSheet.h"
#include "core/state/DbSettings.h"
#include "core/ui/DatePicker.h"
#include "db/DBGlobal.h"
#include "house/Rooms.h"
#include "house/reports/RoomsReportDlg.h"
#include "tests/support/GoldenFile.h"
#include "tests/support/ModalDialog.h"
#include "tests/support/PdfText.h"
#include "tests/support/ShownReports.h"

#include <QAction>
#include <QCheckBox>
#include <QPushButton>

namespace {

// The report's source and rows over either fixture of the house.
template <class THouse> class TRoomsReportOf : public THouse {
protected:
    TRoomsReportSource Source() const
    {
        return {this->Entries, this->Rooms,    this->Owners,     this->Persons,
                this->Types,   this->Carriers, this->ParamValues};
    }

    // "room | owner | values of the shown columns".
    static QStringList Lines(const TRoomReportData &data)
    {
        QStringList lines;
        for (const TRoomReportRow &row : data.Rows) {
            QStringList values;
            for (size_t c = 0; c < data.Columns.size(); ++c)
                values << QString::number(row.Params[c]);
            lines << row.Entry + QStringLiteral(" | ") + row.Room + QStringLiteral(" | ") + row.Owner +
                         QStringLiteral(" | ") + values.join(QLatin1Char(' '));
        }
        return lines;
    }
};

// The rows and the prints only read the house: it is written once.
using RoomsReportRows = TRoomsReportOf<TReportHouseReadTest>;

// The dialog remembers its choice: the house is written for each test.
class RoomsReport : public TRoomsReportOf<TReportHouseTest> {
protected:
    void SetUp() override
    {
        TReportHouseTest::SetUp();
        BuildHouse();
    }
};

TEST_F(RoomsReportRows, RowsOfTheRoomsRegisteredAtTheMonthsEnd)
{
    const std::vector<int32_t> all{Area.MeasureTypeId, Persons_.MeasureTypeId, Radiators.MeasureTypeId};
    // February: the ended flat is there, its last month; Horváth owns flat 1 of Lipová 14.
    TRoomReportData data = BuildRoomReport(Source(), EncodeDate(2011, 2, 1), all);
    EXPECT_EQ(Lines(data), (QStringList{
                               "Lipová 12 | S - Garáž 1 |  | 18 0 0",
                               "Lipová 12 | P - Byt 1 | Nováková | 62.5 2 4",
                               "Lipová 12 | 1 - Byt 2 | Kováč | 48.25 1 3",
                               "Lipová 12 | 1 - Byt 3 | Kováč | 48.25 3 3",
                               "Lipová 14 | P - Byt 1 | Horváth | 75.4 4 5",
                               "Lipová 14 | 2 - Byt 5 | Bieliková | 55 2 4",
                           }));
    EXPECT_DOUBLE_EQ(data.Totals[0], 18 + 62.5 + 48.25 + 48.25 + 75.4 + 55);
    EXPECT_EQ(data.Totals[1], 12);

    // March: the flat ended in February is gone; the flat sold on the 15th
    // shows the owner of the 1st; a value dated the 15th counts, one dated
    // the 1st of April does not.
    data = BuildRoomReport(Source(), EncodeDate(2011, 3, 1), all);
    EXPECT_EQ(Lines(data), (QStringList{
                               "Lipová 12 | S - Garáž 1 |  | 18 0 0",
                               "Lipová 12 | P - Byt 1 | Nováková | 62.5 2 4",
                               "Lipová 12 | 1 - Byt 2 | Kováč | 48.25 2 3",
                               "Lipová 12 | 1 - Byt 3 | Kováč | 48.25 3 3",
                               "Lipová 14 | P - Byt 1 | Horváth | 75.4 4 5",
                           }));
    // April: the new owner, the April value.
    data = BuildRoomReport(Source(), EncodeDate(2011, 4, 1), all);
    EXPECT_EQ(data.Rows[1].Params[1], 5);
    EXPECT_EQ(data.Rows.back().Owner, QStringLiteral("Tóth"));
}

TEST_F(RoomsReportRows, TheColumnsAreTheTickedTypesInTheirOrder)
{
    // Area and radiators ticked, persons between them not: the second column
    // is the radiators; the columns beyond are empty.
    TRoomReportData data =
        BuildRoomReport(Source(), EncodeDate(2011, 3, 1), {Area.MeasureTypeId, Radiators.MeasureTypeId});
    ASSERT_EQ(data.Columns.size(), 2u);
    EXPECT_EQ(data.Columns[1].Name, QStringLiteral("Radiátory"));
    EXPECT_EQ(data.Rows[1].Params[1], 4);
    EXPECT_EQ(data.Rows[1].Params[2], NullAmount);

    // Nothing ticked: entrance, room and owner only; every column hidden.
    data = BuildRoomReport(Source(), EncodeDate(2011, 3, 1), {});
    EXPECT_TRUE(data.Columns.empty());
    EXPECT_EQ(Lines(data)[1], QStringLiteral("Lipová 12 | P - Byt 1 | Nováková | "));
    TRoomsReport report(data, QStringLiteral("SVB Lipová"), EncodeDate(2011, 3, 1), false);
    const TPreparedReport out = report.Prepare();
    for (const TPreparedItem &item : out.pages[0].items)
        EXPECT_FALSE(item.text == QStringLiteral("Plocha") || item.text == QStringLiteral("62,50"));
}

// The fixture house in March with all three parameters.
TEST_F(RoomsReportRows, PrintsAsItsReferenceAndItsPdfHoldsEveryRoomOnce)
{
    const TRoomReportData data = BuildRoomReport(Source(), EncodeDate(2011, 3, 1),
                                                 {Area.MeasureTypeId, Persons_.MeasureTypeId, Radiators.MeasureTypeId});
    TRoomsReport report(data, QStringLiteral("SVB Lipová"), EncodeDate(2011, 3, 1), false);
    report.Report.printDate = QDate(2011, 3, 31);
    const TPreparedReport out = report.Prepare();
    ExpectMatchesGolden(DumpPreparedReport(out), QStringLiteral("house/golden/rooms-report.txt"));
    ExpectMatchesGolden(DumpReportSheet(ReportSheetOf(out)), QStringLiteral("house/golden/rooms-report-cells.txt"));

    const QString text = PdfTextOf(out);
    for (const char *line : {"Garáž 1", "Byt 2", "Byt 3", "Nováková", "Horváth"})
        EXPECT_EQ(text.count(QString::fromUtf8(line)), 1) << line;
    EXPECT_EQ(text.count(QStringLiteral("P - Byt 1")), 2); // one in each entrance
    EXPECT_EQ(text.count(QStringLiteral("SPOLU")), 2);
    EXPECT_EQ(text.count(QStringLiteral("CELKOM")), 1);
    EXPECT_TRUE(text.simplified().contains(QStringLiteral("Za obdobie: 03 / 2011"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("252,40"))); // the area of all rooms
}

TEST_F(RoomsReportRows, EachEntranceOnItsOwnPageWhenAskedAndAnEmptyHouseShowsZeroTotals)
{
    const TRoomReportData data = BuildRoomReport(Source(), EncodeDate(2011, 3, 1), {Area.MeasureTypeId});
    TRoomsReport together(data, QStringLiteral("SVB Lipová"), EncodeDate(2011, 3, 1), false);
    EXPECT_EQ(together.Prepare().PageCount(), 1);
    TRoomsReport apart(data, QStringLiteral("SVB Lipová"), EncodeDate(2011, 3, 1), true);
    const TPreparedReport out = apart.Prepare();
    ASSERT_EQ(out.PageCount(), 2);

    const std::vector<TEntryRec> noEntries;
    const std::vector<TRoomRec> noRooms;
    const TRoomReportData empty = BuildRoomReport({noEntries, noRooms, Owners, Persons, Types, Carriers, ParamValues},
                                                  EncodeDate(2011, 3, 1), {Area.MeasureTypeId});
    TRoomsReport nothing(empty, QStringLiteral("SVB Lipová"), EncodeDate(2011, 3, 1), false);
    const TPreparedReport blank = nothing.Prepare();
    ASSERT_EQ(blank.PageCount(), 1);
    QStringList texts;
    for (const TPreparedItem &item : blank.pages[0].items)
        texts << item.text;
    EXPECT_TRUE(texts.contains(QStringLiteral("CELKOM")));
    EXPECT_TRUE(texts.contains(QStringLiteral("0,00")));
}

// The dialog: caption and default button by its mode, every parameter
// ticked, and "Každý vchod na novú stranu" stored for the next time, also
// after the database is opened again.
TEST_F(RoomsReport, TheDialogPreparesTheReportAndRemembersItsChoice)
{
    TShownReports shown;
    DbSettings.Room_EntryOnNewPage = false;
    {
        TfrxRooms dialog(TReportMode::Preview, Source());
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Náhľad"));
        EXPECT_TRUE(dialog.btnPreview->isDefault());
        EXPECT_EQ(dialog.dtFromPeriod->MinDate(), EncodeDate(2011, 1, 1));
        EXPECT_EQ(dialog.dtFromPeriod->MaxDate(), EncodeDate(2012, 12, 1));
        EXPECT_EQ(dialog.vstRoomParams->NodeCount(), 3);
        EXPECT_EQ(dialog.TickedParamTypeIds().size(), 3u);
        EXPECT_FALSE(dialog.chkbxEntryOnNewPage->isChecked());
        // The second parameter unticked: grey, and not a column.
        const TTreeNode persons = dialog.vstRoomParams->FindNode(nkMeasureType, Persons_.MeasureTypeId);
        dialog.vstRoomParams->SetCheckState(persons, Qt::Unchecked);
        EXPECT_EQ(dialog.vstRoomParams->Model()->LookOf(persons, 0).TextColor, QColor(0x80, 0x80, 0x80));
        EXPECT_EQ(dialog.TickedParamTypeIds(), (std::vector<int32_t>{Area.MeasureTypeId, Radiators.MeasureTypeId}));
        dialog.dtFromPeriod->SetDate(EncodeDate(2011, 3, 1));
        dialog.chkbxEntryOnNewPage->setChecked(true);
        dialog.btnPreview->click();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    }
    ASSERT_EQ(shown.Previewed.size(), 1u);
    EXPECT_EQ(shown.Previewed[0].name, QStringLiteral("Zoznam priestorov"));
    EXPECT_EQ(shown.Previewed[0].PageCount(), 2);
    EXPECT_TRUE(DbSettings.Room_EntryOnNewPage);
    TDbSettings reopened;
    LoadDbSettings(*dmDBGlobal, reopened, true);
    EXPECT_TRUE(reopened.Room_EntryOnNewPage);

    TfrxRooms again(TReportMode::Print, Source());
    EXPECT_EQ(again.windowTitle(), QStringLiteral("Tlač"));
    EXPECT_TRUE(again.btnPrint->isDefault());
    EXPECT_TRUE(again.chkbxEntryOnNewPage->isChecked());
    again.btnPrint->click();
    ASSERT_EQ(shown.Printed.size(), 1u);
    EXPECT_GT(shown.Printed[0].PageCount(), 0);
}

// The rooms tab's Preview and Print open the dialog in their modes.
TEST_F(RoomsReport, TheRoomsTabOpensTheReport)
{
    TfrmRooms tab;
    tab.show();
    tab.Activate();
    for (QAction *action : {tab.actnPreview, tab.actnPrint}) {
        SCOPED_TRACE(action->objectName().toStdString());
        EXPECT_TRUE(action->isEnabled());
        QString caption;
        OnNextModal([&](TfrxRooms *dialog) {
            caption = dialog->windowTitle();
            dialog->reject();
        });
        action->trigger();
        EXPECT_EQ(caption, action == tab.actnPreview ? QStringLiteral("Náhľad") : QStringLiteral("Tlač"));
    }
}

} // namespace
