#pragma once
// The turnovers of the accounts over the lines of a double-entry journal:
// what was posted to the debit and to the credit of each account, read once
// so that every account term of a statement asks a sorted table.

#include "core/rules/journal/JournalData.h"

#include <QString>
#include <map>
#include <vector>

struct TAccountRec;

struct TTurnover {
    double Debit = 0;
    double Credit = 0;
};

class TAccountTurnovers {
public:
    // The postings of lines ("D dddddd C cccccc" joined by "...", one amount
    // each); taxable tells the accounts of accounts that are taxable.
    TAccountTurnovers(const TJournalList &lines, const std::vector<TAccountRec> &accounts);

    // The sums over the accounts whose number begins with prefix.
    TTurnover OfPrefix(const QString &prefix) const;
    // The same over the taxable (true) or the other accounts alone.
    TTurnover OfPrefix(const QString &prefix, bool taxable) const;

private:
    struct TAccountSums {
        TTurnover Sums;
        bool Taxable = false;
    };
    std::map<QString, TAccountSums> FAccounts;

    template <class TTake> TTurnover Sum(const QString &prefix, TTake take) const;
};
