/*
 * Shows one penalty notice and lets the issue date be set. The constructor adds its rows to the
 * grid of the base dialog, and showEvent fills them from Penalty, so the caller has to set Penalty
 * before the dialog is shown and read the date back from it after acceptance.
 */
#include "receivables/penalization/PenaltyDlg.h"

#include "core/base/AmountFormat.h"
#include "core/rules/CurrencyTexts.h"
#include "core/ui/ControlLooks.h"
#include "core/ui/DatePicker.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

TdlgPenalty::TdlgPenalty(QWidget *parent) : TdlgIssuedDocument(QStringLiteral("grpbxPenalty"), parent)
{
    setObjectName(QStringLiteral("dlgPenalty"));
    setWindowTitle(QStringLiteral("Penále"));
    QGridLayout *grid = Grid();
    lbCalcFromDate = new QLabel(QStringLiteral("Penále od"), grpbx);
    lbCalcFromDate->setObjectName(QStringLiteral("lbCalcFromDate"));
    dtCalcFromDate = new TDatePicker(QStringLiteral("dd.MM.yyyy"), grpbx);
    dtCalcFromDate->setObjectName(QStringLiteral("dtCalcFromDate"));
    grid->addWidget(lbCalcFromDate, 0, 0);
    grid->addWidget(dtCalcFromDate, 0, 1);
    AddDateRows(1, 3, QStringLiteral("Vystavené dňa"));
    lbPenalty = new QLabel(QStringLiteral("Penále"), grpbx);
    lbPenalty->setObjectName(QStringLiteral("lbPenalty"));
    edPenalty = new QLineEdit(grpbx);
    edPenalty->setObjectName(QStringLiteral("edPenalty"));
    edPenalty->setAlignment(Qt::AlignRight);
    SetEditReadOnly(edPenalty, true);
    lbCurrency = new QLabel(grpbx);
    lbCurrency->setObjectName(QStringLiteral("lbCurrency"));
    grid->addWidget(lbPenalty, 2, 0);
    grid->addWidget(edPenalty, 2, 1);
    grid->addWidget(lbCurrency, 2, 2);
    // Tied to acceptance, so a cancelled dialog leaves the record as the caller filled it.
    connect(this, &QDialog::accepted, this, [this] { Penalty.IssueDate = dtIssueDate->Date(); });
}

void TdlgPenalty::showEvent(QShowEvent *event)
{
    TdlgIssuedDocument::showEvent(event);
    // An id of -1 marks a notice not yet stored; the base dialog is told so along with the dates.
    ShowDates(Penalty.CalcToDate, Penalty.IssueDate, Penalty.PenaltyId == -1);
    dtCalcFromDate->SetDate(Penalty.CalcFromDate);
    SetDatePickerReadOnly(dtCalcFromDate, true);
    lbPenalty->setText(Penalty.IsForgiven ? QStringLiteral("Odpustené penále") : QStringLiteral("Penále"));
    edPenalty->setText(FormatAmountF(2, Penalty.Penalty));
    // The symbol follows the end of the penalty period, not the issue date, so the amount keeps
    // its currency when the user picks another date.
    lbCurrency->setText(CurrencySymbolForDate(Penalty.CalcToDate));
    dtIssueDate->setFocus();
}
