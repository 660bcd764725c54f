#pragma once
// Names that follow the bookkeeping mode.

#include "db/Bookkeeping.h"

#include <QString>
#include <cstdint>
#include <vector>

// "Peňažný denník" in single-entry mode, else "Účtovné doklady".
QString VoucherBookName(TBookkeeping mode);
// "Priebežné položky" in single-entry mode, else "Peniaze na ceste".
QString TransitItemName(TBookkeeping mode);
// The line beside a document's item list that offers nothing to choose for
// it: where items are made ("Účtovné položky"), and in double entry where
// their accounts are ("Účtový rozvrh").
QString PurposesHintText(TBookkeeping mode);
// Whether that line shows under a list offering these items: only while the
// list offers nothing to choose for the document, no item or only the
// transfers between the association's own accounts (which make it a
// transfer, not the document it was opened as). The program's own items
// (the owners' payments, the cancellations, the statement) are a choice.
bool ShowsPurposesHint(const std::vector<int32_t> &offeredPurposeIds);
