// Rules of the liability, receivable, interest-rate, reminder and penalty
// tables as a new database carries them.

#include "TestDatabase.h"

#include "db/DbError.h"
#include "db/SqlQuery.h"
#include "db/Transaction.h"

#include <gtest/gtest.h>

namespace {
// Returns the first value of the query as a number, so it serves for a single key as well as for a
// count. It reads the current main database, which is why it needs no TTestDatabase.
int Count(const QString &sql)
{
    TTransaction tx(&dmDBGlobal->Main());
    tx.StartTransaction();
    const int n = SelectValue(tx, sql).toInt();
    tx.Commit();
    return n;
}

// The engine's refusal of a statement, or an empty text when it ran.
QString EngineRefusal(TTestDatabase &db, const QString &sql)
{
    // A statement that is not refused takes lasting effect, so later checks in the same test build
    // on it.
    try {
        db.Exec(sql);
    } catch (const TDbError &e) {
        // Upper case lets the tests look for constraint names in capitals, however the engine
        // spells them in its message.
        return e.Text().toUpper();
    }
    return QString();
}

// An owner of a flat, a service, a reminder and a penalty notice of that owner
// and a receivable charging both, split into the service.
void AddReceivable(TTestDatabase &db)
{
    // The rows go in from the parents down: entry, room, person, owner, then the reminder and the
    // penalty notice, and after them the receivable that names both by id 1. The split comes last
    // because it needs the receivable and the service. ReceivId 7 of the penalty line matches no
    // receivable here, and the line is still expected to be stored.
    db.Exec(
        {QStringLiteral("insert into Entries (EntryId, Name) values (1, 'Lipová 12')"),
         QStringLiteral("insert into Rooms (RoomId, EntryId, RoomType, Number) values (1, 1, 0, '1')"),
         QStringLiteral("insert into Persons (PersonId, LastName) values (1, 'Novák')"),
         QStringLiteral("insert into Owners (OwnerId, PersonId, RoomId, FromDate) values (1, 1, 1, '1.1.2026')"),
         QStringLiteral("insert into Services (ServiceId, ServiceGroupId, Name, IsAllocable, FromDate, Sequence) "
                        "values (1, 3, 'Správa', 0, '1.1.2026', 1)"),
         QStringLiteral("insert into Reminders (ReminderId, OwnerId, ReminderType, CalcToDate, IssueDate, Balance, "
                        "Penalty) values (1, 1, 1, '31.3.2026', '1.4.2026', 120.50, 0)"),
         QStringLiteral("insert into Penalties (PenaltyId, OwnerId, CalcFromDate, CalcToDate, AdvPeriodicity, "
                        "RecPeriodicity, IssueDate, Penalty, IsForgiven) "
                        "values (1, 1, '1.1.2026', '31.3.2026', 1, 1, '1.4.2026', 3.20, 0)"),
         QStringLiteral(
             "insert into PenaltyLines (PenaltyLineId, PenaltyId, ReceivId, Penalty) values (1, 1, 7, 3.20)"),
         QStringLiteral("insert into Receivables (ReceivableId, OwnerId, InvoiceNr, VoucherNr, IssueDate, "
                        "MaturityDate, FromPeriod, Payment, Description, IsStatement, IsPenalizable, IsPenaltyStop, "
                        "ReminderId, PenaltyId) values (1, 1, '260001', 260001, '1.4.2026', '15.4.2026', "
                        "'1.4.2026', 5.00, 'Upomienka', 0, 0, 0, 1, 1)"),
         QStringLiteral("insert into ReceivablePayments (ReceivableId, ServiceId, Payment) values (1, 1, 5.00)")});
}
} // namespace

TEST(InvoiceSchema, InterestRatesComeWithTheDatabaseAndNewOnesFollowThem)
{
    TTestDatabase db(TTestDatabase::Schema::SingleEntry);
    // The 26 rates a new database brings along are the ones marked as not editable.
    EXPECT_EQ(Count(QStringLiteral("select count(*) from InterestRates where IsEditable = 0")), 26);
    // All the values stand in the condition, so a count of 1 confirms the whole first row at once.
    EXPECT_EQ(Count(QStringLiteral("select count(*) from InterestRates where InterestRateId = 1 and "
                                   "FromDate = '13.1.1996' and BaseRate = 8.80 and InterestRate = 17.60")),
              1);
    // No InterestRateId is given, so the database has to assign one.
    db.Exec(QStringLiteral("insert into InterestRates (FromDate, BaseRate, InterestRate, IsEditable) "
                           "values ('1.1.2026', 2.15, 7.15, 1)"));
    // This reads the key itself, not a number of rows. 27 follows the 26 supplied rates; numbering
    // that began at 1 would collide with them.
    EXPECT_EQ(Count(QStringLiteral("select InterestRateId from InterestRates where FromDate = '1.1.2026'")), 27);
    // A supplied rate already starts on 13.5.2009. The figures differ from that rate, so the date
    // alone causes the refusal.
    EXPECT_TRUE(
        EngineRefusal(db, QStringLiteral("insert into InterestRates (FromDate, BaseRate, InterestRate, IsEditable) "
                                         "values ('13.5.2009', 1, 1, 1)"))
            .contains(QStringLiteral("UN_INTERESTRATES_FROMDATE")));
}

TEST(InvoiceSchema, ChargedNoticesStayAndLinesGoWithTheirOwner)
{
    TTestDatabase db(TTestDatabase::Schema::SingleEntry);
    // The order of the deletes matters: the refusals are checked while the receivable exists, and
    // the deletes that must pass come after.
    AddReceivable(db);
    // A reminder or penalty notice that a receivable charges cannot go.
    EXPECT_TRUE(EngineRefusal(db, QStringLiteral("delete from Reminders where ReminderId = 1"))
                    .contains(QStringLiteral("FK_REMINDERS_RECEIVABLES")));
    EXPECT_TRUE(EngineRefusal(db, QStringLiteral("delete from Penalties where PenaltyId = 1"))
                    .contains(QStringLiteral("FK_PENALTIES_RECEIVABLES")));
    // Nor a service that splits a receivable.
    EXPECT_TRUE(EngineRefusal(db, QStringLiteral("delete from Services where ServiceId = 1"))
                    .contains(QStringLiteral("FK_SERVICES_RECEIVABLEPAYMENTS")));
    // The split goes with its receivable, the lines with their notice.
    EXPECT_TRUE(EngineRefusal(db, QStringLiteral("delete from Receivables where ReceivableId = 1")).isEmpty());
    // The split was not deleted by a statement of its own; it went with the receivable.
    EXPECT_EQ(Count(QStringLiteral("select count(*) from ReceivablePayments")), 0);
    // The same delete was refused above. It passes now because the receivable that charged the
    // notice is gone.
    EXPECT_TRUE(EngineRefusal(db, QStringLiteral("delete from Penalties where PenaltyId = 1")).isEmpty());
    EXPECT_EQ(Count(QStringLiteral("select count(*) from PenaltyLines")), 0);
}
