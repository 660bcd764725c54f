#pragma once
// TdlgPenaltyOwner "Penále vlastníka": one owner's debts up to the
// calculation date with their payments and penalties, and the selected
// debt's computation line by line. Here the user forgives a debt's penalty
// and stops the penalization of a receivable; each change is written at
// once, the run computed again and OnChanged called.

#include "core/base/NodeData.h"
#include "receivables/penalization/PenalizationSession.h"

#include <QDialog>
#include <functional>

class QAction;
class QLabel;
class QPushButton;
class QToolButton;
class TTreeList;

class TdlgPenaltyOwner : public QDialog {
    Q_OBJECT
public:
    TdlgPenaltyOwner(TPenalizationSession &session, int32_t ownerId, QWidget *parent = nullptr);

    QString OwnerName;
    std::function<void()> OnChanged;

    QLabel *lbOwner;
    TTreeList *vstReceiv;
    QLabel *lbReceivTitle, *lbReceiv;
    TTreeList *vstPenalty;
    QPushButton *btnOriginalView; // "Základné penále", held down
    QToolButton *btnEditPenaltyStop;
    QAction *actnEditPenaltyStop, *actnPenalizable;
    QPushButton *btnClose;
    bool ShowBasic = false;

    void BuildDebtTree();
    void BuildComputationTree();
    void UpdateActions();
    void EditPenaltyStop();
    void TogglePenalizable();

protected:
    void showEvent(QShowEvent *event) override;

private:
    const TPenalRows &TimeLine() const { return FSession.Result().TimeLine; }
    const TPenalRow *SelectedDebt() const;
    void DebtSelected();
    void RefreshAfterChange();
    QString DebtText(const TNodeData &data, int column) const;

    TPenalizationSession &FSession;
    const int32_t FOwnerId;
    TPenalRow FDebt;
    bool FHasDebt = false;
};
