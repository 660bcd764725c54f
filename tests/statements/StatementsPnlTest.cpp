// The statements module as a user drives it on the house of
// AllocationRunFixture.h: the cost allocation run from its tab with the
// settings asked first, the protocol, the lock, a run with an error, the
// statements of the owners and the year closing, the database after each
// step, and the pictures of the three pages.

#include "AllocationRunFixture.h"

#include "core/ui/PageControl.h"
#include "db/Transaction.h"
#include "db/tables/Messages.h"
#include "db/tables/ServiceClosings.h"
#include "db/tables/Statements.h"
#include "statements/CostAllocSetupDlg.h"
#include "statements/CostAllocations.h"
#include "statements/ProtocolDlg.h"
#include "statements/ProtocolStatus.h"
#include "statements/Statements.h"
#include "statements/StatementsPnl.h"
#include "statements/YearClosing.h"
#include "tests/support/BusyMachineWait.h"
#include "tests/support/CutCells.h"
#include "tests/support/ModalDialog.h"
#include "tests/support/Screenshot.h"

#include <QAbstractItemModel>

#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QGroupBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTest>
#include <QThread>
#include <algorithm>

namespace {

constexpr int KCostAllocationsPage = 0, KStatementsPage = 1, KYearClosingPage = 2;

class TStatementsPnlTest : public TAllocationRunTest {
protected:
    std::unique_ptr<TfrmStatementsPnl> Panel;

    void SetUp() override
    {
        TAllocationRunTest::SetUp();
        DbSettings.CostDiffServiceId = -1; // not chosen yet
    }
    void TearDown() override
    {
        Panel.reset();
        DbSettings.CostDiffServiceId = TDbSettings{}.CostDiffServiceId;
        TAllocationRunTest::TearDown();
    }

    // One line of an owner's statement: its service and figures.
    struct TStatementLine {
        const TServiceRec &Service;
        double Advance, Consumption, Cost;
    };
    // Stores Bielik's statement of these lines (its total the advances less
    // the costs), opens the panel on its statements and gives Bielik's row.
    TTreeNode ShowBielikStatement(const std::vector<TStatementLine> &lines)
    {
        {
            TTransaction tx;
            tx.StartTransaction();
            TStatementRec statement{0, Bielik.OwnerId, 0, QString()};
            for (const TStatementLine &line : lines)
                statement.Difference += line.Advance - line.Cost;
            InsertStatement(&tx, statement);
            for (const TStatementLine &line : lines)
                InsertServiceStatement(
                    &tx, {statement.StatementId, line.Service.ServiceId, line.Advance, line.Consumption, line.Cost});
            tx.Commit();
        }
        Open();
        Panel->pgcPages->SetActivePageIndex(KStatementsPage);
        return Panel->frmStatements->vst->FindNode(nkOwner, Bielik.OwnerId);
    }
    void Open()
    {
        Panel = std::make_unique<TfrmStatementsPnl>();
        Panel->resize(1180, 640);
        Panel->show();
        QApplication::setActiveWindow(Panel.get());
        Panel->ShowModule();
    }
    TfrmCostAllocations *Allocations() const { return Panel->frmCostAllocations; }
    bool YearClosingShown() const { return Panel->pgcPages->TabBar()->isTabVisible(KYearClosingPage); }

    // Runs the allocation; the settings open first when no service of the
    // cent differences is chosen, and take the step of 1,00 €.
    void Reallocate(bool settingsFirst)
    {
        if (settingsFirst)
            OnNextModal([](TdlgCostAllocSetup *dialog) {
                QComboBox *steps = dialog->cboxRoundingPrecision;
                EXPECT_EQ(dialog->cboxCostDiffService->currentText(),
                          QStringLiteral("Fond opráv")); // the only candidate
                steps->setCurrentIndex(steps->findText(QStringLiteral("1,00 €")));
                dialog->btnOK->click();
            });
        Allocations()->btnReallocate->click();
    }

    static void WaitFor(const std::function<bool()> &done)
    {
        QDeadlineTimer deadline(KBusyMachineWait);
        while (!done() && !deadline.hasExpired()) {
            QApplication::processEvents();
            QThread::msleep(10);
        }
    }

    QString CostCell(TNodeKind kind, int32_t id, int column) const
    {
        const TTreeNode row = Allocations()->vst->FindNode(kind, id);
        return row == NoNode ? QStringLiteral("(no row)") : Allocations()->vst->Text(row, column);
    }
};

TEST_F(TStatementsPnlTest, AllocateLookAtTheProtocolUnlockAndAllocateAgain)
{
    Open();
    EXPECT_EQ(Panel->ActiveTab(), Allocations());
    EXPECT_EQ(Panel->Tabs().size(), 3u);
    EXPECT_FALSE(YearClosingShown());
    EXPECT_FALSE(Allocations()->pnlProtocol->btnProtocol->isEnabled()); // no protocol yet
    EXPECT_EQ(Allocations()->vst->NodeCount(), 0);
    ASSERT_TRUE(Allocations()->btnReallocate->isEnabled());

    // The settings ask for the service of the cent differences, then the run goes.
    Reallocate(true);
    EXPECT_EQ(DbSettings.CostDiffServiceId, Fund.ServiceId);
    EXPECT_EQ(DbSettings.StatementRoundingPrecision, 100);
    EXPECT_EQ(Db->Dm().GetSysInteger(QStringLiteral("CostDiffServiceId"), -1), Fund.ServiceId);
    EXPECT_EQ(Db->Dm().GetSysInteger(QStringLiteral("StatementRoundingPrecision"), 0), 100);
    TCostList costs;
    GetCosts(&costs);
    ASSERT_EQ(costs.size(), 4u);
    EXPECT_TRUE(IsLockedYear);
    EXPECT_TRUE(IsClosedYear);
    EXPECT_TRUE(Panel->imgIsLocked->isVisibleTo(Panel.get()));
    EXPECT_TRUE(YearClosingShown());
    EXPECT_FALSE(Allocations()->btnReallocate->isEnabled());
    EXPECT_EQ(Allocations()->btnLock->text(), QStringLiteral("Odomknúť databázu"));
    EXPECT_EQ(Allocations()->pnlProtocol->Ranking(), 0);
    EXPECT_TRUE(Allocations()->pnlProtocol->btnProtocol->isEnabled());

    // The tree: the water's sums and its key by the meters (150 / 145 m3).
    EXPECT_EQ(CostCell(nkService, Water.ServiceId, 1), QStringLiteral("150,00 m3"));
    EXPECT_EQ(CostCell(nkService, Water.ServiceId, 2), QStringLiteral("600,00 €"));
    EXPECT_EQ(CostCell(nkService, Water.ServiceId, 4), QStringLiteral("149,99 m3"));
    EXPECT_EQ(CostCell(nkService, Water.ServiceId, 5), QStringLiteral("600,01 €"));
    EXPECT_EQ(CostCell(nkService, Water.ServiceId, 6), QStringLiteral("-0,01 €"));
    EXPECT_EQ(CostCell(nkService, Lift.ServiceId, 3), QStringLiteral(" ")); // no consumption, no price
    EXPECT_EQ(CostCell(nkCost, costs[3].CostId, 0), QStringLiteral("  100% => Vodomer SV"));
    EXPECT_EQ(CostCell(nkCost, costs[3].CostId, 3), QStringLiteral("145,000 m3"));
    EXPECT_EQ(CostCell(nkCost, costs[3].CostId, 4), QStringLiteral("k = 1,034"));
    EXPECT_EQ(CostCell(nkCost, costs[1].CostId, 4), QStringLiteral("112,00 GJ")); // a key of two
    EXPECT_EQ(Allocations()->vst->FindNode(nkService, Fund.ServiceId), NoNode);   // no cost rows
    // The two-line captions stand centred over their right-aligned numbers; the first is left-aligned.
    const QAbstractItemModel *costModel = Allocations()->vst->model();
    EXPECT_EQ(costModel->headerData(0, Qt::Horizontal, Qt::TextAlignmentRole).toInt(),
              int(Qt::AlignLeft | Qt::AlignVCenter));
    EXPECT_EQ(costModel->headerData(2, Qt::Horizontal, Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));
    EXPECT_EQ(costModel->data(costModel->index(0, 2), Qt::TextAlignmentRole).toInt(),
              int(Qt::AlignRight | Qt::AlignVCenter));
    SaveScreenshot(*Panel, "statements-cost-allocations.png");

    OnNextModal([](TdlgProtocol *dialog) {
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Protokol - Rozúčtovanie nákladov"));
        dialog->accept();
    });
    Allocations()->pnlProtocol->btnProtocol->click();

    // Unlocking asks (answered Yes) and opens the year again.
    Messages.clear();
    Allocations()->btnLock->click();
    ASSERT_EQ(Messages.size(), 1u);
    EXPECT_TRUE(Messages[0].Text.contains(QStringLiteral("Naozaj chcete databázu odomknúť?")));
    EXPECT_FALSE(IsLockedYear);
    EXPECT_FALSE(IsClosedYear);
    EXPECT_FALSE(Db->Dm().GetSysBoolean(QStringLiteral("IsLockedYear"), true));
    EXPECT_TRUE(Allocations()->btnReallocate->isEnabled());
    EXPECT_EQ(Allocations()->btnLock->text(), QStringLiteral("Uzamknúť databázu"));

    // The settings chosen stay; a run with an error does not lock and
    // hides the closing.
    Db->Exec(QStringLiteral("delete from AdvancePlans where OwnerId = %1").arg(Varga.OwnerId));
    Allocations()->Activate();
    Reallocate(false);
    EXPECT_EQ(Allocations()->pnlProtocol->Ranking(), 3);
    EXPECT_FALSE(IsLockedYear);
    EXPECT_FALSE(Db->Dm().GetSysBoolean(QStringLiteral("IsLockedYear"), true));
    EXPECT_FALSE(YearClosingShown());
    EXPECT_TRUE(Allocations()->btnReallocate->isEnabled());
}

// Without a service that may take the cent differences the settings open,
// refuse the empty choice, and no run starts.
TEST_F(TStatementsPnlTest, NoRunWithoutAServiceOfTheCentDifferences)
{
    Db->Exec(QStringLiteral("update Services set IsAllocable = 1 where ServiceId = %1").arg(Fund.ServiceId));
    Open();
    OnNextModal([this](TdlgCostAllocSetup *dialog) {
        EXPECT_EQ(dialog->cboxCostDiffService->count(), 0);
        dialog->btnOK->click();
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(LastMessage().Caption, QStringLiteral("Zápis zamietnutý"));
        dialog->reject();
    });
    Allocations()->btnReallocate->click();
    TCostList costs;
    GetCosts(&costs);
    EXPECT_TRUE(costs.empty());
    EXPECT_EQ(GetMaxMessageRanking(AllocationProtocol), -1);
    EXPECT_FALSE(IsLockedYear);
}

TEST_F(TStatementsPnlTest, TheStatementsOfTheOwners)
{
    DbSettings.CostDiffServiceId = Fund.ServiceId;
    DbSettings.StatementRoundingPrecision = 100;
    ASSERT_TRUE(Run().Committed);
    Open();
    Panel->pgcPages->SetActivePageIndex(KStatementsPage);
    TfrmStatements *tab = Panel->frmStatements;
    ASSERT_EQ(Panel->ActiveTab(), tab);

    // Every ownership with a statement and its difference; Bielik has none.
    const std::pair<const TOwnerRec *, const char *> differences[] = {
        {&Novak, "371,00 "}, {&Horvath, "-71,00 "}, {&Kovac, "90,00 "}, {&Toth, "131,00 "}, {&Varga, "-321,00 "}};
    for (const auto &[owner, text] : differences) {
        const TTreeNode row = tab->vst->FindNode(nkOwner, owner->OwnerId);
        ASSERT_NE(row, NoNode) << owner->OwnerId;
        EXPECT_EQ(tab->vst->Text(row, 1), QString::fromUtf8(text));
    }
    EXPECT_EQ(tab->vst->FindNode(nkOwner, Bielik.OwnerId), NoNode);
    EXPECT_NE(tab->vst->FindNode(nkRoom, Flat[1].RoomId), NoNode);
    EXPECT_FALSE(tab->grpbxStatement->isVisible());

    // Novák's statement: his three services, the rounding of 371 - 370,86
    // and the total.
    tab->vst->Select(tab->vst->FindNode(nkOwner, Novak.OwnerId));
    EXPECT_TRUE(tab->grpbxStatement->isVisible());
    EXPECT_EQ(CurrentOwnerId, -1); // carried only when the tab is left
    const TTreeNode water = tab->vstStatement->FindNode(nkServiceStatement, Water.ServiceId);
    ASSERT_NE(water, NoNode);
    EXPECT_EQ(tab->vstStatement->Text(water, 1), QStringLiteral("270,00"));
    EXPECT_EQ(tab->vstStatement->Text(water, 2), QStringLiteral("124,14"));
    EXPECT_EQ(tab->vstStatement->Text(water, 3), QStringLiteral("145,86 "));
    const TTreeNode rounding = tab->vstStatement->FindNode(nkStatementRounding, tab->Statement.StatementId);
    ASSERT_NE(rounding, NoNode);
    EXPECT_EQ(tab->vstStatement->Text(rounding, 1), QStringLiteral("Zaokrúhlenie:"));
    EXPECT_EQ(tab->vstStatement->Text(rounding, 3), QStringLiteral("0,14 "));
    const TTreeNode total = tab->vstStatement->FindNode(nkStatementDifference, tab->Statement.StatementId);
    ASSERT_NE(total, NoNode);
    EXPECT_EQ(tab->vstStatement->Text(total, 3), QStringLiteral("371,00 "));
    SaveScreenshot(*Panel, "statements-statements.png");

    // Leaving the tab carries the owner to the other tabs of the house.
    Panel->pgcPages->SetActivePageIndex(KCostAllocationsPage);
    EXPECT_EQ(CurrentOwnerId, Novak.OwnerId);
}

// Amounts of a thousand and more in the statement's lines, its total and
// the owner's row: every amount with the thousands space.
// Insert in a tab that offers no "Nový" starts no edit: its list stays
// live and nothing is left to save.
TEST_F(TStatementsPnlTest, InsertStartsNoEditInATabWithoutNew)
{
    DbSettings.CostDiffServiceId = Fund.ServiceId;
    ASSERT_TRUE(Run().Committed);
    Open();
    const struct {
        int Page;
        TfrmTab *Tab;
        TTreeList *Tree;
    } pages[] = {{KCostAllocationsPage, Allocations(), Allocations()->vst},
                 {KStatementsPage, Panel->frmStatements, Panel->frmStatements->vst}};
    for (const auto &page : pages) {
        SCOPED_TRACE(page.Page);
        Panel->pgcPages->SetActivePageIndex(page.Page);
        ASSERT_EQ(Panel->ActiveTab(), page.Tab);
        page.Tree->setFocus();
        QTest::keyClick(page.Tree, Qt::Key_Insert);
        EXPECT_FALSE(page.Tab->Modified);
        EXPECT_TRUE(page.Tree->isEnabled());
        EXPECT_TRUE(page.Tab->FormCloseQuery());
    }
}

TEST_F(TStatementsPnlTest, EveryAmountOfTheStatementTakesTheThousandsSpace)
{
    const TTreeNode owner = ShowBielikStatement({{Water, 8640, 105.5, 7249.40}, {Heating, 12000, 0, 13234.56}});
    ASSERT_NE(owner, NoNode);
    TfrmStatements *tab = Panel->frmStatements;
    EXPECT_EQ(tab->vst->Text(owner, 1), QStringLiteral("156,04 "));
    tab->vst->Select(owner);
    const struct {
        const TServiceRec *Service;
        const char *Advance, *Cost, *Difference;
    } lines[] = {{&Water, "8\u00a0640,00", "7\u00a0249,40", "1\u00a0390,60 "},
                 {&Heating, "12\u00a0000,00", "13\u00a0234,56", "-1\u00a0234,56 "}};
    for (const auto &line : lines) {
        const TTreeNode row = tab->vstStatement->FindNode(nkServiceStatement, line.Service->ServiceId);
        ASSERT_NE(row, NoNode) << line.Advance;
        EXPECT_EQ(tab->vstStatement->Text(row, 1), QString::fromUtf8(line.Advance));
        EXPECT_EQ(tab->vstStatement->Text(row, 2), QString::fromUtf8(line.Cost));
        EXPECT_EQ(tab->vstStatement->Text(row, 3), QString::fromUtf8(line.Difference));
    }
    SaveScreenshot(*Panel, "statements-statement-thousands.png");
}

// Amounts of millions in the statement's lines, its total and the owner's
// row show whole in their columns.
TEST_F(TStatementsPnlTest, AmountsOfMillionsShowWhole)
{
    const TTreeNode owner =
        ShowBielikStatement({{Water, 1234567.89, 105.5, 5555555.55}, {Heating, 1234567.89, 0, 6790123.44}});
    ASSERT_NE(owner, NoNode);
    TfrmStatements *tab = Panel->frmStatements;
    tab->vst->Select(owner);
    QCoreApplication::processEvents();
    EXPECT_EQ(tab->vst->Text(owner, 1), QStringLiteral("-9\u00a0876\u00a0543,21 "));
    for (const TTreeList *list : {tab->vst, tab->vstStatement}) {
        SCOPED_TRACE(list->objectName().toStdString());
        const QStringList cut = CutCells(*list).filter(QRegularExpression(QStringLiteral(" @ [1-3]$")));
        EXPECT_TRUE(cut.isEmpty()) << cut.join(u'\n').toStdString();
    }
    SaveScreenshot(*Panel, "statements-statement-millions.png");
}

TEST_F(TStatementsPnlTest, TheClosingRunsOnceWhenItsPageIsFirstShown)
{
    DbSettings.CostDiffServiceId = Fund.ServiceId;
    DbSettings.StatementRoundingPrecision = 100;
    ASSERT_TRUE(Run().Committed);
    Open();
    ASSERT_TRUE(YearClosingShown()); // the year is closed
    Panel->pgcPages->SetActivePageIndex(KYearClosingPage);
    TfrmYearClosing *tab = Panel->frmYearClosing;
    WaitFor([] { return ServiceClosingsExist(2011); });
    ASSERT_TRUE(ServiceClosingsExist(2011));
    WaitFor([tab] { return tab->vst->NodeCount() > 0; });
    EXPECT_EQ(tab->pnlProtocol->Ranking(), 1);
    EXPECT_TRUE(tab->btnConvertYear->isEnabled());

    const auto closing = std::find_if(tab->Closings.begin(), tab->Closings.end(),
                                      [&](const TServiceClosingRec &c) { return c.ServiceId == Fund.ServiceId; });
    ASSERT_NE(closing, tab->Closings.end());
    const TTreeNode fund = tab->vst->FindNode(nkClosingFirst, closing->ServiceClosingId);
    ASSERT_NE(fund, NoNode);
    EXPECT_EQ(tab->vst->Text(fund, 0), QStringLiteral("Fond opráv"));
    EXPECT_EQ(tab->vst->Text(fund, 2), QStringLiteral("Zaokr.:   0,01"));
    EXPECT_EQ(tab->vst->Text(fund, 4), QStringLiteral("Spolu:   0,01"));
    EXPECT_EQ(tab->vst->model()->headerData(4, Qt::Horizontal, Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));
    SaveScreenshot(*Panel, "statements-year-closing.png");

    // A second activation finds the rows and does not run again.
    TMessageList before;
    GetMessages(YearClosingProtocol, &before);
    ASSERT_FALSE(before.empty());
    Panel->pgcPages->SetActivePageIndex(KStatementsPage);
    Panel->pgcPages->SetActivePageIndex(KYearClosingPage);
    QThread::msleep(150);
    QApplication::processEvents();
    TMessageList after;
    GetMessages(YearClosingProtocol, &after);
    ASSERT_EQ(after.size(), before.size());
    EXPECT_EQ(after.front().MessageId, before.front().MessageId);
}

} // namespace
