#pragma once
// TfrmYearClosing "Uzávierka": the closing of the year per service, two rows
// each (statements/closing/YearClosingRows.h), and the state of its
// protocol (the final balances of the money accounts). The closing runs by
// itself (RunYearClosing, statements/closing/YearClosing.h) the first time
// the tab is shown for a year without closing rows; every cost allocation
// deletes them, so it runs again after each. Read-only.

#include "core/ui/Tab.h"
#include "db/tables/ServiceClosings.h"
#include "db/tables/Services.h"
#include "statements/closing/YearClosingRows.h"

class QLabel;
class QPushButton;
class QTimer;
class TProtocolStatus;

class TfrmYearClosing : public TfrmTab {
    Q_OBJECT
public:
    explicit TfrmYearClosing(QWidget *parent = nullptr);

    QLabel *lbYearClosing;
    TTreeList *vst;
    TProtocolStatus *pnlProtocol;
    QPushButton *btnConvertYear;
    QTimer *tmrCloseServices;

    TServiceGroupList ServiceGroups;
    TServiceList Services;
    TServiceClosingList Closings;
    TYearClosingTotals Totals;

    void Activate() override;
    void Reload(int SelectId) override;
    void LoadRecord() override {}
    void NewRecord() override {}
    void ShowRecord() override {}
    bool SaveRecord() override { return true; }
    void DeleteRecord() override {}
    bool ConfirmDelete() override { return false; }
    void UpdateControls() override;

    // The closing of the year in one unit of work, with the progress shown.
    void RunYearClosing();
    // "Prechod do ďalšieho roku": asks, makes the next year's database with
    // the progress shown, and offers to open it.
    void ConvertYear();

private:
    void CellLook(const TNodeData &data, int column, TCellLook &look) const;
};
