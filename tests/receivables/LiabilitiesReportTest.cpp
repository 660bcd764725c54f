// The printed book of liabilities in both bookkeeping modes against its
// reference files, its PDF text and cells, and the tab's Preview and Print.

#include "receivables/reports/LiabilitiesReport.h"
#include "core/ui/ComboHelpers.h"
#include "platform/report/PreparedReport.h"
#include "platform/report/ReportDump.h"
#include "platform/report/ReportSheet.h"
#include "receivables/liabilities/LiabilitiesTab.h"
#include "receivables/reports/LiabilitiesReportDlg.h"
#include "tests/receivables/LiabilityFixture.h"
#include "tests/support/GoldenFile.h"
#include "tests/support/ModalDialog.h"
#include "tests/support/PdfText.h"
#include "tests/support/ReportPagePicture.h"
#include "tests/support/Screenshot.h"
#include "tests/support/ShownReports.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>

namespace {

// Two lines of one invoice, one paid in two parts, one not paid.
template <class TBase> class TLiabilitiesReportTest : public TBase {
protected:
    void StoreBook()
    {
        const int32_t heat = this->StorePartner(QStringLiteral("Teplárne Žilina"));
        const int32_t water = this->StorePartner(QStringLiteral("Vodárne a.s."));
        TLiabilityRec a = this->ALiability(heat, 110001, EncodeDate(2011, 2, 1), 300);
        a.InvoiceNr = QStringLiteral("T-2011-02");
        a = this->StoreLiabilityRec(a);
        TLiabilityRec b = this->ALiability(heat, 110001, EncodeDate(2011, 2, 1), 120.5);
        b.InvoiceNr = a.InvoiceNr;
        b.Description = QStringLiteral("Teplá voda");
        this->StoreLiabilityRec(b);
        TLiabilityRec c = this->ALiability(water, 110002, EncodeDate(2011, 3, 15), 80);
        c.InvoiceNr = QStringLiteral("V-77");
        this->StoreLiabilityRec(c);
        this->StorePayment(a.LiabilityId, EncodeDate(2011, 2, 10), 200, -1);
        this->StorePayment(a.LiabilityId, EncodeDate(2011, 3, 10), 100, -1);
    }

    void Run(const char *golden)
    {
        StoreBook();
        TLiabilitiesTab *tab = NewLiabilitiesTab(DbSettings.Bookkeeping());
        std::unique_ptr<TLiabilitiesTab> owned(tab);
        tab->Today = EncodeDate(2011, 5, 10);
        tab->Activate();
        TShownReports shown;
        OnNextModal([](QDialog *dialog) {
            auto *frx = qobject_cast<TfrxLiabilities *>(dialog);
            ASSERT_NE(frx, nullptr);
            EXPECT_FALSE(frx->chkbxShowPayments->isEnabled());
            frx->btnPreview->click();
        });
        tab->actnPreview->trigger();
        OnNextModal([](QDialog *dialog) {
            auto *frx = qobject_cast<TfrxLiabilities *>(dialog);
            frx->btnPrint->click();
        });
        tab->actnPrint->trigger();
        ASSERT_EQ(shown.Previewed.size(), 1u);
        ASSERT_EQ(shown.Printed.size(), 1u);
        const TPreparedReport &report = shown.Previewed[0];
        ExpectMatchesGolden(DumpPreparedReport(report), QStringLiteral("receivables/golden/%1.txt").arg(golden));
        ExpectMatchesGolden(DumpReportSheet(ReportSheetOf(report)),
                            QStringLiteral("receivables/golden/%1-cells.txt").arg(golden));
        EXPECT_EQ(DumpPreparedReport(shown.Printed[0]), DumpPreparedReport(report));
        const QString text = PdfTextOf(report);
        EXPECT_TRUE(text.contains(QStringLiteral("Kniha záväzkov")));
        EXPECT_TRUE(text.contains(QStringLiteral("CELKOM")));
        ASSERT_FALSE(report.pages.empty());
        SaveScreenshot(ReportPagePicture(report.pages[0]), QStringLiteral("%1.png").arg(golden));
    }
};

using LiabilitiesReport = TLiabilitiesReportTest<TLiabilityTest>;
using DLiabilitiesReport = TLiabilitiesReportTest<TDLiabilityTest>;

} // namespace

TEST_F(LiabilitiesReport, TheBookMatchesItsReference)
{
    Run("liabilities-book");
}

TEST_F(DLiabilitiesReport, TheBookMatchesItsReference)
{
    Run("dliabilities-book");
}

TEST_F(LiabilitiesReport, TheFilterLineNamesTheFiltersAndTheLaterPayments)
{
    StoreBook();
    TfrmLiabilities tab;
    tab.Today = EncodeDate(2011, 5, 10);
    tab.Activate();
    ComboSelectId(tab.cboxEntryType, dfUnpaid, false);
    tab.cboxPartner->setCurrentIndex(2);
    tab.Reload(ReloadNoRow);
    TShownReports shown;
    OnNextModal([](QDialog *dialog) {
        auto *frx = qobject_cast<TfrxLiabilities *>(dialog);
        frx->chkbxIncludeLater->setChecked(true);
        frx->btnPreview->click();
    });
    tab.actnPreview->trigger();
    ASSERT_EQ(shown.Previewed.size(), 1u);
    const QString dump = DumpPreparedReport(shown.Previewed[0]);
    EXPECT_TRUE(dump.contains(QStringLiteral("\"Neuhradené  -  Vodárne a.s.\\r\\nVrátane úhrad po zadanom období\"")))
        << dump.toStdString();
    // With a filter the title stands above it; the one liability of the partner is listed.
    EXPECT_TRUE(dump.contains(QStringLiteral("p1 text 70.0 16.0 154.0x10.0 \"Kniha záväzkov\""))) << dump.toStdString();
    EXPECT_TRUE(dump.contains(QStringLiteral("\"V-77\"")));
    EXPECT_FALSE(dump.contains(QStringLiteral("\"T-2011-02\"")));
}
