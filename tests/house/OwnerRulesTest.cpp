// The rules of ownerships checked and written without any screen: the
// defaults of a new ownership, the checks in their order, and the one unit
// of work that stores the person, the ownership, its account, the owner's
// inmate row and the first SIPO row.
#include "house/OwnerRules.h"
#include "OwnerFixture.h"
#include "core/base/Calendar.h"
#include "db/DbError.h"

namespace {

// Checks the ownership rules on plain records and then on the rows they leave in the database.
// Most of the work goes through a TOwnerEdit: ANewOwner builds a valid one, the test alters it,
// and it goes either to CheckOwner, which answers with a refusal or nothing, or to Write, which
// runs WriteOwner in one transaction. Write does not call CheckOwner, so a test can store what it
// likes. The edit is passed by reference and keeps the ids the save gives it, so a second Write of
// the same edit changes the stored ownership instead of adding one. Results are read back through
// the fixture's Stored readers.
class OwnerRules : public TOwnerTest {
protected:
    // A new owner of the flat: Ján Novák from March 2011, variable symbol 7.
    TOwnerEdit ANewOwner(const TRoomRec &room) const
    {
        TOwnerEdit edit;
        edit.Person.PersonId = -1;
        edit.Person.LastName = QStringLiteral("Novák");
        edit.Person.FirstName = QStringLiteral("Ján");
        // NewOwnership fills in the room, the ids of -1 and the variable symbol, "7" from "007".
        // Its start depends on today's date, so the next line fixes it and the expected dates
        // below hold on whatever day the tests run.
        edit.Owner = NewOwnership(room, EncodeDate(2012, 12, 1), TodayDate());
        edit.Owner.FromDate = EncodeDate(2011, 3, 1);
        // The type travels in the edit beside Owner.RoomId, so both must come from the same room.
        // It is what lets the save tell a flat from a garage.
        edit.RoomType = room.RoomType;
        return edit;
    }
    static void Write(TOwnerEdit &edit)
    {
        // An exception from WriteOwner passes through InTransaction to the caller;
        // AFailedSaveChangesNothing depends on that to see the TDbError.
        TTransaction tx;
        InTransaction(&tx, [&] { WriteOwner(tx, edit); });
    }
};

} // namespace

TEST_F(OwnerRules, ANewOwnershipTakesTheRoomsNumberAsItsVariableSymbol)
{
    // Leading zeros are dropped, so "0" leaves nothing and the symbol is empty, which CheckOwner
    // would then refuse until the user types one.
    const struct {
        QString Number, VarSymbol;
    } symbols[] = {{"007", "7"}, {"12", "12"}, {"0", ""}, {"0012345678901", "12345678901"}};
    for (const auto &s : symbols) {
        SCOPED_TRACE(s.Number.toStdString());
        TRoomRec room = Flat;
        room.Number = s.Number;
        // The zeros go first and the cut to ten characters comes after: "0012345678901" becomes
        // "12345678901" and then "1234567890". Cutting first would give "12345678".
        EXPECT_EQ(NewOwnership(room, EncodeDate(2012, 12, 1), TodayDate()).VarSymbol, s.VarSymbol.left(10));
    }
    // From January of today's year, or of the opened year (2011) when the
    // editor does not reach today's January.
    const TOwnerRec owner = NewOwnership(Flat, EncodeDate(2012, 12, 1), EncodeDate(2025, 6, 15));
    // -1 marks a record without a row yet; the person is unknown at this point too, only the room
    // is set.
    EXPECT_EQ(owner.OwnerId, -1);
    EXPECT_EQ(owner.PersonId, -1);
    EXPECT_EQ(owner.RoomId, Flat.RoomId);
    EXPECT_EQ(owner.FromDate, EncodeDate(2011, 1, 1));
    EXPECT_EQ(owner.ToDate, NullDate);
    EXPECT_TRUE(owner.SipoNumber.isEmpty());
    // January 2012 does not pass December 2012, so today's year is taken. In the call above
    // January 2025 lies beyond that month, which gives 2011.
    EXPECT_EQ(NewOwnership(Flat, EncodeDate(2012, 12, 1), EncodeDate(2012, 6, 15)).FromDate, EncodeDate(2012, 1, 1));
}

TEST_F(OwnerRules, ChecksRefuseInTheirOrderWithTheirReasons)
{
    // The reasons are compared as whole texts, so a change of wording in the rules has to be
    // repeated here.
    const QString someValue = QStringLiteral("Zadajte nejaký údaj.");
    const QString accountNumber = QStringLiteral("Zadajte číslo väčšie ako 0 (bez pomlčiek).");
    const QString bankCode = QStringLiteral("Zadajte 4-miestne číslo.");
    // Change spoils one valid edit, and Field is a pointer to the member that must be named. The
    // field matters as much as the text, because several fields share a reason: an empty last name
    // and a missing town both give someValue.
    const struct {
        const char *What;
        std::function<void(TOwnerEdit &)> Change;
        TFieldRef Field; // none: accepted
        QString Reason;
    } cases[] = {
        {"accepted as it is", [](TOwnerEdit &) {}, TFieldRef(), QString()},
        {"no last name", [](TOwnerEdit &e) { e.Person.LastName = QStringLiteral("  "); }, &TPersonRec::LastName,
         someValue},
        {"the last name first of all",
         [](TOwnerEdit &e) {
             // Three faults at once, yet one refusal comes back, for the last name. This pins the
             // order of the checks, not just their presence.
             e.Person.LastName.clear();
             e.Owner.VarSymbol.clear();
             e.Person.Email = QStringLiteral("x");
         },
         &TPersonRec::LastName, someValue},
        {"end month before start month", [](TOwnerEdit &e) { e.Owner.ToDate = EncodeDate(2011, 2, 28); },
         &TOwnerRec::ToDate, QStringLiteral("Zadajte obdobie od 03/2011")},
        {"end month equal to start month", [](TOwnerEdit &e) { e.Owner.ToDate = EncodeDate(2011, 3, 31); }, TFieldRef(),
         QString()},
        {"empty variable symbol", [](TOwnerEdit &e) { e.Owner.VarSymbol.clear(); }, &TOwnerRec::VarSymbol,
         accountNumber},
        {"variable symbol 0", [](TOwnerEdit &e) { e.Owner.VarSymbol = QStringLiteral("0"); }, &TOwnerRec::VarSymbol,
         accountNumber},
        {"variable symbol 000", [](TOwnerEdit &e) { e.Owner.VarSymbol = QStringLiteral("000"); }, &TOwnerRec::VarSymbol,
         accountNumber},
        {"variable symbol with a dash", [](TOwnerEdit &e) { e.Owner.VarSymbol = QStringLiteral("12-34"); },
         &TOwnerRec::VarSymbol, accountNumber},
        {"variable symbol of ten digits", [](TOwnerEdit &e) { e.Owner.VarSymbol = QStringLiteral("0123456789"); },
         TFieldRef(), QString()},
        {"a bank code without an account", [](TOwnerEdit &e) { e.Account.BankCode = QStringLiteral("0900"); },
         &TOwnerBankAccountRec::AccountNr, someValue},
        {"an account without a bank code", [](TOwnerEdit &e) { e.Account.AccountNr = QStringLiteral("123456"); },
         &TOwnerBankAccountRec::BankCode, bankCode},
        {"bank code 0000",
         [](TOwnerEdit &e) {
             e.Account.AccountNr = QStringLiteral("123456");
             // Four digits are not enough, the code must also differ from zero. The account number
             // is filled in so that its own check passes and the bank code is reached.
             e.Account.BankCode = QStringLiteral("0000");
         },
         &TOwnerBankAccountRec::BankCode, bankCode},
        {"bank code 200",
         [](TOwnerEdit &e) {
             e.Account.AccountNr = QStringLiteral("123456");
             // Refused for its length, while "0200" in the next case passes: the code is judged as
             // text and its leading zero counts.
             e.Account.BankCode = QStringLiteral("200");
         },
         &TOwnerBankAccountRec::BankCode, bankCode},
        {"an account with its bank code",
         [](TOwnerEdit &e) {
             // A dash is fine in an account number, though the same character in a variable symbol
             // is refused above.
             e.Account.AccountNr = QStringLiteral("19-123456");
             e.Account.BankCode = QStringLiteral("0200");
         },
         TFieldRef(), QString()},
        {"a shown EČP of nine digits",
         [](TOwnerEdit &e) {
             // This flag switches the check on. The later case with "12" leaves it false and is
             // accepted.
             e.SipoNumberShown = true;
             e.Owner.SipoNumber = QStringLiteral("123456789");
         },
         &TOwnerRec::SipoNumber, QStringLiteral("Zadajte 10-miestne číslo.")},
        {"a shown EČP of zeros",
         [](TOwnerEdit &e) {
             e.SipoNumberShown = true;
             e.Owner.SipoNumber = QStringLiteral("0000000000");
         },
         &TOwnerRec::SipoNumber, QStringLiteral("Zadajte 10-miestne číslo.")},
        {"a shown empty EČP",
         [](TOwnerEdit &e) {
             e.SipoNumberShown = true;
             // Blanks count as empty, and an empty number is allowed even when shown.
             e.Owner.SipoNumber = QStringLiteral("  ");
         },
         TFieldRef(), QString()},
        {"a hidden EČP is not checked", [](TOwnerEdit &e) { e.Owner.SipoNumber = QStringLiteral("12"); }, TFieldRef(),
         QString()},
        {"an e-mail without a dot after @", [](TOwnerEdit &e) { e.Person.Email = QStringLiteral("jan@novak"); },
         &TPersonRec::Email, QStringLiteral("Zadajte platnú e-mailovú adresu.")},
        {"an e-mail", [](TOwnerEdit &e) { e.Person.Email = QStringLiteral("jan.novak@post.sk"); }, TFieldRef(),
         QString()},
        {"the address without a town",
         [](TOwnerEdit &e) {
             // The town is required because of this flag, not because a street is filled in; the
             // last case has the same street without the flag and passes.
             e.HasAddress = true;
             e.Person.Street = QStringLiteral("Hlavná");
         },
         &TPersonRec::City, someValue},
        {"no address, no town needed", [](TOwnerEdit &e) { e.Person.Street = QStringLiteral("Hlavná"); }, TFieldRef(),
         QString()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.What);
        // A fresh edit for each case, so that no change leaks into the next one.
        TOwnerEdit edit = ANewOwner(Flat);
        c.Change(edit);
        const TCheckResult refusal = CheckOwner(edit);
        if (c.Field.IsNull()) {
            // The text after << is evaluated only when the expectation fails, which means a
            // refusal exists; otherwise refusal-> would read an empty optional.
            EXPECT_FALSE(refusal.has_value()) << refusal->Reason.toStdString();
            continue;
        }
        // ASSERT leaves the test here when nothing was refused, before the lines below reach into
        // the result.
        ASSERT_TRUE(refusal.has_value());
        EXPECT_EQ(refusal->Field, c.Field);
        EXPECT_EQ(refusal->Reason, c.Reason);
    }
}

TEST_F(OwnerRules, ANewOwnerOfAFlatIsStoredWithAccountInmateRowAndSipo)
{
    TOwnerEdit edit = ANewOwner(Flat);
    // The blanks around the number are there to be trimmed: the stored row must hold "19-123456".
    edit.Account.AccountNr = QStringLiteral(" 19-123456 ");
    edit.Account.BankCode = QStringLiteral("0200");
    edit.JoinsSipo = true;
    // A month later than the ownership's start, so that the check of the SIPO row can tell which
    // of the two dates was stored.
    edit.SipoFromDate = EncodeDate(2011, 4, 1);
    edit.SipoNumberShown = true;
    edit.Owner.SipoNumber = QStringLiteral("1234567890");
    Write(edit);

    const auto persons = StoredPersons();
    ASSERT_EQ(persons.size(), 1u);
    EXPECT_EQ(persons[0].LastName, QStringLiteral("Novák"));
    EXPECT_GT(edit.Person.PersonId, 0);
    const auto owners = StoredOwners();
    ASSERT_EQ(owners.size(), 1u);
    // The id in the edit is the one the save wrote back; without it a later Write could not find
    // the ownership.
    EXPECT_EQ(owners[0].OwnerId, edit.Owner.OwnerId);
    EXPECT_EQ(owners[0].PersonId, persons[0].PersonId);
    EXPECT_EQ(owners[0].RoomId, Flat.RoomId);
    EXPECT_EQ(owners[0].FromDate, EncodeDate(2011, 3, 1));
    EXPECT_EQ(owners[0].ToDate, NullDate);
    EXPECT_EQ(owners[0].VarSymbol, QStringLiteral("7"));
    EXPECT_EQ(owners[0].SipoNumber, QStringLiteral("1234567890"));
    const auto accounts = StoredAccounts();
    ASSERT_EQ(accounts.size(), 1u);
    EXPECT_EQ(accounts[0].OwnerId, owners[0].OwnerId);
    EXPECT_EQ(accounts[0].AccountNr, QStringLiteral("19-123456"));
    EXPECT_EQ(accounts[0].BankCode, QStringLiteral("0200"));
    const auto inmates = StoredInmates();
    ASSERT_EQ(inmates.size(), 1u);
    EXPECT_EQ(inmates[0].PersonId, persons[0].PersonId);
    EXPECT_EQ(inmates[0].RoomId, Flat.RoomId);
    EXPECT_TRUE(inmates[0].IsOwner);
    EXPECT_TRUE(inmates[0].Relationship.isEmpty());
    // The inmate row takes over the ownership's period, here from March 2011 with no end.
    EXPECT_EQ(inmates[0].FromDate, EncodeDate(2011, 3, 1));
    EXPECT_EQ(inmates[0].ToDate, NullDate);
    const auto sipos = StoredSipos();
    ASSERT_EQ(sipos.size(), 1u);
    EXPECT_EQ(sipos[0].OwnerId, owners[0].OwnerId);
    EXPECT_EQ(sipos[0].FromDate, EncodeDate(2011, 4, 1));
    EXPECT_TRUE(sipos[0].IsSipo);
}

TEST_F(OwnerRules, OnlyANewOwnerOfAFlatWithoutAnAddressLivesThere)
{
    const struct {
        const char *What;
        bool Garage, HasAddress, Ends;
        size_t InmateRows;
    } cases[] = {
        {"a flat without an address", false, false, false, 1},
        {"a flat without an address, ended", false, false, true, 1},
        {"a flat with an address", false, true, false, 0},
        {"a garage", true, false, false, 0},
    };
    // The cases share one database, so the expected count adds up: 1, 2, 2, 2.
    size_t rows = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.What);
        TOwnerEdit edit = ANewOwner(c.Garage ? Garage : Flat);
        edit.HasAddress = c.HasAddress;
        // A town is filled in for each case, also where HasAddress is false, which shows that the
        // flag decides about the inmate row and not the text.
        edit.Person.City = QStringLiteral("Košice");
        if (c.Ends)
            edit.Owner.ToDate = EncodeDate(2011, 6, 30);
        Write(edit);
        rows += c.InmateRows;
        const auto inmates = StoredInmates();
        ASSERT_EQ(inmates.size(), rows);
        if (c.InmateRows) {
            // In the second case two rows are stored and the ended one is expected at the front,
            // so this check leans on the order in which GetInmates returns them.
            EXPECT_EQ(inmates.front().ToDate, edit.Owner.ToDate);
        }
        // An edit of the ownership adds no inmate row.
        Write(edit);
        EXPECT_EQ(StoredInmates().size(), rows);
    }
}

TEST_F(OwnerRules, AnEditReplacesTheAccountAndClearsAnUntickedAddress)
{
    TOwnerEdit edit = ANewOwner(Flat);
    edit.HasAddress = true;
    edit.Person.Proxy = QStringLiteral("Mária Nová");
    edit.Person.Street = QStringLiteral("Hlavná");
    edit.Person.StreetNr = QStringLiteral("12");
    edit.Person.City = QStringLiteral("Košice");
    edit.Person.ZIP = QStringLiteral("04001");
    edit.Person.UserName = QStringLiteral("jnovak");
    edit.Person.GenPassword = QStringLiteral("tajne");
    edit.Account = {-1, -1, QStringLiteral("111"), QStringLiteral("0900")};
    Write(edit);
    // Makes sure the address was really stored; without this the empty fields checked later would
    // prove nothing.
    ASSERT_EQ(StoredPersons()[0].City, QStringLiteral("Košice"));

    // Another account, the address unticked.
    edit.Account = {-1, -1, QStringLiteral("222"), QStringLiteral("1100")};
    // The test leaves the address texts in the edit alone. Unticking the flag is enough for the
    // save to blank them in the row.
    edit.HasAddress = false;
    Write(edit);
    auto accounts = StoredAccounts();
    ASSERT_EQ(accounts.size(), 1u);
    EXPECT_EQ(accounts[0].AccountNr, QStringLiteral("222"));
    EXPECT_EQ(accounts[0].BankCode, QStringLiteral("1100"));
    const TPersonRec person = StoredPersons()[0];
    // The proxy goes with the address and is cleared together with it.
    for (const QString &field : {person.Proxy, person.Street, person.StreetNr, person.City, person.ZIP})
        EXPECT_TRUE(field.isEmpty()) << field.toStdString();
    // The login fields are in the same person row but are no part of the address, so they must
    // survive.
    EXPECT_EQ(person.UserName, QStringLiteral("jnovak"));
    EXPECT_EQ(person.GenPassword, QStringLiteral("tajne"));

    // Both empty: no account any more.
    edit.Account = {-1, -1, QStringLiteral("  "), QString()};
    // A number of blanks counts as empty, so with no bank code the save removes the old account
    // and adds none, while the owner and person stay.
    Write(edit);
    EXPECT_TRUE(StoredAccounts().empty());
    EXPECT_EQ(StoredOwners().size(), 1u);
    EXPECT_EQ(StoredPersons().size(), 1u);
}

// The account is replaced within the save: when storing the new account
// fails, the old one, the person and the ownership stay as they were.
TEST_F(OwnerRules, AFailedSaveChangesNothing)
{
    TOwnerEdit edit = ANewOwner(Flat);
    edit.Account = {-1, -1, QStringLiteral("111"), QStringLiteral("0900")};
    Write(edit);
    // The first Write has to come before this, as the trigger refuses any insert into
    // OwnerBankAccounts from now on. The exception is created first because the trigger names it.
    Db->Exec({QStringLiteral("create exception EX_TEST_REFUSED 'refused'"),
              QStringLiteral("create trigger TEST_REFUSE_ACCOUNT for OwnerBankAccounts active before insert "
                             "as begin exception EX_TEST_REFUSED; end")});

    // A copy of the saved edit keeps its ids, so this Write is an edit. The name and the symbol
    // are changed too, to show that they are undone along with the account.
    TOwnerEdit changed = edit;
    changed.Person.LastName = QStringLiteral("Nováková");
    changed.Owner.VarSymbol = QStringLiteral("77");
    changed.Account = {-1, -1, QStringLiteral("222"), QStringLiteral("1100")};
    EXPECT_THROW(Write(changed), TDbError);
    EXPECT_EQ(StoredPersons()[0].LastName, QStringLiteral("Novák"));
    EXPECT_EQ(StoredOwners()[0].VarSymbol, QStringLiteral("7"));
    const auto accounts = StoredAccounts();
    ASSERT_EQ(accounts.size(), 1u);
    EXPECT_EQ(accounts[0].AccountNr, QStringLiteral("111"));

    // A new owner whose account fails leaves no person, ownership or inmate row.
    TOwnerEdit second = ANewOwner(Flat);
    second.Person.LastName = QStringLiteral("Kováč");
    second.Account = {-1, -1, QStringLiteral("333"), QStringLiteral("0900")};
    EXPECT_THROW(Write(second), TDbError);
    EXPECT_EQ(StoredPersons().size(), 1u);
    EXPECT_EQ(StoredOwners().size(), 1u);
    // The one row left belongs to the first owner, stored before the trigger existed.
    EXPECT_EQ(StoredInmates().size(), 1u);
}
