/*
 * Offers the rounding step, the service for the cent differences and the decimals of unit prices.
 * The constructor builds the widgets and keeps the caller's values; showEvent fills the controls
 * from them, and btnOKClick takes the choices back. The results leave by two ways: the decimals go
 * through StorePriceDecimals before the dialog closes, while the step and the service only land in
 * the public fields, which the caller reads once exec() has returned Accepted.
 */
#include "statements/CostAllocSetupDlg.h"

#include "core/base/StringTable.h"
#include "core/state/DbSettings.h"
#include "core/state/OpenedYear.h"
#include "core/state/YearCurrency.h"
#include "core/ui/ComboHelpers.h"
#include "core/ui/DbErrorDisplay.h"
#include "core/ui/DialogButtons.h"
#include "core/ui/MessageBox.h"
#include "core/ui/UpDownBox.h"
#include "db/DbError.h"
#include "statements/CostAllocSetupRules.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

TdlgCostAllocSetup::TdlgCostAllocSetup(int32_t roundingStep, int32_t costDiffServiceId, const TServiceList &services,
                                       QWidget *parent)
    : QDialog(parent), RoundingStep(roundingStep), CostDiffServiceId(costDiffServiceId), FServices(services)
{
    setObjectName(QStringLiteral("dlgCostAllocSetup"));
    setWindowTitle(QStringLiteral("Nastavenie rozúčtovania"));
    // The currency of the year decides both the steps offered and the caption of the service list,
    // so the two have to use the same flag.
    const bool euro = IsEuroYear();

    lbRoundingPrecision = new QLabel(QStringLiteral("&Zaokrúhlenie vyúčtovania"), this);
    lbRoundingPrecision->setObjectName(QStringLiteral("lbRoundingPrecision"));
    cboxRoundingPrecision = new QComboBox(this);
    cboxRoundingPrecision->setObjectName(QStringLiteral("cboxRoundingPrecision"));
    for (const TRoundingChoice &choice : RoundingChoices(euro))
        ComboAddItem(cboxRoundingPrecision, choice.Text, choice.Value);
    lbRoundingPrecision->setBuddy(cboxRoundingPrecision);

    lbCostDiffService = new QLabel(CostDiffServiceCaption(euro), this);
    lbCostDiffService->setObjectName(QStringLiteral("lbCostDiffService"));
    cboxCostDiffService = new QComboBox(this);
    cboxCostDiffService->setObjectName(QStringLiteral("cboxCostDiffService"));
    cboxCostDiffService->setMinimumContentsLength(24);
    lbCostDiffService->setBuddy(cboxCostDiffService);
    lbCostDiffServiceHint = new QLabel(this);
    lbCostDiffServiceHint->setObjectName(QStringLiteral("lbCostDiffServiceHint"));
    lbCostDiffServiceHint->setVisible(false);

    lbPriceDecimals = new QLabel(QStringLiteral("Jednotkové ceny zobraziť na"), this);
    lbPriceDecimals->setObjectName(QStringLiteral("lbPriceDecimals"));
    udDecimalPlaces = new QSpinBox(this);
    udDecimalPlaces->setObjectName(QStringLiteral("udDecimalPlaces"));
    edDecimalPlaces = UpDownBox(udDecimalPlaces, "edDecimalPlaces", KMinPriceDecimals, KMaxPriceDecimals);
    udDecimalPlaces->setFixedWidth(56);
    lbDecimalPlaces = new QLabel(this);
    lbDecimalPlaces->setObjectName(QStringLiteral("lbDecimalPlaces"));
    lbPriceDecimals->setBuddy(udDecimalPlaces);
    connect(udDecimalPlaces, &QSpinBox::valueChanged, this, [this] { edDecimalPlacesChange(); });

    auto *grid = new QGridLayout;
    grid->addWidget(lbRoundingPrecision, 0, 0);
    grid->addWidget(cboxRoundingPrecision, 0, 1, 1, 2);
    grid->addWidget(lbCostDiffService, 1, 0);
    grid->addWidget(cboxCostDiffService, 1, 1, 1, 2);
    grid->addWidget(lbCostDiffServiceHint, 2, 1, 1, 2);
    grid->addWidget(lbPriceDecimals, 3, 0);
    grid->addWidget(udDecimalPlaces, 3, 1);
    grid->addWidget(lbDecimalPlaces, 3, 2);
    grid->setColumnStretch(2, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addStretch();
    layout->addLayout(OkCancelRow(&btnOK, &btnCancel));
    PressOnCtrlEnter(this, btnOK);
    connect(btnOK, &QPushButton::clicked, this, &TdlgCostAllocSetup::btnOKClick);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TdlgCostAllocSetup::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A spontaneous show event comes from the window system, for example when a minimized window
    // is restored. Filling the controls again then would throw away what the user has already
    // chosen.
    if (event->spontaneous())
        return;
    // A stored number outside the range is shown as the nearest limit, 0 as 2 or 7 as 5, and OK
    // then stores the number shown.
    udDecimalPlaces->setValue(std::clamp(DbSettings.StatementPriceDecPlaces, KMinPriceDecimals, KMaxPriceDecimals));
    // QSpinBox emits valueChanged only when the number really changes. If the box already holds
    // the stored number, the connected handler does not run and the noun beside it would stay
    // empty without this call.
    edDecimalPlacesChange();
    ComboSelectId(cboxRoundingPrecision, RoundingStep, false);
    // The list is built anew at each showing; without the clearing a second showing would append
    // the same services again.
    cboxCostDiffService->clear();
    for (const TServiceRec &service : CostDiffServiceCandidates(FServices))
        ComboAddItem(cboxCostDiffService, service.Name, service.ServiceId);
    ComboSelectId(cboxCostDiffService, PreselectedCostDiffService(CostDiffServiceId, FServices), false);
    const bool none = cboxCostDiffService->count() == 0;
    lbCostDiffServiceHint->setText(none ? NoCostDiffServiceHint(RepairFundGroupName()) : QString());
    lbCostDiffServiceHint->setVisible(none);
    // The hint's row has just appeared or gone, so the layout is recomputed at once and not at the
    // next pass of the event loop.
    layout()->activate();
    btnOK->setEnabled(!IsLockedYear);
    cboxRoundingPrecision->setFocus();
}

void TdlgCostAllocSetup::edDecimalPlacesChange()
{
    lbDecimalPlaces->setText(PriceDecimalsNoun(udDecimalPlaces->value()));
}

void TdlgCostAllocSetup::btnOKClick()
{
    // The method is public and can be called while the button is disabled, so the test here also
    // keeps a locked year from being changed.
    if (!btnOK->isEnabled())
        return;
    const int32_t serviceId = ComboSelectedId(cboxCostDiffService);
    if (serviceId == -1) {
        cboxCostDiffService->setFocus();
        ShowWriteRefused(lbCostDiffService->text() + QStringLiteral(" - ") + SEnterSomeValue, this);
        return;
    }
    // The only step that can fail on the database comes before the fields are set: after an error
    // the dialog stays open, and RoundingStep and CostDiffServiceId still hold the caller's
    // values.
    try {
        StorePriceDecimals(udDecimalPlaces->value());
    } catch (const TDbError &error) {
        ShowDbError(error);
        return;
    }
    // -1 means that no step is selected; the step handed in by the caller then stands.
    if (const int32_t step = ComboSelectedId(cboxRoundingPrecision); step != -1)
        RoundingStep = step;
    CostDiffServiceId = serviceId;
    accept();
}
