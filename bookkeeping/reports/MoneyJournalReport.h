#pragma once
// The printed money journal (A4 landscape): the page of the bank accounts,
// the cash desk and the third column pair with "CELKOM", then the income
// and the expense pages of the services with "Spolu". Every page has the
// association, the period, the address and, when a filter is set, the
// filter line; the pages are numbered across the whole report.

#include "bookkeeping/reports/MoneyJournalRows.h"

struct TPreparedReport;

// What the report prints.
enum class TMoneyJournalChoice { All, BankCash, Income, Expense };

struct TMoneyJournalHeader {
    QString BookName;   // "Peňažný denník" or "Účtovné doklady"
    QString ThirdGroup; // "Priebežné položky" or "Interné doklady"
    QString FocName;
    QString FocAddress;
    QString Period; // the day range
    QString Filter; // empty: no filter line
};

// The mode's book name and third column group, the rest empty.
TMoneyJournalHeader MoneyJournalTitles(TBookkeeping mode);

struct TMoneyJournalData {
    bool WithBankCash = false; // the page of the bank accounts and the cash desk
    std::vector<TMoneyJournalLine> Lines;
    // Per income (expense) page: its first service, its columns and lines.
    struct TServicePage {
        int FirstService = 0;
        int Columns = 0;
        std::vector<TServicePageLine> Lines;
    };
    std::vector<TServicePage> IncomePages, ExpensePages;
    TServiceList Services;
};

TMoneyJournalData BuildMoneyJournalData(const std::vector<TBookEntryRec> &entries,
                                        const std::vector<TBankAccountRec> &bankAccounts,
                                        const std::vector<TServicePaymentRec> &splits, const TServiceList &services,
                                        const TMoneyJournalSelection &selection, TMoneyJournalChoice choice);

// The pages of the choice; printDate: what [DATE] prints (today when invalid).
TPreparedReport PrepareMoneyJournal(const TMoneyJournalData &data, const TMoneyJournalHeader &header,
                                    QDate printDate = {});
