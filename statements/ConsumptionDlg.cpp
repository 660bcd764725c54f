/*
 * Edits one consumption line, year by year, on a copy of the line passed in. The constructor fills
 * the edits from it; btnOKClick reads them back and replaces Line once the whole set is valid,
 * then accepts the dialog. On Cancel Line stays as it came. The index n counts years back from the
 * opened one and is shared by the labels, edits and units.
 */
#include "statements/ConsumptionDlg.h"

#include "core/base/AmountFormat.h"
#include "core/base/StringTable.h"
#include "core/state/OpenedYear.h"
#include "core/ui/BoldFont.h"
#include "core/ui/DialogButtons.h"
#include "core/ui/InputLimit.h"
#include "core/ui/MessageBox.h"
#include "core/ui/WidgetMessages.h"
#include "statements/consumption/ConsumptionLines.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

TdlgConsumption::TdlgConsumption(const TConsumptionRec &line, const QString &serviceName, const QString &unit,
                                 int decimals, const QString &ownerLabel, QWidget *parent)
    : QDialog(parent), Line(line), Decimals(decimals)
{
    setObjectName(QStringLiteral("dlgConsumption"));
    setWindowTitle(QStringLiteral("Spotreba služby vlastníka"));
    grpbxConsumption = new QGroupBox(serviceName, this);
    grpbxConsumption->setObjectName(QStringLiteral("grpbxConsumption"));
    auto *grid = new QGridLayout(grpbxConsumption);
    lbOwner = new QLabel(QLatin1Char(' ') + ownerLabel + QLatin1Char(' '), grpbxConsumption);
    lbOwner->setObjectName(QStringLiteral("lbOwner"));
    MakeBold(lbOwner);
    grid->addWidget(lbOwner, 0, 0, 1, 3);
    const int openedYear = YearOf(YearStart);
    // The oldest year first, as the edits are checked.
    for (int n = KConsumptionYears - 1, row = 1; n >= 0; --n, ++row) {
        // With 2010 opened, n = 3 gives 2007 in row 1 and n = 0 gives 2010 in row 4. The arrays
        // hold four, so KConsumptionYears must not exceed that.
        lbYear[n] = new QLabel(QString::number(openedYear - n), grpbxConsumption);
        lbYear[n]->setObjectName(QStringLiteral("lbYear%1").arg(n));
        edConsumption[n] = new QLineEdit(grpbxConsumption);
        edConsumption[n]->setObjectName(QStringLiteral("edConsumption%1").arg(n));
        edConsumption[n]->setAlignment(Qt::AlignRight);
        SetInputLimit(edConsumption[n], 10);
        SetInputDecimals(edConsumption[n], decimals);
        ShowLimitedText(edConsumption[n], FormatAmountF(decimals, ConsumptionOfYear(line, n)));
        lbYear[n]->setBuddy(edConsumption[n]);
        lbUnit[n] = new QLabel(unit, grpbxConsumption);
        lbUnit[n]->setObjectName(QStringLiteral("lbUnit%1").arg(n));
        grid->addWidget(lbYear[n], row, 0);
        grid->addWidget(edConsumption[n], row, 1);
        grid->addWidget(lbUnit[n], row, 2);
    }
    grid->setColumnStretch(2, 1);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(grpbxConsumption);
    layout->addLayout(OkCancelRow(&btnOK, &btnCancel));
    PressOnCtrlEnter(this, btnOK);
    // OK goes through btnOKClick instead of accept(), so a wrong value keeps the dialog open.
    connect(btnOK, &QPushButton::clicked, this, &TdlgConsumption::btnOKClick);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TdlgConsumption::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for example on restoring the window;
    // the focus is left alone then.
    if (!event->spontaneous())
        edConsumption[3]->setFocus();
}

void TdlgConsumption::btnOKClick()
{
    // Filled aside, so that a refusal halfway leaves Line untouched.
    TConsumptionRec line = Line;
    for (int n = KConsumptionYears - 1; n >= 0; --n) {
        const std::optional<double> value = ParseConsumption(edConsumption[n]->text(), Decimals);
        // An empty edit is valid and gives NullAmount; no value means the text was refused, and
        // the first such edit gets the focus with its text selected.
        if (!value) {
            edConsumption[n]->setFocus();
            edConsumption[n]->selectAll();
            ShowWriteRefused(InvalidValueMessageForLabel(lbYear[n], SEnterNumberOrBlank), this);
            return;
        }
        ConsumptionOfYear(line, n) = *value;
    }
    Line = line;
    accept();
}
