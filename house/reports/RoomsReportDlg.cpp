/*
 * Asks for the month, the parameters and the page break option of the room list and prepares the
 * report from them. The month field supplies both the date the rows are built for and the one in
 * the page header, so the two agree.
 */
#include "house/reports/RoomsReportDlg.h"

#include "core/report/MeasureTypeChecklist.h"
#include "core/report/PreparedReport.h"
#include "core/report/ReportPeriod.h"
#include "core/state/DbSettings.h"
#include "core/state/OpenedDatabase.h"
#include "core/ui/DatePicker.h"
#include "core/ui/FormGrid.h"
#include "core/ui/TreeList.h"
#include "house/reports/RoomsReport.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

// Copying source into FSource copies references, not lists, so the caller's lists must live as
// long as the dialog uses them.
TfrxRooms::TfrxRooms(TReportMode mode, const TRoomsReportSource &source, QWidget *parent)
    : TReportDialog(mode, QStringLiteral("Zoznam priestorov"), QStringLiteral("Room_EntryOnNewPage"),
                    DbSettings.Room_EntryOnNewPage, parent),
      FSource(source)
{
    setObjectName(QStringLiteral("frxRooms"));
    TFormGrid grid(grpbxReport);
    dtFromPeriod = grid.Date("dtFromPeriod", QStringLiteral("Za obdobie"), QStringLiteral("MM / yyyy"), 0);
    lbFromPeriod = grid.LabelOf(dtFromPeriod);
    vstRoomParams = new TTreeList(grpbxReport);
    grid.Field(vstRoomParams, "vstRoomParams", QStringLiteral("Parametre priestoru"), 1);
    lbRoomParams = grid.LabelOf(vstRoomParams);
    lbRoomParams->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    grid.Layout()->setColumnStretch(1, 1);
    FinishLayout();

    SetUpReportMonth(dtFromPeriod);
    FillMeasureTypeChecklist(vstRoomParams, FSource.MeasureTypes, mcRoomParameter);
    dtFromPeriod->setFocus();
}

std::vector<int32_t> TfrxRooms::TickedParamTypeIds() const
{
    return TickedMeasureTypeIds(*vstRoomParams);
}

TPreparedReport TfrxRooms::PrepareReport()
{
    // Filled first and kept in a member, because TRoomsReport reads its rows in place; the report
    // itself lives only until Prepare returns.
    FData = BuildRoomReport(FSource, dtFromPeriod->Date(), TickedParamTypeIds());
    TRoomsReport report(FData, CurrentDatabase.Name, dtFromPeriod->Date(), chkbxEntryOnNewPage->isChecked());
    return report.Prepare();
}
