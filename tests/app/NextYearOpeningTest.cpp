// The next year's database made on the closing tab and opened through the
// main window's opening road: its caption names the next year, it is not
// locked, every module opens, its initial balances show no difference;
// the closed year's file opens locked again. The opening backs the new
// file up into the archive at once, as the transition made it.
#include "app/ProgramModules.h"
#include "app/shell/OpeningTexts.h"
#include "bookkeeping/balances/ServiceOpeningBalances.h"
#include "core/rules/backup/Restore.h"
#include "core/state/DbSettings.h"
#include "core/state/Installation.h"
#include "core/ui/MessageBox.h"
#include "db/DBGlobal.h"
#include "db/schema/NewDatabase.h"
#include "platform/zip/ZipReader.h"
#include "statements/NextYearDlg.h"
#include "statements/StatementsPnl.h"
#include "statements/YearClosing.h"
#include "statements/nextyear/NextYearTexts.h"
#include "tests/app/AppInstallation.h"
#include "tests/app/MainWindowSteps.h"
#include "tests/support/AllRows.h"
#include "tests/support/BusyMachineWait.h"
#include "tests/support/ModalDialog.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The database that the archive holds, written to path.
bool ExtractBackup(const QString &archive, const QString &databaseName, const QString &path)
{
    TZipReader reader;
    QFile out(path);
    if (!reader.Open(archive) || !out.open(QIODevice::WriteOnly))
        return false;
    const int64_t entry = reader.FindEntry(databaseName);
    return entry >= 0 &&
           reader.ReadEntry(entry, [&](const char *data, int64_t size) { return out.write(data, size) == size; });
}

// The rows of the database file at path.
QStringList RowsOf(const QString &path)
{
    dmDBGlobal->Disconnect();
    dmDBGlobal->SetDatabaseName(path);
    if (!dmDBGlobal->Connect())
        return {dmDBGlobal->LastConnectError()};
    const QStringList rows = AllRows();
    dmDBGlobal->Disconnect();
    return rows;
}

} // namespace

TEST(NextYearOpening, TheNewFileOpensUnlockedWithEveryModuleAndTheClosedOneStaysLocked)
{
    QTemporaryDir copies;
    const QString asMade = copies.filePath(QStringLiteral("made.fdb"));
    std::vector<TMessageRequest> boxes;
    const TScopedMessageHook hook([&](const TMessageRequest &request) {
        boxes.push_back(request);
        if (request.Text == NextYearOpenQuestion(2011)) // the file as the transition made it
            QFile::copy(QFileInfo(dmDBGlobal->DatabaseName()).absolutePath() + QStringLiteral("/Dom.d12"), asMade);
        return request.Buttons == TMsgButtons::OK ? TMsgResult::OK : TMsgResult::Yes;
    });
    // A closed and locked 2011 with 150,00 in the cash desk and in the
    // services of the first group.
    const TAppInstallation app(QStringLiteral("Dom.d11"), [](TdmDBGlobal &dm) {
        dm.SetSysBoolean(QStringLiteral("IsFirstYear"), true);
        dm.SetSysBoolean(QStringLiteral("IsClosedYear"), true);
        dm.SetSysBoolean(QStringLiteral("IsLockedYear"), true);
        dm.ExecSQL(QStringLiteral("update BankAccounts set InitialBalance = 150 where BankAccountId = 0"));
        dm.ExecSQL(QStringLiteral("update ServiceGroups set InitialBalance = 150 where ServiceGroupId = 1"));
    });
    const TInstallation &installation = app.Installation;
    TfrmMain window(installation, ProgramModules());
    ASSERT_TRUE(StartMainWindow(window));
    EXPECT_TRUE(window.windowTitle().contains(QStringLiteral("2011) - DATABÁZA JE UZAMKNUTÁ")))
        << window.windowTitle().toStdString();
    TfrmYearClosing *tab = ShowYearClosing(window);
    ASSERT_NE(tab, nullptr);
    boxes.clear();
    OnNextModal([](TdlgNextYear *question) { question->btnYes->click(); });
    QTest::mouseClick(tab->btnConvertYear, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(window.windowTitle().contains(QStringLiteral("- 2012)")), KBusyMachineWaitMs);
    ASSERT_GE(boxes.size(), 2u);
    EXPECT_TRUE(boxes[0].Text.contains(QStringLiteral("Dom.d12"))) << boxes[0].Text.toStdString();
    EXPECT_FALSE(window.windowTitle().contains(QStringLiteral("UZAMKNUTÁ")));
    EXPECT_FALSE(DbSettings.IsLockedYear);
    EXPECT_FALSE(DbSettings.IsClosedYear);
    EXPECT_FALSE(DbSettings.IsFirstYear);
    const QString next = installation.DataDir() + QStringLiteral("Dom.d12");
    EXPECT_EQ(dmDBGlobal->DatabaseName(), next);
    std::vector<TBackupData> backups;
    ScanBackups(installation.ArchiveDir(), next, &backups);
    ASSERT_EQ(backups.size(), 1u) << "the new file backed up at its opening";
    EXPECT_EQ(backups[0].Comment, KOpeningBackupDescription);
    const QString archive = installation.ArchiveDir() + backups[0].FileName;
    for (uint8_t module = miFoc; module <= miStatements; ++module) {
        window.SwitchModule(module);
        EXPECT_EQ(window.CurrentModule, module);
    }
    TServiceList services;
    GetServices(&services);
    TServiceOpeningBalances balances(TBookkeeping::SingleEntry, &services);
    balances.Read();
    EXPECT_DOUBLE_EQ(balances.MoneyTotal(), 150);
    EXPECT_DOUBLE_EQ(balances.Difference(), 0);

    window.OpenChosenDatabase({QStringLiteral("Dom"), QStringLiteral("Dom"), 2011, QString()});
    QTRY_VERIFY_WITH_TIMEOUT(window.windowTitle().contains(QStringLiteral("2011) - DATABÁZA JE UZAMKNUTÁ")),
                             KBusyMachineWaitMs);
    EXPECT_TRUE(DbSettings.IsLockedYear);
    window.close();

    const QString backedUp = copies.filePath(QStringLiteral("backup.fdb"));
    ASSERT_TRUE(ExtractBackup(archive, QStringLiteral("Dom.d12"), backedUp));
    ASSERT_TRUE(QFileInfo::exists(asMade));
    const QStringList made = RowsOf(asMade);
    EXPECT_GT(made.size(), 100);
    EXPECT_EQ(RowsOf(backedUp), made);
}
