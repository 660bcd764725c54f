#pragma once
// The program's main window on a small screen over an association's new
// database: the window sizes of a laptop's screen and of the smallest screen
// the program is used on, the fixture that opens the program in one of
// them, and the rows its tests store.

#include "app/ProgramModules.h"
#include "core/base/Calendar.h"
#include "core/ui/MessageBox.h"
#include "core/ui/PageControl.h"
#include "core/ui/SlovakLook.h"
#include "db/DBGlobal.h"
#include "db/Transaction.h"
#include "db/tables/Liabilities.h"
#include "db/tables/Partners.h"
#include "db/tables/Services.h"
#include "db/tables/Statements.h"
#include "tests/app/AppInstallation.h"
#include "tests/support/BusyMachineWait.h"
#include "tests/support/SmallHouse.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

// A laptop's screen of 1366 x 768 pixels, less a task bar of 40 and the
// window's title bar of 30.
inline const QSize KLaptopWindow(1366, 768 - 40 - 30);
// The same on the smallest screen the program is used on, 1024 x 768.
inline const QSize KSmallestWindow(1024, 768 - 40 - 30);

// The main window of one of the sizes above over an association's new
// database (single entry unless told, opened as the recent file), every message box
// answered OK and remembered.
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

    // An ownership of flat 7 of "Lipová 12" by the person from January 2026.
    static TOwnerRec StoreOwnerOfFlat7(const TPersonRec &person)
    {
        const TDateTime january = EncodeDate(2026, 1, 1);
        const TRoomRec flat =
            ARoom(AnEntry(QStringLiteral("Lipová 12")).EntryId, QStringLiteral("7"), 1, rtFlat, january);
        return AnOwner(person.PersonId, flat.RoomId, january);
    }

    // The owner's statement of the services (metered in m3, from January),
    // each with its advance and cost.
    struct TStatementLine {
        TServiceRec *Service;
        double Advance, Cost;
    };
    static void StoreStatement(const TOwnerRec &owner, const std::vector<TStatementLine> &lines)
    {
        TTransaction tx;
        tx.StartTransaction();
        double difference = 0;
        for (const TStatementLine &line : lines)
            difference += line.Advance - line.Cost;
        TStatementRec statement{0, owner.OwnerId, difference, QString()};
        InsertStatement(&tx, statement);
        for (const TStatementLine &line : lines) {
            line.Service->MeasuringUnit = QStringLiteral("m3");
            line.Service->FromDate = EncodeDate(2026, 1, 1);
            UpdateService(&tx, *line.Service);
            InsertServiceStatement(&tx, {statement.StatementId, line.Service->ServiceId, line.Advance, 5, line.Cost});
        }
        tx.Commit();
    }

    // An owner with the longest name in flat 7 of "Lipová 12" from January
    // and his statement of the one service (metered in m3) with its advance
    // and cost.
    static TOwnerRec StoreStatementOfTheLongestName(TServiceRec &service, double advance, double cost)
    {
        const TOwnerRec owner = StoreOwnerOfFlat7(ALongestNamedPerson());
        StoreStatement(owner, {{&service, advance, cost}});
        return owner;
    }

    // The program opened in a window of that size on the year's file of that
    // bookkeeping; sipo: the association uses SIPO.
    void OpenProgram(bool sipo, QSize size = KLaptopWindow, int year = 2026,
                     TBookkeeping mode = TBookkeeping::SingleEntry)
    {
        const QString file = QStringLiteral("Dom.d%1").arg(year % 100, 2, 10, QLatin1Char('0'));
        App = std::make_unique<TAppInstallation>(
            file, [sipo](TdmDBGlobal &dm) { dm.SetSysBoolean(QStringLiteral("IsSipoUsed"), sipo); }, mode);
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
