#pragma once
// TfrmCostAllocations "Rozúčtovanie": the result of the last cost allocation
// as a tree of service groups, services and their cost rows with the
// house's and the rooms' consumption and cost side by side, the state of
// the run protocol, and the commands: a new run ("Aktualizovať", which
// locks and closes the year when its protocol has no error), the year lock,
// the protocol and the allocation settings. The run itself is
// RunCostAllocation (statements/allocation/AllocationRun.h).

#include "core/ui/Tab.h"
#include "db/tables/Costs.h"
#include "statements/allocation/AllocationRun.h"

class QLabel;
class QPushButton;
class TProtocolStatus;

class TfrmCostAllocations : public TfrmTab {
    Q_OBJECT
public:
    explicit TfrmCostAllocations(QWidget *parent = nullptr);

    QLabel *lbCostAllocation;
    QLabel *lbNote; // while no cost row is computed: how to compute them
    TTreeList *vst;
    TProtocolStatus *pnlProtocol;
    QPushButton *btnReallocate;
    QPushButton *btnLock;
    QPushButton *btnSetup;
    QPushButton *btnYearClosing; // hidden
    // "Rozúčtovanie nákladov" of the cost rows shown.
    QAction *actnPreview, *actnPrint;

    TServiceGroupList ServiceGroups;
    TAllocationInputs Inputs; // the lists the run reads, loaded on activation
    TCostList Costs;
    TAllocationList Allocations;
    // Chosen before a run; stored when it starts.
    int32_t RoundingStep = 0;
    int32_t CostDiffServiceId = -1;

    void Activate() override;
    void Reload(int SelectId) override;
    void LoadRecord() override {}
    void NewRecord() override {}
    void ShowRecord() override {}
    bool SaveRecord() override { return true; }
    void DeleteRecord() override {}
    bool ConfirmDelete() override { return false; }
    void UpdateControls() override;

    void btnReallocateClick();
    void btnSetupClick();

signals:
    // The lock button: the panel toggles the year lock.
    void LockClicked();
    // A run locked the year: the panel shows its lock image.
    void LockChanged();
    // After a run: whether the page of the year closing is to be shown.
    void YearClosingVisible(bool visible);

private:
    QString CellText(const TNodeData &data, int column) const;
    void CellLook(const TNodeData &data, int column, TCellLook &look) const;
    bool IsLastCostRowOfService(int32_t costIndex) const;
};
