#pragma once
// The bookkeeping mode of a database: single entry keeps a money journal,
// double entry keeps vouchers posted to accounts. Each mode has its own
// twin tables; whatever depends on the mode takes it as this value.

enum class TBookkeeping { SingleEntry, DoubleEntry };
