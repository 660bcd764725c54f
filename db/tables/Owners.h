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
