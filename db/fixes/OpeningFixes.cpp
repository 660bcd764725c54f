/*
 * Corrects the data of a database for its year and bookkeeping mode, and adds the journal's
 * accounts that it lacks. Each Run function states when its fix is due and passes it to
 * RunFixOnce, which looks up the settings key through dmDBGlobal and sets it only after Done, so a
 * fix that failed is tried again on the next call. The renames go through RenameAll, which turns
 * exceptions into false, while the functions for the journal's accounts let them reach the caller.
 * The readers for the chart update work in the caller's transaction.
 */
#include "db/fixes/OpeningFixes.h"

#include "db/DBGlobal.h"
#include "db/DbError.h"
#include "db/FixedRows.h"
#include "db/TableAccess.h"
#include "db/tables/Accounts.h"

#include <cmath>
#include <functional>
#include <map>

namespace {
// Serves both sides of the check, a split row as well as the receivable itself, since both queries
// select the same two columns.
struct TSplitRec {
    int32_t ReceivableId = 0;
    double Payment = 0;
};

const TColumns<TSplitRec> &OpeningSplitColumns()
{
    static const TColumns<TSplitRec> cols{IdCol(QStringLiteral("ReceivableId"), &TSplitRec::ReceivableId),
                                          PlainAmountCol(QStringLiteral("Payment"), &TSplitRec::Payment)};
    return cols;
}

const TColumns<TAccountRec> &AccountColumns(bool withBalance)
{
    using R = TAccountRec;
    static const TColumns<R> chart{IdCol(QStringLiteral("AccountId"), &R::AccountId),
                                   StrCol(QStringLiteral("Name"), &R::Name, 50),
                                   PlainIntCol(QStringLiteral("AccountType"), &R::AccountType)};
    // Starts as a copy of the chart's columns, so a change to chart reaches both lists. Being
    // static, chart needs no capture and is ready before this initializer runs.
    static const TColumns<R> accounts = [] {
        TColumns<R> cols = chart;
        cols.push_back(BoolCol(QStringLiteral("IsTaxable"), &R::IsTaxable));
        cols.push_back(PlainAmountCol(QStringLiteral("InitialBalance"), &R::InitialBalance));
        return cols;
    }();
    return withBalance ? accounts : chart;
}

// Renames by (table, old name, new name), all in one transaction.
struct TRename {
    // Goes into the SQL text itself, because a table name cannot be a parameter; the two names are
    // bound as values.
    const char *Table;
    const char *OldName;
    const char *NewName;
};

// Keeps the engine's text of a failure in *engineText (when given).
void KeepEngineText(const TDbError &error, QString *engineText)
{
    // Other errors leave *engineText as it was, so the caller has to pass it in empty to tell an
    // engine failure from the rest.
    if (engineText && dynamic_cast<const TDbEngineError *>(&error) != nullptr)
        *engineText = error.Text();
}

bool RenameAll(std::initializer_list<TRename> renames, QString *engineText)
{
    TTransaction tr;
    try {
        // An update that matches no row is not an error: a name that the user has changed stays as
        // it is, and the whole still counts as a success.
        InTransaction(&tr, [&] {
            for (const TRename &r : renames)
                ExecInTx(&tr, QStringLiteral("update %1 set Name = :NewName where Name = :OldName").arg(r.Table),
                         {{QStringLiteral("NewName"), StrParam(QString::fromUtf8(r.NewName))},
                          {QStringLiteral("OldName"), StrParam(QString::fromUtf8(r.OldName))}});
        });
        return true;
    } catch (const TDbError &error) {
        KeepEngineText(error, engineText);
        return false;
    } catch (...) {
        return false;
    }
}

bool KeyDone(const QString &key)
{
    return dmDBGlobal->GetSysBoolean(key, false);
}
} // namespace

bool VerifyStatementReceivables(bool *bad, QString *engineText)
{
    if (bad)
        *bad = false;
    // Double entry keeps the same columns in tables whose names begin with D.
    const bool single = dmDBGlobal->Bookkeeping() == TBookkeeping::SingleEntry;
    std::vector<TSplitRec> splits, receivables;
    try {
        ReadRecords(&splits,
                    QStringLiteral("select ReceivableId, Payment from %1")
                        .arg(single ? QStringLiteral("ReceivablePayments") : QStringLiteral("DReceivablePayments")),
                    OpeningSplitColumns());
        ReadRecords(&receivables,
                    QStringLiteral("select ReceivableId, Payment from %1 where IsStatement = 1")
                        .arg(single ? QStringLiteral("Receivables") : QStringLiteral("DReceivables")),
                    OpeningSplitColumns());
    } catch (const TDbError &error) {
        KeepEngineText(error, engineText);
        return false;
    } catch (...) {
        return false;
    }
    std::map<int32_t, double> sums;
    // Splits of every receivable are summed, though only the sums of statement receivables are
    // looked up below.
    for (const TSplitRec &s : splits)
        sums[s.ReceivableId] += s.Payment;
    // A receivable without splits gets a sum of 0 from the map, so it is bad once its own amount
    // exceeds 1.0. The 1e-9 absorbs the rounding of doubles: 100.00 against 99.00 differs by
    // exactly the allowed 1.0 and passes, while 100.00 against 98.99 leaves 0.01 over and is bad.
    for (const TSplitRec &r : receivables)
        if (std::fabs(r.Payment - sums[r.ReceivableId]) - 1.0 > 1e-9) {
            if (bad)
                *bad = true;
            break;
        }
    return true;
}

bool UpdateAccountGroupsTo2007(QString *engineText)
{
    // No new name equals one of the old names, so the order of the renames does not matter and a
    // second run changes nothing.
    return RenameAll({{"AccountGroups", "PD - oslobodené do 300000", "PD - zdaňované"},
                      {"AccountGroups", "PD - oslobodené", "PD - oslobodené od dane"},
                      {"AccountGroups", "PD - zdanené zrážkou", "PD - zdaňované zrážkou"}},
                     engineText);
}

bool UpdateCostDiffPurposesTo2009(QString *engineText)
{
    return RenameAll({{"DPurposes", "Vyúčtovanie - halierové vyrovnanie", "Vyúčtovanie - centové vyrovnanie"},
                      {"AccountPlans", "Halierové vyrovnanie - FOÚ", "Centové vyrovnanie - FOÚ"},
                      {"AccountPlans", "Halierové vyrovnanie - Služby", "Centové vyrovnanie - Služby"},
                      {"AccountPlans", "Halierové vyrovnanie - Správa", "Centové vyrovnanie - Správa"}},
                     engineText);
}

namespace {
// The chart's rows of the journal's own accounts that the file has no
// analytic account for.
QString MissingJournalAccountsSql(const QString &what)
{
    // The constants are analytic numbers, a synthetic number times 1000: 326000 / 1000 looks for
    // 326 in the chart, and c.AccountId * 1000 gives 326000 back for the search in Accounts. The
    // select list comes in as what, so that counting and inserting work on the same rows; it must
    // hold no % markers, as the later arg calls would fill them.
    return QStringLiteral("select %1 from ChartAccounts c where c.AccountId in (%2, %3, %4) and not exists "
                          "(select 1 from Accounts a where a.AccountId = c.AccountId * 1000)")
        .arg(what)
        .arg(acUnbilledSupplies / 1000)
        .arg(acDeferredExpenses / 1000)
        .arg(acDeferredRevenues / 1000);
}
} // namespace

bool LacksJournalAccounts()
{
    return ReadValue(MissingJournalAccountsSql(QStringLiteral("count(*)"))).toInt() > 0;
}

void AddJournalAccounts()
{
    TTransaction tr;
    InTransaction(&tr, [&] {
        // The select list has to follow the order of the insert's columns: the zeros are IsTaxable
        // and InitialBalance, the null is TransferAccId. Accounts that exist are left out by the
        // select, so a repeated call adds nothing.
        ExecInTx(&tr, QStringLiteral("insert into Accounts (AccountId, Name, AccountType, IsTaxable, InitialBalance, "
                                     "TransferAccId) ") +
                          MissingJournalAccountsSql(QStringLiteral("c.AccountId * 1000, c.Name, c.AccountType, 0, 0, "
                                                                   "null")));
    });
}

void GetChartAccountsForUpgrade(TTransaction *tx, std::vector<TAccountRec> *list)
{
    ReadRecordsTx(tx, list, QStringLiteral("select AccountId, Name, AccountType from ChartAccounts order by AccountId"),
                  AccountColumns(false));
    if (!list)
        return;
    // Changes the number in the list only, not in the table. The list stays sorted, as no number
    // lies between 710 and 711, and a 711 of another type keeps its number. GetChartAccounts
    // applies the same rule, so the two have to change together.
    for (TAccountRec &account : *list)
        if (account.AccountId == 711 && account.AccountType == atClosing)
            account.AccountId = 710;
}

void GetAccountsForUpgrade(TTransaction *tx, std::vector<TAccountRec> *list)
{
    ReadRecordsTx(tx, list,
                  QStringLiteral("select AccountId, Name, AccountType, IsTaxable, InitialBalance from Accounts "
                                 "order by AccountId"),
                  AccountColumns(true));
}

// An account whose name is empty cannot be told from one that was not found.
QString FindNameById(int32_t id, const std::vector<TAccountRec> *list)
{
    if (!list)
        return {};
    for (const TAccountRec &account : *list)
        if (account.AccountId == id)
            return account.Name;
    return {};
}

namespace {
// Runs fix when due and not done; sets the key when it reports Done.
TFixResult RunFixOnce(const QString &key, bool due, const std::function<TFixResult()> &fix)
{
    // The empty result reads as NotDue, the default of Status.
    if (!due || KeyDone(key))
        return {};
    TFixResult result = fix();
    // Comes after the fix has returned, and so after the commit in RenameAll. An interruption
    // between the two leaves the key unset and the fix runs once more, which the renames bear
    // without harm. Problem sets no key either, so the check is repeated until the amounts agree.
    if (result.Status == TFixStatus::Done)
        dmDBGlobal->SetSysBoolean(key, true);
    return result;
}

TFixResult FromSuccess(bool ok)
{
    return {ok ? TFixStatus::Done : TFixStatus::Failed, QString()};
}
} // namespace

TFixResult RunStatementReceivablesCheck(const TFixConditions &conditions)
{
    // Due for 2007 alone and in both modes, whereas the updates below are due in one mode and for
    // later years too.
    return RunFixOnce(KStatReceivVerifiedKey, conditions.IsFirstYear && conditions.Year == 2007, [] {
        bool bad = false;
        if (!VerifyStatementReceivables(&bad))
            return TFixResult{TFixStatus::Failed, QString()};
        return TFixResult{bad ? TFixStatus::Problem : TFixStatus::Done, QString()};
    });
}

TFixResult RunAccountGroupsUpdate2007(const TFixConditions &conditions)
{
    return RunFixOnce(KAccGroupsUpdatedTo2007Key,
                      conditions.Mode == TBookkeeping::SingleEntry && conditions.Year >= 2007,
                      [] { return FromSuccess(UpdateAccountGroupsTo2007()); });
}

TFixResult RunChartOfAccountsUpdate2008(const TFixConditions &conditions)
{
    return RunFixOnce(
        KAccountsUpdatedTo2008Key, conditions.Mode == TBookkeeping::DoubleEntry && conditions.Year >= 2008, [] {
            // The update fills in Message itself, so FromSuccess, which leaves it empty, would
            // lose the name of the account.
            TFixResult result;
            result.Status = UpdateChartOfAccountsTo2008(&result.Message) ? TFixStatus::Done : TFixStatus::Failed;
            return result;
        });
}

TFixResult RunCostDiffPurposesUpdate2009(const TFixConditions &conditions)
{
    return RunFixOnce(KCostDiffPurposeUpdtedTo2009Key,
                      conditions.Mode == TBookkeeping::DoubleEntry && conditions.Year >= 2009,
                      [] { return FromSuccess(UpdateCostDiffPurposesTo2009()); });
}
