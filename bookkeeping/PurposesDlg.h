#pragma once
// TdlgPurposes "Účtovné položky": the purposes (accounting items) and the
// services each may be split into, one dialog for both bookkeeping modes:
// single entry groups the purposes by account group (the fixed groups 1 to
// 5 hidden), double entry by voucher type with the common purposes each
// type serves. Fixed purposes are shown with their computed services and
// never changed.

#include "bookkeeping/purposes/PurposeRules.h"
#include "bookkeeping/purposes/ServiceTicks.h"
#include "core/ui/RecordForm.h"
#include "core/ui/Tab.h"

#include <vector>

class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QWidget;

class TdlgPurposes : public TfrmTab {
    Q_OBJECT
public:
    explicit TdlgPurposes(TBookkeeping mode, QWidget *parent = nullptr);

    TTreeList *vst;
    QAction *actnMoveUp;
    QAction *actnMoveDown;
    QGroupBox *grpbxPurposes;
    QGroupBox *grpbxPurpose;
    QLabel *lbName, *lbGroup, *lbServices;
    QLineEdit *edName;
    QWidget *pnlGroup;    // pnlAccountGroup or pnlVoucherType
    QComboBox *cboxGroup; // cboxAccountGroup or cboxVoucherType
    TTreeList *vstServices;
    // Double entry: the posting rules of the purpose.
    QLabel *lbAccountPlans = nullptr;
    TTreeList *vstAccountPlans = nullptr;
    QAction *actnNewAccountPlan = nullptr;
    QAction *actnEditAccountPlan = nullptr;
    QAction *actnDeleteAccountPlan = nullptr;

    const TBookkeeping Mode;
    std::vector<TAccountGroupRec> Groups;      // single entry
    std::vector<TVoucherTypeRec> VoucherTypes; // double entry
    TServiceGroupList ServiceGroups;
    TServiceList Services;
    TServicePartList Parts;
    std::vector<TPurposeRec> Purposes;
    std::vector<TPurposeServiceRec> Links;
    // A purpose row of the tree: the purpose and the group it is shown
    // under (a common purpose is shown under every type it serves).
    struct TPurposeRow {
        size_t Purpose;
        int32_t Group;
    };
    std::vector<TPurposeRow> PurposeRows;
    std::vector<TAccountPlanRec> AllPlans; // double entry, every purpose's
    TPurposeRec Purpose;                   // the edited one
    int32_t RowGroup = -1;                 // the group of its row
    std::vector<TAccountPlanRec> Plans;    // its plans, written only by OK
    TServiceTicks Ticks;

    void Activate() override;
    void Reload(int SelectId) override;
    void LoadRecord() override;
    void NewRecord() override;
    void ShowRecord() override;
    void FocusForEdit() override;
    bool SaveRecord() override;
    void DeleteRecord() override;
    void UpdateControls() override;

    void MovePurpose(bool up);
    void NewPlan();
    void EditPlan();
    void DeletePlan();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QString RowText(const TNodeData &data, int column) const;
    void RowLook(const TNodeData &data, TCellLook &look) const;
    bool GroupIsIncome(int32_t accountGroupId) const;
    int32_t GroupOfSelection() const;
    void FillGroupCombo();
    void BuildServiceRows();
    void ShowTicks();
    void ServiceClicked(TTreeNode node, Qt::CheckState state);
    bool IsFixed() const { return CurrentKind == nkFixedPurpose; }
    std::vector<TAccountPlanRec> PlansOf(int32_t purposeId) const;
    void BuildPlansUi();
    void RebuildPlans(int selectIndex);
    int SelectedPlan() const;
    void UpdatePlanActions();
    // Opens the plan dialog; true with plan changed when confirmed.
    bool EditPlanInDialog(TAccountPlanRec &plan, bool firstPlan);

    TRecordForm<TPurposeRec> FForm{this};
};

// Shows the purposes dialog of the mode modally.
void ShowPurposes(QWidget *parent, TBookkeeping mode);
