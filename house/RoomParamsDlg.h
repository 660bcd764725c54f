#pragma once
// TdlgRoomParams "Parametre priestoru": the room-parameter types (at most
// six). A new type gets a carrier row in every room at once.

#include "core/ui/RecordForm.h"
#include "core/ui/Tab.h"
#include "db/tables/MeasureTypes.h"
#include "db/tables/Rooms.h"

#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QSpinBox;

class TdlgRoomParams : public TfrmTab {
    Q_OBJECT
public:
    explicit TdlgRoomParams(QWidget *parent = nullptr);

    TTreeList *vst;
    QGroupBox *grpbxRoomParam;
    QLabel *lbName, *lbMeasuringUnit;
    QLineEdit *edName;
    QComboBox *cboxMeasuringUnit;
    QSpinBox *udDecimalPlaces;
    QCheckBox *chkbxIsMonthlyTotalized;

    std::vector<TMeasureTypeRec> Types;
    std::vector<TRoomRec> Rooms;
    TMeasureTypeRec Type;

    void Activate() override;
    void Reload(int SelectId) override;
    void LoadRecord() override;
    void NewRecord() override;
    void ShowRecord() override;
    bool SaveRecord() override;
    void DeleteRecord() override;
    void UpdateControls() override;

protected:
    QString InUseSubject() const override { return QStringLiteral("Tento parameter priestoru"); }

private:
    bool KeepEmptyUnit();
    TRecordForm<TMeasureTypeRec> FForm{this};
};

// Shows the types dialog modally.
void ShowRoomParamTypes(QWidget *parent);
