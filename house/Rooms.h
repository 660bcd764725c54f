#pragma once
// TfrmRooms: the tab "Priestory" of the house module. The tree shows the
// association, its entrances and their rooms with their owners; the editor
// edits an entrance's name or a room with up to six room parameters (the
// first value of each; later values go through the value history).

#include "core/ui/FieldBindings.h"
#include "core/ui/RecordForm.h"
#include "core/ui/SearchBar.h"
#include "core/ui/Tab.h"
#include "db/tables/Entries.h"
#include "db/tables/MeasureTypes.h"
#include "db/tables/Measurements.h"
#include "db/tables/Measures.h"
#include "db/tables/Owners.h"
#include "db/tables/Persons.h"
#include "db/tables/Rooms.h"
#include "house/RoomRules.h"

#include <array>
#include <memory>
#include <vector>

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QSpinBox;
class QTimer;
class QToolButton;
class TDatePicker;
enum class TReportMode;
class TTreeSearch;

inline constexpr int RoomParamSlots = 6;

class TfrmRooms : public TfrmTab {
    Q_OBJECT
public:
    explicit TfrmRooms(QWidget *parent = nullptr);
    ~TfrmRooms() override;

    TTreeList *vst;
    TSearchBarWidgets SearchBar; // shpSearch with its labels and buttons
    QAction *actnPreview, *actnPrint, *actnRoomsWizz, *actnImportRoomsCSV;
    QToolButton *tbtnFunctions;
    QMenu *popupFunctions, *popupVst;

    QGroupBox *grpbxEntry;
    QLabel *lbEntryName;
    QLineEdit *edEntryName;
    QGroupBox *grpbxRoom;
    QLabel *lbRoomNumber;
    QComboBox *cboxRoomType;
    QLineEdit *edRoomNumber;
    QSpinBox *udFloor;
    TDatePicker *dtFromDate;
    QCheckBox *chkbxToDate;
    TDatePicker *dtToDate;
    QGroupBox *grpbxRoomParams;
    std::array<QWidget *, RoomParamSlots> pnlRoomParam;
    std::array<QLabel *, RoomParamSlots> lbRoomParam;
    std::array<QLineEdit *, RoomParamSlots> edRoomParam;
    std::array<QPushButton *, RoomParamSlots> btnRoomParam;
    std::array<QLabel *, RoomParamSlots> lbUnit;
    std::array<int32_t, RoomParamSlots> RoomParamTypeId{}; // the panels' Tag
    QPushButton *btnRoomParams;
    QTimer *tmrRepaint;

    std::vector<TEntryRec> Entries;
    std::vector<TRoomRec> Rooms;
    std::vector<TOwnerRec> Owners;
    std::vector<TPersonRec> Persons;
    std::vector<TMeasurementRec> ParamValues;
    std::vector<TMeasureTypeRec> MeasureTypes;
    std::vector<TMeasureRec> ParamCarriers;
    TEntryRec Entry;
    TRoomRec Room;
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

    // Fills the slots from the types list (slot 1 to 6, or -1 for all).
    void ShowRoomParams(int slot);
    void ReadTypesAndCarriers();
    void btnRoomParamsClick();
    void btnRoomParamClick(int slot);
    void actnRoomsWizzExecute();
    void actnImportRoomsCSVExecute();
    // The rooms report for a preview or for printing.
    void ShowReport(TReportMode mode);

    // Row texts and looks.
    QString RowText(const TNodeData &data) const;

protected:
    QString InUseSubject() const override;

private:
    void BuildTreeSide();
    void BuildEditor();
    void BuildRoomParams();
    void chkbxToDateClick();
    bool SaveEntry();
    bool SaveRoom();
    int VisibleSlots() const;
    // The typed parameter values of the visible slots (false: refused).
    bool ReadRoomParams(std::vector<TRoomParamInput> &params);

    TRecordForm<TEntryRec> FEntryForm{this};
    TRecordForm<TRoomRec> FRoomForm{this};
    std::array<std::unique_ptr<TAmountBinding>, RoomParamSlots> FParamBindings;
};
