/*
 * Edits one service line of an advance plan and keeps its price, amounts and payments consistent
 * while the user types. On show the texts are made from Line; each change in an edit then goes
 * through CtrlChange, which has the rules recompute the dependent texts and shows them again.
 * FGuard marks the time when the dialog itself writes the edits, so that its own writing is not
 * taken for typing. The texts are the working state: Line is replaced only when OK has accepted
 * them.
 */
#include "services/ServiceAdvanceDlg.h"

#include "core/base/AmountFormat.h"
#include "core/base/AmountParsing.h"
#include "core/base/Currency.h"
#include "core/base/FlagScope.h"
#include "core/rules/CurrencyFormat.h"
#include "core/rules/CurrencyTexts.h"
#include "core/state/YearCurrency.h"
#include "core/ui/ClickLabel.h"
#include "core/ui/ControlLooks.h"
#include "core/ui/CurrencyColors.h"
#include "core/ui/DialogButtons.h"
#include "core/ui/EditAlign.h"
#include "core/ui/InputLimit.h"
#include "core/ui/MessageBox.h"
#include "core/ui/WidgetMessages.h"
#include "services/DualPaymentDlg.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {

constexpr int KEditLimit = 12;

TEditAlign *NumberEdit(const char *name)
{
    auto *edit = new TEditAlign(nullptr, eaRight);
    edit->setObjectName(QLatin1String(name));
    edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("0")) * (KEditLimit + 2));
    SetInputLimit(edit, KEditLimit);
    return edit;
}

template <class TLabel> TLabel *NamedLabel(const char *name, const QString &text = QString())
{
    auto *label = new TLabel(text);
    label->setObjectName(QLatin1String(name));
    return label;
}

// The text as a number, or none.
std::optional<double> EnteredNumber(const QString &text)
{
    double value = 0;
    return TryStrToAmount(text, value) ? std::optional<double>(value) : std::nullopt;
}

} // namespace

TdlgServiceAdvance::TdlgServiceAdvance(const TServiceAdvanceRec &line, TDateTime date, const QString &serviceName,
                                       bool isConsumption, bool isIndividualPrice, QWidget *parent)
    : QDialog(parent), Line(line), FDate(date), FIsConsumption(isConsumption), FIsIndividualPrice(isIndividualPrice)
{
    setObjectName(QStringLiteral("dlgServiceAdvance"));
    setWindowTitle(QStringLiteral("Záloha za službu"));
    grpbxServiceAdvance = new QGroupBox(serviceName);
    grpbxServiceAdvance->setObjectName(QStringLiteral("grpbxServiceAdvance"));
    lbPrice = NamedLabel<QLabel>("lbPrice", QStringLiteral("Cena"));
    lbAmount = NamedLabel<QLabel>("lbAmount", QStringLiteral("Množstvo"));
    lbPayment = NamedLabel<QLabel>("lbPayment", QStringLiteral("Záloha"));
    edPrice = NumberEdit("edPrice");
    edAmount = NumberEdit("edAmount");
    edPayment = NumberEdit("edPayment");
    edAmountYear = NumberEdit("edAmountYear");
    edPaymentYear = NumberEdit("edPaymentYear");
    // Each takes the decimals it is stored or computed with.
    SetInputDecimals(edPrice, PriceDecimalsForDate(FDate));
    SetInputDecimals(edAmount, Line.DecimalPlaces);
    SetInputDecimals(edAmountYear, Line.DecimalPlaces);
    SetInputDecimals(edPayment, AmountDecimalsForDate(FDate));
    lbPrice->setBuddy(edPrice);
    lbAmount->setBuddy(edAmount);
    lbPayment->setBuddy(edPayment);
    lbCurrencyUnit = NamedLabel<QLabel>("lbCurrencyUnit");
    lbAmountUnit = NamedLabel<QLabel>("lbAmountUnit");
    lbCurrency1 = NamedLabel<QLabel>("lbCurrency1");
    lbAmountYearUnit = NamedLabel<QLabel>("lbAmountYearUnit");
    lbCurrency2 = NamedLabel<QLabel>("lbCurrency2");
    lbPriceDual = NamedLabel<TClickLabel>("lbPriceDual");
    lbCurrencyUnitDual = NamedLabel<TClickLabel>("lbCurrencyUnitDual");
    lbPaymentDual = NamedLabel<TClickLabel>("lbPaymentDual");
    lbCurrencyDual = NamedLabel<TClickLabel>("lbCurrencyDual");
    // All four labels open a calculator, the unit or currency label serving the same edit as the
    // number beside it.
    for (TClickLabel *label : {lbPriceDual, lbCurrencyUnitDual, lbPaymentDual, lbCurrencyDual})
        label->setToolTip(QStringLiteral("Eurokalkulačka"));
    lbPriceDual->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lbPaymentDual->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    for (TClickLabel *label : {lbPriceDual, lbCurrencyUnitDual})
        connect(label, &TClickLabel::Clicked, this, &TdlgServiceAdvance::lbPriceDualClick);
    for (TClickLabel *label : {lbPaymentDual, lbCurrencyDual})
        connect(label, &TClickLabel::Clicked, this, &TdlgServiceAdvance::lbPaymentDualClick);

    pnlYear = new QWidget;
    pnlYear->setObjectName(QStringLiteral("pnlYear"));
    auto *year = new QGridLayout(pnlYear);
    year->setContentsMargins(0, 0, 0, 0);
    year->addWidget(new QLabel(QStringLiteral("Za rok:")), 0, 0, 1, 2);
    year->addWidget(edAmountYear, 1, 0);
    year->addWidget(lbAmountYearUnit, 1, 1);
    year->addWidget(edPaymentYear, 2, 0);
    year->addWidget(lbCurrency2, 2, 1);

    auto *grid = new QGridLayout(grpbxServiceAdvance);
    grid->addWidget(lbPrice, 0, 0);
    grid->addWidget(edPrice, 0, 1);
    grid->addWidget(lbCurrencyUnit, 0, 2);
    grid->addWidget(lbPriceDual, 1, 1);
    grid->addWidget(lbCurrencyUnitDual, 1, 2);
    grid->addWidget(lbAmount, 3, 0);
    grid->addWidget(edAmount, 3, 1);
    grid->addWidget(lbAmountUnit, 3, 2);
    grid->addWidget(lbPayment, 4, 0);
    grid->addWidget(edPayment, 4, 1);
    grid->addWidget(lbCurrency1, 4, 2);
    grid->addWidget(lbPaymentDual, 5, 1);
    grid->addWidget(lbCurrencyDual, 5, 2);
    // The yearly panel spans rows 2 to 4 and sits at their bottom, beside the monthly amount and
    // payment that it multiplies by twelve.
    grid->addWidget(pnlYear, 2, 3, 3, 1, Qt::AlignBottom);
    // The unit texts are set only on show, so the column reserves room for a typical caption
    // beforehand.
    grid->setColumnMinimumWidth(2, fontMetrics().horizontalAdvance(QStringLiteral("Sk/kWh  ")));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(grpbxServiceAdvance);
    layout->addLayout(OkCancelRow(&btnOK, &btnCancel));
    PressOnCtrlEnter(this, btnOK);
    connect(btnOK, &QPushButton::clicked, this, &TdlgServiceAdvance::btnOKClick);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);

    // The yearly payment has no entry here: it is read-only and always computed from the monthly
    // one. The edits are still empty at this point; their first texts come in showEvent.
    const std::pair<QLineEdit *, TServiceAdvanceEdit> edits[] = {{edPrice, TServiceAdvanceEdit::Price},
                                                                 {edAmount, TServiceAdvanceEdit::Amount},
                                                                 {edAmountYear, TServiceAdvanceEdit::AmountYear},
                                                                 {edPayment, TServiceAdvanceEdit::Payment}};
    for (const auto &[edit, changed] : edits)
        connect(edit, &QLineEdit::textChanged, this, [this, changed] { CtrlChange(changed); });

    // What may be typed depends on the line's criterion: the price on an individually priced line,
    // the amounts and the monthly payment on a consumption-based one. UpdateCurrencyLabels and the
    // calculator clicks ask the edits for this state instead of the flags, so it must be set
    // before the dialog is shown.
    SetEditReadOnly(edPrice, !FIsIndividualPrice);
    for (QLineEdit *edit : {static_cast<QLineEdit *>(edAmount), static_cast<QLineEdit *>(edAmountYear),
                            static_cast<QLineEdit *>(edPayment)})
        SetEditReadOnly(edit, !FIsConsumption);
    SetEditReadOnly(edPaymentYear, true);
    // Tab walks the edits from the top, each followed by its calculator.
    QWidget *const order[] = {edPrice, lbPriceDual, edAmount, edPayment, lbPaymentDual, edAmountYear, edPaymentYear};
    for (size_t i = 1; i < std::size(order); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

TServiceAdvanceTexts TdlgServiceAdvance::Texts() const
{
    return {edPrice->text(), edAmount->text(), edAmountYear->text(), edPayment->text(), edPaymentYear->text()};
}

void TdlgServiceAdvance::ShowTexts(const TServiceAdvanceTexts &texts)
{
    const std::pair<QLineEdit *, const QString *> shown[] = {{edPrice, &texts.Price},
                                                             {edAmount, &texts.Amount},
                                                             {edAmountYear, &texts.AmountYear},
                                                             {edPayment, &texts.Payment},
                                                             {edPaymentYear, &texts.PaymentYear}};
    // An edit whose text is already right is left alone. The recomputation does not alter the text
    // that was typed, so the edit in use is not rewritten and its caret does not jump while the
    // user types.
    for (const auto &[edit, text] : shown)
        if (edit->text() != *text)
            ShowLimitedText(edit, *text);
}

void TdlgServiceAdvance::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // When the window system shows the window again, for example after minimizing, the texts must
    // stay; filling them from Line would lose what was typed.
    if (event->spontaneous())
        return;
    {
        // Without the guard, filling the first edit would start a recomputation while the others
        // are still empty, and a stored payment could be replaced by a newly computed one.
        const TFlagScope guard(FGuard);
        ShowTexts(ServiceAdvanceTexts(Line, FDate));
        lbAmountUnit->setText(Line.MeasuringUnit);
        lbAmountYearUnit->setText(Line.MeasuringUnit);
    }
    // Comes after the texts are shown, because the amounts in the other currency are read from the
    // edits.
    UpdateCurrencyLabels();
    // The units and currencies came after the dialog took its size.
    layout()->activate();
    // Only ever enlarges the dialog, so that longer units fit and a larger size is kept.
    resize(size().expandedTo(sizeHint()));
    QLineEdit *first = FIsIndividualPrice ? static_cast<QLineEdit *>(edPrice) : static_cast<QLineEdit *>(edAmount);
    first->setFocus();
    first->selectAll();
}

void TdlgServiceAdvance::CtrlChange(TServiceAdvanceEdit changed)
{
    // ShowTexts below changes other edits, whose textChanged signals come back here. They are
    // dropped, otherwise a typed payment would change the amount, and the amount would in turn
    // overwrite the payment with a rounded product.
    if (FGuard)
        return;
    {
        const TFlagScope guard(FGuard);
        TServiceAdvanceTexts texts = Texts();
        RecomputeServiceAdvance(changed, Line.DecimalPlaces, FDate, texts);
        ShowTexts(texts);
    }
    // The guard has ended, but setting labels sends no textChanged, so this starts no new round.
    UpdateCurrencyLabels();
}

void TdlgServiceAdvance::UpdateCurrencyLabels()
{
    lbCurrencyUnit->setText(UnitPriceCaptionForDate(Line.MeasuringUnit, FDate));
    lbCurrency1->setText(CurrencySymbolForDate(FDate));
    lbCurrency2->setText(CurrencySymbolForDate(FDate));
    // The calculator of an edit that can change is reached by Tab too.
    lbPriceDual->SetKeyboardReach(IsEuroTransitionDate(FDate) && !edPrice->isReadOnly());
    lbPaymentDual->SetKeyboardReach(IsEuroTransitionDate(FDate) && !edPayment->isReadOnly());
    // Outside the transition there is no second currency to show; the labels are emptied and the
    // rest is skipped.
    if (!IsEuroTransitionDate(FDate)) {
        for (QLabel *label : {lbPriceDual, lbCurrencyUnitDual, lbPaymentDual, lbCurrencyDual})
            label->clear();
        return;
    }
    const std::optional<double> price = EnteredNumber(edPrice->text()), payment = EnteredNumber(edPayment->text());
    QString priceText;
    // An individual price is converted like an ordinary amount, with two decimals. Other prices go
    // through the unit-price conversion and its own format. Text that is no number leaves the
    // label empty.
    if (price)
        priceText = FIsIndividualPrice ? FormatAmountN(2, SecondCurrencyAmountForDate(FDate, *price))
                                       : FormatUnitPrice2ForDate(FDate, ConvertAmount3ForDate(FDate, *price));
    lbPriceDual->setText(priceText);
    lbCurrencyUnitDual->setText(OtherUnitPriceCaptionForDate(Line.MeasuringUnit, FDate));
    lbPaymentDual->setText(payment ? FormatAmountN(2, SecondCurrencyAmountForDate(FDate, *payment)) : QString());
    lbCurrencyDual->setText(SecondCurrencySymbolForDate(FDate));
    const QString color = QStringLiteral("color: %1;").arg(CurrencyColorOfDate(FDate).name());
    for (QLabel *label : {lbPriceDual, lbCurrencyUnitDual, lbPaymentDual, lbCurrencyDual})
        label->setStyleSheet(color);
}

void TdlgServiceAdvance::lbPriceDualClick()
{
    // The unit caption carries the measuring unit after the currency, as in "Sk/kWh", so the euro
    // sign is searched for within it; the payment's label holds the bare symbol and is compared
    // whole. The calculator runs with unit-price mode off, so the price is converted with two
    // decimals. A click beside a read-only edit does nothing.
    if (!edPrice->isReadOnly())
        OpenDualPayment(edPrice, lbCurrencyUnit->text().contains(EuroSymbol), false, this);
}

void TdlgServiceAdvance::lbPaymentDualClick()
{
    if (!edPayment->isReadOnly())
        OpenDualPayment(edPayment, lbCurrency1->text() == EuroSymbol, false, this);
}

void TdlgServiceAdvance::btnOKClick()
{
    // The rules write into a copy, so Line still has its old values if they refuse and the user
    // then cancels.
    TServiceAdvanceRec line = Line;
    if (const TCheckResult refusal = AcceptServiceAdvance(Texts(), FDate, line)) {
        // A refusal names either the price or the estimated amount, so whatever is not the price
        // points to the amount edit.
        const bool price = refusal->Field == TFieldRef(&TServiceAdvanceRec::Price);
        QLineEdit *edit = price ? static_cast<QLineEdit *>(edPrice) : static_cast<QLineEdit *>(edAmount);
        edit->setFocus();
        edit->selectAll();
        ShowWriteRefused(InvalidValueMessageForLabel(price ? lbPrice : lbAmount, refusal->Reason), this);
        return;
    }
    Line = line;
    accept();
}
