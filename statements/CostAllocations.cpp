/*
 * Shows the computed costs as a tree and starts a new computation. Activate reads the settings,
 * the service groups and the run's inputs; Reload reads the costs and allocations and builds the
 * tree. Each node carries an index into ServiceGroups, Inputs.Services or Costs, which CellText
 * and CellLook use directly, so these lists must not change without the tree being rebuilt.
 * btnReallocateClick stores the settings, runs the allocation over Inputs, reloads the tree and
 * tells the panel by signals what became of the year.
 */
#include "statements/CostAllocations.h"

#include "core/base/RecordLookups.h"
#include "core/report/ReportActions.h"
#include "core/state/DbSettings.h"
#include "core/state/OpenedDatabase.h"
#include "core/state/OpenedYear.h"
#include "core/ui/ActionBars.h"
#include "core/ui/Colors.h"
#include "core/ui/MessageBox.h"
#include "core/ui/TreeHelpers.h"
#include "core/ui/WidgetHelpers.h"
#include "db/DBGlobal.h"
#include "db/tables/Messages.h"
#include "statements/CostAllocSetupDlg.h"
#include "statements/CostAllocSetupRules.h"
#include "statements/ProtocolStatus.h"
#include "statements/RunTabLayout.h"
#include "statements/allocation/CostRows.h"
#include "statements/allocation/CostTreeTexts.h"
#include "statements/reports/CostAllocationReportDlg.h"

#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QToolBar>

namespace {

// The tints of the column groups: house (reddish), price (yellowish, on
// service rows), rooms (greenish), difference (bluish).
QColor CostColumnTint(int column, bool serviceRow)
{
    switch (column) {
    case 1:
    case 2:
        return {255, 236, 232};
    case 3:
        return serviceRow ? QColor(255, 252, 224) : QColor();
    case 4:
    case 5:
        return {232, 250, 232};
    case 6:
        return {230, 240, 255};
    default:
        // Column 0, and the price column outside service rows, get an invalid QColor, which stands
        // for no tint.
        return {};
    }
}

std::vector<TTreeColumn> CostColumns()
{
    const auto right = Qt::AlignRight | Qt::AlignVCenter;
    std::vector<TTreeColumn> columns{TTreeColumn{QString(), 230}};
    // Column 0 is added above without a caption, so the captions of the figures start at index 1.
    for (int c = 1; c < KCostTreeColumns; ++c)
        columns.push_back(TTreeColumn{CostTreeHeader(c), 60, right, 0, Qt::AlignCenter});
    return columns;
}

} // namespace

TfrmCostAllocations::TfrmCostAllocations(QWidget *parent) : TfrmTab(parent)
{
    setObjectName(QStringLiteral("frmCostAllocations"));
    SetOffersNew(false);

    btnSetup = new QPushButton(QStringLiteral("Nastavenia..."), pnlForm);
    btnSetup->setObjectName(QStringLiteral("btnSetup"));
    btnReallocate = new QPushButton(QStringLiteral("Aktualizovať"), pnlForm);
    btnReallocate->setObjectName(QStringLiteral("btnReallocate"));
    btnReallocate->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    btnLock = new QPushButton(pnlForm);
    btnLock->setObjectName(QStringLiteral("btnLock"));
    btnYearClosing = new QPushButton(pnlForm);
    btnYearClosing->setObjectName(QStringLiteral("btnYearClosing"));
    btnYearClosing->hide();
    connect(btnReallocate, &QPushButton::clicked, this, &TfrmCostAllocations::btnReallocateClick);
    connect(btnSetup, &QPushButton::clicked, this, &TfrmCostAllocations::btnSetupClick);
    connect(btnLock, &QPushButton::clicked, this, &TfrmCostAllocations::LockClicked);
    // The lambda reads Costs when the action is triggered, so the report gets the rows of the
    // latest Reload and not those from the time of construction.
    const TReportActions reports = NewReportActions(
        pnlForm, [this](TReportMode mode) { ShowReportDialog<TfrxCostAllocations>(mode, Costs, this); });
    actnPreview = reports.Preview;
    actnPrint = reports.Print;
    QToolBar *toolBar = ActionToolBar(pnlForm, QStringLiteral("tbarCostAllocations"), {actnPreview, actnPrint});
    const TRunTabWidgets widgets =
        LayOutRunTab(this, QStringLiteral("lbCostAllocation"), AllocationProtocol, CostColumns(),
                     {btnSetup, btnReallocate, btnLock, btnYearClosing}, toolBar);
    // LayOutRunTab creates these widgets, so the fields have to be set before the tree's handlers
    // and popup menu are attached below.
    lbCostAllocation = widgets.Title;
    lbNote = widgets.Note;
    vst = widgets.Tree;
    pnlProtocol = widgets.Protocol;
    vst->SetOnGetText([this](const TNodeData &data, int column) { return CellText(data, column); });
    vst->SetOnGetLook([this](const TNodeData &data, int column, TCellLook &look) { CellLook(data, column, look); });
    // A figure column is as wide as its widest text (costs of millions, their
    // unit prices) and its caption.
    vst->SetFitColumns({1, 2, 3, 4, 5, 6});
    TreePopup(this, vst, QStringLiteral("popupVst"), {actnPreview, actnPrint});
}

void TfrmCostAllocations::Activate()
{
    const QString year = QString::number(YearOf(YearStart));
    lbCostAllocation->setText(QStringLiteral("ROZÚČTOVANIE NÁKLADOV ZA ROK ") + year);
    btnYearClosing->setText(QStringLiteral("Uzávierka roku ") + year);
    // Both choices start again from the stored settings at each activation: a choice made in the
    // settings dialog but not followed by a run is dropped here.
    RoundingStep = DbSettings.StatementRoundingPrecision;
    CostDiffServiceId = DbSettings.CostDiffServiceId;
    GetServiceGroups(&ServiceGroups);
    // Has to come before any building of the tree, because Reload walks Inputs.Services and stores
    // positions in it in the nodes.
    Inputs.Read();
    pnlProtocol->UpdateStatus();
    TfrmTab::Activate();
}

void TfrmCostAllocations::Reload(int SelectId)
{
    if (SelectId == ReloadOnActivate)
        SelectId = ReloadKeepSelection;
    ReloadTree(SelectId, [this] {
        GetCosts(&Costs);
        GetAllocations(&Allocations);
        // Needs both lists freshly read: it adds the figures of the allocations to the cost rows,
        // which the tree and the report then show.
        SumAllocationsIntoCosts(Costs, Allocations);
        const TServiceList &services = Inputs.Services;
        // The tree follows the order of the groups, then of the services, then of Costs. Group and
        // service rows are added only at their first cost row, so a group with service A (two
        // costs) and service B (none) gives one group row, one service row for A and two cost
        // rows, and B does not appear.
        for (size_t g = 0; g < ServiceGroups.size(); ++g) {
            TTreeNode groupRow = NoNode;
            for (size_t s = 0; s < services.size(); ++s) {
                if (services[s].ServiceGroupId != ServiceGroups[g].ServiceGroupId)
                    continue;
                TTreeNode serviceRow = NoNode;
                for (size_t c = 0; c < Costs.size(); ++c) {
                    if (Costs[c].ServiceId != services[s].ServiceId)
                        continue;
                    if (groupRow == NoNode)
                        groupRow = vst->AddChild(
                            NoNode, {nkServiceGroup, ServiceGroups[g].ServiceGroupId, static_cast<int32_t>(g)});
                    if (serviceRow == NoNode)
                        serviceRow =
                            vst->AddChild(groupRow, {nkService, services[s].ServiceId, static_cast<int32_t>(s)});
                    // A cost row hangs under the group, as a sibling after its service row and not
                    // as its child. The rows of a service are therefore told apart by their order
                    // and by the line below the last one.
                    vst->AddChild(groupRow, {nkCost, Costs[c].CostId, static_cast<int32_t>(c)});
                }
            }
        }
    });
    vst->FullExpand();
    lbNote->setText(QStringLiteral("Rozúčtovanie nákladov roku %1 ešte nie je vypočítané: vypočíta ho tlačidlo "
                                   "„Aktualizovať“.")
                        .arg(YearOf(YearStart)));
    lbNote->setVisible(Costs.empty());
}

QString TfrmCostAllocations::CellText(const TNodeData &data, int column) const
{
    switch (data.Kind) {
    case nkServiceGroup:
        return column == 0 ? ServiceGroups[data.Index].Name : QString();
    case nkService: {
        const TServiceRec &service = Inputs.Services[data.Index];
        return column == 0 ? service.Name : ServiceCostText(column, service.ServiceId, Costs);
    }
    case nkCost: {
        const TCostRec &row = Costs[data.Index];
        if (column == 0)
            return CostRowKeyText(row, Inputs.MeasureTypes);
        // The service is looked up by id, as a cost node's index points into Costs only. If it is
        // not found, the flag for key 2 is passed as false.
        const auto *service =
            FindFirst(Inputs.Services, [&](const TServiceRec &s) { return s.ServiceId == row.ServiceId; });
        return CostRowText(column, row, service && KeyTypeId(*service, 2) != NullId);
    }
    default:
        return QString();
    }
}

// Searches only the rows after costIndex, and the rows of a service need not be adjacent. With the
// service ids 4, 4, 7, 4 in Costs, index 1 is not the last row of service 4, but index 3 is. This
// agrees with the tree because Reload adds a service's rows in the order of Costs.
bool TfrmCostAllocations::IsLastCostRowOfService(int32_t costIndex) const
{
    const int32_t serviceId = Costs[costIndex].ServiceId;
    for (size_t c = costIndex + 1; c < Costs.size(); ++c)
        if (Costs[c].ServiceId == serviceId)
            return false;
    return true;
}

void TfrmCostAllocations::CellLook(const TNodeData &data, int column, TCellLook &look) const
{
    // Group rows leave early and so get neither the column tints nor the vertical lines.
    if (data.Kind == nkServiceGroup) {
        BoldGroupRowLook(look);
        look.LineBelow = true;
        return;
    }
    if (data.Kind == nkCost) {
        look.TextColor = EndedRowColor;
        look.LineBelow = IsLastCostRowOfService(data.Index);
    }
    look.Background = CostColumnTint(column, data.Kind == nkService);
    // The lines close the same column blocks that CostColumnTint colours: the name, 1 and 2, 3, 4
    // and 5; column 6 is the last and needs none.
    look.LineRight = column == 0 || column == 2 || column == 3 || column == 5;
}

// The state of both buttons depends on IsLockedYear, so this has to run again after each change of
// the lock.
void TfrmCostAllocations::UpdateControls()
{
    TfrmTab::UpdateControls();
    btnReallocate->setEnabled(!IsLockedYear);
    btnLock->setText(IsLockedYear ? QStringLiteral("Odomknúť databázu") : QStringLiteral("Uzamknúť databázu"));
    btnLock->setIcon(style()->standardIcon(IsLockedYear ? QStyle::SP_DialogNoButton : QStyle::SP_DialogYesButton));
}

void TfrmCostAllocations::btnSetupClick()
{
    TdlgCostAllocSetup dialog(RoundingStep, CostDiffServiceId, Inputs.Services, window());
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The two values stay in the tab until btnReallocateClick stores them.
    RoundingStep = dialog.RoundingStep;
    CostDiffServiceId = dialog.CostDiffServiceId;
    // Costs has not changed, so no Reload is needed; the repaint is for the decimals of unit
    // prices, which the dialog may have stored.
    vst->Repaint();
}

void TfrmCostAllocations::btnReallocateClick()
{
    if (!IsValidCostDiffService(CostDiffServiceId, Inputs.Services) && btnSetup->isEnabled())
        btnSetupClick();
    // Tested a second time because the dialog may have been cancelled or not opened at all;
    // without a valid service no run starts and nothing is stored.
    if (!IsValidCostDiffService(CostDiffServiceId, Inputs.Services))
        return;
    // The choices have to reach DbSettings before the run, which is given
    // DbSettings.Bookkeeping(). They stay there even if the run is not committed.
    DbSettings.StatementRoundingPrecision = RoundingStep;
    DbSettings.CostDiffServiceId = CostDiffServiceId;
    dmDBGlobal->SetSysInteger(QStringLiteral("StatementRoundingPrecision"), RoundingStep);
    dmDBGlobal->SetSysInteger(QStringLiteral("CostDiffServiceId"), CostDiffServiceId);

    TAllocationRunResult result;
    {
        pnlForm->setEnabled(false);
        // Lives only to the end of this block, so the hourglass is gone before a message box opens
        // below.
        THourglass hourglass;
        result = RunCostAllocation(DbSettings.Bookkeeping(), Inputs, pnlProtocol->Progress());
        pnlForm->setEnabled(true);
    }
    // A run that was not committed reports its error; a warning is shown only for a committed one,
    // and a run without either stays silent.
    if (!result.Committed)
        ShowInformation(result.ErrorText, QStringLiteral("Informácia"), this, result.ErrorDetail);
    else if (!result.Warning.isEmpty())
        ShowNotice(result.Warning, QStringLiteral("Upozornenie"), this);
    // Done after a failed run too, so that the tree shows what the database now holds.
    Reload(ReloadFirstRow);
    const int32_t ranking = pnlProtocol->UpdateStatus();
    // The lock takes precedence over the ranking. Without a lock, a ranking of 3 or more hides the
    // page of the year closing, while a ranking of 2 emits nothing and leaves the page as it was.
    if (result.LockedYear) {
        emit LockChanged();
        emit YearClosingVisible(true);
    } else if (ranking >= 3) {
        emit YearClosingVisible(false);
    }
    // The run may have locked the year, and the lock button's text and icon and the run button
    // have to follow.
    UpdateControls();
}
