/*
 * Lets the user book the advance payments of many owners in one go. The lists are read once when
 * the dialog is built; each change of date, month or account recomputes one estimate per ownership
 * and builds the tree again. FEstimates and FOwnerNodes run parallel to FLists.Owners, and a tree
 * row carries its index into them, which ties ticks, texts, colours and totals together. On OK the
 * ticked rows become the input of a run inside a transaction, which is committed only after the
 * user agrees.
 */
#include "services/AdvancePaymentsWizz.h"

#include "core/base/AddressTexts.h"
#include "core/base/AmountFormat.h"
#include "core/base/Calendar.h"
#include "core/base/Formatting.h"
#include "core/base/MessageTexts.h"
#include "core/base/RoomKinds.h"
#include "core/base/StringTable.h"
#include "core/rules/HouseLookups.h"
#include "core/state/DbSettings.h"
#include "core/state/OpenedDatabase.h"
#include "core/state/OpenedYear.h"
#include "core/ui/Colors.h"
#include "core/ui/ComboHelpers.h"
#include "core/ui/DatePicker.h"
#include "core/ui/DbErrorDisplay.h"
#include "core/ui/DialogButtons.h"
#include "core/ui/FormGrid.h"
#include "core/ui/MessageBox.h"
#include "core/ui/PickerValues.h"
#include "core/ui/TreeList.h"
#include "core/ui/WidgetHelpers.h"
#include "core/ui/house/HouseTree.h"
#include "db/DbError.h"
#include "db/Transaction.h"

#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The order must match the columns given to SetColumns in the constructor.
enum TPaymentColumn { colRoom, colOwner, colAdvance };

const QString KUnknownAmount = QStringLiteral("? ? ?");

QLabel *Panel(QWidget *parent, const char *name)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFrameShape(QFrame::StyledPanel);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setMinimumWidth(90);
    return label;
}

// The last confirmed entry's date, else today; the opened year's first day
// past the limit.
TDateTime DefaultEntryDate(TDateTime max)
{
    const TDateTime date = LastBookEntryDate != NullDate ? LastBookEntryDate : TodayDate();
    return LimitDateToYearStart(max, date);
}

} // namespace

TdlgAdvancePaymentsWizz::TdlgAdvancePaymentsWizz(QWidget *parent, TDateTime entryDate) : QDialog(parent)
{
    setObjectName(QStringLiteral("dlgAdvancePaymentsWizz"));
    setWindowTitle(QStringLiteral("Hromadné zálohy od vlastníkov"));
    // Read before anything else, because the paid month, the account list and the estimates below
    // are all taken from these lists.
    FLists.Read(DbSettings.Bookkeeping());

    auto *data = new QGroupBox(QStringLiteral("Údaje pre vytvorenie dokladov "), this);
    data->setObjectName(QStringLiteral("grpbxEntryData"));
    TFormGrid grid(data);
    dtEntryDate = grid.Date("dtEntryDate", QStringLiteral("Dátum"), QStringLiteral("dd.MM.yyyy"), 0);
    dtFromPeriod = grid.Date("dtFromPeriod", QStringLiteral("Za obdobie"), QStringLiteral("MM / yyyy"), 0, 2);
    cboxBankAccount = grid.Combo("cboxBankAccount", QStringLiteral("Bankový účet"), 1, 0, 4);
    grid.Layout()->setColumnStretch(4, 1);

    auto *owners = new QGroupBox(QStringLiteral("Zálohy od vlastníkov "), this);
    owners->setObjectName(QStringLiteral("grpbxOwners"));
    vst = new TTreeList(owners);
    vst->setObjectName(QStringLiteral("vst"));
    vst->SetColumns({{QString(), 200}, {QString(), 220}, {QString(), 120, Qt::AlignRight | Qt::AlignVCenter}});
    vst->SetCutFillColumn(colOwner); // the names in the width left, a longer one cut with "…"
    vst->SetHeaderShown(false);
    vst->SetKeepExpandedKinds({nkHouse});
    // Both callbacks look up FEstimates, and the look also FOwnerNodes, by the row's index, so
    // these vectors must fit the tree whenever it draws.
    vst->SetOnGetText([this](const TNodeData &d, int column) { return CellText(d, column); });
    vst->SetOnGetLook([this](const TNodeData &d, int column, TCellLook &look) { CellLook(d, column, look); });
    pnlCheckedOwnerCount = Panel(owners, "pnlCheckedOwnerCount");
    pnlSumEstAdvance = Panel(owners, "pnlSumEstAdvance");
    // Groups the warning label and its value, so that UpdateTotals can show or hide the two
    // together.
    pnlInvalidInputData = new QWidget(owners);
    pnlInvalidInputData->setObjectName(QStringLiteral("pnlInvalidInputData"));
    auto *invalid = new QHBoxLayout(pnlInvalidInputData);
    invalid->setContentsMargins(0, 0, 0, 0);
    auto *invalidLabel = new QLabel(QStringLiteral("Chýbajúci predpis:"), pnlInvalidInputData);
    auto *invalidValue = new QLabel(KUnknownAmount, pnlInvalidInputData);
    for (QLabel *label : {invalidLabel, invalidValue}) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, AlertColor);
        label->setPalette(palette);
        invalid->addWidget(label);
    }
    auto *totals = new QHBoxLayout;
    totals->addWidget(pnlInvalidInputData);
    totals->addStretch();
    totals->addWidget(new QLabel(QStringLiteral("Počet vlastníkov:"), owners));
    totals->addWidget(pnlCheckedOwnerCount);
    totals->addWidget(new QLabel(QStringLiteral("Spolu:"), owners));
    totals->addWidget(pnlSumEstAdvance);
    auto *ownersLayout = new QVBoxLayout(owners);
    ownersLayout->addWidget(vst, 1);
    ownersLayout->addLayout(totals);

    QHBoxLayout *buttons = OkCancelRow(&btnOK, &btnCancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(data);
    layout->addWidget(owners, 1);
    layout->addLayout(buttons);
    resize(620, 520);

    // Entries may be dated up to a year past the end of the opened year: a YearEnd of 31.12.2024
    // allows dates to 31.12.2025 and paid months to December 2025.
    const TDateTime maxDate = DateFromQDate(QDateFromDate(YearEnd).addYears(1));
    dtEntryDate->SetMaxDate(maxDate);
    dtFromPeriod->SetMaxDate(StartOfMonth(maxDate));
    dtEntryDate->SetDate(entryDate == NullDate ? DefaultEntryDate(maxDate) : LimitDateToYearStart(maxDate, entryDate));
    // Derived from the entry date just set, so the entry date has to be set and limited first.
    dtFromPeriod->SetDate(PaidMonthOfEntry(dtEntryDate->Date(), FLists.Maturities));
    FillBankAccountCombo(cboxBankAccount, FLists.BankAccounts, -1);
    // Called before the signals are connected, so that filling the pickers and the combo above
    // does not compute the estimates several times over.
    Rebuild();

    PressOnCtrlEnter(this, btnOK);
    connect(btnOK, &QPushButton::clicked, this, &TdlgAdvancePaymentsWizz::btnOKClick);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(dtEntryDate, &QDateTimeEdit::dateChanged, this, &TdlgAdvancePaymentsWizz::EntryDateChanged);
    connect(dtFromPeriod, &QDateTimeEdit::dateChanged, this, &TdlgAdvancePaymentsWizz::Rebuild);
    connect(cboxBankAccount, &QComboBox::currentIndexChanged, this, &TdlgAdvancePaymentsWizz::Rebuild);
    // A tick changes only the totals and the row colours; the estimates do not depend on it.
    connect(vst, &TTreeList::NodeChecked, this, &TdlgAdvancePaymentsWizz::UpdateTotals);
    dtEntryDate->setFocus();
}

void TdlgAdvancePaymentsWizz::EntryDateChanged()
{
    // Without the blocker a changed month would run Rebuild through its signal and then again
    // below. The direct call is still needed: the estimates depend on the entry date even when the
    // month stays the same.
    const QSignalBlocker blocker(dtFromPeriod);
    dtFromPeriod->SetDate(PaidMonthOfEntry(dtEntryDate->Date(), FLists.Maturities));
    Rebuild();
}

// The estimates of every ownership for the chosen month and account, and the
// tree with every owner ticked.
void TdlgAdvancePaymentsWizz::Rebuild()
{
    // The picker may hold any day of the month; the 15th of March becomes the 1st, the form in
    // which the month is passed on.
    const TDateTime month = StartOfMonth(dtFromPeriod->Date());
    const TFundOfAccount fund = FundOfAccount(FLists.BankAccounts, ComboSelectedId(cboxBankAccount));
    FEstimates.clear();
    // Every ownership gets an estimate, even one that BuildTree then leaves out, so that both
    // vectors share the same indexes.
    for (const TOwnerRec &owner : FLists.Owners)
        FEstimates.push_back(EstimatedAdvance(owner, month, dtEntryDate->Date(), fund, FLists));
    // The totals are read from the ticks of the tree, so it has to be built before they are
    // updated.
    BuildTree();
    UpdateTotals();
}

void TdlgAdvancePaymentsWizz::BuildTree()
{
    const TDateTime month = StartOfMonth(dtFromPeriod->Date());
    const auto byRoom = IndexesByRoom(FLists.Owners, &TOwnerRec::RoomId);
    // Ownerships that get no row keep NoNode. The old nodes must be forgotten anyway, because the
    // tree is cleared below.
    FOwnerNodes.assign(FLists.Owners.size(), NoNode);
    vst->BeginUpdate();
    vst->Clear();
    const TTreeNode root = vst->AddChild(NoNode, {nkHouse, -1, 0}, TCheckType::TriState, Qt::Checked);
    for (size_t e = 0; e < FLists.Entries.size(); ++e) {
        const TEntryRec &entry = FLists.Entries[e];
        const TTreeNode entryNode =
            vst->AddChild(root, {nkEntry, entry.EntryId, static_cast<int32_t>(e)}, TCheckType::TriState, Qt::Checked);
        for (const TRoomRec &room : FLists.Rooms) {
            if (room.EntryId != entry.EntryId)
                continue;
            const auto found = byRoom.find(room.RoomId);
            if (found == byRoom.end())
                continue;
            // A room may have several ownerships, for instance when its owner changed; only those
            // of the paid month get a row. The row stores the owner's id for booking and the index
            // i for the lookups.
            for (const int32_t i : found->second)
                if (IsOwnershipOfPaidMonth(FLists.Owners[i], month))
                    FOwnerNodes[i] = vst->AddChild(entryNode, {nkOwner, FLists.Owners[i].OwnerId, i},
                                                   TCheckType::CheckBox, Qt::Checked);
        }
    }
    vst->EndUpdate();
    vst->FullExpand();
    vst->Select(vst->First());
}

// Counts owner rows only: the house and entry rows have ticks of their own, which would otherwise
// be added as if they were payments.
TChosenTotals TdlgAdvancePaymentsWizz::Totals() const
{
    std::vector<double> chosen;
    for (TTreeNode node = vst->First(); node != NoNode; node = vst->Next(node)) {
        const TNodeData &d = vst->Data(node);
        if (d.Kind == nkOwner && vst->CheckState(node) == Qt::Checked)
            chosen.push_back(FEstimates[d.Index]);
    }
    return SumChosen(chosen);
}

void TdlgAdvancePaymentsWizz::UpdateTotals()
{
    const TChosenTotals totals = Totals();
    pnlCheckedOwnerCount->setText(QString::number(totals.Count));
    // A sum of NullAmount means the total is unknown; the warning then appears and the question
    // marks replace the figure.
    pnlInvalidInputData->setVisible(totals.Sum == NullAmount);
    pnlSumEstAdvance->setText(totals.Sum == NullAmount ? KUnknownAmount : FormatAmountN(2, totals.Sum));
    // CellLook colours a row by its tick, so the rows have to be drawn again after each change.
    vst->Repaint();
}

TAdvancePaymentsWizzInput TdlgAdvancePaymentsWizz::Input() const
{
    TAdvancePaymentsWizzInput input;
    input.EntryDate = dtEntryDate->Date();
    input.Month = StartOfMonth(dtFromPeriod->Date());
    input.BankAccountId = ComboSelectedId(cboxBankAccount);
    // The same walk and condition as in Totals, so the owners passed on are those counted on
    // screen, each with the estimate shown in its row.
    for (TTreeNode node = vst->First(); node != NoNode; node = vst->Next(node)) {
        const TNodeData &d = vst->Data(node);
        if (d.Kind == nkOwner && vst->CheckState(node) == Qt::Checked)
            input.Owners.push_back({d.Id, FEstimates[d.Index]});
    }
    return input;
}

QString TdlgAdvancePaymentsWizz::CellText(const TNodeData &d, int column) const
{
    // House and entry rows have text in the first column only. Their Index does not refer to
    // FLists.Owners, so they must not reach the lookup below.
    if (d.Kind != nkOwner)
        return column == colRoom ? HouseRowText(d, FLists.Entries, FLists.Rooms) : QString();
    const TOwnerRec &owner = FLists.Owners[d.Index];
    switch (column) {
    case colRoom: {
        TRoomRec room;
        FindRoomById(owner.RoomId, FLists.Rooms, room);
        return FloorCode(room.Floor) + QStringLiteral(" - ") + RoomKindShortNameWithNumber(room.RoomType, room.Number);
    }
    case colOwner: {
        TPersonRec person;
        FindPersonById(owner.PersonId, FLists.Persons, person);
        return PersonFullName(person.LastName, person.FirstName, person.Title);
    }
    default: {
        const double estimate = FEstimates[d.Index];
        if (estimate == NullAmount)
            return KUnknownAmount + QStringLiteral("    ");
        // The estimate goes through both pickers because the month it is computed for and the
        // entry date may fall under different currencies; the symbol follows the entry date.
        return FormatAmountForPickers(*dtEntryDate, *dtFromPeriod, estimate) + QLatin1Char(' ') +
               CurrencySymbolForPicker(*dtEntryDate) + QLatin1Char(' ');
    }
    }
}

void TdlgAdvancePaymentsWizz::CellLook(const TNodeData &d, int column, TCellLook &look) const
{
    if (HouseRowLook(d, look, false) || d.Kind != nkOwner)
        return;
    // The callback receives the row's data but not its node, hence FOwnerNodes. An unticked row is
    // handled first, so its unknown estimate is not highlighted; it does not enter the total
    // either.
    if (vst->CheckState(FOwnerNodes[d.Index]) != Qt::Checked) {
        look.TextColor = EndedRowColor;
    } else if (column == colAdvance && FEstimates[d.Index] == NullAmount) {
        look.TextColor = AlertColor;
        look.Bold = true;
    }
}

void TdlgAdvancePaymentsWizz::btnOKClick()
{
    // The account and the totals are checked before a transaction is opened, so a refusal here
    // leaves nothing to roll back and the dialog stays open.
    if (ComboSelectedId(cboxBankAccount) <= 0) {
        cboxBankAccount->setFocus();
        ShowWriteRefused(InvalidValueMessage(QStringLiteral("Bankový účet"), SEnterSomeValue), this);
        return;
    }
    if (const std::optional<QString> refusal = CheckAdvancePaymentsWizz(Totals())) {
        ShowNotice(*refusal, QString(), this);
        return;
    }
    // Taken once, so the run, the question and the remembered date all use the same values.
    const TAdvancePaymentsWizzInput input = Input();
    try {
        THourglass hourglass;
        TTransaction tx;
        tx.StartTransaction();
        // The entries are created before the question is asked, because the question states how
        // many there are. Until the commit they can still be undone.
        const TAdvancePaymentsWizzResult result = RunAdvancePaymentsWizz(tx, input, FLists);
        // The normal cursor has to be back before a notice or the question appears.
        hourglass.Restore();
        // A warning discards the whole run, not just one owner's entry, and the dialog stays open
        // with its ticks.
        if (!result.Warning.isEmpty()) {
            tx.Rollback();
            ShowNotice(result.Warning, QString(), this);
            return;
        }
        if (!AskYesNo(AdvancePaymentsWizzQuestion(static_cast<int>(result.EntryIds.size()), input.EntryDate,
                                                  input.Month, cboxBankAccount->currentText()),
                      QString(), this)) {
            tx.Rollback();
            return;
        }
        // As after an entry of the entry dialog: the next new entry starts
        // from the date just booked.
        const TDateTime date = input.EntryDate;
        // Registered before Commit, so that the remembered date is tied to a successful commit.
        // The date is captured by value.
        tx.AfterCommit([date] { LastBookEntryDate = date; });
        tx.Commit();
        // Relies on a run without a warning having created at least one entry. Set after the
        // commit, so it refers to a stored entry.
        FirstEntryId = result.EntryIds.front();
        accept();
    } catch (const TDbError &error) {
        // By the time the message appears, tx and the hourglass have been destroyed by leaving the
        // try block. The dialog is not accepted, so the user can try again.
        ShowDbError(error, QString(), this);
    }
}
