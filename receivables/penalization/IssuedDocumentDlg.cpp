/*
 * Builds what the dialogs for one issued document share: a titled group with a grid, the two date
 * rows and the OK and Cancel buttons. AddDateRows creates the pickers, so it has to run before
 * ShowDates and before OK is pressed. ShowDates keeps the calculation date in FCalcToDate, against
 * which the issue date is checked on OK.
 */
#include "receivables/penalization/IssuedDocumentDlg.h"

#include "core/state/OpenedYear.h"
#include "core/ui/ControlLooks.h"
#include "core/ui/DatePicker.h"
#include "core/ui/DialogButtons.h"
#include "core/ui/MessageBox.h"
#include "core/ui/WidgetMessages.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

TdlgIssuedDocument::TdlgIssuedDocument(const QString &groupName, QWidget *parent) : QDialog(parent)
{
    grpbx = new QGroupBox(this);
    grpbx->setObjectName(groupName);
    FGrid = new QGridLayout(grpbx);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(grpbx);
    layout->addLayout(OkCancelRow(&btnOK, &btnCancel));
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnOK, &QPushButton::clicked, this, [this] {
        // A refused date leaves the dialog open, so it can be corrected.
        if (IssueDateAccepted())
            accept();
    });
    PressOnCtrlEnter(this, btnOK);
}

void TdlgIssuedDocument::AddDateRows(int calcRow, int issueRow, const QString &issueCaption)
{
    lbCalcToDate = new QLabel(QStringLiteral("Ku dňu"), grpbx);
    lbCalcToDate->setObjectName(QStringLiteral("lbCalcToDate"));
    dtCalcToDate = new TDatePicker(QStringLiteral("dd.MM.yyyy"), grpbx);
    dtCalcToDate->setObjectName(QStringLiteral("dtCalcToDate"));
    FGrid->addWidget(lbCalcToDate, calcRow, 0);
    FGrid->addWidget(dtCalcToDate, calcRow, 1);
    lbIssueDate = new QLabel(issueCaption, grpbx);
    lbIssueDate->setObjectName(QStringLiteral("lbIssueDate"));
    dtIssueDate = new TDatePicker(QStringLiteral("dd.MM.yyyy"), grpbx);
    dtIssueDate->setObjectName(QStringLiteral("dtIssueDate"));
    FGrid->addWidget(lbIssueDate, issueRow, 0);
    FGrid->addWidget(dtIssueDate, issueRow, 1);
}

// OwnerName has to be set before this call, as it becomes the title of the group.
void TdlgIssuedDocument::ShowDates(TDateTime calcToDate, TDateTime issueDate, bool isNew)
{
    grpbx->setTitle(OwnerName);
    FCalcToDate = calcToDate;
    dtCalcToDate->SetDate(calcToDate);
    SetDatePickerReadOnly(dtCalcToDate, true);
    dtCalcToDate->setEnabled(false);
    // The issue date may lie up to one year after UpperDateBound; a later proposal is cut to that
    // limit.
    const TDateTime max = DateFromQDate(QDateFromDate(UpperDateBound()).addYears(1));
    dtIssueDate->SetMaxDate(max);
    dtIssueDate->SetDate(std::min(max, issueDate));
    btnOK->setEnabled(!IsLockedYear && isNew);
}

bool TdlgIssuedDocument::IssueDateAccepted()
{
    // The same day passes: with a calculation to 31.03.2024, 31.03.2024 is accepted and 30.03.2024
    // refused.
    if (dtIssueDate->Date() >= FCalcToDate)
        return true;
    dtIssueDate->setFocus();
    ShowWriteRefused(
        InvalidValueMessageForLabel(lbIssueDate, QStringLiteral("Zadajte dátum od ") +
                                                     QDateFromDate(FCalcToDate).toString(QStringLiteral("dd.MM.yyyy"))),
        this);
    return false;
}
