// The main window with the opening road: a new installation opens its base
// database in the bookkeeping module; a database of a newer program and a
// failing upgrade step are refused without harm; closing with unsaved
// changes can be cancelled.

#include "TestTab.h"

#include "core/DbSettings.h"
#include "core/Installation.h"
#include "core/MessageBox.h"
#include "core/ProgramVersion.h"
#include "core/backup/Restore.h"
#include "core/shell/OpenedDatabase.h"
#include "core/shell/OpeningTexts.h"
#include "core/shell/dlgOpen.h"
#include "core/shell/frmMain.h"
#include "core/ui/Panel.h"
#include "db/DBGlobal.h"
#include "db/schema/NewDatabase.h"
#include "db/upgrade/UpgradeSteps.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QStyle>
#include <QStyleOptionToolButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <deque>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Gives each test a temporary installation folder, a scripted user and, on request, a main window.
// Tests first write database files, then call Start and WaitForOpening, and afterwards look at the
// window, the recorded message boxes and the stored keys. The opening works on global state
// (dmDBGlobal, CurrentDatabase, DbSettings, the upgrade step lookup), so SetUp and TearDown put
// that back between tests.
class ShellFixture : public testing::Test {
protected:
    QTemporaryDir Dir;
    // Built from Dir.path(), so Dir has to be declared before it.
    TInstallation Installation{Dir.path()};
    std::unique_ptr<TdmDBGlobal> OwnedDm;
    std::deque<TMsgResult> Answers;
    std::vector<TMessageRequest> Boxes;
    // Records every message box and answers it from the front of Answers; with the queue empty the
    // answer is OK. After Answers = {Cancel}, the first box gets Cancel and the second OK. The
    // lambda uses Boxes and Answers, so the hook is declared after them and goes away before them.
    TScopedMessageHook Hook{[this](const TMessageRequest &request) {
        Boxes.push_back(request);
        if (Answers.empty())
            return TMsgResult::OK;
        const TMsgResult answer = Answers.front();
        Answers.pop_front();
        return answer;
    }};
    TTestTab *AccountingTab = new TTestTab(ThreeRecords());
    std::unique_ptr<TfrmMain> Window;

    void SetUp() override
    {
        if (dmDBGlobal == nullptr) {
            OwnedDm = std::make_unique<TdmDBGlobal>();
            dmDBGlobal = OwnedDm.get();
        }
        dmDBGlobal->Disconnect();
        QDir().mkpath(Installation.DataDir());
        // The opening fills both globals and tests read them, so values of an earlier test must
        // not pass for results of this one.
        CurrentDatabase = {};
        DbSettings = {};
    }
    void TearDown() override
    {
        // A window still open may hold unsaved changes. No discards them; the assignment also
        // drops answers the test left unused, which would otherwise be taken first.
        if (Window && Window->isVisible()) {
            Answers = {TMsgResult::No};
            Window->close();
        }
        // The window goes before the connection is cut, so none of its parts outlive the database
        // they show.
        Window.reset();
        dmDBGlobal->Disconnect();
        // The lookup is global, and a test's lambda may refer to locals that are gone once the
        // test body has ended.
        SetUpgradeStepLookup({});
    }

    // The name is appended as it is, so DataDir() has to end with a separator.
    QString File(const QString &name) const { return Installation.DataDir() + name; }

    // Sets keys of the settings table of a database file.
    void SetKeys(const QString &file, const std::vector<std::pair<QString, int>> &keys)
    {
        // A data module of its own leaves dmDBGlobal alone, so files can be prepared before the
        // program opens them. A failed ASSERT_TRUE returns from this helper only; the test itself
        // goes on.
        TdmDBGlobal dm;
        dm.SetDatabaseName(file);
        ASSERT_TRUE(dm.Connect());
        for (const auto &[key, value] : keys)
            dm.SetSysInteger(key, value);
        dm.Disconnect();
    }
    // Returns -1 for a key that is not stored, which lets a test tell "never written" from a
    // stored 0. EXPECT_TRUE is used because ASSERT_TRUE cannot stand in a function that returns a
    // value.
    int Key(const QString &file, const QString &key)
    {
        TdmDBGlobal dm;
        dm.SetDatabaseName(file);
        EXPECT_TRUE(dm.Connect());
        const int value = dm.GetSysInteger(key, -1);
        dm.Disconnect();
        return value;
    }

    // The window with its seven panels, not yet started.
    void MakeWindow()
    {
        TModulePanels panels;
        const char *titles[7] = {"Dom", "Vlastníci", "Služby", "Predpisy", "Účtovníctvo", "Spotreby", "Vyúčtovania"};
        for (int i = 0; i < 7; ++i)
            panels[i] = new TfrmPanel(QString::fromUtf8(titles[i]));
        // Module numbers start at one, so panels, like ModuleActions, are indexed by the number
        // less one.
        panels[miAccounting - 1]->AddTab(QStringLiteral("Peňažný denník"), AccountingTab);
        // On a second call the new window is complete, with AccountingTab already added to its
        // panel, before the assignment destroys the old window.
        Window = std::make_unique<TfrmMain>(Installation, panels);
    }
    // Starts the window as the program does, without the splash; the
    // chooser, when it is needed, takes the first database.
    void Start(const std::function<void(TfrmMain &)> &prepare = {})
    {
        MakeWindow();
        // Stands in for the dialog the user would see. An empty list returns false, as if nothing
        // had been chosen.
        Window->ChooseDatabase = [this](TDatabaseInfo *chosen) {
            TdlgOpen chooser(Installation.DataDir(), nullptr);
            if (chooser.Databases.empty())
                return false;
            *chosen = chooser.Databases.front();
            return true;
        };
        // Runs after the window exists but before Create, so replaced repairs are in place when
        // the opening needs them.
        if (prepare)
            prepare(*Window);
        // The opening may still be going on when this returns; tests call WaitForOpening before
        // they check anything.
        Window->Create(0);
        Window->show();
    }
    // Waits until the opening ended: a module is shown or the window closed.
    void WaitForOpening() { QTRY_VERIFY_WITH_TIMEOUT(Window->CurrentModule != miNone || !Window->isVisible(), 20000); }
    // An archive folder that does not exist yet counts as 0.
    int Backups() const { return QDir(Installation.ArchiveDir()).entryList(QDir::Files).size(); }
};

} // namespace

TEST_F(ShellFixture, ANewInstallationOpensItsBaseDatabaseInTheBookkeepingModule)
{
    MakeNewDatabase(File(QStringLiteral("Dom.d26")), false);
    Start();
    WaitForOpening();
    ASSERT_TRUE(Window->isVisible());
    EXPECT_EQ(Window->CurrentModule, miAccounting);
    EXPECT_TRUE(Window->ModuleActions[miAccounting - 1]->isChecked());
    EXPECT_TRUE(dmDBGlobal->IsConnected());
    // The year belongs to the .d26 file and must also end the window title.
    EXPECT_EQ(CurrentDatabase.Year, 2026);
    EXPECT_TRUE(Window->windowTitle().startsWith(QStringLiteral("Habitra  (")));
    EXPECT_TRUE(Window->windowTitle().endsWith(QStringLiteral(" - 2026)")));
    // The streamed text is evaluated only when the expectation fails, so front() is never called
    // on an empty list.
    EXPECT_TRUE(Boxes.empty()) << Boxes.front().Text.toStdString();
    EXPECT_EQ(ReadIniSettings(Installation.IniPath()).RecentFile, QStringLiteral("Dom.d26"));
    // The first opening stored its one-off flags, after a backup.
    EXPECT_EQ(Backups(), 1);
    EXPECT_EQ(dmDBGlobal->GetSysInteger(QStringLiteral("UseUrsoHeatingCoeff"), 0), 1);
    EXPECT_EQ(dmDBGlobal->GetSysInteger(QStringLiteral("MinProgVersion"), 0), ProgVersion);
}

TEST_F(ShellFixture, ADatabaseOfANewerProgramIsRefusedAndNothingIsWritten)
{
    const QString file = File(QStringLiteral("Dom.d26"));
    MakeNewDatabase(file, false);
    // Versions are written as 5.7.3 = 50703, so 50800 stands for 5.8 and is newer than this
    // program.
    SetKeys(file, {{QStringLiteral("MinProgVersion"), 50800}});
    Start();
    WaitForOpening();
    EXPECT_FALSE(Window->isVisible());
    ASSERT_EQ(Boxes.size(), 1u);
    EXPECT_EQ(Boxes[0].Text, NewerProgramText(50703, 50800, 21));
    EXPECT_EQ(Boxes[0].Caption, QStringLiteral("Chyba"));
    // Key opens the file through a connection of its own, so the program's connection is closed
    // first.
    dmDBGlobal->Disconnect();
    EXPECT_EQ(Key(file, QStringLiteral("MinProgVersion")), 50800);
    // A successful first opening stores this flag as 1; -1 shows that the refusal came before any
    // such write.
    EXPECT_EQ(Key(file, QStringLiteral("UseUrsoHeatingCoeff")), -1);
    EXPECT_EQ(Key(file, QStringLiteral("StatRoundingUpdatedTo2009")), -1);
}

TEST_F(ShellFixture, AFailingUpgradeStepLeavesTheFileAsItWas)
{
    const QString file = File(QStringLiteral("Dom.d26"));
    MakeNewDatabase(file, false);
    // A file one schema version behind: 20 makes step 21 necessary, and 50600 marks it as written
    // by program 5.6.
    SetKeys(file, {{QStringLiteral("DbVersion"), 20}, {QStringLiteral("MinProgVersion"), 50600}});
    QByteArray before;
    // Whatever version is asked for, the step only takes a copy of the file's bytes and then
    // fails. The copy is the reference for the comparison below. Both lambdas hold file and before
    // by reference, so the opening has to end within this test.
    SetUpgradeStepLookup([&](int) -> TUpgradeStep {
        return [&](TdmDBGlobal &, QString &error) {
            QFile original(file);
            EXPECT_TRUE(original.open(QIODevice::ReadOnly));
            before = original.readAll();
            error = QStringLiteral("Chýba tabuľka.");
            return false;
        };
    });
    Start();
    WaitForOpening();
    EXPECT_FALSE(Window->isVisible());
    ASSERT_FALSE(Boxes.empty());
    EXPECT_EQ(Boxes.back().Text, UpgradeStepFailedText(21, QStringLiteral("Chýba tabuľka.")));
    EXPECT_TRUE(Boxes.back().Text.startsWith(QStringLiteral("Neúspešný upgrade databázy na verziu 21.")));
    QFile after(file);
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    // Filled only by the step, so an empty array would mean that the step never ran and the
    // comparison proved nothing.
    ASSERT_FALSE(before.isEmpty());
    // Compared inside EXPECT_TRUE so that a failure does not print two whole database files.
    EXPECT_TRUE(after.readAll() == before);
    // No half-upgraded working file may stay beside the original.
    EXPECT_FALSE(QFile::exists(File(QStringLiteral("Dom.upg"))));
    EXPECT_EQ(Backups(), 1); // the backup before the upgrade
}

TEST_F(ShellFixture, ClosingWithUnsavedChangesCanBeCancelled)
{
    MakeNewDatabase(File(QStringLiteral("Dom.d26")), false);
    Start();
    WaitForOpening();
    ASSERT_EQ(Window->CurrentModule, miAccounting);
    // The opening makes a backup itself, so the count is taken after it.
    const int backups = Backups();
    // Starts editing and changes a name, which leaves the tab with unsaved changes.
    AccountingTab->actnEdit->trigger();
    AccountingTab->edName->setText(QStringLiteral("Omega"));
    Boxes.clear();
    Answers = {TMsgResult::Cancel};
    Window->close();
    ASSERT_EQ(Boxes.size(), 1u);
    EXPECT_EQ(Boxes[0].Text, QStringLiteral("Uložiť zmeny?"));
    EXPECT_TRUE(Window->isVisible());
    EXPECT_EQ(Window->CurrentModule, miAccounting);
    // The question has to come before the closing backup; a cancelled close leaves no new file in
    // the archive.
    EXPECT_EQ(Backups(), backups);

    // A refused module switch keeps the old module and its button.
    Answers = {TMsgResult::Cancel};
    // Triggering a checkable action moves the check mark by itself, so a refusal has to put it
    // back on the old module.
    Window->ModuleActions[miFoc - 1]->trigger();
    EXPECT_EQ(Window->CurrentModule, miAccounting);
    EXPECT_TRUE(Window->ModuleActions[miAccounting - 1]->isChecked());
    EXPECT_FALSE(Window->ModuleActions[miFoc - 1]->isChecked());

    // Discarding lets the window close, with the automatic backup.
    Answers = {TMsgResult::No};
    Window->close();
    EXPECT_FALSE(Window->isVisible());
    EXPECT_FALSE(dmDBGlobal->IsConnected());
}

TEST_F(ShellFixture, AnOlderProgramsFileOfTheSameSchemaIsBackedUpAndMarkedWithoutAnUpgrade)
{
    const QString file = File(QStringLiteral("Dom.d26"));
    MakeNewDatabase(file, false);
    // With both one-off flags already stored, the older MinProgVersion is the only reason left for
    // a backup. DbVersion stays as created, so no step is due.
    SetKeys(file, {{QStringLiteral("MinProgVersion"), 50600},
                   {QStringLiteral("UseUrsoHeatingCoeff"), 1},
                   {QStringLiteral("StatRoundingUpdatedTo2009"), 1}});
    // Even asking for a step fails the test.
    SetUpgradeStepLookup([](int) -> TUpgradeStep {
        ADD_FAILURE() << "no step may run";
        return {};
    });
    Start();
    WaitForOpening();
    ASSERT_EQ(Window->CurrentModule, miAccounting);
    EXPECT_EQ(dmDBGlobal->GetSysInteger(QStringLiteral("MinProgVersion"), 0), ProgVersion);
    std::vector<TBackupData> backups;
    ScanBackups(Installation.ArchiveDir(), file, &backups);
    ASSERT_EQ(backups.size(), 1u);
    // 50600 is shown as 5.6, without the zero patch number, and 50703 as 5.7.3.
    EXPECT_EQ(backups[0].Comment, QStringLiteral("Automatická záloha  (upgrade 5.6 => 5.7.3)"));
}

TEST_F(ShellFixture, TheNextYearsDatabaseLocksTheYearOnce)
{
    const QString file = File(QStringLiteral("Dom.d26"));
    MakeNewDatabase(file, false);
    // The mere presence of Dom.d27 beside Dom.d26 is what makes the opening lock 2026.
    MakeNewDatabase(File(QStringLiteral("Dom.d27")), false);
    {
        // With two databases in the folder, the recent file settles which one opens. The block
        // closes the stream, so the text is on disk before Start reads it.
        std::ofstream ini(Installation.IniPath().toStdString());
        ini << "[Settings]\nRecentFile=Dom.d26\n";
    }
    Start();
    WaitForOpening();
    ASSERT_EQ(Window->CurrentModule, miAccounting);
    ASSERT_EQ(Boxes.size(), 1u);
    EXPECT_EQ(Boxes[0].Text, NextYearLockMessage(CurrentDatabase.Name, 2026));
    EXPECT_TRUE(DbSettings.IsLockedYear);
    EXPECT_TRUE(Window->windowTitle().endsWith(QStringLiteral(") - DATABÁZA JE UZAMKNUTÁ")));
    EXPECT_EQ(dmDBGlobal->GetSysInteger(QStringLiteral("IsLockedYear"), 0), 1);

    // Unlocked by the user, it stays unlocked at the next opening.
    dmDBGlobal->SetSysBoolean(QStringLiteral("IsLockedYear"), false);
    Boxes.clear();
    Window->OpenDatabase(miAccounting);
    EXPECT_TRUE(Boxes.empty());
    EXPECT_FALSE(DbSettings.IsLockedYear);
}

TEST_F(ShellFixture, TheHiddenEditModeOfLockedDocuments)
{
    MakeNewDatabase(File(QStringLiteral("Dom.d26")), false);
    // Starts with IsFirstYear off, so that its switching on and off with the edit mode can be
    // seen.
    SetKeys(File(QStringLiteral("Dom.d26")), {{QStringLiteral("IsFirstYear"), 0}});
    Start();
    WaitForOpening();
    ASSERT_EQ(Window->CurrentModule, miAccounting);
    Window->SetLockedEditMode(true);
    EXPECT_TRUE(Window->LockedEditMode);
    EXPECT_TRUE(DbSettings.IsFirstYear);
    EXPECT_TRUE(
        Window->windowTitle().endsWith(QStringLiteral(" - !!! POZOR - Povolená editácia uzamknutých dokladov !!!")));
    // Leaving the module ends it.
    Window->ModuleActions[miFoc - 1]->trigger();
    EXPECT_EQ(Window->CurrentModule, miFoc);
    EXPECT_FALSE(Window->LockedEditMode);
    EXPECT_FALSE(DbSettings.IsFirstYear);
    // Refused in a locked year.
    DbSettings.IsLockedYear = true;
    Window->SetLockedEditMode(true);
    EXPECT_FALSE(Window->LockedEditMode);
    DbSettings.IsLockedYear = false;
}

TEST_F(ShellFixture, AFailedRepairEndsTheProgramUnlessItOnlyWarns)
{
    const QString file = File(QStringLiteral("Dom.d26"));
    MakeNewDatabase(file, false);
    // A stored 0 makes this repair due at the opening.
    SetKeys(file, {{QStringLiteral("AccGroupsUpdatedTo2007"), 0}});
    Start([](TfrmMain &window) { window.Repairs.UpdateAccountGroupsTo2007 = [](TdmDBGlobal &) { return false; }; });
    WaitForOpening();
    EXPECT_FALSE(Window->isVisible());
    ASSERT_EQ(Boxes.size(), 1u);
    EXPECT_EQ(Boxes[0].Text, QStringLiteral("Neúspešný upgrade databázy na vyššiu verziu.  (AccGrp2007)   \r\n\n"
                                            "Program bude ukončený."));
    dmDBGlobal->Disconnect();
    // The flag must not be set by a failed repair, or the next opening would skip it.
    EXPECT_EQ(Key(file, QStringLiteral("AccGroupsUpdatedTo2007")), 0);

    // The chart update of double entry only warns, and is tried again later.
    const QString second = File(QStringLiteral("Blok.d26"));
    // Dom.d26 is still in the folder, so the settings below name the double entry file as the
    // recent one.
    MakeNewDatabase(second, true);
    SetKeys(second, {{QStringLiteral("AccountsUpdatedTo2008"), 0}});
    {
        std::ofstream ini(Installation.IniPath().toStdString());
        ini << "[Settings]\nRecentFile=Blok.d26\n";
    }
    // The box of the first opening is dropped, so the count below covers the second one alone.
    Boxes.clear();
    Start([](TfrmMain &window) {
        window.Repairs.UpdateChartOfAccountsTo2008 = [](TdmDBGlobal &, QString *error) {
            *error = QStringLiteral("Účet 311001 sa nepodarilo presunúť.");
            return false;
        };
    });
    WaitForOpening();
    ASSERT_TRUE(Window->isVisible());
    EXPECT_EQ(Window->CurrentModule, miAccounting);
    ASSERT_EQ(Boxes.size(), 1u);
    EXPECT_EQ(Boxes[0].Text, ChartUpdateFailedText(QStringLiteral("Účet 311001 sa nepodarilo presunúť.")));
    // Still 0 although the database opened, which is what makes the update run again next time.
    EXPECT_EQ(dmDBGlobal->GetSysInteger(QStringLiteral("AccountsUpdatedTo2008"), -1), 0);
}

TEST_F(ShellFixture, AVersion3DatabaseIsBackedUpUpgradedAndOpened)
{
    const QString file = File(QStringLiteral("Dom.d26"));
    // No step lookup is set here, so the program's own upgrade steps run from version 3 up to
    // RequiredDbVersion.
    MakeNewDatabase(file, false, TNewDbFixture::V3);
    Start();
    WaitForOpening();
    ASSERT_EQ(Window->CurrentModule, miAccounting);
    EXPECT_EQ(dmDBGlobal->GetSysInteger(QStringLiteral("DbVersion"), 0), RequiredDbVersion);
    EXPECT_EQ(dmDBGlobal->GetSysInteger(QStringLiteral("MinProgVersion"), 0), ProgVersion);
    EXPECT_FALSE(QFile::exists(File(QStringLiteral("Dom.upg"))));
    std::vector<TBackupData> backups;
    ScanBackups(Installation.ArchiveDir(), file, &backups);
    ASSERT_EQ(backups.size(), 1u);
    // Unlike the backup of a 5.6 file, this comment names only the target version.
    EXPECT_EQ(backups[0].Comment, QStringLiteral("Automatická záloha  (upgrade na verziu 5.7.3)"));
}

TEST_F(ShellFixture, TheModuleBarShowsEveryCaptionWhole)
{
    // The bar is complete once the window is built, so no database is opened; the window is never
    // shown and TearDown has nothing to close.
    MakeWindow();
    const QStringList captions = {"Dom", "Vlastníci", "Služby", "Predpisy", "Účtovníctvo", "Spotreby", "Vyúčtovania"};
    // The first button is the measure for the other six.
    const QSize size = Window->ModuleButtons[0]->size();
    EXPECT_GE(size.width(), 66);
    EXPECT_GE(size.height(), 52);
    for (int i = 0; i < 7; ++i) {
        QToolButton *button = Window->ModuleButtons[i];
        SCOPED_TRACE(button->objectName().toStdString());
        EXPECT_EQ(button->text(), captions[i]);
        EXPECT_EQ(button->size(), size); // one width for the whole bar
        // The style cuts the caption short (with an ellipsis) when it is wider
        // than the button's label area: the button less its frame.
        QStyleOptionToolButton option;
        // initFrom fills only what all widgets share, such as state, font metrics and rectangle;
        // the tool button's own fields are copied by hand so that the style measures this very
        // button.
        option.initFrom(button);
        option.rect = button->rect();
        option.subControls = QStyle::SC_ToolButton;
        option.toolButtonStyle = button->toolButtonStyle();
        option.text = button->text();
        option.icon = button->icon();
        option.iconSize = button->iconSize();
        const QRect area =
            button->style()->subControlRect(QStyle::CC_ToolButton, &option, QStyle::SC_ToolButton, button);
        // The frame lies on both sides: with an area 66 wide and a frame of 2, the caption may
        // take up to 62.
        const int frame = button->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, button);
        EXPECT_LE(button->fontMetrics().horizontalAdvance(button->text()), area.width() - 2 * frame);
        // The size hint also counts the icon and margins, which the caption check leaves out.
        EXPECT_GE(button->width(), button->sizeHint().width());
    }
}
