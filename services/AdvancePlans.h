#pragma once
// TfrmAdvancePlans: the tab "Predpisy" of the advances module. The tree
// shows the house (entrances, rooms, their ownerships and under each the
// ownership's plans by month); the editor the selected plan's month and its
// lines per service, by service group, with the plan's total (and in 2008
// and 2009 the total in the other currency). A new plan, or a plan moved
// to another month, is computed by the advance computation; the lines of
// criteria 2 and 4 are edited in TdlgServiceAdvance. All plans of a month
// can be deleted at once; the due-date rules open from "Funkcie".

#include "core/base/RecordLookups.h"
#include "core/report/ReportDialog.h"
#include "core/rules/RecordKeys.h"
#include "core/ui/RecordForm.h"
#include "core/ui/SearchBar.h"
#include "core/ui/Tab.h"
#include "db/tables/AdvancePlans.h"
#include "db/tables/Entries.h"
#include "db/tables/MeasureTypes.h"
#include "db/tables/Owners.h"
#include "db/tables/Persons.h"
#include "db/tables/Rooms.h"
#include "db/tables/Services.h"

#include <vector>

class QGroupBox;
class QLabel;
class QMenu;
class QTimer;
class QToolButton;
class TDatePicker;
class TTreeSearch;

class TfrmAdvancePlans : public TfrmTab {
    Q_OBJECT
public:
    explicit TfrmAdvancePlans(QWidget *parent = nullptr);

    TTreeList *vst;
    TSearchBarWidgets SearchBar;
    TTreeSearch *Search;
    QAction *actnPreview, *actnPrint;
    QAction *actnEditServiceAdvance, *actnDeleteAllByDate;
    QAction *actnAdvancePlanFrx, *actnAdvancePlansFrx, *actnAdvancesFrx;
    QAction *actnAdvancePlansWizz, *actnAdvPlanMaturity;
    QToolButton *tbtnFunctions;
    QMenu *popupVst, *popupFunctions;
    QGroupBox *grpbxAdvancePlan; // "Predpis záloh"
    QLabel *lbOwner;
    QLabel *lbFromDate;
    TDatePicker *dtFromDate; // "Platný"
    TTreeList *vstServiceAdvances;
    QWidget *pnlInvalidInputData; // "Najprv opravte:" "? ? ?"
    QTimer *tmrRepaint;

    std::vector<TEntryRec> Entries;
    std::vector<TRoomRec> Rooms;
    std::vector<TOwnerRec> Owners;
    std::vector<TPersonRec> Persons;
    TAdvancePlanList Plans;
    TServiceGroupList ServiceGroups;
    TServiceList Services;
    TServiceRoomList ServiceRooms;
    std::vector<TMeasureTypeRec> MeasureTypes;
    TRoomRec Room;
    TOwnerRec Owner;
    TAdvancePlanRec Plan;
    TServiceAdvanceList Lines; // of the plan in the editor
    bool HasMissingInput = false;

    void Activate() override;
    void Reload(int SelectId) override;
    void LoadRecord() override;
    void StoreSelection() override;
    void NewRecord() override;
    void ShowRecord() override;
    void FocusForNew() override;
    void FocusForEdit() override;
    bool SaveRecord() override;
    void DeleteRecord() override;
    void UpdateControls() override;

    void actnEditServiceAdvanceExecute();
    void actnDeleteAllByDateExecute();
    void dtFromDateChange();
    // The plan total as the lines tree shows it (NullAmount while a line
    // is left to the user).
    double PlanTotalShown() const;

private:
    void BuildTreeSide();
    void BuildEditor();
    void BuildLinesTree();
    void ShowLines();
    void ComputeLines(TDateTime month);
    QString RowText(const TNodeData &data, int column) const;
    void RowLook(const TNodeData &data, int column, TCellLook &look) const;
    QString LineText(const TNodeData &data, int column) const;
    void LineLook(const TNodeData &data, int column, TCellLook &look) const;
    QString PersonName(int32_t personId) const;
    // The selected line's index in Lines; -1 when none.
    int SelectedLine() const;
    // The report dialogs and the wizard open from these.
    void OpenAdvancePlanReport(TReportMode mode);
    void OpenAdvancePlansReport(TReportMode mode);
    void OpenAdvancesReport(TReportMode mode);
    void actnAdvancePlansWizzExecute();

    TRecordForm<TAdvancePlanRec> FForm{this};
    TRecordIndex<TOwnerRec> FOwnersById;
    TRecordIndex<TPersonRec> FPersonsById;
};
