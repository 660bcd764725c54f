/*
 * Decides what a double-entry purpose may post to, without any window or database access of its
 * own. FixedPlanSide is the base: CheckAccountPlan asks it which side to leave unchecked and store
 * as -1, and PlanAccountText later turns that -1 back into a readable account. PlanAccountRefusal
 * judges one typed account, while CheckPurposePlans and CanDeletePlan look at a purpose's plans as
 * a whole. Refusals come back as values, so the caller chooses how to show them.
 */
#include "bookkeeping/AccountPlanRules.h"

#include "bookkeeping/AccountRules.h"
#include "core/base/CodeValidators.h"
#include "core/base/NumberValidators.h"
#include "core/base/StringTable.h"
#include "db/FixedRows.h"

#include <algorithm>

namespace {
using R = TAccountPlanRec;

// The refusal of the accounts that begin with prefix (a synthetic account, a
// group of the chart): "211xxx", "70xxxx".
QString NotAllowed(int32_t prefix)
{
    return QStringLiteral("Nie je tu povolené použiť účet '") +
           QString::number(prefix).leftJustified(6, QLatin1Char('x')) + QStringLiteral("'.");
}
} // namespace

TPlanSide FixedPlanSide(int32_t voucherTypeId, bool firstPlan)
{
    if (!firstPlan)
        return TPlanSide::None;
    switch (voucherTypeId) {
    case vtBankIncome:
    case vtCashIncome:
        return TPlanSide::Debit;
    case vtBankExpense:
    case vtCashExpense:
        return TPlanSide::Credit;
    default:
        return TPlanSide::None;
    }
}

QString PlanAccountText(int32_t accountId, int32_t voucherTypeId)
{
    return AccountNumberText(accountId, voucherTypeId, 0);
}

// A bank income with two plans, the first crediting 602000, gives "221xxx   602000 ~".
QString JournalSummaryText(const std::vector<TAccountPlanRec> &plans, int32_t voucherTypeId)
{
    if (plans.empty())
        return QString();
    QString text = PlanAccountText(plans[0].DebitAccId, voucherTypeId) + QStringLiteral("   ") +
                   PlanAccountText(plans[0].CreditAccId, voucherTypeId);
    if (plans.size() > 1)
        text += QStringLiteral(" ~");
    return text;
}

std::optional<QString> PlanAccountRefusal(const QString &text, const std::vector<TAccountRec> &accounts,
                                          int32_t voucherTypeId, bool chart2008)
{
    // The order matters: the form is checked first, so that toInt gets six digits, then the chart,
    // then the accounts that are barred although the chart has them.
    const QString number = text.trimmed();
    if (!IsValidAccountId(number))
        return SEnter6DigitNumber;
    const int32_t id = number.toInt();
    if (std::none_of(accounts.begin(), accounts.end(), [&](const TAccountRec &a) { return a.AccountId == id; }))
        return QStringLiteral("Tento účet nie je v účtovom rozvrhu.   \r\n\nVytvorte si ho alebo zadajte iný.");
    // Dividing cuts off the analytic digits: 315100 gives the synthetic account 315 and the group
    // 31.
    const int32_t synthetic = id / 1000;
    const int32_t group = id / 10000;
    // Relies on the bank and cash types being consecutive, 1 to 4. Money in transit is open to
    // these vouchers and refused to the others, such as internal ones.
    const bool moneyVoucher = voucherTypeId >= vtBankIncome && voucherTypeId <= vtCashExpense;
    if (synthetic == saCashDesk || synthetic == saBankAccounts || (!moneyVoucher && synthetic == saMoneyInTransit))
        return NotAllowed(synthetic);
    // The closing groups differ between the charts, so only those of the chart in use are refused.
    if (chart2008 ? group == cgBooks2008 || group == cgProfitAndLoss2008 : group == cgClosingBefore2008)
        return NotAllowed(group);
    return std::nullopt;
}

TCheckResult CheckAccountPlan(const TPlanInput &input, TAccountPlanRec &plan, int32_t voucherTypeId, bool firstPlan,
                              const std::vector<TAccountRec> &accounts, bool chart2008)
{
    if (!IsNotBlank(input.Name))
        return TRefusal{&R::Name, SEnterSomeValue};
    const TPlanSide fixed = FixedPlanSide(voucherTypeId, firstPlan);
    // A fixed side must be skipped: its shown text, such as "221xxx", is not a number and would be
    // refused.
    if (fixed != TPlanSide::Debit)
        if (const auto refusal = PlanAccountRefusal(input.Debit, accounts, voucherTypeId, chart2008))
            return TRefusal{&R::DebitAccId, *refusal};
    if (fixed != TPlanSide::Credit)
        if (const auto refusal = PlanAccountRefusal(input.Credit, accounts, voucherTypeId, chart2008))
            return TRefusal{&R::CreditAccId, *refusal};
    // Nothing is written to plan before this point, so a refusal leaves it as it was.
    plan.Name = input.Name.left(35);
    plan.DebitAccId = fixed == TPlanSide::Debit ? -1 : input.Debit.trimmed().toInt();
    plan.CreditAccId = fixed == TPlanSide::Credit ? -1 : input.Credit.trimmed().toInt();
    return std::nullopt;
}

TCheckResult CheckPurposePlans(int32_t voucherTypeId, bool anyServiceTicked, size_t planCount)
{
    // Services come first, so a purpose that lacks both is told about the services. An internal
    // voucher without services passes with one plan.
    if (voucherTypeId != vtInternalIncome && voucherTypeId != vtInternalExpense && !anyServiceTicked)
        return TRefusal{KServicesField,
                        QStringLiteral("K tejto účtovnej položke musí byť priradená aspoň jedna služba.")};
    if (planCount == 0)
        return TRefusal{KAccountPlansField, QStringLiteral("K účtovnej položke treba zadať predkontáciu.")};
    return std::nullopt;
}

bool CanDeletePlan(size_t index, size_t planCount)
{
    // With three plans, 1 and 2 may go but 0 may not, because the next plan would take the first
    // place, where FixedPlanSide can fix a side. An index past the end gives false, also for an
    // empty list.
    return index < planCount && (index > 0 || planCount == 1);
}
