#pragma once
// TdlgSipo "SIPO vlastníka": the SIPO history of one ownership, its
// inclusions and exclusions by collection month, each change saved at once.

#include "core/ui/RecordForm.h"
#include "core/ui/Tab.h"
#include "db/tables/AdvancePlans.h"
#include "db/tables/Owners.h"
#include "db/tables/Persons.h"
#include "db/tables/Sipos.h"

#include <vector>

class QComboBox;
class QGroupBox;
class QLabel;
class TDatePicker;

class TdlgSipo : public TfrmTab {
    Q_OBJECT
public:
    TdlgSipo(const TOwnerRec &owner, const std::vector<TPersonRec> &persons, QWidget *parent = nullptr);

    QGroupBox *grpbxSipos; // captioned with the owner's full name
    TTreeList *vst;
    QGroupBox *grpbxSipo;
    QLabel *lbFromDate, *lbSipo, *lbFromPeriod;
    TDatePicker *dtFromDate;   // "V inkasnom mesiaci"
    QComboBox *cboxSipo;       // "Zmena stavu", shown only
    TDatePicker *dtFromPeriod; // "Záloha za obdobie", shown only

    TOwnerRec Owner;
    QString OwnerName;
    std::vector<TSipoRec> Sipos; // the ownership's rows by FromDate
    TAdvPlanMaturityList Maturities;
    TSipoRec Sipo;

    void Activate() override;
    void Reload(int SelectId) override;
    void LoadRecord() override;
    void NewRecord() override;
    void ShowRecord() override;
    void FocusForEdit() override;
    bool SaveRecord() override;
    void DeleteRecord() override;
    void UpdateControls() override;
    bool ConfirmDelete() override;

private:
    void ShowAdvanceMonth();

    TRecordForm<TSipoRec> FForm{this};
};

// Shows the SIPO history of the ownership modally; persons: to name the owner.
void ShowSipoDialog(QWidget *parent, const TOwnerRec &owner, const std::vector<TPersonRec> &persons);
