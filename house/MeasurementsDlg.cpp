/*
 * Shows the readings of one meter in a list and lets the hand-entered ones be added, changed and
 * deleted. Reload fills Readings and gives each row its index there; LoadRecord copies the chosen
 * row into Reading and ShowRecord puts it into the editors. SaveRecord goes the other way: it
 * reads the editors into a copy, has the rules of MeasurementRules check and normalise it, writes
 * it and reloads. MeasureType and Meter are copies taken at construction and stay the same while
 * the dialog is open.
 */
#include "house/MeasurementsDlg.h"

#include "core/base/AmountFormat.h"
#include "core/base/Calendar.h"
#include "core/base/Formatting.h"
#include "core/base/StringTable.h"
#include "core/state/DbSettings.h"
#include "core/state/OpenedYear.h"
#include "core/ui/ActionBars.h"
#include "core/ui/Colors.h"
#include "core/ui/ComboHelpers.h"
#include "core/ui/ControlLooks.h"
#include "core/ui/DatePicker.h"
#include "core/ui/FormGrid.h"
#include "core/ui/TabDialog.h"
#include "db/DbError.h"
#include "db/Transaction.h"
#include "house/MeasurementRules.h"
#include "house/MeterRules.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// A reading: at most ten characters, four more decimals fit than any type
// has, six digits before the comma (the column's precision).
TAmountInput MeasurementReadingInput(int decimals)
{
    TAmountInput input;
    input.Decimals = decimals;
    input.IntegerDigits = 6;
    input.Limit = 10;
    input.NotANumber = SEnterPositiveNumberOrZero;
    return input;
}

} // namespace

TdlgMeasurements::TdlgMeasurements(const TMeasureTypeRec &type, const TMeasureRec &meter, QWidget *parent)
    : TfrmTab(parent), MeasureType(type), Meter(meter)
{
    setObjectName(QStringLiteral("dlgMeasurements"));
    SetConsultsLock(false);
    SetActionCaptions(QStringLiteral("Nový stav"), QStringLiteral("Upraviť stav"), QStringLiteral("Vymazať stav"));
    QToolBar *toolBar = ActionToolBar(pnlForm, QStringLiteral("tbarMeasurements"), {actnNew, actnEdit, actnDelete});

    vst = new TTreeList(pnlForm);
    vst->setObjectName(QStringLiteral("vst"));
    vst->SetColumns({TTreeColumn{QStringLiteral("Odpočet vykonaný"), 170},
                     TTreeColumn{QStringLiteral("Stav"), 130, Qt::AlignRight | Qt::AlignVCenter}});
    vst->SetHeaderShown(false);
    vst->SetFitColumns({1}); // the readings as wide as they are
    // Readings[data.Index] holds only while rows and vector come from the same load, which is why
    // Reload refills both together.
    vst->SetOnGetText([this](const TNodeData &data, int column) { return RowText(Readings[data.Index], column); });
    vst->SetOnGetLook([this](const TNodeData &data, int column, TCellLook &look) {
        if (column == 1 && Readings[data.Index].IsEstimated)
            look.TextColor = ColorFromBgr(0x1E6ADD);
    });
    TreePopup(this, vst, QStringLiteral("popupVst"), {actnNew, actnEdit, actnDelete});

    grpbxMeasurement = new QGroupBox(QStringLiteral("Stav merača"), pnlForm);
    grpbxMeasurement->setObjectName(QStringLiteral("grpbxMeasurement"));
    TFormGrid grid(grpbxMeasurement);
    auto *lbProductionNrCaption = new QLabel(QStringLiteral("Výrob. číslo"), grpbxMeasurement);
    grid.Place(lbProductionNrCaption, 0, 0);
    lbProductionNr = new QLabel(grpbxMeasurement);
    lbProductionNr->setObjectName(QStringLiteral("lbProductionNr"));
    grid.Place(lbProductionNr, 0, 1, 2);
    cboxReadingType = grid.Combo("cboxReadingType", QStringLiteral("Odpočet"), 1, 0, 2);
    lbReadingType = grid.LabelOf(cboxReadingType);
    dtReadingDate =
        grid.Date("dtReadingDate", QStringLiteral("Vykonaný"), QStringLiteral("'ku koncu' MM / yyyy"), 2, 0, 2);
    lbReadingDate = grid.LabelOf(dtReadingDate);
    edReading = grid.Edit("edReading", QStringLiteral("Stav"), 3);
    lbReading = grid.LabelOf(edReading);
    lbMeasuringUnit = new QLabel(grpbxMeasurement);
    lbMeasuringUnit->setObjectName(QStringLiteral("lbMeasuringUnit"));
    grid.Place(lbMeasuringUnit, 3, 2);
    chkbxIsEstimated = grid.Check("chkbxIsEstimated", QStringLiteral("Odhad"), 4, 1);
    grid.Layout()->setColumnStretch(2, 1);

    // The kind is chosen from the list refilled for each reading.
    TrackEditor(cboxReadingType);
    // FForm is not told of the kind, so FillReadingTypes shows it and SaveRecord reads it; the
    // binding ties refusals on ReadingType to this box.
    BindField(&TMeasurementRec::ReadingType, cboxReadingType, [this] { return lbReadingType->text(); });
    FForm.Month(dtReadingDate, lbReadingDate, &TMeasurementRec::ReadingDate)
        .Amount(edReading, lbReading, &TMeasurementRec::Reading, MeasurementReadingInput(MeasureType.DecimalPlaces))
        .Check(chkbxIsEstimated, &TMeasurementRec::IsEstimated);

    pnlForm->setMinimumWidth(toolBar->sizeHint().width() + 20);
    auto *layout = new QVBoxLayout(pnlForm);
    layout->addWidget(toolBar);
    layout->addWidget(vst, 1);
    layout->addWidget(grpbxMeasurement);
    layout->addWidget(pnlOkCancel);
    WatchTree(vst);
    EditorFor(nkMeasurement, {grpbxMeasurement});
    DeleteQuestion(nkMeasurement, QStringLiteral("Naozaj chcete vymazať tento stav merača?"), 1);
}

QString TdlgMeasurements::RowText(const TMeasurementRec &reading, int column) const
{
    if (column == 0)
        return ReadingTypeCode(reading.ReadingType) + QStringLiteral(" ku koncu ") +
               QDateFromDate(reading.ReadingDate).toString(QStringLiteral("MM '/' yyyy"));
    return FormatAmountF(MeasureType.DecimalPlaces, reading.Reading) + QLatin1Char(' ') + MeasureType.MeasuringUnit;
}

void TdlgMeasurements::Activate()
{
    // The 28th exists in every month, so the limit is a real date whichever month is last.
    // NewRecord reads it back through MaxDate, so it has to be set before a new reading is begun.
    dtReadingDate->SetMaxDate(Day28OfMonth(LastPickableMonth()));
    grpbxMeasurement->setTitle(MeasureType.Name);
    lbProductionNr->setText(Meter.ProductionNr);
    lbMeasuringUnit->setText(MeasureType.MeasuringUnit);
    TfrmTab::Activate();
}

void TdlgMeasurements::Reload(int SelectId)
{
    ReloadTree(SelectId, [this] {
        GetMeasurementsOfMeasure(Meter.MeasureId, &Readings);
        for (size_t i = 0; i < Readings.size(); ++i)
            vst->AddChild(NoNode, {nkMeasurement, Readings[i].MeasurementId, static_cast<int32_t>(i)});
    });
}

void TdlgMeasurements::LoadRecord()
{
    // A copy, so nothing edited reaches Readings before it has been stored; with no reading's row
    // selected the record is an empty one.
    Reading = CurrentKind == nkMeasurement ? Readings[SelectedKey.Index] : TMeasurementRec{};
}

void TdlgMeasurements::NewRecord()
{
    Reading = NewReading(Meter, TodayDate(), dtReadingDate->MaxDate(), DbSettings.IsFirstYear);
    // Set by hand because the list may have no row at all; ShowRecord does nothing for another
    // kind.
    CurrentKind = nkMeasurement;
}

void TdlgMeasurements::FillReadingTypes(int32_t readingType)
{
    cboxReadingType->clear();
    for (int32_t type : OfferedReadingTypes(readingType))
        ComboAddItem(cboxReadingType, ReadingTypeName(type), type);
    ComboSelectId(cboxReadingType, readingType, false);
}

void TdlgMeasurements::ShowRecord()
{
    if (CurrentKind != nkMeasurement)
        return;
    // The list depends on the reading's kind, so it is rebuilt for each record: one of kind
    // rtInitial gets all five entries, since otherwise its own kind could not be selected.
    FillReadingTypes(Reading.ReadingType);
    FForm.Show(Reading);
}

void TdlgMeasurements::FocusForNew()
{
    cboxReadingType->setFocus();
}

void TdlgMeasurements::FocusForEdit()
{
    edReading->setFocus();
    edReading->selectAll();
}

bool TdlgMeasurements::SaveRecord()
{
    // The checks work on a copy; a refusal leaves Reading as it was loaded.
    TMeasurementRec reading = Reading;
    reading.ReadingType = ComboSelectedId(cboxReadingType);
    // Tested here already, ahead of FForm.Read, so a missing kind is reported before a bad month
    // or amount.
    if (reading.ReadingType < 0)
        return Refuse(TRefusal{&TMeasurementRec::ReadingType, SEnterSomeValue});
    if (const TCheckResult refusal = FForm.Read(reading))
        return Refuse(*refusal);
    if (const TCheckResult refusal = CheckReading(reading, Meter))
        return Refuse(*refusal);
    // Only now, after the checks, is the value brought to its stored form: with two decimals,
    // 12.346 dated 10 February 2024 becomes 12.35 dated 29 February 2024.
    reading = StoredReading(reading, MeasureType.DecimalPlaces);
    // The copy is captured by reference, so the id that an insert writes back is there for Reload
    // below.
    const bool written = WriteInTransaction([&](TTransaction &tx) { WriteReading(tx, reading); },
                                            [this](const TDbError &error) {
                                                // Only the clash of two readings at one month's end
                                                // is answered here, at the date box; the && keeps an
                                                // empty refusal from being dereferenced and gives
                                                // false for other errors.
                                                const TCheckResult refusal = ReadingRefusalOfError(error);
                                                return refusal && !Refuse(*refusal);
                                            });
    if (!written)
        return false;
    Reading = reading;
    Reload(reading.MeasurementId);
    return true;
}

void TdlgMeasurements::DeleteRecord()
{
    const TMeasurementRec reading = Reading;
    if (WriteInTransaction([&](TTransaction &tx) { DeleteMeasurement(&tx, reading); }))
        Reload(ReloadAfterDelete);
}

void TdlgMeasurements::UpdateControls()
{
    TfrmTab::UpdateControls();
    SetComboReadOnly(cboxReadingType, !Modified);
    SetDatePickerReadOnly(dtReadingDate, !Modified);
    SetEditReadOnly(edReading, !Modified);
    // The base class has just set both actions; here they can only be narrowed, so its call must
    // stay first. Readings of the kinds below rtOwnerChange stay visible but cannot be edited or
    // deleted, and Delete also needs the focus in the list.
    const bool handEntered = CurrentKind == nkMeasurement && IsHandEnteredReading(Reading.ReadingType);
    actnEdit->setEnabled(actnEdit->isEnabled() && handEntered);
    actnDelete->setEnabled(actnDelete->isEnabled() && handEntered && vst->hasFocus());
}

void ShowMeasurements(QWidget *parent, const TMeasureTypeRec &type, const TMeasureRec &meter)
{
    TTabDialog dialog(new TdlgMeasurements(type, meter), QStringLiteral("Stavy merača"), parent);
    dialog.EscCancelsEdit = true;
    dialog.exec();
}
