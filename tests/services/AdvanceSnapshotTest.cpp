// The snapshot of the inputs (a whole house at once) answers as the
// database does: the same lines for every ownership, month and choice of
// the wizard, over price lists, crown and euro plans, consumptions, an
// inmate who moved out, a parameter valued in the middle of a month and a
// service that ended.

#include "services/AdvanceSnapshot.h"
#include "AdvanceFixture.h"

namespace {

using AdvanceSnapshot = TAdvanceTest;

// Each case is answered twice, by Compute and by CalcServiceAdvances fed from the snapshot, and
// the two answers are compared line by line. The data are built so that something changes inside
// the range: a person leaves after March 2008, a service ends after June, parameter values and
// prices change on 20 March, and the currency changes in January 2009.
TEST_F(AdvanceSnapshot, AnswersAsTheDatabase)
{
    {
        TTransaction tx;
        tx.StartTransaction();
        const int32_t ended = AddService(tx, QStringLiteral("Anténa"), acPerRoom, 6, EncodeDate(2008, 6, 30));
        const int32_t none = AddService(tx, QStringLiteral("Oprava"), acNoAdvances, 7);
        AddServiceRoom(tx, ended, Owner1.RoomId, 100);
        AddServiceRoom(tx, none, Owner1.RoomId, 100);
        TInmateRec leaving;
        leaving.InmateId = -1;
        leaving.PersonId = Owner1.PersonId;
        leaving.RoomId = Owner1.RoomId;
        leaving.FromDate = EncodeDate(2007, 1, 1);
        leaving.ToDate = EncodeDate(2008, 3, 31);
        InsertInmate(&tx, leaving);
        std::vector<TMeasureRec> carriers;
        GetRoomParamMeasures(&carriers);
        // The new value starts on 20 March, so March has two values of the parameter and both
        // sides must settle on the same one. The rooms get different values (70 and 50), so a
        // mix-up of rooms would show.
        for (const TMeasureRec &carrier : carriers)
            AddParamValue(tx, carrier.MeasureId, EncodeDate(2008, 3, 20), carrier.RoomId == Owner1.RoomId ? 70 : 50);
        tx.Commit();
    }
    // Read again after the commit, so that the list holds the two links added above.
    GetServiceRooms(&ServiceRooms);
    AddPricelist(EncodeDate(2008, 1, 1),
                 {{Management, 150}, {Insurance, -1}, {Waste, 45.50}, {Heating, 12.40}, {HotWater, 18}});
    // This list starts in the middle of March and leaves out hot water, so from then until the
    // list of 2009 the newest prices have no entry for that service.
    AddPricelist(EncodeDate(2008, 3, 20), {{Management, 160}, {Insurance, -1}, {Waste, 45.50}, {Heating, 12.40}});
    AddPricelist(EncodeDate(2009, 1, 1),
                 {{Management, 5}, {Insurance, -1}, {Waste, 1.5}, {Heating, 0.4}, {HotWater, 0.6}});
    AddPlan(Owner1, EncodeDate(2008, 2, 1), {{Insurance, 350, 1, 350}, {HotWater, 18, 12.5, 230}});
    // After the service come price, amount and payment. The payment is given on its own and need
    // not be the exact product: 45.5 x 3 is 136.5, stored as 137.
    AddPlan(Owner1, EncodeDate(2008, 12, 1),
            {{Management, 160, 0.5, 80},
             {Insurance, 420, 1, 420},
             {Waste, 45.5, 3, 137},
             {Heating, 12.4, 70, 868},
             {HotWater, 18, 10, 180}});
    AddPlan(Owner2, EncodeDate(2008, 3, 1), {{HotWater, 18, 7, 126}});
    AddConsumption(HotWater, Owner1, 96, 120);

    TAdvanceSnapshot snapshot;
    const TAdvanceOptions choices[] = {KPlansTabOptions, Options(amFromPrevPlan, 1, false, false),
                                       Options(amFromLastYear, 1.1, true, false), Options(amLeftToUser)};
    int compared = 0;
    for (const TOwnerRec &owner : {Owner1, Owner2})
        for (int m = 0; m < 16; ++m)
            for (const TAdvanceOptions &options : choices) {
                const TDateTime month = DateFromQDate(QDate(2008, 1, 1).addMonths(m));
                SCOPED_TRACE(QStringLiteral("owner %1, %2, mode %3")
                                 .arg(owner.OwnerId)
                                 .arg(QDateFromDate(month).toString(QStringLiteral("MM/yyyy")))
                                 .arg(options.Mode)
                                 .toStdString());
                const TResult fromDatabase = Compute(owner, month, options);
                TServiceAdvanceList lines;
                // RoomLines must come first: CalcServiceAdvances takes these lines by reference
                // and works on them.
                snapshot.RoomLines(owner.RoomId, month, lines);
                const bool missing = CalcServiceAdvances(options, owner, month, snapshot.ServiceRooms(),
                                                         snapshot.MeasureTypes(), lines, snapshot);
                EXPECT_EQ(missing, fromDatabase.Missing);
                // Has to stop the test on failure, because the loop below indexes both lists with
                // the same i.
                ASSERT_EQ(lines.size(), fromDatabase.Lines.size());
                for (size_t i = 0; i < lines.size(); ++i) {
                    const TServiceAdvanceRec &a = lines[i], &b = fromDatabase.Lines[i];
                    EXPECT_EQ(a.ServiceId, b.ServiceId);
                    EXPECT_EQ(a.AdvanceMeasTypeId, b.AdvanceMeasTypeId);
                    EXPECT_EQ(a.MeasuringUnit, b.MeasuringUnit);
                    EXPECT_EQ(a.DecimalPlaces, b.DecimalPlaces);
                    EXPECT_DOUBLE_EQ(a.Price, b.Price);
                    EXPECT_DOUBLE_EQ(a.EstimatedAmount, b.EstimatedAmount);
                    EXPECT_DOUBLE_EQ(a.Payment, b.Payment);
                }
                ++compared;
            }
    // 2 owners x 16 months x 4 choices = 128.
    EXPECT_EQ(compared, 128);
    // The ended service is a line up to June only; the persons drop to 3 in April.
    TServiceAdvanceList june, july;
    snapshot.RoomLines(Owner1.RoomId, EncodeDate(2008, 6, 1), june);
    snapshot.RoomLines(Owner1.RoomId, EncodeDate(2008, 7, 1), july);
    // The five services of the price lists and the one ending on 30 June. The acNoAdvances service
    // is linked to the room too, yet adds no line.
    EXPECT_EQ(june.size(), 6u);
    EXPECT_EQ(july.size(), 5u);
    EXPECT_EQ(snapshot.InmateCount(Owner1.RoomId, EncodeDate(2008, 3, 1)), 4);
    EXPECT_EQ(snapshot.InmateCount(Owner1.RoomId, EncodeDate(2008, 4, 1)), 3);
}

} // namespace
