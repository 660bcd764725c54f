/*
 * Asks the user to confirm and lets him adjust two proposed dates. The constructor sets the limits
 * and the proposal and only then connects the change handlers; from there a new issue date takes
 * the due date along until the user changes the due date himself. FFollowing tells the dialog's
 * own moves from the user's, and FMaturityChosen ends the following. The yes button accepts only
 * when CheckNextYearDates has no refusal, and the caller reads the result from Dates().
 */
#include "statements/NextYearDlg.h"

#include "core/base/FlagScope.h"
#include "core/rules/CurrencyTexts.h"
#include "core/ui/DatePicker.h"
#include "core/ui/MessageBox.h"
#include "core/ui/WidgetMessages.h"
#include "db/Nulls.h"
#include "statements/nextyear/NextYearTexts.h"

#include <QApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// Wide enough for the path and a sentence of the question on a line; the
// label wraps the rest.
constexpr int KNextYearTextWidth = 560;

} // namespace

TdlgNextYear::TdlgNextYear(const QString &path, int year, const TStatementReceivables &receivables,
                           const TNextYearDates &dates, QWidget *parent)
    : QDialog(parent), FYear(year), FProposal(dates)
{
    setObjectName(QStringLiteral("dlgNextYear"));
    setWindowTitle(QStringLiteral("Potvrdenie"));
    const TDateTime yearStart = EncodeDate(year + 1, 1, 1);

    auto *icon = new QLabel(this);
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxQuestion).pixmap(32, 32));
    icon->setAlignment(Qt::AlignTop);
    // The question is composed once, with the currency symbol valid on the proposed issue date; a
    // later change in the picker does not rewrite it.
    lbQuestion =
        new QLabel(NextYearQuestion(path, year, receivables, CurrencySymbolForDate(DateFromQDate(dates.Issue))), this);
    lbQuestion->setObjectName(QStringLiteral("lbQuestion"));
    lbQuestion->setWordWrap(true);
    lbQuestion->setFixedWidth(KNextYearTextWidth);
    lbQuestion->setTextInteractionFlags(Qt::TextSelectableByMouse);

    grpbxReceivables = new QGroupBox(QStringLiteral("Pohľadávky z vyúčtovania"), this);
    grpbxReceivables->setObjectName(QStringLiteral("grpbxReceivables"));
    dtIssueDate = new TDatePicker(QStringLiteral("dd.MM.yyyy"), grpbxReceivables);
    dtIssueDate->setObjectName(QStringLiteral("dtIssueDate"));
    dtMaturityDate = new TDatePicker(QStringLiteral("dd.MM.yyyy"), grpbxReceivables);
    dtMaturityDate->setObjectName(QStringLiteral("dtMaturityDate"));
    // With 2023 as the closed year both pickers begin at 1.1.2024; the issue date may go to
    // 31.12.2024 and the due date to 31.12.2026.
    dtIssueDate->SetMinDate(yearStart);
    dtIssueDate->SetMaxDate(EncodeDate(year + 1, 12, 31));
    dtMaturityDate->SetMinDate(yearStart);
    dtMaturityDate->SetMaxDate(EncodeDate(year + 3, 12, 31));
    dtIssueDate->SetDate(DateFromQDate(dates.Issue));
    dtMaturityDate->SetDate(DateFromQDate(dates.Maturity));
    lbIssueDate = new QLabel(QStringLiteral("&Vystavené dňa"), grpbxReceivables);
    lbIssueDate->setObjectName(QStringLiteral("lbIssueDate"));
    lbIssueDate->setBuddy(dtIssueDate);
    lbMaturityDate = new QLabel(QStringLiteral("&Splatné dňa"), grpbxReceivables);
    lbMaturityDate->setObjectName(QStringLiteral("lbMaturityDate"));
    lbMaturityDate->setBuddy(dtMaturityDate);
    auto *form = new QFormLayout(grpbxReceivables);
    form->addRow(lbIssueDate, dtIssueDate);
    form->addRow(lbMaturityDate, dtMaturityDate);
    // Without receivables the group is hidden, but its pickers keep the proposed dates, which
    // Dates() returns and btnYesClick checks all the same.
    grpbxReceivables->setVisible(!receivables.Items.empty());
    dtIssueDate->setFixedWidth(120);
    dtMaturityDate->setFixedWidth(120);
    lbAsk = new QLabel(NextYearAsk(), this);
    lbAsk->setObjectName(QStringLiteral("lbAsk"));
    // Connected after the proposal has been set: otherwise setting the due date above could count
    // as the user's choice, and it would no longer follow the issue date.
    connect(dtIssueDate, &QDateEdit::dateChanged, this, [this] { IssueDateChanged(); });
    connect(dtMaturityDate, &QDateEdit::dateChanged, this, [this] { MaturityDateChanged(); });

    btnYes = new QPushButton(QStringLiteral("&Áno"), this);
    btnYes->setObjectName(QStringLiteral("btnYes"));
    btnNo = new QPushButton(QStringLiteral("&Nie"), this);
    btnNo->setObjectName(QStringLiteral("btnNo"));
    // Enter declines unless the user moves to the other button, so the transition does not start
    // from a key pressed by habit.
    btnNo->setDefault(true);
    btnNo->setFocus();
    connect(btnYes, &QPushButton::clicked, this, &TdlgNextYear::btnYesClick);
    connect(btnNo, &QPushButton::clicked, this, &QDialog::reject);

    auto *text = new QVBoxLayout;
    text->addWidget(lbQuestion);
    text->addWidget(grpbxReceivables);
    text->addWidget(lbAsk);
    auto *top = new QHBoxLayout;
    top->addWidget(icon);
    top->addLayout(text);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnYes);
    buttons->addWidget(btnNo);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(buttons);
    // Ties the dialog to the size its layout asks for, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

TNextYearDates TdlgNextYear::Dates() const
{
    return {QDateFromDate(dtIssueDate->Date()), QDateFromDate(dtMaturityDate->Date())};
}

// Moves the due date after the issue date as long as the user has not set it. The new date is
// derived from the original proposal and not from the due date now shown, so repeated changes do
// not add up.
void TdlgNextYear::IssueDateChanged()
{
    if (FMaturityChosen)
        return;
    // SetDate runs MaturityDateChanged before it returns; the flag must be up for that time, or
    // the first move would be taken for the user's choice and end the following.
    const TFlagScope following(FFollowing);
    dtMaturityDate->SetDate(DateFromQDate(FollowingMaturity(FProposal, QDateFromDate(dtIssueDate->Date()))));
}

// A change outside FFollowing is the user's own. The mark is not taken back while the dialog
// lives, so later changes of the issue date leave his due date alone.
void TdlgNextYear::MaturityDateChanged()
{
    if (!FFollowing)
        FMaturityChosen = true;
}

void TdlgNextYear::btnYesClick()
{
    if (const TCheckResult refusal = CheckNextYearDates(Dates(), FYear)) {
        // The refusal names the field it concerns; one on any field but Issue is shown at the due
        // date.
        const bool issue = refusal->Field == TFieldRef(&TNextYearDates::Issue);
        TDatePicker *picker = issue ? dtIssueDate : dtMaturityDate;
        picker->setFocus();
        ShowWriteRefused(InvalidValueMessageForLabel(issue ? lbIssueDate : lbMaturityDate, refusal->Reason), this);
        return;
    }
    accept();
}
