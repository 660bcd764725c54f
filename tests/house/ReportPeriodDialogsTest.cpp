// The owners and meters report dialogs grow when "viac mesiacov" is ticked:
// the last month beside the first and the print date below show whole.

#include "ReportHouseFixture.h"
#include "core/ui/DatePicker.h"
#include "core/ui/SlovakLook.h"
#include "house/reports/MeasuresReportDlg.h"
#include "house/reports/OwnersReportDlg.h"
#include "tests/support/CutCells.h"
#include "tests/support/Screenshot.h"

#include <QApplication>
#include <QCheckBox>
#include <functional>
#include <memory>

namespace {

// Opens both dialogs in turn from a table of factories and runs the same steps on each, so a
// further dialog needs one more row. The spin boxes are measured before the tick as well as after
// it, which tells a box cut from the start from one cut by the growth. Controls are found by
// object name at run time, so the compiler does not notice a renamed one.
class ReportPeriodDialogs : public TReportHouseTest {};

TEST_F(ReportPeriodDialogs, TickingMoreMonthsGrowsTheDialogToShowEveryPickerWhole)
{
    ApplySlovakLook(*qobject_cast<QApplication *>(QCoreApplication::instance()));
    BuildHouse();
    // Has to come after BuildHouse(), which fills the lists handed over here.
    const TMeasuresReportSource meters{Entries, Rooms, Owners, Persons, Types, Meters};
    const struct {
        const char *Screenshot;
        std::function<std::unique_ptr<TReportDialog>()> Open;
    } cases[] = {
        {"owners-report-dialog-months.png", [] { return std::make_unique<TfrxOwners>(TReportMode::Preview); }},
        {"measures-report-dialog-months.png",
         [&] { return std::make_unique<TfrxMeasures>(TReportMode::Print, meters, Cold.MeasureTypeId); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Screenshot);
        const std::unique_ptr<TReportDialog> dialog = c.Open();
        dialog->show();
        QCoreApplication::processEvents();
        EXPECT_EQ(NarrowSpinBoxes(*dialog).join(u'\n'), QString());
        auto *more = dialog->findChild<QCheckBox *>(QStringLiteral("chkbxToPeriod"));
        ASSERT_NE(more, nullptr);
        dialog->findChild<TDatePicker *>(QStringLiteral("dtFromPeriod"))->SetDate(EncodeDate(2011, 1, 1));
        // click() also emits clicked(), as a user's tick does; setChecked() would not.
        more->click();
        QCoreApplication::processEvents();
        ASSERT_TRUE(dialog->findChild<TDatePicker *>(QStringLiteral("dtToPeriod"))->isVisible());
        EXPECT_EQ(NarrowSpinBoxes(*dialog).join(u'\n'), QString());
        SaveScreenshot(*dialog, QString::fromLatin1(c.Screenshot));
    }
}

} // namespace
