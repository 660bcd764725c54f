#pragma once
// Ownerships of rooms by persons over a period (table Owners); what the
// rest of the system calls an owner is an ownership (OwnerId). Deleting one
// deletes its SIPO rows and bank accounts, and is refused while book
// entries, receivables, reminders or penalties refer to it.

#include "db/Nulls.h"

#include <QString>
#include <cstdint>
#include <vector>

class TTransaction;

struct TOwnerRec {
    int32_t OwnerId = 0;
    int32_t PersonId = 0; // -1 is none
    int32_t RoomId = 0;
    TDateTime FromDate = NullDate;
    TDateTime ToDate = NullDate; // NullDate: the current, open-ended ownership
    QString VarSymbol;           // 10
    QString SipoNumber;          // 10, payer number in SIPO
    // Working fields of the SIPO advances export; no reader fills them.
    double ExportAmount = 0;
    QString ExportKind; // 2: empty, "IP", "IS" or "IZ"
};

// Ended ownerships first by ToDate, then the open ones; each by FromDate.
void GetOwners(std::vector<TOwnerRec> *list);
void InsertOwner(TTransaction *tx, TOwnerRec &owner);
void UpdateOwner(TTransaction *tx, const TOwnerRec &owner);
void DeleteOwner(TTransaction *tx, const TOwnerRec &owner);

// An ownership with its entrance, room and person, as the owners reports
// list it; what a missing row would give is empty (0 for numbers).
struct TOwnerOfPeriodRec {
    QString EntryName; // 20
    int32_t Floor = 0;
    int32_t RoomType = 0;
    QString Number; // 5
    int32_t OwnerId = 0;
    TDateTime FromDate = NullDate;
    TDateTime ToDate = NullDate;
    QString LastName;  // 30
    QString FirstName; // 15
    QString Title;     // 10
};

// The ownerships that began before toPeriod and had not ended by fromPeriod
// (FromDate < toPeriod, ToDate open or > fromPeriod), by entrance name,
// floor, room number and kind, ToDate (open ones first) and FromDate.
void GetOwnersOfPeriod(TDateTime fromPeriod, TDateTime toPeriod, std::vector<TOwnerOfPeriodRec> *list);
