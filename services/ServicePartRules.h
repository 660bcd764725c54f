#pragma once
// The rules of a service's parts (ServiceParts): a name unique within the
// service and a place among its parts. The fixed part 0 "(Nečlenené)"
// belongs to every service and is never edited. The parts dialog checks and
// writes through them.

#include "core/base/FieldRef.h"
#include "db/tables/Services.h"

#include <QString>
#include <vector>

class TTransaction;

inline constexpr int KServicePartNameWidth = 30;
// The fixed part of the costs that are not divided.
inline constexpr int32_t KUndividedPartId = 0;
inline const QString SUndividedPart = QStringLiteral("(Nečlenené)");

// A new part of the service (id and Sequence -1, no name).
TServicePartRec NewServicePart(int32_t serviceId);
// A blank name.
TCheckResult CheckServicePart(const TServicePartRec &part);
// Inserts (ServicePartId -1; the new id is written back) or updates the
// part; a Sequence of -1 puts it after the last part of its service in parts.
void WriteServicePart(TTransaction &tx, TServicePartRec &part, const TServicePartList &parts);
// The two parts exchange their places in their service.
void SwapServicePartSequences(TTransaction &tx, TServicePartRec first, TServicePartRec second);

// The unique rule of a part's name within its service.
const std::vector<TConstraintField> &ServicePartConstraintFields();
