#include "statements/NextYearDlg.h"

#include "core/rules/CurrencyTexts.h"
#include "core/ui/DatePicker.h"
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
#include <algorithm>

namespace {

// Wide enough for the path and a sentence of the question on a line; the
// label wraps the rest.
constexpr int KNextYearTextWidth = 560;

} // namespace

TdlgNextYear::TdlgNextYear(const QString &path, int year, const TStatementReceivables &receivables,
                           const TNextYearDates &dates, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("dlgNextYear"));
    setWindowTitle(QStringLiteral("Potvrdenie"));
    const TDateTime yearStart = EncodeDate(year + 1, 1, 1);

    auto *icon = new QLabel(this);
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxQuestion).pixmap(32, 32));
    icon->setAlignment(Qt::AlignTop);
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
    dtIssueDate->SetMinDate(yearStart);
    dtIssueDate->SetMaxDate(EncodeDate(year + 1, 12, 31));
    dtMaturityDate->SetMaxDate(EncodeDate(year + 3, 12, 31));
    dtIssueDate->SetDate(DateFromQDate(dates.Issue));
    dtMaturityDate->SetMinDate(dtIssueDate->Date());
    dtMaturityDate->SetDate(DateFromQDate(dates.Maturity));
    auto *form = new QFormLayout(grpbxReceivables);
    form->addRow(QStringLiteral("&Vystavené dňa"), dtIssueDate);
    form->addRow(QStringLiteral("&Splatné dňa"), dtMaturityDate);
    grpbxReceivables->setVisible(!receivables.Items.empty());
    dtIssueDate->setFixedWidth(120);
    dtMaturityDate->setFixedWidth(120);
    lbAsk = new QLabel(NextYearAsk(), this);
    lbAsk->setObjectName(QStringLiteral("lbAsk"));
    connect(dtIssueDate, &QDateEdit::dateChanged, this, [this] { IssueDateChanged(); });

    btnYes = new QPushButton(QStringLiteral("&Áno"), this);
    btnYes->setObjectName(QStringLiteral("btnYes"));
    btnNo = new QPushButton(QStringLiteral("&Nie"), this);
    btnNo->setObjectName(QStringLiteral("btnNo"));
    btnNo->setDefault(true);
    btnNo->setFocus();
    connect(btnYes, &QPushButton::clicked, this, &QDialog::accept);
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
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

TNextYearDates TdlgNextYear::Dates() const
{
    return {QDateFromDate(dtIssueDate->Date()), QDateFromDate(dtMaturityDate->Date())};
}

void TdlgNextYear::IssueDateChanged()
{
    // The due date is never before the issue date.
    const TDateTime maturity = std::max(dtMaturityDate->Date(), dtIssueDate->Date());
    dtMaturityDate->SetMinDate(dtIssueDate->Date());
    dtMaturityDate->SetDate(maturity);
}
