// The transition's own dates come from today as the program has it (a fixed
// today here, as every test of a date proposal fixes it): the question
// proposes them and a run without dates of its own takes them.

#include "NextYearFixture.h"

#include "core/base/Calendar.h"
#include "core/ui/DatePicker.h"
#include "db/tables/Receivables.h"
#include "statements/NextYearDlg.h"
#include "statements/YearClosing.h"
#include "tests/support/Dates.h"
#include "tests/support/ModalDialog.h"

#include <QPushButton>
#include <QTest>

namespace {

using TNextYearTodayTest = TInBothBooks<TNextYearStatementsTest>;

} // namespace

INSTANTIATE_TEST_SUITE_P(Books, TNextYearTodayTest,
                         ::testing::Values(TTestDatabase::Schema::SingleEntry, TTestDatabase::Schema::DoubleEntry),
                         NextYearBookName);

TEST_P(TNextYearTodayTest, TheQuestionAndTheRunTakeTheirDatesFromToday)
{
    const struct {
        TDateTime Today, Issue, Maturity;
    } cases[] = {
        {D(Y + 1, 3, 14), D(Y + 1, 3, 14), D(Y + 1, 4, 13)}, // today in the next year
        {D(Y, 12, 20), D(Y + 1, 1, 1), D(Y + 1, 1, 31)},     // still in the closed year
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(QDateFromDate(c.Today).toString(Qt::ISODate).toStdString());
        const TFixedToday today(c.Today);
        {
            TfrmYearClosing tab;
            tab.show();
            tab.Activate();
            bool asked = false;
            OnNextModal([&](TdlgNextYear *question) {
                asked = true;
                EXPECT_EQ(question->dtIssueDate->Date(), c.Issue);
                EXPECT_EQ(question->dtMaturityDate->Date(), c.Maturity);
                question->btnNo->click();
            });
            QTest::mouseClick(tab.btnConvertYear, Qt::LeftButton);
            EXPECT_TRUE(asked);
        }
        const TNextYearResult result = RunNextYear(DbSettings.Bookkeeping());
        ASSERT_TRUE(result.Done) << result.ErrorText.toStdString();
        Reconnect(result.Path);
        const TReceivableList made = ReceivablesOfOpenFile(true);
        Reconnect(Db->Path());
        ASSERT_FALSE(made.empty());
        for (const TReceivableRec &r : made) {
            EXPECT_EQ(r.IssueDate, c.Issue);
            EXPECT_EQ(r.MaturityDate, c.Maturity);
        }
        ASSERT_TRUE(QFile::remove(result.Path));
    }
}
