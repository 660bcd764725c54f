// The rules of an ownership's SIPO history without any screen: a new row
// takes the opposite state, the collection month lies in the ownership and
// between the neighbouring rows, only the last row may be deleted.
#include "house/SipoRules.h"
#include "OwnerFixture.h"
#include "core/base/Calendar.h"
#include "core/rules/ConstraintTexts.h"
#include "db/DbError.h"
#include "house/OwnerRules.h"

namespace {

// Fixture with one stored owner whose SIPO rows the tests write and read back through the rules'
// own functions, with no dialog between.
class SipoRules : public TOwnerTest {
protected:
    TOwnerRec Owner;

    void SetUp() override
    {
        TOwnerTest::SetUp();
        TOwnerEdit edit;
        edit.Person.PersonId = -1;
        edit.Person.LastName = QStringLiteral("Novák");
        edit.Owner = NewOwnership(Flat, EncodeDate(2012, 12, 1), TodayDate());
        edit.Owner.FromDate = EncodeDate(2011, 1, 1);
        edit.RoomType = rtFlat;
        TTransaction tx;
        InTransaction(&tx, [&] { WriteOwner(tx, edit); });
        Owner = edit.Owner;
    }
    // Reads the database at each call, so the list holds the rows added or deleted just before.
    std::vector<TSipoRec> OwnerSipos() const
    {
        std::vector<TSipoRec> list;
        GetOwnerSipos(Owner.OwnerId, &list);
        return list;
    }
    // The state comes from the rows already stored, so the order of the calls decides it: the
    // first Add is an inclusion, the second an exclusion. CheckSipo is not asked, so a test can
    // also store a month that the check would refuse.
    TSipoRec Add(TDateTime month)
    {
        TSipoRec sipo = NewSipo(Owner, OwnerSipos(), month);
        TTransaction tx;
        InTransaction(&tx, [&] { WriteSipo(tx, sipo); });
        return sipo;
    }
    // Writes a history in short, for example "03+ 06-" for an inclusion in March and an exclusion
    // in June; the year is left out.
    static QString MonthsOf(const std::vector<TSipoRec> &sipos)
    {
        QStringList months;
        for (const TSipoRec &sipo : sipos)
            months << QDateFromDate(sipo.FromDate).toString(QStringLiteral("MM")) + (sipo.IsSipo ? "+" : "-");
        return months.join(' ');
    }
};

} // namespace

TEST_F(SipoRules, ANewRowTakesTheOppositeStateOfTheLastOne)
{
    // The 17th becomes the first of the month, and -1 marks a row not yet stored. NewSipo writes
    // nothing, so the Add below still meets an empty history.
    TSipoRec first = NewSipo(Owner, OwnerSipos(), EncodeDate(2011, 3, 17));
    EXPECT_EQ(first.SipoId, -1);
    EXPECT_EQ(first.OwnerId, Owner.OwnerId);
    EXPECT_EQ(first.FromDate, EncodeDate(2011, 3, 1));
    EXPECT_TRUE(first.IsSipo);
    EXPECT_EQ(SipoStateText(first.IsSipo), QStringLiteral("Zaradenie"));
    Add(EncodeDate(2011, 3, 1));
    const TSipoRec second = NewSipo(Owner, OwnerSipos(), EncodeDate(2011, 6, 1));
    EXPECT_FALSE(second.IsSipo);
    EXPECT_EQ(SipoStateText(second.IsSipo), QStringLiteral("Vyradenie"));
    Add(EncodeDate(2011, 6, 1));
    // This third row is only built, so the stored history below has two rows.
    EXPECT_TRUE(NewSipo(Owner, OwnerSipos(), EncodeDate(2011, 9, 1)).IsSipo);
    EXPECT_EQ(MonthsOf(OwnerSipos()), QStringLiteral("03+ 06-"));
}

TEST_F(SipoRules, TheCollectionMonthStaysInTheOwnershipAndBetweenItsNeighbours)
{
    // Changes the copy alone; CheckSipo takes the ownership's start from the record it is given.
    Owner.FromDate = EncodeDate(2011, 2, 1);
    // An earlier month than the ownership's first is refused, the first one accepted.
    EXPECT_EQ(CheckSipo(NewSipo(Owner, {}, EncodeDate(2011, 1, 1)), Owner, {})->Reason,
              QStringLiteral("Zadajte obdobie od 02/2011"));
    EXPECT_FALSE(CheckSipo(NewSipo(Owner, {}, EncodeDate(2011, 2, 1)), Owner, {}).has_value());

    Add(EncodeDate(2011, 3, 1));
    const TSipoRec june = Add(EncodeDate(2011, 6, 1));
    Add(EncodeDate(2011, 9, 1));
    const std::vector<TSipoRec> sipos = OwnerSipos();
    const QString sameMonth = QStringLiteral("Hodnota s rovnakou platnosťou už existuje.");
    // With rows in 03, 06 and 09, the edited June row may lie from 04 to 08, while a new row must
    // follow the last one, so from 10. A neighbour's own month gets the text of an equal month,
    // even as 15 September against a stored 1 September. Before the ownership its own limit is
    // named: January gives 02/2011, not 10/2011.
    const struct {
        const char *What;
        bool Edited; // the June row edited, else a new row
        TDateTime Month;
        QString Reason; // empty: accepted
    } cases[] = {
        {"edited within its neighbours", true, EncodeDate(2011, 4, 1), QString()},
        {"edited to the month before the next row", true, EncodeDate(2011, 8, 1), QString()},
        {"edited to the previous row's month", true, EncodeDate(2011, 3, 1), sameMonth},
        {"edited before the previous row", true, EncodeDate(2011, 2, 1), QStringLiteral("Zadajte obdobie od 04/2011")},
        {"edited after the next row", true, EncodeDate(2011, 10, 1), QStringLiteral("Zadajte obdobie do 08/2011")},
        {"edited to the next row's month", true, EncodeDate(2011, 9, 15), sameMonth},
        {"a new row after the last", false, EncodeDate(2011, 10, 1), QString()},
        {"a new row in the last row's month", false, EncodeDate(2011, 9, 1), sameMonth},
        {"a new row between the rows", false, EncodeDate(2011, 7, 1), QStringLiteral("Zadajte obdobie od 10/2011")},
        {"a new row before the ownership", false, EncodeDate(2011, 1, 1), QStringLiteral("Zadajte obdobie od 02/2011")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.What);
        // Both records are exclusions of the same owner here, so the SipoId tells them apart: June
        // keeps its stored one, a new row has -1.
        TSipoRec sipo = c.Edited ? june : NewSipo(Owner, sipos, c.Month);
        // Set again for the new row too, because NewSipo would turn a day such as the 15th into
        // the first.
        sipo.FromDate = c.Month;
        const TCheckResult refusal = CheckSipo(sipo, Owner, sipos);
        if (c.Reason.isEmpty()) {
            // The streamed text is evaluated only when the expectation fails, so an empty refusal
            // is not read.
            EXPECT_FALSE(refusal.has_value()) << refusal->Reason.toStdString();
        } else {
            ASSERT_TRUE(refusal.has_value());
            EXPECT_EQ(refusal->Field, TFieldRef(&TSipoRec::FromDate));
            EXPECT_EQ(refusal->Reason, c.Reason);
        }
    }
}

// A new row proposes this month, but a month its check takes: not before
// the ownership's first month, and after the month of its last row.
TEST_F(SipoRules, ANewRowProposesAMonthItsCheckTakes)
{
    Owner.FromDate = EncodeDate(2011, 5, 1);
    // The proposal is the latest of three months: this month, the ownership's first, and the one
    // after the last row. Rows up to 09 with 07 as this month give 10.
    const struct {
        const char *What;
        std::vector<TDateTime> Stored; // the ownership's rows
        TDateTime ThisMonth, Proposed;
    } cases[] = {
        {"no row", {}, EncodeDate(2011, 7, 1), EncodeDate(2011, 7, 1)},
        {"an ownership from a later month", {}, EncodeDate(2011, 3, 1), EncodeDate(2011, 5, 1)},
        {"a row of an earlier month", {EncodeDate(2011, 5, 1)}, EncodeDate(2011, 7, 1), EncodeDate(2011, 7, 1)},
        {"a row of this month", {EncodeDate(2011, 7, 1)}, EncodeDate(2011, 7, 1), EncodeDate(2011, 8, 1)},
        {"rows up to a later month",
         {EncodeDate(2011, 5, 1), EncodeDate(2011, 9, 1)},
         EncodeDate(2011, 7, 1),
         EncodeDate(2011, 10, 1)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.What);
        std::vector<TSipoRec> sipos;
        // Rows held in memory only, with ids from 1 and states alternating from an inclusion, as a
        // real history has them.
        for (TDateTime month : c.Stored)
            sipos.push_back({static_cast<int32_t>(sipos.size()) + 1, Owner.OwnerId, month, sipos.size() % 2 == 0});
        const TDateTime month = ProposedSipoMonth(Owner, sipos, c.ThisMonth);
        EXPECT_EQ(month, c.Proposed);
        EXPECT_FALSE(CheckSipo(NewSipo(Owner, sipos, month), Owner, sipos).has_value());
    }
}

TEST_F(SipoRules, TheDatabaseRefusesASecondRowOfTheSameDate)
{
    Add(EncodeDate(2011, 3, 1));
    // The empty list hides the stored March row from NewSipo and no check is run, so the database
    // constraint alone stands in the way.
    TSipoRec again = NewSipo(Owner, {}, EncodeDate(2011, 3, 1));
    TTransaction tx;
    try {
        InTransaction(&tx, [&] { WriteSipo(tx, again); });
        FAIL() << "a second row of the month was stored";
    } catch (const TDbError &error) {
        // The error is turned into a user's text through the constraint's name; the text equals
        // the one CheckSipo gives, and the constraint leads to the same field.
        const TConstraintText *text = FindConstraintText(error);
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->Name, QStringLiteral("UN_SIPOS_OWNERID_FROMDATE"));
        EXPECT_EQ(text->Text, QStringLiteral("Hodnota s rovnakou platnosťou už existuje."));
        EXPECT_EQ(SipoConstraintFields()[0].Field, TFieldRef(&TSipoRec::FromDate));
    }
    EXPECT_EQ(OwnerSipos().size(), 1u);
}

TEST_F(SipoRules, OnlyTheLastRowMayBeDeletedAndTheOwnershipTakesItsRowsAlong)
{
    const TSipoRec march = Add(EncodeDate(2011, 3, 1));
    const TSipoRec june = Add(EncodeDate(2011, 6, 1));
    EXPECT_FALSE(IsLastSipo(march, OwnerSipos()));
    EXPECT_TRUE(IsLastSipo(june, OwnerSipos()));
    // A row not yet stored is not the last one, although its month is later than June.
    EXPECT_FALSE(IsLastSipo(NewSipo(Owner, OwnerSipos(), EncodeDate(2011, 9, 1)), OwnerSipos()));
    TTransaction tx;
    InTransaction(&tx, [&] { DeleteSipo(&tx, june); });
    // The list is read again after the delete, which makes March the last row.
    EXPECT_TRUE(IsLastSipo(march, OwnerSipos()));

    // March is still stored here and goes with the ownership, while the person and the inmate
    // remain.
    InTransaction(&tx, [&] { DeleteOwner(&tx, Owner); });
    EXPECT_TRUE(StoredSipos().empty());
    EXPECT_EQ(StoredPersons().size(), 1u);
    EXPECT_EQ(StoredInmates().size(), 1u);
}
