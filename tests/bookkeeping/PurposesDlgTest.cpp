// The purposes dialog of single entry as a user drives it: a purpose with
// one part ticked, edited, refused while its entries need a link, and
// deleted, the database checked after each step; the fixed purposes shown
// grey and never passed by a move. In both modes the dialog shows every tool
// with its icon on a laptop's screen.

#include "bookkeeping/PurposesDlg.h"
#include "core/ui/TabDialog.h"
#include "db/TableAccess.h"
#include "tests/support/AgendaFixture.h"
#include "tests/support/ModalDialog.h"
#include "tests/support/ProgramLook.h"
#include "tests/support/Screenshot.h"
#include "tests/support/ServiceRows.h"
#include "tests/support/ShowsWhole.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QToolBar>

namespace {

class PurposesDialog : public TAgendaTest {
protected:
    std::unique_ptr<TdlgPurposes> Dlg;
    TServiceRec Water, Fund;
    TServicePartRec Cold, Hot;
    TPurposeRec Advances;

    void SetUp() override
    {
        TAgendaTest::SetUp();
        Water = AService(1, QStringLiteral("Voda"), 1);
        Fund = AService(2, QStringLiteral("Fond opráv"), 1);
        Cold = AServicePart(Water.ServiceId, QStringLiteral("Studená voda"), 1);
        Hot = AServicePart(Water.ServiceId, QStringLiteral("Teplá voda"), 2);
        // In an income group that a new file leaves empty.
        Advances = TPurposeRec{-1, 8, 0, QStringLiteral("Zálohy"), true, false, 1, 1};
        InsertPurpose(TCommitted(), Advances);
    }
    void TearDown() override
    {
        Dlg.reset();
        TAgendaTest::TearDown();
    }

    void Open()
    {
        Dlg = std::make_unique<TdlgPurposes>(TBookkeeping::SingleEntry);
        Dlg->resize(760, 520);
        Dlg->show();
        QApplication::setActiveWindow(Dlg.get());
        Dlg->Activate();
    }

    TTreeNode ServiceRow(TNodeKind kind, int32_t id) const { return Dlg->vstServices->FindNode(kind, id); }
    void Click(TTreeNode row, Qt::CheckState state) const
    {
        TTreeModel *model = Dlg->vstServices->Model();
        model->setData(model->IndexOf(row), state, Qt::CheckStateRole);
    }

    static std::vector<TPurposeRec> StoredPurposes()
    {
        std::vector<TPurposeRec> purposes;
        GetPurposes(&purposes);
        // Those of the two income groups the test writes, which a new file leaves empty.
        std::erase_if(purposes, [](const TPurposeRec &p) { return p.AccountGroupId != 8 && p.AccountGroupId != 10; });
        return purposes;
    }
    static std::vector<std::pair<int32_t, int32_t>> StoredLinks(int32_t purposeId)
    {
        std::vector<TPurposeServiceRec> links;
        GetPurposeServices(&links);
        std::vector<std::pair<int32_t, int32_t>> pairs;
        for (const TPurposeServiceRec &link : links)
            if (link.PurposeId == purposeId)
                pairs.emplace_back(link.ServiceId, link.ServicePartId);
        return pairs;
    }
};

TEST_F(PurposesDialog, PurposeIsCreatedEditedRefusedAndDeleted)
{
    Open();
    // Groups 1 to 5 hidden; the fixed purpose grey with its suffix; income green.
    const TTreeNode income = Dlg->vst->FindNode(nkAccountGroup, 8);
    ASSERT_NE(income, NoNode);
    EXPECT_EQ(Dlg->vst->FindNode(nkAccountGroup, 2), NoNode);
    const TTreeNode fixed = Dlg->vst->FindNode(nkFixedPurpose, Advances.PurposeId);
    ASSERT_NE(fixed, NoNode);
    EXPECT_EQ(Dlg->vst->Text(fixed, 0), QStringLiteral("Zálohy - (Záloha od vlastníka)"));
    EXPECT_EQ(Dlg->vst->Model()->LookOf(fixed, 0).TextColor, QColor(96, 96, 96));
    EXPECT_EQ(Dlg->vst->Model()->LookOf(income, 0).Background, QColor(228, 255, 229));
    EXPECT_TRUE(Dlg->vst->Model()->LookOf(income, 0).Bold);
    EXPECT_EQ(Dlg->vst->Model()->LookOf(Dlg->vst->FindNode(nkAccountGroup, 12), 0).Background, QColor(255, 232, 226));

    // The fixed purpose shows its computed services and cannot be edited.
    Dlg->vst->Select(fixed);
    EXPECT_TRUE(Dlg->grpbxPurpose->isVisible());
    EXPECT_FALSE(Dlg->actnEdit->isEnabled());
    EXPECT_EQ(Dlg->vstServices->CheckState(ServiceRow(nkService, Water.ServiceId)), Qt::Checked);
    EXPECT_EQ(Dlg->vstServices->CheckState(ServiceRow(nkServicePart, Cold.ServicePartId)), Qt::Unchecked);
    EXPECT_EQ(Dlg->vstServices->CheckState(ServiceRow(nkService, Fund.ServiceId)), Qt::Unchecked);

    // A new purpose of the income group with one part ticked.
    Dlg->vst->Select(income);
    Dlg->actnNew->trigger();
    EXPECT_EQ(Dlg->cboxGroup->currentText(), QStringLiteral("PD - oslobodené do 300000"));
    Dlg->edName->setText(QStringLiteral("Nájom"));
    Click(ServiceRow(nkServicePart, Cold.ServicePartId), Qt::Checked);
    EXPECT_EQ(Dlg->vstServices->CheckState(ServiceRow(nkService, Water.ServiceId)), Qt::PartiallyChecked);
    EXPECT_EQ(Dlg->vstServices->CheckState(ServiceRow(nkServiceGroup, 1)), Qt::PartiallyChecked);
    SaveScreenshot(*Dlg, "purposes-new.png");
    Dlg->btnOK->click();
    EXPECT_TRUE(Messages.empty());
    std::vector<TPurposeRec> stored = StoredPurposes();
    ASSERT_EQ(stored.size(), 2u);
    const TPurposeRec rent = stored[1];
    EXPECT_EQ(rent.Name, QStringLiteral("Nájom"));
    EXPECT_EQ(rent.AccountGroupId, 8);
    EXPECT_EQ(rent.Sequence, 2);
    EXPECT_EQ(StoredLinks(rent.PurposeId),
              (std::vector<std::pair<int32_t, int32_t>>{{Water.ServiceId, Cold.ServicePartId}}));

    // Next to the fixed purpose it cannot move up past it.
    EXPECT_EQ(Dlg->SelectedKey.Id, rent.PurposeId);
    EXPECT_FALSE(Dlg->actnMoveUp->isEnabled());
    EXPECT_FALSE(Dlg->actnMoveDown->isEnabled());

    // Edited: renamed, moved to another income group (last there), the whole water ticked.
    Dlg->actnEdit->trigger();
    Dlg->edName->setText(QStringLiteral("Nájom bytov"));
    Dlg->cboxGroup->setCurrentText(QStringLiteral("PD - oslobodené"));
    Click(ServiceRow(nkService, Water.ServiceId), Qt::Checked);
    Dlg->btnOK->click();
    EXPECT_TRUE(Messages.empty());
    stored = StoredPurposes();
    EXPECT_EQ(stored[1].Name, QStringLiteral("Nájom bytov"));
    EXPECT_EQ(stored[1].AccountGroupId, 10);
    EXPECT_EQ(stored[1].Sequence, 1);
    EXPECT_EQ(StoredLinks(rent.PurposeId), (std::vector<std::pair<int32_t, int32_t>>{{Water.ServiceId, -1}}));

    // An entry booked on the undivided part of water keeps both of its links.
    TBookEntryRec entry;
    entry.BookEntryId = NullId;
    entry.BankAccountId = 0;
    entry.IsIncome = true;
    entry.EntryDate = EncodeDate(2011, 3, 1);
    entry.PurposeId = rent.PurposeId;
    entry.PartnerId = NullId;
    entry.OwnerId = NullId;
    entry.ServicePartId = 0;
    entry.LiabilityId = NullId;
    entry.ReceivableId = NullId;
    entry.Payment = 10;
    InsertBookEntry(TCommitted(), entry);
    InsertServicePayment(TCommitted(), {entry.BookEntryId, Water.ServiceId, 10});
    Dlg->actnEdit->trigger();
    Click(ServiceRow(nkUnbrokenPart, 0), Qt::Unchecked);
    EXPECT_EQ(Dlg->vstServices->CheckState(ServiceRow(nkService, Water.ServiceId)), Qt::PartiallyChecked);
    Dlg->btnOK->click();
    ASSERT_EQ(Messages.size(), 1u);
    EXPECT_EQ(Messages[0].Caption, QStringLiteral("Zápis zamietnutý"));
    EXPECT_EQ(Messages[0].Text, QStringLiteral("Služba \"Voda - (Nečlenené)\" sa používa:   \r\n\n    Peňažný denník"));
    EXPECT_TRUE(Dlg->Modified);
    Dlg->btnCancel->click();
    EXPECT_EQ(StoredLinks(rent.PurposeId), (std::vector<std::pair<int32_t, int32_t>>{{Water.ServiceId, -1}}));

    // Deleting while used is refused; once the entry is gone the purpose goes.
    Dlg->vst->setFocus();
    Dlg->UpdateControls();
    ASSERT_TRUE(Dlg->actnDelete->isEnabled());
    Dlg->actnDelete->trigger();
    ASSERT_EQ(Messages.size(), 3u);
    EXPECT_EQ(Messages[1].Text,
              QStringLiteral("Naozaj chcete vymazať túto účtovnú položku?   \r\n\n    Nájom bytov   "));
    EXPECT_EQ(Messages[2].Text, QStringLiteral("Táto účtovná položka sa používa:   \r\n\n    Peňažný denník"));
    EXPECT_EQ(StoredPurposes().size(), 2u);
    DeleteBookEntry(TCommitted(), entry);
    Dlg->vst->setFocus();
    Dlg->actnDelete->trigger();
    EXPECT_EQ(Messages.size(), 4u);
    EXPECT_EQ(StoredPurposes().size(), 1u);
    EXPECT_TRUE(StoredLinks(rent.PurposeId).empty());

    // A locked year: nothing can be added.
    IsLockedYear = true;
    Dlg->UpdateControls();
    EXPECT_FALSE(Dlg->actnNew->isEnabled());
}

} // namespace

namespace {

// The register in either mode, opened as the journal opens it.
class PurposesOnALaptop : public TAgendaTest, public testing::WithParamInterface<TBookkeeping> {
protected:
    TTestDatabase::Schema DbSchema() const override
    {
        return GetParam() == TBookkeeping::DoubleEntry ? TTestDatabase::Schema::DoubleEntry
                                                       : TTestDatabase::Schema::SingleEntry;
    }
};

// The tool bar's buttons carry the theme's icons and every one of them
// shows, none behind the extension button, on a laptop's screen.
TEST_P(PurposesOnALaptop, EveryToolShowsWithItsIcon)
{
    const TProgramLook look;
    const QString picture = GetParam() == TBookkeeping::DoubleEntry ? QStringLiteral("dpurposes-icons.png")
                                                                    : QStringLiteral("purposes-icons.png");
    OnNextModal(
        [&](TTabDialog *dialog) {
            dialog->FitTo(QRect(QPoint(0, 0), KLaptopArea));
            QCoreApplication::processEvents();
            auto *bar = dialog->findChild<QToolBar *>(QStringLiteral("tbarPurposes"));
            ASSERT_NE(bar, nullptr);
            ASSERT_EQ(bar->actions().size(), 5);
            for (QAction *action : bar->actions()) {
                EXPECT_FALSE(action->icon().isNull()) << action->text().toStdString();
                EXPECT_TRUE(bar->widgetForAction(action)->isVisible()) << action->text().toStdString();
            }
            ExpectShowsWhole(*dialog);
            SaveScreenshot(*dialog, picture);
            dialog->reject();
        },
        DialogHolding<TdlgPurposes>());
    ShowPurposes(nullptr, GetParam());
}

INSTANTIATE_TEST_SUITE_P(BothModes, PurposesOnALaptop,
                         testing::Values(TBookkeeping::SingleEntry, TBookkeeping::DoubleEntry));

} // namespace
