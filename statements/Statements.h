#pragma once
// TfrmStatements "Vyúčtovania": the statements of the last cost allocation,
// read-only. A house tree of entrances, rooms and the ownerships that have a
// statement with its difference (green an overpayment, red an arrear), and
// for the selected ownership its statement by service group and service,
// with the rounding row (when the statements are rounded to a larger step)
// and the total. The owners are searched by name; "Preplatky cez SIPO..."
// writes the overpayments to a SIPO file.

#include "core/base/RecordLookups.h"
#include "core/ui/SearchBar.h"
#include "core/ui/Tab.h"
#include "db/tables/Entries.h"
#include "db/tables/MeasureTypes.h"
#include "db/tables/Owners.h"
#include "db/tables/Persons.h"
#include "db/tables/Rooms.h"
#include "db/tables/Services.h"
#include "db/tables/Statements.h"

#include <vector>

class QAction;
class QGroupBox;
class QLabel;
class QTimer;
class TTreeSearch;

class TfrmStatements : public TfrmTab {
    Q_OBJECT
public:
    explicit TfrmStatements(QWidget *parent = nullptr);

    QGroupBox *grpbxStatements;
    TTreeList *vst; // house, entrances, rooms, owners with a statement
    TSearchBarWidgets SearchBar;
    QGroupBox *grpbxStatement;
    QLabel *lbOwner;
    TTreeList *vstStatement; // the selected owner's statement
    QAction *actnExportSipoOverpayments;
    // "Náhľad" and "Tlač" drop down the printed statements.
    QAction *actnPreview, *actnPrint, *actnStatementFrx, *actnStatementsFrx;
    QTimer *tmrRepaint;

    std::vector<TEntryRec> Entries;
    std::vector<TRoomRec> Rooms;
    std::vector<TOwnerRec> Owners;
    std::vector<TPersonRec> Persons;
    TServiceGroupList ServiceGroups;
    TServiceList Services;
    std::vector<TMeasureTypeRec> MeasureTypes; // handed to the printed statement
    TStatementList Statements;
    TRoomRec Room;
    TOwnerRec Owner;
    TStatementRec Statement;
    TServiceStatementList Lines;

    void Activate() override;
    void Reload(int SelectId) override;
    void LoadRecord() override;
    void StoreSelection() override;
    void NewRecord() override {}
    void ShowRecord() override;
    bool SaveRecord() override { return true; }
    void DeleteRecord() override {}
    bool ConfirmDelete() override { return false; }
    void UpdateControls() override;

private:
    QString RowText(const TNodeData &data, int column) const;
    void RowLook(const TNodeData &data, int column, TCellLook &look) const;
    QString LineText(const TNodeData &data, int column) const;
    void LineLook(const TNodeData &data, int column, TCellLook &look) const;
    QString PersonName(int32_t personId) const;
    const TStatementRec *StatementOfOwner(int32_t ownerId) const;
    bool ShowsRounding() const;

    TTreeSearch *FSearch = nullptr;
    TRecordIndex<TPersonRec> FPersonsById;
    TRecordIndex<TServiceRec> FServicesById;
};
