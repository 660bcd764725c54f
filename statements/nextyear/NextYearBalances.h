#pragma once
// The opening balances of the next year, read from the closed year's
// database: every money account of the bookkeeping mode with its final
// balance, every service that has an initial balance with its final balance
// of the closing, every service group with its balance moved by its
// services' income and expense, and in double entry the asset and liability
// accounts with the closing balances of the year's ledger (LedgerBalances.h,
// a voucher dated after the year that the ledger posts on its last day
// included; an account that carries its balance over to another one opens
// at 0, the other with both), the year's result on the result account. An
// account of money opens as the ledger closes it too, its books with their
// own final balances; where the two differ, NextYearMoneyLedger.h tells why.
// From 2008 to 2009 they are converted to euro. Written to the next year's
// file in its unit of work, and checked there after the commit.

#include "db/Bookkeeping.h"
#include "db/Nulls.h"
#include "statements/nextyear/NextYearMoneyLedger.h"

#include <QString>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

class TTransaction;

// Where the conversion to euro put a set's rounding remainder: on the part
// of the largest amount.
struct TEuroRounding {
    enum class TPart { Money, Group, Service, Account };
    TPart Part = TPart::Money;
    int32_t Id = 0;    // BankAccountId, ServiceGroupId, ServiceId or account number
    double Amount = 0; // euro added to the part's converted balance
};

struct TNextYearBalances {
    TBookkeeping Mode = TBookkeeping::SingleEntry;
    std::map<int32_t, double> Money;    // BankAccountId -> the book's final balance
    std::map<int32_t, double> Services; // ServiceId -> final balance, only services with one
    std::map<int32_t, double> Groups;   // ServiceGroupId -> balance
    std::map<int32_t, double> Accounts; // double entry: account number -> closing balance (assets, liabilities)
    // Double entry: account number -> the debit balance it carried over to
    // its transfer account, in the closed year's currency.
    std::map<int32_t, double> CarriedOver;

    // What the sums need: the group of every service, the type of every
    // account written (atActive, atPassive), the analytic account of every
    // money account of double entry.
    std::map<int32_t, int32_t> GroupOfService;
    std::map<int32_t, int32_t> AccountTypes;
    std::map<int32_t, int32_t> AccountOfMoney;

    // Double entry: the accounts of money that the ledger closes otherwise
    // than their books, and why (in the closed year's currency).
    std::vector<TMoneyLedgerDifference> MoneyLedger;

    // From 2008 to 2009: each remainder of a set's conversion that is not 0,
    // in the order of the sets converted.
    std::vector<TEuroRounding> Roundings;
};

// Reads the connected closed database of year. In double entry the
// result's account (ResultAccountNr) must be a liability account of the
// chart: otherwise missingAccount names it and nothing else is read.
TNextYearBalances ReadNextYearBalances(TBookkeeping mode, int year, QString &missingAccount);

// Double entry: the balance of every account that carries it over to
// another account ("Prevod zostatku na iný účet", TransferAccId) moved
// there, as a debit or credit balance whatever the two accounts' types; the
// account opens at 0 and CarriedOver notes what it moved. Each account's
// own closing balance moves once (a balance carried to an account that
// carries its own on stays there).
// Accounts without a balance here (neither asset nor liability) and the
// accounts of money carry nothing over and take nothing.
void CarryOverAccountBalances(const std::vector<std::pair<int32_t, int32_t>> &transfers, TNextYearBalances &balances);

// The crown amounts converted to euro (two decimals, the program's rate
// and rounding) so that every sum of the shown totals is the converted sum:
// the money's total, each group's services, the groups' total, the assets
// and the liabilities. Each set's rounding remainder goes to its part of
// the largest amount.
void ConvertNextYearBalancesToEuro(TNextYearBalances &balances);

// Each share converted to euro, then the remainder to euroTotal added to
// the share of the largest amount (the first of equals). Returns which
// share took the remainder and how much (0 for no shares).
struct TEuroRemainder {
    size_t Share = 0;
    double Amount = 0;
};
TEuroRemainder ConvertSharesToEuro(const std::vector<double *> &shares, double euroTotal);

// In tx, on the next year's file: every balance written.
void WriteNextYearBalances(TTransaction &tx, const TNextYearBalances &balances);

// After the commit, reading the next year's file: the first balance that
// the file does not hold as written, named with both amounts in Slovak
// ("služba Fond opráv: má byť 1 000,00, je 999,00"); empty when all do.
QString CheckNextYearBalances(const TNextYearBalances &balances);
