#include "statements/nextyear/NextYearPrescriptions.h"

#include "core/base/AmountFormat.h"
#include "core/base/Currency.h"
#include "core/base/Money.h"
#include "core/base/Rounding.h"
#include "core/rules/journal/GroupSums.h"
#include "db/FixedRows.h"
#include "db/Nulls.h"
#include "db/tables/Accounts.h"
#include "db/tables/Services.h"
#include "db/tables/Statements.h"

#include <QStringList>
#include <map>

namespace {

constexpr int KNextYearGroups = 3;
// Double entry: the items that cancel the unpaid prescriptions of the
// service groups 1 to 3.
constexpr int32_t KNextYearCancelItems[KNextYearGroups] = {fpCancelServices, fpCancelRepairFund,
                                                           fpCancelAdministration};

} // namespace

TUnpaidPrescriptions ReadUnpaidPrescriptions(TBookkeeping mode, int closedYear)
{
    TUnpaidPrescriptions unpaid;
    if (mode != TBookkeeping::DoubleEntry)
        return unpaid;
    double amounts[KNextYearGroups] = {};
    TMonthTotals prescribed[KNextYearGroups];
    SumMonthlyAdvancesByGroup(prescribed[0], prescribed[1], prescribed[2], EncodeDate(closedYear, 1, 1),
                              EncodeDate(closedYear, 12, 31));
    for (int g = 0; g < KNextYearGroups; ++g)
        for (const double month : prescribed[g])
            amounts[g] += month;

    TServiceList services;
    TServiceStatementList lines;
    GetServices(&services);
    GetServiceStatements(&lines);
    std::map<int32_t, int32_t> groupOf;
    for (const TServiceRec &service : services)
        groupOf[service.ServiceId] = service.ServiceGroupId;
    for (const TServiceStatementRec &line : lines) {
        const auto group = groupOf.find(line.ServiceId);
        if (group != groupOf.end() && group->second >= 1 && group->second <= KNextYearGroups)
            amounts[group->second - 1] -= line.Advance;
    }

    TServiceGroupList groups;
    std::vector<TPurposeRec> items;
    GetServiceGroups(&groups);
    GetDPurposes(&items);
    const bool toEuro = closedYear == YearOf(EuroDate) - 1;
    for (int g = 0; g < KNextYearGroups; ++g) {
        const double amount = toEuro ? SkkToEur(amounts[g]) : RoundAmount(2, amounts[g]);
        if (!AmountsDiffer(amount, 0))
            continue;
        TUnpaidPrescription group;
        group.ServiceGroupId = g + 1;
        group.CancelItem = KNextYearCancelItems[g];
        group.Amount = amount;
        for (const TServiceGroupRec &rec : groups)
            if (rec.ServiceGroupId == group.ServiceGroupId)
                group.GroupName = rec.Name;
        for (const TPurposeRec &item : items)
            if (item.PurposeId == group.CancelItem)
                group.CancelName = item.Name;
        unpaid.push_back(group);
    }
    return unpaid;
}

QString UnpaidPrescriptionsText(const TUnpaidPrescriptions &unpaid, int closedYear, const QString &currency)
{
    if (unpaid.empty())
        return QString();
    QStringList lines;
    for (const TUnpaidPrescription &group : unpaid)
        lines << QStringLiteral("   %1: %2 %3   (položka %4 %5)")
                     .arg(group.GroupName, FormatAmountN(2, group.Amount), currency)
                     .arg(group.CancelItem)
                     .arg(group.CancelName);
    return QStringLiteral("\r\n\nNeuhradené predpisy záloh roku %1 prešli so zostatkom účtu %2 na účet %3:\r\n")
               .arg(closedYear)
               .arg(acAdvancePrescriptions)
               .arg(acStatementReceivables) +
           lines.join(QStringLiteral("\r\n")) +
           QStringLiteral("\r\nPohľadávky z vyúčtovania roku %1 ich už obsahujú: zrušte ich internými dokladmi "
                          "„Storno neuhrad. predpisov“ (položky 7, 8 a 9) na tieto sumy s opačným znamienkom.")
               .arg(closedYear);
}
