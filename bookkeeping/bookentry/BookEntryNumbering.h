#pragma once
// The number of a book entry: computed for a new entry from the entries of
// its book and date, shown read-only, stored as an integer. The width of
// internal numbers (InternalDigits) grows only with a committed save.

#include "db/tables/BankAccounts.h"
#include "db/tables/BookEntries.h"

#include <QString>
#include <cstdint>
#include <vector>

class TTransaction;

// The number a new entry of the book dated `date` gets.
int32_t NewBookEntryNumber(const TBookEntryRec &entry, TDateTime date, const std::vector<TBankAccountRec> &bankAccounts,
                           const std::vector<TBookEntryRec> &bookEntries);
QString BookEntryNumberText(const TBookEntryRec &entry, int32_t number,
                            const std::vector<TBankAccountRec> &bankAccounts);

// A computed number's text fits its book: a bank voucher "TAG/SS/nnn" (a tag
// of at most four characters, two digits of the statement, three or more
// of the sequence), a cash voucher "P-nnn" or "V-nnn" by its direction with
// three or more digits; any other book passes. The thousandth voucher of a
// statement or year is as good as the first.
bool IsComputedVoucherSymbol(const QString &text, int32_t bankAccountId, bool isIncome);

// The InternalDigits an internal voucher of that number needs: the setting
// raised by one when the number has more digits.
int InternalDigitsFor(int32_t number, int digits);
// In tx: stores the raised setting when the internal number needs it, and
// takes it into the loaded settings once tx is committed.
void WidenInternalDigits(TTransaction &tx, int32_t number);
