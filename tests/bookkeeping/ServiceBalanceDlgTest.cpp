// The dialogs of the service and purpose balances over a journal tab's
// lists: the view's caption, the service choice kept by "Náhľad", the
// summary and the detailed report, and clicks in the summary's preview.

#include "bookkeeping/reports/ServiceBalanceDlg.h"
#include "ServiceBalanceFixture.h"
#include "bookkeeping/journal/BookEntriesTab.h"
#include "bookkeeping/reports/PurposeBalanceDlg.h"
#include "core/report/ReportDump.h"
#include "core/report/ReportPageView.h"
#include "core/report/ReportPreview.h"
#include "core/ui/DatePicker.h"
#include "db/DBGlobal.h"
#include "db/FixedRows.h"
#include "db/Transaction.h"
#include "db/tables/Accounts.h"
#include "tests/support/AgendaFixture.h"
#include "tests/support/BusyMachineWait.h"
#include "tests/support/CaughtMessages.h"
#include "tests/support/KeyboardReach.h"
#include "tests/support/ModalDialog.h"
#include "tests/support/OpenedYearScope.h"
#include "tests/support/PurposeRows.h"
#include "tests/support/ReportPagePicture.h"
#include "tests/support/Screenshot.h"
#include "tests/support/ServiceRows.h"
#include "tests/support/ShownReports.h"
#include "tests/support/TestDatabase.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>

using namespace SbFixture;

namespace {
QString SdTitleOf(const TPreparedReport &report)
{
    return report.name;
}
} // namespace

// Runs through several dialogs on one database, because the stored service must pass from one
// dialog to the next. The steps build on each other: first nothing is stored, then heat, and the
// last dialog must leave heat in place.
TEST(ServiceBalanceDlg, ChoosesTheViewAndKeepsTheServiceOfThePreview)
{
    TTestDatabase db(TTestDatabase::Schema::SingleEntry);
    TCaughtMessages messages;
    // While this object lives, the reports end up in its Previewed and Printed lists, where the
    // test can read them after the dialog's button was clicked.
    TShownReports shown;
    const TOpenedYear opened(2008);
    const TJournal j = Journal2008();
    const TServiceReportSources sources = j.Sources();
    // The flag chooses between the view by date and the view by period; the caption beside the
    // first date field is what tells them apart.
    const struct {
        bool DateView;
        const char *Label;
    } views[] = {{true, "Účt. obdobie"}, {false, "Za obdobie"}};
    for (const auto &v : views) {
        TfrxServiceBalance dialog(TReportMode::Preview, v.DateView, sources);
        EXPECT_EQ(dialog.lbFromPeriod->text(), QString::fromUtf8(v.Label));
        EXPECT_TRUE(dialog.rbtnServiceBalance->isChecked());
        // The summary covers the services together, so the choice of one service is disabled until
        // the detailed report is chosen.
        EXPECT_FALSE(dialog.cboxService->isEnabled());
        // No stored service: the first one.
        EXPECT_EQ(dialog.cboxService->currentText(), QStringLiteral("Fond opráv"));
        dialog.btnPreview->click();
    }
    // Stops the test before the list is indexed. The reports stand in the order of the views, so
    // index 1 is the view by period.
    ASSERT_EQ(shown.Previewed.size(), 2u);
    EXPECT_EQ(SdTitleOf(shown.Previewed[0]), QStringLiteral("Príjmy a výdavky služieb"));
    // No date was set, so this is the default period: the whole of the opened year.
    EXPECT_TRUE(DumpPreparedReport(shown.Previewed[1]).contains(QStringLiteral("\"Za obdobie:  01 - 12 / 2008\"")));

    // The detailed report of the chosen service, kept for the next time.
    {
        TfrxServiceBalance dialog(TReportMode::Preview, true, sources);
        dialog.rbtnServiceEconomy->setChecked(true);
        EXPECT_TRUE(dialog.cboxService->isEnabled());
        // The entry is found by its text, so the test does not depend on the order of the services
        // in the box.
        dialog.cboxService->setCurrentIndex(dialog.cboxService->findText(QStringLiteral("Teplo")));
        SaveScreenshot(dialog, "service-balance-dialog.png");
        dialog.btnPreview->click();
    }
    // The default -1 would come back if nothing had been stored, so the comparison also proves
    // that the preview wrote the setting.
    EXPECT_EQ(dmDBGlobal->GetSysInteger(QStringLiteral("ServEcon_ServiceId"), -1), KHeat);
    ASSERT_EQ(shown.Previewed.size(), 3u);
    EXPECT_EQ(SdTitleOf(shown.Previewed[2]), QStringLiteral("Príjmy a výdavky služby"));
    EXPECT_TRUE(DumpPreparedReport(shown.Previewed[2]).contains(QStringLiteral("\"Teplo\"")));
    {
        // This dialog is opened for printing and with the other view, and still starts with heat:
        // both views share one stored service.
        TfrxServiceBalance dialog(TReportMode::Print, false, sources);
        EXPECT_EQ(dialog.cboxService->currentText(), QStringLiteral("Teplo"));
        dialog.rbtnServiceEconomy->setChecked(true);
        // Chooses the lift, so that a print which stored its service would change the setting and
        // show in the check below.
        dialog.cboxService->setCurrentIndex(dialog.cboxService->findText(QStringLiteral("Výťah")));
        dialog.btnPrint->click();
    }
    // Printing keeps no choice.
    EXPECT_EQ(dmDBGlobal->GetSysInteger(QStringLiteral("ServEcon_ServiceId"), -1), KHeat);
    // Printed reports are kept apart from the previewed ones, so the list holds this one report.
    ASSERT_EQ(shown.Printed.size(), 1u);
    EXPECT_TRUE(DumpPreparedReport(shown.Printed[0]).contains(QStringLiteral("\"Výťah\"")));
    EXPECT_TRUE(messages.Messages.empty());
}

// Tab reaches every enabled control; Down in the radio group chooses the
// detail, and the service then takes its turn.
TEST(ServiceBalanceDlg, TheKeyboardReachesEveryEnabledControl)
{
    TTestDatabase db(TTestDatabase::Schema::SingleEntry);
    const TOpenedYear opened(2008);
    const TJournal j = Journal2008();
    TfrxServiceBalance dialog(TReportMode::Preview, true, j.Sources());
    dialog.show();
    dialog.activateWindow();
    // Keyboard focus moves as it does for a user once the window is active, so the test waits for
    // that and stops if the time runs out.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog, KBusyMachineWaitMs));
    for (const bool detail : {false, true}) {
        // Both walks start from the same control, whatever had the focus at the end of the
        // previous pass.
        dialog.dtFromPeriod->setFocus();
        const std::vector<QWidget *> reached = TabWalk();
        // Tab stops at the checked button of a radio group and passes by the other, so the
        // expected button changes with the pass. The casts give the list one element type, which a
        // braced list in a range loop needs.
        for (QWidget *w : {static_cast<QWidget *>(dialog.chkbxToPeriod), static_cast<QWidget *>(dialog.dtToPeriod),
                           static_cast<QWidget *>(detail ? dialog.rbtnServiceEconomy : dialog.rbtnServiceBalance),
                           static_cast<QWidget *>(dialog.btnPreview), static_cast<QWidget *>(dialog.btnPrint),
                           static_cast<QWidget *>(dialog.btnCancel)})
            EXPECT_TRUE(TabReaches(reached, w)) << detail << " " << w->objectName().toStdString();
        // The service box must be reached exactly when the detail is chosen. With the summary it
        // is disabled, and Tab skips it.
        EXPECT_EQ(TabReaches(reached, dialog.cboxService), detail);
        if (!detail) {
            dialog.rbtnServiceBalance->setFocus();
            // An arrow key in a radio group moves the focus and checks the next button. The
            // assertion follows because the second pass is meaningless unless the detail is
            // chosen.
            QTest::keyClick(dialog.rbtnServiceBalance, Qt::Key_Down);
            ASSERT_TRUE(dialog.rbtnServiceEconomy->isChecked());
        }
    }
}

// Calls the click handler directly with the tags of the summary; the real mouse click on the page
// is tested further below.
TEST(ServiceBalanceDlg, AClickInTheSummaryOpensTheDetailOfTheServiceOrPart)
{
    TTestDatabase db(TTestDatabase::Schema::SingleEntry);
    TShownReports shown;
    const TOpenedYear opened(2008);
    const TJournal j = Journal2008();
    TfrxServiceBalance dialog(TReportMode::Preview, false, j.Sources());
    dialog.dtFromPeriod->SetDate(Day(2008, 4, 1));
    // Without an end the period is the single month of the start, which the reports print as 04 /
    // 2008.
    dialog.chkbxToPeriod->setChecked(false);
    dialog.btnPreview->click();
    ASSERT_EQ(shown.Previewed.size(), 1u);
    // The tags the summary printed, clicked one after the other.
    QStringList tags;
    // Several items of a line can carry the same tag, so repeated ones are left out. The tags are
    // copied in printing order, which lets them be matched with the names by index while further
    // reports are added to the list.
    for (const TPreparedItem &item : shown.Previewed[0].pages.at(0).items)
        if (!item.tag.isEmpty() && !tags.contains(item.tag))
            tags << item.tag;
    // Six tags for six names: the loop below uses one index for both, so the count must agree
    // before it runs.
    ASSERT_EQ(tags.size(), 6);
    const char *names[] = {"Teplo",          "Výťah",     "Výťah - (Nečlenené)", "Výťah - Strojovňa",
                           "Výťah - Kabína", "Fond opráv"};
    for (int k = 0; k < tags.size(); ++k) {
        // The handler returns false for a known tag too; whether it worked shows in the number of
        // reports. After click k there are the summary and k + 1 details, so k + 2 in all.
        EXPECT_FALSE(dialog.PreviewClicked(tags[k])) << tags[k].toStdString();
        ASSERT_EQ(shown.Previewed.size(), static_cast<size_t>(k) + 2);
        const QString detail = DumpPreparedReport(shown.Previewed.back());
        EXPECT_TRUE(detail.contains(QStringLiteral("\"%1\"").arg(QString::fromUtf8(names[k])))) << names[k];
        EXPECT_TRUE(detail.contains(QStringLiteral("\"Za obdobie:  04 / 2008\""))) << names[k];
    }
    // The whole lift with its balances, the cabin without.
    EXPECT_TRUE(DumpPreparedReport(shown.Previewed[2]).contains(QStringLiteral("\"Na začiatku obdobia 04 / 2008\"")));
    // Report 0 is the summary, so name k stands at k + 1: index 2 is the whole lift and index 5
    // the cabin.
    EXPECT_FALSE(DumpPreparedReport(shown.Previewed[5]).contains(QStringLiteral("Na začiatku obdobia")));
    // A tag of another form opens nothing: the count stays at 1 summary + 6 details = 7.
    EXPECT_FALSE(dialog.PreviewClicked(QStringLiteral("other")));
    EXPECT_EQ(shown.Previewed.size(), 7u);
}

TEST(PurposeBalanceDlg, PreviewsThePurposesOfTheDatabase)
{
    TTestDatabase db(TTestDatabase::Schema::SingleEntry);
    TCaughtMessages messages;
    TShownReports shown;
    const TOpenedYear opened(2008);
    const TJournal j = Journal2008();
    TfrxPurposeBalance dialog(TReportMode::Preview, j.Sources());
    EXPECT_EQ(dialog.objectName(), QStringLiteral("frxPurposeBalance"));
    // This dialog takes no flag for the view and carries the caption of the view by date.
    EXPECT_EQ(dialog.lbFromPeriod->text(), QStringLiteral("Účt. obdobie"));
    // The period may start before the opened year, so the lower limit of the date field must lie
    // earlier than 1 January 2008.
    EXPECT_LT(dialog.dtFromPeriod->MinDate(), Day(2008, 1, 1));
    dialog.btnPreview->click();
    ASSERT_EQ(shown.Previewed.size(), 1u);
    const QString dump = DumpPreparedReport(shown.Previewed[0]);
    EXPECT_TRUE(dump.contains(QStringLiteral("\"Priebežné položky\"")));
    // The untouched dates cover the opened year and print as days, where the period view prints
    // months.
    EXPECT_TRUE(dump.contains(QStringLiteral("\"Účt. obdobie:  01.01. - 31.12.2008\""))) << dump.toStdString();
    EXPECT_TRUE(messages.Messages.empty());
}

// In a new file the purposes count the owners' advances: a cash book of an
// advance of 100,00 for the heating, interest of 5,00 and repairs of 40,00.
TEST(PurposeBalanceDlg, ANewFileCountsTheOwnersAdvances)
{
    TTestDatabase db(TTestDatabase::Schema::SingleEntry);
    constexpr int32_t interest = 40;
    // The group of each purpose is looked up by its direction, so the test does not tie itself to
    // the group numbers of a new file. Taking min() gives a single row even when several groups
    // fit. The ids are fixed, because the journal entries below refer to them.
    db.Exec({QStringLiteral("insert into Purposes (PurposeId, AccountGroupId, Name, IsAdvancePayment, "
                            "IsStatementPayment, Sequence) select %1, min(AccountGroupId), 'Úroky z vkladov', 0, 0, 9 "
                            "from AccountGroups where AccountGroupId > 5 and IsIncome = 1")
                 .arg(interest),
             QStringLiteral("insert into Purposes (PurposeId, AccountGroupId, Name, IsAdvancePayment, "
                            "IsStatementPayment, Sequence) select %1, min(AccountGroupId), 'Opravy', 0, 0, 9 "
                            "from AccountGroups where AccountGroupId > 5 and IsIncome = 0")
                 .arg(KRepairs)});
    TCaughtMessages messages;
    TShownReports shown;
    const TOpenedYear opened(2008);
    TJournal j;
    // The advance gets its sum through a split for the heating; the other two have no splits and
    // carry their sums in Payment.
    j.Add(0, true, fpAdvancePayment, Day(2008, 3, 5), Day(2008, 3, 1), {{KHeat, 100}});
    j.Add(0, true, interest, Day(2008, 3, 31), NullDate, {}).Payment = 5;
    j.Add(0, false, KRepairs, Day(2008, 4, 2), NullDate, {}).Payment = 40;
    TfrxPurposeBalance dialog(TReportMode::Preview, j.Sources());
    dialog.btnPreview->click();
    ASSERT_EQ(shown.Previewed.size(), 1u);
    // This refers to the items inside the caught report, so no other report should be previewed
    // before its last use.
    const std::vector<TPreparedItem> &items = shown.Previewed[0].pages.at(0).items;
    // Finds a text and gives the one n items later, which works because the cells of a line follow
    // each other in the list. When the text is missing, at equals the end, the distance is 0, and
    // "(none)" comes back instead of a read past the end.
    const auto after = [&](const char *text, int n) {
        const auto at = std::find_if(items.begin(), items.end(),
                                     [&](const TPreparedItem &i) { return i.text == QString::fromUtf8(text); });
        return items.end() - at > n ? (at + n)->text : QStringLiteral("(none)");
    };
    EXPECT_EQ(after("Služby - (Zálohy od vlastníkov)", 1), QStringLiteral("100,00"));
    EXPECT_EQ(after("Úroky z vkladov", 1), QStringLiteral("5,00"));
    EXPECT_EQ(after("Opravy", 1), QStringLiteral("40,00"));
    // The income is 100 + 5 = 105, the expense 40 and the difference 105 - 40 = 65, read as the
    // first, second and third item after the label.
    EXPECT_EQ(after("CELKOM", 1), QStringLiteral("105,00"));
    EXPECT_EQ(after("CELKOM", 2), QStringLiteral("40,00"));
    EXPECT_EQ(after("CELKOM", 3), QStringLiteral("65,00"));
    EXPECT_TRUE(messages.Messages.empty());
    SaveScreenshot(ReportPagePicture(shown.Previewed[0].pages.at(0)), "purpose-balance-new-file.png");
}

TEST(ServiceBalanceDlg, TheJournalTabsOpenTheBalancesFromTheirReportMenus)
{
    // The mode and the schema go together in each case. The last flag says whether the menu offers
    // the balance of purposes, which is expected in single entry and not in double entry.
    const struct {
        TTestDatabase::Schema Schema;
        TBookkeeping Mode;
        bool PurposeBalance;
    } modes[] = {{TTestDatabase::Schema::SingleEntry, TBookkeeping::SingleEntry, true},
                 {TTestDatabase::Schema::DoubleEntry, TBookkeeping::DoubleEntry, false}};
    for (const auto &m : modes) {
        TTestDatabase db(m.Schema);
        TShownReports shown;
        TfrmBookEntries tab(m.Mode);
        QStringList items;
        for (QAction *a : tab.popupPreview->actions())
            items << a->text();
        EXPECT_EQ(items.contains(QStringLiteral("ÚČT - Príjmy a výdavky účtovných položiek")), m.PurposeBalance);
        // The next check reads the items at positions 1 and 2, so at least three must exist.
        ASSERT_GE(items.size(), 3);
        EXPECT_EQ(items.mid(1, 2), (QStringList{QStringLiteral("OKU - Príjmy a výdavky služieb (Obdobie)"),
                                                QStringLiteral("OKU - Príjmy a výdavky služieb (Dátum)")}));
        bool opened = false;
        // The handler must be registered before the action is triggered, because the modal dialog
        // holds up the trigger until it is closed. The handler cancels it, and the flag proves
        // that the dialog really opened.
        OnNextModal([&](TfrxServiceBalance *report) {
            EXPECT_EQ(report->lbFromPeriod->text(), QStringLiteral("Účt. obdobie"));
            opened = true;
            report->btnCancel->click();
        });
        // The menu is not popped up in the test, so the signal is sent by hand; whatever the tab
        // does on it is then done before the action runs, as for a user.
        emit tab.popupPreview->aboutToShow();
        tab.actnServiceBalanceDateFrx->trigger();
        EXPECT_TRUE(opened);
    }
}

// No TShownReports is created here, so real preview windows open. The two modal dialogs are
// nested: the click inside the summary opens the detail, and the detail closes before the summary
// does.
TEST(ServiceBalanceDlg, AClickOnAPartInThePreviewOpensItsDetailOverTheSummary)
{
    TTestDatabase db(TTestDatabase::Schema::SingleEntry);
    const TOpenedYear opened(2008);
    const TJournal j = Journal2008();
    TfrxServiceBalance dialog(TReportMode::Preview, true, j.Sources());
    QString detail;
    bool summaryShown = false;
    OnNextModal([&](TfrmReportPreview *summary) {
        summaryShown = true;
        const TPreparedItem *cabin = nullptr;
        // The summary prints the bare name of the part, while the title of the detail joins it to
        // the lift: "Výťah - Kabína".
        for (const TPreparedItem &item : summary->Report().pages.at(0).items)
            if (item.text == QStringLiteral("Kabína"))
                cabin = &item;
        ASSERT_NE(cabin, nullptr);
        // Registered inside the first handler and before the click, so that it meets the second
        // preview. The text is taken before reject(), while the report is still there.
        OnNextModal([&](TfrmReportPreview *preview) {
            detail = DumpPreparedReport(preview->Report());
            preview->reject();
        });
        TReportPageView *view = summary->PageView();
        // The page items are measured in millimetres and the mouse in pixels of the view, so the
        // middle of the cell is multiplied by the view's scale.
        QTest::mouseClick(view, Qt::LeftButton, {}, (cabin->rect.center() * view->PixelsPerMm()).toPoint());
        summary->reject();
    });
    dialog.btnPreview->click();
    EXPECT_TRUE(summaryShown);
    EXPECT_TRUE(detail.contains(QStringLiteral("\"Výťah - Kabína\""))) << detail.toStdString();
    EXPECT_TRUE(detail.contains(QStringLiteral("\"V-005\"")));
}

namespace {

// A double-entry database of 2011 with the heating's vouchers: an owner's
// advance, the statements' rounding (its own purpose 10), a purchase and a
// receipt booked to the heating, read by the voucher journal tab.
class ServiceBalanceDoubleEntry : public TAgendaTest {
protected:
    // The base fixture asks for the schema through this override, so the vouchers can be written
    // to a double-entry database.
    TTestDatabase::Schema DbSchema() const override { return TTestDatabase::Schema::DoubleEntry; }

    // Writes one voucher with one split that takes its full amount. FromPeriod is the same as the
    // date of the entry, so the view by date and the view by period pick the same vouchers.
    static void Voucher(int32_t type, int32_t account, bool income, int32_t purpose, TDateTime date, int32_t serviceId,
                        double amount, const QString &description)
    {
        TBookEntryRec e;
        e.BookEntryId = -1;
        e.VoucherTypeId = type;
        e.BankAccountId = account;
        e.IsIncome = income;
        e.EntryDate = date;
        e.FromPeriod = date;
        e.ToPeriod = NullDate;
        e.PurposeId = purpose;
        e.PartnerId = e.OwnerId = e.LiabilityId = e.ReceivableId = -1;
        e.Payment = amount;
        e.Description = description;
        TCommitted tx;
        // The entry goes first: it starts with the id -1, and the split needs the id that the
        // insert puts into the record.
        InsertDBookEntry(tx, e);
        InsertServicePayment(tx, {e.BookEntryId, serviceId, amount});
    }
    // The texts printed on the line of the tagged name, left to right.
    static QStringList LineOf(const TPreparedReport &report, const QString &tag)
    {
        QStringList texts;
        for (const TPreparedItem &name : report.pages.at(0).items) {
            if (name.tag != tag || !texts.isEmpty())
                continue;
            for (const TPreparedItem &item : report.pages.at(0).items)
                if (qAbs(item.rect.top() - name.rect.top()) < 0.01 && !item.text.isEmpty())
                    texts << item.text;
        }
        return texts;
    }
};

} // namespace

TEST_F(ServiceBalanceDoubleEntry, TheVoucherJournalSumsItsVouchersByPurpose)
{
    const TServiceRec heat = AService(1, QStringLiteral("Teplo"), 1);
    // The purposes are made for 4 and 5, the same numbers that the vouchers below pass as their
    // type.
    const int32_t purchase = ADPurpose(4, QStringLiteral("Drobný nákup")).PurposeId;
    const int32_t rent = ADPurpose(5, QStringLiteral("Nájomné")).PurposeId;
    // One voucher for each column: advance 100, rounding 0.03, expense 40, income 12. The fifth,
    // dated 1 April, lies one day after the period and would turn the expense into 47 if the end
    // were counted wrongly.
    Voucher(3, 0, true, 2, EncodeDate(2011, 3, 10), heat.ServiceId, 100, QStringLiteral("Záloha marec"));
    Voucher(5, -2, true, 10, EncodeDate(2011, 3, 31), heat.ServiceId, 0.03, QStringLiteral("Centové vyrovnanie"));
    Voucher(4, 0, false, purchase, EncodeDate(2011, 3, 15), heat.ServiceId, 40, QStringLiteral("Ventily"));
    Voucher(5, -2, true, rent, EncodeDate(2011, 3, 20), heat.ServiceId, 12, QStringLiteral("Nájom kotolne"));
    Voucher(4, 0, false, purchase, EncodeDate(2011, 4, 1), heat.ServiceId, 7, QStringLiteral("Apríl"));
    TShownReports shown;
    TfrmBookEntries tab(TBookkeeping::DoubleEntry);
    // The vouchers are written before this call, so that the tab finds them when it is activated.
    tab.Activate();
    // Opens the dialog from the tab, limits it to March 2011 and previews. The handler comes
    // before the trigger, since the trigger waits for the dialog to close.
    const auto preview = [&](QAction *action, bool detail) {
        OnNextModal([&](TfrxServiceBalance *report) {
            report->dtFromPeriod->SetDate(EncodeDate(2011, 3, 1));
            report->chkbxToPeriod->setChecked(false);
            // For the summary this passes false to a button that is not checked, which leaves the
            // default choice as it is.
            report->rbtnServiceEconomy->setChecked(detail);
            report->btnPreview->click();
        });
        emit tab.popupPreview->aboutToShow();
        action->trigger();
    };
    // Income, expense, difference, advances, settlements (the rounding).
    const QStringList heatLine{"Teplo", "12,00", "40,00", "72,03", "100,00", "0,03"};
    // Both views must give the same line. The difference includes the advances and the
    // settlements: 12 - 40 + 100 + 0.03 = 72.03.
    for (QAction *action : {tab.actnServiceBalanceDateFrx, tab.actnServiceBalancePeriodFrx}) {
        preview(action, false);
        ASSERT_FALSE(shown.Previewed.empty());
        // The tag names the service and then the part; -1 means the service as a whole.
        EXPECT_EQ(LineOf(shown.Previewed.back(), QStringLiteral("service:%1:-1").arg(heat.ServiceId)), heatLine)
            << action->text().toStdString();
    }
    // The detail lists the purchase and the receipt, neither the advance nor
    // the rounding.
    preview(tab.actnServiceBalanceDateFrx, true);
    // Two summaries from the loop and this detail make three reports.
    ASSERT_EQ(shown.Previewed.size(), 3u);
    const QString detail = DumpPreparedReport(shown.Previewed.back());
    EXPECT_TRUE(detail.contains(QStringLiteral("\"Ventily\""))) << detail.toStdString();
    EXPECT_TRUE(detail.contains(QStringLiteral("\"Nájom kotolne\"")));
    // The first two are missing because of their purpose, the last because of its date.
    for (const char *absent : {"Záloha marec", "Centové vyrovnanie", "Apríl"})
        EXPECT_FALSE(detail.contains(QString::fromUtf8(absent))) << absent;
    // The detail must end with the same difference as the summary. The listed receipt and purchase
    // alone would give 12 - 40 = -28, so the advance and the rounding still count without being
    // listed.
    EXPECT_TRUE(detail.contains(QStringLiteral("\"72,03\"")));
}
