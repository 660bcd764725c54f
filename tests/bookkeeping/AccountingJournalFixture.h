#pragma once
// A small double-entry journal of 2011: opening balances of the cash, the
// bank and the suppliers, a cost paid from the bank, a voucher with two
// postings on one account, a voucher with three postings and a posting to
// an account missing from the chart (379000); a revenue account without
// any posting.

#include "core/rules/journal/JournalData.h"
#include "db/tables/Accounts.h"
#include "tests/support/Dates.h"

#include <vector>

inline TAccountRec SmallJournalAccount(int32_t id, const char *name, int32_t type)
{
    TAccountRec a;
    a.AccountId = id;
    a.Name = QString::fromUtf8(name);
    a.AccountType = type;
    return a;
}

inline TJournalData SmallJournalLine(TDateTime date, int32_t kind, const char *nr, const char *postings,
                                     const char *names, const char *amounts, int32_t sortNr = 0)
{
    TJournalData l;
    l.EntryDate = date;
    l.VoucherTypeId = kind;
    l.VoucherNr = QString::fromUtf8(nr);
    l.Description = QStringLiteral("Doklad ") + l.VoucherNr;
    l.DebitCredit = QString::fromLatin1(postings);
    l.AccountingName = QString::fromUtf8(names);
    l.Payment = QString::fromLatin1(amounts);
    l.SortNr = sortNr;
    return l;
}

inline std::vector<TAccountRec> SmallJournalAccounts()
{
    return {SmallJournalAccount(211000, "Pokladnica", 1),     SmallJournalAccount(221000, "Bežný účet", 1),
            SmallJournalAccount(321000, "Dodávatelia", 2),    SmallJournalAccount(518000, "Ostatné služby", 3),
            SmallJournalAccount(602000, "Tržby z nájmu", 4),  SmallJournalAccount(647000, "Osobitné výnosy", 4),
            SmallJournalAccount(701000, "Začiatočný účet", 5)};
}

// In journal order.
inline TJournalList SmallJournal()
{
    return {SmallJournalLine(D(2011, 1, 1), -3, "", "D 211000 C 701000", "Začiatočný stav účtu", "300,00", 211000),
            SmallJournalLine(D(2011, 1, 1), -3, "", "D 221000 C 701000", "Začiatočný stav účtu", "5000,00", 221000),
            SmallJournalLine(D(2011, 1, 1), -3, "", "D 701000 C 321000", "Začiatočný stav účtu", "200,00", 321000),
            SmallJournalLine(D(2011, 2, 10), 1, "B1", "D 518000 C 221000", "Služby", "700,00", 1),
            SmallJournalLine(D(2011, 4, 5), 1, "B2", "D 221000 C 647000...D 221000 C 647000", "Správa\r\nPoplatok",
                             "100,00...50,00", 2),
            SmallJournalLine(D(2011, 4, 20), 1, "B3", "D 518000 C 321000...D 321000 C 221000...D 211000 C 221000",
                             "Faktúra\r\nÚhrada\r\nVýber", "80,00...1080,00...20,00", 3),
            SmallJournalLine(D(2011, 5, 12), 2, "P1", "D 379000 C 211000", "Neznámy účet", "10,00", 1)};
}
