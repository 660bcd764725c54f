// A picture of the rooms tab with a small house, saved to be looked at
// (SaveScreenshot): labels aligned, nothing cut off, the Slovak texts whole.

#include "HouseFixture.h"
#include "core/ui/SlovakLook.h"
#include "db/tables/Entries.h"
#include "db/tables/Measurements.h"
#include "db/tables/Measures.h"
#include "db/tables/Rooms.h"
#include "house/RoomParamRules.h"
#include "house/RoomParamsDlg.h"
#include "house/Rooms.h"
#include "tests/support/Screenshot.h"

#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QTest>

namespace {

// Fills a small house, opens a real window over it and saves what the window shows as a PNG. The
// Slovak look is applied to the application before a window is built, and the records are written
// before the window is activated. Each test then selects a row so that the detail controls have
// something to show, lets Qt handle its pending events and takes the picture. The few expectations
// check the state behind the picture, not its pixels.
class RoomsScreenshot : public THouseTest {};

TEST_F(RoomsScreenshot, SmallHouseIsSavedAsAPicture)
{
    ApplySlovakLook(*qobject_cast<QApplication *>(QCoreApplication::instance()));
    const TMeasureTypeRec area = AParamType(QStringLiteral("Podlahová plocha"), QStringLiteral("m2"), 2);
    AParamType(QStringLiteral("Počet radiátorov"), QStringLiteral("ks"), 0);
    {
        // Both entrances with their eight rooms, carriers and values go through one transaction,
        // committed before the tab is opened.
        TTransaction tx;
        tx.StartTransaction();
        for (const QString &name : {QStringLiteral("Lipová 12"), QStringLiteral("Lipová 14")}) {
            TEntryRec entry{-1, name};
            InsertEntry(&tx, entry);
            for (int n = 1; n <= 4; ++n) {
                TRoomRec room;
                room.RoomId = -1;
                // The entrance's id is read back from its record, so the entrance must be inserted
                // before its rooms; the room and its carrier follow the same order.
                room.EntryId = entry.EntryId;
                room.RoomType = n == 4 ? rtGaragePlace : rtFlat;
                room.Number = QString::number(n);
                // Flats 1 to 3 lie on floors 0 to 2 and the garage place, number 4, on floor -1.
                room.Floor = n == 4 ? -1 : n - 1;
                room.FromDate = EncodeDate(2011, 1, 1);
                InsertRoom(&tx, room);
                TMeasureRec carrier = NewRoomParamCarrier(room.RoomId, area.MeasureTypeId, room.FromDate);
                InsertMeasure(&tx, carrier);
                // The areas run 62.5, 75, 87.5 and 100 for n from 1 to 4. The radiators type gets
                // no value.
                TMeasurementRec value = FirstRoomParamValue(carrier, 50 + 12.5 * n);
                InsertMeasurement(&tx, value);
            }
        }
        tx.Commit();
    }
    TfrmRooms tab;
    tab.resize(900, 560);
    tab.show();
    tab.Activate();
    std::vector<TRoomRec> rooms;
    GetRooms(&rooms);
    ASSERT_FALSE(rooms.empty());
    tab.vst->Select(tab.vst->FindNode(nkRoom, rooms[1].RoomId));
    QCoreApplication::processEvents();
    SaveScreenshot(tab, QStringLiteral("rooms-tab.png"));
    EXPECT_TRUE(tab.grpbxRoomParams->isVisible());
}

// The parameter types dialog with its decimals typed into their box.
TEST_F(RoomsScreenshot, ParameterTypesDialogIsSavedAsAPicture)
{
    ApplySlovakLook(*qobject_cast<QApplication *>(QCoreApplication::instance()));
    const TMeasureTypeRec area = AParamType(QStringLiteral("Podlahová plocha"), QStringLiteral("m2"), 2);
    AParamType(QStringLiteral("Počet radiátorov"), QStringLiteral("ks"), 0);
    TdlgRoomParams dialog;
    dialog.resize(420, 420);
    dialog.show();
    dialog.Activate();
    dialog.vst->Select(dialog.vst->FindNode(nkMeasureType, area.MeasureTypeId));
    auto *decimals = dialog.findChild<QLineEdit *>(QStringLiteral("edDecimalPlaces"));
    ASSERT_NE(decimals, nullptr);
    // With the old text selected, the typed 3 replaces it instead of being added to it.
    decimals->selectAll();
    QTest::keyClicks(decimals, QStringLiteral("3"));
    QCoreApplication::processEvents();
    SaveScreenshot(dialog, QStringLiteral("room-params-dialog.png"));
    // The typed key counts as an edit; OK is not pressed here.
    EXPECT_TRUE(dialog.Modified);
}

} // namespace
