// The program on a laptop's screen of 1366 x 768 pixels, less a task bar of
// 40 and the window's title bar of 30: the owners editor with SIPO and a
// correspondence address shows whole, OK and Cancel included, without
// scrolling. A picture of the window is saved to be looked at.
#include "app/ProgramModules.h"
#include "core/base/Calendar.h"
#include "core/state/Installation.h"
#include "core/ui/MessageBox.h"
#include "core/ui/SlovakLook.h"
#include "db/DBGlobal.h"
#include "db/Transaction.h"
#include "db/schema/NewDatabase.h"
#include "db/tables/Entries.h"
#include "db/tables/Rooms.h"
#include "house/Owners.h"
#include "house/PersonsPnl.h"
#include "tests/app/AppInstallation.h"
#include "tests/support/Screenshot.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>

namespace {

const QSize KLaptopWindow(1366, 768 - 40 - 30);

TEST(SmallScreen, TheOwnersEditorWithSipoShowsWholeInTheMainWindow)
{
    ApplySlovakLook(*qobject_cast<QApplication *>(QCoreApplication::instance()));
    std::vector<TMessageRequest> boxes;
    const TScopedMessageHook hook([&](const TMessageRequest &request) {
        boxes.push_back(request);
        return TMsgResult::OK;
    });
    // An association using SIPO with one flat, opened as the recent file.
    const TAppInstallation app(QStringLiteral("Dom.d26"),
                               [](TdmDBGlobal &dm) { dm.SetSysBoolean(QStringLiteral("IsSipoUsed"), true); });
    const TInstallation &installation = app.Installation;
    TfrmMain window(installation, ProgramModules());
    WireOpeningRoad(window);
    EXPECT_LE(window.minimumSizeHint().width(), KLaptopWindow.width());
    EXPECT_LE(window.minimumSizeHint().height(), KLaptopWindow.height());
    window.Create(0);
    window.resize(KLaptopWindow);
    window.show();
    QTRY_VERIFY_WITH_TIMEOUT(window.CurrentModule != miNone || !window.isVisible(), 20000);
    ASSERT_TRUE(window.isVisible());
    TRoomRec flat;
    {
        TTransaction tx;
        tx.StartTransaction();
        TEntryRec entry{-1, QStringLiteral("Lipová 12")};
        InsertEntry(&tx, entry);
        flat.RoomId = -1;
        flat.EntryId = entry.EntryId;
        flat.RoomType = rtFlat;
        flat.Number = QStringLiteral("7");
        flat.Floor = 1;
        flat.FromDate = EncodeDate(2026, 1, 1);
        flat.ToDate = NullDate;
        InsertRoom(&tx, flat);
        tx.Commit();
    }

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
    EXPECT_TRUE(boxes.empty()) << boxes.front().Text.toStdString();
    tab->btnCancel->click();
    window.close();
    dmDBGlobal->Disconnect();
}

} // namespace
