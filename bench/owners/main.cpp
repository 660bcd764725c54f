// Opens the owners page over a house of 1,000 rooms in 10 entrances with
// 1,500 ownerships (every other room changed its owner during the year),
// each owner with a bank account and a SIPO row, as the owners module does
// when its page is shown. Run with QT_QPA_PLATFORM=offscreen; prints the
// milliseconds of each opening and the best.

#include "bench/support/BenchDatabase.h"
#include "bench/support/BenchHouse.h"
#include "bench/support/BestOfRounds.h"
#include "core/base/Calendar.h"
#include "core/state/OpenedDatabase.h"
#include "core/ui/PageControl.h"
#include "db/Transaction.h"
#include "db/tables/Entries.h"
#include "db/tables/Rooms.h"
#include "house/OwnerRules.h"
#include "house/Owners.h"
#include "house/PersonsPnl.h"
#include "tests/support/TestDatabase.h"

#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>

int main(int argc, char **argv)
{
    UseOffscreenPlatform();
    QApplication app(argc, argv);
    TBenchDatabase db(TTestDatabase::Schema::SingleEntry, 2011, BenchAssociationName());
    IsSipoUsed = true;
    int ownerships = 0;
    {
        TTransaction tx;
        tx.StartTransaction();
        AddBenchRooms(tx, 10, 100, [&](int /*entry*/, int n, const TRoomRec &room) {
            const bool changed = n % 2 == 0;
            for (int k = 0; k < (changed ? 2 : 1); ++k) {
                TOwnerEdit edit;
                edit.Person.PersonId = -1;
                edit.Person.LastName = QStringLiteral("Vlastník%1").arg(ownerships);
                edit.Person.FirstName = QStringLiteral("Ján");
                edit.Owner = NewOwnership(room, EncodeDate(2012, 12, 1), TodayDate());
                if (changed && k == 0)
                    edit.Owner.ToDate = EncodeDate(2011, 5, 31);
                else if (changed)
                    edit.Owner.FromDate = EncodeDate(2011, 6, 1);
                edit.Account = {-1, -1, QStringLiteral("%1").arg(100000 + ownerships), QStringLiteral("0900")};
                edit.JoinsSipo = true;
                edit.SipoFromDate = edit.Owner.FromDate;
                WriteOwner(tx, edit);
                ++ownerships;
            }
        });
        tx.Commit();
    }
    TfrmPersonsPnl panel;
    panel.resize(1000, 700);
    panel.show();
    QApplication::processEvents();
    BestOfRounds(
        5, "opening", KScreenLimitMs,
        [&panel] {
            // The page is left for the other one and shown again, as the user does.
            panel.pgcPages->SetActivePageIndex(1);
            QApplication::processEvents();
        },
        [&] {
            panel.pgcPages->SetActivePageIndex(0);
            QApplication::processEvents();
            return QStringLiteral("%1 rows, %2 ownerships").arg(panel.frmOwners->vst->NodeCount()).arg(ownerships);
        });
    return BenchExitCode();
}
