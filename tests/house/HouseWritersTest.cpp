// The writers of the house rules that store several tables write them all
// in the one transaction they are given: handed one that is not active they
// refuse before writing anything, and a unit of work whose last step fails
// leaves none of its earlier steps behind.
#include "MeterFixture.h"
#include "core/base/Calendar.h"
#include "db/DbError.h"
#include "db/SqlQuery.h"
#include "db/tables/Foc.h"
#include "house/FocRules.h"
#include "house/InmateRules.h"
#include "house/MeasuresWizzRules.h"
#include "house/MeterRules.h"
#include "house/OwnerRules.h"
#include "house/RoomParamRules.h"
#include "house/RoomRules.h"
#include "house/RoomsWizzRules.h"

#include <QSqlRecord>
#include <functional>

namespace {

// Puts a list of writers through two failures, a transaction never started and an error planted in
// the last table written, and compares the contents of the tables before and after. Writers()
// wraps each one in a function with its own new records, and Rows() turns the tables into text.
// Because no run may leave a trace, one snapshot serves a whole loop and each writer starts from
// the same data. A writer added to the list is covered by both tests, provided Rows() lists the
// tables it touches.
class HouseWriters : public TMeterTest {
protected:
    TRoomRec Flat;
    TMeasureTypeRec Water, Area;

    void SetUp() override
    {
        TMeterTest::SetUp();
        // These rows are stored before any snapshot is taken, so they belong to the starting
        // state. The writers need the ids of the room and the types.
        Flat = ARoom(Entry.EntryId, QStringLiteral("007"), 0);
        Water = AMeterType(QStringLiteral("Merač SV"));
        Area = AParamType(QStringLiteral("Plocha"), QStringLiteral("m2"), 2);
    }

    // Every row of every table the writers touch, as text.
    static QStringList Rows()
    {
        QStringList rows;
        // A transaction of its own for each call makes the snapshot show what is committed at that
        // moment.
        TTransaction tx;
        tx.StartTransaction();
        // A table left out here is not compared, and a row left behind in it would go unnoticed.
        // SysData is in the list because the SIPO flag is stored there.
        for (const char *table : {"Persons", "Owners", "OwnerBankAccounts", "Inmates", "Sipos", "Entries", "Rooms",
                                  "MeasureTypes", "Measures", "Measurements", "Foc", "Proxy", "SysData"}) {
            TSqlQuery q(tx);
            q.Exec(QStringLiteral("select * from %1").arg(QLatin1String(table)));
            while (q.Next()) {
                QStringList cells;
                // The columns are counted from the record itself, so a column added to a table is
                // compared without a change here.
                for (int i = 0; i < q.Raw().record().count(); ++i)
                    cells << q.Value(i).toString();
                rows << QLatin1String(table) + QLatin1Char(':') + cells.join(QLatin1Char('|'));
            }
        }
        tx.Commit();
        return rows;
    }

    static std::vector<TMeasureTypeRec> Types()
    {
        std::vector<TMeasureTypeRec> types;
        GetMeasureTypes(&types);
        return types;
    }

    struct TWriter {
        const char *Name;
        const char *LastTable; // the table it writes last
        // Works in the transaction passed in and neither starts nor ends it, since the two tests
        // differ in just that.
        std::function<void(TTransaction &)> Write;
    };

    // Each writer of several tables with a new record of its own.
    std::vector<TWriter> Writers() const
    {
        // The lambdas capture copies, so the functions returned do not depend on the fixture
        // object.
        const TRoomRec flat = Flat;
        const int32_t water = Water.MeasureTypeId, area = Area.MeasureTypeId;
        return {
            {"WriteOwner", "Sipos",
             [flat](TTransaction &tx) {
                 TOwnerEdit edit;
                 edit.Person.PersonId = -1;
                 edit.Person.LastName = QStringLiteral("Novák");
                 edit.Owner = NewOwnership(flat, EncodeDate(2011, 12, 1), TodayDate());
                 edit.Account.AccountNr = QStringLiteral("123456");
                 edit.Account.BankCode = QStringLiteral("0900");
                 // Joining SIPO is what takes the writer on to Sipos, the table named as its last.
                 edit.JoinsSipo = true;
                 edit.SipoFromDate = EncodeDate(2011, 1, 1);
                 WriteOwner(tx, edit);
             }},
            {"WriteInmate", "Inmates",
             [flat](TTransaction &tx) {
                 TInmateEdit edit;
                 edit.Person.PersonId = -1;
                 edit.Person.LastName = QStringLiteral("Nováková");
                 edit.Inmate = NewInmate(flat.RoomId, EncodeDate(2011, 12, 1), TodayDate());
                 WriteInmate(tx, edit);
             }},
            {"WriteRoom", "Measurements",
             [flat, area](TTransaction &tx) {
                 TRoomRec room = flat;
                 room.RoomId = -1;
                 // Flat already has the number 007 in this entrance, and a second room with it
                 // would break the unique rule before the planted failure is reached.
                 room.Number = QStringLiteral("008");
                 std::vector<TMeasureRec> carriers;
                 // The area value makes the writer go beyond the room to a carrier and its first
                 // reading, and so to Measurements.
                 WriteRoom(tx, room, {{area, 64.5}}, Types(), carriers);
             }},
            {"WriteMeter", "Measurements",
             [flat, water](TTransaction &tx) {
                 TMeasureRec meter;
                 meter.MeasureId = -1;
                 meter.RoomId = flat.RoomId;
                 meter.MeasureTypeId = water;
                 meter.ProductionNr = QStringLiteral("A-1");
                 meter.FromDate = EncodeDate(2011, 1, 1);
                 meter.ToDate = EncodeDate(2011, 6, 30);
                 meter.InitialReading = 1;
                 meter.FinalReading = 20;
                 WriteMeter(tx, meter, 2);
             }},
            {"WriteFocData", "SysData",
             [](TTransaction &tx) {
                 // The stored records are read and then changed, so the writer gets complete
                 // records in which only the city and the last name differ.
                 TFocRec foc;
                 GetFoc(&foc);
                 foc.City = QStringLiteral("Žilina");
                 TProxyRec proxy;
                 GetProxy(&proxy);
                 proxy.LastName = QStringLiteral("Kováčová");
                 WriteFocData(tx, foc, proxy, true);
             }},
            {"WriteRoomParamType", "Measures",
             [flat](TTransaction &tx) {
                 TMeasureTypeRec type;
                 type.MeasureTypeId = -1;
                 type.Name = QStringLiteral("Osoby");
                 type.DecimalPlaces = 0;
                 type.Category = mcRoomParameter;
                 // At least one room has to be passed: the type's carriers go into Measures, and
                 // without a room there would be none to write.
                 WriteRoomParamType(tx, type, {flat});
             }},
            {"WriteRoomsStructure", "Measures",
             [](TTransaction &tx) {
                 TRoomsWizzInput input;
                 input.EntryFrom = QStringLiteral("Hlavná 1");
                 input.FromDate = EncodeDate(2011, 3, 1);
                 // The plan is worked out first without the transaction; only the call to
                 // WriteRoomsStructure receives it.
                 TRoomsPlan plan = PlanRoomsStructure(input);
                 QString writing;
                 WriteRoomsStructure(tx, plan, false, Types(), writing);
             }},
            {"RunMeasuresWizz", "Measurements",
             [flat, water](TTransaction &tx) {
                 TMeasuresWizzInput input;
                 input.MeasureTypeId = water;
                 input.FromDate = EncodeDate(2011, 3, 1);
                 input.ResetInitialReading = true;
                 RunMeasuresWizz(tx, input, {flat});
             }},
        };
    }
};

} // namespace

TEST_F(HouseWriters, ATransactionThatIsNotActiveIsRefusedAndNothingIsWritten)
{
    const QStringList before = Rows();
    for (const TWriter &writer : Writers()) {
        SCOPED_TRACE(writer.Name);
        // Created but deliberately not started, this is the state each writer has to detect before
        // its first statement.
        TTransaction tx;
        try {
            writer.Write(tx);
            // ADD_FAILURE records the failure and goes on, so one writer at fault does not hide
            // the results of those after it.
            ADD_FAILURE() << "written without the caller's unit of work";
        } catch (const TDbError &error) {
            EXPECT_EQ(error.Text(), QString::fromUtf8(KInactiveWriteText));
        }
        // A writer must not get round the refusal by starting the caller's transaction itself.
        EXPECT_FALSE(tx.InTransaction());
        EXPECT_EQ(Rows(), before);
    }
}

TEST_F(HouseWriters, AFailedLastStepLeavesNothingOfTheEarlierOnes)
{
    Db->Exec(QStringLiteral("create exception E_PLANTED 'planted failure'"));
    const QStringList before = Rows();
    for (const TWriter &writer : Writers()) {
        SCOPED_TRACE(writer.Name);
        // Triggers run in order of position, so 99 puts this one behind those with lower numbers.
        // It fires only on an insert into the writer's last table, when the earlier tables have
        // already been written and there is something to undo.
        Db->Exec(QStringLiteral("create trigger T_PLANTED for %1 active before insert position 99 as "
                                "begin exception E_PLANTED; end")
                     .arg(QLatin1String(writer.LastTable)));
        TTransaction tx;
        try {
            // InTransaction starts the transaction, runs the writer and, when it throws, rolls
            // back and passes the error on to the catch below.
            InTransaction(&tx, [&] { writer.Write(tx); });
            ADD_FAILURE() << "the last step did not fail";
        } catch (const TDbError &error) {
            // The error has to be the planted one. A writer that failed earlier for some other
            // reason would also leave the rows unchanged and would seem to pass.
            EXPECT_TRUE(error.Mentions(QStringLiteral("E_PLANTED"))) << error.Text().toStdString();
        }
        EXPECT_FALSE(tx.InTransaction());
        EXPECT_EQ(Rows(), before);
        // The next writer creates a trigger with the same name, and this one would also stop any
        // later writer that inserts into the same table before its last step.
        Db->Exec(QStringLiteral("drop trigger T_PLANTED"));
    }
}
