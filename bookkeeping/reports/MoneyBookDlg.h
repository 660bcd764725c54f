#pragma once
// The dialogs of the cash book (TfrxCashBook), the bank account book
// (TfrxBankBook, with the choice of the bank account) and the book of
// internal vouchers (TfrxInternalBook): one class by the book, opened by
// both journal tabs over their own lists, with the period ("Účt. obdobie").

#include "bookkeeping/reports/MoneyBookReport.h"
#include "core/report/ReportDialog.h"
#include "core/report/ReportPeriod.h"
#include "db/Bookkeeping.h"

class QComboBox;
class QLabel;
class TDatePicker;

// The journal tab's lists, read, never changed; they outlive the dialog.
struct TMoneyBookSources {
    TBookkeeping Mode = TBookkeeping::SingleEntry;
    const std::vector<TBookEntryRec> *Entries = nullptr; // SequenceNr order, running balances filled
    const std::vector<TBankAccountRec> *BankAccounts = nullptr;
};

class TfrxMoneyBook : public TReportDialog, public TReportPeriodWidgets {
    Q_OBJECT
public:
    TfrxMoneyBook(TMoneyBook book, TReportMode mode, const TMoneyBookSources &sources, QWidget *parent = nullptr);

    QLabel *lbBankAccount = nullptr;      // the bank book only
    QComboBox *cboxBankAccount = nullptr; // the bank book only

protected:
    TPreparedReport PrepareReport() override;

private:
    TMoneyBook FBook;
    TMoneyBookSources FSources;
    TReportPeriod *FPeriod;
};

// The journal tab's report items.
void ShowMoneyBookReport(TMoneyBook book, TReportMode mode, const TMoneyBookSources &sources, QWidget *parent);
