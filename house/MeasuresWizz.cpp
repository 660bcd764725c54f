/*
 * Collects the choices for creating meters in bulk and carries them through one database run. The
 * constructor loads the lists, builds the controls and wires them. On OK, Input() turns the state
 * of the controls into a plain TMeasuresWizzInput, which is checked before anything is written.
 * RunMeasuresWizz then does the writing inside a transaction, and the user is asked with the
 * counts it returned. Only a yes leads to the commit and closes the dialog; a refusal, an empty
 * result, a no or a database error leaves it open with the choices in place.
 */
#include "house/MeasuresWizz.h"

#include "core/base/Calendar.h"
#include "core/base/MessageTexts.h"
#include "core/base/RoomKinds.h"
#include "core/base/StringTable.h"
#include "core/state/OpenedYear.h"
#include "core/ui/ComboHelpers.h"
#include "core/ui/ControlLooks.h"
#include "core/ui/DatePicker.h"
#include "core/ui/DbErrorDisplay.h"
#include "core/ui/FormGrid.h"
#include "core/ui/MessageBox.h"
#include "core/ui/WidgetHelpers.h"
#include "db/DbError.h"
#include "db/Transaction.h"
#include "house/MeasureTypesDlg.h"
#include "house/MeasuresWizzRules.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

QRadioButton *Radio(QWidget *parent, const char *name, const QString &caption)
{
    auto *button = new QRadioButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

} // namespace

TdlgMeasuresWizz::TdlgMeasuresWizz(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("dlgMeasuresWizz"));
    setWindowTitle(QStringLiteral("Pomocník na vytvorenie meračov"));
    // Loaded before the controls, because the combos filled at the end of the constructor take
    // their items from these lists. Rooms is not shown anywhere in the dialog; btnOKClick hands it
    // to RunMeasuresWizz.
    GetEntries(&Entries);
    GetRooms(&Rooms);
    GetMeasureTypes(&MeasureTypes);

    auto *meter = new QGroupBox(QStringLiteral("Merač "), this);
    meter->setObjectName(QStringLiteral("grpbxMeasure"));
    TFormGrid grid(meter);
    cboxMeasureType = grid.Combo("cboxMeasureType", QStringLiteral("Typ"), 0, 0, 2);
    btnMeasureTypes = grid.Button("btnMeasureTypes", QStringLiteral("Typy meračov..."), 0, 3);
    dtFromDate = grid.Date("dtFromDate", QStringLiteral("Evidovaný"), KFromMonthFormat, 1);
    chkbxGenerateProductionNr =
        grid.Check("chkbxGenerateProductionNr", QStringLiteral("Vygenerovať výrob. číslo:"), 2, 0);
    edProdNrPrefix = new QLineEdit(meter);
    edProdNrPrefix->setObjectName(QStringLiteral("edProdNrPrefix"));
    // Six characters and the dash leave 8 of the 15 characters of a production number for the
    // room's number.
    edProdNrPrefix->setMaxLength(6);
    grid.Place(edProdNrPrefix, 2, 1);
    lbProdNr = new QLabel(QStringLiteral("- Číslo priestoru"), meter);
    lbProdNr->setObjectName(QStringLiteral("lbProdNr"));
    grid.Place(lbProdNr, 2, 2, 2);
    chkbxResetInitialReading =
        grid.Check("chkbxResetInitialReading", QStringLiteral("Vynulovať počiatočný stav"), 3, 0, 4);
    chkbxDeleteMeasures =
        grid.Check("chkbxDeleteMeasures", QStringLiteral("Vymazať existujúce merače tohto typu"), 4, 0, 4);
    grid.Layout()->setColumnStretch(2, 1);

    auto *rooms = new QGroupBox(QStringLiteral("Priestory "), this);
    rooms->setObjectName(QStringLiteral("grpbxRooms"));
    auto *roomsGrid = new QGridLayout(rooms);
    rbtnAllEntries = Radio(rooms, "rbtnAllEntries", QStringLiteral("Celý dom"));
    rbtnEntry = Radio(rooms, "rbtnEntry", QStringLiteral("Vchod"));
    cboxEntry = new QComboBox(rooms);
    cboxEntry->setObjectName(QStringLiteral("cboxEntry"));
    // All the radio buttons here share one parent, and Qt would make them exclude each other. The
    // two button groups split them, so that the choice of entrance and the choice of room kind
    // stay independent.
    auto *entries = new QButtonGroup(this);
    entries->addButton(rbtnAllEntries);
    entries->addButton(rbtnEntry);
    roomsGrid->addWidget(rbtnAllEntries, 0, 0);
    roomsGrid->addWidget(rbtnEntry, 1, 0);
    roomsGrid->addWidget(cboxEntry, 1, 1);
    FRoomTypes = new QButtonGroup(this);
    // Each row holds the address of a member pointer, so the loop below both creates the button
    // and assigns the member. The kind becomes the button's id in FRoomTypes, moved up by one: -1
    // is stored as 0, and Input() subtracts the one again.
    const struct {
        QRadioButton **Button;
        const char *Name;
        int Kind;
    } kinds[] = {{&rbtnAllRoomTypes, "rbtnAllRoomTypes", -1},
                 {&rbtnFlat, "rbtnFlat", rtFlat},
                 {&rbtnGarage, "rbtnGarage", rtGarage},
                 {&rbtnGaragePlace, "rbtnGaragePlace", rtGaragePlace},
                 {&rbtnFirm, "rbtnFirm", rtNonResidential}};
    int row = 0;
    for (const auto &kind : kinds) {
        *kind.Button =
            Radio(rooms, kind.Name, kind.Kind == -1 ? QStringLiteral("Všetky priestory") : RoomKindFullName(kind.Kind));
        FRoomTypes->addButton(*kind.Button, kind.Kind + 1); // an id of -1 would be made up by the group
        roomsGrid->addWidget(*kind.Button, row++, 2);
    }
    roomsGrid->setColumnStretch(1, 1);
    rbtnAllEntries->setChecked(true);
    rbtnAllRoomTypes->setChecked(true);

    btnOK = new QPushButton(QStringLiteral("&OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    btnCancel = new QPushButton(QStringLiteral("&Zrušiť"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(meter);
    layout->addWidget(rooms);
    layout->addLayout(buttons);

    connect(btnOK, &QPushButton::clicked, this, &TdlgMeasuresWizz::btnOKClick);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnMeasureTypes, &QPushButton::clicked, this, &TdlgMeasuresWizz::btnMeasureTypesClick);
    // The clicked signal comes from the user only, not from setChecked, so the default choices
    // made above do not reach UpdateWizardControls through these connections.
    for (QAbstractButton *button :
         {static_cast<QAbstractButton *>(rbtnAllEntries), static_cast<QAbstractButton *>(rbtnEntry),
          static_cast<QAbstractButton *>(chkbxGenerateProductionNr),
          static_cast<QAbstractButton *>(chkbxResetInitialReading)})
        connect(button, &QAbstractButton::clicked, this, &TdlgMeasuresWizz::UpdateWizardControls);

    // The types and entrances with the first selected; January of this year
    // or of the opened one.
    FillMeasureTypeComboOfCategory2(cboxMeasureType, -1, MeasureTypes);
    FillComboIdName(cboxEntry, Entries, &TEntryRec::EntryId, &TEntryRec::Name);
    cboxEntry->setCurrentIndex(Entries.empty() ? -1 : 0);
    const TDateTime max = LastPickableMonth();
    dtFromDate->SetMaxDate(max);
    dtFromDate->SetDate(LimitDateToYearStart(max, StartOfYear(TodayDate())));
    // Brings the dependent controls in line with the default choices, since no click has done it
    // yet.
    UpdateWizardControls();
}

// Sets only what can be edited. Whether the entrance or the prefix counts is decided by the
// checked buttons, in Input() and in the wizard rules, and not by the enabled state.
void TdlgMeasuresWizz::UpdateWizardControls()
{
    SetComboEnabled(cboxEntry, rbtnEntry->isChecked());
    const bool generate = chkbxGenerateProductionNr->isChecked();
    SetEditEnabled(edProdNrPrefix, generate);
    SetLabelEnabled(lbProdNr, generate);
}

TMeasuresWizzInput TdlgMeasuresWizz::Input() const
{
    TMeasuresWizzInput input;
    input.MeasureTypeId = ComboSelectedId(cboxMeasureType);
    // Any day picked is moved to the first of its month: 15 March gives 1 March.
    input.FromDate = StartOfMonth(dtFromDate->Date());
    input.GenerateProductionNr = chkbxGenerateProductionNr->isChecked();
    input.ProdNrPrefix = edProdNrPrefix->text();
    input.ResetInitialReading = chkbxResetInitialReading->isChecked();
    input.DeleteMeasures = chkbxDeleteMeasures->isChecked();
    // With the whole house chosen, -1 switches off the entrance filter of WizardRooms, even though
    // the combo may still hold a selected entrance.
    input.EntryId = rbtnEntry->isChecked() ? ComboSelectedId(cboxEntry) : -1;
    // Undoes the shift made when the buttons were added: id 0 (every kind) becomes -1. One button
    // is checked in the constructor and the exclusive group keeps one checked, so checkedId() does
    // not report "none" here.
    input.RoomType = FRoomTypes->checkedId() - 1;
    return input;
}

void TdlgMeasuresWizz::btnOKClick()
{
    const TMeasuresWizzInput input = Input();
    // A filled result is a refusal, an empty one means the input passed. The message carries the
    // caption of the check box.
    if (const TCheckResult refusal = CheckMeasuresWizz(input)) {
        edProdNrPrefix->setFocus();
        edProdNrPrefix->selectAll();
        ShowWriteRefused(InvalidValueMessage(chkbxGenerateProductionNr->text(), refusal->Reason), this);
        return;
    }
    // The type is checked here and not in CheckMeasuresWizz, so any other caller of
    // RunMeasuresWizz has to make sure of a valid type itself.
    if (input.MeasureTypeId < 0) {
        cboxMeasureType->setFocus();
        ShowWriteRefused(InvalidValueMessage(QStringLiteral("Typ"), SEnterSomeValue), this);
        return;
    }
    try {
        THourglass hourglass;
        // The deletes and inserts run before the question is asked, which lets the question show
        // the counts of the actual run. Until Commit() they are all pending, so each early return
        // below has to roll back first.
        TTransaction tx;
        tx.StartTransaction();
        const TMeasuresWizzCounts counts = RunMeasuresWizz(tx, input, Rooms);
        // Ends the busy cursor before a message box waits for the user.
        hourglass.Restore();
        // The rollback also brings back meters deleted in this run: if deleting was ticked but no
        // room matches the chosen entrance and kind, the existing meters stay.
        if (counts.Created == 0) {
            tx.Rollback();
            ShowInformation(
                PadMessage(QStringLiteral("Na základe zadaných údajov sa nepodarilo vytvoriť žiadny merač.")),
                QString(), this);
            return;
        }
        if (!AskYesNo(MeasuresWizzQuestion(counts), QString(), this)) {
            tx.Rollback();
            return;
        }
        tx.Commit();
        accept();
    } catch (const TDbError &error) {
        // Unwinding has already destroyed the transaction and hourglass objects when this runs.
        // accept() was not reached, so the dialog stays open.
        ShowDbError(error, QString(), this);
    }
}

void TdlgMeasuresWizz::btnMeasureTypesClick()
{
    // The current type goes in and the returned id is selected afterwards. The list is read again
    // before the combo is refilled, because types may have changed in that dialog.
    const int32_t chosen = ShowMeasureTypes(this, ComboSelectedId(cboxMeasureType));
    GetMeasureTypes(&MeasureTypes);
    FillMeasureTypeComboOfCategory2(cboxMeasureType, chosen, MeasureTypes);
}
