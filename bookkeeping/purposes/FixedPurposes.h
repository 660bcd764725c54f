#pragma once
// The purposes the program relies on (their names live in the database).

#include <cstdint>

inline constexpr int32_t fpUnassigned = 1;     // every imported bank entry starts with it
inline constexpr int32_t fpAdvancePayment = 2; // an owner's advance payment, split into services
inline constexpr int32_t fpStatementPayment = 3;
inline constexpr int32_t fpTransferIn = 4; // money moved between the association's own accounts
inline constexpr int32_t fpTransferOut = 5;
// Double entry: the statements' rounding difference, settled as a statement.
inline constexpr int32_t fpStatementRounding = 10;
