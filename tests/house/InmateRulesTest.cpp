// The rules of inmates checked and written without any screen: a new inmate
// always gets a new person, an edited one edits its person (the owner's
// inmate row shares it with the ownership), an owner keeps no relationship.
#include "house/InmateRules.h"
#include "OwnerFixture.h"
#include "core/base/Calendar.h"
#include "house/OwnerRules.h"

namespace {

// ANewInmate prepares an unsaved inmate of Flat that passes the checks, and Write stores an edit
// in a transaction of its own. Tests change the edit between the two, so each shows the effect of
// its own change.
class InmateRules : public TOwnerTest {
protected:
    TInmateEdit ANewInmate(const QString &lastName) const
    {
        TInmateEdit edit{APerson(lastName, QStringLiteral("Eva")),
                         NewInmate(Flat.RoomId, EncodeDate(2012, 12, 1), TodayDate())};
        // Replaces the proposed date, which depends on today, so that the expected dates below
        // stay fixed.
        edit.Inmate.FromDate = EncodeDate(2011, 3, 1);
        return edit;
    }
    static void Write(TInmateEdit &edit)
    {
        TTransaction tx;
        InTransaction(&tx, [&] { WriteInmate(tx, edit); });
    }
};

} // namespace

TEST_F(InmateRules, ANewInmateOfARoomAndItsProposals)
{
    // Both ids are -1 because nothing is stored yet. The proposed start depends on today: 5 May
    // 2025 lies outside the opened year 2012 and gives 1 January 2011, while 5 May 2012 lies
    // within it and gives 1 January 2012.
    const TInmateRec inmate = NewInmate(Flat.RoomId, EncodeDate(2012, 12, 1), EncodeDate(2025, 5, 5));
    EXPECT_EQ(inmate.InmateId, -1);
    EXPECT_EQ(inmate.PersonId, -1);
    EXPECT_EQ(inmate.RoomId, Flat.RoomId);
    EXPECT_FALSE(inmate.IsOwner);
    EXPECT_TRUE(inmate.Relationship.isEmpty());
    EXPECT_EQ(inmate.FromDate, EncodeDate(2011, 1, 1));
    EXPECT_EQ(inmate.ToDate, NullDate);
    EXPECT_EQ(NewInmate(Flat.RoomId, EncodeDate(2012, 12, 1), EncodeDate(2012, 5, 5)).FromDate, EncodeDate(2012, 1, 1));
    const QStringList proposals = RelationshipProposals();
    ASSERT_EQ(proposals.size(), 17);
    EXPECT_EQ(proposals.first(), QStringLiteral("manžel"));
    EXPECT_TRUE(proposals.contains(QStringLiteral("stará mama")));
    EXPECT_EQ(proposals.last(), QStringLiteral("nájomník"));
}

TEST_F(InmateRules, ChecksRefuseInTheirOrder)
{
    // Each case changes an otherwise acceptable inmate starting on 1 March 2011. An end on 28
    // February is refused, one on 31 March is accepted, since a stay may begin and end in the same
    // month. Spaces around an e-mail address do not make it invalid.
    const struct {
        const char *What;
        std::function<void(TInmateEdit &)> Change;
        TFieldRef Field; // none: accepted
        QString Reason;
    } cases[] = {
        {"accepted", [](TInmateEdit &) {}, TFieldRef(), QString()},
        {"no last name",
         [](TInmateEdit &e) {
             // A name of spaces only counts as missing. The e-mail is invalid too, so the refusal
             // of the last name shows that it is checked first.
             e.Person.LastName = QStringLiteral(" ");
             e.Person.Email = QStringLiteral("x");
         },
         &TPersonRec::LastName, QStringLiteral("Zadajte nejaký údaj.")},
        {"the last month a month early", [](TInmateEdit &e) { e.Inmate.ToDate = EncodeDate(2011, 2, 28); },
         &TInmateRec::ToDate, QStringLiteral("Zadajte obdobie od 03/2011")},
        {"the last month equal to the first", [](TInmateEdit &e) { e.Inmate.ToDate = EncodeDate(2011, 3, 31); },
         TFieldRef(), QString()},
        {"an e-mail without a dot after @", [](TInmateEdit &e) { e.Person.Email = QStringLiteral("eva@novak"); },
         &TPersonRec::Email, QStringLiteral("Zadajte platnú e-mailovú adresu.")},
        {"an e-mail", [](TInmateEdit &e) { e.Person.Email = QStringLiteral(" eva@novak.sk "); }, TFieldRef(),
         QString()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.What);
        // A fresh edit for each case, so that no change carries over to the next.
        TInmateEdit edit = ANewInmate(QStringLiteral("Nováková"));
        c.Change(edit);
        const TCheckResult refusal = CheckInmate(edit);
        // An accepted case ends here, as there is no refusal to look into below.
        if (c.Field.IsNull()) {
            EXPECT_FALSE(refusal.has_value());
            continue;
        }
        ASSERT_TRUE(refusal.has_value());
        EXPECT_EQ(refusal->Field, c.Field);
        EXPECT_EQ(refusal->Reason, c.Reason);
    }
}

TEST_F(InmateRules, ANewInmateAlwaysGetsANewPersonAndAnOwnerNoRelationship)
{
    // Both inmates get the same name on purpose: two stored persons then prove that no existing
    // person is looked up and reused.
    TInmateEdit wife = ANewInmate(QStringLiteral("Nováková"));
    // The end date puts this inmate before the other one in the stored order, which the indexes
    // below rely on.
    wife.Inmate.ToDate = EndOfMonth(EncodeDate(2011, 6, 1));
    wife.Inmate.Relationship = QStringLiteral("manželka aj zástupkyňa vo výbore");
    Write(wife);
    TInmateEdit again = ANewInmate(QStringLiteral("Nováková"));
    // The relationship is filled in although the inmate is an owner, to show that writing drops
    // it.
    again.Inmate.IsOwner = true;
    again.Inmate.Relationship = QStringLiteral("manželka");
    Write(again);

    ASSERT_EQ(StoredPersons().size(), 2u);
    const auto inmates = StoredInmates();
    ASSERT_EQ(inmates.size(), 2u);
    EXPECT_NE(inmates[0].PersonId, inmates[1].PersonId);
    // Ended first.
    EXPECT_EQ(inmates[0].FromDate, EncodeDate(2011, 3, 1));
    EXPECT_EQ(inmates[0].ToDate, EncodeDate(2011, 6, 30));
    // The limit counts characters, not bytes: 8 + 1 + 2 + 1 + 8 = 20, with "ž" and "á" as one
    // each.
    EXPECT_EQ(inmates[0].Relationship, QStringLiteral("manželka aj zástupky")); // cut to 20
    EXPECT_TRUE(inmates[1].IsOwner);
    EXPECT_TRUE(inmates[1].Relationship.isEmpty());

    // Deleting an inmate leaves the person.
    TTransaction tx;
    // Takes the record as read back, since it carries the id given on storing.
    InTransaction(&tx, [&] { DeleteInmate(&tx, inmates[0]); });
    EXPECT_EQ(StoredInmates().size(), 1u);
    EXPECT_EQ(StoredPersons().size(), 2u);
}

// The owner's inmate row shares the owner's person: renaming it renames the
// owner everywhere; the person's other fields stay as they were.
TEST_F(InmateRules, RenamingTheOwnersInmateRowRenamesTheOwner)
{
    TOwnerEdit owner;
    owner.Person = APerson(QStringLiteral("Novák"), QStringLiteral("Ján"));
    owner.Person.UserName = QStringLiteral("jnovak");
    owner.Owner = NewOwnership(Flat, EncodeDate(2012, 12, 1), TodayDate());
    TTransaction tx;
    InTransaction(&tx, [&] { WriteOwner(tx, owner); });
    // No inmate was written here: storing the ownership created this row as well.
    ASSERT_EQ(StoredInmates().size(), 1u);

    // With one person and one inmate stored, the first of each belong together. The edit starts
    // from the complete stored person, so UserName is carried along when only the last name
    // changes.
    TInmateEdit edit{StoredPersons()[0], StoredInmates()[0]};
    edit.Person.LastName = QStringLiteral("Nový");
    Write(edit);
    // Still one person: the edit has a stored person's id, so writing updates that person and adds
    // none.
    ASSERT_EQ(StoredPersons().size(), 1u);
    EXPECT_EQ(StoredPersons()[0].LastName, QStringLiteral("Nový"));
    EXPECT_EQ(StoredPersons()[0].UserName, QStringLiteral("jnovak"));
    // The ownership refers to the person by id, which has not changed, and so shows the new name.
    EXPECT_EQ(StoredOwners()[0].PersonId, StoredPersons()[0].PersonId);
}
