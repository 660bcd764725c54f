#pragma once
// TdlgAdvancePaymentsWizz "Hromadné zálohy od vlastníkov": the incoming bank
// entries of the monthly advances of the ticked owners, each split into
// services, written in one unit of work with the renumbering of the
// vouchers after the user agrees. After OK the caller reloads its entries
// and selects FirstEntryId.

#include "core/ui/TreeModel.h"
#include "db/Nulls.h"
#include "services/AdvancePaymentsWizzRules.h"

#include <QDialog>
#include <vector>

class QComboBox;
class QLabel;
class QPushButton;
class QWidget;
class TDatePicker;
class TTreeList;

class TdlgAdvancePaymentsWizz : public QDialog {
    Q_OBJECT
public:
    // entryDate: the date offered first; NullDate: the date of the last
    // entry confirmed since the database was opened, else today (the opened
    // year's first day when that lies past the picker's limit).
    explicit TdlgAdvancePaymentsWizz(QWidget *parent = nullptr, TDateTime entryDate = NullDate);

    TDatePicker *dtEntryDate, *dtFromPeriod;
    QComboBox *cboxBankAccount;
    TTreeList *vst;
    QLabel *pnlCheckedOwnerCount, *pnlSumEstAdvance;
    QWidget *pnlInvalidInputData;
    QPushButton *btnOK, *btnCancel;

    // The first entry created; -1 until one is.
    int32_t FirstEntryId = -1;

    // The count of the entries the ticked owners give (an advance of 0 gives
    // none) and the sum of their advances.
    TChosenTotals Totals() const;
    // What the controls ask for.
    TAdvancePaymentsWizzInput Input() const;
    void btnOKClick();

private:
    void EntryDateChanged();
    void Rebuild();
    void BuildTree();
    void UpdateTotals();
    QString CellText(const TNodeData &data, int column) const;
    void CellLook(const TNodeData &data, int column, TCellLook &look) const;

    TAdvancePaymentsWizzLists FLists;
    std::vector<double> FEstimates;     // by the index of the ownership in FLists.Owners
    std::vector<TTreeNode> FOwnerNodes; // the same; NoNode for an ownership not shown
};
