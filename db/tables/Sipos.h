#pragma once
// The history of an owner's inclusion in and exclusion from SIPO (table
// Sipos): at most one change per ownership and FromDate
// (UN_SIPOS_OWNERID_FROMDATE, raised by the table's triggers). An owner's
// state at a date is the IsSipo of its latest row dated before it.

#include "db/Nulls.h"

#include <cstdint>
#include <vector>

class TTransaction;
struct TOwnerRec;

struct TSipoRec {
    int32_t SipoId = 0;
    int32_t OwnerId = 0;
    TDateTime FromDate = NullDate; // a day of the collection month the change holds from
    bool IsSipo = false;           // true an inclusion, false an exclusion
};

// Every row, by FromDate only.
void GetSipos(std::vector<TSipoRec> *list);
// The rows of one ownership, by FromDate.
void GetOwnerSipos(int32_t ownerId, std::vector<TSipoRec> *list);
void GetOwnerSipos(const TOwnerRec &owner, std::vector<TSipoRec> *list);
void InsertSipo(TTransaction *tx, TSipoRec &sipo);
void UpdateSipo(TTransaction *tx, const TSipoRec &sipo);
void DeleteSipo(TTransaction *tx, const TSipoRec &sipo);
