#pragma once
// TfrmMeasures: the tab "Merače" of the house module. The tree shows the
// association, its entrances, their rooms with their owners and the meters
// of each room; the editor edits one meter with its initial and final
// reading, coefficients and verification. From here the meter types, the
// readings of a meter, the meters wizard and the meters report are opened.

#include "core/ui/FieldBindings.h"
#include "core/ui/RecordForm.h"
#include "core/ui/SearchBar.h"
#include "core/ui/Tab.h"
#include "core/ui/house/RoomGroup.h"
#include "db/tables/Entries.h"
#include "db/tables/MeasureTypes.h"
#include "db/tables/Measures.h"
#include "db/tables/Owners.h"
#include "db/tables/Persons.h"
#include "db/tables/Rooms.h"
#include "house/CoeffBinding.h"

#include <memory>
#include <vector>

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QTimer;
class QToolButton;
class TDatePicker;
enum class TReportMode;
class TTreeSearch;

class TfrmMeasures : public TfrmTab {
    Q_OBJECT
public:
    explicit TfrmMeasures(QWidget *parent = nullptr);
    ~TfrmMeasures() override;

    TTreeList *vst;
    TSearchBarWidgets SearchBar; // shpSearch with its labels and buttons
    QAction *actnPreview, *actnPrint, *actnMeasuresWizz, *actnDeleteAllByType;
    QToolButton *tbtnFunctions;
    QMenu *popupFunctions, *popupVst;

    TRoomGroupWidgets RoomGroup; // grpbxRoom: the room shown, never edited
    QGroupBox *grpbxMeasure;
    QLabel *lbMeasureType, *lbProductionNr, *lbFromDate, *lbInitialReading, *lbFinalReading;
    QLabel *lbMeasuringUnit, *lbMeasuringUnit2, *lbOtherData, *lbVerificationDate, *lbValidUntil, *lbNote;
    QComboBox *cboxMeasureType;
    QPushButton *btnMeasureTypes;
    QLineEdit *edProductionNr;
    TDatePicker *dtFromDate;
    QCheckBox *chkbxToDate;
    TDatePicker *dtToDate;
    QLineEdit *edInitialReading, *edFinalReading;
    QPushButton *btnMeasurements;
    QCheckBox *chkbxScaleCoeff, *chkbxPositionCoeff;
    QLineEdit *edScaleCoeff, *edPositionCoeff;
    TDatePicker *dtVerificationDate, *dtValidUntil;
    QPlainTextEdit *memNote;
    QTimer *tmrRepaint;

    std::vector<TEntryRec> Entries;
    std::vector<TRoomRec> Rooms;
    std::vector<TOwnerRec> Owners;
    std::vector<TPersonRec> Persons;
    std::vector<TMeasureRec> Meters; // every row of Measures with its edge readings
    std::vector<TMeasureTypeRec> MeasureTypes;
    TEntryRec Entry;
    TRoomRec Room;
    TMeasureRec Meter;
    TTreeSearch *Search;

    void Activate() override;
    void Reload(int SelectId) override;
    void LoadRecord() override;
    void StoreSelection() override;
    void NewRecord() override;
    void ShowRecord() override;
    void FocusForEdit() override;
    bool SaveRecord() override;
    void DeleteRecord() override;
    void UpdateControls() override;

    void btnMeasureTypesClick();
    void btnMeasurementsClick();
    void actnDeleteAllByTypeExecute();
    void actnMeasuresWizzExecute();
    // The meters report for a preview or for printing.
    void ShowReport(TReportMode mode);

    QString RowText(const TNodeData &data) const;
    // The type shown in the combo (an empty record when none).
    TMeasureTypeRec SelectedType() const;

protected:
    QString InUseSubject() const override { return QStringLiteral("Tento merač"); }
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void BuildTreeSide();
    void BuildEditor();
    void FillTypeCombo(int32_t selectId);
    void cboxMeasureTypeChange();
    void chkbxToDateClick();
    void dtFromDateChange();
    // The units, the decimals of the readings and the verification pickers
    // by the type in the combo.
    void UpdateTypeControls();
    void UpdateValidUntil();
    void UpdateFinalReadingControls();

    TRecordForm<TMeasureRec> FForm{this};
    std::unique_ptr<TCoeffBinding> FScaleCoeff, FPositionCoeff;
    std::unique_ptr<TAmountBinding> FInitialReading, FFinalReading;
    // The verification date follows the first month while they are equal.
    bool FVerificationFollows = false;
};
