// The transition to the next year on a closed year of the cost allocation's
// house, in both bookkeeping modes: the next year's file beside the closed
// one with the closing's final balances as its opening balances, the year's
// flags reset, the closed file untouched; and the refusals and failures
// that leave no file behind.

#include "NextYearFixture.h"

#include "core/base/AmountFormat.h"
#include "core/base/Money.h"
#include "core/rules/backup/UnfinishedFiles.h"
#include "core/state/ClosingAccounts.h"
#include "db/DbError.h"
#include "db/tables/Accounts.h"
#include "db/tables/BankAccounts.h"
#include "platform/files/DurableFile.h"
#include "tests/support/FullDisk.h"
#include "tests/support/ReadOnlyFolder.h"
#include "tests/support/SmallMount.h"

#include <QDir>
#include <cmath>
#include <stdexcept>

namespace {

using TNextYearBooksTest = TInBothBooks<TNextYearTest>;

std::vector<TBankAccountRec> MoneyAccounts()
{
    std::vector<TBankAccountRec> accounts;
    if (DbSettings.IsSingleEntry)
        GetBankAccounts(&accounts);
    else
        GetDBankAccounts(&accounts);
    return accounts;
}

double ShownMoneyTotal()
{
    double total = 0;
    for (const TBankAccountRec &a : MoneyAccounts())
        if (a.BankAccountId != -2)
            total += a.InitialBalance;
    return total;
}

double GroupsTotal()
{
    TServiceGroupList groups;
    GetServiceGroups(&groups);
    double total = 0;
    for (const TServiceGroupRec &g : groups)
        total += g.InitialBalance;
    return total;
}

std::pair<double, double> AssetsAndLiabilities()
{
    std::vector<TAccountRec> accounts;
    GetAccounts(&accounts);
    std::pair<double, double> sums;
    for (const TAccountRec &a : accounts) {
        if (a.AccountType == 1)
            sums.first += a.InitialBalance;
        else if (a.AccountType == 2)
            sums.second += a.InitialBalance;
    }
    return sums;
}

} // namespace

INSTANTIATE_TEST_SUITE_P(Books, TNextYearBooksTest,
                         ::testing::Values(TTestDatabase::Schema::SingleEntry, TTestDatabase::Schema::DoubleEntry),
                         NextYearBookName);

TEST_P(TNextYearBooksTest, TheNextFileStartsWithTheClosingsFinalBalancesAndLeavesTheClosedFileAsItWas)
{
    const QStringList before = AllRows();
    const QStringList settings = SettingsRows();
    const std::map<QString, QString> figures = ProtocolFigures();
    ASSERT_FALSE(figures.empty());
    TServiceClosingList closings;
    GetServiceClosings(&closings, Y);
    ASSERT_TRUE(AmountsEqual(ShownMoneyTotal(), GroupsTotal())) << "the closed year shows no difference";

    std::vector<TNextYearStep> steps;
    TNextYearOptions options;
    options.Step = [&](TNextYearStep step) { steps.push_back(step); };
    const TNextYearResult result = RunNextYear(DbSettings.Bookkeeping(), options);
    ASSERT_TRUE(result.Done) << result.ErrorText.toStdString();
    EXPECT_EQ(result.Path, QDir(Db->Folder()).filePath(QStringLiteral("test.d12")));
    EXPECT_EQ(steps,
              (std::vector<TNextYearStep>{TNextYearStep::Copy, TNextYearStep::Balances, TNextYearStep::Receivables,
                                          TNextYearStep::Settings, TNextYearStep::Checks}));
    EXPECT_TRUE(QFileInfo::exists(result.Path));
    QStringList closedAndNext{QFileInfo(Db->Path()).fileName(), QFileInfo(result.Path).fileName()};
    closedAndNext.sort();
    EXPECT_EQ(QDir(Db->Folder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
              closedAndNext)
        << "no working file left";
    ASSERT_TRUE(Db->Dm().IsConnected()) << "the closed database is connected again";
    EXPECT_EQ(Db->Dm().DatabaseName(), Db->Path());
    EXPECT_EQ(AllRows(), before);

    Reconnect(result.Path);
    QStringList expected; // the year's flags off, the closed year's check forgotten, every other key carried
    for (const QString &row : settings) {
        const QString key = row.section(QLatin1Char('|'), 0, 0);
        if (key == QLatin1String("StatReceivVerified"))
            continue;
        const bool flag = key == QLatin1String("IsFirstYear") || key == QLatin1String("IsClosedYear") ||
                          key == QLatin1String("IsLockedYear");
        expected << (flag ? key + QStringLiteral("|0") : row);
    }
    if (!DbSettings.IsSingleEntry) { // what the new year is to cancel of the closed year's prescriptions, in cents
        for (int group = 1; group <= 3; ++group) {
            int64_t cents = 0;
            for (const TUnpaidPrescription &unpaid : result.UnpaidPrescriptions.Groups)
                cents += unpaid.ServiceGroupId == group ? std::llround(unpaid.Amount * 100) : 0;
            expected << QStringLiteral("PrescriptionsToCancel%1|%2").arg(group).arg(cents);
        }
        expected.sort();
    }
    EXPECT_EQ(SettingsRows(), expected);

    for (const TBankAccountRec &account : MoneyAccounts())
        EXPECT_EQ(FormatAmountN(2, account.InitialBalance) + QStringLiteral(" €"),
                  figures.at(MoneyAccountSubject(account)))
            << MoneyAccountSubject(account).toStdString();
    TServiceList services;
    GetServices(&services);
    for (const TServiceRec &service : services) {
        const TServiceRec *closed = nullptr;
        for (const TServiceRec &s : Services)
            if (s.ServiceId == service.ServiceId)
                closed = &s;
        ASSERT_NE(closed, nullptr);
        TServiceClosingRec closing;
        for (const TServiceClosingRec &c : closings)
            if (c.ServiceId == service.ServiceId)
                closing = c;
        EXPECT_DOUBLE_EQ(service.InitialBalance, ServiceFinalBalance(*closed, closing)) << service.Name.toStdString();
    }
    EXPECT_TRUE(AmountsEqual(ShownMoneyTotal(), GroupsTotal()))
        << ShownMoneyTotal() << " / " << GroupsTotal() << ": no difference in the new year";
    if (!DbSettings.IsSingleEntry) {
        const auto [assets, liabilities] = AssetsAndLiabilities();
        EXPECT_TRUE(AmountsEqual(assets, liabilities)) << assets << " / " << liabilities;
        EXPECT_GT(assets, 0);
    }
}

// A thousand payments of 1 234,56 to the repair fund: their sum in binary
// fractions is not the cents the file keeps, yet the file holds the
// balance to the cent and the transition is done.
class TNextYearManyEntriesTest : public TNextYearTest {
protected:
    void AddYearEntries() override
    {
        TTransaction tx;
        tx.StartTransaction();
        for (int i = 0; i < 1000; ++i) {
            TBookEntryRec e = EntryOf(2, true, 1234.56, D(Y, 5, 1));
            InsertBookEntry(&tx, e);
            InsertServicePayment(&tx, {e.BookEntryId, Fund.ServiceId, e.Payment});
        }
        tx.Commit();
    }
};

TEST_F(TNextYearManyEntriesTest, TheBalancesOfManyEntriesAreWholeCents)
{
    const TNextYearResult result = RunNextYear(DbSettings.Bookkeeping());
    ASSERT_TRUE(result.Done) << result.ErrorText.toStdString();
    Reconnect(result.Path);
    TServiceList services;
    GetServices(&services);
    for (const TServiceRec &s : services) {
        if (s.ServiceId == Fund.ServiceId) {
            EXPECT_DOUBLE_EQ(s.InitialBalance, 1000 + 1234560);
        }
    }
}

TEST_F(TNextYearTest, RefusalsTellWhyAndLeaveNoFile)
{
    const QStringList before = AllRows();
    const QString next = NextPathAlways();
    const auto noFileLeft = [&] {
        const QStringList files = QDir(Db->Folder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        return files == QStringList{QFileInfo(Db->Path()).fileName()};
    };
    {
        QFile existing(next);
        ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
        existing.close();
        const TNextYearResult result = RunNextYear(DbSettings.Bookkeeping());
        EXPECT_FALSE(result.Done);
        EXPECT_TRUE(result.ErrorText.contains(QStringLiteral("už existuje"))) << result.ErrorText.toStdString();
        EXPECT_TRUE(result.ErrorText.contains(QDir::toNativeSeparators(next)));
        EXPECT_EQ(QFile(next).size(), 0);
        QFile::remove(next);
    }
    {
        TNextYearOptions full;
        full.CopyFault = FullDiskFault(); // a copy cut short as on a full disk
        const TNextYearResult result = RunNextYear(DbSettings.Bookkeeping(), full);
        EXPECT_FALSE(result.Done);
        EXPECT_TRUE(result.ErrorText.contains(QStringLiteral("nie je dostatok miesta")))
            << result.ErrorText.toStdString();
        EXPECT_TRUE(result.ErrorText.contains(QStringLiteral("nebol vykonaný")));
        EXPECT_TRUE(noFileLeft());
        EXPECT_TRUE(Db->Dm().IsConnected());
    }
    {
        TNextYearOptions early; // due before the issue date
        early.Dates = {QDate(Y + 1, 3, 10), QDate(Y + 1, 3, 9)};
        const TNextYearResult result = RunNextYear(DbSettings.Bookkeeping(), early);
        EXPECT_FALSE(result.Done);
        EXPECT_TRUE(result.ErrorText.startsWith(
            QStringLiteral("Pohľadávky z vyúčtovania, Splatné dňa: Zadajte dátum od 10.03.%1").arg(Y + 1)))
            << result.ErrorText.toStdString();
        EXPECT_TRUE(result.ErrorText.contains(QStringLiteral("zostala nezmenená")));
        EXPECT_TRUE(noFileLeft());
    }
    EXPECT_EQ(AllRows(), before);

    const TReadOnlyFolder readOnly(Db->Folder());
    if (!readOnly.Made())
        GTEST_SKIP() << "the folder of the database cannot be made read-only here";
    const TNextYearResult result = RunNextYear(DbSettings.Bookkeeping());
    EXPECT_FALSE(result.Done);
    EXPECT_TRUE(result.ErrorText.contains(
        QStringLiteral("Do adresára %1 nie je možné zapisovať.").arg(QDir::toNativeSeparators(Db->Folder()))))
        << result.ErrorText.toStdString();
    EXPECT_TRUE(noFileLeft());
    EXPECT_TRUE(Db->Dm().IsConnected());
    EXPECT_EQ(AllRows(), before);
}

TEST(NextYearTarget, TheNextTwoDigitYearBesideTheClosedFile)
{
    QTemporaryDir dir;
    const QString closed = QDir(dir.path()).filePath(QStringLiteral("Dom.d11"));
    QFile file(closed);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("x");
    file.close();
    EXPECT_EQ(NextYearTarget(closed, 2011).Path, QDir(dir.path()).filePath(QStringLiteral("Dom.d12")));
    EXPECT_EQ(NextYearTarget(QDir(dir.path()).filePath(QStringLiteral("Dom.d09")), 2009).Path,
              QDir(dir.path()).filePath(QStringLiteral("Dom.d10")));
    const TNextYearTarget last = NextYearTarget(QDir(dir.path()).filePath(QStringLiteral("Dom.d80")), 2080);
    EXPECT_TRUE(last.Path.isEmpty());
    EXPECT_TRUE(last.Refusal.contains(QStringLiteral("dvojmiestne"))) << last.Refusal.toStdString();
}

// Whatever fails inside the run, an exception of any kind included, the
// closed file is connected again as it was and neither the working file nor
// the next year's file is left.
TEST_F(TNextYearTest, AnExceptionAnywhereInTheRunLeavesTheClosedFileConnectedAndNoFile)
{
    const QStringList before = AllRows();
    const QStringList closedOnly{QFileInfo(Db->Path()).fileName()};
    struct TCase {
        const char *What;
        std::function<void(TNextYearOptions &)> Fail;
        const char *Told; // in the message; nullptr: the exception reaches the caller
    };
    const auto throwAt = [](TNextYearStep at, auto raise) {
        return [at, raise](TNextYearOptions &options) {
            options.Step = [at, raise](TNextYearStep step) {
                if (step == at)
                    raise();
            };
        };
    };
    const TCase cases[] = {
        {"the copy begins", throwAt(TNextYearStep::Copy, [] { throw std::runtime_error("kopírovanie prerušené"); }),
         "kopírovanie prerušené"},
        {"in the middle of the copy",
         [](TNextYearOptions &options) {
             options.CopyProgress = [](qint64, qint64) { throw std::runtime_error("kópia prerušená"); };
         },
         "kópia prerušená"},
        {"the balances are written", throwAt(TNextYearStep::Balances, [] { throw std::runtime_error("zostatky"); }),
         "zostatky"},
        {"the statement receivables are written",
         throwAt(TNextYearStep::Receivables, [] { throw std::runtime_error("pohľadávky"); }), "pohľadávky"},
        {"the settings are written, no standard exception", throwAt(TNextYearStep::Settings, [] { throw 42; }),
         nullptr},
        {"the file is checked, a database error",
         throwAt(TNextYearStep::Checks, [] { throw TDbError(QStringLiteral("kontrola zlyhala")); }),
         "kontrola zlyhala"},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.What);
        TNextYearOptions options;
        c.Fail(options);
        if (c.Told == nullptr) {
            EXPECT_THROW(RunNextYear(DbSettings.Bookkeeping(), options), int);
        } else {
            const TNextYearResult result = RunNextYear(DbSettings.Bookkeeping(), options);
            EXPECT_FALSE(result.Done);
            EXPECT_TRUE(result.ErrorText.contains(QString::fromUtf8(c.Told))) << result.ErrorText.toStdString();
            EXPECT_TRUE(result.ErrorText.contains(QStringLiteral("nepodarilo vytvoriť")));
        }
        EXPECT_TRUE(Db->Dm().IsConnected());
        EXPECT_EQ(Db->Dm().DatabaseName(), Db->Path());
        EXPECT_EQ(QDir(Db->Folder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
                  closedOnly);
    }
    EXPECT_EQ(AllRows(), before);
}

// The closed file is copied under one working name alone, the next year's
// file's own name in the private folder of its write, which a kill leaves
// and the next start of the program deletes as a leftover.
TEST_F(TNextYearTest, TheCopyWritesTheWorkingFileUnderItsOwnNameOnly)
{
    const QString closedName = QFileInfo(Db->Path()).fileName();
    const QString nextName = QFileInfo(NextPathAlways()).fileName();
    const auto entriesOf = [](const QString &folder) {
        return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    };
    std::vector<QStringList> listed;
    QStringList working;
    TNextYearOptions options;
    options.CopyProgress = [&](qint64, qint64) {
        QStringList entries = entriesOf(Db->Folder());
        entries.removeOne(closedName);
        listed.push_back(entries);
        if (entries.size() == 1)
            working = entriesOf(Db->Folder() + QStringLiteral("/") + entries.front());
    };
    const TNextYearResult result = RunNextYear(DbSettings.Bookkeeping(), options);
    ASSERT_TRUE(result.Done) << result.ErrorText.toStdString();
    ASSERT_FALSE(listed.empty());
    ASSERT_EQ(listed.front().size(), 1);
    const QString folderName = listed.front().front();
    EXPECT_TRUE(folderName.startsWith(nextName + QStringLiteral(".tmp.")) && IsTemporaryName(folderName))
        << folderName.toStdString();
    for (const QStringList &entries : listed)
        EXPECT_EQ(entries, QStringList{folderName});
    EXPECT_EQ(working, QStringList{nextName});

    QFile::remove(result.Path);
    const QString left = Db->Folder() + QStringLiteral("/") + folderName; // as a kill during the copy leaves it
    ASSERT_TRUE(QDir().mkdir(left));
    QFile file(left + QStringLiteral("/") + nextName);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    DeleteUnfinishedFiles(Db->Folder()); // what the next start does
    EXPECT_EQ(entriesOf(Db->Folder()), QStringList{closedName});
}

// "DOM.D11" makes "DOM.D12"; an entry of that name in either letter case,
// a dangling link too, refuses the run.
TEST(NextYearTarget, TheLetterCaseIsKeptAndAnEntryOfTheNameInAnyCaseRefuses)
{
    struct TCase {
        const char *Closed;
        const char *Existing; // nullptr: none; "->" a dangling link
        bool Link;
        const char *Next; // nullptr: refused
    };
    const TCase cases[] = {
        {"Dom.d11", nullptr, false, "Dom.d12"},   {"DOM.D11", nullptr, false, "DOM.D12"},
        {"dom.D11", nullptr, false, "dom.D12"},   {"DOM.d11", nullptr, false, "DOM.d12"},
        {"DOM.D11", "Dom.d12", false, nullptr},   {"Dom.d11", "DOM.D12", false, nullptr},
        {"Dom.d11", "Dom.d12", true, nullptr},    {"DOM.D11", "dom.d12", true, nullptr},
        {"Dom.d11", "Dom.d13", false, "Dom.d12"},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(std::string(c.Closed) + " / " + (c.Existing ? c.Existing : "-") + (c.Link ? " link" : ""));
        QTemporaryDir dir;
        const QString closed = dir.filePath(QString::fromLatin1(c.Closed));
        QFile file(closed);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("x");
        file.close();
        if (c.Existing != nullptr) {
            const QString existing = dir.filePath(QString::fromLatin1(c.Existing));
            if (c.Link) {
                ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("gone.d12")), existing));
                ASSERT_FALSE(QFileInfo::exists(existing)) << "the link dangles";
            } else {
                QFile other(existing);
                ASSERT_TRUE(other.open(QIODevice::WriteOnly));
            }
        }
        const TNextYearTarget target = NextYearTarget(closed, 2011);
        if (c.Next != nullptr) {
            EXPECT_EQ(target.Path, dir.filePath(QString::fromLatin1(c.Next)));
            EXPECT_FALSE(target.Refused()) << target.Refusal.toStdString();
        } else {
            EXPECT_TRUE(target.Path.isEmpty());
            EXPECT_TRUE(target.Refusal.contains(
                QStringLiteral("už existuje:\r\n\n%1")
                    .arg(QDir::toNativeSeparators(dir.filePath(QString::fromLatin1(c.Existing))))))
                << target.Refusal.toStdString();
        }
    }
}

// A file system that tells no figures of its room (ramfs: 0 of 0 bytes) is
// not refused for lack of it; one that tells too little room is.
TEST(NextYearTarget, OnlyADiskThatTellsTooLittleRoomRefuses)
{
    QTemporaryDir dir;
    struct TCase {
        const char *Type;
        const char *Options;
        bool Refused;
    };
    const TCase cases[] = {{"ramfs", "", false}, {"tmpfs", "size=256k", true}, {"tmpfs", "size=8m", false}};
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Type + std::string(" ") + c.Options);
        const QString folder = dir.filePath(QString::fromLatin1(c.Type) + QString::fromLatin1(c.Options));
        ASSERT_TRUE(QDir().mkpath(folder));
        const TSmallMount mount(folder, c.Options, 0, c.Type);
        if (!mount.Mounted())
            GTEST_SKIP() << "no file system can be mounted here";
        const QString closed = QDir(folder).filePath(QStringLiteral("Dom.d11"));
        QFile file(closed);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(192 * 1024, 'x')); // more than the small disk has left after it
        file.close();
        const TNextYearTarget target = NextYearTarget(closed, 2011);
        EXPECT_EQ(target.Refused(), c.Refused) << target.Refusal.toStdString();
        EXPECT_EQ(target.Refusal.contains(QStringLiteral("nie je dostatok miesta")), c.Refused);
    }
}

// The whole transition on ramfs, which tells 0 of 0 bytes: done.
TEST_F(TNextYearTest, TheTransitionRunsOnADiskThatTellsNoFigures)
{
    const QString folder = QDir(Db->Folder()).filePath(QStringLiteral("ramfs"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString closed = QDir(folder).filePath(QFileInfo(Db->Path()).fileName());
    TNextYearResult result;
    {
        const TSmallMount mount(folder, "", 0, "ramfs");
        if (!mount.Mounted())
            GTEST_SKIP() << "no file system can be mounted here";
        Db->Dm().Disconnect();
        ASSERT_TRUE(QFile::copy(Db->Path(), closed));
        Reconnect(closed);
        result = RunNextYear(DbSettings.Bookkeeping());
        EXPECT_TRUE(QFileInfo::exists(result.Path));
        Reconnect(Db->Path()); // the file system is let go
    }
    EXPECT_TRUE(result.Done) << result.ErrorText.toStdString();
    EXPECT_EQ(QFileInfo(result.Path).absolutePath(), folder);
}

// A disk with room for the copy of the closed file but not for what the
// database then writes into it (many statement receivables): the engine's
// failure is told in Slovak, its own words only as the detail; nothing is
// left but the closed file, connected again as it was.
TEST_F(TNextYearTest, ADiskThatFillsUpWhileTheDatabaseWritesIsToldInSlovak)
{
    const QString folder = QDir(Db->Folder()).filePath(QStringLiteral("small"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString closed = QDir(folder).filePath(QFileInfo(Db->Path()).fileName());
    const qint64 size = QFileInfo(Db->Path()).size();
    const TStatementReceivables some = ReadStatementReceivables(DbSettings.Bookkeeping(), Y);
    ASSERT_FALSE(some.Items.empty());
    TNextYearOptions options;
    options.Receivables.emplace();
    while (options.Receivables->Items.size() < 3000)
        options.Receivables->Items.insert(options.Receivables->Items.end(), some.Items.begin(), some.Items.end());
    TNextYearResult result;
    {
        // The closed file, its copy and a quarter of a megabyte.
        const QByteArray room = "size=" + QByteArray::number(2 * size + 256 * 1024);
        const TSmallMount mount(folder, room.constData());
        if (!mount.Mounted())
            GTEST_SKIP() << "no small file system can be mounted here";
        Db->Dm().Disconnect();
        ASSERT_TRUE(QFile::copy(Db->Path(), closed));
        Reconnect(closed);
        const QStringList before = AllRows();
        result = RunNextYear(DbSettings.Bookkeeping(), options);
        EXPECT_TRUE(Db->Dm().IsConnected());
        EXPECT_EQ(Db->Dm().DatabaseName(), closed);
        EXPECT_EQ(AllRows(), before);
        EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System),
                  QStringList{QFileInfo(closed).fileName()});
        Reconnect(Db->Path()); // the file system is let go
    }
    EXPECT_FALSE(result.Done);
    EXPECT_EQ(result.ErrorText, QStringLiteral("Databázu ďalšieho roku sa nepodarilo vytvoriť:\r\n\n"
                                               "Databázu nie je možné zapísať: na disku nie je dostatok miesta."
                                               "\r\n\nOtvorená databáza zostala nezmenená.   "));
    EXPECT_TRUE(result.ErrorDetail.contains(QStringLiteral("No space left on device")))
        << result.ErrorDetail.toStdString();
}
