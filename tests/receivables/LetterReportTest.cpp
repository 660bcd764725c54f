// The reminder and penalty notice letters printed from the penalization
// dialog's pages: against their reference files, their PDF text, and the
// dialog's choice of one document or all of a date.

#include "core/state/OpenedDatabase.h"
#include "platform/report/ReportDump.h"
#include "receivables/IssuedDocsTab.h"
#include "receivables/PenalizationDlg.h"
#include "receivables/PenaltiesTab.h"
#include "receivables/RemindersTab.h"
#include "receivables/penalize/PenalListing.h"
#include "receivables/reports/LetterReportDlg.h"
#include "tests/receivables/PenalIssuingFixture.h"
#include "tests/support/GoldenFile.h"
#include "tests/support/ModalDialog.h"
#include "tests/support/PdfText.h"
#include "tests/support/ReportPagePicture.h"
#include "tests/support/Screenshot.h"
#include "tests/support/ShownReports.h"

#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Two owners of one entrance (flats 1 and 2): reminders of 31 March,
// penalty notices of the year, the second owner's forgiven.
class LetterReport : public TPenalIssuingTest {
protected:
    bool SingleEntry() const override { return true; }

    void SetUp() override
    {
        TPenalIssuingTest::SetUp();
        Second = AddOwner(QStringLiteral("2"), QStringLiteral("Kováčová"), QStringLiteral("2204"));
        DbSettings.Reminder1_InitCommentVisible = false;
        DbSettings.Reminder1_FinalComment = QStringLiteral("Dlh uhraďte pod variabilným symbolom <vs>.");
        DbSettings.Penalty_FinalComment = QStringLiteral("Penále uhraďte pod VS <VS>.");
        Pay(Owner.OwnerId, D(2011, 2, 10), 100);
        Pay(Second.OwnerId, D(2011, 1, 20), 150);
        for (const TOwnerRec &o : {Owner, Second}) {
            TPenalizationSession &s = Compute(D(2011, 3, 31));
            s.IssueReminder(s.NewReminder(o.OwnerId, 1, D(2011, 4, 1)));
        }
        TPenalizationSession &s = Compute(D(2011, 12, 31));
        NoticeId = s.IssuePenalty(s.NewPenalty(Owner.OwnerId, false, D(2012, 1, 5)));
        Compute(D(2011, 12, 31));
        Session->IssuePenalty(Session->NewPenalty(Second.OwnerId, true, D(2012, 1, 5)));
        ReminderId = Rows(QStringLiteral("select ReminderId from Reminders where OwnerId = ") +
                          QString::number(Owner.OwnerId))[0]
                         .toInt();
    }

    // Preview then Print through the hook of the dialog's page.
    std::vector<TPreparedReport> PrintFromPage(TfrmIssuedDocsTab *page, int32_t selectedId,
                                               const std::function<void(TfrxLetter *)> &choose)
    {
        TShownReports shown;
        for (bool preview : {true, false}) {
            OnNextModal([&](QDialog *dialog) {
                auto *frx = qobject_cast<TfrxLetter *>(dialog);
                ASSERT_NE(frx, nullptr);
                choose(frx);
                (preview ? frx->btnPreview : frx->btnPrint)->click();
            });
            page->OnPrint(preview, selectedId);
        }
        EXPECT_EQ(shown.Previewed.size(), 1u);
        EXPECT_EQ(shown.Printed.size(), 1u);
        if (shown.Previewed.empty() || shown.Printed.empty())
            return {};
        EXPECT_EQ(DumpPreparedReport(shown.Printed[0]), DumpPreparedReport(shown.Previewed[0]));
        return {shown.Previewed[0]};
    }

    TOwnerRec Second;
    int32_t ReminderId = 0, NoticeId = 0;
};

TEST_F(LetterReport, AllRemindersOfADateInRoomOrder)
{
    TdlgPenalization dialog;
    const auto reports = PrintFromPage(dialog.frmReminders, ReminderId, [](TfrxLetter *frx) {
        EXPECT_TRUE(frx->rbtnSelected->isChecked());
        frx->rbtnAll->setChecked(true);
        EXPECT_EQ(frx->cboxCalcToDate->currentText(), QStringLiteral("31.03.2011"));
    });
    ASSERT_EQ(reports.size(), 1u);
    ExpectMatchesGolden(DumpPreparedReport(reports[0]), QStringLiteral("receivables/golden/reminder-letters.txt"));
    const QString text = PdfTextOf(reports[0]);
    EXPECT_LT(text.indexOf(QStringLiteral("Horváth")), text.indexOf(QStringLiteral("Kováčová")));
    EXPECT_EQ(text.count(QStringLiteral("symbolom 1107.")), 1);
    EXPECT_EQ(text.count(QStringLiteral("symbolom 2204.")), 1);
    EXPECT_FALSE(text.contains(QStringLiteral("Dovoľujeme si Vás upozorniť")));
    ASSERT_FALSE(reports[0].pages.empty());
    SaveScreenshot(ReportPagePicture(reports[0].pages[0]), QStringLiteral("reminder-letter.png"));
}

TEST_F(LetterReport, SelectedPenaltyNoticeAndAForgivenOne)
{
    TdlgPenalization dialog;
    auto *page = dialog.frmPenalties;
    const auto one =
        PrintFromPage(page, NoticeId, [](TfrxLetter *frx) { EXPECT_FALSE(frx->cboxCalcToDate->isEnabled()); });
    ASSERT_EQ(one.size(), 1u);
    ExpectMatchesGolden(DumpPreparedReport(one[0]), QStringLiteral("receivables/golden/penalty-letter.txt"));
    const QString text = PdfTextOf(one[0]);
    const QString total =
        Rows(QStringLiteral("select Penalty from Penalties where PenaltyId = ") + QString::number(NoticeId))[0].replace(
            QLatin1Char('.'), QLatin1Char(','));
    EXPECT_EQ(text.count(QStringLiteral("PENÁLE CELKOM")), 1);
    EXPECT_TRUE(text.contains(total + QStringLiteral(" €"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("VS 1107.")));
    EXPECT_FALSE(text.contains(QStringLiteral("(odpustené)")));
    SaveScreenshot(ReportPagePicture(one[0].pages[0]), QStringLiteral("penalty-letter.png"));

    // Without a selection: all of the latest date, the forgiven one too.
    const auto all = PrintFromPage(page, -1, [](TfrxLetter *frx) {
        EXPECT_FALSE(frx->rbtnSelected->isEnabled());
        EXPECT_TRUE(frx->rbtnAll->isChecked());
    });
    ASSERT_EQ(all.size(), 1u);
    const QString both = PdfTextOf(all[0]);
    EXPECT_EQ(both.count(QStringLiteral("PENÁLE CELKOM")), 2);
    EXPECT_EQ(both.count(QStringLiteral("(odpustené)")), 1);
}

TEST_F(LetterReport, NoDateToChooseDisablesPreviewAndPrint)
{
    Db->Exec(QStringLiteral("delete from Receivables"));
    Db->Exec(QStringLiteral("delete from Penalties"));
    OnNextModal([](QDialog *dialog) {
        auto *frx = qobject_cast<TfrxLetter *>(dialog);
        ASSERT_NE(frx, nullptr);
        EXPECT_EQ(frx->cboxCalcToDate->count(), 0);
        EXPECT_FALSE(frx->btnPreview->isEnabled());
        EXPECT_FALSE(frx->btnPrint->isEnabled());
        frx->btnCancel->click();
    });
    ExecuteLetterPrint(nullptr, TLetterKind::Penalty, true, -1);
}

TEST_F(LetterReport, ALongLetterCountsItsOwnPagesFromTheSecond)
{
    DbSettings.Penalty_InitComment = QStringLiteral("Riadok úvodného textu.\n").repeated(30);
    TShownReports shown;
    OnNextModal([](QDialog *dialog) { qobject_cast<TfrxLetter *>(dialog)->btnPreview->click(); });
    ExecuteLetterPrint(nullptr, TLetterKind::Penalty, true, -1);
    ASSERT_EQ(shown.Previewed.size(), 1u);
    const TPreparedReport &report = shown.Previewed[0];
    const QString dump = DumpPreparedReport(report);
    // Each of the two letters: its first page without the header, its second "Strana 2".
    ASSERT_EQ(report.PageCount(), 4) << dump.toStdString();
    EXPECT_EQ(dump.count(QStringLiteral("/ Strana 2\"")), 2);
    EXPECT_EQ(dump.count(QStringLiteral("/ Strana")), 2);
    EXPECT_TRUE(
        dump.contains(QStringLiteral("p2 text 10.0 10.0 190.0x5.0 \"Byt číslo: 1 - Peter Horváth / Strana 2\"")));
}

TEST_F(LetterReport, ThePrintMenuTakesTheSelectedDocumentOfItsKind)
{
    TdlgPenalization dialog;
    TShownReports shown;
    struct Case {
        bool Reminder;
        TNodeData Selected;
        bool SelectedChosen;
    } const cases[] = {
        {true, {nkReminder, 0, 0}, true},
        {false, {nkPenalty, 0, 0}, true},
        {true, {nkPenalty, 0, 0}, false}, // a notice selected: all reminders of the latest date
    };
    for (Case c : cases) {
        c.Selected.Id = c.Selected.Kind == nkReminder ? ReminderId : NoticeId;
        OnNextModal([&](QDialog *d) {
            auto *frx = qobject_cast<TfrxLetter *>(d);
            ASSERT_NE(frx, nullptr);
            EXPECT_EQ(frx->rbtnSelected->isChecked(), c.SelectedChosen);
            frx->btnPreview->click();
        });
        dialog.OnPrint(c.Reminder, true, c.Selected);
    }
    ASSERT_EQ(shown.Previewed.size(), 3u);
    EXPECT_EQ(shown.Previewed[0].PageCount(), 1);
    EXPECT_EQ(shown.Previewed[0].name, QStringLiteral("Upomienka"));
    EXPECT_EQ(shown.Previewed[1].name, QStringLiteral("Penále"));
    EXPECT_EQ(shown.Previewed[2].PageCount(), 2);
}

} // namespace
