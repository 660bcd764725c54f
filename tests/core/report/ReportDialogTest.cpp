// The base of the report dialogs: a dialog that is not ready to report
// stays open with nothing shown; once ready, the report is shown and the
// dialog closes.

#include "core/report/ReportDialog.h"
#include "core/report/PreparedReport.h"
#include "core/report/Report.h"
#include "tests/support/ShownReports.h"

#include <QPushButton>
#include <gtest/gtest.h>

namespace {

bool NoSetting = false;

class TRefusingDialog : public TReportDialog {
public:
    TRefusingDialog() : TReportDialog(TReportMode::Preview, QStringLiteral("Skúška"), QString(), NoSetting)
    {
        FinishLayout();
    }
    bool Ready = false;
    int Prepared = 0;

protected:
    bool ReadyToReport() override { return Ready; }
    TPreparedReport PrepareReport() override
    {
        ++Prepared;
        TReport report(QStringLiteral("Skúška"));
        return report.Prepare();
    }
};

TEST(ReportDialog, NotReadyKeepsTheDialogOpenWithNothingShown)
{
    TShownReports shown;
    TRefusingDialog dialog;
    dialog.show();
    dialog.btnPreview->click();
    dialog.btnPrint->click();
    EXPECT_EQ(dialog.Prepared, 0);
    EXPECT_TRUE(shown.Previewed.empty());
    EXPECT_TRUE(shown.Printed.empty());
    EXPECT_TRUE(dialog.isVisible());

    dialog.Ready = true;
    dialog.btnPrint->click();
    EXPECT_EQ(dialog.Prepared, 1);
    ASSERT_EQ(shown.Printed.size(), 1u);
    EXPECT_EQ(shown.Printed[0].name, QStringLiteral("Skúška"));
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

} // namespace
