// The transition to the next year on a closed year of the cost allocation's
// house, in both bookkeeping modes: the next year's file beside the closed
// one with the closing's final balances as its opening balances, the year's
// flags reset, the closed file untouched; and the refusals and failures
// that leave no file behind.

#include "NextYearFixture.h"

#include "core/base/AmountFormat.h"
#include "core/base/Money.h"
#include "core/state/ClosingAccounts.h"
#include "db/tables/Accounts.h"
#include "db/tables/BankAccounts.h"
#include "platform/files/DurableFile.h"
#include "tests/support/ReadOnlyFolder.h"

#include <QDir>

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
    EXPECT_EQ(steps, (std::vector<TNextYearStep>{TNextYearStep::Copy, TNextYearStep::Balances,
                                                 TNextYearStep::Receivables, TNextYearStep::Settings,
                                                 TNextYearStep::Checks}));
    EXPECT_TRUE(QFileInfo::exists(result.Path));
    EXPECT_FALSE(QFileInfo::exists(TemporaryNameOf(result.Path)));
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
        const QStringList files = QDir(Db->Folder()).entryList(QDir::Files);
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
        full.CopyFile = [](const QString &, const QString &target) {
            QFile part(target); // a copy cut short as on a full disk
            return part.open(QIODevice::WriteOnly) && part.write("half") == 4 && false;
        };
        const TNextYearResult result = RunNextYear(DbSettings.Bookkeeping(), full);
        EXPECT_FALSE(result.Done);
        EXPECT_TRUE(result.ErrorText.contains(QStringLiteral("nebol vykonaný"))) << result.ErrorText.toStdString();
        EXPECT_TRUE(noFileLeft());
        EXPECT_TRUE(Db->Dm().IsConnected());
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
