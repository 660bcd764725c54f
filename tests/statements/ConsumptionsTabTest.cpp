// The consumptions tab as a user drives it: the services with a unit, one
// owner's values typed, a service recalculated and joined with another
// one's, the database after each save.

#include "db/Transaction.h"
#include "statements/ConsumptionDlg.h"
#include "statements/Consumptions.h"
#include "statements/JoinConsumptionsDlg.h"
#include "statements/RecalcConsumptionsDlg.h"
#include "tests/support/AgendaFixture.h"
#include "tests/support/ModalDialog.h"
#include "tests/support/Screenshot.h"
#include "tests/support/ServiceRows.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace {

// Builds a consumptions tab over a small house with a flat and a garage, and compares what the tab
// shows with what the database holds. SetUp writes the house and the services first, then a test
// calls Open and picks a service, which fills Lines with one line per owner. An edit runs from an
// action through a modal dialog into Lines and sets Modified; btnOK writes the lines, btnCancel
// drops them. Stored and StoredCount read the database past the tab, so they check the save
// itself. A handler has to be given to OnNextModal before the action that opens its dialog is
// triggered.
constexpr double NTab = NullAmount;

class ConsumptionsTab : public TAgendaTest {
protected:
    // Created in SetUp and not together with the fixture object, because the base SetUp has to run
    // before it.
    std::unique_ptr<TSmallHouse> House;
    TSmallHouse::TOwners Owners;
    TServiceRec Heating, HotWaterHeat, Water, Insurance;
    std::unique_ptr<TfrmConsumptions> Tab;

    // Heating and the heating of hot water in GJ, water in m3 (housing
    // services); the insurance without a unit (administration).
    void SetUp() override
    {
        // The base goes first: the house and the services below already write to the database.
        TAgendaTest::SetUp();
        House = std::make_unique<TSmallHouse>();
        Owners = House->AddOwners();
        Heating = Measured(AService(1, QStringLiteral("Kúrenie"), 1), QStringLiteral("GJ"), 2);
        HotWaterHeat = Measured(AService(1, QStringLiteral("Ohrev TÚV"), 2), QStringLiteral("GJ"), 2);
        Water = Measured(AService(1, QStringLiteral("Vodné"), 3), QStringLiteral("m3"), 1);
        Insurance = AService(3, QStringLiteral("Poistenie"), 1);
    }
    // Works on its own copy and returns it after the update, so the fixture's field agrees with
    // the stored row. Insurance skips this step and so stays without a unit.
    static TServiceRec Measured(TServiceRec service, const QString &unit, int decimals)
    {
        service.MeasuringUnit = unit;
        service.DecimalPlaces = decimals;
        TTransaction tx;
        InTransaction(&tx, [&] { UpdateService(&tx, service); });
        return service;
    }
    // Shows the tab before activating it, since Qt reports a child as visible only when its
    // parents are shown. A test that needs a locked year or other rows sets them before this call.
    void Open()
    {
        Tab = std::make_unique<TfrmConsumptions>();
        Tab->resize(1100, 600);
        Tab->show();
        QApplication::setActiveWindow(Tab.get());
        Tab->Activate();
    }
    // Goes through the tree's selection as a click would; the tests read lbService and Lines right
    // after it, so the lines have to be loaded before Select returns.
    void SelectService(const TServiceRec &service)
    {
        Tab->vst->Select(Tab->vst->FindNode(nkService, service.ServiceId));
    }
    TTreeNode LineRow(int32_t ownerId) const { return Tab->vstConsumptions->FindNode(nkConsumption, ownerId); }
    // Returns the values from Consumption0 to Consumption3, or an empty vector when the owner has
    // no row. That tells a missing row from a row of four NTab; a caller that indexes the result
    // needs the row to exist.
    static std::vector<double> Stored(int32_t serviceId, int32_t ownerId)
    {
        TConsumptionList rows;
        GetConsumptionsOfService(serviceId, &rows);
        for (const TConsumptionRec &r : rows)
            if (r.OwnerId == ownerId)
                return {r.Consumption0, r.Consumption1, r.Consumption2, r.Consumption3};
        return {};
    }
    // Counts rows whose values are all empty too, so 0 means that nothing was written for the
    // service.
    static size_t StoredCount(int32_t serviceId)
    {
        TConsumptionList rows;
        GetConsumptionsOfService(serviceId, &rows);
        return rows.size();
    }
};

TEST_F(ConsumptionsTab, ValuesAreTypedRecalculatedJoinedAndSaved)
{
    Open();
    // Only the services with a unit, under their groups.
    EXPECT_NE(Tab->vst->FindNode(nkService, Heating.ServiceId), NoNode);
    EXPECT_NE(Tab->vst->FindNode(nkService, Water.ServiceId), NoNode);
    EXPECT_EQ(Tab->vst->FindNode(nkService, Insurance.ServiceId), NoNode);
    // Group 3 has no service with a unit to show, so its heading is left out as well.
    EXPECT_EQ(Tab->vst->FindNode(nkServiceGroup, 3), NoNode);
    // The years run backwards from column 5: ConsumptionN stands in column 5 - N, so index 1
    // (2010) is column 4 and index 3 (2008) is column 2.
    EXPECT_EQ(Tab->vstConsumptions->Columns()[5].Caption, QStringLiteral("2011"));
    EXPECT_EQ(Tab->vstConsumptions->Columns()[2].Caption, QStringLiteral("2008"));

    SelectService(Heating);
    EXPECT_EQ(Tab->lbService->text(), QStringLiteral("Kúrenie  [GJ]"));
    ASSERT_EQ(Tab->Lines.size(), 2u);
    // The node is used again after the dialog has closed, so an accepted edit has to leave the
    // rows in their places.
    const TTreeNode flat = LineRow(Owners.Flat.OwnerId);
    EXPECT_EQ(Tab->vstConsumptions->Text(flat, 1), QStringLiteral("Novák"));
    // The hint warns that the next cost allocation overwrites this year's consumptions, so it
    // belongs to column 5, the current year.
    EXPECT_EQ(Tab->vstConsumptions->Model()->LookOf(flat, 5).Hint,
              QStringLiteral("Spotreby tohto roka prepíše najbližšie Rozúčtovanie nákladov."));

    // The owner's values in the dialog: text is refused, then 10 for 2010.
    Tab->vstConsumptions->Select(flat);
    // Runs inside the trigger() below while the dialog is open, so the captured references are
    // still alive.
    OnNextModal([&](TdlgConsumption *dlg) {
        EXPECT_EQ(dlg->lbOwner->text(), QStringLiteral(" Byt 007 - Novák "));
        EXPECT_EQ(dlg->lbYear[3]->text(), QStringLiteral("2008"));
        dlg->edConsumption[2]->setText(QStringLiteral("x"));
        dlg->btnOK->click();
        EXPECT_TRUE(dlg->isVisible());
        EXPECT_TRUE(LastMessage().Text.contains(QStringLiteral("Zadajte číslo alebo nechajte prázdne.")));
        // An empty field is valid where text is not: it is saved as NTab, not as 0.
        dlg->edConsumption[2]->clear();
        // One decimal more than the two of the service: 10,004 is shown as 10,00 and stored as
        // exactly 10, so the rounding is done on the value and not just on its display.
        dlg->edConsumption[1]->setText(QStringLiteral("10,004"));
        dlg->btnOK->click();
    });
    Tab->actnEditConsumptions->trigger();
    EXPECT_TRUE(Tab->Modified);
    EXPECT_EQ(Tab->vstConsumptions->Text(flat, 4), QStringLiteral("10,00"));
    // Recalculating waits until the typed values are saved; after btnOK the action is enabled
    // again.
    EXPECT_FALSE(Tab->actnRecalcConsumptions->isEnabled());
    Tab->btnOK->click();
    EXPECT_FALSE(Tab->Modified);
    EXPECT_EQ(Stored(Heating.ServiceId, Owners.Flat.OwnerId), (std::vector<double>{NTab, 10, NTab, NTab}));
    EXPECT_EQ(Stored(Heating.ServiceId, Owners.Garage.OwnerId), (std::vector<double>{NTab, NTab, NTab, NTab}));
    EXPECT_EQ(StoredCount(Heating.ServiceId), 2u); // the empty line too

    // GJ => kWh for 2010: empties stay empty.
    ASSERT_TRUE(Tab->actnRecalcConsumptions->isEnabled());
    OnNextModal([&](TdlgRecalcConsumptions *dlg) {
        // A coefficient of 1 would change no value, so it is refused and the dialog stays open.
        dlg->edCoeff->setText(QStringLiteral("1"));
        dlg->chkbxYear[1]->setChecked(true);
        dlg->btnOK->click();
        EXPECT_TRUE(LastMessage().Text.contains(QStringLiteral("Zadajte číslo <> 1.")));
        // Choosing this conversion fills in the coefficient and locks the field, so it cannot
        // drift from the chosen type.
        dlg->cboxCoeffType->setCurrentIndex(2);
        EXPECT_EQ(dlg->edCoeff->text(), QStringLiteral("277,7777"));
        EXPECT_TRUE(dlg->edCoeff->isReadOnly());
        dlg->btnOK->click();
    });
    Tab->actnRecalcConsumptions->trigger();
    EXPECT_TRUE(Tab->Modified);
    Tab->btnOK->click();
    // 10 * 277.7777 = 2777.777. The result keeps its third decimal: rounded to the service's two
    // it would be 2777.78 and miss the tolerance.
    EXPECT_NEAR(Stored(Heating.ServiceId, Owners.Flat.OwnerId)[1], 2777.777, 1e-4);
    EXPECT_EQ(Stored(Heating.ServiceId, Owners.Flat.OwnerId)[0], NTab);
    // 2010 was ticked for the garage too, but its value is empty; NTab is a marker and must not be
    // multiplied.
    EXPECT_EQ(Stored(Heating.ServiceId, Owners.Garage.OwnerId)[1], NTab);

    // Joined with the heating of hot water (the only other service in GJ).
    {
        // The block ends the transaction's life before the dialog opens. The values after the two
        // ids are those of 2011 back to 2008: 3, 4, empty and 0.
        TTransaction tx;
        InTransaction(&tx, [&] {
            InsertConsumption(&tx, {HotWaterHeat.ServiceId, Owners.Garage.OwnerId, 3, 4, NTab, 0});
        });
    }
    OnNextModal([&](TdlgJoinConsumptions *dlg) {
        ASSERT_EQ(dlg->cboxFromService->count(), 1);
        EXPECT_EQ(dlg->cboxFromService->itemText(0), QStringLiteral("Ohrev TÚV"));
        // The first OK comes without a choice: even a single service in the list is not
        // preselected.
        dlg->btnOK->click();
        EXPECT_TRUE(LastMessage().Text.contains(QStringLiteral("Zadajte nejaký údaj.")));
        dlg->cboxFromService->setCurrentIndex(0);
        dlg->btnOK->click();
    });
    Tab->actnJoinConsumptions->trigger();
    SaveScreenshot(*Tab, "consumptions-tab.png");
    Tab->btnOK->click();
    // The garage's line was empty, so it takes over 3 and 4. The 0 of the other service leaves an
    // empty value empty, and the row it came from stays as it was.
    EXPECT_EQ(Stored(Heating.ServiceId, Owners.Garage.OwnerId), (std::vector<double>{3, 4, NTab, NTab}));
    EXPECT_EQ(Stored(HotWaterHeat.ServiceId, Owners.Garage.OwnerId), (std::vector<double>{3, 4, NTab, 0}));
}

TEST_F(ConsumptionsTab, ALockedYearShowsTheValuesAndChangesNothing)
{
    // Set before Open, so that the tab is built and activated in a locked year.
    IsLockedYear = true;
    Open();
    SelectService(Heating);
    EXPECT_TRUE(Tab->grpbxConsumptions->isVisible());
    EXPECT_FALSE(Tab->grpbxConsumptions->isEnabled());
    for (QAction *action :
         {Tab->actnEdit, Tab->actnEditConsumptions, Tab->actnRecalcConsumptions, Tab->actnJoinConsumptions})
        EXPECT_FALSE(action->isEnabled()) << action->text().toStdString();
    EXPECT_FALSE(Tab->tbtnFunctions->isEnabled());
}

TEST_F(ConsumptionsTab, CancelDropsTheChangedLines)
{
    Open();
    SelectService(Water);
    Tab->vstConsumptions->Select(LineRow(Owners.Garage.OwnerId));
    OnNextModal([&](TdlgConsumption *dlg) {
        dlg->edConsumption[0]->setText(QStringLiteral("7"));
        dlg->btnOK->click();
    });
    Tab->actnEditConsumptions->trigger();
    EXPECT_TRUE(Tab->Modified);
    Tab->btnCancel->click();
    EXPECT_FALSE(Tab->Modified);
    // Lines[1] is the garage's line; it has to be back at its empty value in memory too, not just
    // missing from the database.
    EXPECT_EQ(Tab->Lines[1].Consumption0, NTab);
    // Showing a service writes nothing: the empty lines get their rows with btnOK, which was not
    // clicked here.
    EXPECT_EQ(StoredCount(Water.ServiceId), 0u);
}

} // namespace
