// The program on a laptop's screen of 1366 x 768 pixels, less a task bar of
// 40 and the window's title bar of 30: the owners editor with SIPO and a
// correspondence address shows whole, OK and Cancel included, without
// scrolling; the liabilities tab shows an amount in the ten millions whole;
// the lists show the longest names and invoice numbers whole.
// Pictures of the window are saved to be looked at.
#include "app/ProgramModules.h"
#include "bookkeeping/AccountingPnl.h"
#include "core/base/Calendar.h"
#include "core/state/Installation.h"
#include "core/ui/MessageBox.h"
#include "core/ui/PageControl.h"
#include "core/ui/SlovakLook.h"
#include "db/DBGlobal.h"
#include "db/Transaction.h"
#include "db/schema/NewDatabase.h"
#include "db/tables/Entries.h"
#include "db/tables/Liabilities.h"
#include "db/tables/Partners.h"
#include "db/tables/Rooms.h"
#include "db/tables/Services.h"
#include "db/tables/Statements.h"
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
#include "tests/app/AppInstallation.h"
#include "tests/support/AdvancePlanRows.h"
#include "tests/support/BusyMachineWait.h"
#include "tests/support/CutCells.h"
#include "tests/support/ModalDialog.h"
#include "tests/support/Screenshot.h"
#include "tests/support/ServiceRows.h"
#include "tests/support/SmallHouse.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QHeaderView>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>

namespace {

const QSize KLaptopWindow(1366, 768 - 40 - 30);
// The same on the smallest screen the program is used on, 1024 x 768.
const QSize KSmallestWindow(1024, 768 - 40 - 30);

// The main window of the size above over an association's new database
// (single entry, opened as the recent file), every message box answered OK
// and remembered.
class SmallScreen : public ::testing::Test {
protected:
    std::vector<TMessageRequest> Boxes;
    TScopedMessageHook Hook{[this](const TMessageRequest &request) {
        Boxes.push_back(request);
        return TMsgResult::OK;
    }};
    std::unique_ptr<TAppInstallation> App;
    std::unique_ptr<TfrmMain> Window;

    void SetUp() override { ApplySlovakLook(*qobject_cast<QApplication *>(QCoreApplication::instance())); }
    void TearDown() override
    {
        if (Window)
            Window->close();
        Window.reset();
        if (dmDBGlobal)
            dmDBGlobal->Disconnect();
        App.reset();
    }

    // The module's panel shown at that page; nullptr (a failure) when it is
    // not of that kind.
    template <class TPanel> TPanel *ShowPage(TModuleId module, int page)
    {
        Window->SwitchModule(module);
        auto *panel = qobject_cast<TPanel *>(Window->Panel(module));
        EXPECT_NE(panel, nullptr);
        if (panel) {
            EXPECT_TRUE(panel->pgcPages->SetActivePageIndex(page));
        }
        QCoreApplication::processEvents();
        return panel;
    }

    // A liability of 12 345 678,90 of a new partner with that invoice number.
    static TLiabilityRec StoreLiability(const QString &invoiceNr)
    {
        TTransaction tx;
        tx.StartTransaction();
        TPartnerRec partner;
        partner.PartnerId = -1;
        partner.Name = QStringLiteral("Stavebná firma, s.r.o.");
        InsertPartner(&tx, partner);
        TLiabilityRec liability;
        liability.LiabilityId = -1;
        liability.PartnerId = partner.PartnerId;
        liability.ServiceId = -1;
        liability.InvoiceNr = invoiceNr;
        liability.VoucherNr = 260001;
        liability.IssueDate = EncodeDate(2026, 3, 2);
        liability.MaturityDate = EncodeDate(2026, 3, 16);
        liability.FromPeriod = EncodeDate(2026, 2, 1);
        liability.Payment = 12345678.90;
        liability.Amount = NullAmount;
        liability.Description = QStringLiteral("Zateplenie domu");
        InsertLiability(&tx, liability);
        tx.Commit();
        return liability;
    }

    // An owner with the longest name in flat 7 of "Lipová 12" from January
    // and his statement of the one service (metered in m3) with its advance
    // and cost.
    static TOwnerRec StoreStatementOfTheLongestName(TServiceRec &service, double advance, double cost)
    {
        const TDateTime january = EncodeDate(2026, 1, 1);
        const TRoomRec flat =
            ARoom(AnEntry(QStringLiteral("Lipová 12")).EntryId, QStringLiteral("7"), 1, rtFlat, january);
        const TOwnerRec owner = AnOwner(ALongestNamedPerson().PersonId, flat.RoomId, january);
        service.MeasuringUnit = QStringLiteral("m3");
        service.FromDate = january;
        TStatementRec statement{0, owner.OwnerId, advance - cost, QString()};
        TTransaction tx;
        tx.StartTransaction();
        UpdateService(&tx, service);
        InsertStatement(&tx, statement);
        InsertServiceStatement(&tx, {statement.StatementId, service.ServiceId, advance, 5, cost});
        tx.Commit();
        return owner;
    }

    // The program opened in a window of that size; sipo: the association
    // uses SIPO.
    void OpenProgram(bool sipo, QSize size = KLaptopWindow)
    {
        App = std::make_unique<TAppInstallation>(QStringLiteral("Dom.d26"), [sipo](TdmDBGlobal &dm) {
            dm.SetSysBoolean(QStringLiteral("IsSipoUsed"), sipo);
        });
        Window = std::make_unique<TfrmMain>(App->Installation, ProgramModules());
        TfrmMain &window = *Window;
        WireOpeningRoad(window);
        EXPECT_LE(window.minimumSizeHint().width(), size.width());
        EXPECT_LE(window.minimumSizeHint().height(), size.height());
        window.Create(0);
        window.resize(size);
        window.show();
        QTRY_VERIFY_WITH_TIMEOUT(window.CurrentModule != miNone || !window.isVisible(), KBusyMachineWaitMs);
        ASSERT_TRUE(window.isVisible());
    }
};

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
    OnNextModal([](QDialog *d) {
        auto *dialog = qobject_cast<TLiabilityDlg *>(d);
        ASSERT_NE(dialog, nullptr);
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
