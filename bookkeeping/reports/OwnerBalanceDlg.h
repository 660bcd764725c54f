#pragma once
// TfrxOwnerBalance: the owner balance of a period of months, as the summary
// of every ownership or a statement per ownership, both restricted to the
// overpaid and/or indebted above a threshold. Opened by both journal tabs
// over their own list of entries, whose advance payments it sums. A click
// on an owner's name or balance in the summary's preview shows that
// owner's statement.

#include "core/report/ReportDialog.h"
#include "core/report/ReportPeriod.h"
#include "db/Bookkeeping.h"

#include <vector>

class QComboBox;
class QRadioButton;
class TDatePicker;
struct TBookEntryRec;

class TfrxOwnerBalance : public TReportDialog, public TReportPeriodWidgets {
    Q_OBJECT
public:
    // entries: the tab's list, read only; it outlives the dialog.
    TfrxOwnerBalance(TBookkeeping bookkeeping, TReportMode mode, const std::vector<TBookEntryRec> &entries,
                     QWidget *parent = nullptr);

    QComboBox *cboxBalanceType, *cboxMinBalance;
    QRadioButton *rbtnOwnerBalanceSummary, *rbtnOwnerBalance;
    QCheckBox *chkbxIncludeReceivables;
    QPushButton *btnSetup;

    // -1: the statements of every ownership the filter keeps; else only of
    // that ownership (a click in the summary).
    int32_t OwnerFilterId = -1;

    // Stores the four choices into the settings and the database.
    void SaveChoices();
    // Rebuilds the thresholds for the from-month's currency, the stored one chosen.
    void FillMinBalanceCombo();
    // A click on an owner of the summary: that owner's statement in a preview of its own.
    bool PreviewClicked(const QString &tag) override;

protected:
    bool ReadyToReport() override;
    TPreparedReport PrepareReport() override;

private:
    void UpdateControls();
    TPreparedReport PrepareStatements();

    TBookkeeping FBookkeeping;
    const std::vector<TBookEntryRec> &FEntries;
    TReportPeriod *FPeriod;
};

// The journal tabs' menu item.
void ShowOwnerBalanceReport(TBookkeeping bookkeeping, TReportMode mode, const std::vector<TBookEntryRec> &entries,
                            QWidget *parent);
