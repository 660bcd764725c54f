#include "house/RoomParamDlg.h"

#include "core/base/AmountFormat.h"
#include "core/base/AmountParsing.h"
#include "core/base/Calendar.h"
#include "core/base/MessageTexts.h"
#include "core/base/NumberValidators.h"
#include "core/base/Rounding.h"
#include "core/state/OpenedYear.h"
#include "core/ui/ControlLooks.h"
#include "core/ui/DatePicker.h"
#include "core/ui/MessageBox.h"
#include "core/ui/TabDialog.h"
#include "core/ui/WidgetMessages.h"
#include "db/DbError.h"
#include "db/Transaction.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

TdlgRoomParam::TdlgRoomParam(const TMeasureTypeRec &type, const TMeasureRec &carrier, QWidget *parent)
    : TfrmTab(parent), MeasureType(type), Carrier(carrier)
{
    setObjectName(QStringLiteral("dlgRoomParam"));
    actnNew->setText(QStringLiteral("Nová hodnota"));
    actnEdit->setText(QStringLiteral("Upraviť hodnotu"));
    actnDelete->setText(QStringLiteral("Vymazať hodnotu"));
    actnEdit->setShortcut(Qt::Key_Return);
    auto *toolBar = new QToolBar(pnlForm);
    toolBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    toolBar->addActions({actnNew, actnEdit, actnDelete});

    vst = new TTreeList(pnlForm);
    vst->setObjectName(QStringLiteral("vst"));
    vst->SetColumns({TTreeColumn{QString(), 110}, TTreeColumn{QString(), 110, Qt::AlignRight | Qt::AlignVCenter}});
    vst->SetOnGetText([this](const TNodeData &data, int column) {
        const TMeasurementRec &value = Values[data.Index];
        if (column == 0)
            return QStringLiteral("Od ") + QDateFromDate(value.ReadingDate).toString(QStringLiteral("MM '/' yyyy"));
        return FormatAmountF(MeasureType.DecimalPlaces, value.Reading) + QLatin1Char(' ') + MeasureType.MeasuringUnit;
    });

    grpbxRoomParam = new QGroupBox(QStringLiteral("Hodnota parametra"), pnlForm);
    grpbxRoomParam->setObjectName(QStringLiteral("grpbxRoomParam"));
    lbReadingDate = new QLabel(QStringLiteral("Platná"), grpbxRoomParam);
    lbReadingDate->setObjectName(QStringLiteral("lbReadingDate"));
    dtReadingDate = new TDatePicker(QStringLiteral("'od' MM / yyyy"), grpbxRoomParam);
    dtReadingDate->setObjectName(QStringLiteral("dtReadingDate"));
    lbReading = new QLabel(QStringLiteral("Hodnota"), grpbxRoomParam);
    lbReading->setObjectName(QStringLiteral("lbReading"));
    edReading = new QLineEdit(grpbxRoomParam);
    edReading->setObjectName(QStringLiteral("edReading"));
    edReading->setMaxLength(7);
    edReading->setAlignment(Qt::AlignRight);
    lbMeasuringUnit = new QLabel(grpbxRoomParam);
    lbMeasuringUnit->setObjectName(QStringLiteral("lbMeasuringUnit"));
    auto *grid = new QGridLayout(grpbxRoomParam);
    grid->addWidget(lbReadingDate, 0, 0);
    grid->addWidget(dtReadingDate, 0, 1);
    grid->addWidget(lbReading, 1, 0);
    grid->addWidget(edReading, 1, 1);
    grid->addWidget(lbMeasuringUnit, 1, 2);

    auto *layout = new QVBoxLayout(pnlForm);
    layout->addWidget(toolBar);
    layout->addWidget(vst, 1);
    layout->addWidget(grpbxRoomParam);
    layout->addWidget(pnlOkCancel);
    WatchTree(vst);
    TrackEditors(grpbxRoomParam);
}

void TdlgRoomParam::Activate()
{
    dtReadingDate->SetMaxDate(StartOfMonth(DateFromQDate(QDateFromDate(YearEnd).addYears(1))));
    grpbxRoomParam->setTitle(MeasureType.Name);
    lbMeasuringUnit->setText(MeasureType.MeasuringUnit);
    TfrmTab::Activate();
}

void TdlgRoomParam::Reload(int SelectId)
{
    ReloadTree(SelectId, [this] {
        GetRoomParamMeasurements(&Values);
        for (size_t i = 0; i < Values.size(); ++i)
            if (Values[i].MeasureId == Carrier.MeasureId)
                vst->AddChild(NoNode, {nkMeasurement, Values[i].MeasurementId, static_cast<int32_t>(i)});
    });
}

void TdlgRoomParam::LoadRecord()
{
    Value = CurrentKind == nkMeasurement ? Values[SelectedKey.Index] : TMeasurementRec{};
}

void TdlgRoomParam::NewRecord()
{
    Value = TMeasurementRec{};
    Value.MeasurementId = -1;
    Value.MeasureId = Carrier.MeasureId;
    Value.MassReadingId = NullId;
    Value.ReadingDate =
        LimitDateToYearStart(dtReadingDate->MaxDate(), StartOfMonth(DateFromQDate(QDate::currentDate())));
    Value.Reading = NullAmount;
    Value.ReadingType = rtMassReading;
    Value.IsEstimated = false;
    CurrentKind = nkMeasurement;
}

void TdlgRoomParam::ShowRecord()
{
    edReading->setText(Value.Reading == NullAmount ? QString()
                                                   : FormatAmountF(MeasureType.DecimalPlaces, Value.Reading));
    dtReadingDate->SetDate(Value.ReadingDate);
}

void TdlgRoomParam::FocusForEdit()
{
    edReading->setFocus();
    edReading->selectAll();
}

bool TdlgRoomParam::SaveRecord()
{
    if (!IsNonNegativeNumber(edReading->text()))
        return Refuse(edReading,
                      InvalidValueMessageForLabel(lbReading, QStringLiteral("Zadajte kladné číslo alebo nulu.")));
    if (dtReadingDate->Date() < StartOfMonth(Carrier.FromDate))
        return Refuse(dtReadingDate,
                      InvalidValueMessage(lbReadingDate->text(),
                                          QStringLiteral("Zadajte obdobie od ") +
                                              QDateFromDate(Carrier.FromDate).toString(QStringLiteral("MM'/'yyyy"))));
    TMeasurementRec value = Value;
    value.Reading = RoundAmount(MeasureType.DecimalPlaces, StrToAmount(edReading->text()));
    value.ReadingDate = dtReadingDate->Date();
    const bool written = WriteInTransaction(
        [&](TTransaction &tx) {
            if (value.MeasurementId == -1)
                InsertMeasurement(&tx, value);
            else
                UpdateMeasurement(&tx, value);
        },
        [this](const TDbError &error) {
            if (!error.Text().toUpper().contains(QStringLiteral("UN_MEASUREMENTS_MEASUREID_READINGDATE")))
                return false;
            Refuse(dtReadingDate, InvalidValueMessageForLabel(
                                      lbReadingDate, QStringLiteral("Hodnota s rovnakou platnosťou už existuje.")));
            return true;
        });
    if (!written)
        return false;
    Value = value;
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
    const bool selected = CurrentKind == nkMeasurement;
    grpbxRoomParam->setVisible(selected);
    pnlOkCancel->setVisible(selected);
    grpbxRoomParam->setEnabled(Modified);
    SetDatePickerReadOnly(dtReadingDate, !Modified);
    SetEditReadOnly(edReading, !Modified);
    actnNew->setEnabled(!Modified);
    actnEdit->setEnabled(!Modified && selected && SelectedKey.Kind == nkMeasurement);
    actnDelete->setEnabled(!Modified && selected && SelectedKey.Kind == nkMeasurement && vst->hasFocus());
    SetTreeEnabled(vst, !Modified);
    btnOK->setEnabled(Modified);
    btnCancel->setEnabled(Modified);
    if (btnClose)
        btnClose->setEnabled(!Modified);
}

bool TdlgRoomParam::ConfirmDelete()
{
    return AskYesNo(ConfirmWithSelection(QStringLiteral("Naozaj chcete vymazať túto hodnotu?"), vst, 0, 1));
}

void ShowRoomParamValues(QWidget *parent, const TMeasureTypeRec &type, const TMeasureRec &carrier)
{
    auto *tab = new TdlgRoomParam(type, carrier);
    TTabDialog dialog(tab, QStringLiteral("Hodnoty parametra priestoru"), parent);
    dialog.exec();
}
