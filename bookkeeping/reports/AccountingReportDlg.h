#pragma once
// The dialog of the accounting reports of double entry (the journal, the
// general ledger, the account movements, the balance sheets and the profit
// and loss statement): the period (a first month from January to December,
// a box and a last month up to December), "Náhľad", "Tlačiť" and "&Zrušiť".
// The journal of the period is built from the documents on every preview;
// an account missing from the chart is told once and gets no row. A fault
// in the definition of a statement's row is told and the statement prints
// no rows.

#include "bookkeeping/statutory/StatutoryStatements.h"
#include "core/report/ReportDialog.h"
#include "core/report/ReportPeriod.h"
#include "core/ui/PickerValues.h"

class QCheckBox;
class QLabel;
class TDatePicker;

enum class TAccountingReport {
    Journal,
    Ledger,
    AccountMovements,
    BalanceSheet07, // the form up to 2007
    BalanceSheet08, // the form from 2008
    ProfitAndLoss,  // the form of the opened year
};
// The balance sheet of the opened year's form.
TAccountingReport BalanceSheetOfOpenedYear();

class TfrxAccountingReport : public TReportDialog, public TReportPeriodWidgets {
    Q_OBJECT
public:
    // sources: the voucher journal's vouchers, bank accounts and posting
    // rules; the dialog reads the chart of accounts itself.
    TfrxAccountingReport(TAccountingReport kind, TReportMode mode, const TStatutorySources &sources,
                         QWidget *parent = nullptr);

    // The period: the first day of the first month to the last day of the
    // last month (of the first month while the box is clear).
    TDateRange Period() const;

protected:
    TPreparedReport PrepareReport() override;

private:
    TAccountingReport FKind;
    TStatutorySources FSources;
    TReportPeriod *FPeriod;
};

// What went wrong while a statement was computed: an account missing from
// the chart ("Upozornenie") and a fault in a row's definition ("Zostava sa
// nedá vytvoriť", an error); nothing when both are empty.
void TellStatementProblems(const QString &journalWarning, const QString &definitionError, QWidget *parent);

// The voucher journal's report items: the dialog opened for a preview or for
// printing, over the tab's lists.
void ShowAccountingReport(TAccountingReport kind, TReportMode mode, const std::vector<TBookEntryRec> &entryList,
                          const std::vector<TBankAccountRec> &bankAccountList, const TAccountPlanList &accountPlanList,
                          QWidget *parent);
// One per item: "Účtovný denník", "Hlavná kniha", "Pohyby na účtoch",
// "Súvaha" (the form of the opened year) and "Výkaz ziskov a strát".
void ShowJournalReport(TReportMode mode, const std::vector<TBookEntryRec> &entryList,
                       const std::vector<TBankAccountRec> &bankAccountList, const TAccountPlanList &accountPlanList,
                       QWidget *parent);
void ShowLedgerReport(TReportMode mode, const std::vector<TBookEntryRec> &entryList,
                      const std::vector<TBankAccountRec> &bankAccountList, const TAccountPlanList &accountPlanList,
                      QWidget *parent);
void ShowAccountMovementsReport(TReportMode mode, const std::vector<TBookEntryRec> &entryList,
                                const std::vector<TBankAccountRec> &bankAccountList,
                                const TAccountPlanList &accountPlanList, QWidget *parent);
void ShowBalanceSheetReport(TReportMode mode, const std::vector<TBookEntryRec> &entryList,
                            const std::vector<TBankAccountRec> &bankAccountList,
                            const TAccountPlanList &accountPlanList, QWidget *parent);
void ShowProfitAndLossReport(TReportMode mode, const std::vector<TBookEntryRec> &entryList,
                             const std::vector<TBankAccountRec> &bankAccountList,
                             const TAccountPlanList &accountPlanList, QWidget *parent);
