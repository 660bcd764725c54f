#pragma once
// One booked transaction of a bank statement file, as a statement reader
// gives it to the bank statement import.

#include "db/Nulls.h"

#include <QString>
#include <cstdint>
#include <vector>

inline constexpr int KBankSymbolWidth = 10; // ConstSymbol and SpecSymbol

struct TImportBankData {
    TDateTime EntryDate = NullDate; // booking date
    int32_t BankAccountId = 0;      // the import's; 0 from the readers
    QString AccountNr;              // own account
    QString BankCode;               // own bank
    QString CounterAccountNr;
    QString CounterBankCode;
    double Amount = 0; // received positive, paid negative; whole cents
    QString VarSymbol;
    QString ConstSymbol; // 10
    QString SpecSymbol;  // 10
    QString Note;
};

using TImportBankLines = std::vector<TImportBankData>;

// The own account of the formats whose files do not name it (Prima banka,
// OTP Banka, Poštová banka): the bank account chosen for the import.
struct TOwnAccount {
    QString AccountNr;
    QString BankCode;
};

// Gives the line the own account: its number account-stripped
// (StripLeadingZerosSigned) and its bank code.
void TakeOwnAccount(TImportBankData &line, const TOwnAccount &own);

// Appends a line with its constant and specific symbols cut to their width.
void AppendBankLine(TImportBankLines &lines, TImportBankData line);
