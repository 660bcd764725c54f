#pragma once
// The rules of inmates (the persons living in a room over a span of months):
// a new inmate of a room, the checks of the inmates tab in their order, and
// the unit of work that stores the inmate with its person. A new inmate
// always gets a new person; an edited inmate edits its person, which the
// owner's inmate row shares with the ownership, so a new name there is the
// owner's new name everywhere.

#include "core/base/FieldRef.h"
#include "db/tables/Inmates.h"
#include "db/tables/Persons.h"

#include <QStringList>

class TTransaction;

// An inmate with its person as the inmates tab edits them.
struct TInmateEdit {
    TPersonRec Person;
    TInmateRec Inmate;
};

// The proposals of "Vzťah": "manžel", "manželka", ... "nájomník".
const QStringList &RelationshipProposals();

// A new inmate of the room (InmateId and PersonId -1), not the owner,
// without a relationship, from 1 January of today's year or of the opened
// year when that January lies after maxFromDate (the latest month the
// editor offers), open-ended.
TInmateRec NewInmate(int32_t roomId, TDateTime maxFromDate, TDateTime today);

// The checks of a save, in their order: a last name; the last month not
// before the first month; an e-mail empty or valid.
TCheckResult CheckInmate(const TInmateEdit &edit);

// Stores the edit in the caller's transaction: the person (inserted with
// PersonId -1, else updated with the fields it does not edit as read), then
// the inmate (inserted with InmateId -1, else updated); an owner's row keeps
// no relationship. The new ids are written back.
void WriteInmate(TTransaction &tx, TInmateEdit &edit);
