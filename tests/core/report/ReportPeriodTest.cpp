// The months of a report's period: the last month follows the first within
// its year, into every year the first month reaches, and the last month's
// picker steps and takes typed digits as any picker does.

#include "core/report/ReportPeriod.h"

#include "core/base/Calendar.h"
#include "core/ui/DatePicker.h"
#include "core/ui/FormGrid.h"
#include "tests/support/OpenedYearScope.h"
#include "tests/support/UserInput.h"

#include <QApplication>
#include <QCheckBox>
#include <QStyle>
#include <QTest>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>

TEST(ReportPeriod, TheSecondMonthFollowsTheFirstWithinItsYear)
{
    const struct {
        TDateTime From, To, Adjusted;
    } cases[] = {
        {EncodeDate(2011, 3, 1), EncodeDate(2011, 5, 28), EncodeDate(2011, 5, 28)},    // after it: kept
        {EncodeDate(2011, 3, 1), EncodeDate(2011, 3, 28), EncodeDate(2011, 4, 28)},    // the same month
        {EncodeDate(2011, 6, 1), EncodeDate(2011, 4, 28), EncodeDate(2011, 7, 28)},    // before it
        {EncodeDate(2011, 3, 1), EncodeDate(2012, 5, 28), EncodeDate(2011, 4, 28)},    // another year
        {EncodeDate(2011, 12, 1), EncodeDate(2011, 12, 28), EncodeDate(2011, 12, 28)}, // December: itself
    };
    for (const auto &c : cases)
        EXPECT_EQ(AdjustedToMonth(c.From, c.To), c.Adjusted) << c.From << " " << c.To;
    EXPECT_EQ(TickedToMonth(EncodeDate(2011, 1, 1)), EncodeDate(2011, 12, 28));
    EXPECT_EQ(TickedToMonth(EncodeDate(2011, 5, 1)), EncodeDate(2011, 6, 28));
    EXPECT_EQ(TickedToMonth(EncodeDate(2011, 12, 1)), EncodeDate(2011, 12, 28));
}

namespace {

void ClickArrowThrice(TDatePicker *picker, QStyle::SubControl arrow)
{
    for (int i = 0; i < 3; ++i)
        ClickSpinArrow(picker, arrow);
}

} // namespace

TEST(ReportPeriod, TheLastMonthTakesEveryStepAndTypedDigits)
{
    const TOpenedYear year(2011);
    const struct {
        const char *name;
        std::function<void(TDatePicker *)> act;
        int month;
    } cases[] = {
        {"Up thrice",
         [](TDatePicker *p) {
             for (int i = 0; i < 3; ++i)
                 QTest::keyClick(p, Qt::Key_Up);
         },
         9},
        {"Down thrice",
         [](TDatePicker *p) {
             for (int i = 0; i < 3; ++i)
                 QTest::keyClick(p, Qt::Key_Down);
         },
         3},
        {"the up arrow thrice", [](TDatePicker *p) { ClickArrowThrice(p, QStyle::SC_SpinBoxUp); }, 9},
        {"the down arrow thrice", [](TDatePicker *p) { ClickArrowThrice(p, QStyle::SC_SpinBoxDown); }, 3},
        {"11 typed", [](TDatePicker *p) { QTest::keyClicks(p, QStringLiteral("11")); }, 11},
        {"08 typed", [](TDatePicker *p) { QTest::keyClicks(p, QStringLiteral("08")); }, 8},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QWidget box;
        TFormGrid grid(&box);
        TReportPeriod period(grid, 0, &box);
        period.dtFromPeriod->SetDate(EncodeDate(2011, 2, 1));
        box.show();
        QTest::mouseClick(period.chkbxToPeriod, Qt::LeftButton);
        period.dtToPeriod->SetDate(EncodeDate(2011, 6, 28));
        ASSERT_TRUE(period.dtToPeriod->isVisible());
        period.dtToPeriod->setFocus();
        period.dtToPeriod->setSelectedSection(QDateTimeEdit::MonthSection);
        c.act(period.dtToPeriod);
        EXPECT_EQ(MonthOf(period.dtToPeriod->Date()), c.month);
        EXPECT_EQ(period.Range().To, EndOfMonth(EncodeDate(2011, c.month, 1)));
    }
}

// From five years before the opened year (as the books of documents reach)
// to the last month a picker reaches: in every year the first month is
// January of, December ends the period, typed after a click on "až" and
// stepped to with Up; the last month's year is the first month's.
TEST(ReportPeriod, TheLastMonthFollowsTheFirstIntoEveryYearItReaches)
{
    const TOpenedYear opened(2011);
    QWidget box;
    TFormGrid grid(&box);
    TReportPeriod period(grid, 0, &box);
    period.dtFromPeriod->SetMinDate(EncodeDate(2006, 1, 1));
    box.show();
    QApplication::setActiveWindow(&box);
    ASSERT_EQ(period.dtFromPeriod->MaxDate(), EncodeDate(2012, 12, 1));
    for (int year = 2006; year <= 2012; ++year)
        for (const bool typed : {true, false}) {
            SCOPED_TRACE(std::to_string(year) + (typed ? " typed" : " Up"));
            period.dtFromPeriod->SetDate(EncodeDate(year, 1, 1));
            if (!period.chkbxToPeriod->isChecked())
                QTest::mouseClick(period.chkbxToPeriod, Qt::LeftButton);
            period.dtToPeriod->SetDate(EncodeDate(year, 2, 28));
            ClickAtCharacter(period.dtToPeriod, 0);
            if (typed)
                QTest::keyClicks(period.dtToPeriod, QStringLiteral("12"));
            else
                for (int i = 0; i < 10; ++i)
                    QTest::keyClick(period.dtToPeriod, Qt::Key_Up);
            period.dtFromPeriod->setFocus();
            EXPECT_EQ(period.dtToPeriod->text(), QStringLiteral("až 12 / %1").arg(year));
            EXPECT_EQ(period.Range().From, EncodeDate(year, 1, 1));
            EXPECT_EQ(period.Range().To, EncodeDate(year, 12, 31));
        }
}
