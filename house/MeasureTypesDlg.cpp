/*
 * Edits the meter types in a dialog made of a tab with a list above and an editor below. Types
 * holds the measure types of all categories, while the tree gets rows for the meters alone, each
 * with its index into Types. Most fields go through the bound form; the verification period is
 * converted between months and years by hand when a record is shown and saved. SelectedTypeId
 * carries the selection into the dialog and back out to the caller of ShowMeasureTypes.
 */
#include "house/MeasureTypesDlg.h"

#include "core/ui/ActionBars.h"
#include "core/ui/ControlLooks.h"
#include "core/ui/FormGrid.h"
#include "core/ui/TabDialog.h"
#include "core/ui/UpDownBox.h"
#include "db/Transaction.h"
#include "house/MeasureTypeRules.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QToolBar>
#include <QVBoxLayout>

TdlgMeasureTypes::TdlgMeasureTypes(QWidget *parent) : TfrmTab(parent)
{
    setObjectName(QStringLiteral("dlgMeasureTypes"));
    SetConsultsLock(false);
    SetEditing(TEditing::Always);
    SetActionCaptions(QStringLiteral("Nový typ merača"), QStringLiteral("Upraviť typ merača"),
                      QStringLiteral("Vymazať typ merača"));
    QToolBar *toolBar = ActionToolBar(pnlForm, QStringLiteral("tbarMeasureTypes"), {actnNew, actnEdit, actnDelete});

    vst = new TTreeList(pnlForm);
    vst->setObjectName(QStringLiteral("vst"));
    // The index counts in Types, not among the rows shown.
    vst->SetOnGetText([this](const TNodeData &data, int) { return Types[data.Index].Name; });
    TreePopup(this, vst, QStringLiteral("popupVst"), {actnNew, actnEdit, actnDelete});

    grpbxMeasureType = new QGroupBox(QStringLiteral("Typ merača"), pnlForm);
    grpbxMeasureType->setObjectName(QStringLiteral("grpbxMeasureType"));
    TFormGrid grid(grpbxMeasureType);
    edName = grid.Edit("edName", QStringLiteral("Názov"), 0, 0, 3);
    lbName = grid.LabelOf(edName);
    cboxMeasuringUnit = grid.Combo("cboxMeasuringUnit", QStringLiteral("Merná jednotka"), 1);
    lbMeasuringUnit = grid.LabelOf(cboxMeasuringUnit);
    // The units are proposals; another one can be typed, and the check on saving asks only that it
    // is not blank.
    cboxMeasuringUnit->setEditable(true);
    cboxMeasuringUnit->addItems({QStringLiteral("m2"), QStringLiteral("m3"), QStringLiteral("kWh"),
                                 QStringLiteral("GJ"), QStringLiteral("dielik"), QStringLiteral("€")});
    udDecimalPlaces = grid.Spin("udDecimalPlaces", QStringLiteral("Počet des. miest"), 2);
    lbDecimalPlaces = grid.LabelOf(udDecimalPlaces);
    edDecimalPlaces = UpDownBox(udDecimalPlaces, "edDecimalPlaces", 0, 4);
    chkbxIsZeroOnNewYear =
        grid.Check("chkbxIsZeroOnNewYear", QStringLiteral("Vynulovať merač začiatkom roka"), 3, 0, 4);
    chkbxVerificationPeriod = grid.Check("chkbxVerificationPeriod", QStringLiteral("Platnosť overenia"), 4, 0);
    udVerificationPeriod = new QSpinBox(grpbxMeasureType);
    udVerificationPeriod->setObjectName(QStringLiteral("udVerificationPeriod"));
    // The limits are those the conversion rules clamp to, so a year count set here is stored
    // unchanged.
    edVerificationPeriod =
        UpDownBox(udVerificationPeriod, "edVerificationPeriod", KMinVerificationYears, KMaxVerificationYears);
    grid.Place(udVerificationPeriod, 4, 1);
    lbYears = new QLabel(grpbxMeasureType);
    lbYears->setObjectName(QStringLiteral("lbYears"));
    grid.Place(lbYears, 4, 2);
    grid.Layout()->setColumnStretch(3, 1);

    using R = TMeasureTypeRec;
    FForm.Text(edName, lbName, &R::Name, 20)
        .ComboText(cboxMeasuringUnit, lbMeasuringUnit, &R::MeasuringUnit, 6)
        .Spin(udDecimalPlaces, lbDecimalPlaces, &R::DecimalPlaces)
        .Check(chkbxIsZeroOnNewYear, &R::IsZeroOnNewYear);
    // The period is kept as years on two controls; shown and read by hand.
    TrackEditor(chkbxVerificationPeriod);
    TrackEditor(udVerificationPeriod);
    // Qt emits toggled for a change made by code as well as by a click, so the year box follows
    // the check box in both cases.
    connect(chkbxVerificationPeriod, &QCheckBox::toggled, this, &TdlgMeasureTypes::UpdateVerificationControls);
    connect(udVerificationPeriod, &QSpinBox::valueChanged, this, &TdlgMeasureTypes::UpdateVerificationControls);

    pnlForm->setMinimumWidth(toolBar->sizeHint().width() + 20);
    auto *layout = new QVBoxLayout(pnlForm);
    layout->addWidget(toolBar);
    layout->addWidget(vst, 1);
    layout->addWidget(grpbxMeasureType);
    layout->addWidget(pnlOkCancel);
    WatchTree(vst);
    EditorFor(nkMeasureType, {grpbxMeasureType});
    DeleteQuestion(nkMeasureType, QStringLiteral("Naozaj chcete vymazať tento typ merača?"));
    // Lets a violated unique rule of the database be traced to the name field.
    SetConstraintFields(MeterTypeConstraintFields());
}

// Opens on the type the caller asked for, or on the first row when the id is not above 0. Loading
// fills the controls, so the modified mark is cleared afterwards and the actions are updated last.
void TdlgMeasureTypes::Activate()
{
    CurrentKind = nkMeasureType;
    Reload(SelectedTypeId > 0 ? SelectedTypeId : ReloadFirstRow);
    SetModified(false);
    UpdateControls();
}

void TdlgMeasureTypes::Reload(int SelectId)
{
    ReloadTree(SelectId, [this] {
        GetMeasureTypes(&Types);
        // Other categories are skipped but still counted by i: a meter at position 3 of Types
        // keeps index 3 even as the first row of the tree.
        for (size_t i = 0; i < Types.size(); ++i)
            if (Types[i].Category == mcMeter)
                vst->AddChild(NoNode, {nkMeasureType, Types[i].MeasureTypeId, static_cast<int32_t>(i)});
    });
}

void TdlgMeasureTypes::LoadRecord()
{
    Type = CurrentKind == nkMeasureType ? Types[SelectedKey.Index] : TMeasureTypeRec{};
    // Remembers the last type shown; ShowMeasureTypes returns it after the dialog closes. A new
    // type not yet saved does not change it.
    if (CurrentKind == nkMeasureType)
        SelectedTypeId = Type.MeasureTypeId;
}

void TdlgMeasureTypes::NewRecord()
{
    Type = NewMeterType();
    // Set here because there may be no row selected, and ShowRecord fills the editor for this kind
    // only.
    CurrentKind = nkMeasureType;
}

void TdlgMeasureTypes::ShowRecord()
{
    if (CurrentKind != nkMeasureType)
        return;
    FForm.Show(Type);
    // A stored period of 0 clears the box; the year box then holds 1, the lowest value it allows.
    chkbxVerificationPeriod->setChecked(Type.VerificationPeriod > 0);
    udVerificationPeriod->setValue(VerificationYearsOfPeriod(Type.VerificationPeriod));
    // Called directly, because the two controls emit no signal when the new record leaves their
    // values unchanged.
    UpdateVerificationControls();
}

// Brings the year box, its label and the noun in line with the check box and the number of years.
void TdlgMeasureTypes::UpdateVerificationControls()
{
    const bool kept = chkbxVerificationPeriod->isChecked();
    SetEditEnabled(udVerificationPeriod, kept);
    SetLabelEnabled(lbYears, kept);
    // A period not kept shows no number.
    edVerificationPeriod->setEchoMode(kept ? QLineEdit::Normal : QLineEdit::NoEcho);
    lbYears->setText(YearsNoun(udVerificationPeriod->value()));
}

bool TdlgMeasureTypes::SaveRecord()
{
    // Works on a copy of the whole record, so the columns without a control are written back as
    // loaded and a failed save leaves Type untouched.
    TMeasureTypeRec type = Type;
    if (!ReadForm(FForm, type))
        return false;
    if (const TCheckResult refusal = CheckMeterType(type))
        return Refuse(*refusal);
    // Added after the form is read, since the form does not cover it. A cleared check box stores 0
    // whatever number the year box still holds.
    type.VerificationPeriod =
        VerificationPeriodOfYears(chkbxVerificationPeriod->isChecked(), udVerificationPeriod->value());
    if (!WriteInTransaction([&](TTransaction &tx) { WriteMeterType(tx, type); }))
        return false;
    // By now type holds the id of a new record, which the reload uses to select its row.
    Type = type;
    Reload(type.MeasureTypeId);
    return true;
}

void TdlgMeasureTypes::DeleteRecord()
{
    const TMeasureTypeRec type = Type;
    if (WriteInTransaction([&](TTransaction &tx) { DeleteMeasureType(&tx, type); }))
        Reload(ReloadAfterDelete);
}

void TdlgMeasureTypes::UpdateControls()
{
    TfrmTab::UpdateControls();
    // Deleting also requires the focus in the tree, so the action is off while the user is typing
    // in the editor.
    actnDelete->setEnabled(actnDelete->isEnabled() && vst->hasFocus());
}

// Shows the dialog modally and returns the id of the type last selected, or the id passed in when
// no stored type was loaded.
int32_t ShowMeasureTypes(QWidget *parent, int32_t selectedTypeId)
{
    auto *tab = new TdlgMeasureTypes;
    // Has to be set before exec, because Activate chooses the first selected row by it.
    tab->SelectedTypeId = selectedTypeId;
    TTabDialog dialog(tab, QStringLiteral("Typy meračov"), parent);
    dialog.EscCancelsEdit = true;
    dialog.exec();
    // Read while the dialog is still in scope, because the tab was handed to it.
    return tab->SelectedTypeId;
}
