/*
 * Shows one reminder and lets its level change what is displayed. The constructor builds the
 * fields once; showEvent fills them from Reminder, so the caller must set Reminder before the
 * dialog opens. The level drives the fee: LevelChanged computes it, stores it on the fee field and
 * sets a hidden check box, and UpdateLook turns the two check boxes into enabled or emptied rows.
 * Reminder is the shared state, and the caller reads the result back from it.
 */
#include "receivables/penalization/ReminderDlg.h"

#include "core/base/AmountFormat.h"
#include "core/rules/AgendaTexts.h"
#include "core/rules/CurrencyTexts.h"
#include "core/state/OpenedYear.h"
#include "core/ui/ComboHelpers.h"
#include "core/ui/ControlLooks.h"
#include "core/ui/DatePicker.h"
#include "receivables/penalization/listing/PenalDocuments.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The amounts are display only: the field is created read-only, and its name becomes the Qt object
// name.
QLineEdit *AmountEdit(QWidget *parent, const char *name)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setAlignment(Qt::AlignRight);
    SetEditReadOnly(edit, true);
    return edit;
}

QLabel *NamedLabel(QWidget *parent, const char *name, const QString &caption)
{
    auto *label = new QLabel(caption, parent);
    label->setObjectName(QLatin1String(name));
    return label;
}

} // namespace

TdlgReminder::TdlgReminder(QWidget *parent) : TdlgIssuedDocument(QStringLiteral("grpbxReminder"), parent)
{
    setObjectName(QStringLiteral("dlgReminder"));
    setWindowTitle(QStringLiteral("Upomienka"));
    QGridLayout *grid = Grid();
    lbReminderType = NamedLabel(grpbx, "lbReminderType", QStringLiteral("Typ upomienky"));
    cboxReminderType = new QComboBox(grpbx);
    cboxReminderType->setObjectName(QStringLiteral("cboxReminderType"));
    // The item id is the level itself, 1 to 3, so ComboSelectedId can go straight into
    // ReminderType without a mapping.
    for (int level = 1; level <= 3; ++level)
        ComboAddItem(cboxReminderType, ReminderLevelText(level), level);
    grid->addWidget(lbReminderType, 0, 0);
    grid->addWidget(cboxReminderType, 0, 1);
    AddDateRows(1, 5, QStringLiteral("Vystavená dňa"));
    lbBalance = NamedLabel(grpbx, "lbBalance", QStringLiteral("Nedoplatok"));
    lbPenalty = NamedLabel(grpbx, "lbPenalty", QStringLiteral("Penále"));
    lbReminderFee = NamedLabel(grpbx, "lbReminderFee", QStringLiteral("Poplatok za upomienku"));
    edBalance = AmountEdit(grpbx, "edBalance");
    edPenalty = AmountEdit(grpbx, "edPenalty");
    edReminderFee = AmountEdit(grpbx, "edReminderFee");
    lbCurrency1 = NamedLabel(grpbx, "lbCurrency1", QString());
    lbCurrency2 = NamedLabel(grpbx, "lbCurrency2", QString());
    lbCurrency3 = NamedLabel(grpbx, "lbCurrency3", QString());
    // Three parallel arrays: the same index gives one grid row. Index 0 puts the balance in row 2
    // and index 2 puts the fee in row 4, between rows 1 and 5 handed to AddDateRows.
    QLabel *labels[] = {lbBalance, lbPenalty, lbReminderFee};
    QLineEdit *edits[] = {edBalance, edPenalty, edReminderFee};
    QLabel *currencies[] = {lbCurrency1, lbCurrency2, lbCurrency3};
    for (int i = 0; i < 3; ++i) {
        grid->addWidget(labels[i], 2 + i, 0);
        grid->addWidget(edits[i], 2 + i, 1);
        grid->addWidget(currencies[i], 2 + i, 2);
    }
    // Neither check box is ever shown; they hold the state that UpdateLook reads, and their
    // toggled signal redraws the rows.
    chkbxPenalty = new QCheckBox(QStringLiteral("Penále"), grpbx);
    chkbxPenalty->setObjectName(QStringLiteral("chkbxPenalty"));
    chkbxPenalty->hide();
    chkbxReminderFee = new QCheckBox(QStringLiteral("Poplatok za upomienku"), grpbx);
    chkbxReminderFee->setObjectName(QStringLiteral("chkbxReminderFee"));
    chkbxReminderFee->hide();
    connect(chkbxPenalty, &QCheckBox::toggled, this, &TdlgReminder::UpdateLook);
    connect(chkbxReminderFee, &QCheckBox::toggled, this, &TdlgReminder::UpdateLook);
    // Qt sends activated only for a choice made by the user, so showEvent has to call LevelChanged
    // itself after selecting the level.
    connect(cboxReminderType, &QComboBox::activated, this, &TdlgReminder::LevelChanged);
    connect(this, &QDialog::accepted, this, [this] {
        Reminder.ReminderType = ComboSelectedId(cboxReminderType);
        Reminder.IssueDate = dtIssueDate->Date();
    });
}

void TdlgReminder::showEvent(QShowEvent *event)
{
    TdlgIssuedDocument::showEvent(event);
    // An id of -1 marks a reminder that is not stored yet; the last argument tells ShowDates so.
    ShowDates(Reminder.CalcToDate, Reminder.IssueDate, Reminder.ReminderId == -1);
    ComboSelectId(cboxReminderType, Reminder.ReminderType, true);
    edBalance->setText(FormatAmountF(2, Reminder.Balance));
    // The currency follows the calculation date, not the issue date, so it matches the day the
    // amounts are stated for.
    const QString currency = CurrencySymbolForDate(Reminder.CalcToDate);
    for (QLabel *label : {lbCurrency1, lbCurrency2, lbCurrency3})
        label->setText(currency);
    chkbxPenalty->setChecked(Reminder.Penalty != 0);
    LevelChanged();
    UpdateLook();
    cboxReminderType->setFocus();
}

void TdlgReminder::LevelChanged()
{
    // The level goes into Reminder at once, while the issue date waits for OK. A caller must
    // therefore check the dialog's result before using Reminder.
    Reminder.ReminderType = ComboSelectedId(cboxReminderType);
    // The fee shown is worked out from the level and the calculation date, also for a stored
    // reminder; it is not read from the fee's receivable.
    const double fee = ReminderFeeAt(Reminder.ReminderType, Reminder.CalcToDate, YearStart);
    chkbxReminderFee->setChecked(fee > 0);
    // The number is kept as a property because UpdateLook empties the text when there is no fee,
    // and the text could not give it back.
    edReminderFee->setProperty("amount", fee);
    // Needed although the check box calls UpdateLook too: that signal comes before the new amount
    // is set, and does not come at all when going from one level with a fee to another.
    UpdateLook();
}

void TdlgReminder::UpdateLook()
{
    const bool penalty = chkbxPenalty->isChecked();
    const bool fee = chkbxReminderFee->isChecked();
    SetLabelledEditEnabled(lbPenalty, edPenalty, penalty);
    // Set after the enabling call so that read-only has the last word: an enabled amount still
    // can't be typed over.
    SetEditReadOnly(edPenalty, true);
    lbCurrency2->setEnabled(penalty);
    edPenalty->setText(penalty ? FormatAmountF(2, Reminder.Penalty) : QString());
    SetLabelledEditEnabled(lbReminderFee, edReminderFee, fee);
    SetEditReadOnly(edReminderFee, true);
    lbCurrency3->setEnabled(fee);
    edReminderFee->setText(fee ? FormatAmountF(2, edReminderFee->property("amount").toDouble()) : QString());
}
