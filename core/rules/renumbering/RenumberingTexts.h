#pragma once
// The reports of the renumbering operations, shown under "Informácia".

#include "core/rules/renumbering/VoucherNumbering.h"
#include "db/Bookkeeping.h"

#include <QString>

// Single entry: "Peňažný denník bol zotriedený …", double entry "Účtovné
// doklady boli zotriedené …", then the counts of renumbered vouchers by book
// (every line, also a count of 0) or that none was renumbered.
QString VouchersSortedText(TBookkeeping mode, const TRenumberedCounts &counts);

// "Záväzky boli zotriedené …" or "Pohľadávky boli zotriedené …" with the
// number of renumbered documents and the note that the journal was updated.
QString LiabilitiesSortedText(int renumbered);
QString ReceivablesSortedText(int renumbered);
