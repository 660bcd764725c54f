// The setup dialogs of the reminder and penalty notice letters driven as
// the user does (pages, fees, reset, refusals, posting, Cancel), the
// settings table after OK, and where they open from: the print dialog's
// "Nastavenia..." and the penalization setup's "Upomienky..." / "Penále...".

#include "core/base/StringTable.h"
#include "core/report/ReportDump.h"
#include "core/state/DbSettings.h"
#include "core/ui/PageControl.h"
#include "core/ui/SlovakLook.h"
#include "receivables/penalization/PenalizationSetupDlg.h"
#include "receivables/penalization/PenaltyAccountingDlg.h"
#include "receivables/penalization/letters/LetterReportDlg.h"
#include "receivables/penalization/letters/PenaltySetupDlg.h"
#include "receivables/penalization/letters/ReminderSetupDlg.h"
#include "tests/receivables/PenalIssuingFixture.h"
#include "tests/receivables/PenalizationSetupFixture.h"
#include "tests/support/BusyMachineWait.h"
#include "tests/support/KeyboardReach.h"
#include "tests/support/ModalDialog.h"
#include "tests/support/PdfText.h"
#include "tests/support/ReportPagePicture.h"
#include "tests/support/Screenshot.h"
#include "tests/support/ShownReports.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTest>

namespace {

// Adds two helpers to the settings fixture, which answers message boxes with Answer, collects them
// in Messages and reads numeric settings with Stored().
class LetterSetupDialog : public TSettingsDialogTest {
protected:
    // Reads the settings table, not the DbSettings object in memory. The fallback "(none)" keeps a
    // key that was never written apart from one stored as an empty text.
    static QString StoredText(const char *key)
    {
        return dmDBGlobal->GetSysString(QLatin1String(key), QStringLiteral("(none)"));
    }
    // Sends key presses to the focused field, so the text goes in at the cursor and passes the
    // field's own key handling, whereas setText would replace the whole content at once.
    static void Type(QWidget *field, const QString &text)
    {
        field->setFocus();
        QTest::keyClicks(field, text);
    }
};

TEST_F(LetterSetupDialog, ReminderSetupShowsThePagesChecksThemInOrderAndStoresEveryLevel)
{
    ApplySlovakLook(*qobject_cast<QApplication *>(QCoreApplication::instance()));
    TdlgReminderSetup dialog;
    dialog.show();
    // The checks of visibility and focus below need a window that is really on screen, so the test
    // stops here if it never appears.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog, KBusyMachineWaitMs));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Nastavenie Upomienok"));
    EXPECT_EQ(dialog.pgctrlReminders->ActivePageIndex(), 0);
    EXPECT_EQ(dialog.edReminderCount->text(), QStringLiteral("3"));
    EXPECT_FALSE(dialog.lbReminderCount->isVisible());
    // Levels are counted from 1, while Pages and the page control count from 0; hence level - 1
    // throughout the loop.
    for (int level = 1; level <= 3; ++level) {
        const TReminderPage &p = dialog.Pages[level - 1];
        const TReminderLevel d = DefaultReminderLevel(level);
        EXPECT_EQ(dialog.pgctrlReminders->PageCaption(level - 1), QStringLiteral("%1. upomienka").arg(level));
        EXPECT_EQ(p.edTitle->text(), d.Title);
        // The default texts break lines with CR LF but the memo returns a bare LF, so the expected
        // text is converted first. The conversion works on a copy because replace() changes the
        // string it is called on.
        EXPECT_EQ(p.memoFinalComment->toPlainText(), QString(d.FinalComment).replace(QStringLiteral("\r\n"), "\n"));
        // The reset is offered only on a page whose texts differ from the defaults.
        EXPECT_FALSE(p.btnReset->isEnabled()) << level;
        // No fee: the box unticked, the edit masked and disabled with its
        // currency and posting.
        EXPECT_FALSE(p.chkbxReminderFee->isChecked());
        EXPECT_FALSE(p.edReminderFee->isEnabled());
        EXPECT_EQ(p.edReminderFee->echoMode(), QLineEdit::NoEcho);
        EXPECT_FALSE(p.btnAccounting->isEnabled());
        EXPECT_EQ(p.lbCurrency->text(), QStringLiteral("€"));
        EXPECT_EQ(p.edTitle->maxLength(), 42);
    }

    // The counter shows one to three pages and is not stored.
    dialog.udReminderCount->setValue(1);
    EXPECT_FALSE(dialog.pgctrlReminders->TabBar()->isTabVisible(1));
    EXPECT_FALSE(dialog.pgctrlReminders->TabBar()->isTabVisible(2));
    dialog.udReminderCount->setValue(2);
    EXPECT_TRUE(dialog.pgctrlReminders->TabBar()->isTabVisible(1));
    EXPECT_FALSE(dialog.pgctrlReminders->TabBar()->isTabVisible(2));

    // Level 1: a trailing blank offers the reset; No keeps, Yes puts the
    // defaults back.
    TReminderPage &one = dialog.Pages[0];
    // One blank at the end already counts as a changed text, and it enables the reset on its own
    // page only.
    Type(one.edTitle, QStringLiteral(" "));
    EXPECT_TRUE(one.btnReset->isEnabled());
    EXPECT_FALSE(dialog.Pages[1].btnReset->isEnabled());
    // The answer has to be set before the click, because the question is asked and answered while
    // click() is still running.
    Answer = TMsgResult::No;
    one.btnReset->click();
    ASSERT_EQ(Messages.size(), 1u);
    EXPECT_EQ(Messages[0].Caption, QStringLiteral("Potvrdenie"));
    EXPECT_EQ(Messages[0].Text, QStringLiteral("Naozaj chcete nahradiť všetky texty predvolenými?   "));
    EXPECT_EQ(Messages[0].Icon, TMsgIcon::Warning);
    EXPECT_EQ(Messages[0].DefaultButton, TMsgResult::No);
    EXPECT_TRUE(one.btnReset->isEnabled());
    // The box is unticked before the confirmed reset, which then shows that the reset brings back
    // the texts but not the state of the boxes.
    one.chkbxInitComment->click();
    EXPECT_FALSE(one.memoInitComment->isEnabled());
    Answer = TMsgResult::Yes;
    one.btnReset->click();
    EXPECT_EQ(one.edTitle->text(), DefaultReminderLevel(1).Title);
    EXPECT_FALSE(one.btnReset->isEnabled());
    EXPECT_FALSE(one.chkbxInitComment->isChecked()); // the boxes stay
    // Typed with a bare LF; the check of the stored value below expects CR LF.
    one.memoFinalComment->setPlainText(QStringLiteral("Dlh uhraďte pod VS <VS>.\nĎakujeme."));

    // Level 2 charges 12,345; level 1's fee is typed but not ticked.
    one.chkbxReminderFee->click();
    one.edReminderFee->setText(QStringLiteral("40"));
    one.chkbxReminderFee->click();
    EXPECT_EQ(one.edReminderFee->echoMode(), QLineEdit::NoEcho);
    TReminderPage &two = dialog.Pages[1];
    two.chkbxReminderFee->click();
    EXPECT_TRUE(two.edReminderFee->isEnabled());
    EXPECT_EQ(two.edReminderFee->echoMode(), QLineEdit::Normal);
    EXPECT_TRUE(two.btnAccounting->isEnabled());
    two.edReminderFee->clear();
    // Three decimals are typed on purpose: the fee is stored as a whole number of hundredths, so
    // 12,345 is rounded to 12,35 and kept as 1235.
    Type(two.edReminderFee, QStringLiteral("12,345"));

    // Level 3's blank title is refused on its page, shown again although
    // the counter hid it; nothing is stored.
    dialog.Pages[2].edTitle->setText(QStringLiteral("  "));
    // The messages are cleared before each OK, so the count below covers that click alone.
    Messages.clear();
    dialog.btnOK->click();
    ASSERT_EQ(Messages.size(), 1u);
    EXPECT_EQ(Messages[0].Caption, SCaptionWriteRefused);
    EXPECT_TRUE(Messages[0].Text.contains(QStringLiteral("Názov zostavy")));
    EXPECT_TRUE(Messages[0].Text.contains(SEnterSomeValue));
    EXPECT_EQ(dialog.pgctrlReminders->ActivePageIndex(), 2);
    EXPECT_TRUE(dialog.pgctrlReminders->TabBar()->isTabVisible(2));
    // Asks the dialog for its focus widget, not the application, so the check doesn't depend on
    // the window being the active one.
    EXPECT_EQ(dialog.focusWidget(), dialog.Pages[2].edTitle);
    EXPECT_TRUE(dialog.isVisible());
    // Level 1 is valid and its text was changed, but it isn't stored either: one refused page
    // keeps the whole dialog from writing.
    EXPECT_EQ(StoredText("Reminder1_FinalComment"), QStringLiteral("(none)"));

    // A ticked fee of 0 on level 2 comes before level 3's title.
    two.edReminderFee->setText(QStringLiteral("0"));
    Messages.clear();
    dialog.btnOK->click();
    ASSERT_EQ(Messages.size(), 1u);
    EXPECT_TRUE(Messages[0].Text.contains(QStringLiteral("Poplatok za vystavenie upomienky")));
    EXPECT_TRUE(Messages[0].Text.contains(SEnterPositiveNumber));
    EXPECT_EQ(dialog.pgctrlReminders->ActivePageIndex(), 1);
    // The refused amount is left selected, so the next key typed replaces it.
    EXPECT_EQ(two.edReminderFee->selectedText(), QStringLiteral("0"));
    two.edReminderFee->setText(QStringLiteral("12,345"));
    dialog.Pages[2].edTitle->setText(QStringLiteral("Posledná výzva"));
    dialog.pgctrlReminders->SetActivePageIndex(1, false);
    SaveScreenshot(dialog, QStringLiteral("reminder-setup.png"));
    dialog.btnOK->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);

    // Level 1 stores 0 although 40 was typed, because its box isn't ticked.
    EXPECT_EQ(Stored("Reminder1_Fee"), 0);
    EXPECT_EQ(Stored("Reminder2_Fee"), 1235);
    EXPECT_EQ(Stored("Reminder3_Fee"), 0);
    EXPECT_EQ(Stored("Reminder1_InitCommentVisible"), 0);
    EXPECT_EQ(StoredText("Reminder1_FinalComment"), QStringLiteral("Dlh uhraďte pod VS <VS>.\r\nĎakujeme."));
    // Level 2's title was never touched and is stored all the same: OK writes the levels in full,
    // not just what changed.
    EXPECT_EQ(StoredText("Reminder2_Title"), DefaultReminderLevel(2).Title);
    EXPECT_EQ(StoredText("Reminder3_Title"), QStringLiteral("Posledná výzva"));
    // After OK the settings in memory have to agree with the table, since the letters printed next
    // take their texts from there.
    EXPECT_EQ(DbSettings.Reminder2_Fee, 1235);
    EXPECT_EQ(DbSettings.Reminder3_Title, QStringLiteral("Posledná výzva"));
    EXPECT_FALSE(DbSettings.Reminder1_InitCommentVisible);

    // Shown again: the fee with two decimals, the stored text unchanged by
    // its line breaks, so no reset is offered on level 2.
    TdlgReminderSetup again;
    EXPECT_TRUE(again.Pages[1].chkbxReminderFee->isChecked());
    EXPECT_EQ(again.Pages[1].edReminderFee->text(), QStringLiteral("12,35"));
    EXPECT_FALSE(again.Pages[1].btnReset->isEnabled());
    EXPECT_TRUE(again.Pages[2].btnReset->isEnabled());
}

TEST_F(LetterSetupDialog, CancelAndTheDatabasesRefusalChangeNothing)
{
    // A copy, not a reference, so that it keeps the old values to compare with at the end.
    const TDbSettings before = DbSettings;
    {
        TdlgReminderSetup dialog;
        dialog.show();
        dialog.Pages[0].edTitle->setText(QStringLiteral("Iná"));
        dialog.Pages[2].chkbxReminderFee->click();
        dialog.Pages[2].edReminderFee->setText(QStringLiteral("5"));
        dialog.btnCancel->click();
    }
    {
        TdlgPenaltySetup dialog;
        dialog.show();
        dialog.edTitle->setText(QStringLiteral("Iné"));
        dialog.chkbxFinalComment->click();
        dialog.btnCancel->click();
    }
    // The trigger refuses only two keys, one for each dialog, and lets the others through. If
    // another key such as Reminder1_Title is written first, it has to be undone when the refusal
    // comes. "Before insert or update" covers both a new key and an existing one.
    Db->Exec({QStringLiteral("create exception EX_TEST_REFUSED 'Nastavenie odmietnuté'"),
              QStringLiteral("create trigger TEST_REFUSE_TEXT for SysData active before insert or update as begin "
                             "if (new.KeyName in ('Reminder3_Fee', 'Penalty_FinalComment')) then "
                             "exception EX_TEST_REFUSED; end")});
    {
        TdlgReminderSetup dialog;
        dialog.show();
        // Only level 1's title is changed, yet the refused key is level 3's fee: the refusal is
        // met because OK writes the keys of the other levels as well.
        dialog.Pages[0].edTitle->setText(QStringLiteral("Iná"));
        dialog.btnOK->click();
        // A refused write leaves the dialog open with what the user entered, so the test has to
        // close it itself.
        EXPECT_TRUE(dialog.isVisible());
        dialog.reject();
    }
    {
        TdlgPenaltySetup dialog;
        dialog.show();
        dialog.edTitle->setText(QStringLiteral("Iné"));
        dialog.btnOK->click();
        EXPECT_TRUE(dialog.isVisible());
        dialog.reject();
    }
    // Two refusals give two messages, so neither Cancel above asked or reported anything.
    EXPECT_EQ(Messages.size(), 2u);
    EXPECT_EQ(DbSettings.Reminder1_Title, before.Reminder1_Title);
    EXPECT_EQ(DbSettings.Reminder3_Fee, before.Reminder3_Fee);
    EXPECT_EQ(DbSettings.Penalty_Title, before.Penalty_Title);
    EXPECT_EQ(DbSettings.Penalty_FinalCommentVisible, before.Penalty_FinalCommentVisible);
    // A key still missing from the table shows that no part of a refused save was kept.
    for (const char *key : {"Reminder1_Title", "Reminder3_Fee", "Penalty_Title", "Penalty_FinalCommentVisible"})
        EXPECT_EQ(StoredText(key), QStringLiteral("(none)")) << key;
}

TEST_F(LetterSetupDialog, PenaltySetupResetsRefusesABlankTitleAndStoresTheFiveKeys)
{
    TdlgPenaltySetup dialog;
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog, KBusyMachineWaitMs));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Nastavenie Penalizačného dokladu"));
    EXPECT_EQ(dialog.edTitle->text(), QStringLiteral("Penále"));
    EXPECT_FALSE(dialog.btnReset->isEnabled());
    Type(dialog.memoInitComment, QStringLiteral(" "));
    EXPECT_TRUE(dialog.btnReset->isEnabled());
    dialog.btnReset->click(); // Yes
    EXPECT_EQ(dialog.memoInitComment->toPlainText(), TDbSettings{}.Penalty_InitComment);
    EXPECT_FALSE(dialog.btnReset->isEnabled());
    dialog.chkbxInitComment->click();
    EXPECT_FALSE(dialog.memoInitComment->isEnabled());

    // "Zaúčtovanie..." opens the posting of the penalty.
    OnNextModal([](TdlgPenaltyAccounting *accounting) {
        // The same posting dialog serves the reminder fee and the penalty; this flag tells them
        // apart.
        EXPECT_FALSE(accounting->IsReminderFee);
        accounting->reject();
    });
    dialog.btnAccounting->click();

    dialog.edTitle->clear();
    Messages.clear();
    dialog.btnOK->click();
    ASSERT_EQ(Messages.size(), 1u);
    EXPECT_EQ(Messages[0].Caption, SCaptionWriteRefused);
    EXPECT_TRUE(Messages[0].Text.contains(QStringLiteral("Názov zostavy")));
    EXPECT_EQ(dialog.focusWidget(), dialog.edTitle);
    EXPECT_EQ(StoredText("Penalty_Title"), QStringLiteral("(none)"));

    // The blanks around the title are dropped when it is stored, while those inside it stay.
    dialog.edTitle->setText(QStringLiteral("  Penále za omeškanie "));
    dialog.memoFinalComment->setPlainText(QStringLiteral("Uhraďte pod VS <VS>.\n\nĎakujeme."));
    SaveScreenshot(dialog, QStringLiteral("penalty-setup.png"));
    dialog.btnOK->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(StoredText("Penalty_Title"), QStringLiteral("Penále za omeškanie"));
    // The opening comment was unticked above, so only its visibility is stored as 0; the text
    // itself is kept and can be shown again later.
    EXPECT_EQ(Stored("Penalty_InitCommentVisible"), 0);
    EXPECT_EQ(Stored("Penalty_FinalCommentVisible"), 1);
    EXPECT_EQ(StoredText("Penalty_InitComment"), TDbSettings{}.Penalty_InitComment);
    EXPECT_EQ(StoredText("Penalty_FinalComment"), QStringLiteral("Uhraďte pod VS <VS>.\r\n\r\nĎakujeme."));
    EXPECT_EQ(DbSettings.Penalty_Title, QStringLiteral("Penále za omeškanie"));
}

// A title stored longer than its edit takes, and a text as long as the
// settings keep with its line breaks, survive showing and OK.
TEST_F(LetterSetupDialog, LongerStoredTextsSurviveShowAndOk)
{
    const QString title = QStringLiteral("Upomienka s veľmi dlhým názvom, ktorý presahuje dĺžku poľa");
    // 66 lines of 15 characters, CR LF included, make 990, and the last 10 bring the text to 1000.
    // In the memo each break is a single character, so the text is shorter there and has to grow
    // back to exactly 1000 on OK.
    const QString text = QStringLiteral("Riadok textu.\r\n").repeated(66) + QStringLiteral("Posledný!!");
    // These two checks guard the test data: with a shorter title or text the test would pass
    // without proving anything.
    ASSERT_GT(title.size(), 42);
    ASSERT_EQ(text.size(), 1000);
    // The values are set in memory only, where the dialogs read them from. The table gets them
    // when OK is pressed, so the checks at the end compare what went through the fields.
    DbSettings.Reminder2_Title = DbSettings.Penalty_Title = title;
    DbSettings.Reminder2_FinalComment = DbSettings.Penalty_InitComment = text;
    {
        TdlgReminderSetup dialog;
        dialog.show();
        dialog.btnOK->click();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    }
    {
        TdlgPenaltySetup dialog;
        dialog.show();
        dialog.btnOK->click();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    }
    // The title is longer than the 42 characters its edit accepts, so an untouched field has to
    // give back the stored text and not a shortened one.
    EXPECT_EQ(StoredText("Reminder2_Title"), title);
    EXPECT_EQ(StoredText("Reminder2_FinalComment"), text);
    EXPECT_EQ(StoredText("Penalty_Title"), title);
    EXPECT_EQ(StoredText("Penalty_InitComment"), text);
}

TEST_F(LetterSetupDialog, ReminderFeePostingAndThePenalizationSetupsButtons)
{
    {
        TdlgReminderSetup dialog;
        dialog.show();
        // The posting button is disabled until the fee is ticked, and a click on a disabled button
        // does nothing.
        dialog.Pages[2].chkbxReminderFee->click();
        OnNextModal([](TdlgPenaltyAccounting *accounting) {
            EXPECT_TRUE(accounting->IsReminderFee);
            accounting->reject();
        });
        dialog.Pages[2].btnAccounting->click();
        dialog.reject();
    }
    TdlgPenalizationSetup setup;
    setup.show();
    EXPECT_EQ(setup.btnReminders->text(), QStringLiteral("Upomienky..."));
    // The handler runs while the outer click is still in progress. The inner dialog's own OK
    // stores the title, so it is in effect before the outer setup is closed, and rejecting that
    // setup afterwards has no part in it.
    OnNextModal([](TdlgReminderSetup *reminders) {
        reminders->Pages[0].edTitle->setText(QStringLiteral("Pripomienka"));
        reminders->btnOK->click();
    });
    setup.btnReminders->click();
    EXPECT_EQ(DbSettings.Reminder1_Title, QStringLiteral("Pripomienka"));
    OnNextModal([](TdlgPenaltySetup *penalties) { penalties->btnCancel->click(); });
    setup.btnPenalties->click();
    setup.reject();
}

// Every control a user can use on a page of the setups, with the fee
// ticked and a text changed (so that every button is enabled), is reached
// by Tab.
TEST_F(LetterSetupDialog, TabReachesEveryEnabledControlOfBothSetups)
{
    // Tab moves the focus only in an active window, so the test can't go on without one.
    TdlgReminderSetup reminders;
    ASSERT_TRUE(ShowActive(&reminders));
    for (int level = 1; level <= 3; ++level) {
        SCOPED_TRACE(level);
        const TReminderPage &p = reminders.Pages[level - 1];
        // The page has to be the current one, because controls on the other pages are hidden and
        // can't take the focus.
        reminders.pgctrlReminders->SetActivePageIndex(level - 1, false);
        // Ticking the fee enables its edit and the posting button, and the typed text enables the
        // reset. A disabled button would be left out of the check without any sign, hence the two
        // assertions below.
        p.chkbxReminderFee->click();
        Type(p.edTitle, QStringLiteral(" x"));
        ASSERT_TRUE(p.btnReset->isEnabled());
        ASSERT_TRUE(p.btnAccounting->isEnabled());
        p.edTitle->setFocus();
        // The helper returns the controls Tab didn't reach. Comparing with an empty list, instead
        // of testing for emptiness, makes a failure print them.
        EXPECT_EQ(UnreachedByTab(&reminders), QStringList());
    }
    reminders.reject();

    TdlgPenaltySetup penalty;
    ASSERT_TRUE(ShowActive(&penalty));
    Type(penalty.edTitle, QStringLiteral(" x"));
    ASSERT_TRUE(penalty.btnReset->isEnabled());
    penalty.edTitle->setFocus();
    EXPECT_EQ(UnreachedByTab(&penalty), QStringList());
    penalty.reject();
}

// The print dialog: focus and default button by how it is opened, and a
// text changed through "Nastavenia..." printed by the next preview.
class LetterPrintSetup : public TPenalIssuingTest {
protected:
    bool SingleEntry() const override { return true; }
};

TEST_F(LetterPrintSetup, PrintDialogFocusDefaultButtonAndItsSetup)
{
    TPenalizationSession &s = Compute(D(2011, 3, 31));
    const int32_t reminderId = s.IssueReminder(s.NewReminder(Owner.OwnerId, 1, D(2011, 4, 1)));
    // A selected id of -1 means that no letter is selected: the "selected" choice is then disabled
    // and the focus goes to "all". The mode decides only which of the two buttons is the default
    // one.
    struct Case {
        TReportMode Mode;
        int32_t Selected;
        bool FocusOnSelected;
    } const cases[] = {
        {TReportMode::Preview, reminderId, true},
        {TReportMode::Print, reminderId, true},
        {TReportMode::Preview, -1, false},
    };
    for (const Case &c : cases) {
        TfrxLetter dialog(TLetterKind::Reminder, c.Mode, c.Selected);
        dialog.show();
        dialog.activateWindow();
        // The application has a focus widget only while one of its windows is active, so the check
        // below needs this wait.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog, KBusyMachineWaitMs));
        EXPECT_EQ(QApplication::focusWidget(), c.FocusOnSelected ? dialog.rbtnSelected : dialog.rbtnAll);
        EXPECT_EQ(dialog.btnPreview->isDefault(), c.Mode == TReportMode::Preview);
        EXPECT_EQ(dialog.btnPrint->isDefault(), c.Mode == TReportMode::Print);
        EXPECT_EQ(dialog.rbtnSelected->isEnabled(), c.Selected >= 0);
        dialog.reject();
    }

    // Has to exist before the preview is clicked, because the test reads the previewed report from
    // it afterwards.
    TShownReports shown;
    TfrxLetter dialog(TLetterKind::Reminder, TReportMode::Preview, reminderId);
    dialog.show();
    EXPECT_EQ(dialog.btnSetup->text(), QStringLiteral("Nastavenia..."));
    // The texts are changed while the print dialog is already open, so the preview has to read the
    // settings when it is clicked and not when the dialog was created.
    OnNextModal([](TdlgReminderSetup *reminders) {
        reminders->Pages[0].edTitle->setText(QStringLiteral("Pripomenutie platieb"));
        reminders->Pages[0].memoFinalComment->setPlainText(QStringLiteral("Prvý odsek.\n\nDruhý odsek, VS <VS>."));
        reminders->btnOK->click();
    });
    dialog.btnSetup->click();
    SaveScreenshot(dialog, QStringLiteral("reminder-print-dialog.png"));
    dialog.btnPreview->click();
    // Asserted, not just expected, since the lines below index the first report.
    ASSERT_EQ(shown.Previewed.size(), 1u);
    EXPECT_TRUE(DumpPreparedReport(shown.Previewed[0]).contains(QStringLiteral("Pripomenutie platieb")));
    // The paragraphs typed in the setup print as paragraphs.
    const QString text = PdfTextOf(shown.Previewed[0]);
    // The placeholder is replaced with the owner's 1107, and the empty line between the paragraphs
    // has to survive storing, printing and the PDF.
    EXPECT_TRUE(text.contains(QStringLiteral("Prvý odsek.\n\nDruhý odsek, VS 1107."))) << text.toStdString();
    SaveScreenshot(ReportPagePicture(shown.Previewed[0].pages[0]), QStringLiteral("reminder-letter-setup-texts.png"));

    TfrxLetter penalty(TLetterKind::Penalty, TReportMode::Print, -1);
    // The parameter type carries the check: a print dialog of the penalty kind has to open the
    // penalty setup, not the reminder one. It does so with no letter selected and without being
    // shown first.
    OnNextModal([](TdlgPenaltySetup *opened) { opened->reject(); });
    penalty.btnSetup->click();
}

// Tab reaches every enabled control of the print dialog of either letter,
// whichever choice it opens with.
TEST_F(LetterPrintSetup, TabReachesEveryEnabledControlOfThePrintDialog)
{
    TPenalizationSession &s = Compute(D(2011, 3, 31));
    const int32_t reminderId = s.IssueReminder(s.NewReminder(Owner.OwnerId, 1, D(2011, 4, 1)));
    // The notice is issued from a new computation made after the reminder, so both kinds of letter
    // exist for the cases below.
    TPenalizationSession &again = Compute(D(2011, 3, 31));
    const int32_t noticeId = again.IssuePenalty(again.NewPenalty(Owner.OwnerId, false, D(2011, 4, 5)));
    // Each kind is opened with and without a selected letter, because this changes which choices
    // are enabled and where the focus starts, and so the path Tab takes.
    const struct {
        TLetterKind Kind;
        int32_t Selected;
    } cases[] = {{TLetterKind::Reminder, reminderId},
                 {TLetterKind::Reminder, -1},
                 {TLetterKind::Penalty, noticeId},
                 {TLetterKind::Penalty, -1}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Selected);
        TfrxLetter dialog(c.Kind, TReportMode::Preview, c.Selected);
        ASSERT_TRUE(ShowActive(&dialog));
        EXPECT_TRUE(dialog.btnPreview->isEnabled());
        EXPECT_EQ(UnreachedByTab(&dialog), QStringList());
        dialog.reject();
    }
}

} // namespace
