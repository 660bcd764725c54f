// The books of liabilities and receivables printed for a year before the
// opened one, the months chosen as a user does: the first month's year one
// down (a click on it, Down), then the last month by Up, by its arrow or
// typed after a click on its "až", for every month of that year; the
// printed period and documents are that year's.

#include "ReceivableFixture.h"

#include "core/base/Calendar.h"
#include "core/report/PreparedReport.h"
#include "core/report/ReportDump.h"
#include "core/report/ReportPeriod.h"
#include "core/ui/DatePicker.h"
#include "receivables/documents/DocumentsTab.h"
#include "receivables/liabilities/LiabilitiesTab.h"
#include "receivables/receivables/ReceivablesTab.h"
#include "receivables/reports/LiabilitiesReportDlg.h"
#include "receivables/reports/ReceivablesReportDlg.h"
#include "tests/receivables/LiabilityFixture.h"
#include "tests/support/ModalDialog.h"
#include "tests/support/Screenshot.h"
#include "tests/support/ShownReports.h"
#include "tests/support/UserInput.h"

#include <QAction>
#include <QCheckBox>
#include <QPushButton>
#include <functional>

namespace {

enum class TMonthInput { Keys, Arrows, Typed };

const char *NameOf(TMonthInput input)
{
    switch (input) {
    case TMonthInput::Keys:
        return "Up";
    case TMonthInput::Arrows:
        return "the up arrow";
    case TMonthInput::Typed:
        return "typed";
    }
    return "";
}

// The last month chosen from the month after the first one (February).
void ChooseLastMonth(TDatePicker *to, int month, TMonthInput input)
{
    ClickAtCharacter(to, 0); // on "až"
    for (int step = 2; step < month && input != TMonthInput::Typed; ++step)
        input == TMonthInput::Keys ? QTest::keyClick(to, Qt::Key_Up) : ClickSpinArrow(to, QStyle::SC_SpinBoxUp);
    if (input == TMonthInput::Typed)
        QTest::keyClicks(to, QStringLiteral("%1").arg(month, 2, 10, QLatin1Char('0')));
}

// January of the year before the opened one, from January of the opened
// year: a click on the year, Down.
void ChooseJanuaryOfTheYearBefore(TDatePicker *from)
{
    ClickAtCharacter(from, from->text().size() - 1);
    QTest::keyClick(from, Qt::Key_Down);
}

class DocumentBookPeriod : public TReceivableKindTest {
protected:
    // A document of December of the year before and one of the opened year,
    // in the book of the kind (liabilities or receivables).
    void StoreDocuments(bool liabilities)
    {
        if (liabilities) {
            for (const auto &[nr, date] : {std::pair{100012, D(2010, 12, 10)}, std::pair{110001, D(2011, 2, 1)}}) {
                TLiabilityRec l = TLiabilityTest::ALiability(Partner.PartnerId, nr, date, 100);
                l.InvoiceNr = QStringLiteral("Z-%1").arg(nr);
                TCommitted tx;
                InsertLiabilityOfKind(tx, l, LiabilityKindOf(Kind->Mode));
            }
            return;
        }
        for (const auto &[nr, date] : {std::pair{100012, D(2010, 12, 10)}, std::pair{110001, D(2011, 2, 1)}}) {
            TReceivableRec r = OwnerReceivable(nr, date, 100, false);
            r.InvoiceNr = QStringLiteral("Z-%1").arg(nr);
            StoreReceivable(r, {{0, Admin.ServiceId, 100}});
        }
    }

    // The book's dialog opened by the tab's Preview, driven by the steps,
    // and what it printed.
    QString PrintedBook(bool liabilities, const std::function<void(TReportDialog *, TReportPeriod *)> &steps)
    {
        const TFixedToday today(D(2011, 5, 10));
        std::unique_ptr<TDocumentsTab> tab(liabilities ? static_cast<TDocumentsTab *>(NewLiabilitiesTab(Kind->Mode))
                                                       : static_cast<TDocumentsTab *>(NewReceivablesTab(Kind->Mode)));
        tab->Activate();
        TShownReports shown;
        OnNextModal(
            [&](TReportDialog *dialog) {
                QApplication::setActiveWindow(dialog);
                TReportPeriod *period = liabilities ? static_cast<TfrxLiabilities *>(dialog)->Period
                                                    : static_cast<TfrxReceivables *>(dialog)->Period;
                steps(dialog, period);
                dialog->btnPreview->click();
            },
            DialogNamed(liabilities ? QStringLiteral("frxLiabilities") : QStringLiteral("frxReceivables")));
        tab->actnPreview->trigger();
        return shown.Previewed.size() == 1 ? DumpPreparedReport(shown.Previewed[0]) : QString();
    }
};

} // namespace

TEST_P(DocumentBookPeriod, EveryMonthOfTheYearBeforeEndsThePeriodOfBothBooks)
{
    for (const bool liabilities : {true, false}) {
        SCOPED_TRACE(liabilities ? "Kniha záväzkov" : "Kniha pohľadávok");
        StoreDocuments(liabilities);
        const QString dump = PrintedBook(liabilities, [&](TReportDialog *dialog, TReportPeriod *period) {
            for (const TMonthInput input : {TMonthInput::Keys, TMonthInput::Arrows, TMonthInput::Typed})
                for (int month = 2; month <= 12; ++month) {
                    SCOPED_TRACE(
                        QStringLiteral("%1 to %2").arg(QString::fromUtf8(NameOf(input))).arg(month).toStdString());
                    period->SetWholeOpenedYear();
                    ChooseJanuaryOfTheYearBefore(period->dtFromPeriod);
                    ASSERT_EQ(period->dtFromPeriod->Date(), D(2010, 1, 1));
                    ASSERT_TRUE(period->chkbxToPeriod->isChecked());
                    ASSERT_EQ(period->dtToPeriod->text(), QStringLiteral("až 02 / 2010")); // the month after
                    ChooseLastMonth(period->dtToPeriod, month, input);
                    period->dtFromPeriod->setFocus(); // leaving it keeps the month
                    EXPECT_EQ(period->Range().From, D(2010, 1, 1));
                    EXPECT_EQ(period->Range().To, EndOfMonth(D(2010, month, 1)));
                    EXPECT_EQ(period->dtToPeriod->text(),
                              QStringLiteral("až %1 / 2010").arg(month, 2, 10, QLatin1Char('0')));
                }
            SaveScreenshot(*dialog, liabilities ? QStringLiteral("liabilities-book-year-before.png")
                                                : QStringLiteral("receivables-book-year-before.png"));
        });
        EXPECT_TRUE(dump.contains(QStringLiteral("\"Účt. obdobie:  01.01. - 31.12.2010\""))) << dump.toStdString();
        EXPECT_TRUE(dump.contains(QStringLiteral("\"Z-100012\""))) << dump.toStdString();
        EXPECT_FALSE(dump.contains(QStringLiteral("\"Z-110001\"")));
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, DocumentBookPeriod,
                         ::testing::Values(&SingleEntryReceivables(), &DoubleEntryReceivables()), ReceivableKindName);
