#pragma once
// The readers of the bank statement files of nine banks, one per file
// format. Each takes the file name and an empty list, and returns true only
// when the whole file matched its format, with one line per booked
// transaction. On false the list may hold the lines read before, which the
// caller discards, and *stopLine (when given) receives the line of the file
// where reading stopped (for XML, the line of the start tag of the
// transaction that failed, or where the document stopped parsing). A file
// that cannot be read throws TBankStatementFileError. No
// reader shows a message or touches the database.
//
//   TImportBankLines lines;
//   int stopLine = 0;
//   if (!ReadBankStatementFile(format, fileName, OwnAccountOf(accounts, selectedId), lines, &stopLine)) ...

#include "bookkeeping/bankfiles/BankStatementFile.h"
#include "bookkeeping/bankfiles/ImportBankData.h"

#include <QString>
#include <cstdint>
#include <vector>

struct TBankAccountRec;

// The number and bank code of the account with that id; empty texts when
// the list holds none.
TOwnAccount OwnAccountOf(const std::vector<TBankAccountRec> &accounts, int32_t bankAccountId);

bool ReadVubFile(const QString &fileName, TImportBankLines &lines, int *stopLine = nullptr);
bool ReadTatraFile(const QString &fileName, TImportBankLines &lines, int *stopLine = nullptr);
bool ReadSlspFile(const QString &fileName, TImportBankLines &lines, int *stopLine = nullptr);
bool ReadVolksbankFile(const QString &fileName, TImportBankLines &lines, int *stopLine = nullptr);
bool ReadCsobFile(const QString &fileName, TImportBankLines &lines, int *stopLine = nullptr);
bool ReadPrimaFile(const QString &fileName, const TOwnAccount &own, TImportBankLines &lines, int *stopLine = nullptr);
bool ReadOtpFile(const QString &fileName, const TOwnAccount &own, TImportBankLines &lines, int *stopLine = nullptr);
bool ReadPostovaFile(const QString &fileName, const TOwnAccount &own, TImportBankLines &lines, int *stopLine = nullptr);
bool ReadUniCreditFile(const QString &fileName, TImportBankLines &lines, int *stopLine = nullptr);

// The format ids of the readers above, 1 to 9 in their order.
enum TBankStatementFormat {
    sfVub = 1,
    sfTatra = 2,
    sfSlsp = 3,
    sfVolksbank = 4,
    sfCsob = 5,
    sfPrima = 6,
    sfOtp = 7,
    sfPostova = 8,
    sfUniCredit = 9
};

// The reader of the format id; false for an id outside 1 to 9. own serves
// the formats without an own account in the file.
bool ReadBankStatementFile(int formatId, const QString &fileName, const TOwnAccount &own, TImportBankLines &lines,
                           int *stopLine = nullptr);
