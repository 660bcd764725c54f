/*
 * Lets the user list, add, change and delete the values of one parameter in one room. Reload fills
 * Values and the tree from the database; a tree node carries the position of its value in Values,
 * which the text callback and LoadRecord use. The chosen or new record is kept in Value, shown
 * through FForm, read back into a copy on saving, checked, written in a transaction and followed
 * by another Reload.
 */
#include "house/RoomParamDlg.h"

#include "core/base/AmountFormat.h"
#include "core/base/Calendar.h"
#include "core/base/StringTable.h"
#include "core/state/OpenedYear.h"
#include "core/ui/ActionBars.h"
#include "core/ui/ControlLooks.h"
#include "core/ui/DatePicker.h"
#include "core/ui/FormGrid.h"
#include "core/ui/TabDialog.h"
#include "db/Transaction.h"
#include "house/RoomParamRules.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolBar>
#include <QVBoxLayout>

TdlgRoomParam::TdlgRoomParam(const TMeasureTypeRec &type, const TMeasureRec &carrier, QWidget *parent)
    : TfrmTab(parent), MeasureType(type), Carrier(carrier)
{
    setObjectName(QStringLiteral("dlgRoomParam"));
    SetConsultsLock(false);
    SetActionCaptions(QStringLiteral("Nová hodnota"), QStringLiteral("Upraviť hodnotu"),
                      QStringLiteral("Vymazať hodnotu"));
    QToolBar *toolBar = ActionToolBar(pnlForm, QStringLiteral("tbarRoomParam"), {actnNew, actnEdit, actnDelete});

    vst = new TTreeList(pnlForm);
    vst->setObjectName(QStringLiteral("vst"));
    vst->SetColumns({TTreeColumn{QString(), 110}, TTreeColumn{QString(), 110, Qt::AlignRight | Qt::AlignVCenter}});
    vst->SetFitColumns({1}); // the values with their unit as wide as they are
    vst->SetOnGetText([this](const TNodeData &data, int column) {
        const TMeasurementRec &value = Values[data.Index];
        if (column == 0)
            return QStringLiteral("Od ") + QDateFromDate(value.ReadingDate).toString(QStringLiteral("MM '/' yyyy"));
        return FormatAmountF(MeasureType.DecimalPlaces, value.Reading) + QLatin1Char(' ') + MeasureType.MeasuringUnit;
    });
    TreePopup(this, vst, QStringLiteral("popupVst"), {actnNew, actnEdit, actnDelete});

    grpbxRoomParam = new QGroupBox(QStringLiteral("Hodnota parametra"), pnlForm);
    grpbxRoomParam->setObjectName(QStringLiteral("grpbxRoomParam"));
    TFormGrid grid(grpbxRoomParam);
    dtReadingDate = grid.Date("dtReadingDate", QStringLiteral("Platná"), KFromMonthFormat, 0);
    lbReadingDate = grid.LabelOf(dtReadingDate);
    edReading = grid.Edit("edReading", QStringLiteral("Hodnota"), 1);
    lbReading = grid.LabelOf(edReading);
    lbMeasuringUnit = new QLabel(grpbxRoomParam);
    lbMeasuringUnit->setObjectName(QStringLiteral("lbMeasuringUnit"));
    grid.Place(lbMeasuringUnit, 1, 2);

    // Ties each control to its field of the record, so that ShowRecord and SaveRecord need no code
    // per field. The decimals are taken from the type once, when the tab is built.
    FForm.Date(dtReadingDate, lbReadingDate, &TMeasurementRec::ReadingDate)
        .Amount(edReading, lbReading, &TMeasurementRec::Reading, RoomParamValueInput(MeasureType.DecimalPlaces));

    auto *layout = new QVBoxLayout(pnlForm);
    layout->addWidget(toolBar);
    layout->addWidget(vst, 1);
    layout->addWidget(grpbxRoomParam);
    layout->addWidget(pnlOkCancel);
    WatchTree(vst);
    EditorFor(nkMeasurement, {grpbxRoomParam});
    DeleteQuestion(nkMeasurement, QStringLiteral("Naozaj chcete vymazať túto hodnotu?"), 1);
    SetConstraintFields(RoomParamConstraintFields());
}

void TdlgRoomParam::Activate()
{
    dtReadingDate->SetMaxDate(LastPickableMonth());
    grpbxRoomParam->setTitle(MeasureType.Name);
    lbMeasuringUnit->setText(MeasureType.MeasuringUnit);
    TfrmTab::Activate();
}

void TdlgRoomParam::Reload(int SelectId)
{
    // Values holds the values of every carrier, the tree only those of this one. The index stored
    // in a node is the position in the whole list: if the first three values belong to other
    // carriers, this carrier's first node has index 3. Changing Values without refilling the tree
    // would make the nodes point at wrong records.
    ReloadTree(SelectId, [this] {
        GetRoomParamMeasurements(&Values);
        for (size_t i = 0; i < Values.size(); ++i)
            if (Values[i].MeasureId == Carrier.MeasureId)
                vst->AddChild(NoNode, {nkMeasurement, Values[i].MeasurementId, static_cast<int32_t>(i)});
    });
}

void TdlgRoomParam::LoadRecord()
{
    // Without a value selected the index does not point at one, so an empty record is used
    // instead.
    Value = CurrentKind == nkMeasurement ? Values[SelectedKey.Index] : TMeasurementRec{};
}

void TdlgRoomParam::NewRecord()
{
    Value = NewRoomParamValue(Carrier, Values, TodayDate());
    // With an empty tree no node gives the kind, and the editor group is registered for
    // nkMeasurement.
    CurrentKind = nkMeasurement;
}

void TdlgRoomParam::ShowRecord()
{
    FForm.Show(Value);
}

void TdlgRoomParam::FocusForEdit()
{
    edReading->setFocus();
    edReading->selectAll();
}

bool TdlgRoomParam::SaveRecord()
{
    // Working on a copy keeps Value as it was when the input is refused or the write fails.
    TMeasurementRec value = Value;
    if (const TCheckResult refusal = FForm.Read(value))
        return Refuse(*refusal);
    if (const TCheckResult refusal = CheckRoomParamValue(value, Carrier))
        return Refuse(*refusal);
    if (!WriteInTransaction([&](TTransaction &tx) { WriteRoomParamValue(tx, value); }))
        return false;
    Value = value;
    // The id is taken after the write, which got value by reference, so that a value just inserted
    // can be selected.
    Reload(value.MeasurementId);
    return true;
}

void TdlgRoomParam::DeleteRecord()
{
    const TMeasurementRec value = Value;
    if (WriteInTransaction([&](TTransaction &tx) { DeleteMeasurement(&tx, value); }))
        Reload(ReloadAfterDelete);
}

void TdlgRoomParam::UpdateControls()
{
    // The inherited method must run first: the last line only narrows the state it gave to the
    // delete action.
    TfrmTab::UpdateControls();
    SetDatePickerReadOnly(dtReadingDate, !Modified);
    SetEditReadOnly(edReading, !Modified);
    actnDelete->setEnabled(actnDelete->isEnabled() && vst->hasFocus());
}

TAmountInput RoomParamValueInput(int decimals)
{
    TAmountInput input;
    input.Decimals = decimals;
    input.IntegerDigits = KRoomParamIntegerDigits;
    input.Limit = 7;
    input.NotANumber = SEnterPositiveNumberOrZero;
    input.ExactDecimals = true;
    return input;
}

void ShowRoomParamValues(QWidget *parent, const TMeasureTypeRec &type, const TMeasureRec &carrier)
{
    // The tab works on its own copies of type and carrier; the function returns once the dialog is
    // closed.
    auto *tab = new TdlgRoomParam(type, carrier);
    TTabDialog dialog(tab, QStringLiteral("Hodnoty parametra priestoru"), parent);
    dialog.exec();
}
