#pragma once
// TdlgChartAccounts "Rámcová účtová osnova": the framework chart of
// accounts (classes, groups and synthetic accounts), read-only, from which
// "Vybrať" takes a synthetic account over.

#include "core/ui/Tab.h"
#include "db/tables/Accounts.h"

#include <optional>
#include <vector>

class QPushButton;

class TdlgChartAccounts : public TfrmTab {
    Q_OBJECT
public:
    explicit TdlgChartAccounts(QWidget *parent = nullptr);

    TTreeList *vst;
    QPushButton *btnChoose; // "Vybrať"

    int32_t StartAccountId = -1; // three digits: the row selected on showing
    TAccountRec ChosenAccount;
    std::vector<TAccountClassRec> Classes;
    std::vector<TAccountRec> ChartAccounts;

    void Activate() override;
    void Reload(int SelectId) override;
    void LoadRecord() override {}
    void NewRecord() override {}
    void ShowRecord() override {}
    bool SaveRecord() override { return true; }
    void DeleteRecord() override {}
    bool ConfirmDelete() override { return false; }
    void UpdateControls() override;
    void CtrlEnter() override; // presses "Vybrať"

    void Choose();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QString CellText(const TNodeData &data, int column) const;
};

// The row selected for a start number: the chart account itself, else its
// group (number / 10 * 10), else its class (number / 100 * 100), as the
// kind and id of the row; nkNone when none is found.
TNodeData ChartStartRow(int32_t startAccountId, const std::vector<TAccountClassRec> &classes,
                        const std::vector<TAccountRec> &chartAccounts);

// Shows the chart modally with the start row; the account taken over, or
// nothing when closed.
std::optional<TAccountRec> ShowChartAccounts(QWidget *parent, int32_t startAccountId);
