// The main window with the opening road: a new installation opens its base
// database in the bookkeeping module; a database of a newer program and a
// failing upgrade step are refused without harm; closing with unsaved
// changes can be cancelled.

#include "db/trial/DatabaseHeader.h"
#include "db/trial/FileState.h"
#include "db/trial/TrialProgram.h"
#include "db/trial/TrialWatch.h"
#include "db/trial/TriedFiles.h"
#include "tests/core/rules/BackupFixture.h"
#include "tests/core/ui/TestTab.h"
#include "tests/support/BusyMachineWait.h"
#include "tests/support/ChildRole.h"
#include "tests/support/DamagedDatabases.h"
#include "tests/support/ModalDialog.h"
#include "tests/support/ReadOnlyFolder.h"
#include "tests/support/Screenshot.h"
#include "tests/support/SlowReads.h"

#include "app/shell/DatabaseOpener.h"
#include "app/shell/OpeningRepairs.h"
#include "app/shell/OpeningTexts.h"
#include "app/shell/dlgOpen.h"
#include "app/shell/frmMain.h"
#include "core/base/Calendar.h"
#include "core/base/ProgramVersion.h"
#include "core/rules/backup/Backup.h"
#include "core/rules/backup/Restore.h"
#include "core/state/DbSettings.h"
#include "core/state/Installation.h"
#include "core/state/OpenedDatabase.h"
#include "core/state/OpenedYear.h"
#include "core/ui/MessageBox.h"
#include "core/ui/Panel.h"
#include "db/DBGlobal.h"
#include "db/DbError.h"
#include "db/TableAccess.h"
#include "db/schema/NewDatabase.h"
#include "db/upgrade/UpgradeDriver.h"
#include "db/upgrade/UpgradeSteps.h"
#include "platform/instance/SingleInstance.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionToolButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>
#include <cstdio>
#include <deque>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <memory>

namespace {

class ShellFixture : public testing::Test {
protected:
    QTemporaryDir Dir;
    TInstallation Installation{Dir.path()};
    // The installation's lock, held as the program holds it.
    TSingleInstance InstanceLock{Installation.LockPath()};
    std::unique_ptr<TdmDBGlobal> OwnedDm;
    std::deque<TMsgResult> Answers;
    std::vector<TMessageRequest> Boxes;
    TScopedMessageHook Hook{[this](const TMessageRequest &request) {
        Boxes.push_back(request);
        if (Answers.empty())
            return TMsgResult::OK;
        const TMsgResult answer = Answers.front();
        Answers.pop_front();
        return answer;
    }};
    // The tab of the bookkeeping module; each window gets its own.
    TTestTab *AccountingTab = nullptr;
    std::unique_ptr<TfrmMain> Window;

    void SetUp() override
    {
        if (dmDBGlobal == nullptr) {
            OwnedDm = std::make_unique<TdmDBGlobal>();
            dmDBGlobal = OwnedDm.get();
        }
        dmDBGlobal->Disconnect();
        ASSERT_TRUE(InstanceLock.Acquire());
        QDir().mkpath(Installation.DataDir());
        CurrentDatabase = {};
        DbSettings = {};
    }
    void TearDown() override
    {
        if (Window && Window->isVisible()) {
            Answers = {TMsgResult::No};
            Window->close();
        }
        Window.reset();
        dmDBGlobal->Disconnect();
        SetUpgradeStepLookup({});
    }

    QString File(const QString &name) const { return Installation.DataDir() + name; }
    void WriteIni(const std::string &text) const
    {
        std::ofstream ini(Installation.IniPath().toStdString());
        ini << text;
    }

    // Sets keys of the settings table of a database file.
    void SetKeys(const QString &file, const std::vector<std::pair<QString, int>> &keys)
    {
        TdmDBGlobal dm;
        dm.SetDatabaseName(file);
        ASSERT_TRUE(dm.Connect());
        for (const auto &[key, value] : keys)
            dm.SetSysInteger(key, value);
        dm.Disconnect();
    }
    int Key(const QString &file, const QString &key)
    {
        TdmDBGlobal dm;
        dm.SetDatabaseName(file);
        EXPECT_TRUE(dm.Connect());
        const int value = dm.GetSysInteger(key, -1);
        dm.Disconnect();
        return value;
    }

    // Seven plain modules; the accounting module has one test tab.
    TModuleList TestModules()
    {
        const char *titles[7] = {"Dom", "Vlastníci", "Služby", "Predpisy", "Účtovníctvo", "Spotreby", "Vyúčtovania"};
        const char *names[7] = {"Foc", "Persons", "Services", "Advances", "Accounting", "Consumptions", "Statements"};
        TModuleList modules;
        for (int i = 0; i < 7; ++i) {
            const QString title = QString::fromUtf8(titles[i]);
            modules[i] = {QString::fromLatin1(names[i]),
                          title,
                          QStringLiteral("&") + title,
                          static_cast<Qt::Key>(Qt::Key_F2 + i),
                          QString(),
                          [this, title, i] {
                              auto *panel = new TfrmPanel(title);
                              if (i == miAccounting - 1) {
                                  AccountingTab = new TTestTab(ThreeRecords());
                                  panel->AddTab(QStringLiteral("Peňažný denník"), AccountingTab);
                              }
                              return panel;
                          }};
        }
        return modules;
    }
    // The window with its seven panels, not yet started.
    void MakeWindow()
    {
        Window = std::make_unique<TfrmMain>(Installation, TestModules());
        Window->Repairs = DefaultOpeningRepairs();
        Window->InstanceLock = &InstanceLock;
    }
    // Starts the window as the program does, without the splash; the
    // chooser, when it is needed, takes the first database.
    void Start(const std::function<void(TfrmMain &)> &prepare = {})
    {
        MakeWindow();
        Window->ChooseDatabase = [this](TDatabaseInfo *chosen) {
            TdlgOpen chooser(Installation.DataDir(), nullptr);
            if (chooser.Databases.empty())
                return false;
            *chosen = chooser.Databases.front();
            return true;
        };
        if (prepare)
            prepare(*Window);
        Window->Create(0);
        Window->show();
    }
    // What the chooser showed when the start asked: how often, its rows
    // ("Dom.d26", "Dom.d26 damaged") and the year it offered.
    struct TChooserSeen {
        int Asked = 0;
        QStringList Listed;
        TDatabaseInfo Offered;
    };
    // Starts as the program does; the chooser, when asked, is shown and its
    // offer taken.
    void StartTakingTheOffer(TChooserSeen &seen)
    {
        Start([&](TfrmMain &window) {
            window.ChooseDatabase = [&](TDatabaseInfo *chosen) {
                ++seen.Asked;
                TdlgOpen chooser(Installation.DataDir(), nullptr);
                chooser.show();
                for (const TDatabaseInfo &info : chooser.Databases)
                    seen.Listed << DatabaseFileNameOf(info) + (info.Damaged ? QStringLiteral(" damaged") : QString());
                seen.Offered = chooser.SelectedDatabase;
                *chosen = seen.Offered;
                return true;
            };
        });
    }
    // Waits until the opening ended: a module is shown or the window closed.
    void WaitForOpening()
    {
        QTRY_VERIFY_WITH_TIMEOUT(Window->CurrentModule != miNone || !Window->isVisible(), KBusyMachineWaitMs);
    }
    // The backup files in the standard archive.
    int Backups() const
    {
        int count = 0;
        for (const QString &name : QDir(Installation.ArchiveDir()).entryList(QDir::Files))
            count += IsBackupFileName(name, true) ? 1 : 0;
        return count;
    }
};

} // namespace

TEST_F(ShellFixture, ANewInstallationOpensItsBaseDatabaseInTheBookkeepingModule)
{
    MakeNewDatabase(File(QStringLiteral("Dom.d26")), TBookkeeping::SingleEntry);
    Start();
    WaitForOpening();
    ASSERT_TRUE(Window->isVisible());
    EXPECT_EQ(Window->CurrentModule, miAccounting);
    EXPECT_TRUE(Window->ModuleActions[miAccounting - 1]->isChecked());
    EXPECT_TRUE(dmDBGlobal->IsConnected());
    EXPECT_EQ(CurrentDatabase.Year, 2026);
    EXPECT_TRUE(Window->windowTitle().startsWith(QStringLiteral("Habitra  (")));
    EXPECT_TRUE(Window->windowTitle().endsWith(QStringLiteral(" - 2026)")));
    EXPECT_TRUE(Boxes.empty()) << Boxes.front().Text.toStdString();
    EXPECT_EQ(ReadIniSettings(Installation.IniPath()).RecentFile, QStringLiteral("Dom.d26"));
    // The first opening stored its one-off flags, after a backup described
    // as made at opening: the file is of this program's version.
    EXPECT_EQ(Backups(), 1);
    std::vector<TBackupData> backups;
    ScanBackups(Installation.ArchiveDir(), File(QStringLiteral("Dom.d26")), &backups);
    ASSERT_EQ(backups.size(), 1u);
    EXPECT_EQ(backups[0].Comment, QStringLiteral("Automatická záloha  (pri otvorení databázy)"));
    EXPECT_TRUE(backups[0].FileName.endsWith(QStringLiteral(")-a+.z26")));
    EXPECT_EQ(dmDBGlobal->GetSysInteger(QStringLiteral("UseUrsoHeatingCoeff"), 0), 1);
    EXPECT_EQ(dmDBGlobal->GetSysInteger(QStringLiteral("MinProgVersion"), 0), ProgVersion);
}

TEST_F(ShellFixture, ADatabaseOfANewerProgramIsRefusedAndNothingIsWritten)
{
    const QString file = File(QStringLiteral("Dom.d26"));
    MakeNewDatabase(file, TBookkeeping::SingleEntry);
    SetKeys(file, {{QStringLiteral("MinProgVersion"), 50800}});
    Start();
    WaitForOpening();
    EXPECT_FALSE(Window->isVisible());
    ASSERT_EQ(Boxes.size(), 1u);
    EXPECT_EQ(Boxes[0].Text, NewerProgramText(50703, 50800, 21));
    EXPECT_EQ(Boxes[0].Caption, QStringLiteral("Chyba"));
    dmDBGlobal->Disconnect();
    EXPECT_EQ(Key(file, QStringLiteral("MinProgVersion")), 50800);
    EXPECT_EQ(Key(file, QStringLiteral("UseUrsoHeatingCoeff")), -1);
    EXPECT_EQ(Key(file, QStringLiteral("StatRoundingUpdatedTo2009")), -1);
}

TEST_F(ShellFixture, AFailingUpgradeStepLeavesTheFileAsItWas)
{
    const QString file = File(QStringLiteral("Dom.d26"));
    MakeNewDatabase(file, TBookkeeping::SingleEntry);
    SetKeys(file, {{QStringLiteral("DbVersion"), 20}, {QStringLiteral("MinProgVersion"), 50600}});
    QByteArray before;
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
    ASSERT_FALSE(before.isEmpty());
    EXPECT_TRUE(after.readAll() == before);
    EXPECT_FALSE(QFile::exists(File(QStringLiteral("Dom.upg"))));
    EXPECT_EQ(Backups(), 1); // the backup before the upgrade
}

TEST_F(ShellFixture, ClosingWithUnsavedChangesCanBeCancelled)
{
    MakeNewDatabase(File(QStringLiteral("Dom.d26")), TBookkeeping::SingleEntry);
    Start();
    WaitForOpening();
    ASSERT_EQ(Window->CurrentModule, miAccounting);
    const int backups = Backups();
    AccountingTab->actnEdit->trigger();
    AccountingTab->edName->setText(QStringLiteral("Omega"));
    Boxes.clear();
    Answers = {TMsgResult::Cancel};
    Window->close();
    ASSERT_EQ(Boxes.size(), 1u);
    EXPECT_EQ(Boxes[0].Text, QStringLiteral("Uložiť zmeny?"));
    EXPECT_TRUE(Window->isVisible());
    EXPECT_EQ(Window->CurrentModule, miAccounting);
    EXPECT_EQ(Backups(), backups);

    // A refused module switch keeps the old module and its button.
    Answers = {TMsgResult::Cancel};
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
    MakeNewDatabase(file, TBookkeeping::SingleEntry);
    SetKeys(file, {{QStringLiteral("MinProgVersion"), 50600},
                   {QStringLiteral("UseUrsoHeatingCoeff"), 1},
                   {QStringLiteral("StatRoundingUpdatedTo2009"), 1}});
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
    EXPECT_EQ(backups[0].Comment, QStringLiteral("Automatická záloha  (upgrade 5.6 => 5.7.3)"));
}

TEST_F(ShellFixture, TheNextYearsDatabaseLocksTheYearOnce)
{
    const QString file = File(QStringLiteral("Dom.d26"));
    MakeNewDatabase(file, TBookkeeping::SingleEntry);
    MakeNewDatabase(File(QStringLiteral("Dom.d27")), TBookkeeping::SingleEntry);
    WriteIni("[Settings]\nRecentFile=Dom.d26\n");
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

// The next year's file is found as the chooser lists it, whatever the case
// of its letters, and a database of a newer program locks the year too; a
// file of that name that is no database of the program (a text, a damaged
// file) is told and locks nothing.
TEST_F(ShellFixture, OnlyADatabaseOfTheNextYearLocksTheYear)
{
    const QString made = File(QStringLiteral("Vzor.d27"));
    MakeNewDatabase(made, TBookkeeping::SingleEntry);
    const QByteArray database = ReadFileBytes(made);
    SetKeys(made, {{QStringLiteral("DbVersion"), RequiredDbVersion + 1}});
    const QByteArray newer = ReadFileBytes(made);
    QFile::remove(made);
    const struct {
        const char *What;
        QString NextName;
        QByteArray Bytes;
        bool Locked;
    } cases[] = {
        {"a database, its extension in capitals", QStringLiteral("Dom.D27"), database, true},
        {"a newer program's database", QStringLiteral("Dom.d27"), newer, true},
        {"a text", QStringLiteral("Dom.d27"), QByteArray("Poznámky\r\n"), false},
        {"a damaged database", QStringLiteral("Dom.d27"),
         WithBytesAt(database, DamagedDatabaseLayout::KPagesAt, LittleEndianBytes(0xFFFFFFFF, 4)), false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.What);
        const QString file = File(QStringLiteral("Dom.d26"));
        QFile::remove(file);
        MakeNewDatabase(file, TBookkeeping::SingleEntry);
        ASSERT_TRUE(WriteFileBytes(File(c.NextName), c.Bytes));
        WriteIni("[Settings]\nRecentFile=Dom.d26\n");
        Boxes.clear();
        Start();
        WaitForOpening();
        ASSERT_EQ(Window->CurrentModule, miAccounting);
        ASSERT_EQ(Boxes.size(), 1u);
        EXPECT_EQ(DbSettings.IsLockedYear, c.Locked);
        EXPECT_EQ(dmDBGlobal->GetSysInteger(QStringLiteral("IsLockedYear"), -1), c.Locked ? 1 : -1);
        if (c.Locked) {
            EXPECT_EQ(Boxes[0].Text, NextYearLockMessage(CurrentDatabase.Name, 2026));
        } else {
            EXPECT_EQ(Boxes[0].Text, NextYearFileNotDatabaseMessage(c.NextName, CurrentDatabase.Name, 2026));
            EXPECT_TRUE(Boxes[0].Detail.startsWith(QString::fromUtf8(KDatabaseFileDamaged)))
                << Boxes[0].Detail.toStdString();
        }
        Window.reset();
        dmDBGlobal->Disconnect();
        QFile::remove(File(c.NextName));
    }
}

TEST_F(ShellFixture, TheHiddenEditModeOfLockedDocuments)
{
    MakeNewDatabase(File(QStringLiteral("Dom.d26")), TBookkeeping::SingleEntry);
    SetKeys(File(QStringLiteral("Dom.d26")), {{QStringLiteral("IsFirstYear"), 0}});
    Start();
    WaitForOpening();
    ASSERT_EQ(Window->CurrentModule, miAccounting);
    // The colour the module bar is drawn in, below its last button.
    const auto barColour = [this] {
        const QImage bar = Window->tbarModule->grab().toImage();
        return bar.pixelColor(bar.width() / 2, bar.height() - 3);
    };
    const QColor plain = barColour();
    EXPECT_NE(plain, QColor(Qt::red));
    // A press on the menu bar with Shift, Alt and Ctrl held switches it on.
    QTest::mousePress(Window->menuBar(), Qt::LeftButton, Qt::ShiftModifier | Qt::AltModifier | Qt::ControlModifier,
                      QPoint(Window->menuBar()->width() - 5, 5));
    EXPECT_TRUE(Window->LockedEditMode);
    EXPECT_TRUE(DbSettings.IsFirstYear);
    EXPECT_TRUE(
        Window->windowTitle().endsWith(QStringLiteral(" - !!! POZOR - Povolená editácia uzamknutých dokladov !!!")));
    EXPECT_EQ(barColour(), QColor(Qt::red));
    // Leaving the module ends it.
    Window->ModuleActions[miFoc - 1]->trigger();
    EXPECT_EQ(Window->CurrentModule, miFoc);
    EXPECT_FALSE(Window->LockedEditMode);
    EXPECT_FALSE(DbSettings.IsFirstYear);
    EXPECT_EQ(barColour(), plain);
    EXPECT_FALSE(Window->windowTitle().contains(QStringLiteral("POZOR")));
    // Refused in a locked year and in a first year.
    DbSettings.IsLockedYear = true;
    Window->SetLockedEditMode(true);
    EXPECT_FALSE(Window->LockedEditMode);
    DbSettings.IsLockedYear = false;
    DbSettings.IsFirstYear = true;
    Window->SetLockedEditMode(true);
    EXPECT_FALSE(Window->LockedEditMode);
    EXPECT_TRUE(DbSettings.IsFirstYear);
    EXPECT_EQ(barColour(), plain);

    // Loading the settings ends it before the year flags are read: a stored
    // first year stays a first year.
    DbSettings.IsFirstYear = false;
    Window->SetLockedEditMode(true);
    ASSERT_TRUE(Window->LockedEditMode);
    dmDBGlobal->SetSysBoolean(QStringLiteral("IsFirstYear"), true);
    Window->LoadSettings();
    EXPECT_FALSE(Window->LockedEditMode);
    EXPECT_TRUE(DbSettings.IsFirstYear);
}

TEST_F(ShellFixture, AFailedRepairEndsTheProgramUnlessItOnlyWarns)
{
    const QString file = File(QStringLiteral("Dom.d26"));
    MakeNewDatabase(file, TBookkeeping::SingleEntry);
    SetKeys(file, {{QStringLiteral("AccGroupsUpdatedTo2007"), 0}});
    Start([](TfrmMain &window) { window.Repairs.UpdateAccountGroupsTo2007 = [](TdmDBGlobal &) { return false; }; });
    WaitForOpening();
    EXPECT_FALSE(Window->isVisible());
    ASSERT_EQ(Boxes.size(), 1u);
    EXPECT_EQ(Boxes[0].Text, QStringLiteral("Neúspešný upgrade databázy na vyššiu verziu.  (AccGrp2007)   \r\n\n"
                                            "Program bude ukončený."));
    dmDBGlobal->Disconnect();
    EXPECT_EQ(Key(file, QStringLiteral("AccGroupsUpdatedTo2007")), 0);

    // The chart update of double entry only warns, and is tried again later.
    const QString second = File(QStringLiteral("Blok.d26"));
    MakeNewDatabase(second, TBookkeeping::DoubleEntry);
    SetKeys(second, {{QStringLiteral("AccountsUpdatedTo2008"), 0}});
    WriteIni("[Settings]\nRecentFile=Blok.d26\n");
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
    EXPECT_EQ(dmDBGlobal->GetSysInteger(QStringLiteral("AccountsUpdatedTo2008"), -1), 0);
}

namespace {

// A second program that holds a database file (its argument) open, as the
// embedded engine holds it while it is attached: says "held" and runs until
// its input is closed.
int HoldDatabaseFile(const QStringList &arguments)
{
    int argc = 1;
    char name[] = "hold-database-file";
    char *argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    TdmDBGlobal dm;
    dm.SetDatabaseName(arguments.value(0));
    if (!dm.Connect())
        return 2;
    std::fputs("held\n", stdout);
    std::fflush(stdout);
    char buffer[64];
    while (std::fread(buffer, 1, sizeof buffer, stdin) > 0) {
    }
    dm.Disconnect();
    return 0;
}
const bool KHoldDatabaseFileRegistered = RegisterChildRole(QStringLiteral("hold-database-file"), HoldDatabaseFile);

// The bytes of a database file whose data pages of a table (by the
// engine's number of it) are overwritten: the page type 5 at a page's
// start, the table's number as 16 bits at byte 20 of the page; the page
// size as 16 bits at byte 16 of the header page.
QByteArray WithDataPagesBroken(QByteArray bytes, int relationId)
{
    const auto word = [&bytes](qsizetype at) {
        return static_cast<int>(static_cast<uint8_t>(bytes[at]) | static_cast<uint8_t>(bytes[at + 1]) << 8);
    };
    const int pageSize = word(16);
    EXPECT_GE(pageSize, 1024);
    int broken = 0;
    for (qsizetype page = 0; pageSize > 0 && page + pageSize <= bytes.size(); page += pageSize)
        if (bytes[page] == 5 && word(page + 20) == relationId) {
            bytes.replace(page, pageSize, QByteArray(pageSize, '\x5a'));
            ++broken;
        }
    EXPECT_GT(broken, 0) << relationId;
    return bytes;
}

} // namespace

// A file the program cannot use is refused with the sentence of a failed
// connection and its cause in Slovak, the engine's own words as the detail:
// read-only (its folder mounted so), in use by another program, or damaged
// in its header (the standard archive named). Nothing is backed up or
// written by the program.
TEST_F(ShellFixture, AFileThatCannotBeOpenedIsRefusedWithItsCause)
{
    ASSERT_TRUE(KHoldDatabaseFileRegistered);
    const QString file = File(QStringLiteral("Dom.d26"));
    MakeNewDatabase(file, TBookkeeping::SingleEntry);
    const QByteArray good = ReadFileBytes(file);
    ASSERT_GT(good.size(), 4 * 4096);
    // A damaged file is told by the program's own words of its damage; the
    // archive holds no backup of the file: it says so, naming the archive.
    const QString archive = QDir::toNativeSeparators(Installation.AppDir() + QStringLiteral("Archiv"));
    const auto damaged = [&file, &archive](const QString &how) {
        return DatabaseDamageText(file, how) +
               QStringLiteral("   \r\n\nV archíve „Archiv“ nie je žiadna záloha tejto databázy:   \r\n\n    ") +
               archive;
    };
    const auto changed = [&good](qsizetype at, const QByteArray &bytes) {
        return QByteArray(good).replace(at, bytes.size(), bytes);
    };
    const uint32_t pointerPage = LittleEndianAt(good, DamagedDatabaseLayout::KPagesAt, 4);
    const QByteArray pointingToItself = changed(qsizetype(pointerPage) * 8192 + DamagedDatabaseLayout::KPointerNextAt,
                                                LittleEndianBytes(pointerPage, 4));
    const QString notADatabase =
        QStringLiteral("nemá hlavičku databázy: nie je to súbor databázy, alebo je jeho začiatok poškodený.");
    enum class THold { Nothing, ReadOnlyFolder, SecondProgram };
    const struct {
        const char *What;
        QByteArray Bytes;
        THold Hold;
        QString Cause;           // the message's sentence of the cause; a damage's at least begins so
        const char *EngineWords; // in the details; none where the program found the cause alone
    } cases[] = {
        {"read-only folder", good, THold::ReadOnlyFolder,
         QStringLiteral("Do súboru databázy nie je možné zapisovať: súbor, jeho adresár alebo disk je určený len na "
                        "čítanie."),
         "Read-only file system"},
        // Found by the trial before any engine got the file: the other
        // program's engine holds it locked.
        {"in use by another program", good, THold::SecondProgram,
         QStringLiteral("Databázu práve používa iný program. Zatvorte ho a skúste to znova."), nullptr},
        {"header page zeroed", changed(0, QByteArray(4096, '\0')), THold::Nothing, damaged(notADatabase),
         "not a valid database"},
        {"page type broken", changed(0, QByteArray(1, '\x5a')), THold::Nothing, damaged(notADatabase),
         "not a valid database"},
        {"page size broken", changed(16, QByteArray(2, '\x5a')), THold::Nothing,
         damaged(QStringLiteral("hlavička udáva stránky s veľkosťou 23130 bajtov, ale stránky súboru majú 8192 "
                                "bajtov.")),
         nullptr},
        {"version of the structure broken", changed(18, QByteArray(2, '\x5a')), THold::Nothing,
         damaged(QStringLiteral("hlavička udáva štruktúru súboru, ktorú databázový stroj nepozná.")),
         "unsupported on-disk structure"},
        {"cut after its third page", good.left(3 * 4096), THold::Nothing,
         damaged(QStringLiteral("súbor je kratší, než udáva jeho hlavička: má 12\u00A0288 bajtov, ale už jeho prvé "
                                "dve stránky majú 16384 bajtov (koniec súboru chýba).")),
         nullptr},
        // A page size of the engine's that is not the file's: the engine
        // would wait for ever (16384) or fail without a cause (4096).
        {"page size of 16384 over pages of 8192", changed(16, QByteArray("\x00\x40", 2)), THold::Nothing,
         damaged(QStringLiteral("hlavička udáva stránky s veľkosťou 16384 bajtov, ale stránky súboru majú 8192 "
                                "bajtov.")),
         nullptr},
        {"page size of 4096 over pages of 8192", changed(16, QByteArray("\x00\x10", 2)), THold::Nothing,
         damaged(QStringLiteral("hlavička udáva stránky s veľkosťou 4096 bajtov, ale stránky súboru majú 8192 "
                                "bajtov.")),
         nullptr},
        // What the trial of the file found: the engine going round, a crash.
        {"first pointer page pointing to itself", pointingToItself, THold::Nothing,
         DatabaseDamageText(file, QStringLiteral("skúšobné otvorenie súboru")), nullptr},
        {"page of the pages' relation beyond every page", changed(20, QByteArray(4, '\xff')), THold::Nothing,
         damaged(QStringLiteral("pri skúšobnom otvorení súboru databázový stroj zlyhal alebo mu nestačila pamäť "
                                "(%1 MB).")
                     .arg(TrialMemoryBytes({}, good.size()) >> 20)),
         nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.What);
        ASSERT_TRUE(WriteFileBytes(file, c.Bytes));
        std::unique_ptr<TReadOnlyFolder> readOnly;
        QProcess holder;
        if (c.Hold == THold::ReadOnlyFolder) {
            readOnly = std::make_unique<TReadOnlyFolder>(Installation.DataDir());
            ASSERT_TRUE(readOnly->Made());
        } else if (c.Hold == THold::SecondProgram) {
            ASSERT_TRUE(StartInRole(holder, QStringLiteral("hold-database-file"), {file}));
            ASSERT_TRUE(holder.waitForReadyRead(KBusyMachineWaitMs)) << holder.readAllStandardError().toStdString();
            ASSERT_EQ(holder.readLine().trimmed(), QByteArray("held"));
        }
        Boxes.clear();
        Start();
        WaitForOpening();
        EXPECT_FALSE(Window->isVisible());
        ASSERT_EQ(Boxes.size(), 1u);
        EXPECT_EQ(Boxes[0].Caption, QStringLiteral("Chyba"));
        const QString opening = QStringLiteral("Nepodarilo sa vytvoriť spojenie s databázou.   \r\n\n");
        EXPECT_TRUE(Boxes[0].Text.startsWith(opening + c.Cause)) << Boxes[0].Text.toStdString();
        EXPECT_TRUE(Boxes[0].Text.endsWith(QStringLiteral("   \r\n\nProgram bude ukončený.")));
        // The engine's words only in the details, never in the message.
        if (c.EngineWords) {
            EXPECT_TRUE(Boxes[0].Detail.contains(QString::fromUtf8(c.EngineWords))) << Boxes[0].Detail.toStdString();
            EXPECT_TRUE(Boxes[0].Detail.contains(file)) << Boxes[0].Detail.toStdString();
            EXPECT_FALSE(Boxes[0].Text.contains(QString::fromUtf8(c.EngineWords)));
        } else {
            EXPECT_TRUE(Boxes[0].Detail.isEmpty()) << Boxes[0].Detail.toStdString();
        }
        Window.reset();
        dmDBGlobal->Disconnect();
        if (c.Hold == THold::SecondProgram) {
            holder.closeWriteChannel();
            ASSERT_TRUE(holder.waitForFinished(KBusyMachineWaitMs));
            EXPECT_EQ(holder.exitCode(), 0);
        }
        readOnly.reset();
        if (c.Hold != THold::SecondProgram) { // the other program's engine writes into it
            EXPECT_EQ(ReadFileBytes(file), c.Bytes);
        }
        EXPECT_EQ(Backups(), 0);
    }
    // Backups made before in the archive: the message names the newest and
    // how to put it in place of the damaged file.
    ASSERT_TRUE(WriteFileBytes(file, good));
    ASSERT_TRUE(TBackup(Installation).BackupCurrent(file, true, true));
    const QStringList made = QDir(Installation.ArchiveDir()).entryList(QDir::Files);
    ASSERT_EQ(made.size(), 1);
    const QString newest = made[0];
    ASSERT_TRUE(QFile::copy(Installation.ArchiveDir() + newest,
                            Installation.ArchiveDir() + QStringLiteral("Dom  (01.02.2026_08.00.00)-a+.z26")));
    ASSERT_TRUE(WriteFileBytes(file, changed(16, QByteArray("\x00\x40", 2))));
    Boxes.clear();
    Start();
    WaitForOpening();
    ASSERT_EQ(Boxes.size(), 1u);
    EXPECT_EQ(
        Boxes[0].Text,
        QStringLiteral("Nepodarilo sa vytvoriť spojenie s databázou.   \r\n\n") +
            DatabaseDamageText(file, QStringLiteral("hlavička udáva stránky s veľkosťou 16384 bajtov, ale "
                                                    "stránky súboru majú 8192 bajtov.")) +
            QStringLiteral("   \r\n\nNahraďte poškodený súbor najnovšou zálohou z archívu „Archiv“:   \r\n\n    ") +
            archive + QLatin1Char('/') + newest +
            QStringLiteral("   \r\n\nJe to archív ZIP: rozbaľte z neho súbor „Dom.d26“ do adresára   \r\n\n    ") +
            QDir::toNativeSeparators(Installation.AppDir() + QStringLiteral("Data")) +
            QStringLiteral("   \r\n\nnamiesto poškodeného súboru. Ak je poškodená aj táto záloha, použite "
                           "staršiu.   \r\n\nProgram bude ukončený."));
    Window.reset();
    dmDBGlobal->Disconnect();
    // The good file opens once nothing holds it.
    ASSERT_TRUE(WriteFileBytes(file, good));
    Boxes.clear();
    Start();
    WaitForOpening();
    EXPECT_TRUE(Window->isVisible());
    EXPECT_TRUE(Boxes.empty()) << Boxes.front().Text.toStdString();
}

// What the user can do with a damaged file: a plain copy is copied in its
// place under its name; a backup this opening made of the damaged file is
// told to be damaged too, and the one named is the newest before it.
TEST(DamagedDatabaseText, TellsWhichBackupToPutInPlaceOfTheFile)
{
    const QString archive = QDir::toNativeSeparators(QStringLiteral("/inst/Archiv"));
    const QString paragraph = QStringLiteral("   \r\n\n");
    const QString damaged = QStringLiteral("Súbor databázy je poškodený.") + paragraph;
    // The newest backup named, how to put it in place, on lines of their own.
    const auto replace = [&](const char *backup, const QString &how, const QString &after) {
        return damaged + QStringLiteral("Nahraďte poškodený súbor najnovšou zálohou z archívu „Archiv“:") + paragraph +
               QStringLiteral("    ") + archive + QLatin1Char('/') + QString::fromUtf8(backup) + paragraph + how +
               paragraph + QStringLiteral("    ") + QDir::toNativeSeparators(QStringLiteral("/inst/Data")) + paragraph +
               after + QStringLiteral(" Ak je poškodená aj táto záloha, použite staršiu.");
    };
    const struct {
        const char *What;
        const char *Newest;
        bool BackedUpNow;
        QString Text;
    } cases[] = {
        {"a plain copy", "Dom  (05.02.2012_17.32.08).b26", false,
         replace("Dom  (05.02.2012_17.32.08).b26",
                 QStringLiteral("Je to kópia súboru databázy: skopírujte ju do adresára"),
                 QStringLiteral("pod menom „Dom.d26“ namiesto poškodeného súboru."))},
        {"an archive before the one made now", "Dom  (05.02.2012_17.32.08)-a.z26", true,
         replace("Dom  (05.02.2012_17.32.08)-a.z26",
                 QStringLiteral("Je to archív ZIP: rozbaľte z neho súbor „Dom.d26“ do adresára"),
                 QStringLiteral("namiesto poškodeného súboru.")) +
             paragraph + QStringLiteral("Záloha urobená pri tomto otvorení je poškodená rovnako.")},
        {"only the one made now", "", true,
         damaged +
             QStringLiteral("V archíve „Archiv“ nie je žiadna záloha tejto databázy urobená pred týmto otvorením; "
                            "záloha urobená pri ňom je poškodená rovnako:") +
             paragraph + QStringLiteral("    ") + archive},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.What);
        EXPECT_EQ(DamagedDatabaseText(QStringLiteral("/inst/Archiv/"), QStringLiteral("/inst/Data/Dom.d26"),
                                      QString::fromUtf8(c.Newest), c.BackedUpNow),
                  c.Text);
    }
}

// Damaged data pages of a table the opening reads (the account groups of
// the first-open repair, the settings): the file's trial reads every table
// and finds them before anything is written or backed up. Told as a damaged
// file, not a failed upgrade, the engine's words as the detail; the repair
// is not done and the damaged file pushes no good copy out of the archive.
TEST_F(ShellFixture, AFileWithDamagedPagesIsToldDamagedNotAFailedUpgrade)
{
    const struct {
        const char *What;
        const char *Table;
    } cases[] = {
        {"the account groups of the first-open repair", "ACCOUNTGROUPS"},
        {"the settings read first", "SYSDATA"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.What);
        const QString file = File(QStringLiteral("Dom.d26"));
        QFile::remove(file);
        QDir(Installation.ArchiveDir()).removeRecursively();
        MakeNewDatabase(file, TBookkeeping::SingleEntry);
        SetKeys(file, {{QStringLiteral("AccGroupsUpdatedTo2007"), 0}});
        dmDBGlobal->SetDatabaseName(file);
        ASSERT_TRUE(dmDBGlobal->Connect());
        const int relation = ReadValue(QStringLiteral("select rdb$relation_id from rdb$relations "
                                                      "where rdb$relation_name = '%1'")
                                           .arg(QLatin1String(c.Table)))
                                 .toInt();
        dmDBGlobal->Disconnect();
        ASSERT_GE(relation, 128);
        ASSERT_TRUE(WriteFileBytes(file, WithDataPagesBroken(ReadFileBytes(file), relation)));

        Boxes.clear();
        Start();
        WaitForOpening();
        EXPECT_FALSE(Window->isVisible());
        ASSERT_EQ(Boxes.size(), 1u);
        EXPECT_EQ(Boxes[0].Caption, QStringLiteral("Chyba"));
        // The sentence of a failed connection first, then what the engine's
        // validation in the trial found; the archive holds no copy of the
        // file.
        EXPECT_TRUE(Boxes[0].Text.startsWith(
            QStringLiteral("Nepodarilo sa vytvoriť spojenie s databázou.   \r\n\n") +
            DatabaseDamageText(file, QStringLiteral("databázový stroj pri kontrole súboru našiel chyby."))))
            << Boxes[0].Text.toStdString();
        EXPECT_TRUE(Boxes[0].Text.contains(QStringLiteral("   \r\n\nV archíve „Archiv“ nie je žiadna záloha tejto "
                                                          "databázy:   \r\n\n    ")))
            << Boxes[0].Text.toStdString();
        // The engine's terms of what its check found only in the details.
        EXPECT_FALSE(Boxes[0].Text.contains(QStringLiteral("stránky:"))) << Boxes[0].Text.toStdString();
        EXPECT_TRUE(Boxes[0].Detail.startsWith(QStringLiteral("Kontrola súboru databázovým strojom – chyby: ")))
            << Boxes[0].Detail.toStdString();
        EXPECT_TRUE(Boxes[0].Detail.contains(QStringLiteral("dátové stránky: "))) << Boxes[0].Detail.toStdString();
        EXPECT_EQ(Backups(), 0);
        Window.reset();
        dmDBGlobal->Disconnect();
    }
}

// A recent database that failed to open is not opened again at the next
// start, which would end the program again: the chooser asks, and another
// database opens.
TEST_F(ShellFixture, ARecentFileThatFailedToOpenLetsTheNextStartChoose)
{
    const QString dom = File(QStringLiteral("Dom.d26"));
    MakeNewDatabase(dom, TBookkeeping::SingleEntry);
    MakeNewDatabase(File(QStringLiteral("Blok.d25")), TBookkeeping::SingleEntry);
    WriteIni("[Settings]\nRecentFile=Dom.d26\n");
    // A file of a newer schema: sound, listed as such, refused at opening.
    SetKeys(dom, {{QStringLiteral("DbVersion"), RequiredDbVersion + 1}});
    Start();
    WaitForOpening();
    EXPECT_FALSE(Window->isVisible());
    ASSERT_EQ(Boxes.size(), 1u);
    EXPECT_EQ(Boxes[0].Text, NewerSchemaText(RequiredDbVersion + 1));
    EXPECT_TRUE(ReadIniSettings(Installation.IniPath()).RecentFile.isEmpty());
    Window.reset();
    dmDBGlobal->Disconnect();

    int asked = 0;
    Boxes.clear();
    Start([&](TfrmMain &window) {
        window.ChooseDatabase = [&](TDatabaseInfo *chosen) {
            ++asked;
            TdlgOpen chooser(Installation.DataDir(), nullptr);
            return chooser.SelectByName(QStringLiteral("Blok.d25")) && (*chosen = chooser.SelectedDatabase, true);
        };
    });
    WaitForOpening();
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(Window->isVisible());
    EXPECT_EQ(dmDBGlobal->DatabaseName(), File(QStringLiteral("Blok.d25")));
    EXPECT_EQ(ReadIniSettings(Installation.IniPath()).RecentFile, QStringLiteral("Blok.d25"));
}

namespace {

// The bytes of a new year with its last data page in use told as an index
// root: a damage deep inside, past the first pages, that stops the engine
// when a screen reads that table.
QByteArray DamagedDeepInside(const QByteArray &good)
{
    constexpr char KDataPage = 5, KRootPage = 6;
    const int page = PageSizeOf(good);
    qsizetype last = 0;
    for (qsizetype number = 4; number < good.size() / page; ++number)
        if (good[number * page] == KDataPage && PageInUse(good, number))
            last = number;
    return last > 0 ? WithBytesAt(good, last * page, QByteArray(1, KRootPage)) : QByteArray();
}

} // namespace

// A year damaged deep inside beside a good one, the damaged one the last
// year opened: the start does not open it again, the chooser lists it
// damaged and offers the good one.
TEST_F(ShellFixture, ADeepDamagedLastYearIsNotOpenedAgainAndTheChooserOffersTheGoodOne)
{
    const QString good = File(QStringLiteral("Blok.d26"));
    const QString damaged = File(QStringLiteral("Dom.d26"));
    MakeNewDatabase(good, TBookkeeping::SingleEntry);
    MakeNewDatabase(damaged, TBookkeeping::SingleEntry);
    const QByteArray damagedBytes = DamagedDeepInside(ReadFileBytes(damaged));
    ASSERT_FALSE(damagedBytes.isEmpty());
    ASSERT_TRUE(WriteFileBytes(damaged, damagedBytes));
    WriteIni("[Settings]\nRecentFile=Dom.d26\n");
    TChooserSeen seen;
    StartTakingTheOffer(seen);
    WaitForOpening();
    EXPECT_EQ(seen.Asked, 1);
    EXPECT_EQ(seen.Listed, QStringList({"Blok.d26", "Dom.d26 damaged"}));
    EXPECT_EQ(DatabaseFileNameOf(seen.Offered), QStringLiteral("Blok.d26"));
    EXPECT_TRUE(Window->isVisible());
    EXPECT_TRUE(Boxes.empty()) << Boxes.front().Text.toStdString();
    EXPECT_EQ(dmDBGlobal->DatabaseName(), good);
    EXPECT_EQ(ReadIniSettings(Installation.IniPath()).RecentFile, QStringLiteral("Blok.d26"));
}

// A start after a run that did not end cleanly with a year open (killed,
// crashed, stopped by its watchdog) lets the user choose instead of opening
// that year, and tries it anew: a verdict kept from before counts no more.
TEST_F(ShellFixture, AStartAfterARunThatDidNotEndCleanlyShowsTheChooserAndTriesThatYearAnew)
{
    const QString good = File(QStringLiteral("Dom.d25"));
    const QString damaged = File(QStringLiteral("Dom.d26"));
    MakeNewDatabase(good, TBookkeeping::SingleEntry);
    MakeNewDatabase(damaged, TBookkeeping::SingleEntry);
    ASSERT_TRUE(WriteFileBytes(damaged, DamagedDeepInside(ReadFileBytes(damaged))));
    // The year was taken for good in this state before (as by a trial that
    // missed its damage), and the run that had it open never ended.
    TFileState state;
    ASSERT_TRUE(ReadFileState(damaged, &state));
    TDatabaseVerdict taken;
    taken.Verdict = TFileVerdict::Good;
    taken.Identified = true;
    taken.TrialProgram = TrialProgramIdentity(DatabaseTrialProgram());
    RememberDatabaseVerdict(damaged, state, taken);
    ASSERT_TRUE(IsTriedDatabaseFile(damaged));
    WriteIni("[Settings]\nRecentFile=Dom.d26\nOpenFile=Dom.d26\n");
    TChooserSeen seen;
    StartTakingTheOffer(seen);
    WaitForOpening();
    EXPECT_EQ(seen.Asked, 1);
    EXPECT_EQ(seen.Listed, QStringList({"Dom.d26 damaged", "Dom.d25"}));
    EXPECT_FALSE(IsTriedDatabaseFile(damaged));
    EXPECT_EQ(dmDBGlobal->DatabaseName(), good);
    // The year open now is the one the next start would know was open.
    EXPECT_EQ(ReadIniSettings(Installation.IniPath()).OpenFile, QStringLiteral("Dom.d25"));
}

// The chooser a start shows in place of opening the last year says why:
// the last run did not end cleanly with a year open, the last year may not
// be opened now, or its file is no more. The chooser of "Súbor → Otvoriť"
// after it says nothing; nor does that of a first start.
TEST_F(ShellFixture, TheChooserOfAStartSaysWhyTheLastYearWasNotOpened)
{
    MakeNewDatabase(File(QStringLiteral("Dom.d25")), TBookkeeping::SingleEntry);
    MakeNewDatabase(File(QStringLiteral("Dom.d26")), TBookkeeping::SingleEntry);
    ASSERT_TRUE(WriteFileBytes(File(QStringLiteral("Dom.d26")),
                               DamagedDeepInside(ReadFileBytes(File(QStringLiteral("Dom.d26"))))));
    const QString unclean = QStringLiteral("Program sa minule neskončil riadne (bol násilne ukončený alebo zlyhal), "
                                           "keď bola otvorená databáza „Dom.d25“. Preto ju teraz neotvoril sám: "
                                           "znova ju vyskúšal a môžete si vybrať, ktorú databázu otvoríte.");
    const struct {
        const char *What;
        const char *Ini;
        QString Why; // empty: nothing told
    } cases[] = {
        {"a run that did not end cleanly", "[Settings]\nRecentFile=Dom.d25\nOpenFile=Dom.d25\n", unclean},
        {"the last year damaged", "[Settings]\nRecentFile=Dom.d26\n",
         QStringLiteral("Naposledy otvorenú databázu „Dom.d26“ teraz nie je možné otvoriť. ") +
             DatabaseDamageText(File(QStringLiteral("Dom.d26")),
                                QStringLiteral("databázový stroj pri kontrole súboru našiel chyby."))},
        {"the last year's file gone", "[Settings]\nRecentFile=Dom.d24\n",
         QStringLiteral("Naposledy otvorená databáza „Dom.d24“ sa v adresári s databázami už nenachádza.")},
        {"a first start", "[Settings]\n", QString()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.What);
        WriteIni(c.Ini);
        MakeWindow();
        const std::function<bool(TDatabaseInfo *)> programsChooser = Window->ChooseDatabase;
        QStringList told;
        Window->ChooseDatabase = [&](TDatabaseInfo *chosen) {
            OnNextModal([&](TdlgOpen *chooser) {
                told << (chooser->lbWhy->isVisible() ? chooser->lbWhy->text() : QString());
                chooser->btnOpen->click();
            });
            return programsChooser(chosen);
        };
        Window->Create(0);
        Window->show();
        WaitForOpening();
        ASSERT_EQ(Window->CurrentModule, miAccounting);
        Window->actnOpen->trigger();
        WaitForOpening();
        EXPECT_EQ(told, QStringList({c.Why, QString()}));
        Window.reset();
        dmDBGlobal->Disconnect();
    }
}

// The year is remembered for the next start only once its first screen is
// shown: one whose screen fails or never comes is not opened again.
TEST_F(ShellFixture, TheYearIsRememberedOnlyOnceItsFirstScreenIsShown)
{
    const QString file = File(QStringLiteral("Dom.d26"));
    MakeNewDatabase(file, TBookkeeping::SingleEntry);
    CurrentDatabase = {QStringLiteral("Dom"), QStringLiteral("Dom"), 2026, QString()};
    for (const bool screenFails : {false, true}) {
        SCOPED_TRACE(screenFails);
        dmDBGlobal->SetDatabaseName(file);
        QStringList steps;
        TOpeningShell shell;
        shell.SwitchModule = [&](int) {
            steps << QStringLiteral("screen");
            if (screenFails)
                throw TDbError(QStringLiteral("can't format message 13:0"));
        };
        shell.WriteRecentFile = [&] { steps << QStringLiteral("remembered"); };
        TDatabaseOpener opener(*dmDBGlobal, ProgVersion, RequiredDbVersion, shell, DefaultOpeningRepairs());
        opener.Open(miAccounting);
        EXPECT_EQ(steps, screenFails ? QStringList({"screen"}) : QStringList({"screen", "remembered"}));
        EXPECT_EQ(opener.Failed(), screenFails);
        dmDBGlobal->Disconnect();
    }
}

// A file whose header gives a page size of the engine's that is not its
// pages' (the engine's attach would never return) beside a good one: the
// program starts, the chooser lists it as damaged without attaching it, and
// the good one opens.
TEST_F(ShellFixture, AFileWhoseHeaderWouldHangTheEngineIsListedDamagedAndTheGoodOneOpens)
{
    const QString dom = File(QStringLiteral("Dom.d26"));
    const QString blok = File(QStringLiteral("Blok.d25"));
    MakeNewDatabase(dom, TBookkeeping::SingleEntry);
    MakeNewDatabase(blok, TBookkeeping::SingleEntry);
    ASSERT_TRUE(WriteFileBytes(blok, ReadFileBytes(blok).replace(16, 2, QByteArray("\x00\x40", 2))));
    WriteIni("[Settings]\nRecentFile=\n");
    QStringList listed;
    Start([&](TfrmMain &window) {
        window.ChooseDatabase = [&](TDatabaseInfo *chosen) {
            TdlgOpen chooser(Installation.DataDir(), nullptr);
            chooser.show(); // the list is filled when the chooser shows
            for (TTreeNode node = chooser.vst->First(); node != NoNode; node = chooser.vst->Next(node))
                listed << chooser.vst->Text(node, 0).trimmed();
            return chooser.SelectByName(QStringLiteral("Dom.d26")) && (*chosen = chooser.SelectedDatabase, true);
        };
    });
    WaitForOpening();
    EXPECT_EQ(listed.size(), 2);
    EXPECT_TRUE(listed.contains(QStringLiteral("Blok (poškodený súbor)"))) << listed.join(u'|').toStdString();
    EXPECT_TRUE(Window->isVisible());
    EXPECT_EQ(dmDBGlobal->DatabaseName(), dom);
}

TEST_F(ShellFixture, TheStatusSpeaksOfAnUpgradeOnlyForTheFileOfAnOlderProgram)
{
    const QString upgrade = QStringLiteral("Upgrade databázy na vyššiu verziu...");
    const struct {
        const char *Case;
        int MinProgVersion;
        bool ShowsUpgrade;
        QString Description;
    } cases[] = {
        {"new file", ProgVersion, false, QStringLiteral("Automatická záloha  (pri otvorení databázy)")},
        {"older program", 50600, true, QStringLiteral("Automatická záloha  (upgrade 5.6 => 5.7.3)")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Case);
        const QString file = File(QStringLiteral("Dom.d26"));
        QFile::remove(file);
        MakeNewDatabase(file, TBookkeeping::SingleEntry);
        SetKeys(file, {{QStringLiteral("MinProgVersion"), c.MinProgVersion}});
        CurrentDatabase = {QStringLiteral("Dom"), QStringLiteral("Dom"), 2026, QString()};
        dmDBGlobal->SetDatabaseName(file);
        QStringList statuses, descriptions;
        TOpeningShell shell;
        shell.ShowStatus = [&](const QString &text) { statuses << text; };
        shell.AutoBackup = [&](const QString &, const QString &description) { descriptions << description; };
        TDatabaseOpener opener(*dmDBGlobal, ProgVersion, RequiredDbVersion, shell, DefaultOpeningRepairs());
        ASSERT_TRUE(opener.Open(miAccounting));
        EXPECT_EQ(descriptions, QStringList{c.Description});
        EXPECT_EQ(statuses.contains(upgrade), c.ShowsUpgrade) << statuses.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(statuses.contains(QStringLiteral("Automatické zálohovanie...")), !c.ShowsUpgrade);
        // A second opening finds the file current and shows no backup at all.
        statuses.clear();
        descriptions.clear();
        ASSERT_TRUE(opener.Open(miAccounting));
        EXPECT_TRUE(descriptions.isEmpty());
        EXPECT_EQ(statuses, QStringList({QStringLiteral("Otváranie databázy..."), QString()}));
        dmDBGlobal->Disconnect();
    }
}

TEST_F(ShellFixture, AVersion3DatabaseIsBackedUpUpgradedAndOpened)
{
    const QString file = File(QStringLiteral("Dom.d26"));
    MakeNewDatabase(file, TBookkeeping::SingleEntry, TNewDbFixture::V3);
    Start();
    WaitForOpening();
    ASSERT_EQ(Window->CurrentModule, miAccounting);
    EXPECT_EQ(dmDBGlobal->GetSysInteger(QStringLiteral("DbVersion"), 0), RequiredDbVersion);
    EXPECT_EQ(dmDBGlobal->GetSysInteger(QStringLiteral("MinProgVersion"), 0), ProgVersion);
    EXPECT_FALSE(QFile::exists(File(QStringLiteral("Dom.upg"))));
    std::vector<TBackupData> backups;
    ScanBackups(Installation.ArchiveDir(), file, &backups);
    ASSERT_EQ(backups.size(), 1u);
    EXPECT_EQ(backups[0].Comment, QStringLiteral("Automatická záloha  (upgrade na verziu 5.7.3)"));
}

TEST_F(ShellFixture, TheModuleBarShowsEveryCaptionWhole)
{
    MakeWindow();
    const QStringList captions = {"Dom", "Vlastníci", "Služby", "Predpisy", "Účtovníctvo", "Spotreby", "Vyúčtovania"};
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
        option.initFrom(button);
        option.rect = button->rect();
        option.subControls = QStyle::SC_ToolButton;
        option.toolButtonStyle = button->toolButtonStyle();
        option.text = button->text();
        option.icon = button->icon();
        option.iconSize = button->iconSize();
        const QRect area =
            button->style()->subControlRect(QStyle::CC_ToolButton, &option, QStyle::SC_ToolButton, button);
        const int frame = button->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, button);
        EXPECT_LE(button->fontMetrics().horizontalAdvance(button->text()), area.width() - 2 * frame);
        EXPECT_GE(button->width(), button->sizeHint().width());
    }
}

// The window started as the program starts it (maximised), then restored
// with "Obnoviť": it lies whole within the screen's free area, its frame
// and title bar too, at least at its minimum size.
TEST_F(ShellFixture, TheWindowRestoredFromItsMaximisedStartLiesWholeOnTheScreen)
{
    MakeNewDatabase(File(QStringLiteral("Dom.d26")), TBookkeeping::SingleEntry);
    MakeWindow();
    Window->ChooseDatabase = [this](TDatabaseInfo *chosen) {
        TdlgOpen chooser(Installation.DataDir(), nullptr);
        *chosen = chooser.Databases.front();
        return true;
    };
    Window->Create(0);
    Window->ShowAtStart();
    WaitForOpening();
    ASSERT_EQ(Window->CurrentModule, miAccounting);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Window->isMaximized(); }, KBusyMachineWaitMs));
    const QRect area = Window->screen()->availableGeometry();
    Window->showNormal();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Window->isMaximized(); }, KBusyMachineWaitMs));
    QTest::qWait(100); // the window settles at its normal place
    const QRect frame = Window->frameGeometry();
    EXPECT_TRUE(area.contains(frame)) << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height()
                                      << " in " << area.width() << "x" << area.height();
    EXPECT_GE(Window->width(), Window->minimumWidth());
    EXPECT_GE(Window->height(), Window->minimumHeight());
    EXPECT_GE(frame.width(), area.width() * 9 / 10);
    SaveScreenshot(*Window, QStringLiteral("main-window-restored.png"));

    // Moved by the window manager with its title bar above the screen and
    // maximised again, "Obnoviť" brings it back whole.
    Window->showMaximized();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Window->isMaximized(); }, KBusyMachineWaitMs));
    Window->showNormal();
    Window->move(area.left() + 5, area.top() - 25);
    Window->showMaximized();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Window->isMaximized(); }, KBusyMachineWaitMs));
    Window->showNormal();
    EXPECT_TRUE(QTest::qWaitFor([&] { return area.contains(Window->frameGeometry()); }, KBusyMachineWaitMs));
}

// At its minimum size the window gives the module's panel the narrowest
// width the tabs lay out whole in.
TEST_F(ShellFixture, AtItsMinimumSizeTheWindowLeavesThePanelItsNarrowestWidth)
{
    MakeNewDatabase(File(QStringLiteral("Dom.d26")), TBookkeeping::SingleEntry);
    Start();
    WaitForOpening();
    ASSERT_EQ(Window->CurrentModule, miAccounting);
    Window->resize(Window->minimumSize());
    QApplication::processEvents();
    EXPECT_EQ(Window->size(), Window->minimumSize());
    EXPECT_GE(Window->pnlContainer->width(), KModulePanelMinimumWidth);
    EXPECT_GE(Window->Panel(miAccounting)->pnlForm->width(), KModulePanelMinimumWidth);
    EXPECT_GE(Window->minimumHeight(), 590);
}

TEST_F(ShellFixture, ARecentFileNoLongerInTheDataFolderOpensTheChooserWhoseCancelEndsTheProgram)
{
    MakeNewDatabase(File(QStringLiteral("Dom.d26")), TBookkeeping::SingleEntry);
    WriteIni("[Settings]\nRecentFile=Zmazany.d26\n");
    // A working copy left behind by an interrupted upgrade, the temporary
    // files of an interrupted restore and backup, and replaced program files.
    QDir().mkpath(Installation.AppDir() + QStringLiteral("intl"));
    QDir().mkpath(Installation.ArchiveDir());
    // Temporary files by the plain names of older versions and by the names
    // of their own that writes take now (libzip's suffix after a backup's).
    const QStringList leftovers = {
        File(QStringLiteral("Dom.upg")),
        File(QStringLiteral("Dom.d26.tmp")),
        File(QStringLiteral("Dom.d27.tmp.aB3xY9")),
        Installation.ArchiveDir() + QStringLiteral("Dom  (05.02.2026_17.32.08)-a.z26.tmp"),
        Installation.ArchiveDir() + QStringLiteral("Dom  (05.02.2026_17.32.08)-a.z26.tmp.Ab3xY9"),
        Installation.ArchiveDir() + QStringLiteral("Dom  (05.02.2026_17.32.09)-u.z26.tmp.Ab3xY9.k2m9q1"),
        Installation.AppDir() + QStringLiteral("habitra.del"),
        Installation.AppDir() + QStringLiteral("intl/sk.del")};
    const QString notOurs = Installation.ArchiveDir() + QStringLiteral("poznamky.tmp");
    for (const QString &leftover : leftovers + QStringList{notOurs}) {
        std::ofstream stale(leftover.toStdString());
        stale << "half";
    }
    // The chooser lists the database; the user presses "Zrušiť".
    int asked = 0;
    size_t listed = 0;
    Start([&](TfrmMain &window) {
        window.ChooseDatabase = [&](TDatabaseInfo *) {
            ++asked;
            TdlgOpen chooser(Installation.DataDir(), &window);
            QTimer::singleShot(0, &chooser, [&] {
                listed = chooser.Databases.size();
                chooser.btnClose->click();
            });
            return chooser.exec() == QDialog::Accepted;
        };
    });
    WaitForOpening();
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(listed, 1u);
    // The program ends quietly: no connection was tried.
    EXPECT_FALSE(Window->isVisible());
    EXPECT_TRUE(Boxes.empty()) << Boxes.front().Text.toStdString();
    for (const QString &leftover : leftovers)
        EXPECT_FALSE(QFile::exists(leftover)) << leftover.toStdString();
    EXPECT_TRUE(QFile::exists(notOurs));
    EXPECT_TRUE(QFile::exists(File(QStringLiteral("Dom.d26"))));
    EXPECT_EQ(Backups(), 0); // nothing was connected, so nothing is backed up at closing
}

// The chooser opens in the middle of the screen on both roads: at the first
// start, while the main window is not maximised yet, and from "Súbor →
// Otvoriť", wherever the main window stands.
TEST_F(ShellFixture, TheChooserOpensInTheMiddleOfTheScreen)
{
    MakeNewDatabase(File(QStringLiteral("Dom.d26")), TBookkeeping::SingleEntry);
    MakeWindow();
    const std::function<bool(TDatabaseInfo *)> programsChooser = Window->ChooseDatabase;
    std::vector<QRect> placed;
    Window->ChooseDatabase = [&](TDatabaseInfo *chosen) {
        OnNextModal([&](TdlgOpen *chooser) {
            placed.push_back(chooser->frameGeometry());
            (placed.size() == 1 ? chooser->btnOpen : chooser->btnClose)->click();
        });
        return programsChooser(chosen);
    };
    Window->Create(0);
    Window->setGeometry(5, 5, 400, 300); // away from the middle, before it is maximised
    Window->show();
    WaitForOpening();
    ASSERT_EQ(Window->CurrentModule, miAccounting);
    Window->actnOpen->trigger();
    ASSERT_EQ(placed.size(), 2u);
    const QPoint middle = Window->screen()->availableGeometry().center();
    for (const QRect &chooser : placed) {
        SCOPED_TRACE(&chooser == &placed[0] ? "first start" : "Súbor → Otvoriť");
        EXPECT_LE((chooser.center() - middle).manhattanLength(), 2)
            << chooser.x() << "," << chooser.y() << " " << chooser.width() << "x" << chooser.height();
    }
    EXPECT_TRUE(dmDBGlobal->IsConnected());
}

// On a slow disk or a busy machine the window of the trials shows while the
// chooser lists the databases at the first start, before the chooser: the
// steps for the chooser leave that window alone and answer the chooser.
TEST_F(ShellFixture, TheChooserIsAnsweredAfterTheWindowOfTheTrials)
{
    MakeNewDatabase(File(QStringLiteral("Dom.d25")), TBookkeeping::SingleEntry);
    MakeWindow();
    bool trialsShown = false;
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, [&] {
        for (QWidget *widget : QApplication::topLevelWidgets())
            trialsShown = trialsShown || (widget->objectName() == QStringLiteral("dlgTrials") && widget->isVisible());
    });
    look.start(20);
    const std::function<bool(TDatabaseInfo *)> programsChooser = Window->ChooseDatabase;
    int answered = 0;
    Window->ChooseDatabase = [&](TDatabaseInfo *chosen) {
        OnNextModal([&](TdlgOpen *chooser) {
            ++answered;
            EXPECT_EQ(chooser->SelectedDatabase.Year, 2026);
            chooser->btnOpen->click();
        });
        // A year copied in meanwhile: the chooser's listing tries it, slowly.
        EXPECT_TRUE(QFile::copy(File(QStringLiteral("Dom.d25")), File(QStringLiteral("Dom.d26"))));
        const TSlowReads slow(2000);
        return programsChooser(chosen);
    };
    Window->Create(0);
    Window->show();
    WaitForOpening();
    look.stop();
    EXPECT_TRUE(trialsShown);
    EXPECT_EQ(answered, 1);
    EXPECT_EQ(Window->CurrentModule, miAccounting);
    EXPECT_EQ(dmDBGlobal->DatabaseName(), File(QStringLiteral("Dom.d26")));
}

// One click of the mouse on "Otvoriť" of the chooser just shown at the
// first start opens the database, and the chooser leaves the screen at once:
// the main window it covered is painted as soon as the chooser has closed,
// before the database is connected (which takes a while). A screen paints a
// window that a closed dialog uncovers only once the program asks it to;
// till then the closed chooser stays to be seen, and clicked in vain.
TEST_F(ShellFixture, OneClickOnOtvoritOpensTheDatabaseAndTheChooserLeavesAtOnce)
{
    MakeNewDatabase(File(QStringLiteral("Dom.d26")), TBookkeeping::SingleEntry);
    MakeWindow();
    // The first paint of the main window after the chooser has closed, and
    // whether the database was connected by then.
    struct TPaintWatch : QObject {
        TfrmMain *Window = nullptr;
        bool ChooserClosed = false, Painted = false, ConnectedAtPaint = false;
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            auto *widget = qobject_cast<QWidget *>(watched);
            if (event->type() == QEvent::Paint && ChooserClosed && !Painted && widget && widget->window() == Window) {
                Painted = true;
                ConnectedAtPaint = dmDBGlobal->IsConnected();
            }
            return false;
        }
    } watch;
    watch.Window = Window.get();
    const std::function<bool(TDatabaseInfo *)> programsChooser = Window->ChooseDatabase;
    Window->ChooseDatabase = [&](TDatabaseInfo *chosen) {
        OnNextModal([](TdlgOpen *chooser) {
            ASSERT_TRUE(chooser->btnOpen->isEnabled());
            QTest::mouseClick(chooser->btnOpen, Qt::LeftButton);
        });
        const bool accepted = programsChooser(chosen);
        watch.ChooserClosed = true;
        return accepted;
    };
    qApp->installEventFilter(&watch);
    Window->Create(0);
    Window->show();
    WaitForOpening();
    qApp->removeEventFilter(&watch);
    EXPECT_EQ(Window->CurrentModule, miAccounting);
    EXPECT_TRUE(dmDBGlobal->IsConnected());
    EXPECT_EQ(CurrentDatabase.FileName, QStringLiteral("Dom"));
    EXPECT_TRUE(watch.Painted);
    EXPECT_FALSE(watch.ConnectedAtPaint) << "the main window was painted only once the database was connected";
}

TEST_F(ShellFixture, OpeningAnotherDatabaseOrCancellingTheChooser)
{
    MakeNewDatabase(File(QStringLiteral("Dom.d26")), TBookkeeping::SingleEntry);
    MakeNewDatabase(File(QStringLiteral("Blok.d25")), TBookkeeping::SingleEntry);
    WriteIni("[Settings]\nRecentFile=Dom.d26\n");
    Start();
    WaitForOpening();
    ASSERT_EQ(Window->CurrentModule, miAccounting);
    ASSERT_EQ(CurrentDatabase.FileName, QStringLiteral("Dom"));

    // "Zrušiť" in the chooser opens the previous database again.
    Window->ChooseDatabase = [](TDatabaseInfo *) { return false; };
    Window->actnOpen->trigger();
    EXPECT_TRUE(Window->isVisible());
    EXPECT_TRUE(dmDBGlobal->IsConnected());
    EXPECT_EQ(dmDBGlobal->DatabaseName(), File(QStringLiteral("Dom.d26")));
    EXPECT_EQ(Window->CurrentModule, miAccounting);

    // Another database becomes the current and the recent one.
    Window->ChooseDatabase = [this](TDatabaseInfo *chosen) {
        TdlgOpen chooser(Installation.DataDir(), nullptr);
        return chooser.SelectByName(QStringLiteral("Blok.d25")) && (*chosen = chooser.SelectedDatabase, true);
    };
    Window->actnOpen->trigger();
    EXPECT_TRUE(dmDBGlobal->IsConnected());
    EXPECT_EQ(dmDBGlobal->DatabaseName(), File(QStringLiteral("Blok.d25")));
    EXPECT_EQ(CurrentDatabase.Year, 2025);
    EXPECT_EQ(YearStart, EncodeDate(2025, 1, 1));
    EXPECT_TRUE(Window->windowTitle().endsWith(QStringLiteral(" - 2025)")));
    EXPECT_EQ(ReadIniSettings(Installation.IniPath()).RecentFile, QStringLiteral("Blok.d25"));
}

TEST_F(ShellFixture, ACurrentFileIsOpenedWithoutBackupOrWrite)
{
    const QString file = File(QStringLiteral("Dom.d26"));
    MakeNewDatabase(file, TBookkeeping::SingleEntry);
    Start();
    WaitForOpening();
    ASSERT_EQ(Window->CurrentModule, miAccounting);
    ASSERT_EQ(Backups(), 1); // the first opening stored its flags
    dmDBGlobal->SetSysString(QStringLiteral("Sentinel"), QStringLiteral("a"));
    // The next opening by the same program finds nothing to do.
    Boxes.clear();
    ASSERT_TRUE(Window->OpenDatabase(miAccounting));
    EXPECT_TRUE(Boxes.empty());
    EXPECT_EQ(Backups(), 1);
    EXPECT_EQ(dmDBGlobal->GetSysInteger(QStringLiteral("MinProgVersion"), 0), ProgVersion);
}

TEST_F(ShellFixture, AFileOfASchemaWithoutUpgradeStepIsRefusedUntouched)
{
    const struct {
        int dbVersion;
        int failedVersion;
    } cases[] = {{0, 1}, {2, 3}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.dbVersion);
        const QString file = File(QStringLiteral("Dom.d26"));
        QFile::remove(file);
        MakeNewDatabase(file, TBookkeeping::SingleEntry);
        SetKeys(file, {{QStringLiteral("DbVersion"), c.dbVersion}, {QStringLiteral("MinProgVersion"), 50600}});
        Boxes.clear();
        Start();
        WaitForOpening();
        EXPECT_FALSE(Window->isVisible());
        ASSERT_FALSE(Boxes.empty());
        EXPECT_EQ(
            Boxes.back().Text,
            UpgradeStepFailedText(c.failedVersion, QStringLiteral("UpgradeTo%1 not found.   ").arg(c.failedVersion)));
        dmDBGlobal->Disconnect();
        EXPECT_EQ(Key(file, QStringLiteral("DbVersion")), c.dbVersion);
        EXPECT_EQ(Key(file, QStringLiteral("MinProgVersion")), 50600);
        EXPECT_FALSE(QFile::exists(File(QStringLiteral("Dom.upg"))));
        Window.reset();
    }
}

TEST_F(ShellFixture, OldSchemasAreRepairedBeforeTheirUpgradeSteps)
{
    const struct {
        int dbVersion;
        std::vector<QString> calls;
    } cases[] = {
        {3,
         {"FixVersion3DescriptionDomain",
          "FixVersion3MeasurementScale",
          "4",
          "5",
          "6",
          "7",
          "8",
          "9",
          "10",
          "11",
          "12",
          "13",
          "14",
          "15",
          "16",
          "17",
          "18",
          "19",
          "20",
          "21"}},
        {9, {"UpgradeTo9a", "10", "11", "12", "13", "14", "15", "16", "17", "18", "19", "20", "21"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.dbVersion);
        const QString file = File(QStringLiteral("Dom.d26"));
        QFile::remove(file);
        MakeNewDatabase(file, TBookkeeping::SingleEntry);
        SetKeys(file, {{QStringLiteral("DbVersion"), c.dbVersion}, {QStringLiteral("MinProgVersion"), 50600}});
        std::vector<QString> calls;
        SetUpgradeStepLookup([&](int to) -> TUpgradeStep {
            return [&, to](TdmDBGlobal &dm, QString &) {
                calls.push_back(QString::number(to));
                dm.SetSysInteger(QStringLiteral("DbVersion"), to);
                return true;
            };
        });
        const auto repair = [&](const char *name) {
            return [&calls, name](TdmDBGlobal &) {
                calls.push_back(QLatin1String(name));
                return true;
            };
        };
        Start([&](TfrmMain &window) {
            window.Repairs.FixVersion3DescriptionDomain = repair("FixVersion3DescriptionDomain");
            window.Repairs.FixVersion3MeasurementScale = repair("FixVersion3MeasurementScale");
            window.Repairs.UpgradeTo9a = repair("UpgradeTo9a");
        });
        WaitForOpening();
        ASSERT_EQ(Window->CurrentModule, miAccounting);
        EXPECT_EQ(calls, c.calls);
        EXPECT_EQ(dmDBGlobal->GetSysInteger(QStringLiteral("DbVersion"), 0), RequiredDbVersion);
        Answers = {TMsgResult::No};
        Window->close();
        Window.reset();
        dmDBGlobal->Disconnect();
    }
}

TEST_F(ShellFixture, AClosedDoubleEntryYearOfAnOldProgramIsOpenedAgain)
{
    const QString file = File(QStringLiteral("Blok.d26"));
    MakeNewDatabase(file, TBookkeeping::DoubleEntry);
    SetKeys(file, {{QStringLiteral("IsClosedYear"), 1},
                   {QStringLiteral("IsLockedYear"), 1},
                   {QStringLiteral("MinProgVersion"), 50100}});
    Start();
    WaitForOpening();
    ASSERT_EQ(Window->CurrentModule, miAccounting);
    ASSERT_EQ(Boxes.size(), 1u);
    EXPECT_EQ(Boxes[0].Text, YearReopenedText());
    EXPECT_EQ(Boxes[0].Caption, QStringLiteral("Informácia"));
    EXPECT_FALSE(DbSettings.IsClosedYear);
    EXPECT_FALSE(DbSettings.IsLockedYear);
    EXPECT_EQ(dmDBGlobal->GetSysInteger(QStringLiteral("IsClosedYear"), -1), 0);
    EXPECT_EQ(dmDBGlobal->GetSysInteger(QStringLiteral("IsLockedYear"), -1), 0);
    EXPECT_FALSE(Window->windowTitle().contains(QStringLiteral("UZAMKNUTÁ")));

    // A year closed by a program from 5.1.1 on stays closed.
    Answers = {TMsgResult::No};
    Window->close();
    Window.reset();
    dmDBGlobal->Disconnect();
    SetKeys(file, {{QStringLiteral("IsClosedYear"), 1}, {QStringLiteral("MinProgVersion"), 50101}});
    Boxes.clear();
    Start();
    WaitForOpening();
    ASSERT_EQ(Window->CurrentModule, miAccounting);
    EXPECT_TRUE(Boxes.empty());
    EXPECT_TRUE(DbSettings.IsClosedYear);
}

// Files of earlier builds were made without the accounts the journal posts
// to on its own, which the user may not create.
TEST_F(ShellFixture, ADoubleEntryFileGetsTheAccountsTheJournalPostsToOnItsOwn)
{
    const QString file = File(QStringLiteral("Blok.d26"));
    MakeNewDatabase(file, TBookkeeping::DoubleEntry);
    Start();
    WaitForOpening();
    ASSERT_EQ(Window->CurrentModule, miAccounting);
    ASSERT_EQ(Backups(), 1);
    dmDBGlobal->ExecSQL(QStringLiteral("delete from Accounts where AccountId in (326000, 381000, 384000)"));
    // 381000 keeps the name the user gave it.
    dmDBGlobal->ExecSQL(QStringLiteral("insert into Accounts (AccountId, Name, AccountType, IsTaxable, InitialBalance) "
                                       "values (381000, 'Náklady 2027', 1, 0, 12.5)"));

    Boxes.clear();
    const TFixedNow aMinuteLater(NowDateTime().addSecs(60)); // the backup's own name
    ASSERT_TRUE(Window->OpenDatabase(miAccounting));
    EXPECT_TRUE(Boxes.empty());
    EXPECT_EQ(Backups(), 2); // the file as it was, before the write
    const struct {
        int Account;
        const char *Name;
        int Type;
        double Balance;
    } cases[] = {{326000, "Nevyfakturované dodávky", 2, 0},
                 {381000, "Náklady 2027", 1, 12.5},
                 {384000, "Výnosy budúcich období", 2, 0}};
    for (const auto &c : cases) {
        const QString where = QStringLiteral(" from Accounts where AccountId = %1").arg(c.Account);
        EXPECT_EQ(ReadValue(QStringLiteral("select Name") + where).toString(), QString::fromUtf8(c.Name)) << c.Account;
        EXPECT_EQ(ReadValue(QStringLiteral("select AccountType") + where).toInt(), c.Type) << c.Account;
        EXPECT_DOUBLE_EQ(ReadValue(QStringLiteral("select InitialBalance") + where).toDouble(), c.Balance) << c.Account;
    }

    // A file that has them opens without a write.
    ASSERT_TRUE(Window->OpenDatabase(miAccounting));
    EXPECT_EQ(Backups(), 2);
}

// Files of earlier builds were made without the purposes that count the
// owners' advances and statement payments of each service group.
TEST_F(ShellFixture, AFileWithoutTheMarkedPurposesGetsThem)
{
    const QString file = File(QStringLiteral("Dom.d26"));
    MakeNewDatabase(file, TBookkeeping::SingleEntry);
    Start();
    WaitForOpening();
    ASSERT_EQ(Window->CurrentModule, miAccounting);
    ASSERT_EQ(Backups(), 1);
    const QString marked = QStringLiteral("select count(*) from Purposes where ServiceGroupId is not null and "
                                          "(IsAdvancePayment = 1 or IsStatementPayment = 1)");
    dmDBGlobal->ExecSQL(QStringLiteral("delete from Purposes where IsAdvancePayment = 1 or IsStatementPayment = 1"));

    Boxes.clear();
    const TFixedNow aMinuteLater(NowDateTime().addSecs(60)); // the backup's own name
    ASSERT_TRUE(Window->OpenDatabase(miAccounting));
    EXPECT_TRUE(Boxes.empty());
    EXPECT_EQ(Backups(), 2); // the file as it was, before the write
    EXPECT_EQ(ReadValue(marked).toInt(), 6);

    // A file that has them opens without a write.
    ASSERT_TRUE(Window->OpenDatabase(miAccounting));
    EXPECT_EQ(Backups(), 2);
}

TEST_F(ShellFixture, PressingTheKeyOfTheShownModuleDoesNothing)
{
    MakeNewDatabase(File(QStringLiteral("Dom.d26")), TBookkeeping::SingleEntry);
    Start();
    WaitForOpening();
    ASSERT_EQ(Window->CurrentModule, miAccounting);
    AccountingTab->actnEdit->trigger();
    AccountingTab->edName->setText(QStringLiteral("Omega"));
    Boxes.clear();
    Window->ModuleActions[miAccounting - 1]->trigger();
    EXPECT_TRUE(Boxes.empty());
    EXPECT_EQ(Window->CurrentModule, miAccounting);
    EXPECT_TRUE(Window->ModuleActions[miAccounting - 1]->isChecked());
    EXPECT_EQ(AccountingTab->edName->text(), QStringLiteral("Omega"));

    // Keys reach the active tab of the shown module: Ctrl+Enter stores the edit.
    Window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Window.get(), KBusyMachineWaitMs));
    AccountingTab->edName->setFocus();
    QTest::keyClick(AccountingTab->edName, Qt::Key_Return, Qt::ControlModifier);
    EXPECT_FALSE(AccountingTab->Modified);
    EXPECT_TRUE(Boxes.empty());
}

TEST_F(ShellFixture, OnlyAClickOnTheServicesButtonRemindsOfMissingData)
{
    MakeNewDatabase(File(QStringLiteral("Dom.d26")), TBookkeeping::SingleEntry);
    Start();
    WaitForOpening();
    QWidget *title = Window->Panel(miServices)->pnlTitleOut;
    Window->ModuleActions[miServices - 1]->trigger(); // the menu item and F4
    EXPECT_EQ(Window->CurrentModule, miServices);
    EXPECT_TRUE(title->toolTip().isEmpty());
    Window->ModuleActions[miAccounting - 1]->trigger();
    QTest::mouseClick(Window->ModuleButtons[miServices - 1], Qt::LeftButton);
    EXPECT_EQ(Window->CurrentModule, miServices);
    EXPECT_TRUE(title->toolTip().contains(QStringLiteral("Najprv doplňte chýbajúce údaje.")));
    EXPECT_TRUE(title->toolTip().contains(QStringLiteral("? ? ?")));
}

TEST_F(ShellFixture, ClosingBacksUpTheChangedDatabasesAndDeletesOldBackups)
{
    const struct {
        const char *backupSection;
        QStringList made; // the backups at closing, by database
        bool oldDeleted;
    } cases[] = {
        {"AutoBackup=1\nDeleteAfter=30\nRetainOnePer=7\n", {"Blok", "Dom"}, true},
        {"AutoBackup=0\nDeleteAfter=0\n", {}, false},
    };
    const QString old1 = QStringLiteral("Dom  (02.01.2010_10.00.00)-a.z26");
    const QString old2 = QStringLiteral("Dom  (03.01.2010_10.00.00)-a.z26");
    for (const auto &c : cases) {
        SCOPED_TRACE(c.backupSection);
        QDir(Installation.ArchiveDir()).removeRecursively();
        QDir(Installation.DataDir()).removeRecursively();
        QDir().mkpath(Installation.DataDir());
        QDir().mkpath(Installation.ArchiveDir());
        MakeNewDatabase(File(QStringLiteral("Dom.d26")), TBookkeeping::SingleEntry);
        MakeNewDatabase(File(QStringLiteral("Blok.d26")), TBookkeeping::SingleEntry);
        for (const QString &name : {old1, old2})
            TBackupFolders::WriteBackup(Installation.ArchiveDir() + name);
        WriteIni(std::string("[Settings]\nRecentFile=Dom.d26\n[Backup]\n") + c.backupSection);
        Start();
        WaitForOpening();
        ASSERT_EQ(Window->CurrentModule, miAccounting);
        // A closing backup within the second of the opening's one replaces it
        // under the same name: the archives written anew count.
        const auto archives = [this] {
            std::map<QString, QDateTime> written;
            for (const QFileInfo &file : QDir(Installation.ArchiveDir()).entryInfoList(QDir::Files))
                written[file.fileName()] = file.lastModified();
            return written;
        };
        const std::map<QString, QDateTime> before = archives();
        Window->close();
        EXPECT_FALSE(Window->isVisible());
        QStringList made;
        for (const auto &[name, written] : archives()) {
            if (before.count(name) && before.at(name) == written)
                continue;
            EXPECT_TRUE(name.endsWith(QStringLiteral(")-a.z26"))) << name.toStdString();
            made << name.left(name.indexOf(QStringLiteral("  (")));
        }
        made.sort();
        EXPECT_EQ(made, c.made);
        EXPECT_TRUE(QFile::exists(Installation.ArchiveDir() + old1));
        EXPECT_NE(QFile::exists(Installation.ArchiveDir() + old2), c.oldDeleted);
        Window.reset();
    }
}

TEST_F(ShellFixture, BackupAndRestoreFromTheMenuReopenTheDatabaseInItsModule)
{
    MakeNewDatabase(File(QStringLiteral("Dom.d26")), TBookkeeping::SingleEntry);
    Start();
    WaitForOpening();
    Window->ModuleActions[miFoc - 1]->trigger();
    ASSERT_EQ(Window->CurrentModule, miFoc);
    // Presses a button of the modal dialog that has it once it is shown.
    const auto press = [](const char *button) {
        OnNextModal(
            [button](QDialog *dialog) {
                EXPECT_FALSE(dmDBGlobal->IsConnected());
                dialog->findChild<QPushButton *>(QLatin1String(button))->click();
            },
            [button](const QDialog &dialog) {
                return dialog.findChild<QPushButton *>(QLatin1String(button)) != nullptr;
            });
    };

    const int before = Backups();
    Boxes.clear();
    press("btnBackup");
    Window->actnBackup->trigger();
    EXPECT_EQ(Backups(), before + 1);
    ASSERT_EQ(Boxes.size(), 1u);
    EXPECT_EQ(Boxes[0].Text, QStringLiteral("Záložná kópia bola vytvorená.   "));
    EXPECT_EQ(Boxes[0].Caption, QStringLiteral("Informácia"));
    EXPECT_TRUE(dmDBGlobal->IsConnected());
    EXPECT_EQ(Window->CurrentModule, miFoc);

    dmDBGlobal->SetSysString(QStringLiteral("Sentinel"), QStringLiteral("po zálohe"));
    Boxes.clear();
    Answers = {TMsgResult::Yes};
    press("btnRestore");
    Window->actnRestore->trigger();
    ASSERT_EQ(Boxes.size(), 2u);
    EXPECT_EQ(Boxes[0].Caption, QStringLiteral("Varovanie"));
    EXPECT_EQ(Boxes[1].Text, QStringLiteral("Obnova zo záložnej kópie bola úspešná.   "));
    EXPECT_TRUE(dmDBGlobal->IsConnected());
    EXPECT_EQ(Window->CurrentModule, miFoc);
    EXPECT_EQ(dmDBGlobal->GetSysString(QStringLiteral("Sentinel"), QStringLiteral("-")), QStringLiteral("-"));
}

TEST_F(ShellFixture, AnUpgradedCopyThatCannotReplaceTheFileLeavesTheFileUnmarked)
{
    const QString file = File(QStringLiteral("Dom.d26"));
    MakeNewDatabase(file, TBookkeeping::SingleEntry);
    SetKeys(file, {{QStringLiteral("DbVersion"), 20}, {QStringLiteral("MinProgVersion"), 50600}});
    SetUpgradeStepLookup([file](int to) -> TUpgradeStep {
        return [to, file](TdmDBGlobal &dm, QString &) {
            dm.SetSysInteger(QStringLiteral("DbVersion"), to);
            // The upgraded copy is gone from the folder before the swap, as
            // on a disk that fails.
            QFile::remove(WorkingCopyPath(file));
            return true;
        };
    });
    Start();
    WaitForOpening();
    EXPECT_FALSE(Window->isVisible());
    ASSERT_FALSE(Boxes.empty());
    EXPECT_EQ(Boxes.back().Text, ReplaceFailedText());
    EXPECT_EQ(Boxes.back().Caption, QStringLiteral("Chyba"));
    dmDBGlobal->Disconnect();
    EXPECT_EQ(Key(file, QStringLiteral("DbVersion")), 20);
    EXPECT_EQ(Key(file, QStringLiteral("MinProgVersion")), 50600);
    EXPECT_FALSE(QFile::exists(File(QStringLiteral("Dom.upg"))));
}

TEST_F(ShellFixture, ADatabaseWithAnUpperCaseExtensionOpensAndIsBackedUpAtClosing)
{
    const QString file = File(QStringLiteral("Caps.D26"));
    MakeNewDatabase(file, TBookkeeping::SingleEntry);
    WriteIni("[Settings]\nRecentFile=Caps.D26\n[Backup]\nAutoBackup=1\n");
    Start();
    WaitForOpening();
    ASSERT_EQ(Window->CurrentModule, miAccounting);
    EXPECT_EQ(dmDBGlobal->DatabaseName(), file);
    EXPECT_EQ(CurrentDatabase.Year, 2026);
    EXPECT_EQ(ReadIniSettings(Installation.IniPath()).RecentFile, QStringLiteral("Caps.D26"));
    dmDBGlobal->SetSysString(QStringLiteral("Sentinel"), QStringLiteral("zmena"));
    Boxes.clear();
    Window->close();
    EXPECT_FALSE(Window->isVisible());
    EXPECT_TRUE(Boxes.empty()) << Boxes.front().Text.toStdString();
    std::vector<TBackupData> backups;
    ScanBackups(Installation.ArchiveDir(), file, &backups);
    // The backup before the first write, described as made at opening, and
    // the plain one at closing, made after the last change.
    ASSERT_EQ(backups.size(), 2u);
    const auto closing = std::find_if(backups.begin(), backups.end(), [](const TBackupData &b) {
        return b.FileName.endsWith(QStringLiteral(")-a.z26"));
    });
    ASSERT_NE(closing, backups.end());
    EXPECT_TRUE(closing->FileName.startsWith(QStringLiteral("Caps  (")));
    EXPECT_GE(QFileInfo(Installation.ArchiveDir() + closing->FileName).lastModified(), QFileInfo(file).lastModified());
}

TEST_F(ShellFixture, ListingAndOpeningWithoutAChangeMakesNoBackupAtClosing)
{
    MakeNewDatabase(File(QStringLiteral("Dom.d26")), TBookkeeping::SingleEntry);
    MakeNewDatabase(File(QStringLiteral("Blok.d26")), TBookkeeping::SingleEntry);
    WriteIni("[Settings]\nRecentFile=Dom.d26\n[Backup]\nAutoBackup=1\n");
    // The first session stores the one-off flags; closing backs both up.
    Start();
    WaitForOpening();
    ASSERT_EQ(Window->CurrentModule, miAccounting);
    Window->close();
    Window.reset();
    ASSERT_GE(Backups(), 2);
    // Both were last changed well before their backups.
    for (const QString &name : {QStringLiteral("Dom.d26"), QStringLiteral("Blok.d26")}) {
        QFile file(File(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
    }
    const QString archives = QDir(Installation.ArchiveDir()).entryList(QDir::Files).join(QStringLiteral(" | "));

    // The start lists the databases with their names, opens Dom; the chooser
    // lists them again and is cancelled.
    Start();
    WaitForOpening();
    ASSERT_EQ(Window->CurrentModule, miAccounting);
    int listed = 0;
    Window->ChooseDatabase = [&](TDatabaseInfo *) {
        TdlgOpen chooser(Installation.DataDir(), nullptr);
        listed = static_cast<int>(chooser.Databases.size());
        return false;
    };
    Window->actnOpen->trigger();
    EXPECT_EQ(listed, 2);
    ASSERT_TRUE(dmDBGlobal->IsConnected());
    Boxes.clear();
    Window->close();
    EXPECT_FALSE(Window->isVisible());
    EXPECT_TRUE(Boxes.empty());
    EXPECT_EQ(QDir(Installation.ArchiveDir()).entryList(QDir::Files).join(QStringLiteral(" | ")), archives)
        << archives.toStdString();
}

TEST_F(ShellFixture, AnEmptyDataFolderEndsTheProgramSayingWhereTheDatabasesAreExpected)
{
    Start([](TfrmMain &window) { window.ChooseDatabase = [](TDatabaseInfo *) { return false; }; });
    WaitForOpening();
    EXPECT_FALSE(Window->isVisible());
    ASSERT_EQ(Boxes.size(), 1u);
    EXPECT_EQ(Boxes[0].Caption, QStringLiteral("Chyba"));
    EXPECT_EQ(Boxes[0].Text, NoDatabaseText(Installation.DataDir()));
    EXPECT_TRUE(Boxes[0].Text.startsWith(QStringLiteral("V adresári s databázami sa nenachádza žiadna databáza:")));
    EXPECT_TRUE(Boxes[0].Text.contains(QDir::toNativeSeparators(Installation.AppDir() + QStringLiteral("Data"))));
    EXPECT_TRUE(Boxes[0].Text.endsWith(KProgramWillEnd));
    EXPECT_EQ(Backups(), 0);
}
