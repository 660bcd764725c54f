#include "house/reports/RoomsReportDlg.h"

#include "core/state/DbSettings.h"
#include "core/state/OpenedDatabase.h"
#include "core/ui/Colors.h"
#include "core/ui/DatePicker.h"
#include "core/ui/FormGrid.h"
#include "core/ui/TreeList.h"
#include "house/reports/RoomsReport.h"
#include "platform/report/PreparedReport.h"
#include "platform/report/ReportPeriod.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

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
    vstRoomParams->SetOnGetText([this](const TNodeData &data, int) { return FSource.MeasureTypes[data.Index].Name; });
    vstRoomParams->SetOnGetLook([this](const TNodeData &data, int, TCellLook &look) {
        const TTreeNode node = vstRoomParams->FindNode(data.Kind, data.Id);
        if (vstRoomParams->CheckState(node) != Qt::Checked)
            look.TextColor = EndedRowColor;
    });
    connect(vstRoomParams, &TTreeList::NodeChecked, vstRoomParams, &TTreeList::Repaint);
    FinishLayout();

    SetUpReportMonth(dtFromPeriod);
    vstRoomParams->BeginUpdate();
    for (size_t i = 0; i < FSource.MeasureTypes.size(); ++i)
        if (FSource.MeasureTypes[i].Category == mcRoomParameter)
            vstRoomParams->AddChild(NoNode,
                                    {nkMeasureType, FSource.MeasureTypes[i].MeasureTypeId, static_cast<int32_t>(i)},
                                    TCheckType::CheckBox, Qt::Checked);
    vstRoomParams->EndUpdate();
    dtFromPeriod->setFocus();
}

std::vector<int32_t> TfrxRooms::TickedParamTypeIds() const
{
    std::vector<int32_t> ids;
    for (TTreeNode node = vstRoomParams->First(); node != NoNode; node = vstRoomParams->Next(node))
        if (vstRoomParams->CheckState(node) == Qt::Checked)
            ids.push_back(vstRoomParams->Data(node).Id);
    return ids;
}

TPreparedReport TfrxRooms::PrepareReport()
{
    FData = BuildRoomReport(FSource, dtFromPeriod->Date(), TickedParamTypeIds());
    TRoomsReport report(FData, CurrentDatabase.Name, dtFromPeriod->Date(), chkbxEntryOnNewPage->isChecked());
    return report.Prepare();
}
