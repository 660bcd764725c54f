// The move of a double-entry database to the framework chart of accounts of
// 2008: the classes and the chart are replaced, the analytic accounts are
// moved or deleted by the prefixes of their numbers, the fund accounts get
// their expense and revenue accounts, and the posting rules between the
// other costs or revenues and the funds move to them.

#include "db/fixes/Chart2008.h"
#include "db/fixes/OpeningFixes.h"

#include "db/TableAccess.h"
#include "db/tables/Accounts.h"

#include <cmath>
#include <stdexcept>

namespace {
// Old prefix, new prefix (nullptr deletes the account). The rules see the
// numbers the accounts had before the update, so 253 -> 257 goes before
// 251 -> 253, and 4 -> 8 before the moves of 9xx accounts into class 4.
struct TPrefixRule {
    const char *Old;
    const char *New;
};

const TPrefixRule KPrefixRules[] = {
    {"022", "022"}, {"043", "043"}, {"061", "061"}, {"062", "062"},   {"063", "065"},   {"069", "069"},
    {"072", "072"}, {"082", "082"}, {"096", "096"}, {"253", "257"},   {"251", "253"},   {"259", "259"},
    {"323", "323"}, {"336", "336"}, {"348", "348"}, {"388", nullptr}, {"389", nullptr}, {"396", "396"},
    {"4", "8"},     {"901", "411"}, {"911", "412"}, {"905", "414"},   {"912", "421"},   {"913", "423"},
    {"914", "427"}, {"932", "428"}, {"931", "431"}, {"941", "451"},   {"951", "461"},   {"956", "472"},
    {"953", "473"}, {"954", "474"}, {"955", "475"}, {"958", "478"},   {"959", "479"},   {"503", nullptr},
    {"524", "524"}, {"531", "531"}, {"543", "543"}, {"556", "556"},   {"557", "557"},   {"559", "559"},
    {"652", "652"}, {"653", "653"}, {"656", "656"}, {"658", "658"},   {"659", nullptr}, {"961", "701"},
    {"962", "702"}, {"963", "710"}, {"97", "77"},   {"98", "78"},     {"99", "79"}};

// Ends the update without a database error (an account with a balance).
struct TAbort : std::runtime_error {
    TAbort() : std::runtime_error("abort") {}
};

QString SixDigits(int32_t number)
{
    return QStringLiteral("%1").arg(number, 6, 10, QLatin1Char('0'));
}

const QString KEmptyLine = QStringLiteral("\r\n\n");

class TChartUpdate {
public:
    TChartUpdate(TTransaction &tx, QString &message) : FTx(tx), FMessage(message) {}

    void Run()
    {
        GetChartAccountsForUpgrade(&FTx, &FOldChart);
        ReplaceChart();
        GetChartAccountsForUpgrade(&FTx, &FNewChart);
        GetAccountsForUpgrade(&FTx, &FAccounts);
        for (const TPrefixRule &rule : KPrefixRules)
            ChangeOrDeleteAccount(QString::fromLatin1(rule.Old), rule.New ? QString::fromLatin1(rule.New) : QString());
        AddFundAccounts();
        MoveFundPostingRules();
    }

private:
    void Exec(const QString &sql, const TParams &params = {}) { ExecInTx(&FTx, sql, params); }

    void ReplaceChart()
    {
        Exec(QStringLiteral("delete from AccountClasses"));
        for (const TChartRow &row : AccountClasses2008())
            Exec(QStringLiteral("insert into AccountClasses (AccountClassId, Name) values (:Id, :Name)"),
                 {{QStringLiteral("Id"), row.Id}, {QStringLiteral("Name"), StrParam(QString::fromUtf8(row.Name))}});
        Exec(QStringLiteral("delete from ChartAccounts"));
        for (const TChartRow &row : ChartAccounts2008())
            Exec(QStringLiteral("insert into ChartAccounts (AccountId, Name, AccountType) values (:Id, :Name, :Type)"),
                 {{QStringLiteral("Id"), row.Id},
                  {QStringLiteral("Name"), StrParam(QString::fromUtf8(row.Name))},
                  {QStringLiteral("Type"), row.AccountType}});
    }

    void ChangeOrDeleteAccount(const QString &oldPrefix, const QString &newPrefix)
    {
        for (const TAccountRec &account : FAccounts) {
            const QString number = SixDigits(account.AccountId);
            if (!number.startsWith(oldPrefix))
                continue;
            if (newPrefix.isEmpty())
                DeleteAccount(account);
            else
                MoveAccount(account, (newPrefix + number.mid(oldPrefix.size())).toInt());
        }
    }

    // An account that carried the name of its synthetic account takes the
    // name of the new one; any other keeps its own (as does one whose new
    // synthetic account the chart lacks).
    void MoveAccount(const TAccountRec &account, int32_t newNumber)
    {
        const QString oldSynthetic = FindNameById(account.AccountId / 1000, &FOldChart);
        const QString newSynthetic = FindNameById(newNumber / 1000, &FNewChart);
        const QString name = account.Name == oldSynthetic && !newSynthetic.isEmpty() ? newSynthetic : account.Name;
        FMessage = QStringLiteral("Nepodarilo sa zmeniť účet:   ") + SixDigits(account.AccountId) +
                   QStringLiteral("  =>  ") + SixDigits(newNumber) + KEmptyLine + QStringLiteral("Účet ") +
                   SixDigits(newNumber) + QStringLiteral(" sa už v účtovom rozvrhu nachádza.   ");
        Exec(QStringLiteral("update Accounts set AccountId = :NewId, Name = :Name where AccountId = :OldId"),
             {{QStringLiteral("NewId"), newNumber},
              {QStringLiteral("Name"), StrParam(name)},
              {QStringLiteral("OldId"), account.AccountId}});
        FMessage.clear();
    }

    void DeleteAccount(const TAccountRec &account)
    {
        FMessage = QStringLiteral("Nepodarilo sa zrušiť účet:   ") + SixDigits(account.AccountId) + KEmptyLine +
                   QStringLiteral("Má začiatočný zostatok alebo je použitý v účtovných položkách.   ");
        if (std::fabs(account.InitialBalance) > 1e-9)
            throw TAbort();
        Exec(QStringLiteral("delete from Accounts where AccountId = :Id"), {{QStringLiteral("Id"), account.AccountId}});
        FMessage.clear();
    }

    bool HasNumber(int32_t number) const
    {
        for (const TAccountRec &account : FAccounts)
            if (account.AccountId == number)
                return true;
        return false;
    }

    void AddFundAccounts()
    {
        const QString insert = QStringLiteral("insert into Accounts (AccountId, Name, AccountType, IsTaxable, "
                                              "InitialBalance) values (:Id, :Name, :Type, 0, 0)");
        if (!HasNumber(556000))
            Exec(insert, {{QStringLiteral("Id"), 556000},
                          {QStringLiteral("Name"), StrParam(QStringLiteral("Tvorba fondov"))},
                          {QStringLiteral("Type"), 3}});
        if (!HasNumber(656000))
            Exec(insert, {{QStringLiteral("Id"), 656000},
                          {QStringLiteral("Name"), StrParam(QStringLiteral("Výnosy z použitia fondu"))},
                          {QStringLiteral("Type"), 4}});
    }

    // The rules between 549000 / 649000 and a fund (412000-413999,
    // 421000-427999) go to 556000 / 656000.
    void MoveFundPostingRules()
    {
        const QString fund = QStringLiteral("((%1 >= 412000 and %1 <= 413999) or (%1 >= 421000 and %1 <= 427999))");
        Exec(QStringLiteral("update AccountPlans set DebitAccId = 556000 where DebitAccId = 549000 and ") +
             fund.arg(QStringLiteral("CreditAccId")));
        Exec(QStringLiteral("update AccountPlans set CreditAccId = 656000 where CreditAccId = 649000 and ") +
             fund.arg(QStringLiteral("DebitAccId")));
    }

    TTransaction &FTx;
    QString &FMessage;
    std::vector<TAccountRec> FOldChart, FNewChart, FAccounts;
};
} // namespace

bool UpdateChartOfAccountsTo2008(QString *message)
{
    QString text;
    TTransaction tr;
    bool ok = true;
    try {
        InTransaction(&tr, [&] { TChartUpdate(tr, text).Run(); });
    } catch (...) {
        ok = false;
    }
    if (message)
        *message = text;
    return ok;
}
