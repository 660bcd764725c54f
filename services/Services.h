#pragma once
// TfrmServices: the tab "Služby" of the services module. The tree shows the
// three service groups with their services in their order; the editor edits
// one service: its group, name, the criterion of its advances, whether its
// costs are allocated and by which keys with which shares, whether its
// consumption is registered (unit, decimals) and its months of validity.
// From here a group is renamed, the services move within their group, and
// a service's parts are edited (even in a locked year).

#include "core/ui/RecordForm.h"
#include "core/ui/Tab.h"
#include "db/tables/MeasureTypes.h"
#include "db/tables/Services.h"
#include "services/ServiceRules.h"

#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QRadioButton;
class QSpinBox;
class TDatePicker;

class TfrmServices : public TfrmTab {
    Q_OBJECT
public:
    explicit TfrmServices(QWidget *parent = nullptr);

    TTreeList *vst;
    QAction *actnMoveUp, *actnMoveDown, *actnRenameServiceGroup;
    QMenu *popupVst;

    QGroupBox *grpbxService;
    QLabel *lbServiceGroup, *lbName, *lbAdvanceMeasType, *lbFromDate;
    QComboBox *cboxServiceGroup, *cboxAdvanceMeasType;
    QLineEdit *edName;
    QGroupBox *grpbxAllocation;
    QRadioButton *rbtnAllocate, *rbtnNotAllocate;
    QLabel *lbAllocMeasureType1, *lbAllocMeasureType2, *lbPercentage1, *lbPercentage2;
    QComboBox *cboxAllocMeasureType1, *cboxAllocMeasureType2;
    QSpinBox *udPercentage1, *udPercentage2;
    QLineEdit *edPercentage1, *edPercentage2; // the up-downs' boxes
    QCheckBox *chkbxConsumption;
    QLabel *lbMeasuringUnit, *lbDecimalPlaces;
    QComboBox *cboxMeasuringUnit;
    QSpinBox *udDecimalPlaces;
    QLineEdit *edDecimalPlaces; // the up-down's box
    TDatePicker *dtFromDate;
    QCheckBox *chkbxToDate;
    TDatePicker *dtToDate;
    // The allocation periods ("1-3, 4-12", "..." for the whole year): kept
    // with the service but not offered, since nothing reads them yet.
    QLabel *lbAllocPeriods;
    QWidget *pnlServiceParts;
    QPushButton *btnServiceParts;

    TServiceGroupList ServiceGroups;
    TServiceList Services;
    std::vector<TMeasureTypeRec> MeasureTypes;
    TAllocPeriodList AllocPeriods; // of the service in the editor
    TServiceGroupRec ServiceGroup;
    TServiceRec Service;

    void Activate() override;
    void Reload(int SelectId) override;
    void LoadRecord() override;
    void NewRecord() override;
    void ShowRecord() override;
    void FocusForEdit() override;
    bool SaveRecord() override;
    void DeleteRecord() override;
    void UpdateControls() override;

    void actnMoveUpExecute() { MoveService(true); }
    void actnMoveDownExecute() { MoveService(false); }
    void actnRenameServiceGroupExecute();
    void btnServicePartsClick();
    void lbAllocPeriodsClick();

protected:
    QString InUseSubject() const override { return QStringLiteral("Táto služba"); }

private:
    void BuildTreeSide();
    void BuildEditor();
    void BuildAllocation();
    void FillCombos();
    // The shares, keys, consumption and decimals enabled by the choices.
    void UpdateAllocationControls();
    void rbtnAllocateClick();
    void udPercentageChange(QSpinBox *moved, QSpinBox *other);
    void chkbxToDateClick();
    void ShowAllocPeriods(const QString &text);
    void MoveService(bool up);

    TRecordForm<TServiceInput> FForm{this};
    // Set while the editor itself moves the two shares.
    bool FPercentageGuard = false;
};
