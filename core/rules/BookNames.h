#pragma once
// Names that follow the bookkeeping mode of the opened database.

#include <QString>

// "Peňažný denník" in single-entry mode, else "Účtovné doklady".
QString VoucherBookName();
// "Priebežné položky" in single-entry mode, else "Peniaze na ceste".
QString TransitItemName();
