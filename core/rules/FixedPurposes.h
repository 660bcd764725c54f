#pragma once
// The fixed accounting items: the items that a new database holds under
// their numbers, 1 to 5 in single entry and 1 to 10 in double entry, and
// that units of work write by their numbers (the bulk advance payments item
// 2, the bank statement import item 1). A file upgraded from an older
// version may lack one; a unit of work that needs it is refused, the item
// named in Slovak, before it writes anything.

#include "db/Bookkeeping.h"
#include "db/FixedRows.h"

#include <QString>
#include <cstdint>
#include <initializer_list>

// The name that a new database of the mode gives the fixed item id; empty
// for a number that is no fixed item of the mode.
QString FixedPurposeName(TBookkeeping mode, int32_t id);

// Why a unit of work that writes with the fixed items ids cannot run on the
// open database of the mode: the first of them that its items lack, named;
// empty when it holds them all.
QString MissingFixedPurposeText(TBookkeeping mode, std::initializer_list<int32_t> ids);
