/*
 * Lets the user edit the types of room parameters in a tree with an editor below it. Types holds
 * the measure types of every category and Type the one being edited: LoadRecord or NewRecord fills
 * Type, ShowRecord puts it into the form and SaveRecord reads the form into a copy. The record is
 * checked and written through RoomParamRules, each write in a transaction. A save or delete that
 * succeeds ends in Reload, which reads Types again and rebuilds the tree.
 */
#include "house/RoomParamsDlg.h"

#include "core/base/StringTable.h"
#include "core/ui/ActionBars.h"
#include "core/ui/FormGrid.h"
#include "core/ui/MessageBox.h"
#include "core/ui/TabDialog.h"
#include "db/Transaction.h"
#include "house/RoomParamRules.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QToolBar>
#include <QVBoxLayout>

TdlgRoomParams::TdlgRoomParams(QWidget *parent) : TfrmTab(parent)
{
    setObjectName(QStringLiteral("dlgRoomParams"));
    SetConsultsLock(false);
    SetEditing(TEditing::Always);
    SetActionCaptions(QStringLiteral("Nový parameter priestoru"), QStringLiteral("Upraviť parameter priestoru"),
                      QStringLiteral("Vymazať parameter priestoru"));
    QToolBar *toolBar = ActionToolBar(pnlForm, QStringLiteral("tbarRoomParams"), {actnNew, actnEdit, actnDelete});

    vst = new TTreeList(pnlForm);
    vst->setObjectName(QStringLiteral("vst"));
    vst->SetOnGetText([this](const TNodeData &data, int) { return Types[data.Index].Name; });
    TreePopup(this, vst, QStringLiteral("popupVst"), {actnNew, actnEdit, actnDelete});

    grpbxRoomParam = new QGroupBox(QStringLiteral("Parameter priestoru"), pnlForm);
    grpbxRoomParam->setObjectName(QStringLiteral("grpbxRoomParam"));
    TFormGrid grid(grpbxRoomParam);
    edName = grid.Edit("edName", QStringLiteral("Názov"), 0);
    lbName = grid.LabelOf(edName);
    cboxMeasuringUnit = grid.Combo("cboxMeasuringUnit", QStringLiteral("Merná jednotka"), 1);
    lbMeasuringUnit = grid.LabelOf(cboxMeasuringUnit);
    cboxMeasuringUnit->setEditable(true);
    cboxMeasuringUnit->addItems(
        {QStringLiteral("m2"), QStringLiteral("m3"), QStringLiteral("ks"), QStringLiteral("os"), QString()});
    udDecimalPlaces = grid.Spin("udDecimalPlaces", QStringLiteral("Počet des. miest"), 2);
    // The decimals are typed or set with the arrows.
    if (auto *edit = udDecimalPlaces->findChild<QLineEdit *>())
        edit->setObjectName(QStringLiteral("edDecimalPlaces"));
    udDecimalPlaces->setRange(0, 4);
    chkbxIsMonthlyTotalized =
        grid.Check("chkbxIsMonthlyTotalized", QStringLiteral("Vo vyúčtovaní zobraziť po mesiacoch"), 3, 0, 2);

    using R = TMeasureTypeRec;
    FForm.Text(edName, lbName, &R::Name, 20)
        .ComboText(cboxMeasuringUnit, lbMeasuringUnit, &R::MeasuringUnit, 6)
        .Spin(udDecimalPlaces, grid.LabelOf(udDecimalPlaces), &R::DecimalPlaces)
        .Check(chkbxIsMonthlyTotalized, &R::IsMonthlyTotalized);

    auto *layout = new QVBoxLayout(pnlForm);
    layout->addWidget(toolBar);
    layout->addWidget(vst, 1);
    layout->addWidget(grpbxRoomParam);
    layout->addWidget(pnlOkCancel);
    WatchTree(vst);
    EditorFor(nkMeasureType, {grpbxRoomParam});
    DeleteQuestion(nkMeasureType, QStringLiteral("Naozaj chcete vymazať tento parameter priestoru?"));
    SetConstraintFields(RoomParamConstraintFields());
}

void TdlgRoomParams::Activate()
{
    // Rooms must be read before a new type is saved: SaveRecord passes them to WriteRoomParamType,
    // which gives each one a carrier.
    GetRooms(&Rooms);
    TfrmTab::Activate();
}

void TdlgRoomParams::Reload(int SelectId)
{
    ReloadTree(SelectId, [this] {
        GetMeasureTypes(&Types);
        // Index is the position in the whole of Types, not among the rows shown: with room
        // parameters at positions 2 and 5 the rows carry 2 and 5, and LoadRecord finds its record
        // by that number.
        for (size_t i = 0; i < Types.size(); ++i)
            if (Types[i].Category == mcRoomParameter)
                vst->AddChild(NoNode, {nkMeasureType, Types[i].MeasureTypeId, static_cast<int32_t>(i)});
    });
}

void TdlgRoomParams::LoadRecord()
{
    Type = CurrentKind == nkMeasureType ? Types[SelectedKey.Index] : TMeasureTypeRec{};
}

void TdlgRoomParams::NewRecord()
{
    Type = NewRoomParamType();
    CurrentKind = nkMeasureType;
}

void TdlgRoomParams::ShowRecord()
{
    FForm.Show(Type);
}

// Focus and selection move to the unit before the question, so after No the user can type straight
// away. The label loses its ampersand, which only marks the shortcut letter. True means the unit
// stays empty.
bool TdlgRoomParams::KeepEmptyUnit()
{
    cboxMeasuringUnit->setFocus();
    cboxMeasuringUnit->lineEdit()->selectAll();
    TMessageRequest request;
    request.Caption = SCaptionConfirm;
    request.Text = SNoValueInField + QStringLiteral(" <") + lbMeasuringUnit->text().remove(QLatin1Char('&')) +
                   QStringLiteral(">   \r\n\nChcete ponechať toto políčko prázdne?   ");
    request.Icon = TMsgIcon::Question;
    request.Buttons = TMsgButtons::YesNo;
    request.DefaultButton = TMsgResult::Yes;
    return ShowMessage(request) == TMsgResult::Yes;
}

bool TdlgRoomParams::SaveRecord()
{
    // Work on a copy keeps Type as it was when the form, a rule, the user or the database refuses.
    TMeasureTypeRec type = Type;
    if (!ReadForm(FForm, type))
        return false;
    if (const TCheckResult refusal = CheckRoomParamType(type))
        return Refuse(*refusal);
    // Asked after the rules, so a type that is refused anyway raises no question. Blanks alone
    // count as empty.
    if (type.MeasuringUnit.trimmed().isEmpty() && !KeepEmptyUnit())
        return false;
    if (!WriteInTransaction([&](TTransaction &tx) { WriteRoomParamType(tx, type, Rooms); }))
        return false;
    // The write has put the new id into type by now, so Reload can select the row just made.
    Type = type;
    Reload(type.MeasureTypeId);
    return true;
}

void TdlgRoomParams::DeleteRecord()
{
    const TMeasureTypeRec type = Type;
    if (WriteInTransaction([&](TTransaction &tx) { DeleteRoomParamType(tx, type); }))
        Reload(ReloadAfterDelete);
}

void TdlgRoomParams::UpdateControls()
{
    TfrmTab::UpdateControls();
    // The rows are room-parameter types only, so five rows still allow a new one and six do not.
    // The base call comes first, as these lines only narrow what it enabled.
    actnNew->setEnabled(actnNew->isEnabled() && vst->NodeCount() < MaxRoomParamTypes);
    actnDelete->setEnabled(actnDelete->isEnabled() && vst->hasFocus());
}

void ShowRoomParamTypes(QWidget *parent)
{
    TTabDialog dialog(new TdlgRoomParams, QStringLiteral("Parametre priestoru"), parent);
    dialog.exec();
}
