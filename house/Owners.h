#pragma once
// TfrmOwners: the tab "Vlastníci" of the owners module. The tree shows the
// association, its entrances, their rooms and the ownerships of each room
// (ended ones first); the editor records who owned the room from which month
// to which, with the owner's personal data, correspondence address,
// variable symbol, bank account, EČP and, while the association uses SIPO,
// the owner's entry into SIPO and the SIPO history.

#include "core/rules/RecordKeys.h"
#include "core/ui/RecordForm.h"
#include "core/ui/SearchBar.h"
#include "core/ui/Tab.h"
#include "core/ui/house/RoomGroup.h"
#include "db/tables/Entries.h"
#include "db/tables/OwnerBankAccounts.h"
#include "db/tables/Owners.h"
#include "db/tables/Persons.h"
#include "db/tables/Rooms.h"
#include "db/tables/Sipos.h"

#include <vector>

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QToolButton;
class TDatePicker;
class TTreeSearch;
enum class TReportMode;

class TfrmOwners : public TfrmTab {
    Q_OBJECT
public:
    explicit TfrmOwners(QWidget *parent = nullptr);
    ~TfrmOwners() override;

    TTreeList *vst;
    TSearchBarWidgets SearchBar; // shpSearch with its labels and buttons
    QAction *actnPreview, *actnPrint, *actnExportSipo, *actnImportOwnersCSV, *actnChangeOwner;
    QMenu *popupVst;
    TTreeSearch *Search;

    TRoomGroupWidgets RoomGroup; // "Priestor" of the selected row
    QGroupBox *grpbxOwner;
    QLabel *lbLastName;
    QLineEdit *edLastName, *edFirstName, *edTitle, *edPhone, *edMobile, *edEmail;
    QPlainTextEdit *memNote;
    QCheckBox *chkbxAddress;
    QLabel *lbProxy, *lbStreet, *lbStreetNr, *lbCity, *lbZip;
    QLineEdit *edProxy, *edStreet, *edStreetNr, *edCity, *edZip;
    TDatePicker *dtFromDate;
    QCheckBox *chkbxToDate;
    TDatePicker *dtToDate;
    QLineEdit *edVarSymbol, *edAccountNr, *edBankCode;
    QLabel *lbSipoNumber;
    QLineEdit *edSipoNumber;
    QCheckBox *chkbxSipo;
    TDatePicker *dtSipoFromDate;
    QLabel *lbSipo;
    QLineEdit *edSipo;
    QPushButton *btnSipo;

    std::vector<TEntryRec> Entries;
    std::vector<TRoomRec> Rooms;
    std::vector<TOwnerRec> Owners;
    std::vector<TPersonRec> Persons;
    std::vector<TOwnerBankAccountRec> BankAccounts;
    std::vector<TSipoRec> Sipos;
    // The records shown in the editor.
    TEntryRec Entry;
    TRoomRec Room;
    TOwnerRec Owner;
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

    // The SIPO controls by IsSipoUsed, whether the ownership is new, "SIPO"
    // and the ownership's last SIPO row.
    void UpdateSipoControls();
    // The SIPO history of the ownership in its dialog; the controls follow it.
    void btnSipoClick();
    // The owners report's dialog for a preview or for printing.
    void ShowReport(TReportMode mode);
    // The owners import; the tree is read again after a committed one.
    void actnImportOwnersCSVExecute();

    QString RowText(const TNodeData &data) const;

protected:
    QString InUseSubject() const override;

private:
    void BuildTreeSide();
    void BuildEditor();
    void chkbxAddressClick();
    void chkbxToDateClick();
    void chkbxSipoClick();
    void UpdateAddressControls();

    TRecordForm<TPersonRec> FPersonForm{this};
    TRecordForm<TOwnerRec> FOwnerForm{this};
    TRecordForm<TOwnerRec> FSipoNumberForm{this}; // read only while "EČP" is shown
    TRecordForm<TOwnerBankAccountRec> FAccountForm{this};
    TRecordIndex<TPersonRec> FPersonsById;
};
