/*
 * Asks for one unit price and hands it back in Price, which changes only when OK accepts the text.
 * The list's date governs the whole dialog: the decimals, the captions, the rounding and whether
 * the price also appears in the other currency. Showing the dialog fills the field, and from then
 * on each change of the text refreshes the second price through UpdateCaptions.
 */
#include "services/ServicePriceDlg.h"

#include "core/base/AmountParsing.h"
#include "core/base/Currency.h"
#include "core/rules/CurrencyFormat.h"
#include "core/rules/CurrencyTexts.h"
#include "core/state/YearCurrency.h"
#include "core/ui/ClickLabel.h"
#include "core/ui/CurrencyColors.h"
#include "core/ui/DialogButtons.h"
#include "core/ui/EditAlign.h"
#include "core/ui/InputLimit.h"
#include "core/ui/MessageBox.h"
#include "core/ui/WidgetMessages.h"
#include "services/DualPaymentDlg.h"
#include "services/ServicePriceRules.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {
constexpr int KPriceLimit = 10;
}

TdlgServicePrice::TdlgServicePrice(const TServicePriceRec &price, TDateTime listDate, const QString &serviceName,
                                   const QString &unit, QWidget *parent)
    : QDialog(parent), Price(price), FListDate(listDate), FUnit(unit)
{
    setObjectName(QStringLiteral("dlgServicePrice"));
    setWindowTitle(QStringLiteral("Cena služby"));
    grpbxServicePrice = new QGroupBox(serviceName);
    grpbxServicePrice->setObjectName(QStringLiteral("grpbxServicePrice"));
    lbPrice = new QLabel(QStringLiteral("Cena"));
    lbPrice->setObjectName(QStringLiteral("lbPrice"));
    edPrice = new TEditAlign(nullptr, eaRight);
    edPrice->setObjectName(QStringLiteral("edPrice"));
    // Room for 14 digits, the 10 that may be typed and 4 to spare.
    edPrice->setFixedWidth(edPrice->fontMetrics().horizontalAdvance(QStringLiteral("0")) * (KPriceLimit + 4));
    SetInputLimit(edPrice, KPriceLimit);
    // Three decimals for a list dated 2009 or later, two before, the same number ReadPriceText
    // rounds to.
    SetInputDecimals(edPrice, ListPriceDecimals(FListDate));
    lbPrice->setBuddy(edPrice);
    lbCurrencyUnit = new QLabel;
    lbCurrencyUnit->setObjectName(QStringLiteral("lbCurrencyUnit"));
    lbCurrencyUnit->setMinimumWidth(lbCurrencyUnit->fontMetrics().horizontalAdvance(QStringLiteral("Sk/m3 ")) + 8);
    lbPaymentDual = new TClickLabel;
    lbPaymentDual->setObjectName(QStringLiteral("lbPaymentDual"));
    lbPaymentDual->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lbCurrencyUnitDual = new TClickLabel;
    lbCurrencyUnitDual->setObjectName(QStringLiteral("lbCurrencyUnitDual"));
    for (TClickLabel *label : {lbPaymentDual, lbCurrencyUnitDual}) {
        label->setToolTip(QStringLiteral("Eurokalkulačka"));
        label->setCursor(Qt::PointingHandCursor);
        connect(label, &TClickLabel::Clicked, this, &TdlgServicePrice::lbPaymentDualClick);
    }
    auto *grid = new QGridLayout(grpbxServicePrice);
    grid->addWidget(lbPrice, 0, 0);
    grid->addWidget(edPrice, 0, 1);
    grid->addWidget(lbCurrencyUnit, 0, 2);
    grid->addWidget(lbPaymentDual, 1, 1);
    grid->addWidget(lbCurrencyUnitDual, 1, 2);
    grid->setColumnStretch(3, 1);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(grpbxServicePrice);
    layout->addLayout(OkCancelRow(&btnOK, &btnCancel));
    PressOnCtrlEnter(this, btnOK);
    connect(btnOK, &QPushButton::clicked, this, &TdlgServicePrice::btnOKClick);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(edPrice, &QLineEdit::textChanged, this, &TdlgServicePrice::UpdateCaptions);
}

void TdlgServicePrice::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The window system sends such events too, for instance when a minimized window comes back;
    // filling the field again would then overwrite what the user has typed.
    if (event->spontaneous())
        return;
    // A missing price opens as an empty field, so it is not mistaken for a price of 0.
    ShowLimitedText(edPrice, Price.Price == NullAmount ? QString() : FormatUnitPriceForDate(FListDate, Price.Price));
    // Needed besides the textChanged connection: a missing price leaves the empty field empty, and
    // then no change is signalled.
    UpdateCaptions();
    edPrice->setFocus();
    edPrice->selectAll();
}

void TdlgServicePrice::UpdateCaptions()
{
    lbCurrencyUnit->setText(UnitPriceCaptionForDate(FUnit, FListDate));
    // Outside the transition years the label is empty, so the keyboard must not stop on it either.
    lbPaymentDual->SetKeyboardReach(IsEuroTransitionDate(FListDate));
    if (!IsEuroTransitionDate(FListDate)) {
        lbPaymentDual->clear();
        lbCurrencyUnitDual->clear();
        return;
    }
    double price = 0;
    // While the text is not a number, as in an empty field, the second price stays blank, but its
    // unit caption remains.
    lbPaymentDual->setText(TryStrToAmount(edPrice->text(), price)
                               ? FormatUnitPrice2ForDate(FListDate, ConvertAmount3ForDate(FListDate, price))
                               : QString());
    lbCurrencyUnitDual->setText(OtherUnitPriceCaptionForDate(FUnit, FListDate));
    const QString color = CurrencyColorOfDate(FListDate).name();
    for (QLabel *label : {static_cast<QLabel *>(lbPaymentDual), static_cast<QLabel *>(lbCurrencyUnitDual)})
        label->setStyleSheet(QStringLiteral("color: %1;").arg(color));
}

void TdlgServicePrice::lbPaymentDualClick()
{
    // The calculator learns from the caption beside the field whether the typed price is in euro,
    // so UpdateCaptions must have set that caption first.
    OpenDualPayment(edPrice, lbCurrencyUnit->text().contains(EuroSymbol), true, this);
}

void TdlgServicePrice::btnOKClick()
{
    const std::optional<double> price = ReadPriceText(edPrice->text(), FListDate);
    if (!price) {
        // The dialog stays open with the whole text selected, ready to be typed over, and Price is
        // untouched.
        edPrice->setFocus();
        edPrice->selectAll();
        ShowWriteRefused(InvalidValueMessageForLabel(lbPrice, PriceRefusalReason()), this);
        return;
    }
    Price.Price = *price;
    accept();
}
