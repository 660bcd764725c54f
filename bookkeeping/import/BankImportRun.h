#pragma once
// The bank statement import without widgets: the lines a statement reader
// gave become unassigned book entries (vouchers in double entry) of the
// bank accounts their own account names, inserted and renumbered in the
// caller's unit of work, which the caller commits only when the user agrees
// (or rolls back). Lines dated before the opened year are skipped unless it
// is the first year; one line whose own account no bank account has fails
// the whole file. Before the question, the lines that match an entry the
// journal already held (bank account, date, direction, amount) are counted,
// so that a statement imported twice is noticed.

#include "bookkeeping/bankfiles/BankStatementFile.h"
#include "bookkeeping/bankfiles/ImportBankData.h"
#include "db/tables/BankAccounts.h"
#include "db/tables/BookEntries.h"

#include <QString>
#include <functional>
#include <vector>

class TTransaction;

// The entry of one statement line: purpose 1, the absolute amount, income
// for an amount of 0 or more, the month of its date, the description.
TBookEntryRec BankLineEntry(const TImportBankData &line);
// The note (or "???") with "  VS:" and "  ŠS:" and the symbols, at most 60
// characters: the note is shortened to leave room for the symbols; characters
// that Windows-1250 lacks become "?".
QString BankLineDescription(const TImportBankData &line);

enum class TBankImportOutcome {
    Ready,          // inserted and renumbered, waiting for the user's answer
    NoLines,        // nothing to import
    UnknownAccount, // a line's own account is none of the bank accounts
    Failed          // the database refused, or lacks the fixed item 1 or a voucher type of the lines;
                    // Message says why
};

struct TBankImportResult {
    TBankImportOutcome Outcome = TBankImportOutcome::NoLines;
    QString Message;           // what to tell the user when not Ready
    int Count = 0;             // lines imported
    int Matching = 0;          // of them, lines that match an entry held before
    TDateTime From = NullDate; // the earliest and the latest date imported
    TDateTime To = NullDate;
    std::vector<int32_t> BankAccountIds; // the accounts imported to, ordered by their id texts
    int32_t FirstEntryId = -1;
};

// Runs the import in tx (active). progress is told the number of lines done.
TBankImportResult RunBankImport(TTransaction &tx, TBookkeeping mode, const TImportBankLines &lines,
                                const std::vector<TBankAccountRec> &bankAccounts,
                                const std::function<void(int)> &progress = {});

// The texts of the run.
inline const QString KBankFormatMismatchText = QStringLiteral("Súbor nezodpovedá zadanému formátu.");
inline const QString KBankNoLinesText = QStringLiteral("V zadanom súbore sa nenašiel žiaden bankový doklad.");
// The reader's refusal; for a text format with the line where it stopped.
QString BankFormatMismatchText(bool textFormat, int stopLine);
QString BankUnknownAccountText(const TImportBankData &line);
// Each account as "number / bank code - name", the lines joined by CR LF and 25 blanks.
QString BankAccountsText(const std::vector<int32_t> &ids, const std::vector<TBankAccountRec> &bankAccounts);
QString BankImportQuestion(const TBankImportResult &result, const std::vector<TBankAccountRec> &bankAccounts);
// Empty when no line matches an entry held before.
QString BankDuplicateWarning(const TBankImportResult &result);
