#pragma once
// Names that follow the bookkeeping mode.

#include "db/Bookkeeping.h"

#include <QString>

// "Peňažný denník" in single-entry mode, else "Účtovné doklady".
QString VoucherBookName(TBookkeeping mode);
// "Priebežné položky" in single-entry mode, else "Peniaze na ceste".
QString TransitItemName(TBookkeeping mode);
// The line beside a document's item list that offers none of the user's
// items yet: where they are made ("Účtovné položky"), and in double entry
// where their accounts are ("Účtový rozvrh").
QString PurposesHintText(TBookkeeping mode);
