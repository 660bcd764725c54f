#pragma once
// TfrxBookEntries: the dialog of the printed money journal, opened by both
// journal tabs over their own lists: the period ("Účt. obdobie") and what
// to print ("Kompletná zostava", "Bankové účty, Pokladňa", "Príjmy
// služieb", "Výdavky služieb"). Only the association's address is read
// from the database.

#include "bookkeeping/reports/MoneyJournalReport.h"
#include "core/report/ReportDialog.h"
#include "core/report/ReportPeriod.h"

class QLabel;
class QRadioButton;
class TDatePicker;

// The journal tab's lists (read, never changed; they outlive the dialog)
// and its filter with the texts of its chosen filter items.
struct TMoneyJournalSources {
    TBookkeeping Mode = TBookkeeping::SingleEntry;
    const std::vector<TBookEntryRec> *Entries = nullptr; // SequenceNr order, running balances filled
    const std::vector<TServicePaymentRec> *Splits = nullptr;
    const std::vector<TBankAccountRec> *BankAccounts = nullptr;
    const TServiceList *Services = nullptr;
    TJournalFilter Filter;
    QStringList FilterItems; // entry type, owner, service, without "all" items
};

class TfrxBookEntries : public TReportDialog, public TReportPeriodWidgets {
    Q_OBJECT
public:
    TfrxBookEntries(TReportMode mode, const TMoneyJournalSources &sources, QWidget *parent = nullptr);

    QRadioButton *rbtnAll, *rbtnBankCash, *rbtnIncome, *rbtnExpense;
    QPushButton *btnSetup;

    TMoneyJournalChoice Choice() const;

protected:
    TPreparedReport PrepareReport() override;

private:
    TMoneyJournalSources FSources;
    TReportPeriod *FPeriod;
};

// The journal tab's report item: the dialog in the mode, shown modally.
void ShowMoneyJournalReport(TReportMode mode, const TMoneyJournalSources &sources, QWidget *parent);
