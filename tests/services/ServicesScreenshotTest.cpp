// Pictures of the services tab and its dialogs, saved to the build folder to
// be looked at: labels aligned, nothing cut off, the Slovak texts whole.

#include "ServiceFixture.h"
#include "core/ui/SlovakLook.h"
#include "db/FixedRows.h"
#include "services/AllocPeriodsDlg.h"
#include "services/RenameServiceGroupDlg.h"
#include "services/ServicePartsDlg.h"
#include "services/ServiceRules.h"
#include "services/Services.h"

#include <QApplication>
#include <QComboBox>

namespace {

// Stores services in three groups, then shows the tab and three dialogs in turn and hands each to
// SaveScreenshot. The rows are written before the tab is activated, and the tab and dialogs share
// the hot water record, so its id leads to the row to select. The pictures are left for the eye;
// the one value checked here is the period text at the end.
class ServicesScreenshot : public TServiceTest {};

TEST_F(ServicesScreenshot, TheTabAndItsDialogsAreSavedAsPictures)
{
    ApplySlovakLook(*qobject_cast<QApplication *>(QCoreApplication::instance()));
    TServiceRec water = AService(sgHousing, QStringLiteral("Teplá úžitková voda"), 2);
    water.IsAllocable = true;
    water.AdvanceMeasTypeId = KConsumptionCriterion;
    water.AllocMeasureTypeId1 = Area.MeasureTypeId;
    // The two shares add up to 100: 30 by the area, 70 by the hot water meters.
    water.Percentage1 = 30;
    water.AllocMeasureTypeId2 = HotWaterMeter.MeasureTypeId;
    water.Percentage2 = 70;
    water.MeasuringUnit = QStringLiteral("m3");
    water.DecimalPlaces = 3;
    UpdateService(TCommitted(), water);
    AService(sgHousing, QStringLiteral("Výťah"), 1);
    TServiceRec ended = AService(sgHousing, QStringLiteral("Kábelová televízia"), 3);
    // AService has already stored the row, so the end date exists only in this record until
    // UpdateService writes it.
    ended.ToDate = EncodeDate(2011, 6, 30);
    UpdateService(TCommitted(), ended);
    AService(sgRepairFund, QStringLiteral("Fond opráv"), 1);
    AService(sgAdministration, QStringLiteral("Správa domu"), 1);
    AServicePart(water.ServiceId, QStringLiteral("Ohrev vody"), 1);
    AServicePart(water.ServiceId, QStringLiteral("Studená voda na ohrev"), 2);

    TfrmServices tab;
    tab.resize(980, 600);
    tab.show();
    tab.Activate();
    tab.vst->Select(tab.vst->FindNode(nkService, water.ServiceId));
    SaveScreenshot(tab, QStringLiteral("services-tab.png"));

    TdlgServiceParts parts(water);
    parts.resize(420, 420);
    parts.show();
    parts.Activate();
    parts.vst->Select(parts.vst->FindNode(nkServicePart, parts.Parts.back().ServicePartId));
    SaveScreenshot(parts, QStringLiteral("service-parts.png"));

    TdlgRenameServiceGroup rename;
    // Index 1 is the repair fund group, which counts from zero as the second of the stored groups.
    rename.Group = StoredGroups()[1];
    rename.show();
    SaveScreenshot(rename, QStringLiteral("rename-service-group.png"));

    // These periods are passed in memory and not inserted. They cover the year without a gap, and
    // the middle one starts and ends in month 5, so the text must read "5" and not "5-5".
    TAllocPeriodList periods = {{-1, water.ServiceId, 1, 4}, {-1, water.ServiceId, 5, 5}, {-1, water.ServiceId, 6, 12}};
    TdlgAllocPeriods allocPeriods(water, periods);
    allocPeriods.show();
    SaveScreenshot(allocPeriods, QStringLiteral("alloc-periods.png"));
    EXPECT_EQ(allocPeriods.PeriodText(), QStringLiteral("1-4, 5, 6-12"));
}

} // namespace
