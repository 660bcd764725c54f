/*
 * Collects a coefficient and the years to apply it to; the recalculation itself is left to the
 * caller. The chosen kind decides whether the coefficient is typed or fixed, and the year boxes
 * and the box for all years keep each other in step under FSyncing. btnOKClick hands the choices
 * to CheckRecalc and stores Factor and Years only when nothing is refused, so they are to be read
 * after an accepted dialog.
 */
#include "statements/RecalcConsumptionsDlg.h"

#include "core/base/FlagScope.h"
#include "core/base/MessageTexts.h"
#include "core/state/OpenedYear.h"
#include "core/ui/ComboHelpers.h"
#include "core/ui/ControlLooks.h"
#include "core/ui/DialogButtons.h"
#include "core/ui/InputLimit.h"
#include "core/ui/MessageBox.h"
#include "core/ui/WidgetMessages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

TdlgRecalcConsumptions::TdlgRecalcConsumptions(const QString &serviceName, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("dlgRecalcConsumptions"));
    setWindowTitle(QStringLiteral("Hromadné prepočítanie spotrieb"));
    grpbxRecalc = new QGroupBox(serviceName, this);
    grpbxRecalc->setObjectName(QStringLiteral("grpbxRecalc"));
    auto *grid = new QGridLayout(grpbxRecalc);
    cboxCoeffType = new QComboBox(grpbxRecalc);
    cboxCoeffType->setObjectName(QStringLiteral("cboxCoeffType"));
    // The kind's value becomes the item's id, by which the selection is read later. The loop
    // relies on the kinds following one another without a gap.
    for (int kind = ckMultiply; kind <= ckGJToMWh; ++kind)
        ComboAddItem(cboxCoeffType, CoeffKindName(kind), kind);
    grid->addWidget(cboxCoeffType, 0, 0, 1, 2);
    lbCoeff = new QLabel(QStringLiteral("Koeficient"), grpbxRecalc);
    lbCoeff->setObjectName(QStringLiteral("lbCoeff"));
    edCoeff = new QLineEdit(grpbxRecalc);
    edCoeff->setObjectName(QStringLiteral("edCoeff"));
    edCoeff->setAlignment(Qt::AlignRight);
    SetInputLimit(edCoeff, 8);
    lbCoeff->setBuddy(edCoeff);
    grid->addWidget(lbCoeff, 1, 0);
    grid->addWidget(edCoeff, 1, 1);
    const int openedYear = YearOf(YearStart);
    // n counts the years back from the opened one: with 2024 opened, chkbxYear[1] stands for 2023.
    // Counting down puts the oldest year on top, from row 2, below the kind and the coefficient.
    for (int n = KConsumptionYears - 1, row = 2; n >= 0; --n, ++row) {
        chkbxYear[n] = new QCheckBox(QStringLiteral(" rok ") + QString::number(openedYear - n), grpbxRecalc);
        chkbxYear[n]->setObjectName(QStringLiteral("chkbxYear%1").arg(n));
        grid->addWidget(chkbxYear[n], row, 1);
        connect(chkbxYear[n], &QCheckBox::toggled, this, [this] {
            // The box for all years is checked exactly when each year is. Without the flag,
            // clearing one year would clear that box, and its handler would then clear the
            // remaining years too.
            if (FSyncing)
                return;
            const TFlagScope syncing(FSyncing);
            bool all = true;
            for (QCheckBox *box : chkbxYear)
                all = all && box->isChecked();
            chkbxAllYears->setChecked(all);
        });
    }
    chkbxAllYears = new QCheckBox(QStringLiteral(" Všetky roky"), grpbxRecalc);
    chkbxAllYears->setObjectName(QStringLiteral("chkbxAllYears"));
    grid->addWidget(chkbxAllYears, 2 + KConsumptionYears, 1);
    connect(chkbxAllYears, &QCheckBox::toggled, this, [this](bool checked) {
        if (FSyncing)
            return;
        // Without the flag the first year checked here would find the others still unchecked,
        // clear the box for all years and so undo the user's click.
        const TFlagScope syncing(FSyncing);
        for (QCheckBox *box : chkbxYear)
            box->setChecked(checked);
    });
    connect(cboxCoeffType, &QComboBox::currentIndexChanged, this, [this] { cboxCoeffTypeChange(); });

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(grpbxRecalc);
    layout->addLayout(OkCancelRow(&btnOK, &btnCancel));
    PressOnCtrlEnter(this, btnOK);
    connect(btnOK, &QPushButton::clicked, this, &TdlgRecalcConsumptions::btnOKClick);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    ComboSelectId(cboxCoeffType, ckMultiply, true);
    // Called directly because the combo box may already stand on its first item, and selecting the
    // current item again emits no change.
    cboxCoeffTypeChange();
}

void TdlgRecalcConsumptions::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        edCoeff->setFocus();
}

// A kind with a fixed coefficient shows it and locks the field; an empty text means the user types
// it, so the field opens empty. Either way a change of kind discards what was typed before.
void TdlgRecalcConsumptions::cboxCoeffTypeChange()
{
    const QString fixed = FixedCoefficientText(ComboSelectedId(cboxCoeffType));
    SetEditReadOnly(edCoeff, !fixed.isEmpty());
    edCoeff->setText(fixed);
}

void TdlgRecalcConsumptions::btnOKClick()
{
    TYearFlags years{};
    // Keeps the index of the boxes, so years[0] is the opened year.
    for (int n = 0; n < KConsumptionYears; ++n)
        years[n] = chkbxYear[n]->isChecked();
    const TRecalcChoice choice = CheckRecalc(ComboSelectedId(cboxCoeffType), edCoeff->text(), years);
    if (choice.Refusal) {
        // A refused coefficient can be shown at its field; another refusal, having no single field
        // to point to, gives just its reason.
        if (choice.Refusal->Field == TFieldRef(KCoefficientField)) {
            edCoeff->setFocus();
            edCoeff->selectAll();
            ShowWriteRefused(InvalidValueMessageForLabel(lbCoeff, choice.Refusal->Reason), this);
        } else {
            ShowWriteRefused(choice.Refusal->Reason, this);
        }
        return;
    }
    // Stored only after the check has passed; a refusal leaves both members as they were.
    Factor = choice.Factor;
    Years = years;
    accept();
}
