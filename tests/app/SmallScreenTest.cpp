// The program on a laptop's screen of 1366 x 768 pixels, less a task bar of
// 40 and the window's title bar of 30: the owners editor with SIPO and a
// correspondence address shows whole, OK and Cancel included, without
// scrolling; the liabilities tab shows an amount in the ten millions whole.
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
#include "house/Owners.h"
#include "house/PersonsPnl.h"
#include "receivables/documents/DocumentColumns.h"
#include "receivables/liabilities/LiabilitiesTab.h"
#include "tests/app/AppInstallation.h"
#include "tests/support/Screenshot.h"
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

    // The program opened; sipo: the association uses SIPO.
    void OpenProgram(bool sipo)
    {
        App = std::make_unique<TAppInstallation>(QStringLiteral("Dom.d26"), [sipo](TdmDBGlobal &dm) {
            dm.SetSysBoolean(QStringLiteral("IsSipoUsed"), sipo);
        });
        Window = std::make_unique<TfrmMain>(App->Installation, ProgramModules());
        TfrmMain &window = *Window;
        WireOpeningRoad(window);
        EXPECT_LE(window.minimumSizeHint().width(), KLaptopWindow.width());
        EXPECT_LE(window.minimumSizeHint().height(), KLaptopWindow.height());
        window.Create(0);
        window.resize(KLaptopWindow);
        window.show();
        QTRY_VERIFY_WITH_TIMEOUT(window.CurrentModule != miNone || !window.isVisible(), 20000);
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
        liability.InvoiceNr = QStringLiteral("2026-0815");
        liability.VoucherNr = 260001;
        liability.IssueDate = EncodeDate(2026, 3, 2);
        liability.MaturityDate = EncodeDate(2026, 3, 16);
        liability.FromPeriod = EncodeDate(2026, 2, 1);
        liability.Payment = 12345678.90;
        liability.Amount = NullAmount;
        liability.Description = QStringLiteral("Zateplenie domu");
        InsertLiability(&tx, liability);
        tx.Commit();
    }

    window.SwitchModule(miAccounting);
    auto *panel = qobject_cast<TfrmAccountingPnl *>(window.Panel(miAccounting));
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->pgcPages->SetActivePageIndex(apLiabilities));
    QCoreApplication::processEvents();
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

} // namespace
