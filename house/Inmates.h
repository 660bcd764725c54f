#pragma once
// TfrmInmates: the tab "Užívatelia" of the owners module. The tree shows the
// association, its entrances, their rooms with their owners and the inmates
// of each room (ended ones grey); the editor records one inmate with the
// person's name and contacts, whether the inmate is the owner, the
// relationship to the owner and the months of the stay. The two inmates
// reports open from the menus of "Náhľad" and "Tlač".

#include "core/rules/RecordKeys.h"
#include "core/ui/RecordForm.h"
#include "core/ui/SearchBar.h"
#include "core/ui/Tab.h"
#include "core/ui/house/RoomGroup.h"
#include "db/tables/Entries.h"
#include "db/tables/Inmates.h"
#include "db/tables/Owners.h"
#include "db/tables/Persons.h"
#include "db/tables/Rooms.h"

#include <vector>

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QToolButton;
class TDatePicker;
class TTreeSearch;

class TfrmInmates : public TfrmTab {
    Q_OBJECT
public:
    explicit TfrmInmates(QWidget *parent = nullptr);
    ~TfrmInmates() override;

    TTreeList *vst;
    TSearchBarWidgets SearchBar; // shpSearch with its labels and buttons
    QAction *actnPreview, *actnPrint, *actnInmatesFrx, *actnInmateSummaryFrx;
    QToolButton *tbtnPreview, *tbtnPrint;
    QMenu *popupPreview, *popupPrint, *popupVst;
    TTreeSearch *Search;

    TRoomGroupWidgets RoomGroup;
    QGroupBox *grpbxInmate; // "Užívateľ"
    QLineEdit *edLastName, *edFirstName, *edTitle, *edPhone, *edMobile, *edEmail;
    QPlainTextEdit *memNote;
    TDatePicker *dtFromDate;
    QCheckBox *chkbxToDate;
    TDatePicker *dtToDate;
    QCheckBox *chkbxIsOwner;
    QLabel *lbRelationship;
    QComboBox *cboxRelationship;

    std::vector<TEntryRec> Entries;
    std::vector<TRoomRec> Rooms;
    std::vector<TOwnerRec> Owners;
    std::vector<TInmateRec> Inmates;
    std::vector<TPersonRec> Persons;
    TEntryRec Entry;
    TRoomRec Room;
    TInmateRec Inmate;
    TPersonRec Person;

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

    QString RowText(const TNodeData &data) const;

private:
    void BuildTreeSide();
    void BuildEditor();
    void chkbxIsOwnerClick();
    void chkbxToDateClick();

    TRecordForm<TPersonRec> FPersonForm{this};
    TRecordForm<TInmateRec> FInmateForm{this};
    TRecordIndex<TPersonRec> FPersonsById;
};
