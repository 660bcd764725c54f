/*
 * Edits one meter reading on the dialog's own record: the constructor fills the widgets from the
 * line and the type, and btnOKClick checks the text and writes the result into Line before it
 * accepts. No other method writes Line, so after a cancel it still holds the record as it was
 * passed in.
 */
#include "statements/MeasurementDlg.h"

#include "core/base/AmountFormat.h"
#include "core/base/MessageTexts.h"
#include "core/ui/ControlLooks.h"
#include "core/ui/DialogButtons.h"
#include "core/ui/FormGrid.h"
#include "core/ui/InputLimit.h"
#include "core/ui/MessageBox.h"
#include "core/ui/WidgetMessages.h"
#include "statements/MassReadingRules.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

TdlgMeasurement::TdlgMeasurement(const TMeasurementRec &line, const TMeasureTypeRec &type, const QString &productionNr,
                                 QWidget *parent)
    : QDialog(parent), Line(line), MeasureType(type)
{
    setObjectName(QStringLiteral("dlgMeasurement"));
    setWindowTitle(QStringLiteral("Stav merača"));
    grpbxMeasurement = new QGroupBox(type.Name, this);
    grpbxMeasurement->setObjectName(QStringLiteral("grpbxMeasurement"));
    TFormGrid grid(grpbxMeasurement);
    edProductionNr = grid.Edit("edProductionNr", QStringLiteral("Výrob. číslo"), 0);
    lbProductionNr = grid.LabelOf(edProductionNr);
    ShowLimitedText(edProductionNr, productionNr);
    // Only shown: btnOKClick does not read this field back.
    SetEditReadOnly(edProductionNr, true);
    edReading = grid.Edit("edReading", QStringLiteral("Stav"), 1);
    lbReading = grid.LabelOf(edReading);
    edReading->setAlignment(Qt::AlignRight);
    SetInputLimit(edReading, 10);
    // The type's DecimalPlaces limits the typing here, formats the shown reading below and goes
    // into the check in btnOKClick; the three must agree, or a reading the user left alone could
    // be refused or changed.
    SetInputDecimals(edReading, type.DecimalPlaces);
    ShowLimitedText(edReading, FormatAmountF(type.DecimalPlaces, line.Reading));
    lbMeasuringUnit = new QLabel(type.MeasuringUnit, grpbxMeasurement);
    lbMeasuringUnit->setObjectName(QStringLiteral("lbMeasuringUnit"));
    grid.Place(lbMeasuringUnit, 1, 2);
    chkbxIsEstimated = grid.Check("chkbxIsEstimated", QStringLiteral("Odhad"), 2, 1);
    chkbxIsEstimated->setChecked(line.IsEstimated);
    grid.Layout()->setColumnStretch(2, 1);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(grpbxMeasurement);
    layout->addLayout(OkCancelRow(&btnOK, &btnCancel));
    PressOnCtrlEnter(this, btnOK);
    connect(btnOK, &QPushButton::clicked, this, &TdlgMeasurement::btnOKClick);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TdlgMeasurement::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A spontaneous show comes from the window system, for example when a minimized window is
    // restored; skipping it keeps the cursor where the user was typing.
    if (!event->spontaneous()) {
        edReading->setFocus();
        edReading->selectAll();
    }
}

void TdlgMeasurement::btnOKClick()
{
    const std::optional<double> reading = LineReadingOfText(edReading->text(), Line, MeasureType.DecimalPlaces);
    // An empty result means the text was refused. The dialog stays open with the text selected, so
    // the next key replaces it, and Line is still unchanged for the next check.
    if (!reading) {
        edReading->setFocus();
        edReading->selectAll();
        ShowWriteRefused(InvalidValueMessageForLabel(lbReading, ReadingBelowReason(Line, MeasureType.DecimalPlaces)),
                         this);
        return;
    }
    // Both fields are written together and only after the check, so a refused reading leaves no
    // half-changed record.
    Line.Reading = *reading;
    Line.IsEstimated = chkbxIsEstimated->isChecked();
    accept();
}
