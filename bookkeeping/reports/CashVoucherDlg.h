#pragma once
// The dialogs of the cash voucher (TfrxCashVoucher) and the internal voucher
// (TfrxInternalVoucher): one class by the kind, opened by both journal tabs
// over their own list with the entry selected there. "Vybraný doklad"
// prints that entry (twice "S kópiou"), "Všetky doklady" every voucher of
// the kind in the period, income, expense or both.

#include "bookkeeping/reports/CashVoucherRows.h"
#include "core/report/ReportDialog.h"
#include "core/report/ReportPeriod.h"

class QComboBox;
class QLabel;
class QRadioButton;
class TDatePicker;

// The journal tab's list, read, never changed; it outlives the dialog.
struct TCashVoucherSources {
    const std::vector<TBookEntryRec> *Entries = nullptr;
    int32_t SelectedEntryId = -1; // the selected book entry, -1 when no entry is selected
};

class TfrxCashVoucher : public TReportDialog, public TReportPeriodWidgets {
    Q_OBJECT
public:
    TfrxCashVoucher(TVoucherKind kind, TReportMode mode, const TCashVoucherSources &sources, QWidget *parent = nullptr);

    QRadioButton *rbtnSelected, *rbtnAll;
    QCheckBox *chkbxWithCopy;
    QComboBox *cboxIncomeType;
    QPushButton *btnSetup;

    // What the choices ask for.
    TVoucherChoice Choice() const;

protected:
    TPreparedReport PrepareReport() override;

private:
    void UpdateControls();
    void btnSetupClick();

    TVoucherKind FKind;
    TCashVoucherSources FSources;
    TReportPeriod *FPeriod;
};

// The journal tab's report items "ÚČT - Pokladničný doklad" and "ÚČT -
// Interný doklad".
void ShowCashVoucherReport(TVoucherKind kind, TReportMode mode, const TCashVoucherSources &sources, QWidget *parent);
