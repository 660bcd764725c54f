// The meter types dialog as a user drives it: the database after each step.

#include "house/MeasureTypesDlg.h"
#include "MeterFixture.h"
#include "core/ui/TabDialog.h"
#include "db/tables/Services.h"
#include "tests/support/ModalDialog.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

namespace {

// Drives the dialog in which meter types are added, changed and deleted, and compares its controls
// with the stored types. Open shows the dialog itself, without the modal window around it; the
// last test goes through ShowMeasureTypes instead and acts from inside the running modal dialog.
// Types written straight to the database must be there before the dialog is activated. Refusals
// and questions arrive in Messages, which the tests clear before each case so that they can count
// them.
class MeasureTypesDialog : public TMeterTest {
protected:
    std::unique_ptr<TdlgMeasureTypes> Dlg;

    // The wanted type is set before Activate, which loads the list; -1 asks for no particular
    // type.
    void Open(int32_t selectedTypeId = -1)
    {
        Dlg = std::make_unique<TdlgMeasureTypes>();
        Dlg->SelectedTypeId = selectedTypeId;
        Dlg->resize(420, 480);
        Dlg->show();
        Dlg->Activate();
    }

    // Fills in the boxes and presses OK but does not check the outcome. After a refusal the dialog
    // is still editing, so the caller has to press Cancel before the next New.
    void AddType(const QString &name, const QString &unit, int decimals = 2)
    {
        Dlg->actnNew->trigger();
        Dlg->edName->setText(name);
        Dlg->cboxMeasuringUnit->setEditText(unit);
        Dlg->udDecimalPlaces->setValue(decimals);
        Dlg->btnOK->click();
    }

    // Keeps just the types of category mcMeter, so stored types of other categories do not disturb
    // the counts. The order is the one GetMeasureTypes gives, and the tests index by it.
    static std::vector<TMeasureTypeRec> MeterTypes()
    {
        std::vector<TMeasureTypeRec> all, meters;
        GetMeasureTypes(&all);
        for (const TMeasureTypeRec &type : all)
            if (type.Category == mcMeter)
                meters.push_back(type);
        return meters;
    }
};

TEST_F(MeasureTypesDialog, AnEmptyListOffersOnlyNewAndSavesTheTypesAsTyped)
{
    Open();
    EXPECT_EQ(Dlg->vst->NodeCount(), 0);
    EXPECT_TRUE(Dlg->actnNew->isEnabled());
    EXPECT_FALSE(Dlg->actnEdit->isEnabled());
    EXPECT_FALSE(Dlg->actnDelete->isEnabled());
    // With no type to show, the group of boxes is hidden; New brings it up.
    EXPECT_FALSE(Dlg->grpbxMeasureType->isVisible());

    Dlg->actnNew->trigger();
    EXPECT_TRUE(Dlg->grpbxMeasureType->isVisible());
    // Without a period the years box is disabled and empty; ticked it shows 1 "rok".
    EXPECT_FALSE(Dlg->chkbxVerificationPeriod->isChecked());
    EXPECT_FALSE(Dlg->udVerificationPeriod->isEnabled());
    EXPECT_EQ(Dlg->edVerificationPeriod->displayText(), QString());
    // A click rather than setChecked, as a user would do it; the years box must follow the tick.
    Dlg->chkbxVerificationPeriod->click();
    EXPECT_TRUE(Dlg->udVerificationPeriod->isEnabled());
    EXPECT_EQ(Dlg->edVerificationPeriod->displayText(), QStringLiteral("1"));
    EXPECT_EQ(Dlg->lbYears->text(), QStringLiteral("rok"));
    Dlg->edName->setText(QStringLiteral("Merač SV"));
    Dlg->cboxMeasuringUnit->setEditText(QStringLiteral("m3 TÚV")); // not in the list, kept as typed
    Dlg->udDecimalPlaces->setValue(3);
    Dlg->chkbxIsZeroOnNewYear->setChecked(true);
    Dlg->btnOK->click();
    EXPECT_FALSE(Dlg->Modified);
    std::vector<TMeasureTypeRec> types = MeterTypes();
    ASSERT_EQ(types.size(), 1u);
    EXPECT_EQ(types[0].Name, QStringLiteral("Merač SV"));
    EXPECT_EQ(types[0].MeasuringUnit, QStringLiteral("m3 TÚV"));
    EXPECT_EQ(types[0].DecimalPlaces, 3);
    EXPECT_TRUE(types[0].IsZeroOnNewYear);
    // The box showed 1 year and the database keeps months, so 12 is stored.
    EXPECT_EQ(types[0].VerificationPeriod, 12);
    // The dialog was given no room type and no monthly totals; these are the values a new type
    // gets without them.
    EXPECT_EQ(types[0].RoomType, 0);
    EXPECT_FALSE(types[0].IsMonthlyTotalized);
    // The saved type becomes the selected one, which is what a caller of the dialog gets back.
    EXPECT_EQ(Dlg->SelectedTypeId, types[0].MeasureTypeId);

    // Decimals stay within 0 to 4.
    Dlg->udDecimalPlaces->setValue(9);
    EXPECT_EQ(Dlg->udDecimalPlaces->value(), 4);
}

TEST_F(MeasureTypesDialog, VerificationYearsShowAndStoreAsMonths)
{
    const struct {
        int Stored;
        const char *Shown;
        // The Slovak noun changes with the number: 1 rok, 2 to 4 roky, 5 and more rokov. The three
        // cases take one number from each group.
        const char *Noun;
    } cases[] = {{24, "2", "roky"}, {12, "1", "rok"}, {60, "5", "rokov"}};
    for (const auto &c : cases)
        AMeterType(QStringLiteral("Typ %1").arg(c.Stored), QStringLiteral("m3"), 2, c.Stored);
    Open();
    ASSERT_EQ(Dlg->vst->NodeCount(), 3);
    // The rows are expected in the order they were written. "Typ 24" comes before "Typ 12", so a
    // list sorted by name would fail here.
    TTreeNode node = Dlg->vst->First();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Stored);
        Dlg->vst->Select(node);
        EXPECT_TRUE(Dlg->chkbxVerificationPeriod->isChecked());
        EXPECT_EQ(Dlg->edVerificationPeriod->displayText(), QString::fromLatin1(c.Shown));
        EXPECT_EQ(Dlg->lbYears->text(), QString::fromUtf8(c.Noun));
        node = Dlg->vst->Next(node);
    }
    // Unticking stores 0 whatever the years show; 3 years store 36 months.
    Dlg->vst->Select(Dlg->vst->First());
    Dlg->chkbxVerificationPeriod->click();
    // No Edit was pressed: changing a control of the selected type is enough to start the edit.
    EXPECT_TRUE(Dlg->Modified);
    Dlg->btnOK->click();
    // The last row is the type with 60 months. The first edit has to be saved before the selection
    // moves on.
    Dlg->vst->Select(Dlg->vst->Last());
    Dlg->udVerificationPeriod->setValue(3);
    EXPECT_EQ(Dlg->lbYears->text(), QStringLiteral("roky"));
    Dlg->btnOK->click();
    const std::vector<TMeasureTypeRec> types = MeterTypes();
    EXPECT_EQ(types[0].VerificationPeriod, 0);
    // 3 years times 12 months. The type between the two was not edited, so indexes 0 and 2 are the
    // changed ones.
    EXPECT_EQ(types[2].VerificationPeriod, 36);
}

TEST_F(MeasureTypesDialog, RefusalsLeaveTheTypesAsTheyWere)
{
    // Each type has its part in the deletes below: water is used by a meter, heat by a service and
    // gas by nothing.
    const TMeasureTypeRec water = AMeterType(QStringLiteral("Merač SV"));
    const TMeasureTypeRec heat = AMeterType(QStringLiteral("Merač tepla"), QStringLiteral("kWh"));
    const TMeasureTypeRec gas = AMeterType(QStringLiteral("Merač plynu"));
    const TRoomRec room = ARoom(Entry.EntryId, QStringLiteral("1"), 1);
    AMeter(room.RoomId, water.MeasureTypeId, QStringLiteral("SV-1"));
    TServiceRec service;
    service.ServiceId = -1;
    service.ServiceGroupId = 1;
    service.Name = QStringLiteral("Teplo");
    service.AdvanceMeasTypeId = 0;
    // The one reference to the heat type; it alone must be enough to refuse the delete.
    service.AllocMeasureTypeId1 = heat.MeasureTypeId;
    service.AllocMeasureTypeId2 = -1;
    service.FromDate = EncodeDate(2011, 1, 1);
    {
        InsertService(TCommitted(), service);
    }
    Open();
    // Makes the dialog the active window, without which the setFocus calls below would not give
    // the tree the focus.
    QApplication::setActiveWindow(Dlg.get());

    const struct {
        const char *What;
        QString Name, Unit;
        const char *Expected;
    } saves[] = {
        {"blank name", QStringLiteral("  "), QStringLiteral("m3"), "Zadajte nejaký údaj."},
        {"blank unit", QStringLiteral("Merač TÚV"), QString(), "Zadajte nejaký údaj."},
        {"same name", QStringLiteral("Merač SV"), QStringLiteral("m3"), "Typ merača s rovnakým názvom už existuje."},
    };
    for (const auto &s : saves) {
        SCOPED_TRACE(s.What);
        Messages.clear();
        AddType(s.Name, s.Unit);
        ASSERT_EQ(Messages.size(), 1u);
        EXPECT_EQ(Messages[0].Caption, QStringLiteral("Zápis zamietnutý"));
        EXPECT_TRUE(Messages[0].Text.contains(QString::fromUtf8(s.Expected))) << Messages[0].Text.toStdString();
        EXPECT_TRUE(Dlg->Modified);
        // The three types written at the start; a refused save must not add a fourth.
        EXPECT_EQ(MeterTypes().size(), 3u);
        // Cancel leaves the refused field (the unit's combo box too) unmodified.
        Dlg->btnCancel->click();
        EXPECT_FALSE(Dlg->Modified);
    }
    // Messages was cleared in each round, so the last one belongs to the repeated name and has to
    // point at the name's box.
    EXPECT_TRUE(Messages.back().Text.contains(QStringLiteral("Názov")));

    const struct {
        int32_t TypeId;
        // The place where the type is still used, as the refusal names it to the user.
        const char *Where;
    } deletes[] = {{water.MeasureTypeId, "Merače"}, {heat.MeasureTypeId, "Služby"}};
    for (const auto &d : deletes) {
        SCOPED_TRACE(d.Where);
        Messages.clear();
        Dlg->vst->Select(Dlg->vst->FindNode(nkMeasureType, d.TypeId));
        // The focus is moved to the tree before Delete, as when a user deletes the selected row.
        Dlg->vst->setFocus();
        ASSERT_TRUE(Dlg->actnDelete->isEnabled());
        Dlg->actnDelete->trigger();
        // The question comes first and the refusal second: the use of the type is reported only
        // after the user has confirmed.
        ASSERT_EQ(Messages.size(), 2u);
        EXPECT_TRUE(Messages[0].Text.contains(QStringLiteral("Naozaj chcete vymazať tento typ merača?")));
        EXPECT_EQ(Messages[1].Caption, QStringLiteral("Vymazanie zamietnuté"));
        EXPECT_TRUE(Messages[1].Text.contains(QStringLiteral("Tento typ merača")));
        EXPECT_TRUE(Messages[1].Text.contains(QString::fromUtf8(d.Where)));
        EXPECT_EQ(MeterTypes().size(), 3u);
    }
    // A type nothing uses goes; its neighbour is selected.
    Dlg->vst->Select(Dlg->vst->FindNode(nkMeasureType, gas.MeasureTypeId));
    Dlg->vst->setFocus();
    // The same steps as above, but nothing refers to gas, so the row goes from the database and
    // from the tree, leaving water and heat.
    Dlg->actnDelete->trigger();
    EXPECT_EQ(MeterTypes().size(), 2u);
    EXPECT_EQ(Dlg->vst->NodeCount(), 2);
}

// The dialog opens on the caller's type and gives back the type selected
// last, also when nothing was edited.
TEST_F(MeasureTypesDialog, TheCallerGetsTheTypeSelectedLast)
{
    const TMeasureTypeRec first = AMeterType(QStringLiteral("Merač SV"));
    const TMeasureTypeRec second = AMeterType(QStringLiteral("Merač TÚV"));
    const TMeasureTypeRec third = AMeterType(QStringLiteral("Merač tepla"));
    IsLockedYear = true; // the dialog does not consult the lock
    // Has to be set up before ShowMeasureTypes, which does not return until the dialog is closed;
    // the handler runs while it is open.
    OnNextModal(
        [&](TTabDialog *dialog) {
            auto *tab = dialog->findChild<TdlgMeasureTypes *>();
            EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Typy meračov"));
            EXPECT_EQ(tab->SelectedKey.Id, second.MeasureTypeId);
            EXPECT_TRUE(tab->actnNew->isEnabled());
            EXPECT_TRUE(tab->actnEdit->isEnabled());
            tab->vst->Select(tab->vst->FindNode(nkMeasureType, third.MeasureTypeId));
            // Esc while editing cancels the edit; then it closes.
            tab->edName->setText(QStringLiteral("Iný"));
            EXPECT_TRUE(tab->Modified);
            // The first reject only ends the edit and puts the stored name back. The dialog stays
            // open, and it takes the second reject to close it.
            dialog->reject();
            EXPECT_TRUE(dialog->isVisible());
            EXPECT_FALSE(tab->Modified);
            EXPECT_EQ(tab->edName->text(), QStringLiteral("Merač tepla"));
            dialog->reject();
        },
        DialogHolding<TdlgMeasureTypes>());
    // The third type comes back although the dialog was left by reject and its edit was cancelled:
    // the result follows the selection, not a save.
    EXPECT_EQ(ShowMeasureTypes(nullptr, second.MeasureTypeId), third.MeasureTypeId);
    // The handler above served one dialog, so the second call needs its own.
    OnNextModal([](TTabDialog *dialog) { dialog->reject(); }, DialogHolding<TdlgMeasureTypes>());
    // With -1 no type is asked for and the dialog settles on the first of the list.
    EXPECT_EQ(ShowMeasureTypes(nullptr, -1), first.MeasureTypeId);
}

} // namespace
