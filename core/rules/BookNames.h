#pragma once
// Names that follow the bookkeeping mode.

#include "db/Bookkeeping.h"

#include <QString>

// "Peňažný denník" in single-entry mode, else "Účtovné doklady".
QString VoucherBookName(TBookkeeping mode);
// "Priebežné položky" in single-entry mode, else "Peniaze na ceste".
QString TransitItemName(TBookkeeping mode);
