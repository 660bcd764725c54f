#pragma once
// The rules of an ownership's SIPO history (rows of Sipos, oldest first).
// The rows alternate between inclusion and exclusion: a new row takes the
// opposite state of the last one and comes after it, an edited row keeps
// its month between the months of its neighbours (the SIPO advances file
// reads the rows in date order and relies on the alternation), and only the
// last row may be deleted.

#include "core/base/FieldRef.h"
#include "db/tables/Owners.h"
#include "db/tables/Sipos.h"

#include <vector>

class TTransaction;

// A new row of the ownership (SipoId -1) in the month of fromDate: an
// inclusion when the ownership has no row, else the opposite of its last.
TSipoRec NewSipo(const TOwnerRec &owner, const std::vector<TSipoRec> &ownerSipos, TDateTime fromDate);
// The month a new row proposes: month (this month, within the picker's
// reach), but not before the ownership's first month nor in or before the
// month of its last row, which CheckSipo refuses.
TDateTime ProposedSipoMonth(const TOwnerRec &owner, const std::vector<TSipoRec> &ownerSipos, TDateTime month);

// The collection month must not lie before the ownership's first month and
// must lie after the month of the row before it and before the month of the
// row after it (a month of a neighbour is refused as the database's unique
// rule refuses it, whatever day the rows carry). ownerSipos: the
// ownership's stored rows by FromDate.
TCheckResult CheckSipo(const TSipoRec &sipo, const TOwnerRec &owner, const std::vector<TSipoRec> &ownerSipos);

// Inserts (SipoId -1; the new id is written back) or updates the row.
void WriteSipo(TTransaction &tx, TSipoRec &sipo);

// Whether the row is the ownership's last (the only one that may be deleted).
bool IsLastSipo(const TSipoRec &sipo, const std::vector<TSipoRec> &ownerSipos);

// "Zaradenie" or "Vyradenie", the state a row sets.
QString SipoStateText(bool isSipo);

// The unique rule of the rows, by the field it refuses.
const std::vector<TConstraintField> &SipoConstraintFields();
