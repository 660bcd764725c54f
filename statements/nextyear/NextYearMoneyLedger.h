#pragma once
// Double entry: the money accounts (the cash desk's, a bank account's, money
// in transit's) whose closing in the year's ledger differs from the closing
// of their money books. The next year opens the account as the ledger closes
// it and the book as the book closes; the information after the run names
// each such account with both openings and the difference, and why: the
// vouchers that the ledger posts to the account otherwise than the book
// holds them (a voucher whose item has no posting rule, which the ledger
// does not post; a posting rule of another voucher that debits or credits
// the account), and openings of the year that already differed.

#include "core/rules/journal/JournalData.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

struct TAccountRec;
struct TNextYearBalances;
struct TYearMoney;

// A voucher that the ledger posts to a money account otherwise than its
// books hold it, in the closed year's currency.
struct TMoneyLedgerVoucher {
    QString Voucher;       // its number as the journal shows it
    double Ledger = 0;     // what the ledger posts to the account, debit less credit
    double Book = 0;       // what the books on the account hold of it
    bool Unposted = false; // the ledger posts nothing of it: its item has no posting rule
};

struct TMoneyLedgerDifference {
    int32_t AccountId = 0;
    std::vector<int32_t> Books; // the BankAccountIds of the books on the account
    // The year's opening of the account and of its books, in the closed
    // year's currency.
    double LedgerOpening = 0;
    double BookOpening = 0;
    std::vector<TMoneyLedgerVoucher> Vouchers;
};

// Each money account of balances (its Accounts the ledger's closings, its
// Money the books' closings, both in the closed year's currency) whose two
// closings differ, with the vouchers of the year's journal lines and of
// money's entries that make the difference.
std::vector<TMoneyLedgerDifference> ReadMoneyLedgerDifferences(const TNextYearBalances &balances,
                                                               const TJournalList &lines, const TYearMoney &money,
                                                               const std::vector<TAccountRec> &accounts);

// One line for each difference of balances, the openings in the next year's
// currency and the vouchers in the closed year's, the account and the books
// named as the connected closed database names them: "Účet 261000 Peniaze
// na ceste sa otvára zostatkom hlavnej knihy 100,00 €, kniha Priebežné
// položky zostatkom 0,00 € (rozdiel 100,00 €). Príčina: …".
QStringList NextYearMoneyLedgerLines(const TNextYearBalances &balances, int closedYear);

// The paragraph added to the information after the run: empty for no lines.
QString NextYearMoneyLedgerText(const QStringList &lines);
