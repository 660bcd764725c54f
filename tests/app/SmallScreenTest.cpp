// The program on a laptop's screen of 1366 x 768 pixels, less a task bar of
// 40 and the window's title bar of 30: the owners editor with SIPO and a
// correspondence address shows whole, OK and Cancel included, without
// scrolling; the liabilities tab shows an amount in the ten millions whole;
// the lists show the longest names and invoice numbers whole.
// Pictures of the window are saved to be looked at.
#include "bookkeeping/AccountingPnl.h"
#include "house/Owners.h"
#include "house/PersonsPnl.h"
#include "receivables/documents/DocumentColumns.h"
#include "receivables/liabilities/LiabilitiesTab.h"
#include "receivables/liabilities/LiabilityDlg.h"
#include "services/AdvancePlans.h"
#include "services/AdvancesPnl.h"
#include "statements/Consumptions.h"
#include "statements/ConsumptionsPnl.h"
#include "statements/Statements.h"
#include "statements/StatementsPnl.h"
#include "tests/app/SmallScreenFixture.h"
#include "tests/support/AdvancePlanRows.h"
#include "tests/support/CutCells.h"
#include "tests/support/ModalDialog.h"
#include "tests/support/Screenshot.h"
#include "tests/support/ServiceRows.h"

#include <QAction>
#include <QCheckBox>
#include <QHeaderView>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>

namespace {

TEST_F(SmallScreen, TheOwnersEditorWithSipoShowsWholeInTheMainWindow)
{
    OpenProgram(true);
    ASSERT_FALSE(HasFatalFailure());
    TfrmMain &window = *Window;
    const TRoomRec flat =
        ARoom(AnEntry(QStringLiteral("Lipová 12")).EntryId, QStringLiteral("7"), 1, rtFlat, EncodeDate(2026, 1, 1));

    window.SwitchModule(miPersons);
    auto *panel = qobject_cast<TfrmPersonsPnl *>(window.Panel(miPersons));
    ASSERT_NE(panel, nullptr);
    TfrmOwners *tab = panel->frmOwners;
    tab->vst->Select(tab->vst->FindNode(nkRoom, flat.RoomId));
    tab->actnNew->trigger();
    ASSERT_TRUE(tab->chkbxSipo->isVisible());
    tab->chkbxSipo->click();
    tab->chkbxAddress->click();
    QCoreApplication::processEvents();
    ASSERT_EQ(window.size(), KLaptopWindow);

    const auto *editor = tab->pnlForm->findChild<QScrollArea *>(QStringLiteral("sbxEditor"));
    ASSERT_NE(editor, nullptr);
    EXPECT_LE(editor->widget()->sizeHint().height(), editor->viewport()->height());
    EXPECT_EQ(editor->verticalScrollBar()->maximum(), 0);
    const QRect ok(tab->btnOK->mapTo(editor->viewport(), QPoint(0, 0)), tab->btnOK->size());
    EXPECT_TRUE(editor->viewport()->rect().contains(ok));
    SaveScreenshot(window, QStringLiteral("owners-on-laptop.png"));
    EXPECT_TRUE(Boxes.empty()) << Boxes.front().Text.toStdString();
    tab->btnCancel->click();
}

// The amount columns of the liabilities tab are wide enough for
// 12 345 678,90: neither "Suma" nor "Zostáva uhradiť" elides it.
TEST_F(SmallScreen, TheLiabilitiesTabShowsAnAmountInTheTenMillionsWhole)
{
    OpenProgram(false);
    ASSERT_FALSE(HasFatalFailure());
    TfrmMain &window = *Window;
    StoreLiability(QStringLiteral("2026-0815"));

    auto *panel = ShowPage<TfrmAccountingPnl>(miAccounting, apLiabilities);
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(window.size(), KLaptopWindow);
    TTreeList *list = panel->frmLiabilities->vst;
    ASSERT_EQ(list->NodeCount(), 1);
    const QString amount = QStringLiteral("12 345 678,90");
    const int margins = 2 * (list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1);
    const TDocumentColumns &columns = DocumentColumnsOf(TBookkeeping::SingleEntry);
    for (const TDocumentColumn column : {TDocumentColumn::Payment, TDocumentColumn::Remaining}) {
        const int index = columns.ColumnOf(column);
        QString shown = list->model()->index(0, index).data().toString();
        EXPECT_EQ(shown.remove(QChar(0xA0)).remove(QLatin1Char(' ')), QStringLiteral("12345678,90"));
        EXPECT_GE(list->header()->sectionSize(index) - margins, list->fontMetrics().horizontalAdvance(amount))
            << columns.Captions[index];
    }
    SaveScreenshot(window, QStringLiteral("liabilities-on-laptop.png"));
    EXPECT_TRUE(Boxes.empty()) << Boxes.front().Text.toStdString();
}

// An owner with the longest name the person's fields hold shows whole in
// the lists of the plans, the consumptions and the statements; an invoice
// number of its 15 characters in the liabilities' list and in the
// liability's dialog.
TEST_F(SmallScreen, TheListsShowLongNamesAndInvoiceNumbersWhole)
{
    OpenProgram(false);
    ASSERT_FALSE(HasFatalFailure());
    TfrmMain &window = *Window;
    TServiceRec water = AService(1, QStringLiteral("Studená voda a stočné v bytoch"), 1);
    const TOwnerRec owner = StoreStatementOfTheLongestName(water, 100, 87.5);
    StoreLiability(QStringLiteral("A2008/000123456"));
    // The lists show every text whole; the window's picture "<screen>-on-laptop.png".
    const auto expectWhole = [&](std::initializer_list<const TTreeList *> lists, const char *screen) {
        for (const TTreeList *list : lists) {
            const QStringList cut = CutCells(*list);
            EXPECT_TRUE(cut.isEmpty()) << screen << ": " << cut.join(u'\n').toStdString();
        }
        SaveScreenshot(window, QStringLiteral("%1-on-laptop.png").arg(QLatin1String(screen)));
    };

    auto *advances = ShowPage<TfrmAdvancesPnl>(miAdvances, 1);
    ASSERT_NE(advances, nullptr);
    ASSERT_NE(advances->frmAdvancePlans->vst->FindNode(nkOwner, owner.OwnerId), NoNode);
    expectWhole({advances->frmAdvancePlans->vst}, "plans");

    auto *consumptions = ShowPage<TfrmConsumptionsPnl>(miConsumptions, 1);
    ASSERT_NE(consumptions, nullptr);
    TfrmConsumptions *lines = consumptions->frmConsumptions;
    lines->vst->Select(lines->vst->FindNode(nkService, water.ServiceId));
    QCoreApplication::processEvents();
    ASSERT_NE(lines->vstConsumptions->FindNode(nkConsumption, owner.OwnerId), NoNode);
    expectWhole({lines->vstConsumptions}, "consumptions");

    auto *statements = ShowPage<TfrmStatementsPnl>(miStatements, 1);
    ASSERT_NE(statements, nullptr);
    TfrmStatements *tab = statements->frmStatements;
    tab->vst->Select(tab->vst->FindNode(nkOwner, owner.OwnerId));
    QCoreApplication::processEvents();
    ASSERT_EQ(tab->vst->Data(tab->vst->Selected()).Id, owner.OwnerId);
    expectWhole({tab->vst, tab->vstStatement}, "statements");

    auto *accounting = ShowPage<TfrmAccountingPnl>(miAccounting, apLiabilities);
    ASSERT_NE(accounting, nullptr);
    TLiabilitiesTab *documents = accounting->frmLiabilities;
    ASSERT_EQ(documents->vst->NodeCount(), 1);
    expectWhole({documents->vst}, "liabilities-invoice");
    documents->vst->Select(documents->vst->First());
    OnNextModal([](TLiabilityDlg *dialog) {
        EXPECT_EQ(dialog->edInvoiceNr->text(), QStringLiteral("A2008/000123456"));
        EXPECT_FALSE(EditCutsText(*dialog->edInvoiceNr));
        SaveScreenshot(*dialog, QStringLiteral("liability-dialog-on-laptop.png"));
        dialog->reject();
    });
    documents->actnEdit->trigger();
    EXPECT_TRUE(Boxes.empty()) << Boxes.front().Text.toStdString();
}

// The statements tab beside an owner with the longest name and a service
// with a name of its forty characters: every difference of the house tree
// and every amount of the owner's statement shows whole and in view, without
// scrolling sideways, and so do the names (a name too long for its column
// would be cut, never an amount).
TEST_F(SmallScreen, TheStatementsShowEveryAmountBesideTheLongestNames)
{
    OpenProgram(false);
    ASSERT_FALSE(HasFatalFailure());
    TfrmMain &window = *Window;
    TServiceRec water = AService(1, QStringLiteral("Studená voda a stočné v bytoch, garážach"), 1);
    ASSERT_EQ(water.Name.size(), 40);
    const TOwnerRec owner = StoreStatementOfTheLongestName(water, 123456.78, 135802.45);

    auto *statements = ShowPage<TfrmStatementsPnl>(miStatements, 1);
    ASSERT_NE(statements, nullptr);
    ASSERT_EQ(window.size(), KLaptopWindow);
    TfrmStatements *tab = statements->frmStatements;
    tab->vst->Select(tab->vst->FindNode(nkOwner, owner.OwnerId));
    QCoreApplication::processEvents();
    ASSERT_EQ(tab->vst->Data(tab->vst->Selected()).Id, owner.OwnerId);
    for (const TTreeList *list : {tab->vst, tab->vstStatement}) {
        SCOPED_TRACE(list->objectName().toStdString());
        EXPECT_EQ(CellsOutOfView(*list).join(u'\n'), QString());
        EXPECT_EQ(list->horizontalScrollBar()->maximum(), 0);
        EXPECT_EQ(CutCells(*list).join(u'\n'), QString());
    }
    EXPECT_EQ(tab->vst->Text(tab->vst->Selected(), 1).trimmed().remove(QChar(0xA0)).remove(u' '),
              QStringLiteral("-12345,67"));
    SaveScreenshot(window, QStringLiteral("statements-amounts-on-laptop.png"));
    EXPECT_TRUE(Boxes.empty()) << Boxes.front().Text.toStdString();
}

// On the smallest screen an owner's plan of ordinary amounts shows its
// prices, quantities, advances and "Spolu:" with the total whole and in
// view, without a scroll bar across its lines.
TEST_F(SmallScreen, APlanShowsItsAdvancesAndTotalWithoutScrollingOnTheSmallestScreen)
{
    OpenProgram(false, KSmallestWindow);
    ASSERT_FALSE(HasFatalFailure());
    TfrmMain &window = *Window;
    const TDateTime january = EncodeDate(2026, 1, 1);
    const TRoomRec flat = ARoom(AnEntry(QStringLiteral("Lipová 12")).EntryId, QStringLiteral("7"), 1, rtFlat, january);
    const TOwnerRec owner =
        AnOwner(APerson(QStringLiteral("Kováčová"), QStringLiteral("Mária")).PersonId, flat.RoomId, january);
    const TServiceRec heating = AService(1, QStringLiteral("Teplo a teplá voda"), 1);
    const TServiceRec fund = AService(2, QStringLiteral("Fond opráv"), 2);
    const TServiceRec management = AService(3, QStringLiteral("Správa domu"), 3);
    StoreAdvancePlan(owner.OwnerId, january,
                     {{heating.ServiceId, 1234.56}, {fund.ServiceId, 85.2}, {management.ServiceId, 12}});

    auto *advances = ShowPage<TfrmAdvancesPnl>(miAdvances, 1);
    ASSERT_NE(advances, nullptr);
    ASSERT_EQ(window.size(), KSmallestWindow);
    TfrmAdvancePlans *plans = advances->frmAdvancePlans;
    const TTreeNode planRow = plans->vst->FindNode(nkOwner, owner.OwnerId);
    ASSERT_NE(planRow, NoNode);
    ASSERT_EQ(plans->vst->Children(planRow).size(), 1u);
    plans->vst->Select(plans->vst->Children(planRow).front());
    QCoreApplication::processEvents();
    TTreeList *lines = plans->vstServiceAdvances;
    ASSERT_TRUE(lines->isVisible());
    EXPECT_EQ(lines->Text(lines->FindNode(nkTotal, 0), 2).trimmed(), QStringLiteral("Spolu:"));
    EXPECT_EQ(lines->horizontalScrollBar()->maximum(), 0);
    EXPECT_EQ(CellsOutOfView(*lines).join(u'\n'), QString());
    EXPECT_EQ(CutCells(*lines).join(u'\n'), QString());
    EXPECT_EQ(CutCells(*plans->vst).join(u'\n'), QString());
    SaveScreenshot(window, QStringLiteral("plan-on-smallest-screen.png"));
    EXPECT_TRUE(Boxes.empty()) << Boxes.front().Text.toStdString();
}

} // namespace
