// The settings of the printed statement: the scale as its controls show
// and store it, and the dialog that writes every key in one unit of work.

#include "core/state/DbSettings.h"
#include "db/DBGlobal.h"
#include "statements/reports/StatementSetupDlg.h"
#include "statements/reports/StatementSetupRules.h"
#include "tests/support/AgendaFixture.h"
#include "tests/support/Screenshot.h"

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>

namespace {

// The scale rules are checked first as plain functions, then TdlgStatementSetup is driven over a
// real database. Each dialog test puts its values into the global DbSettings before the dialog is
// built, works the controls and presses OK or Cancel. It then compares both DbSettings and a fresh
// load, so a change that reached only one of the two would show.
TEST(StatementSetupRules, AStoredScaleShowsWithinItsRangeAndStoresAsShown)
{
    const struct {
        int Stored;
        bool Changed;
        int Shown;
    } cases[] = {
        {100, false, 90},                                                 // unchanged: the box unticked, 90 offered
        {80, true, 80},   {70, true, 70}, {90, true, 90}, {50, true, 70}, // outside the range: clamped
        {95, true, 90},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Stored);
        const TShownScale shown = ShownScale(c.Stored);
        EXPECT_EQ(shown.Changed, c.Changed);
        EXPECT_EQ(shown.Value, c.Shown);
        // Storing takes the shown value, not the original: 50 shows as 70 and comes back as 70. An
        // unticked box gives 100 whatever number stands beside it.
        EXPECT_EQ(StoredScale(shown.Changed, shown.Value), c.Changed ? c.Shown : 100);
    }
}

// DbSettings is global and outlives a test, so the fixture copies it once the base has set up and
// puts it back before the base tears down.
class StatementSetup : public TAgendaTest {
protected:
    void SetUp() override
    {
        TAgendaTest::SetUp();
        Saved = DbSettings;
    }
    void TearDown() override
    {
        DbSettings = Saved;
        TAgendaTest::TearDown();
    }
    TDbSettings Saved;

    // Loads into a new struct, so the values come from the database or the defaults, never from
    // what the dialog left in DbSettings.
    static TDbSettings Reloaded()
    {
        TDbSettings settings;
        LoadDbSettings(*dmDBGlobal, settings, true);
        return settings;
    }
};

TEST_F(StatementSetup, OkStoresEveryKeyAsShown)
{
    // 999 letters and one more make 1000 characters, but 1001 bytes in UTF-8, so a limit counted
    // in bytes would cut or refuse it.
    const QString longComment = QString(999, QLatin1Char('a')) + QStringLiteral("ž"); // as long as the memo takes
    DbSettings.Statmnt_CommentVisible = true;
    DbSettings.Statmnt_Comment = longComment;
    DbSettings.Statmnt_ScalePage1 = 55; // outside the range
    DbSettings.Statmnt_ScalePage2 = 100;
    DbSettings.Statmnt_ConsumptionsVisible = true;
    TdlgStatementSetup dialog;
    dialog.show();
    SaveScreenshot(dialog, QStringLiteral("statement-setup.png"));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Nastavenie vzhľadu Vyúčtovania"));
    EXPECT_TRUE(dialog.memoComment->isEnabled());
    EXPECT_FALSE(dialog.memoComment2->isEnabled());
    EXPECT_TRUE(dialog.chkbxScalePage1->isChecked());
    EXPECT_EQ(dialog.edScalePage1->value(), 70);
    EXPECT_FALSE(dialog.chkbxScalePage2->isChecked());
    EXPECT_FALSE(dialog.edScalePage2->isEnabled());
    dialog.chkbxScalePage2->click();
    EXPECT_TRUE(dialog.edScalePage2->isEnabled());
    EXPECT_EQ(dialog.edScalePage2->text(), QStringLiteral("90%"));
    // The key was set to true above, so this click turns it off.
    dialog.chkbxConsumptions->click();
    dialog.chkbxComment2->click();
    dialog.memoComment2->setPlainText(QStringLiteral("Ďakujeme."));
    dialog.btnOK->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);

    // The same checks run on the settings in memory and on those read back.
    for (const TDbSettings &s : {DbSettings, Reloaded()}) {
        EXPECT_EQ(s.Statmnt_Comment, longComment);
        EXPECT_TRUE(s.Statmnt_CommentVisible);
        EXPECT_TRUE(s.Statmnt_Comment2Visible);
        EXPECT_EQ(s.Statmnt_Comment2, QStringLiteral("Ďakujeme."));
        EXPECT_EQ(s.Statmnt_ScalePage1, 70);
        EXPECT_EQ(s.Statmnt_ScalePage2, 90);
        EXPECT_FALSE(s.Statmnt_ConsumptionsVisible);
        EXPECT_TRUE(s.Statmnt_MeasurementsVisible);
        EXPECT_TRUE(s.Statmnt_RenFundVisible);
    }
}

TEST_F(StatementSetup, ARefusedCommentOrCancelStoresNothing)
{
    // Set in memory only, which is why the reload at the end gives 100 and not 80.
    DbSettings.Statmnt_ScalePage1 = 80;
    {
        TdlgStatementSetup dialog;
        dialog.show();
        dialog.chkbxScalePage1->click(); // back to 100
        dialog.chkbxComment2->click();
        dialog.memoComment2->setPlainText(QStringLiteral("Platba ↦ účet"));
        dialog.btnOK->click();
        // A refusal leaves the dialog unaccepted and puts the focus into the memo at fault.
        EXPECT_NE(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(LastMessage().Caption, QStringLiteral("Zápis zamietnutý"));
        EXPECT_TRUE(LastMessage().Text.contains(QStringLiteral("Poznámka")));
        EXPECT_EQ(dialog.focusWidget(), dialog.memoComment2);
        dialog.btnCancel->click();
    }
    EXPECT_EQ(DbSettings.Statmnt_ScalePage1, 80);
    EXPECT_FALSE(DbSettings.Statmnt_Comment2Visible);
    EXPECT_EQ(Reloaded().Statmnt_ScalePage1, 100); // never stored: the default
    // A stored true would differ from the default, so this key tells whether OK wrote before it
    // refused.
    EXPECT_FALSE(Reloaded().Statmnt_Comment2Visible);
}

} // namespace
