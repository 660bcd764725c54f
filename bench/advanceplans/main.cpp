// Opens the advance plans page over a house of 1,000 rooms in 10 entrances,
// one ownership each, every ownership with twelve monthly plans of three
// lines, as the advances module does when its page is shown. Run with
// QT_QPA_PLATFORM=offscreen; prints the milliseconds of each opening and
// the best.

#include "bench/support/BenchDatabase.h"
#include "bench/support/BenchHouse.h"
#include "bench/support/BestOfRounds.h"
#include "core/state/OpenedDatabase.h"
#include "core/ui/PageControl.h"
#include "db/Transaction.h"
#include "db/tables/AdvancePlans.h"
#include "db/tables/Entries.h"
#include "db/tables/Owners.h"
#include "db/tables/Persons.h"
#include "db/tables/Rooms.h"
#include "db/tables/Services.h"
#include "services/AdvancePlans.h"
#include "services/AdvancesPnl.h"
#include "tests/support/TestDatabase.h"

#include <QApplication>

namespace {

int32_t AddService(TTransaction &tx, const QString &name, int32_t sequence)
{
    return AddBenchService(tx, BenchService(1, name, sequence));
}

} // namespace

int main(int argc, char **argv)
{
    UseOffscreenPlatform();
    QApplication app(argc, argv);
    TBenchDatabase db(TTestDatabase::Schema::SingleEntry, 2011, BenchAssociationName());
    int plans = 0;
    {
        TTransaction tx;
        tx.StartTransaction();
        tx.KeepStatementsPrepared(true);
        const int32_t services[] = {AddService(tx, QStringLiteral("Správa domu"), 1),
                                    AddService(tx, QStringLiteral("Fond opráv"), 2),
                                    AddService(tx, QStringLiteral("Výťah"), 3)};
        AddBenchRooms(tx, 10, 100, [&](int e, int n, const TRoomRec &room) {
            TPersonRec person;
            person.PersonId = -1;
            person.LastName = QStringLiteral("Vlastník%1").arg(e * 1000 + n);
            person.FirstName = QStringLiteral("Ján");
            InsertPerson(&tx, person);
            TOwnerRec owner;
            owner.OwnerId = -1;
            owner.PersonId = person.PersonId;
            owner.RoomId = room.RoomId;
            owner.FromDate = EncodeDate(2011, 1, 1);
            InsertOwner(&tx, owner);
            for (int month = 1; month <= 12; ++month) {
                TAdvancePlanRec plan{-1, owner.OwnerId, EncodeDate(2011, month, 1), 45};
                InsertAdvancePlan(&tx, plan);
                for (int32_t serviceId : services) {
                    TServiceAdvanceRec line;
                    line.AdvancePlanId = plan.AdvancePlanId;
                    line.ServiceId = serviceId;
                    line.Price = 15;
                    line.EstimatedAmount = 1;
                    line.Payment = 15;
                    line.AdvanceMeasTypeId = 1;
                    InsertServiceAdvance(&tx, line);
                }
                ++plans;
            }
        });
        tx.Commit();
    }
    TfrmAdvancesPnl panel;
    panel.resize(1000, 700);
    panel.show();
    QApplication::processEvents();
    BestOfRounds(
        5, "opening", KScreenLimitMs,
        [&panel] {
            // The page is left for the other one and shown again, as the user does.
            panel.pgcPages->SetActivePageIndex(0);
            QApplication::processEvents();
        },
        [&] {
            panel.pgcPages->SetActivePageIndex(1);
            QApplication::processEvents();
            return QStringLiteral("%1 rows, %2 plans").arg(panel.frmAdvancePlans->vst->NodeCount()).arg(plans);
        });
    return BenchExitCode();
}
