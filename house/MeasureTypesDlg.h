#pragma once
// TdlgMeasureTypes "Typy meračov": the meter types, each with its unit, the
// decimals of its readings, the reset at a new year and the validity of a
// verification in years. Changes are stored as they are made; the caller
// gets back the type selected last.

#include "core/ui/RecordForm.h"
#include "core/ui/Tab.h"
#include "db/tables/MeasureTypes.h"

#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QSpinBox;

class TdlgMeasureTypes : public TfrmTab {
    Q_OBJECT
public:
    explicit TdlgMeasureTypes(QWidget *parent = nullptr);

    TTreeList *vst;
    QGroupBox *grpbxMeasureType;
    QLabel *lbName, *lbMeasuringUnit, *lbDecimalPlaces, *lbYears;
    QLineEdit *edName;
    QComboBox *cboxMeasuringUnit;
    QSpinBox *udDecimalPlaces;
    QLineEdit *edDecimalPlaces; // the up-down's box
    QCheckBox *chkbxIsZeroOnNewYear;
    QCheckBox *chkbxVerificationPeriod;
    QSpinBox *udVerificationPeriod;
    QLineEdit *edVerificationPeriod; // the up-down's box

    std::vector<TMeasureTypeRec> Types; // every row of MeasureTypes
    TMeasureTypeRec Type;
    // In: the type the caller uses (selected when the dialog opens); out:
    // the type selected last.
    int32_t SelectedTypeId = -1;

    void Activate() override;
    void Reload(int SelectId) override;
    void LoadRecord() override;
    void NewRecord() override;
    void ShowRecord() override;
    bool SaveRecord() override;
    void DeleteRecord() override;
    void UpdateControls() override;

protected:
    QString InUseSubject() const override { return QStringLiteral("Tento typ merača"); }

private:
    // The years box and its label follow the check box; the label the number.
    void UpdateVerificationControls();

    TRecordForm<TMeasureTypeRec> FForm{this};
};

// Shows the dialog modally with the type selectedTypeId; gives the id of
// the type selected last.
int32_t ShowMeasureTypes(QWidget *parent, int32_t selectedTypeId);
