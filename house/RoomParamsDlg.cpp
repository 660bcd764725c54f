#include "house/RoomParamsDlg.h"

#include "core/base/MessageTexts.h"
#include "core/ui/ControlLooks.h"
#include "core/ui/MessageBox.h"
#include "core/ui/TabDialog.h"
#include "core/ui/WidgetMessages.h"
#include "db/DbError.h"
#include "db/Transaction.h"
#include "db/tables/Measures.h"
#include "house/RoomParamRows.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QToolBar>
#include <QVBoxLayout>

TdlgRoomParams::TdlgRoomParams(QWidget *parent) : TfrmTab(parent)
{
    setObjectName(QStringLiteral("dlgRoomParams"));
    actnNew->setText(QStringLiteral("Nový parameter priestoru"));
    actnEdit->setText(QStringLiteral("Upraviť parameter priestoru"));
    actnDelete->setText(QStringLiteral("Vymazať parameter priestoru"));
    actnEdit->setShortcut(Qt::Key_Return);
    auto *toolBar = new QToolBar(pnlForm);
    toolBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    toolBar->addActions({actnNew, actnEdit, actnDelete});

    vst = new TTreeList(pnlForm);
    vst->setObjectName(QStringLiteral("vst"));
    vst->SetOnGetText([this](const TNodeData &data, int) { return Types[data.Index].Name; });
    connect(vst, &QAbstractItemView::doubleClicked, this, [this] {
        if (actnEdit->isEnabled())
            actnEdit->trigger();
    });

    grpbxRoomParam = new QGroupBox(QStringLiteral("Parameter priestoru"), pnlForm);
    grpbxRoomParam->setObjectName(QStringLiteral("grpbxRoomParam"));
    lbName = new QLabel(QStringLiteral("Názov"), grpbxRoomParam);
    lbName->setObjectName(QStringLiteral("lbName"));
    edName = new QLineEdit(grpbxRoomParam);
    edName->setObjectName(QStringLiteral("edName"));
    edName->setMaxLength(20);
    lbMeasuringUnit = new QLabel(QStringLiteral("Merná jednotka"), grpbxRoomParam);
    lbMeasuringUnit->setObjectName(QStringLiteral("lbMeasuringUnit"));
    cboxMeasuringUnit = new QComboBox(grpbxRoomParam);
    cboxMeasuringUnit->setObjectName(QStringLiteral("cboxMeasuringUnit"));
    cboxMeasuringUnit->setEditable(true);
    cboxMeasuringUnit->addItems(
        {QStringLiteral("m2"), QStringLiteral("m3"), QStringLiteral("ks"), QStringLiteral("os"), QString()});
    cboxMeasuringUnit->lineEdit()->setMaxLength(6);
    udDecimalPlaces = new QSpinBox(grpbxRoomParam);
    udDecimalPlaces->setObjectName(QStringLiteral("udDecimalPlaces"));
    if (auto *edit = udDecimalPlaces->findChild<QLineEdit *>()) {
        edit->setObjectName(QStringLiteral("edDecimalPlaces"));
        edit->setReadOnly(true);
    }
    udDecimalPlaces->setRange(0, 4);
    chkbxIsMonthlyTotalized = new QCheckBox(QStringLiteral("Vo vyúčtovaní zobraziť po mesiacoch"), grpbxRoomParam);
    chkbxIsMonthlyTotalized->setObjectName(QStringLiteral("chkbxIsMonthlyTotalized"));
    auto *grid = new QGridLayout(grpbxRoomParam);
    grid->addWidget(lbName, 0, 0);
    grid->addWidget(edName, 0, 1);
    grid->addWidget(lbMeasuringUnit, 1, 0);
    grid->addWidget(cboxMeasuringUnit, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("Počet des. miest"), grpbxRoomParam), 2, 0);
    grid->addWidget(udDecimalPlaces, 2, 1);
    grid->addWidget(chkbxIsMonthlyTotalized, 3, 0, 1, 2);

    auto *layout = new QVBoxLayout(pnlForm);
    layout->addWidget(toolBar);
    layout->addWidget(vst, 1);
    layout->addWidget(grpbxRoomParam);
    layout->addWidget(pnlOkCancel);
    WatchTree(vst);
    TrackEditors(grpbxRoomParam);
}

void TdlgRoomParams::Activate()
{
    GetRooms(&Rooms);
    TfrmTab::Activate();
}

void TdlgRoomParams::Reload(int SelectId)
{
    ReloadTree(SelectId, [this] {
        GetMeasureTypes(&Types);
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
    Type = TMeasureTypeRec{};
    Type.MeasureTypeId = -1;
    Type.Category = mcRoomParameter;
    CurrentKind = nkMeasureType;
}

void TdlgRoomParams::ShowRecord()
{
    edName->setText(Type.Name);
    cboxMeasuringUnit->setCurrentText(Type.MeasuringUnit);
    udDecimalPlaces->setValue(Type.DecimalPlaces);
    chkbxIsMonthlyTotalized->setChecked(Type.IsMonthlyTotalized);
}

void TdlgRoomParams::FocusForEdit()
{
    edName->setFocus();
    edName->selectAll();
}

bool TdlgRoomParams::SaveRecord()
{
    if (edName->text().trimmed().isEmpty())
        return Refuse(edName, InvalidValueMessageForLabel(lbName, QStringLiteral("Zadajte nejaký údaj.")));
    if (cboxMeasuringUnit->currentText().trimmed().isEmpty()) {
        cboxMeasuringUnit->setFocus();
        cboxMeasuringUnit->lineEdit()->selectAll();
        TMessageRequest request;
        request.Caption = QStringLiteral("Potvrdenie");
        request.Text = QStringLiteral("Žiadna hodnota v políčku:  <") +
                       lbMeasuringUnit->text().remove(QLatin1Char('&')) +
                       QStringLiteral(">   \r\n\nChcete ponechať toto políčko prázdne?   ");
        request.Icon = TMsgIcon::Question;
        request.Buttons = TMsgButtons::YesNo;
        request.DefaultButton = TMsgResult::Yes;
        if (ShowMessage(request) != TMsgResult::Yes)
            return false;
    }
    TMeasureTypeRec type = Type;
    type.Name = edName->text().left(20);
    type.MeasuringUnit = cboxMeasuringUnit->currentText().left(6);
    type.DecimalPlaces = udDecimalPlaces->value();
    type.IsMonthlyTotalized = chkbxIsMonthlyTotalized->isChecked();
    const bool written = WriteInTransaction(
        [&](TTransaction &tx) {
            if (type.MeasureTypeId != -1) {
                UpdateMeasureType(&tx, type);
                return;
            }
            InsertMeasureType(&tx, type);
            for (const TRoomRec &room : Rooms) {
                TMeasureRec carrier = NewRoomParamCarrier(room.RoomId, type.MeasureTypeId, room.FromDate);
                InsertMeasure(&tx, carrier);
            }
        },
        [this](const TDbError &error) {
            if (!error.Text().toUpper().contains(QStringLiteral("UN_MEASURETYPES_NAME")))
                return false;
            Refuse(edName,
                   InvalidValueMessageForLabel(lbName, QStringLiteral("Typ merača s rovnakým názvom už existuje.")));
            return true;
        });
    if (!written)
        return false;
    Type = type;
    Reload(type.MeasureTypeId);
    return true;
}

void TdlgRoomParams::DeleteRecord()
{
    const TMeasureTypeRec type = Type;
    const bool deleted = WriteInTransaction(
        [&](TTransaction &tx) {
            DeleteMeasuresOfType(&tx, type.MeasureTypeId);
            DeleteMeasureType(&tx, type);
        },
        [](const TDbError &error) {
            if (!error.Text().toUpper().contains(QStringLiteral("FK_MEASURETYPES_SERVICES")))
                return false;
            ShowDeleteRefused(InUseMessage(QStringLiteral("Tento parameter priestoru"), QStringLiteral("Služby")));
            return true;
        });
    if (deleted)
        Reload(ReloadAfterDelete);
}

void TdlgRoomParams::UpdateControls()
{
    const bool selected = CurrentKind == nkMeasureType;
    const bool typeRow = selected && SelectedKey.Kind == nkMeasureType;
    grpbxRoomParam->setVisible(selected);
    pnlOkCancel->setVisible(selected);
    actnNew->setEnabled(!Modified && vst->NodeCount() < MaxRoomParamTypes);
    actnEdit->setEnabled(!Modified && typeRow);
    actnDelete->setEnabled(!Modified && typeRow && vst->hasFocus());
    SetTreeEnabled(vst, !Modified);
    btnOK->setEnabled(Modified);
    btnCancel->setEnabled(Modified);
    if (btnClose)
        btnClose->setEnabled(!Modified);
}

bool TdlgRoomParams::ConfirmDelete()
{
    return AskYesNo(
        ConfirmWithSelection(QStringLiteral("Naozaj chcete vymazať tento parameter priestoru?"), vst, 0, -1));
}

void ShowRoomParamTypes(QWidget *parent)
{
    TTabDialog dialog(new TdlgRoomParams, QStringLiteral("Parametre priestoru"), parent);
    dialog.exec();
}
