// The parts of a service as a user edits them in their dialog: the database
// after each step.

#include "services/ServicePartsDlg.h"
#include "ServiceFixture.h"
#include "core/ui/TabDialog.h"
#include "db/FixedRows.h"
#include "services/ServiceRules.h"
#include "tests/support/ModalDialog.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Keeps one dialog open on a service and drives it through its own actions, edits and buttons.
// Results are read twice: from the tree, for what the user sees, and from the database, for what
// was stored. Heat is there to show that part names need to be unique within one service only.
class ServicePartsDialog : public TServiceTest {
protected:
    TServiceRec Water, Heat;
    // Empty until Open is called; a second Open replaces the dialog. The test of ShowServiceParts
    // leaves it empty, since that function brings up a dialog of its own.
    std::unique_ptr<TdlgServiceParts> Dlg;

    void SetUp() override
    {
        TServiceTest::SetUp();
        Water = AService(sgHousing, QStringLiteral("Voda"), 1);
        Heat = AService(sgHousing, QStringLiteral("Teplo"), 2);
    }

    // The default of -1 stands for the service row itself, so the dialog starts with no part
    // selected.
    void Open(const TServiceRec &service, int32_t selectedPartId = -1)
    {
        Dlg = std::make_unique<TdlgServiceParts>(service);
        Dlg->SelectedPartId = selectedPartId;
        Dlg->resize(420, 480);
        Dlg->show();
        // Qt gives keyboard focus only within the active window, and the tests check the focus of
        // the name edit and need the tree's focus for Delete.
        QApplication::setActiveWindow(Dlg.get());
        Dlg->Activate();
    }

    // Goes the user's way through New, the name and OK. When the name is refused the edit stays
    // open, and the caller has to click Cancel before the next step.
    void AddPart(const QString &name)
    {
        Dlg->actnNew->trigger();
        Dlg->edName->setText(name);
        Dlg->btnOK->click();
    }

    // Rows with a parent get two leading spaces, so a single list checks the order and the nesting
    // together.
    QStringList TreeTexts() const
    {
        QStringList texts;
        for (TTreeNode node = Dlg->vst->First(); node != NoNode; node = Dlg->vst->Next(node))
            texts << (Dlg->vst->Parent(node) == NoNode ? QString() : QStringLiteral("  ")) + Dlg->vst->Text(node, 0);
        return texts;
    }

    void SelectPart(int32_t id) { Dlg->vst->Select(Dlg->vst->FindNode(nkServicePart, id)); }

    // Looks up the id that the database gave to a part added through the dialog. A missing part is
    // recorded as a failure and yields -1, and the test runs on.
    static int32_t PartId(int32_t serviceId, const QString &name)
    {
        TServicePartList parts;
        GetServiceParts(&parts);
        for (const TServicePartRec &part : parts)
            if (part.ServiceId == serviceId && part.Name == name)
                return part.ServicePartId;
        ADD_FAILURE() << "no part " << name.toStdString();
        return -1;
    }
};

TEST_F(ServicePartsDialog, PartsAreAddedRefusedRenamedAndMovedWithinTheirService)
{
    Open(Water);
    // A service without stored parts still shows the fixed row below its name; PartNames does not
    // return that row.
    EXPECT_EQ(TreeTexts(), (QStringList{QStringLiteral("Voda"), QStringLiteral("  (Nečlenené)")}));
    EXPECT_EQ(Dlg->SelectedKey.Kind, nkService);
    // The service row is selected, so the part's edits are hidden and Edit is disabled, while New
    // is available.
    EXPECT_FALSE(Dlg->grpbxServicePart->isVisible());
    EXPECT_TRUE(Dlg->actnNew->isEnabled());
    EXPECT_FALSE(Dlg->actnEdit->isEnabled());
    // The service row bold navy, the fixed part grey.
    const TCellLook service = Dlg->vst->Model()->LookOf(Dlg->vst->First(), 0);
    EXPECT_TRUE(service.Bold);
    EXPECT_EQ(service.TextColor, QColor(0, 0, 128));
    EXPECT_EQ(Dlg->vst->Model()->LookOf(Dlg->vst->FindNode(nkUndividedPart, 0), 0).TextColor, QColor(112, 112, 112));

    AddPart(QStringLiteral("Studená voda"));
    AddPart(QStringLiteral("Teplá voda"));
    AddPart(QStringLiteral("Stočné"));
    EXPECT_TRUE(Messages.empty());
    EXPECT_EQ(PartNames(Water.ServiceId),
              (QStringList{QStringLiteral("Studená voda"), QStringLiteral("Teplá voda"), QStringLiteral("Stočné")}));
    EXPECT_EQ(TreeTexts(),
              (QStringList{QStringLiteral("Voda"), QStringLiteral("  (Nečlenené)"), QStringLiteral("  Studená voda"),
                           QStringLiteral("  Teplá voda"), QStringLiteral("  Stočné")}));
    // After OK the new part is the selected row.
    EXPECT_EQ(Dlg->SelectedKey.Id, PartId(Water.ServiceId, QStringLiteral("Stočné")));

    // A blank name and a name the service has already are refused.
    const struct {
        QString Name, Reason;
    } refused[] = {{QStringLiteral("  "), QStringLiteral("Zadajte nejaký údaj.")},
                   {QStringLiteral("Teplá voda"), QStringLiteral("Členenie služby s rovnakým názvom už existuje.")}};
    for (const auto &r : refused) {
        SCOPED_TRACE(r.Name.toStdString());
        // Cleared in each round, so that the count below covers this refusal alone.
        Messages.clear();
        AddPart(r.Name);
        ASSERT_EQ(Messages.size(), 1u);
        EXPECT_EQ(Messages[0].Caption, QStringLiteral("Zápis zamietnutý"));
        EXPECT_EQ(Messages[0].Text,
                  QStringLiteral("Chybná hodnota v políčku:  <Názov>   \r\n\n") + r.Reason + QStringLiteral("   "));
        // A refused name leaves the input open with the focus back in the edit, so the user can
        // correct it.
        EXPECT_TRUE(Dlg->Modified);
        EXPECT_TRUE(Dlg->edName->hasFocus());
        Dlg->btnCancel->click();
    }
    // Still the three parts from above: neither the refused names nor the cancelled input reached
    // the database.
    EXPECT_EQ(PartNames(Water.ServiceId).size(), 3);

    // Moving: the first part never goes above "(Nečlenené)", the last not below.
    const int32_t cold = PartId(Water.ServiceId, QStringLiteral("Studená voda"));
    SelectPart(cold);
    // The part is the first of the three. Only the fixed row is above it, and that row keeps its
    // place.
    EXPECT_FALSE(Dlg->actnMoveUp->isEnabled());
    EXPECT_TRUE(Dlg->actnMoveDown->isEnabled());
    // The selection follows the moved part, so the second trigger moves the same one again: from
    // first to second, then to third, where Move down ends.
    Dlg->actnMoveDown->trigger();
    Dlg->actnMoveDown->trigger();
    EXPECT_FALSE(Dlg->actnMoveDown->isEnabled());
    EXPECT_EQ(Dlg->SelectedKey.Id, cold);
    EXPECT_EQ(PartNames(Water.ServiceId),
              (QStringList{QStringLiteral("Teplá voda"), QStringLiteral("Stočné"), QStringLiteral("Studená voda")}));

    // Renamed by Edit.
    Dlg->actnEdit->trigger();
    // Edit works on the selected row, which is still the part just moved to the end; the new name
    // is therefore expected last.
    Dlg->edName->setText(QStringLiteral("Studená"));
    Dlg->btnOK->click();
    EXPECT_EQ(PartNames(Water.ServiceId).last(), QStringLiteral("Studená"));

    // The same name in another service is that service's own part.
    Open(Heat);
    // Voda has a part of this name already and refused a second one, but for Teplo it is the
    // first.
    AddPart(QStringLiteral("Teplá voda"));
    EXPECT_EQ(PartNames(Heat.ServiceId), QStringList{QStringLiteral("Teplá voda")});
    EXPECT_EQ(TreeTexts(),
              (QStringList{QStringLiteral("Teplo"), QStringLiteral("  (Nečlenené)"), QStringLiteral("  Teplá voda")}));
}

TEST_F(ServicePartsDialog, APartABookEntryUsesStaysAndTheMessageNamesTheBook)
{
    // Both parts are stored before the dialog opens, so that it finds them when it loads.
    const TServicePartRec cold = AServicePart(Water.ServiceId, QStringLiteral("Studená"), 1);
    const TServicePartRec hot = AServicePart(Water.ServiceId, QStringLiteral("Teplá"), 2);
    // An entry of the cash book, bank account 0, that refers to the first part. This single
    // reference is what must block the deletion, and the second part has none.
    Db->Exec(
        QStringLiteral("insert into BookEntries (BankAccountId, IsIncome, SequenceNr, EntryDate, PurposeId, "
                       "ServicePartId, Payment, IsLocked, IsMarked) values (0, 0, 1, '2011-03-01', 1, %1, 10, 0, 0)")
            .arg(cold.ServicePartId));
    Open(Water);
    SelectPart(cold.ServicePartId);
    // Delete needs the tree's focus.
    Dlg->vst->clearFocus();
    EXPECT_FALSE(Dlg->actnDelete->isEnabled());
    Dlg->vst->setFocus();
    // Asserted because triggering a disabled action does nothing, and the message checks below
    // would then fail for the wrong reason.
    ASSERT_TRUE(Dlg->actnDelete->isEnabled());
    Dlg->actnDelete->trigger();
    // The question comes first and the refusal second: the use by a book entry is reported only
    // once the user has confirmed.
    ASSERT_EQ(Messages.size(), 2u);
    EXPECT_TRUE(Messages[0].Text.startsWith(QStringLiteral("Naozaj chcete vymazať toto členenie služby?")));
    EXPECT_EQ(Messages[1].Caption, QStringLiteral("Vymazanie zamietnuté"));
    EXPECT_EQ(Messages[1].Text, QStringLiteral("Toto členenie sa používa:   \r\n\n    Peňažný denník"));
    EXPECT_EQ(PartNames(Water.ServiceId), (QStringList{QStringLiteral("Studená"), QStringLiteral("Teplá")}));

    // A part nothing uses goes; its neighbour is selected.
    Messages.clear();
    SelectPart(hot.ServicePartId);
    Dlg->vst->setFocus();
    Dlg->actnDelete->trigger();
    // Only the question this time, with no refusal after it.
    ASSERT_EQ(Messages.size(), 1u);
    EXPECT_EQ(PartNames(Water.ServiceId), QStringList{QStringLiteral("Studená")});
    EXPECT_EQ(Dlg->SelectedKey.Id, cold.ServicePartId);
}

TEST_F(ServicePartsDialog, TheDialogOpensOnTheCallersPartAndGivesBackTheLastOneEvenInALockedYear)
{
    const TServicePartRec cold = AServicePart(Water.ServiceId, QStringLiteral("Studená"), 1);
    const TServicePartRec hot = AServicePart(Water.ServiceId, QStringLiteral("Teplá"), 2);
    // Set once the parts are stored. The locked year must prevent neither the choice of a part nor
    // the adding of a new one.
    IsLockedYear = true;
    // In is the part id the caller passes, Out what it gets back when the user just closes the
    // dialog. Besides real part ids, 0 stands for the undivided row and -1 for the service row,
    // and each must come back unchanged.
    const struct {
        int32_t In;
        TNodeKind Shown;
        int32_t Out;
    } cases[] = {{hot.ServicePartId, nkServicePart, hot.ServicePartId},
                 {0, nkUndividedPart, 0},
                 {-1, nkService, -1},
                 {cold.ServicePartId, nkServicePart, cold.ServicePartId}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.In);
        // Registered before the call, because ShowServiceParts returns only after its dialog is
        // closed. The handler has to click Close itself, and it is set anew for each round.
        OnNextModal(
            [&](TTabDialog *dialog) {
                EXPECT_EQ(dialog->findChild<TdlgServiceParts *>()->SelectedKey.Kind, c.Shown);
                dialog->btnClose->click();
            },
            DialogHolding<TdlgServiceParts>());
        EXPECT_EQ(ShowServiceParts(nullptr, Water, c.In), c.Out);
    }
    // Choosing another row, and a new part in the locked year.
    OnNextModal(
        [&](TTabDialog *dialog) {
            auto *parts = dialog->findChild<TdlgServiceParts *>();
            ASSERT_TRUE(parts->actnNew->isEnabled());
            parts->actnNew->trigger();
            parts->edName->setText(QStringLiteral("Stočné"));
            parts->btnOK->click();
            dialog->btnClose->click();
        },
        DialogHolding<TdlgServiceParts>());
    // The caller passes the first part but gets the id of the new one, since adding a part selects
    // it and the row selected at closing is returned.
    const int32_t chosen = ShowServiceParts(nullptr, Water, cold.ServicePartId);
    EXPECT_EQ(chosen, PartId(Water.ServiceId, QStringLiteral("Stočné")));
    // The two parts stored at the start and the one added in the locked year.
    EXPECT_EQ(PartNames(Water.ServiceId).size(), 3);
}

} // namespace
