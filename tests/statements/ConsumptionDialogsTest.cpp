// The dialogs of the consumptions module on their own: what they show,
// what they refuse, a value longer than an edit's limit surviving Show and
// OK, and their pictures.

#include "statements/ConsumptionDlg.h"
#include "statements/JoinConsumptionsDlg.h"
#include "statements/MeasurementDlg.h"
#include "statements/RecalcConsumptionsDlg.h"
#include "tests/support/AgendaFixture.h"
#include "tests/support/Screenshot.h"
#include "tests/support/UserInput.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

using ConsumptionDialogs = TAgendaTest;

// The four decimal places let a long reading such as 123456,1234 appear in full. The test of the
// decimal limits starts from this type and overwrites DecimalPlaces for each of its cases.
TMeasureTypeRec FourDecimalType()
{
    TMeasureTypeRec type;
    type.Name = QStringLiteral("Merač tepla");
    type.MeasuringUnit = QStringLiteral("GJ");
    type.DecimalPlaces = 4;
    return type;
}

// The text is checked after show() and the record after OK, so a digit cut off on the way into the
// edit or on the way back out fails the test.
TEST_F(ConsumptionDialogs, AReadingLongerThanTheEditsLimitSurvivesShowAndOK)
{
    TMeasurementRec line;
    line.Reading = 123456.1234; // eleven characters
    line.PrevReading = 100;
    TdlgMeasurement dialog(line, FourDecimalType(), QStringLiteral("T-77"));
    dialog.show();
    EXPECT_EQ(dialog.edReading->text(), QStringLiteral("123456,1234"));
    EXPECT_EQ(dialog.edProductionNr->text(), QStringLiteral("T-77"));
    EXPECT_TRUE(dialog.edProductionNr->isReadOnly());
    EXPECT_EQ(dialog.lbMeasuringUnit->text(), QStringLiteral("GJ"));
    SaveScreenshot(dialog, "measurement-dialog.png");
    dialog.btnOK->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // Compared without a tolerance: even the last of the four decimals has to come back unchanged.
    EXPECT_EQ(dialog.Line.Reading, 123456.1234);
    EXPECT_TRUE(Messages.empty());
}

TEST_F(ConsumptionDialogs, AConsumptionLongerThanTheEditsLimitSurvivesShowAndOK)
{
    // One record covers the kinds of value a year can hold: a number of thirteen characters, an
    // empty year (NullAmount), a real zero and a fraction.
    const TConsumptionRec line{1, 2, 12345678.1234, NullAmount, 0, 1.5};
    TdlgConsumption dialog(line, QStringLiteral("Kúrenie"), QStringLiteral("GJ"), 4, QStringLiteral("Byt 7 - Novák"));
    dialog.show();
    EXPECT_EQ(dialog.grpbxConsumption->title(), QStringLiteral("Kúrenie"));
    EXPECT_EQ(dialog.edConsumption[0]->text(), QStringLiteral("12345678,1234"));
    EXPECT_EQ(dialog.edConsumption[1]->text(), QString());
    // Index 0 is the current year, here 2011, and higher indexes go back in time, so index 3 is
    // 2008.
    EXPECT_EQ(dialog.lbYear[0]->text(), QStringLiteral("2011"));
    EXPECT_EQ(dialog.lbUnit[2]->text(), QStringLiteral("GJ"));
    SaveScreenshot(dialog, "consumption-dialog.png");
    dialog.btnOK->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.Line.Consumption0, 12345678.1234);
    // Empty and zero must stay apart through the dialog. The blank edit has to come back as
    // NullAmount and the zero as 0, otherwise a year without a figure would turn into a year with
    // no consumption, or the reverse.
    EXPECT_EQ(dialog.Line.Consumption1, NullAmount);
    EXPECT_EQ(dialog.Line.Consumption2, 0);
    EXPECT_EQ(dialog.Line.Consumption3, 1.5);
}

TEST_F(ConsumptionDialogs, AReadingAndAConsumptionTakeNoMoreDecimalsThanTheirTypeKeeps)
{
    // Surplus digits are refused, not rounded: with two decimals 2,5555 stays at 2,55 and does not
    // become 2,56. With no decimals it is the comma that is refused, so the digits after it run on
    // and give 25555.
    const struct {
        int Decimals;
        const char *Typed;
        const char *Kept;
    } cases[] = {{2, "2,5555", "2,55"}, {3, "2,5555", "2,555"}, {0, "2,5555", "25555"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.Decimals) + " decimals");
        TMeasureTypeRec type = FourDecimalType();
        type.DecimalPlaces = c.Decimals;
        TdlgMeasurement reading(TMeasurementRec{}, type, QStringLiteral("T-77"));
        reading.show();
        // QLineEdit::setText does not apply a validator, so the text is typed here instead of
        // being set.
        TypeText(reading.edReading, QString::fromUtf8(c.Typed));
        EXPECT_EQ(reading.edReading->text(), QString::fromUtf8(c.Kept));

        const TConsumptionRec line{1, 2, 1.5, NullAmount, 0, 1.5};
        TdlgConsumption consumption(line, QStringLiteral("Kúrenie"), QStringLiteral("GJ"), c.Decimals,
                                    QStringLiteral("Byt 7 - Novák"));
        consumption.show();
        // The same edit is typed into twice and held a value before that, yet the expected text
        // contains only the latest input, so TypeText has to replace what was there. The minus
        // sign must not use up a decimal place: -2,5555 with two decimals gives -2,55.
        for (const QString &sign : {QString(), QStringLiteral("-")}) {
            TypeText(consumption.edConsumption[0], sign + QString::fromUtf8(c.Typed));
            EXPECT_EQ(consumption.edConsumption[0]->text(), sign + QString::fromUtf8(c.Kept));
        }
    }
}

TEST_F(ConsumptionDialogs, AllYearsTicksEveryYearAndFollowsThem)
{
    TdlgRecalcConsumptions dialog(QStringLiteral("Kúrenie"));
    dialog.show();
    EXPECT_EQ(dialog.chkbxYear[3]->text(), QStringLiteral(" rok 2008"));
    EXPECT_EQ(dialog.cboxCoeffType->currentText(), QStringLiteral("vynásobiť koeficientom"));
    EXPECT_TRUE(dialog.edCoeff->text().isEmpty());
    dialog.chkbxAllYears->setChecked(true);
    for (QCheckBox *year : dialog.chkbxYear)
        EXPECT_TRUE(year->isChecked());
    // The link works in both directions. Unticking one year clears the box for all years, but that
    // must not pass back to the remaining years, which is why year 0 is checked to be still
    // ticked. Ticking the missing year again completes the set and the common box returns.
    dialog.chkbxYear[2]->setChecked(false);
    EXPECT_FALSE(dialog.chkbxAllYears->isChecked());
    EXPECT_TRUE(dialog.chkbxYear[0]->isChecked());
    dialog.chkbxYear[2]->setChecked(true);
    EXPECT_TRUE(dialog.chkbxAllYears->isChecked());
    // Choice 3 brings its own fixed coefficient. Going back to choice 1 has to empty the edit and
    // leave it writable, so that the fixed number is not taken for one the user entered.
    dialog.cboxCoeffType->setCurrentIndex(3);
    EXPECT_EQ(dialog.edCoeff->text(), QStringLiteral("0,277777"));
    dialog.cboxCoeffType->setCurrentIndex(1);
    EXPECT_TRUE(dialog.edCoeff->text().isEmpty());
    EXPECT_FALSE(dialog.edCoeff->isReadOnly());
    dialog.edCoeff->setText(QStringLiteral("4"));
    SaveScreenshot(dialog, "recalc-consumptions-dialog.png");
    dialog.btnOK->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // Choice 1 divides, and the dialog hands over the reciprocal: 4 becomes 1 / 4 = 0,25. Callers
    // therefore only ever multiply by Factor.
    EXPECT_EQ(dialog.Factor, 0.25);

    // A fresh dialog has no year ticked. The coefficient 2 is valid, so the missing year is the
    // only reason for the refusal, and the dialog has to stay open for a correction.
    TdlgRecalcConsumptions noYear(QStringLiteral("Kúrenie"));
    noYear.show();
    noYear.edCoeff->setText(QStringLiteral("2"));
    noYear.btnOK->click();
    EXPECT_TRUE(noYear.isVisible());
    EXPECT_EQ(LastMessage().Text, QStringLiteral("Vyberte rok, v ktorom sa majú spotreby prepočítať.   "));
    EXPECT_EQ(LastMessage().Caption, QStringLiteral("Zápis zamietnutý"));
}

// Vodné is measured in m3 and Kúrenie is the target itself, so nothing is left to offer. OK on the
// empty list must then be refused with the dialog still open, in a message that contains both the
// caption of the choice and the reason.
TEST_F(ConsumptionDialogs, JoinListsNoServiceWithoutTheSameUnitAndRefusesAnEmptyChoice)
{
    TServiceList services(2);
    services[0] = {1, 1, QStringLiteral("Kúrenie"), true, 0, 0, 0, 0, 0, QStringLiteral("GJ"), 2};
    services[1] = {2, 1, QStringLiteral("Vodné"), true, 0, 0, 0, 0, 0, QStringLiteral("m3"), 2};
    TdlgJoinConsumptions dialog(services, services[0]);
    dialog.show();
    EXPECT_EQ(dialog.cboxFromService->count(), 0);
    EXPECT_EQ(dialog.grpbxJoin->title(), QStringLiteral("Kúrenie"));
    SaveScreenshot(dialog, "join-consumptions-dialog.png");
    dialog.btnOK->click();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(LastMessage().Text.contains(QStringLiteral("Pripočítať spotreby zo služby")));
    EXPECT_TRUE(LastMessage().Text.contains(QStringLiteral("Zadajte nejaký údaj.")));
}

} // namespace
