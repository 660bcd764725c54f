/*
 * A dialog that generates a whole structure of entrances and rooms from a few counts and ranges.
 * The constructor builds the controls and presets them, and UpdateControls keeps dependent fields
 * enabled or disabled. OK takes a snapshot of the controls, has it checked, and turns it into a
 * plan that is written in one transaction. The commit comes last, after a question when an
 * existing structure is replaced. The dialog is accepted only after a successful commit, so a
 * refusal leaves the input open for correction.
 */
#include "house/RoomsWizzDlg.h"

#include "core/base/Calendar.h"
#include "core/base/MessageTexts.h"
#include "core/base/StringTable.h"
#include "core/state/OpenedDatabase.h"
#include "core/state/OpenedYear.h"
#include "core/ui/ControlLooks.h"
#include "core/ui/DatePicker.h"
#include "core/ui/DbErrorDisplay.h"
#include "core/ui/DialogButtons.h"
#include "core/ui/FormGrid.h"
#include "core/ui/InputLimit.h"
#include "core/ui/MessageBox.h"
#include "core/ui/WidgetHelpers.h"
#include "db/DbError.h"
#include "db/Transaction.h"
#include "house/FloorUpDown.h"
#include "house/RoomRules.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// The range is set before the value, because a spin box forces its value into the current range.
// The name goes to the line edit inside the spin box; the spin box itself is named elsewhere.
QSpinBox *UpDown(QSpinBox *spin, const char *editName, int minimum, int maximum, int value)
{
    spin->setRange(minimum, maximum);
    spin->setValue(value);
    spin->findChild<QLineEdit *>()->setObjectName(QString::fromLatin1(editName));
    return spin;
}

QLabel *Dash(QWidget *parent)
{
    auto *dash = new QLabel(QStringLiteral("-"), parent);
    dash->setAlignment(Qt::AlignCenter);
    return dash;
}

// The text of a spin box's edit is selected when its value changes.
void SelectOnChange(QSpinBox *spin)
{
    // The spin box is both sender and context, so the connection ends with it.
    QObject::connect(spin, &QSpinBox::valueChanged, spin, [spin] { spin->selectAll(); });
}

} // namespace

TdlgRoomsWizz::TdlgRoomsWizz(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("dlgRoomsWizz"));
    setWindowTitle(QStringLiteral("Pomocník na vytvorenie štruktúry"));
    auto *box = new QWidget(this);
    TFormGrid grid(box);
    udEntryCount = UpDown(grid.Spin("udEntryCount", QStringLiteral("Počet vchodov"), 0), "edEntryCount", 1, 20, 1);
    // This edit is part of udEntryCount and belongs to it.
    edEntryCount = udEntryCount->findChild<QLineEdit *>();
    edEntryFrom = grid.Edit("edEntryFrom", QStringLiteral("Číslo"), 1);
    lbEntryFrom = grid.LabelOf(edEntryFrom);
    grid.Place(Dash(box), 1, 2);
    // The second field of a row is placed by hand and has no label of its own, so its object name
    // is set here too.
    edEntryTo = new QLineEdit(box);
    edEntryTo->setObjectName(QStringLiteral("edEntryTo"));
    grid.Place(edEntryTo, 1, 3);
    SetInputLimit(edEntryFrom, 3);
    SetInputLimit(edEntryTo, 3);
    chkbxAddEntryPrefix = grid.Check("chkbxAddEntryPrefix", QStringLiteral("Pridať pred číslo vchodu:"), 2, 0);
    edEntryPrefix = new QLineEdit(box);
    edEntryPrefix->setObjectName(QStringLiteral("edEntryPrefix"));
    grid.Place(edEntryPrefix, 2, 1, 3);
    SetInputLimit(edEntryPrefix, 16);

    // The cast holds because the widget handed to the grid is the TFloorUpDown created in this
    // very call.
    udFloorFrom = static_cast<QSpinBox *>(
        grid.Field(new TFloorUpDown(QStringLiteral("edFloorFrom"), box), "udFloorFrom", QStringLiteral("Podlažia"), 3));
    lbFloors = grid.LabelOf(udFloorFrom);
    lbFloors->setObjectName(QStringLiteral("lbFloors"));
    udFloorFrom->setRange(KMinFloor, KMaxFloor);
    udFloorFrom->setValue(0);
    grid.Place(Dash(box), 3, 2);
    udFloorTo = new TFloorUpDown(QStringLiteral("edFloorTo"), box);
    udFloorTo->setObjectName(QStringLiteral("udFloorTo"));
    udFloorTo->setRange(KMinFloor, KMaxFloor);
    udFloorTo->setValue(1);
    grid.Place(udFloorTo, 3, 3);
    udRoomsInFloor =
        UpDown(grid.Spin("udRoomsInFloor", QStringLiteral("Počet bytov na podlaží"), 4), "edRoomsInFloor", 0, 99, 1);
    chkbxRoomsInFloor0 =
        grid.Check("chkbxRoomsInFloor0", QStringLiteral("Odlišný počet bytov na spodnom podlaží"), 5, 0);
    udRoomsInFloor0 = UpDown(new QSpinBox(box), "edRoomsInFloor0", 0, 20, 1);
    udRoomsInFloor0->setObjectName(QStringLiteral("udRoomsInFloor0"));
    grid.Place(udRoomsInFloor0, 5, 1);

    auto *numbering = new QGroupBox(QStringLiteral("Číslovanie bytov"), box);
    numbering->setObjectName(QStringLiteral("grpbxRoomNumbering"));
    auto *numberingGrid = new QGridLayout(numbering);
    // The two radio buttons exclude each other because they share the group box as parent.
    rbtnStartRoomNrFrom = new QRadioButton(QStringLiteral("v každom vchode začať od"), numbering);
    rbtnStartRoomNrFrom->setObjectName(QStringLiteral("rbtnStartRoomNrFrom"));
    udStartRoomNrFrom = UpDown(new QSpinBox(numbering), "edStartRoomNrFrom", 1, 100, 1);
    udStartRoomNrFrom->setObjectName(QStringLiteral("udStartRoomNrFrom"));
    rbtnRoomNrContinuous = new QRadioButton(QStringLiteral("priebežne"), numbering);
    rbtnRoomNrContinuous->setObjectName(QStringLiteral("rbtnRoomNrContinuous"));
    numberingGrid->addWidget(rbtnStartRoomNrFrom, 0, 0);
    numberingGrid->addWidget(udStartRoomNrFrom, 0, 1);
    numberingGrid->addWidget(rbtnRoomNrContinuous, 1, 0);
    numberingGrid->setColumnStretch(2, 1);
    grid.Place(numbering, 6, 0, 4);

    dtFromDate = grid.Date("dtFromDate", QStringLiteral("Evidované"), KFromMonthFormat, 7);
    chkbxDeleteAllRooms = grid.Check("chkbxDeleteAllRooms", QStringLiteral("Vymazať existujúcu štruktúru"), 8, 0, 4);
    grid.Layout()->setColumnStretch(1, 1);
    grid.Layout()->setColumnStretch(3, 1);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(box);
    layout->addStretch();
    // Fills in btnOK and btnCancel, so everything that uses the two buttons has to come after this
    // line.
    layout->addLayout(OkCancelRow(&btnOK, &btnCancel));
    PressOnCtrlEnter(this, btnOK);

    // The clicked signal comes from the user only, not from setChecked, which is why FormShow
    // calls UpdateControls itself.
    connect(chkbxAddEntryPrefix, &QCheckBox::clicked, this, &TdlgRoomsWizz::UpdateControls);
    connect(chkbxRoomsInFloor0, &QCheckBox::clicked, this, &TdlgRoomsWizz::UpdateControls);
    // One connection covers both radio buttons: choosing either of them toggles this one.
    connect(rbtnStartRoomNrFrom, &QRadioButton::toggled, this, &TdlgRoomsWizz::UpdateControls);
    connect(udEntryCount, &QSpinBox::valueChanged, this, &TdlgRoomsWizz::UpdateControls);
    for (QSpinBox *spin : {udEntryCount, udFloorFrom, udFloorTo, udRoomsInFloor, udRoomsInFloor0, udStartRoomNrFrom})
        SelectOnChange(spin);
    // OK does not lead straight to accept, because a refused input must keep the dialog open.
    connect(btnOK, &QPushButton::clicked, this, &TdlgRoomsWizz::btnOKClick);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    // Comes last, since it sets and reads controls created above.
    FormShow();
}

void TdlgRoomsWizz::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A dialog can be shown more than once, for example after being hidden; only the first time
    // moves the focus to the entrance number.
    if (!FShown) {
        FShown = true;
        edEntryFrom->setFocus();
    }
}

void TdlgRoomsWizz::FormShow()
{
    const QString street = FocGlobals.FocStreet;
    ShowLimitedText(edEntryPrefix, street);
    // The prefix is switched on only when the street is more than blanks.
    chkbxAddEntryPrefix->setChecked(!street.trimmed().isEmpty());
    rbtnRoomNrContinuous->setChecked(true);
    // Registered from January of this year at the latest in the first month
    // after the opened year.
    dtFromDate->SetMaxDate(LastPickableMonth());
    dtFromDate->SetDate(NewRoomFromDate());
    UpdateControls();
}

// Works from the present state of the controls alone, so it can be called at any time and in any
// order. The second entrance number is enabled from two entrances up.
void TdlgRoomsWizz::UpdateControls()
{
    SetEditEnabled(edEntryTo, udEntryCount->value() > 1);
    SetEditEnabled(edEntryPrefix, chkbxAddEntryPrefix->isChecked());
    udStartRoomNrFrom->setEnabled(rbtnStartRoomNrFrom->isChecked());
    udRoomsInFloor0->setEnabled(chkbxRoomsInFloor0->isChecked());
}

// Disabled fields are copied as well. Whether they count is told by AddEntryPrefix,
// HasRoomsInFloor0 and StartRoomNrInEachEntry, and for EntryTo by the number of entrances.
TRoomsWizzInput TdlgRoomsWizz::Input() const
{
    TRoomsWizzInput input;
    input.EntryCount = udEntryCount->value();
    input.EntryFrom = edEntryFrom->text();
    input.EntryTo = edEntryTo->text();
    input.AddEntryPrefix = chkbxAddEntryPrefix->isChecked();
    input.EntryPrefix = edEntryPrefix->text();
    input.FloorFrom = udFloorFrom->value();
    input.FloorTo = udFloorTo->value();
    input.RoomsInFloor = udRoomsInFloor->value();
    input.HasRoomsInFloor0 = chkbxRoomsInFloor0->isChecked();
    input.RoomsInFloor0 = udRoomsInFloor0->value();
    input.StartRoomNrInEachEntry = rbtnStartRoomNrFrom->isChecked();
    input.StartRoomNrFrom = udStartRoomNrFrom->value();
    input.FromDate = dtFromDate->Date();
    input.DeleteAllRooms = chkbxDeleteAllRooms->isChecked();
    return input;
}

// Leads the user to the control behind a refused field. A field not listed here falls back to the
// first entrance number.
void TdlgRoomsWizz::Refuse(const TRefusal &refusal)
{
    // The trailing dash tells the second field of a row from the first, which carries the plain
    // label.
    const QString twoNumbers = lbEntryFrom->text() + QStringLiteral(" -");
    QWidget *focus = edEntryFrom;
    QString caption = lbEntryFrom->text();
    if (refusal.Field == TFieldRef(KWizzEntryTo)) {
        focus = edEntryTo;
        caption = twoNumbers;
    } else if (refusal.Field == TFieldRef(KWizzEntryPrefix)) {
        focus = edEntryPrefix;
        caption = chkbxAddEntryPrefix->text();
    } else if (refusal.Field == TFieldRef(KWizzFloorTo)) {
        focus = udFloorTo;
        caption = lbFloors->text() + QStringLiteral(" -");
    }
    focus->setFocus();
    // The floor control is a spin box, so this cast gives null for it and it only receives the
    // focus.
    if (auto *edit = qobject_cast<QLineEdit *>(focus))
        edit->selectAll();
    ShowWriteRefused(InvalidValueMessage(caption, refusal.Reason), this);
}

// The plan is made only from checked input, and the same snapshot goes to the check and to the
// generation.
void TdlgRoomsWizz::btnOKClick()
{
    const TRoomsWizzInput input = Input();
    if (const TCheckResult refusal = CheckRoomsWizz(input)) {
        Refuse(*refusal);
        return;
    }
    if (Generate(input))
        accept();
}

// True only after the commit. The order matters: names are compared before anything is written,
// the old structure is counted before it is deleted, and the user is asked while the changes can
// still be dropped.
bool TdlgRoomsWizz::Generate(const TRoomsWizzInput &input)
{
    TRoomsPlan plan = PlanRoomsStructure(input);
    // Returns false itself, so that a caller can show the message and leave Generate in one
    // statement.
    const auto entranceRefused = [&](const QString &reason, const QString &name, QWidget *focus) {
        focus->setFocus();
        if (auto *edit = qobject_cast<QLineEdit *>(focus))
            edit->selectAll();
        ShowNotice(reason + QStringLiteral("\r\n\n   \"") + name +
                       QStringLiteral("\"\r\n\nPožadovaná štruktúra nebola vytvorená."),
                   QString(), this);
        return false;
    };
    // Names cut to their width may come out alike: refused before writing.
    if (const QString shared = SharedEntryName(plan); !shared.isEmpty())
        return entranceRefused(QStringLiteral("Skrátením na 20 znakov vzniknú vchody s rovnakým názvom."), shared,
                               input.AddEntryPrefix ? edEntryPrefix : edEntryFrom);
    // Counted now because the writing below removes these rows. Without the deletion the counts
    // stay zero and no question is asked later.
    const TStructureCounts gone = input.DeleteAllRooms ? CountStructure() : TStructureCounts{};
    std::vector<TMeasureTypeRec> types;
    GetMeasureTypes(&types);

    THourglass hourglass;
    TTransaction tx;
    // The same few statements run for every entrance and room of the plan, so they are prepared
    // once and kept.
    tx.KeepStatementsPrepared(true);
    tx.StartTransaction();
    // Declared outside the try block because the handler needs it: after a name clash it tells
    // which entrance was being written.
    QString writingEntry;
    try {
        WriteRoomsStructure(tx, plan, input.DeleteAllRooms, types, writingEntry);
    } catch (const TDbError &error) {
        // The transaction is ended and the cursor restored before a message appears, so neither
        // lasts while the user reads it.
        tx.Rollback();
        hourglass.Restore();
        // Names alike within the plan were refused above, so a clash here points to an entrance
        // already in the database.
        if (error.Mentions(QStringLiteral("UN_ENTRIES_NAME")))
            return entranceRefused(SEntryNameExists, writingEntry, edEntryFrom);
        ShowDbError(error, QStringLiteral("Vlastník z tohto vchodu"));
        return false;
    }
    hourglass.Restore();
    // An empty plan leaves before the commit, so a requested deletion of the old structure is not
    // made permanent either.
    if (plan.empty()) {
        ShowInformation(
            PadMessage(QStringLiteral("Na základe zadaných údajov sa nepodarilo vytvoriť žiadnu štruktúru.")),
            QString(), this);
        return false;
    }
    // Replacing a structure takes its ownerships, meters and readings along.
    if (gone.Entries > 0 && !AskYesNo(ReplaceStructureQuestion(gone, plan), QString(), this))
        return false;
    // Reached when the user agreed, or without a question when no entrance was to be replaced. The
    // commit can fail on its own, and then the dialog stays open.
    try {
        tx.Commit();
    } catch (const TDbError &error) {
        ShowDbError(error);
        return false;
    }
    return true;
}
