#pragma once
// A closed year of the cost allocation's house (AllocationRunFixture.h):
// allocated, locked, closed and its closing computed, in the bookkeeping
// mode of the fixture; what the transition to the next year is tried on.
// The money and the service groups start equal (a bank account of 500,00
// in the repair fund's group), so the initial balances show no difference.

#include "AllocationRunFixture.h"
#include "core/base/Calendar.h"

#include "core/state/ClosingAccounts.h"
#include "core/state/YearCurrency.h"
#include "db/tables/Messages.h"
#include "db/tables/Receivables.h"
#include "statements/closing/YearClosing.h"
#include "statements/nextyear/NextYearRun.h"
#include "tests/support/AllRows.h"
#include "tests/support/BankAccountRows.h"
#include "tests/support/QueryRows.h"

#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <string>

class TNextYearTest : public TAllocationRunTest {
protected:
    TServiceList Services;
    TBankAccountRec Bank;

    void SetUp() override
    {
        TAllocationRunTest::SetUp();
        SetClosingAccounts(true); // the chart of the schema is that of 2008
        AddBankAccount();
        AddYearEntries();
        const TAllocationRunResult run = Run();
        ASSERT_TRUE(run.Committed) << run.ErrorText.toStdString();
        ASSERT_TRUE(run.LockedYear) << ProtocolErrors();
        for (const char *flag : {"IsLockedYear", "IsClosedYear"})
            Db->Dm().SetSysBoolean(QString::fromLatin1(flag), true);
        Db->Dm().SetSysBoolean(QStringLiteral("IsFirstYear"), true);
        Db->Dm().SetSysBoolean(QStringLiteral("StatReceivVerified"), true);
        DbSettings.IsLockedYear = IsClosedYear = true;
        GetServices(&Services);
        const TFixedNow now(Now());
        const TYearClosingResult closing = RunYearClosing(DbSettings.Bookkeeping(), Services);
        ASSERT_TRUE(closing.Committed) << closing.ErrorText.toStdString();
    }
    void TearDown() override
    {
        Db->Dm().Disconnect();
        Db->Dm().SetDatabaseName(Db->Path());
        Db->Dm().Connect();
        DbSettings.IsLockedYear = false;
        TAllocationRunTest::TearDown();
    }

    // What a derived fixture adds to the year before it is closed.
    virtual void AddYearEntries() {}

    // The next year's file beside the test's database.
    QString NextPath() const { return NextYearTarget(Db->Path(), Y).Path; }
    QString NextPathAlways() const
    {
        const QFileInfo closed(Db->Path());
        return NextYearDatabasePath(closed.absolutePath(), closed.completeBaseName(), Y);
    }

    // The allocation protocol's errors, to tell why a run did not lock.
    static std::string ProtocolErrors()
    {
        TMessageList lines;
        GetMessages(AllocationProtocol, &lines);
        QString text;
        for (const TMessageRec &line : lines)
            if (line.Ranking >= 2)
                text += line.Subject + QStringLiteral(": ") + line.MsgText + QLatin1Char('\n');
        return text.toStdString();
    }

    // The settings table, key by key.
    static QStringList SettingsRows()
    {
        return QueryRows(QStringLiteral("select KeyName, Data from SysData order by KeyName"),
                         [](TSqlQuery &q, int i) { return q.Raw().value(i).toString(); });
    }

    // Connects the test's connection to another file (the next year's).
    void Reconnect(const QString &path)
    {
        Db->Dm().Disconnect();
        Db->Dm().SetDatabaseName(path);
        ASSERT_TRUE(Db->Dm().Connect()) << Db->Dm().LastConnectError().toStdString();
    }

    // The figures the closing protocol wrote, by subject.
    static std::map<QString, QString> ProtocolFigures()
    {
        TMessageList lines;
        GetMessages(YearClosingProtocol, &lines);
        std::map<QString, QString> figures;
        for (const TMessageRec &line : lines)
            if (line.MsgText.startsWith(QStringLiteral("Konečný zostatok: ")))
                figures[line.Subject] = line.MsgText.mid(18);
        return figures;
    }

private:
    // A bank account with 500,00 at the start, and the repair fund's group
    // with the fund's 1 000,00 less 500,00, so that the money (500,00) and
    // the groups (500,00) agree.
    void AddBankAccount()
    {
        Bank = NewBankAccount(QStringLiteral("123456789"), QStringLiteral("0900"), QStringLiteral("Bežný účet"),
                              QStringLiteral("BU"));
        if (DbSettings.IsSingleEntry) {
            InsertBankAccount(TCommitted(), Bank);
            Db->Exec(QStringLiteral("update BankAccounts set InitialBalance = 500 where BankAccountId = %1")
                         .arg(Bank.BankAccountId));
        } else {
            Bank.AccountId = 221001;
            Db->Exec(QStringLiteral("insert into Accounts (AccountId, Name, AccountType, IsTaxable, InitialBalance) "
                                    "values (221001, 'Bežný účet', 1, 0, 500)"));
            Db->Exec(QStringLiteral("update Accounts set InitialBalance = 500 where AccountId = 412000"));
            InsertDBankAccount(TCommitted(), Bank);
            Db->Exec(QStringLiteral("update DBankAccounts set InitialBalance = 500 where BankAccountId = %1")
                         .arg(Bank.BankAccountId));
        }
        Db->Exec(QStringLiteral("update ServiceGroups set InitialBalance = 500 where ServiceGroupId = 2"));
    }
};

// The fixture's year closed with its statements rounded to 1,00 and the
// repair fund as the service of the cent differences: an arrear, an
// overpayment and an ownership of part of the year, each with a difference
// for the transition to carry as a statement receivable.
class TNextYearStatementsTest : public TNextYearTest {
protected:
    void AddYearEntries() override
    {
        DbSettings.StatementRoundingPrecision = 100;
        DbSettings.CostDiffServiceId = Fund.ServiceId;
        Db->Dm().SetSysInteger(QStringLiteral("CostDiffServiceId"), Fund.ServiceId);
    }
    void TearDown() override
    {
        DbSettings.CostDiffServiceId = TDbSettings{}.CostDiffServiceId;
        TNextYearTest::TearDown();
    }
};

// A fixture of the next year in the bookkeeping mode of the test's parameter.
template <class TFixture>
class TInBothBooks : public TFixture, public ::testing::WithParamInterface<TTestDatabase::Schema> {
protected:
    TTestDatabase::Schema DbSchema() const override { return this->GetParam(); }
};

inline std::string NextYearBookName(const ::testing::TestParamInfo<TTestDatabase::Schema> &info)
{
    return info.param == TTestDatabase::Schema::DoubleEntry ? "DoubleEntry" : "SingleEntry";
}

// The receivables of the file the test's connection is on, of its mode;
// statementsOnly: the statement receivables alone.
inline TReceivableList ReceivablesOfOpenFile(bool statementsOnly = false)
{
    TReceivableList list;
    if (DbSettings.IsSingleEntry)
        GetReceivables(&list);
    else
        GetDReceivables(&list);
    if (statementsOnly)
        std::erase_if(list, [](const TReceivableRec &r) { return !r.IsStatement; });
    return list;
}
