// The rooms of a service as a user ticks them: the lists, the trees and the
// database after each step.

#include "ServiceFixture.h"
#include "core/rules/ServiceLookups.h"
#include "core/ui/PageControl.h"
#include "core/ui/SlovakLook.h"
#include "db/FixedRows.h"
#include "services/ServiceRoomDlg.h"
#include "services/ServiceRoomRules.h"
#include "services/ServiceRooms.h"
#include "services/ServiceRules.h"
#include "services/Services.h"
#include "services/ServicesPnl.h"
#include "tests/support/ModalDialog.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

namespace {

// Works the rooms tab through its own widgets and compares three places after each step: the
// service list vst, the room tree vstServRooms and the stored rows. SetUp stores the house and its
// services, Open builds the tab over them, SelectService picks a service and Tick changes a check
// box. The OK button writes the ticks, which StoredRooms then reads from the database. Tests of
// the whole panel leave Tab empty and use the rooms tab that the panel owns.
class ServiceRoomsTab : public TServiceTest {
protected:
    TEntryRec Lipova12, Lipova14;
    TRoomRec Flat1, Flat2, Garage1, Flat14;
    TServiceRec Heating, Lift, Insurance;
    std::unique_ptr<TfrmServiceRooms> Tab;

    // Lipová 12 with the flats 1 (owned by Novák) and 2 and the garage 1;
    // Lipová 14 with the flat 1. Heating allocated, the lift with advances,
    // the insurance with neither.
    void SetUp() override
    {
        TServiceTest::SetUp();
        Lipova12 = AnEntry(QStringLiteral("Lipová 12"));
        Lipova14 = AnEntry(QStringLiteral("Lipová 14"));
        Flat1 = ARoom(Lipova12.EntryId, QStringLiteral("1"), 1);
        Flat2 = ARoom(Lipova12.EntryId, QStringLiteral("2"), 1);
        Garage1 = ARoom(Lipova12.EntryId, QStringLiteral("1"), -1, rtGarage);
        Flat14 = ARoom(Lipova14.EntryId, QStringLiteral("1"), 0);
        AnOwnerNamed(Flat1.RoomId, QStringLiteral("Novák"));
        Heating = AService(sgHousing, QStringLiteral("Kúrenie"), 1);
        // Heating has no advances, as its criterion is 0, so being allocable is what lets it take
        // rooms. Key 1 carries the whole share.
        Heating.IsAllocable = true;
        Heating.AdvanceMeasTypeId = 0;
        Heating.AllocMeasureTypeId1 = 1;
        Heating.Percentage1 = 100;
        Heating.Percentage2 = 0;
        Lift = AService(sgHousing, QStringLiteral("Výťah"), 2);
        Insurance = AService(sgAdministration, QStringLiteral("Poistenie"), 1);
        Insurance.AdvanceMeasTypeId = 0;
        // The changes above live only in the local records until they are written here; without
        // this the tab would read the services as AService stored them.
        TTransaction tx;
        tx.StartTransaction();
        UpdateService(&tx, Heating);
        UpdateService(&tx, Insurance);
        tx.Commit();
    }

    // Called by the test and not by SetUp, so that a test can store rooms or lock the year before
    // the tab exists.
    void Open()
    {
        Tab = std::make_unique<TfrmServiceRooms>();
        Tab->resize(1000, 640);
        Tab->show();
        // Keyboard focus and window shortcuts in Qt depend on the active window, which a window
        // shown by a test does not reliably become by itself.
        QApplication::setActiveWindow(Tab.get());
        Tab->Activate();
    }

    // A service sits in the tree under one of two node kinds, depending on whether it may take
    // rooms, so the second kind is tried when the first finds nothing.
    void SelectService(int32_t id)
    {
        TTreeNode node = Tab->vst->FindNode(nkService, id);
        if (node == NoNode)
            node = Tab->vst->FindNode(nkServiceWithoutRooms, id);
        Tab->vst->Select(node);
    }
    // Rows are looked up by id at each use, so a test holds no node from before the tree was
    // filled again.
    TTreeNode RoomRow(const TRoomRec &room) const { return Tab->vstServRooms->FindNode(nkRoom, room.RoomId); }
    TTreeNode EntryRow(const TEntryRec &entry) const { return Tab->vstServRooms->FindNode(nkEntry, entry.EntryId); }
    // Searches both node kinds as SelectService does. Column 0 holds the name, 1 the count of
    // rooms and 2 the count of reduced coefficients.
    QString ServiceCell(int32_t id, int column) const
    {
        TTreeNode node = Tab->vst->FindNode(nkService, id);
        if (node == NoNode)
            node = Tab->vst->FindNode(nkServiceWithoutRooms, id);
        return Tab->vst->Text(node, column);
    }
    // A click on a row's check box, as the mouse gives it.
    void Tick(TTreeNode node, bool ticked)
    {
        // Qt's item delegate reports a clicked check box through setData with this role, so the
        // tab's reaction to the tick runs too and not just the drawing.
        Tab->vstServRooms->Model()->setData(Tab->vstServRooms->Model()->IndexOf(node),
                                            ticked ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
    }

    // Reads past the tab, so a check sees what was saved and not what the tree happens to show.
    static TServiceRoomList StoredRooms(int32_t serviceId)
    {
        TServiceRoomList rows;
        GetServiceRoomsOfService(serviceId, &rows);
        return rows;
    }
};

TEST_F(ServiceRoomsTab, RoomsAreTickedWithTheirCoefficientsAndSaved)
{
    Open();
    // The list: heating and lift take rooms (none yet, red with the hint),
    // the insurance cannot.
    EXPECT_EQ(Tab->vst->FindNode(nkServiceWithoutRooms, Insurance.ServiceId) != NoNode, true);
    // The dashes mean that the service cannot take rooms; an empty cell, as heating has below,
    // means that it can but has none yet.
    EXPECT_EQ(ServiceCell(Insurance.ServiceId, 1), QStringLiteral("---"));
    // Colour and hint are asked from the model, so nothing has to be painted to check them.
    const TCellLook empty = Tab->vst->Model()->LookOf(Tab->vst->FindNode(nkService, Heating.ServiceId), 0);
    EXPECT_EQ(empty.TextColor, QColor(244, 49, 0));
    EXPECT_EQ(empty.Hint, QStringLiteral("K tejto službe nie je priradený žiadny priestor."));
    EXPECT_EQ(ServiceCell(Heating.ServiceId, 1), QString());
    SelectService(Insurance.ServiceId);
    // With no rooms to choose, both the room tree's group and the OK and Cancel buttons go away.
    EXPECT_FALSE(Tab->grpbxServiceRooms->isVisible());
    EXPECT_FALSE(Tab->pnlOkCancel->isVisible());

    // The heating's room tree: the house open, its entrances closed, nothing ticked.
    SelectService(Heating.ServiceId);
    EXPECT_TRUE(Tab->grpbxServiceRooms->isVisible());
    EXPECT_EQ(Tab->lbService->text(), QStringLiteral("Kúrenie"));
    EXPECT_EQ(Tab->vstServRooms->Text(Tab->vstServRooms->First(), 0), QStringLiteral("SVB Lipová"));
    EXPECT_FALSE(Tab->vstServRooms->isExpanded(Tab->vstServRooms->Model()->IndexOf(EntryRow(Lipova12))));
    // The owner's name at the end comes from the owner SetUp gave to flat 1.
    EXPECT_EQ(Tab->vstServRooms->Text(RoomRow(Flat1), 0), QStringLiteral("1 - Byt 1  -  Novák"));
    EXPECT_FALSE(Tab->actnEditCoefficient->isEnabled());
    EXPECT_FALSE(Tab->Modified);

    // Ticking Lipová 12 ticks its three rooms and starts the edit.
    Tick(EntryRow(Lipova12), true);
    EXPECT_TRUE(Tab->Modified);
    // The service list is locked during the edit, so another service cannot be picked there while
    // ticks are unsaved.
    EXPECT_FALSE(Tab->vst->isEnabled());
    for (const TRoomRec &room : {Flat1, Flat2, Garage1})
        EXPECT_EQ(Tab->vstServRooms->CheckState(RoomRow(room)), Qt::Checked);
    // The garage among the three rooms calls for the general word; once it is unticked below, only
    // flats are left and the text changes to byty.
    EXPECT_EQ(Tab->vstServRooms->Text(EntryRow(Lipova12), 1), QStringLiteral("3 priestory"));
    // Unticking the garage leaves the entrance partly ticked with its two flats.
    Tick(RoomRow(Garage1), false);
    EXPECT_EQ(Tab->vstServRooms->CheckState(EntryRow(Lipova12)), Qt::PartiallyChecked);
    EXPECT_EQ(Tab->vstServRooms->Text(EntryRow(Lipova12), 1), QStringLiteral("2 byty"));

    // The coefficient of flat 2: 85 shows as " k = 0,85" and counts.
    Tab->vstServRooms->Select(RoomRow(Flat2));
    ASSERT_TRUE(Tab->actnEditCoefficient->isEnabled());
    // The handler has to be in place before the action is triggered, because the modal dialog
    // holds up the trigger call until it closes. Clicking OK inside the handler is what lets the
    // test go on.
    OnNextModal([](TdlgServiceRoom *room) {
        EXPECT_EQ(room->windowTitle(), QStringLiteral("Koeficient odberu"));
        EXPECT_EQ(room->grpbxServiceRoom->title(), QStringLiteral("Kúrenie"));
        EXPECT_EQ(room->lbRoom->text(), QStringLiteral(" Byt 2 "));
        EXPECT_EQ(room->edCoefficient->text(), QStringLiteral("1,00"));
        // The spin box counts in hundredths: 100 - 15 = 85, which the edit shows as 0,85.
        room->udCoefficient->stepBy(-15);
        EXPECT_EQ(room->edCoefficient->text(), QStringLiteral("0,85"));
        room->btnOK->click();
    });
    Tab->actnEditCoefficient->trigger();
    EXPECT_EQ(Tab->vstServRooms->Text(RoomRow(Flat2), 2), QStringLiteral(" k = 0,85"));
    EXPECT_EQ(Tab->vstServRooms->Text(RoomRow(Flat1), 2), QString());
    // Flat 1 stays at 100 and is not counted, so the entrance has one reduced room.
    EXPECT_EQ(Tab->vstServRooms->Text(EntryRow(Lipova12), 2), QStringLiteral("1 k"));

    // Saved: exactly the ticked rooms with their coefficients.
    Tab->btnOK->click();
    EXPECT_TRUE(Messages.empty());
    EXPECT_FALSE(Tab->Modified);
    TServiceRoomList rows = StoredRooms(Heating.ServiceId);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(GetServiceRoomCoefficient(Heating.ServiceId, Flat1.RoomId, rows), 100);
    EXPECT_EQ(GetServiceRoomCoefficient(Heating.ServiceId, Flat2.RoomId, rows), 85);
    EXPECT_EQ(ServiceCell(Heating.ServiceId, 1), QStringLiteral("2 byty"));
    EXPECT_EQ(ServiceCell(Heating.ServiceId, 2), QStringLiteral("1 k"));
    // An invalid colour means that the look sets none of its own: with rooms assigned, the red of
    // the empty service is gone.
    EXPECT_FALSE(Tab->vst->Model()->LookOf(Tab->vst->FindNode(nkService, Heating.ServiceId), 0).TextColor.isValid());
    // Saving keeps the service selected, and the steps below go on ticking its rooms without
    // selecting it again.
    EXPECT_EQ(Tab->SelectedKey.Id, Heating.ServiceId);

    // Unticked and ticked again before saving, flat 2 takes the service at 100.
    Tick(RoomRow(Flat2), false);
    EXPECT_FALSE(Tab->actnEditCoefficient->isEnabled());
    // The saved 85 does not come back, since unticking resets the coefficient to 100; a full
    // coefficient shows no text.
    Tick(RoomRow(Flat2), true);
    EXPECT_EQ(Tab->vstServRooms->Text(RoomRow(Flat2), 2), QString());
    Tab->btnOK->click();
    rows = StoredRooms(Heating.ServiceId);
    EXPECT_EQ(GetServiceRoomCoefficient(Heating.ServiceId, Flat2.RoomId, rows), 100);
    EXPECT_EQ(ServiceCell(Heating.ServiceId, 2), QString());

    // Cancel brings the stored rooms back; unticking all and saving leaves none.
    Tick(EntryRow(Lipova14), true);
    Tab->btnCancel->click();
    // The tick was made on the entrance, so the flat below it shows that Cancel undoes the
    // passed-down ticks as well.
    EXPECT_EQ(Tab->vstServRooms->CheckState(RoomRow(Flat14)), Qt::Unchecked);
    EXPECT_FALSE(Tab->Modified);
    // The entrance is only partly ticked here, as the garage was left out; unticking it clears
    // both flats at once.
    Tick(EntryRow(Lipova12), false);
    Tab->btnOK->click();
    EXPECT_TRUE(StoredRooms(Heating.ServiceId).empty());
    // No rooms reads as an empty cell, not as a zero.
    EXPECT_EQ(ServiceCell(Heating.ServiceId, 1), QString());
}

TEST_F(ServiceRoomsTab, ALockedYearShowsTheRoomsButDoesNotTickThem)
{
    {
        TTransaction tx;
        tx.StartTransaction();
        // One room in each entrance, with 50 and 100: enough for a partly ticked Lipová 12 and a
        // single reduced coefficient.
        WriteServiceRooms(tx, Lift, {{-1, Flat1.RoomId, 50}, {-1, Flat14.RoomId, 100}});
        tx.Commit();
    }
    // Locked before the tab is built, so the tab meets a locked year from its first display.
    IsLockedYear = true;
    Open();
    EXPECT_EQ(ServiceCell(Lift.ServiceId, 1), QStringLiteral("2 byty"));
    EXPECT_EQ(ServiceCell(Lift.ServiceId, 2), QStringLiteral("1 k"));
    SelectService(Lift.ServiceId);
    EXPECT_TRUE(Tab->grpbxServiceRooms->isVisible());
    // The group stays visible but disabled: the rooms can be read and not changed.
    EXPECT_FALSE(Tab->grpbxServiceRooms->isEnabled());
    EXPECT_EQ(Tab->vstServRooms->CheckState(EntryRow(Lipova12)), Qt::PartiallyChecked);
    EXPECT_EQ(Tab->vstServRooms->Text(RoomRow(Flat1), 2), QStringLiteral(" k = 0,50"));
    // Flat 1 takes the lift and has a coefficient, so it is the locked year that keeps the action
    // off.
    Tab->vstServRooms->Select(RoomRow(Flat1));
    EXPECT_FALSE(Tab->actnEditCoefficient->isEnabled());
    for (QAction *action : {Tab->actnNew, Tab->actnEdit, Tab->actnDelete})
        EXPECT_FALSE(action->isEnabled());
}

TEST_F(ServiceRoomsTab, ThePanelAsksBeforeAPageWithUnsavedTicksIsLeft)
{
    // The panel brings its own rooms tab, so Open is not called and the fixture's Tick, which
    // works on Tab, cannot be used.
    TfrmServicesPnl panel;
    panel.resize(1000, 700);
    panel.show();
    panel.ShowModule();
    ASSERT_EQ(panel.pgcPages->PageCount(), 2);
    EXPECT_EQ(panel.pgcPages->Page(0)->objectName(), QStringLiteral("tabshtServices"));
    EXPECT_EQ(panel.pgcPages->PageCaption(0), QStringLiteral("Služby"));
    EXPECT_EQ(panel.pgcPages->Page(1)->objectName(), QStringLiteral("tabshtServiceRooms"));
    EXPECT_EQ(panel.pgcPages->PageCaption(1), QStringLiteral("Odberné miesta"));
    // The caption joins the module's name with the page's, and on the first page the two are the
    // same word. The question below shows the second page's name in that place.
    EXPECT_EQ(panel.GetCaption(), QStringLiteral("Služby - Služby"));

    panel.pgcPages->SetActivePageIndex(1);
    EXPECT_EQ(panel.ActiveTab(), panel.frmServiceRooms);
    TfrmServiceRooms *rooms = panel.frmServiceRooms;
    rooms->vst->Select(rooms->vst->FindNode(nkService, Heating.ServiceId));
    const auto tickFlat = [&] {
        const TTreeNode flat = rooms->vstServRooms->FindNode(nkRoom, Flat1.RoomId);
        rooms->vstServRooms->Model()->setData(rooms->vstServRooms->Model()->IndexOf(flat), Qt::Checked,
                                              Qt::CheckStateRole);
    };
    tickFlat();
    // The order matters. Cancel stays on page 1 and keeps the tick unsaved, so the second pass can
    // answer Yes to the same tick, which stores one room and lets the page change.
    const struct {
        TMsgResult Answer;
        int Page;      // shown afterwards
        size_t Stored; // rooms of the heating afterwards
    } answers[] = {{TMsgResult::Cancel, 1, 0}, {TMsgResult::Yes, 0, 1}};
    for (const auto &a : answers) {
        // Cleared in each pass, so that a size of 1 means this one page change asked exactly once.
        Messages.clear();
        Answer = a.Answer;
        panel.pgcPages->SetActivePageIndex(0);
        ASSERT_EQ(Messages.size(), 1u);
        EXPECT_EQ(Messages[0].Text, QStringLiteral("Uložiť zmeny?"));
        EXPECT_EQ(Messages[0].Caption, QStringLiteral("Služby - Odberné miesta"));
        EXPECT_EQ(panel.pgcPages->ActivePageIndex(), a.Page);
        EXPECT_EQ(StoredRooms(Heating.ServiceId).size(), a.Stored);
    }
    // A service added on the first page is on the second when it is shown again.
    TfrmServices *services = panel.frmServices;
    // The group is selected first so that the new service is created in it.
    services->vst->Select(services->vst->FindNode(nkServiceGroup, sgHousing));
    services->actnNew->trigger();
    services->edName->insert(QStringLiteral("Upratovanie"));
    // Items are found by the id they carry, not by their position. The criterion and key 1 are
    // both set because an allocable service without them is refused.
    services->cboxAdvanceMeasType->setCurrentIndex(services->cboxAdvanceMeasType->findData(1));
    services->cboxAllocMeasureType1->setCurrentIndex(services->cboxAllocMeasureType1->findData(1));
    services->btnOK->click();
    panel.pgcPages->SetActivePageIndex(1);
    const QStringList housing = ServiceNames(sgHousing);
    // Heating, the lift and the new service; the insurance belongs to another group.
    ASSERT_EQ(housing.size(), 3);
    EXPECT_EQ(housing.last(), QStringLiteral("Upratovanie"));
    EXPECT_EQ(rooms->vst->Text(rooms->vst->Children(rooms->vst->First()).back(), 0), QStringLiteral("Upratovanie"));
    panel.Reset();
    EXPECT_EQ(panel.pgcPages->ActivePageIndex(), 0);
}

} // namespace

namespace {

TEST_F(ServiceRoomsTab, ThePageIsSavedAsAPicture)
{
    // The look is given to the application object that all widgets of the process share, so the
    // cast needs a full QApplication to be running.
    ApplySlovakLook(*qobject_cast<QApplication *>(QCoreApplication::instance()));
    {
        TTransaction tx;
        tx.StartTransaction();
        // Heating takes both flats of Lipová 12 but not its garage, and the only flat of Lipová
        // 14, so the picture has a partly and a fully ticked entrance.
        WriteServiceRooms(tx, Heating, {{-1, Flat1.RoomId, 100}, {-1, Flat2.RoomId, 85}, {-1, Flat14.RoomId, 100}});
        WriteServiceRooms(tx, Lift, {{-1, Flat1.RoomId, 100}, {-1, Garage1.RoomId, 50}});
        tx.Commit();
    }
    TfrmServicesPnl panel;
    panel.resize(1000, 620);
    panel.show();
    panel.ShowModule();
    panel.pgcPages->SetActivePageIndex(1);
    TfrmServiceRooms *rooms = panel.frmServiceRooms;
    rooms->vst->Select(rooms->vst->FindNode(nkService, Heating.ServiceId));
    // Entrances start closed, and the picture would otherwise lack their rooms.
    rooms->vstServRooms->expandAll();
    rooms->vstServRooms->Select(rooms->vstServRooms->FindNode(nkRoom, Flat2.RoomId));
    EXPECT_EQ(rooms->vstServRooms->Text(rooms->vstServRooms->Selected(), 2), QStringLiteral(" k = 0,85"));
    SaveScreenshot(panel, QStringLiteral("service-rooms-page.png"));

    TServiceRoomRec reduced{Heating.ServiceId, Flat2.RoomId, 85};
    TdlgServiceRoom dialog(reduced, Heating.Name, QStringLiteral("Byt 2"));
    // Shown without a modal loop, so the test can go straight on to the picture.
    dialog.show();
    SaveScreenshot(dialog, QStringLiteral("service-room-coefficient.png"));
    EXPECT_EQ(dialog.edCoefficient->text(), QStringLiteral("0,85"));
}

} // namespace
