#pragma once
// The printed cash book, bank account book and book of internal vouchers
// (A4 portrait): the lines with their running balance (not in the internal
// book), "CELKOM" with the sums of income and expense, and for the cash and
// bank books the opening and closing balance of the period with its sums.

#include "bookkeeping/reports/MoneyBookRows.h"

#include <QDate>

struct TPreparedReport;

struct TMoneyBookHeader {
    QString FocName;
    QString FocAddress;
    QString Period; // the day range
    TDateRange Dates;
    // The bank book's account; AccountId empty in single entry (not shown).
    QString BankAccountName, BankName, City, AccountNr, AccountId;
    bool ShowAccountId = false;
};

// The book's title: "Pokladničná kniha", "Kniha bankového účtu", "Kniha
// interných dokladov".
QString MoneyBookTitle(TMoneyBook book);

TPreparedReport PrepareMoneyBook(TMoneyBook book, const TMoneyBookRows &rows, const TMoneyBookHeader &header,
                                 QDate printDate = {});
