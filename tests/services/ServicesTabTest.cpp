// The services tab driven as a user drives it: the tree and the database are
// checked after every step.

#include "ServiceFixture.h"
#include "core/ui/DatePicker.h"
#include "core/ui/TabDialog.h"
#include "db/FixedRows.h"
#include "db/tables/Pricelists.h"
#include "services/AllocPeriodsDlg.h"
#include "services/RenameServiceGroupDlg.h"
#include "services/ServicePartsDlg.h"
#include "services/ServiceRules.h"
#include "services/Services.h"
#include "tests/support/ModalDialog.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

namespace {

// Drives the services tab through its own controls and compares the tree, the fields and the
// stored rows with what each step should leave. Starting rows are stored first, then Open builds
// and activates the tab, and the tests select rows, click and save. A refused save leaves the edit
// open, so a test can correct one field and press OK again; ExpectRefused empties Messages each
// time, so that an empty list after the next OK means it was accepted. Modal dialogs are served by
// a callback registered before the click that opens them.
class ServicesTab : public TServiceTest {
protected:
    std::unique_ptr<TfrmServices> Tab;

    // Call this after storing the rows the tab should show, and after setting IsLockedYear where a
    // test needs it.
    void Open()
    {
        Tab = std::make_unique<TfrmServices>();
        Tab->resize(1000, 640);
        Tab->show();
        // Qt gives keyboard focus only inside the active window, so the hasFocus checks would fail
        // without this.
        QApplication::setActiveWindow(Tab.get());
        Tab->Activate();
    }

    // The texts of the rows in tree order, services indented.
    QStringList TreeTexts() const
    {
        QStringList texts;
        // A node without a parent is a group and gets no indent; a service below it gets two
        // spaces, so one flat list shows both order and nesting.
        for (TTreeNode node = Tab->vst->First(); node != NoNode; node = Tab->vst->Next(node))
            texts << (Tab->vst->Parent(node) == NoNode ? QString() : QStringLiteral("  ")) + Tab->vst->Text(node, 0);
        return texts;
    }

    void SelectRow(TNodeKind kind, int32_t id) { Tab->vst->Select(Tab->vst->FindNode(kind, id)); }

    // Picks by the item's data, not by its text or position, so the order of the combo does not
    // matter.
    static void Choose(QComboBox *combo, int32_t id)
    {
        const int index = combo->findData(id);
        // A missing id gives -1, and setCurrentIndex(-1) would silently clear the combo. The
        // assertion ends only this helper; the calling test runs on.
        ASSERT_GE(index, 0) << combo->objectName().toStdString() << " has no item " << id;
        combo->setCurrentIndex(index);
    }

    // New service in the group (or beside the selected service) with a name and a criterion.
    void NewService(int32_t groupId, const QString &name, int32_t criterion)
    {
        // The selected row decides the group of the new service. The previous edit must be saved
        // or cancelled before this, because actnNew is disabled while an edit is open.
        SelectRow(nkServiceGroup, groupId);
        Tab->actnNew->trigger();
        Tab->edName->insert(name);
        Choose(Tab->cboxAdvanceMeasType, criterion);
    }

    // The refusal the last OK met: its text names the field and the reason.
    void ExpectRefused(const QString &field, const QString &reason)
    {
        // Must stop here on an empty list, since back() on an empty vector is undefined.
        ASSERT_FALSE(Messages.empty());
        EXPECT_EQ(Messages.back().Caption, QStringLiteral("Zápis zamietnutý"));
        EXPECT_TRUE(Messages.back().Text.contains(QStringLiteral("<") + field + QStringLiteral(">")))
            << Messages.back().Text.toStdString();
        EXPECT_TRUE(Messages.back().Text.contains(reason)) << Messages.back().Text.toStdString();
        // A refusal must not close the edit or lose what was typed.
        EXPECT_TRUE(Tab->Modified);
        // Without this a message from an earlier refusal could pass for the next one, and the
        // later checks for no messages would fail.
        Messages.clear();
    }

    // Searches all groups and returns the first match, which is enough because the tab refuses a
    // second service of the same name. A missing name fails the test and gives -1.
    int32_t IdOf(const QString &name) const
    {
        for (const TServiceRec &service : StoredServices())
            if (service.Name == name)
                return service.ServiceId;
        ADD_FAILURE() << "no service " << name.toStdString();
        return -1;
    }
};

// One mistake is corrected at a time, so each OK reaches the next check. For hot water the
// refusals come as criterion 2, consumption, measuring unit and finally the end date.
TEST_F(ServicesTab, ServicesAreCreatedWithTheirKeysAndRefusedInTheOrderOfTheirChecks)
{
    Open();
    EXPECT_EQ(TreeTexts(), (QStringList{QStringLiteral("Služby spojené s bývaním"),
                                        QStringLiteral("Fond opráv a údržby"), QStringLiteral("Správa domu")}));
    // Only groups are in the tree yet, so there is no service whose fields could be shown.
    EXPECT_FALSE(Tab->grpbxService->isVisible());
    // The criteria leave out the meter types; the keys 0, 2 and 4.
    EXPECT_GE(Tab->cboxAdvanceMeasType->findData(Area.MeasureTypeId), 0);
    EXPECT_EQ(Tab->cboxAdvanceMeasType->findData(HotWaterMeter.MeasureTypeId), -1);
    EXPECT_GE(Tab->cboxAdvanceMeasType->findData(KConsumptionCriterion), 0);
    for (int32_t key : {0, 2, 4})
        EXPECT_EQ(Tab->cboxAllocMeasureType1->findData(key), -1) << key;
    // The hot water meter type, just found missing among the advance criteria, is offered here as
    // an allocation key.
    for (int32_t key : {1, 3, Area.MeasureTypeId, HotWaterMeter.MeasureTypeId})
        EXPECT_GE(Tab->cboxAllocMeasureType2->findData(key), 0) << key;

    // Heating in group 1: allocable from the start, the whole share by key 1.
    NewService(sgHousing, QStringLiteral("Kúrenie"), 1);
    EXPECT_TRUE(Tab->rbtnAllocate->isChecked());
    EXPECT_EQ(Tab->edPercentage1->text(), QStringLiteral("100%"));
    EXPECT_EQ(Tab->edPercentage2->displayText(), QString()); // no share, no key: blank
    // The second key has no share while the first holds 100 %, so it cannot be chosen.
    EXPECT_FALSE(Tab->cboxAllocMeasureType2->isEnabled());
    EXPECT_FALSE(Tab->cboxMeasuringUnit->isEnabled());
    EXPECT_EQ(Tab->cboxServiceGroup->currentData().toInt(), sgHousing);
    // The name and the advance criterion are filled in, but the 100 % share has no key yet.
    Tab->btnOK->click();
    ExpectRefused(QStringLiteral("Kritérium 1"), QStringLiteral("Zadajte nejaký údaj."));
    // The refusal also moves the focus to the field to be corrected.
    EXPECT_TRUE(Tab->cboxAllocMeasureType1->hasFocus());
    Choose(Tab->cboxAllocMeasureType1, Area.MeasureTypeId);
    Tab->btnOK->click();
    EXPECT_TRUE(Messages.empty());
    EXPECT_FALSE(Tab->Modified);
    const TServiceRec heating = StoredService(IdOf(QStringLiteral("Kúrenie")));
    EXPECT_TRUE(heating.IsAllocable);
    EXPECT_EQ(heating.AdvanceMeasTypeId, 1);
    EXPECT_EQ(heating.AllocMeasureTypeId1, Area.MeasureTypeId);
    EXPECT_EQ(heating.Percentage1, 100);
    // With the whole share on the first key the second is stored as no key, -1, with a share of 0.
    EXPECT_EQ(heating.AllocMeasureTypeId2, -1);
    EXPECT_EQ(heating.Percentage2, 0);
    EXPECT_EQ(heating.Sequence, 1);
    // The expected start comes from the same rule and the picker's own upper limit, not from a
    // fixed date.
    EXPECT_EQ(heating.FromDate, NewServiceFromDate(Tab->dtFromDate->MaxDate()));
    EXPECT_EQ(heating.ToDate, NullDate);
    // After the save the new service is the selected row, found by the id it got in the database.
    EXPECT_EQ(Tab->SelectedKey.Kind, nkService);
    EXPECT_EQ(Tab->SelectedKey.Id, heating.ServiceId);

    // Hot water by last year's consumption, 70 % by the area and 30 % by the meters.
    NewService(sgHousing, QStringLiteral("Teplá voda"), KConsumptionCriterion);
    Choose(Tab->cboxAllocMeasureType1, Area.MeasureTypeId);
    // Six steps down take the share from 100 to 70, so one step is 5. The second share follows as
    // 100 - 70 = 30, which in turn enables the second key.
    Tab->udPercentage1->stepBy(-6);
    EXPECT_EQ(Tab->edPercentage1->text(), QStringLiteral("70%"));
    EXPECT_EQ(Tab->udPercentage2->value(), 30);
    EXPECT_TRUE(Tab->cboxAllocMeasureType2->isEnabled());
    Tab->btnOK->click();
    ExpectRefused(QStringLiteral("Kritérium 2"), QStringLiteral("Zadajte nejaký údaj."));
    Choose(Tab->cboxAllocMeasureType2, HotWaterMeter.MeasureTypeId);
    Tab->btnOK->click();
    // Advances by last year's consumption need a recorded consumption, so the check box becomes
    // compulsory with this criterion.
    ExpectRefused(QStringLiteral("Registrovať spotrebu služby"),
                  QStringLiteral("Zaškrtnite ho.\r\n\nPre tvorbu záloh je totiž použité kritérium "
                                 "\"Minuloročná spotreba\"."));
    Tab->chkbxConsumption->click();
    EXPECT_TRUE(Tab->cboxMeasuringUnit->isEnabled());
    Tab->btnOK->click();
    ExpectRefused(QStringLiteral("Merná jednotka"), QStringLiteral("Zadajte nejaký údaj."));
    // The unit is typed into the editable combo, so it need not be among its items.
    Tab->cboxMeasuringUnit->setEditText(QStringLiteral("m3"));
    Tab->udDecimalPlaces->setValue(3);
    Tab->chkbxToDate->click();
    // December 2010 lies before the start of February 2011 set next, so the period is refused.
    Tab->dtToDate->SetDate(EncodeDate(2010, 12, 1));
    Tab->dtFromDate->SetDate(EncodeDate(2011, 2, 1));
    Tab->btnOK->click();
    ExpectRefused(QStringLiteral("do"), QStringLiteral("Zadajte obdobie od 02/2011"));
    Tab->dtToDate->SetDate(EncodeDate(2011, 2, 1)); // the start month itself is accepted
    Tab->btnOK->click();
    EXPECT_TRUE(Messages.empty());
    const TServiceRec water = StoredService(IdOf(QStringLiteral("Teplá voda")));
    EXPECT_EQ(water.AdvanceMeasTypeId, KConsumptionCriterion);
    EXPECT_EQ(water.Percentage1, 70);
    EXPECT_EQ(water.Percentage2, 30);
    EXPECT_EQ(water.AllocMeasureTypeId2, HotWaterMeter.MeasureTypeId);
    EXPECT_EQ(water.MeasuringUnit, QStringLiteral("m3"));
    EXPECT_EQ(water.DecimalPlaces, 3);
    EXPECT_EQ(water.FromDate, EncodeDate(2011, 2, 1));
    // The end was picked as 1 February but is stored as the last day of that month, the 28th in
    // 2011.
    EXPECT_EQ(water.ToDate, EncodeDate(2011, 2, 28));
    // Heating already holds 1 in this group. The numbering runs per group, so the repair fund
    // below starts at 1 again.
    EXPECT_EQ(water.Sequence, 2);

    // The repair fund starts "Nerozúčtovať" with its keys and consumption disabled.
    NewService(sgRepairFund, QStringLiteral("Fond opráv"), Area.MeasureTypeId);
    EXPECT_TRUE(Tab->rbtnNotAllocate->isChecked());
    for (QWidget *off :
         std::initializer_list<QWidget *>{Tab->cboxAllocMeasureType1, Tab->udPercentage1, Tab->cboxAllocMeasureType2,
                                          Tab->chkbxConsumption, Tab->cboxMeasuringUnit, Tab->udDecimalPlaces})
        EXPECT_FALSE(off->isEnabled()) << off->objectName().toStdString();
    EXPECT_EQ(Tab->edPercentage1->displayText(), QString());
    EXPECT_EQ(Tab->edDecimalPlaces->displayText(), QString());
    // No key is chosen here either, yet OK passes, because a service that is not allocated needs
    // none.
    Tab->btnOK->click();
    EXPECT_TRUE(Messages.empty());
    const TServiceRec fund = StoredService(IdOf(QStringLiteral("Fond opráv")));
    EXPECT_FALSE(fund.IsAllocable);
    EXPECT_EQ(fund.AllocMeasureTypeId1, -1);
    // Not allocated is stored as NullInt, unlike the 0 that heating got for an unused second
    // share.
    EXPECT_EQ(fund.Percentage1, NullInt);
    EXPECT_EQ(fund.Percentage2, NullInt);
    EXPECT_EQ(fund.Sequence, 1);

    // A second service of the same name is refused on the name.
    NewService(sgAdministration, QStringLiteral("Kúrenie"), 1);
    // The other "Kúrenie" is in the housing group, so names must be unique across groups and not
    // just within one.
    Tab->btnOK->click();
    ExpectRefused(QStringLiteral("Názov"), QStringLiteral("Služba s rovnakým názvom už existuje."));
    EXPECT_TRUE(Tab->edName->hasFocus());
    // Cancel gives up the refused service, so nothing of it may be left in the group or in the
    // tree.
    Tab->btnCancel->click();
    EXPECT_EQ(ServiceNames(sgAdministration), QStringList());
    EXPECT_EQ(TreeTexts(), (QStringList{QStringLiteral("Služby spojené s bývaním"), QStringLiteral("  Kúrenie"),
                                        QStringLiteral("  Teplá voda"), QStringLiteral("Fond opráv a údržby"),
                                        QStringLiteral("  Fond opráv"), QStringLiteral("Správa domu")}));
}

// Takes one set of services through edit, reordering, change of group and deletion, so every step
// starts from what the one before it stored.
TEST_F(ServicesTab, ServicesAreEditedMovedBetweenAndWithinGroupsAndDeleted)
{
    TServiceRec water = AService(sgHousing, QStringLiteral("Voda"), 1);
    {
        // Registered consumption by two keys.
        water.IsAllocable = true;
        water.AllocMeasureTypeId1 = 1;
        water.Percentage1 = 50;
        water.AllocMeasureTypeId2 = 3;
        water.Percentage2 = 50;
        water.MeasuringUnit = QStringLiteral("m3");
        water.DecimalPlaces = 2;
        UpdateService(TCommitted(), water);
    }
    const TServiceRec lift = AService(sgHousing, QStringLiteral("Výťah"), 2);
    const TServiceRec cleaning = AService(sgHousing, QStringLiteral("Upratovanie"), 3);
    AService(sgAdministration, QStringLiteral("Správa"), 1);
    AServicePart(water.ServiceId, QStringLiteral("Studená"), 1);
    Open();

    // Typing starts the edit; "Nerozúčtovať" unticks the consumption, and
    // the save drops keys, unit and decimals.
    SelectRow(nkService, water.ServiceId);
    EXPECT_TRUE(Tab->chkbxConsumption->isChecked());
    EXPECT_EQ(Tab->cboxMeasuringUnit->currentText(), QStringLiteral("m3"));
    EXPECT_EQ(Tab->edPercentage1->text(), QStringLiteral("50%"));
    // Selecting a row fills the fields, and that must not count as an edit.
    EXPECT_FALSE(Tab->Modified);
    Tab->rbtnNotAllocate->click();
    EXPECT_TRUE(Tab->Modified);
    EXPECT_FALSE(Tab->chkbxConsumption->isChecked());
    // The tree is locked during an edit, so the selection cannot leave the service whose fields
    // are being changed.
    EXPECT_FALSE(Tab->vst->isEnabled());
    for (QAction *action : {Tab->actnNew, Tab->actnEdit, Tab->actnDelete, Tab->actnMoveUp, Tab->actnMoveDown})
        EXPECT_FALSE(action->isEnabled()) << action->objectName().toStdString();
    EXPECT_FALSE(Tab->btnServiceParts->isEnabled());
    Tab->btnOK->click();
    // Read again from the database, because the local record still holds the values from before
    // the save.
    water = StoredService(water.ServiceId);
    EXPECT_FALSE(water.IsAllocable);
    EXPECT_EQ(water.AllocMeasureTypeId1, -1);
    EXPECT_EQ(water.AllocMeasureTypeId2, -1);
    EXPECT_EQ(water.MeasuringUnit, QString());
    EXPECT_EQ(water.DecimalPlaces, 0);
    // Saving the fields leaves the place within the group as it was.
    EXPECT_EQ(water.Sequence, 1);

    // Moving within the group: the first cannot go up, the last not down.
    EXPECT_FALSE(Tab->actnMoveUp->isEnabled());
    EXPECT_TRUE(Tab->actnMoveDown->isEnabled());
    SelectRow(nkService, cleaning.ServiceId);
    EXPECT_FALSE(Tab->actnMoveDown->isEnabled());
    // From Voda, Výťah, Upratovanie the first move gives Voda, Upratovanie, Výťah and the second
    // Upratovanie, Voda, Výťah. The second works only because the selection follows the moved row.
    Tab->actnMoveUp->trigger();
    Tab->actnMoveUp->trigger();
    EXPECT_FALSE(Tab->actnMoveUp->isEnabled());
    EXPECT_EQ(Tab->SelectedKey.Id, cleaning.ServiceId);
    EXPECT_EQ(ServiceNames(sgHousing),
              (QStringList{QStringLiteral("Upratovanie"), QStringLiteral("Voda"), QStringLiteral("Výťah")}));

    // Another group: it goes last there; the old group keeps its gap.
    SelectRow(nkService, lift.ServiceId);
    Choose(Tab->cboxServiceGroup, sgAdministration);
    Tab->btnOK->click();
    EXPECT_EQ(StoredService(lift.ServiceId).ServiceGroupId, sgAdministration);
    // "Správa" has 1 in the administration group, so the lift gets 2 there instead of the 3 it
    // started with.
    EXPECT_EQ(StoredService(lift.ServiceId).Sequence, 2);
    EXPECT_EQ(ServiceNames(sgAdministration), (QStringList{QStringLiteral("Správa"), QStringLiteral("Výťah")}));
    EXPECT_EQ(Tab->SelectedKey.Id, lift.ServiceId);
    // The row must also hang below its new group in the tree and stay selected.
    EXPECT_EQ(Tab->vst->Parent(Tab->vst->Selected()), Tab->vst->FindNode(nkServiceGroup, sgAdministration));

    // Deleting a service nothing uses takes its parts and periods with it;
    // the next service is selected.
    {
        // The part was stored at the start of the test; with this period the service has rows of
        // both kinds to lose.
        TAllocPeriodRec period{-1, water.ServiceId, 1, 6};
        InsertAllocPeriod(TCommitted(), period);
    }
    SelectRow(nkService, water.ServiceId);
    Answer = TMsgResult::Yes;
    Tab->actnDelete->trigger();
    // Exactly one message means that the question was asked and no refusal followed. It also shows
    // that the saves and moves before it raised none.
    ASSERT_EQ(Messages.size(), 1u);
    EXPECT_EQ(Messages[0].Caption, QStringLiteral("Potvrdenie"));
    EXPECT_TRUE(Messages[0].Text.startsWith(QStringLiteral("Naozaj chcete vymazať túto službu?")));
    EXPECT_TRUE(Messages[0].Text.contains(QStringLiteral("Voda")));
    EXPECT_EQ(ServiceNames(sgHousing), QStringList{QStringLiteral("Upratovanie")});
    // The id is still known from the local record, so rows left behind by the deleted service
    // would be found.
    EXPECT_EQ(PartNames(water.ServiceId), QStringList());
    TAllocPeriodList periods;
    GetAllocPeriods(water.ServiceId, &periods);
    EXPECT_TRUE(periods.empty());
    // With no service below it in the group, the selection falls back to the one above.
    EXPECT_EQ(Tab->SelectedKey.Id, cleaning.ServiceId); // Voda was the last of its group
}

// Covers two ways of being in use: heating has a price of its own, while water is used only
// through one of its parts.
TEST_F(ServicesTab, AServiceInUseIsNotDeletedAndTheMessageSaysWhere)
{
    const TServiceRec heating = AService(sgHousing, QStringLiteral("Kúrenie"), 1);
    const TServiceRec water = AService(sgHousing, QStringLiteral("Voda"), 2);
    const TServicePartRec cold = AServicePart(water.ServiceId, QStringLiteral("Studená"), 1);
    {
        TTransaction tx;
        tx.StartTransaction();
        TServicePricelistRec pricelist{-1, EncodeDate(2011, 1, 1)};
        InsertServicePricelist(&tx, pricelist);
        // The price takes its pricelist id from the record just inserted, so the pricelist has to
        // go in first.
        TServicePriceRec price{pricelist.ServicePricelistId, heating.ServiceId, 1.5, 1, QString()};
        InsertServicePrice(&tx, price);
        tx.Commit();
    }
    // The booking names the part and not the service, and this alone must keep the whole service
    // from being deleted.
    Db->Exec(
        QStringLiteral("insert into BookEntries (BankAccountId, IsIncome, SequenceNr, EntryDate, PurposeId, "
                       "ServicePartId, Payment, IsLocked, IsMarked) values (0, 0, 1, '2011-03-01', 1, %1, 10, 0, 0)")
            .arg(cold.ServicePartId));
    Open();
    const struct {
        int32_t ServiceId;
        const char *Place;
    } cases[] = {{heating.ServiceId, "Cenníky služieb"}, {water.ServiceId, "Peňažný denník"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Place);
        // Each round counts its own messages, so those of the round before must go.
        Messages.clear();
        SelectRow(nkService, c.ServiceId);
        Tab->actnDelete->trigger();
        // The first message is the question, answered with yes, and the second is the refusal. The
        // use is therefore reported only after the user has confirmed.
        ASSERT_EQ(Messages.size(), 2u);
        EXPECT_EQ(Messages[1].Caption, QStringLiteral("Vymazanie zamietnuté"));
        EXPECT_EQ(Messages[1].Text,
                  QStringLiteral("Táto služba sa používa:   \r\n\n    ") + QString::fromUtf8(c.Place));
        // A refused deletion leaves the same service selected.
        EXPECT_EQ(Tab->SelectedKey.Id, c.ServiceId);
    }
    EXPECT_EQ(ServiceNames(sgHousing), (QStringList{QStringLiteral("Kúrenie"), QStringLiteral("Voda")}));
    EXPECT_EQ(PartNames(water.ServiceId), QStringList{QStringLiteral("Studená")});
}

TEST_F(ServicesTab, GroupsAreRenamedAndARefusedNameKeepsTheDialogOpen)
{
    Open();
    SelectRow(nkServiceGroup, sgRepairFund);
    EXPECT_TRUE(Tab->actnRenameServiceGroup->isEnabled());
    // Editing belongs to services; a selected group offers only its renaming.
    EXPECT_FALSE(Tab->actnEdit->isEnabled());
    // The callback is registered before the action is triggered, because it runs while the modal
    // dialog is open. It captures by reference, which holds since trigger returns only after the
    // dialog has closed.
    const auto rename = [&](const QString &typed, const std::function<void(TdlgRenameServiceGroup *)> &after) {
        OnNextModal([&](TdlgRenameServiceGroup *rename) {
            // Holds on both calls, because the first attempt ends without a new name.
            EXPECT_EQ(rename->grpbxServiceGroup->title(), QStringLiteral("Fond opráv a údržby"));
            rename->edName->setText(typed);
            rename->btnOK->click();
            after(rename);
        });
        Tab->actnRenameServiceGroup->trigger();
    };
    // A blank name and the name of another group keep the dialog open.
    rename(QStringLiteral("  "), [&](TdlgRenameServiceGroup *dialog) {
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_TRUE(LastMessage().Text.contains(QStringLiteral("<Názov>")));
        dialog->edName->setText(QStringLiteral("Správa domu"));
        // Drops the refusal of the blank name, so that the count below covers the duplicate name
        // alone.
        Messages.clear();
        dialog->btnOK->click();
        EXPECT_TRUE(dialog->isVisible());
        ASSERT_EQ(Messages.size(), 1u);
        EXPECT_EQ(Messages[0].Caption, QStringLiteral("Zápis zamietnutý"));
        EXPECT_EQ(Messages[0].Text, QStringLiteral("Chybná hodnota v políčku:  <Názov>   \r\n\n"
                                                   "Kategória služieb s rovnakým názvom už existuje.   "));
        // Asks the dialog for its own focus widget, which Qt knows even when the dialog is not the
        // active window.
        EXPECT_EQ(dialog->focusWidget(), dialog->edName);
        // The refusals left the dialog open, so it has to be closed here for the rename call to
        // return.
        dialog->btnCancel->click();
    });
    EXPECT_EQ(StoredGroups()[1].Name, QStringLiteral("Fond opráv a údržby"));
    // A new name is stored, and the tree and the group combo show it.
    rename(QStringLiteral(" Fond opráv "), [](TdlgRenameServiceGroup *dialog) { EXPECT_FALSE(dialog->isVisible()); });
    // The typed name had a blank at each end; it is stored without them.
    EXPECT_EQ(StoredGroups()[1].Name, QStringLiteral("Fond opráv"));
    // Read from the tab that is already open, so the rename must have refreshed both the row and
    // the combo.
    EXPECT_EQ(Tab->vst->Text(Tab->vst->FindNode(nkServiceGroup, sgRepairFund), 0), QStringLiteral("Fond opráv"));
    EXPECT_GE(Tab->cboxServiceGroup->findText(QStringLiteral("Fond opráv")), 0);
}

TEST_F(ServicesTab, TheAllocationPeriodsSurviveSavesAndTheirDialogRewritesThem)
{
    TServiceRec water = AService(sgHousing, QStringLiteral("Voda"), 1);
    {
        TTransaction tx;
        tx.StartTransaction();
        // The two periods cover the year without a gap, 1 to 3 and 4 to 12.
        for (TAllocPeriodRec period : {TAllocPeriodRec{-1, water.ServiceId, 1, 3}, {-1, water.ServiceId, 4, 12}})
            InsertAllocPeriod(&tx, period);
        tx.Commit();
    }
    Open();
    SelectRow(nkService, water.ServiceId);
    EXPECT_EQ(Tab->lbAllocPeriods->text(), QStringLiteral("1-3, 4-12"));
    // The label holds its text even while it is hidden, so the periods can be checked either way.
    EXPECT_FALSE(Tab->lbAllocPeriods->isVisible());
    // Puts the cursor at the end without selecting, so the insert appends and replaces nothing.
    Tab->edName->end(false);
    Tab->edName->insert(QStringLiteral(" a kanál"));
    Tab->btnOK->click();
    TAllocPeriodList periods;
    GetAllocPeriods(water.ServiceId, &periods);
    // Saving a changed name must leave the periods as they were.
    EXPECT_EQ(AllocPeriodListText(periods), QStringLiteral("1-3, 4-12"));

    // The dialog: ticking 3 off leaves the whole year; OK marks the edit.
    OnNextModal([](TdlgAllocPeriods *dialog) {
        // The array counts from 0, so index 2 is month 3 and index 11 month 12. A ticked month
        // ends a period, and the two ticks here stand for 1-3 and 4-12.
        QCheckBox *month3 = dialog->chkbxMonth[2], *month12 = dialog->chkbxMonth[11];
        EXPECT_EQ(dialog->lbTitle->text(), QStringLiteral("Rozúčtovať na 2 obdobia:"));
        month12->click(); // the year always ends a period
        EXPECT_TRUE(month12->isChecked());
        // Without the end in month 3 the two periods join into one, 1-12.
        month3->click();
        EXPECT_EQ(dialog->lbAllocPeriodText->text(), QStringLiteral("1-12"));
        EXPECT_EQ(dialog->lbTitle->text(), QStringLiteral("Rozúčtovať na 1 obdobie:"));
        dialog->btnOK->click();
    });
    // The handler is called directly, since the label was found hidden above.
    Tab->lbAllocPeriodsClick();
    // A single period over the whole year is shown as dots and not as "1-12".
    EXPECT_EQ(Tab->lbAllocPeriods->text(), QStringLiteral("..."));
    EXPECT_TRUE(Tab->Modified);
    // The dialog only marked the tab as modified, so the result is read after the tab's own OK.
    Tab->btnOK->click();
    GetAllocPeriods(water.ServiceId, &periods);
    // One period for the whole year is stored as no rows at all. The list still held two periods
    // from the first read, so this also needs GetAllocPeriods to replace its contents.
    EXPECT_TRUE(periods.empty());
}

TEST_F(ServicesTab, StoredValuesAsWideAsTheirColumnsSurviveShowingAndOK)
{
    // Forty characters fill the name completely, so the "x" typed later has no room and the saved
    // name must equal this one.
    TServiceRec service = AService(sgHousing, QString(40, QLatin1Char('N')), 1);
    service.IsAllocable = true;
    service.AllocMeasureTypeId1 = 1;
    service.Percentage1 = 100;
    service.Percentage2 = 0;
    service.MeasuringUnit = QStringLiteral("kWh/m2");
    service.DecimalPlaces = 4;
    service.InitialBalance = 123.45;
    UpdateService(TCommitted(), service);
    Open();
    SelectRow(nkService, service.ServiceId);
    EXPECT_EQ(Tab->edName->text(), service.Name);
    EXPECT_EQ(Tab->cboxMeasuringUnit->currentText(), service.MeasuringUnit);
    QTest::keyClicks(Tab->edName, QStringLiteral("x")); // the edit takes no more
    // The first click switches the consumption over and the second brings it back. The unit and
    // the four decimals must come through both.
    Tab->chkbxConsumption->click();
    Tab->chkbxConsumption->click();
    Tab->btnOK->click();
    EXPECT_TRUE(Messages.empty());
    const TServiceRec stored = StoredService(service.ServiceId);
    EXPECT_EQ(stored.Name, service.Name);
    EXPECT_EQ(stored.MeasuringUnit, service.MeasuringUnit);
    EXPECT_EQ(stored.DecimalPlaces, 4);
    // No step here touches the opening balance, so the save must leave it exactly as it was.
    EXPECT_EQ(stored.InitialBalance, 123.45);
}

TEST_F(ServicesTab, ALockedYearKeepsTheServicesButNotTheirParts)
{
    const TServiceRec water = AService(sgHousing, QStringLiteral("Voda"), 1);
    // With a second service below it, Voda could be moved down in an open year. Otherwise the
    // disabled action would prove nothing about the lock.
    AService(sgHousing, QStringLiteral("Teplo"), 2);
    IsLockedYear = true;
    Open();
    SelectRow(nkService, water.ServiceId);
    for (QAction *action : {Tab->actnNew, Tab->actnEdit, Tab->actnDelete, Tab->actnMoveUp, Tab->actnMoveDown})
        EXPECT_FALSE(action->isEnabled()) << action->objectName().toStdString();
    // The fields of a locked year can still be read, but not changed.
    EXPECT_TRUE(Tab->grpbxService->isVisible());
    EXPECT_FALSE(Tab->grpbxService->isEnabled());
    // Keys sent to the disabled field must not start an edit.
    QTest::keyClicks(Tab->edName, QStringLiteral("x"));
    EXPECT_FALSE(Tab->Modified);
    EXPECT_TRUE(Tab->btnServiceParts->isEnabled());
    SelectRow(nkServiceGroup, sgHousing);
    EXPECT_FALSE(Tab->actnRenameServiceGroup->isEnabled());
    // The parts belong to a service, so the button disappears while a group is selected.
    EXPECT_FALSE(Tab->btnServiceParts->isVisible());

    // The parts open from the tab and take a new part in the locked year.
    SelectRow(nkService, water.ServiceId);
    // TTabDialog is a general frame, so DialogHolding narrows the match to the one with the parts
    // inside.
    OnNextModal(
        [](TTabDialog *dialog) {
            auto *parts = dialog->findChild<TdlgServiceParts *>();
            EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Členenia služby"));
            parts->actnNew->trigger();
            parts->edName->setText(QStringLiteral("Studená"));
            // This OK saves the part inside the frame; the frame itself stays open until its own
            // Close button is clicked.
            parts->btnOK->click();
            dialog->btnClose->click();
        },
        DialogHolding<TdlgServiceParts>());
    Tab->btnServiceParts->click();
    // Read from the database after the dialog has closed, to prove that the lock did not stop the
    // new part.
    EXPECT_EQ(PartNames(water.ServiceId), QStringList{QStringLiteral("Studená")});
}

} // namespace
