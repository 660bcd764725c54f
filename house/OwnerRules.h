#pragma once
// The rules of ownerships: a new ownership of a room with its defaults, the
// checks of an owner's editor in their order, and the one unit of work that
// stores the person, the ownership, its bank account, the owner's inmate row
// and the first SIPO row.

#include "core/base/FieldRef.h"
#include "db/tables/OwnerBankAccounts.h"
#include "db/tables/Owners.h"
#include "db/tables/Persons.h"
#include "db/tables/Rooms.h"

class TTransaction;

// An ownership with its person as the owners tab edits them.
struct TOwnerEdit {
    TPersonRec Person;
    TOwnerRec Owner;
    // The account typed for the ownership (AccountNr and BankCode as typed);
    // both empty: none.
    TOwnerBankAccountRec Account;
    int32_t RoomType = rtFlat;
    bool HasAddress = false;      // "Korešpondenčná adresa" ticked
    bool SipoNumberShown = false; // "EČP" shown: checked (its stored value stays otherwise)
    bool JoinsSipo = false;       // "SIPO" ticked for a new ownership
    TDateTime SipoFromDate = NullDate;
    // The owners import: a new owner lives in the room whatever its kind
    // and whatever the address.
    bool LivesInAnyRoom = false;
};

// The variable symbol proposed for a room: its number without leading
// zeros, at most 10 characters ("007" gives "7").
QString VarSymbolOfRoom(const QString &roomNumber);
// A new ownership of the room (OwnerId and PersonId -1): from 1 January of
// today's year, or from the opened year's first day when that January lies
// after maxFromDate (the latest month the editor offers); open-ended; the
// room's variable symbol; no SIPO number.
TOwnerRec NewOwnership(const TRoomRec &room, TDateTime maxFromDate, TDateTime today);

// Whether an account was typed: the trimmed number and bank code together
// are not empty.
bool HasTypedAccount(const TOwnerBankAccountRec &account);

// The checks of a save, in their order: a last name; the end month not
// before the start month; a variable symbol of 1 to 10 digits, not all
// zeros; with an account typed, its number and a 4-digit bank code other
// than 0000; a shown EČP empty or of 10 digits; an e-mail empty or valid;
// with the address ticked, a town.
TCheckResult CheckOwner(const TOwnerEdit &edit);

// Stores the edit in the caller's transaction: the person (inserted with
// PersonId -1, else updated; without the address its five fields emptied);
// the ownership (inserted with OwnerId -1, else updated); the ownership's
// bank accounts replaced by the typed one; for a new ownership of a flat
// without a correspondence address (of any room with LivesInAnyRoom) the
// owner's inmate row over the ownership's span; for a new ownership joining SIPO its inclusion row.
// The new ids are written back.
void WriteOwner(TTransaction &tx, TOwnerEdit &edit);
