/*
 * Tells in Slovak which part took each rounding remainder, and joins those lines under a heading.
 * The lines are made from names read out of the connected database, so the closed year's file must
 * still be connected then; the paragraph afterwards needs just the finished lines. Without
 * roundings both results are empty.
 */
#include "statements/nextyear/NextYearRounding.h"

#include "core/base/AmountFormat.h"
#include "db/tables/Accounts.h"
#include "db/tables/BankAccounts.h"
#include "db/tables/Services.h"
#include "statements/closing/YearClosing.h"

#include <map>

namespace {

// The part that took a remainder, as the line names it.
class TRoundingParts {
public:
    // Reads the names once, so that Named merely looks them up. The chart of accounts is read in
    // double entry alone; in single entry FAccounts stays empty.
    explicit TRoundingParts(TBookkeeping mode)
    {
        std::vector<TBankAccountRec> money;
        if (mode == TBookkeeping::SingleEntry)
            GetBankAccounts(&money);
        else
            GetDBankAccounts(&money);
        for (const TBankAccountRec &account : money)
            FMoney[account.BankAccountId] = MoneyAccountSubject(account);
        TServiceGroupList groups;
        GetServiceGroups(&groups);
        for (const TServiceGroupRec &group : groups)
            FGroups[group.ServiceGroupId] = group.Name;
        TServiceList services;
        GetServices(&services);
        for (const TServiceRec &service : services)
            FServices[service.ServiceId] = service.Name;
        if (mode == TBookkeeping::DoubleEntry) {
            std::vector<TAccountRec> accounts;
            GetAccounts(&accounts);
            for (const TAccountRec &account : accounts)
                FAccounts[account.AccountId] = account.Name;
        }
    }

    QString Named(const TEuroRounding &rounding) const
    {
        // An id without a row is told by its number, so that the line still points to something.
        const auto name = [&](const std::map<int32_t, QString> &names) {
            const auto found = names.find(rounding.Id);
            return found == names.end() ? QString::number(rounding.Id) : found->second;
        };
        switch (rounding.Part) {
        case TEuroRounding::TPart::Money:
            return name(FMoney);
        case TEuroRounding::TPart::Group:
            return QStringLiteral("skupine služieb ") + name(FGroups);
        case TEuroRounding::TPart::Service:
            return QStringLiteral("službe ") + name(FServices);
        case TEuroRounding::TPart::Account:
            // trimmed() takes off the space left at the end when the account has an empty name.
            return QStringLiteral("účtu %1 %2").arg(rounding.Id).arg(name(FAccounts)).trimmed();
        }
        return QString();
    }

private:
    std::map<int32_t, QString> FMoney, FGroups, FServices, FAccounts;
};

} // namespace

QStringList NextYearRoundingLines(const TNextYearBalances &balances)
{
    QStringList lines;
    // Returning before the parts are built spares reading the tables when nothing was rounded.
    if (balances.Roundings.empty())
        return lines;
    const TRoundingParts parts(balances.Mode);
    // Amount and name go in by one arg call, so a name that itself holds "%1" is not taken for a
    // place to fill.
    for (const TEuroRounding &rounding : balances.Roundings)
        lines << QStringLiteral("Rozdiel zo zaokrúhlenia %1 € pripísaný k %2")
                     .arg(FormatAmountN(2, rounding.Amount), parts.Named(rounding));
    return lines;
}

QString NextYearRoundingText(const QStringList &lines)
{
    if (lines.isEmpty())
        return QString();
    return QStringLiteral("\r\n\nZačiatočné zostatky boli prepočítané na eurá:\r\n") +
           lines.join(QStringLiteral("\r\n"));
}
