/*
 * Checks whether a database lacks one of six fixed rows of Purposes and inserts those that are
 * missing, both driven by one constant table. The check and the insertion share the same SQL
 * condition and the same parameters, so a row goes in exactly when the check would report it.
 * Account groups are found by name, and each is made ahead of the purposes that refer to it,
 * within the same transaction.
 */
#include "db/fixes/MarkedPurposes.h"

#include "db/FixedRows.h"
#include "db/TableAccess.h"
#include "db/Transaction.h"

#include <QString>

namespace {
struct TMarkedPurpose {
    const char *Name;
    bool Advance; // else a statement payment
    int32_t ServiceGroupId;
    const char *AccountGroup;
    // Counts on through advances and payments of one account group: "Služby a FOÚ" holds 1 to 4.
    int32_t Sequence;
};

// As the chain leaves them, in the order it adds them.
const TMarkedPurpose KMarkedPurposes[] = {
    {"Správa", true, sgAdministration, "Správa domu", 1}, {"Služby", true, sgHousing, "Služby a FOÚ", 1},
    {"FOÚ", true, sgRepairFund, "Služby a FOÚ", 2},       {"Správa", false, sgAdministration, "Správa domu", 2},
    {"Služby", false, sgHousing, "Služby a FOÚ", 3},      {"FOÚ", false, sgRepairFund, "Služby a FOÚ", 4},
};

// Matches the two flags and the service group but not Name, so a purpose that was renamed still
// counts as present.
const QString KMarkedPurposeMissing =
    QStringLiteral("not exists (select 1 from Purposes where IsAdvancePayment = :Advance and "
                   "IsStatementPayment = :Statement and ServiceGroupId = :ServiceGroupId)");

TParams MarkedPurposeParams(const TMarkedPurpose &p)
{
    return {{QStringLiteral("Advance"), p.Advance ? 1 : 0},
            {QStringLiteral("Statement"), p.Advance ? 0 : 1},
            {QStringLiteral("ServiceGroupId"), p.ServiceGroupId}};
}
} // namespace

bool LacksMarkedPurposes()
{
    // rdb$database holds exactly one row, so the select gives 1 when the purpose is missing and no
    // value when it exists.
    for (const TMarkedPurpose &p : KMarkedPurposes)
        if (ReadValue(QStringLiteral("select 1 from rdb$database where ") + KMarkedPurposeMissing,
                      MarkedPurposeParams(p))
                .isValid())
            return true;
    return false;
}

void AddMarkedPurposes()
{
    TTransaction tr;
    InTransaction(&tr, [&] {
        for (const TMarkedPurpose &p : KMarkedPurposes) {
            const QString group = QString::fromUtf8(p.AccountGroup);
            // The group is shared by several entries: the second "Služby a FOÚ" entry finds the
            // group that the first one inserted, as both run in tr.
            ExecInTx(&tr,
                     QStringLiteral(
                         "insert into AccountGroups (AccountGroupId, Name, IsTaxable, IsIncome, Sequence) "
                         "select (select max(AccountGroupId) from AccountGroups) + 1, cast(:Name as D_C40), 0, 1, "
                         "(select max(Sequence) from AccountGroups) + 1 from rdb$database "
                         "where not exists (select 1 from AccountGroups where Name = :Name)"),
                     {{QStringLiteral("Name"), group}});
            TParams params = MarkedPurposeParams(p);
            params.push_back({QStringLiteral("Name"), QString::fromUtf8(p.Name)});
            params.push_back({QStringLiteral("AccountGroup"), group});
            params.push_back({QStringLiteral("Sequence"), p.Sequence});
            // The casts are needed because Firebird cannot infer the type of a parameter in a
            // select list. min settles on one group when several bear the name, where a plain
            // subselect would fail with more than one row.
            ExecInTx(
                &tr,
                QStringLiteral("insert into Purposes (AccountGroupId, Name, IsAdvancePayment, IsStatementPayment, "
                               "ServiceGroupId, Sequence) "
                               "select (select min(AccountGroupId) from AccountGroups where Name = :AccountGroup), "
                               "cast(:Name as D_C35), cast(:Advance as D_BOOL), cast(:Statement as D_BOOL), "
                               "cast(:ServiceGroupId as D_ID), cast(:Sequence as D_INT) from rdb$database where ") +
                    KMarkedPurposeMissing,
                params);
        }
    });
}
