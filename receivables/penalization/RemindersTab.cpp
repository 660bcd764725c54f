/*
 * Supplies the reminders' part of the issued documents tab: columns, cell texts, filter, order,
 * colours, viewing and deletion, each overriding a hook of TfrmIssuedDocsTab. Rows are identified
 * by their index in Reminders, which ReadDocuments refills. LoadRecord copies the selected row
 * into CurrentReminder and its fee into FeeReceivable; viewing and deleting work on these copies,
 * so it has to run before them.
 */
#include "receivables/penalization/RemindersTab.h"

#include "core/base/AmountFormat.h"
#include "core/base/Money.h"
#include "core/rules/AgendaTexts.h"
#include "core/rules/DocumentLookups.h"
#include "core/state/OpenedYear.h"
#include "core/ui/ComboHelpers.h"
#include "receivables/penalization/ReminderDlg.h"
#include "receivables/penalization/listing/IssuedDocsList.h"
#include "receivables/penalization/listing/PenalDeletion.h"

#include <QComboBox>

namespace {

// Qt takes red, green, blue; the value beside it lists the same bytes with blue first.
const QColor KReminderDebtColor(0xFF, 0xE9, 0xE2); // $E2E9FF

QString ReminderDayText(TDateTime date)
{
    return QDateFromDate(date).toString(QStringLiteral("dd.MM.yyyy"));
}

} // namespace

TfrmReminders::TfrmReminders(QWidget *parent) : TfrmIssuedDocsTab(nkReminder, QStringLiteral("UPOMIENKY"), parent)
{
    setObjectName(QStringLiteral("frmReminders"));
    SetActionCaptions(QStringLiteral("Nová upomienka"), QStringLiteral("Upraviť upomienku"),
                      QStringLiteral("Vymazať upomienku"));
    ComboAddItem(cboxEntryType, QStringLiteral("Všetky upomienky"), 0);
    const auto right = Qt::AlignRight | Qt::AlignVCenter;
    vst->SetColumns({TTreeColumn{QStringLiteral("Dátum"), 90}, TTreeColumn{QStringLiteral("Vlastník"), 220},
                     TTreeColumn{QStringLiteral("Upomienka"), 90}, TTreeColumn{QStringLiteral("Ku dňu"), 80},
                     TTreeColumn{QStringLiteral("Nedoplatok"), 80, right},
                     TTreeColumn{QStringLiteral("Penále"), 70, right},
                     TTreeColumn{QStringLiteral("Celkový dlh"), 80, right},
                     TTreeColumn{QStringLiteral("Poplatok za upomienku"), 90, right}});
    vst->SetCutFillColumn(1); // the owners' names in the width left, a longer one cut with "…"
    vst->SetOnGetText([this](const TNodeData &data, int column) {
        // The index is checked against the current list, so a node without a reminder, or one left
        // from a longer list, gives an empty text instead of reading past the end.
        return data.Index >= 0 && static_cast<size_t>(data.Index) < Reminders.size()
                   ? CellText(Reminders[static_cast<size_t>(data.Index)], column)
                   : QString();
    });
}

void TfrmReminders::ReadDocuments()
{
    GetReminders(&Reminders);
}

bool TfrmReminders::IsListed(int index, int32_t ownerFilter, int typeFilter) const
{
    return IsReminderListed(Reminders[static_cast<size_t>(index)], ownerFilter, typeFilter);
}

bool TfrmReminders::IsSortColumn(int column) const
{
    return IsReminderSortColumn(column);
}

std::vector<int> TfrmReminders::Ordered(const std::vector<int> &listed) const
{
    // The owner texts are passed as a function, the same one that fills column 1, so the order can
    // follow what the user sees.
    return ReminderOrder(Reminders, listed, SortColumn(), [this](int32_t id) { return OwnerText(id); });
}

QString TfrmReminders::CellText(const TReminderRec &r, int column) const
{
    switch (column) {
    case 0:
        return ReminderDayText(r.IssueDate);
    case 1:
        return OwnerText(r.OwnerId);
    case 2:
        return ReminderLevelText(r.ReminderType);
    case 3:
        return ReminderDayText(r.CalcToDate);
    case 4:
        return FormatAmountN(2, r.Balance);
    case 5:
        return FormatAmountN(2, r.Penalty);
    case 6:
        // The total leaves out the reminder fee, which has its own column.
        return FormatAmountN(2, r.Balance + r.Penalty);
    default: {
        // The fee amount comes from the receivable linked to the reminder, searched again for each
        // cell drawn. An id of -1 leaves the cell empty rather than showing zero.
        TReceivableRec fee;
        FindReceivableByReminder(r.ReminderId, Receivables, fee);
        return fee.ReceivableId != -1 ? FormatAmountN(2, fee.Payment) : QString();
    }
    }
}

void TfrmReminders::LoadRecord()
{
    // Both records are cleared before the selection is tested. With nothing selected, a node of
    // another kind or an index out of range, no data of the previous reminder remains, and the
    // receivable id -1 says there is no fee.
    CurrentReminder = TReminderRec{};
    FeeReceivable = TReceivableRec{};
    FeeReceivable.ReceivableId = -1;
    if (SelectedKey.Kind != nkReminder || SelectedKey.Index < 0 ||
        static_cast<size_t>(SelectedKey.Index) >= Reminders.size())
        return;
    CurrentReminder = Reminders[static_cast<size_t>(SelectedKey.Index)];
    FindReceivableByReminder(CurrentReminder.ReminderId, Receivables, FeeReceivable);
}

void TfrmReminders::ShowDocument()
{
    TdlgReminder dialog(this);
    dialog.OwnerName = OwnerName(CurrentReminder.OwnerId);
    // The dialog gets a copy and its result is not read back, so a level or date changed there
    // does not reach Reminders. EndEdit follows however the dialog was closed.
    dialog.Reminder = CurrentReminder;
    dialog.exec();
    EndEdit();
}

QString TfrmReminders::DeleteRefusal() const
{
    return ReminderDeleteRefusal(FeeReceivable, {YearStart, DbSettings.IsFirstYear});
}

QString TfrmReminders::DeleteQuestionText() const
{
    return ReminderListDeleteQuestion(OwnerName(CurrentReminder.OwnerId), CurrentReminder, FeeReceivable);
}

void TfrmReminders::DeleteDocument(TTransaction &tx)
{
    // Runs in the transaction handed in; the caller decides on commit or rollback.
    DeleteReminder(&tx, CurrentReminder);
}

void TfrmReminders::DocumentLook(int index, int column, TCellLook &look) const
{
    const TReminderRec &r = Reminders[static_cast<size_t>(index)];
    // Only a real debt is coloured: a zero balance, a rounding remnant within AmountEpsilon or an
    // overpayment keeps its background.
    if (column == 4 && r.Balance > AmountEpsilon)
        look.Background = KReminderDebtColor;
    // The lines set off the three amounts in columns 4 to 6 from the dates before them and the fee
    // after them.
    look.LineRight = column == 3 || column == 6;
}
