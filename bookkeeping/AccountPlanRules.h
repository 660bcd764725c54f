#pragma once
// The rules of the posting rules (account plans) of the double-entry
// purposes: the side of a purpose's first plan that its voucher type fixes
// (stored as none: the voucher's own money account), the texts of the
// accounts, the checks of a plan's accounts and of a purpose before it is
// saved.

#include "core/base/FieldRef.h"
#include "db/tables/Accounts.h"

#include <QString>
#include <optional>
#include <vector>

enum class TPlanSide { None, Debit, Credit };

// The side of the first plan fixed by the voucher type: the debit for
// incomes to the bank (1) and the cash desk (3), the credit for their
// expenses (2, 4); none for the other types and for further plans.
TPlanSide FixedPlanSide(int32_t voucherTypeId, bool firstPlan);
// An account of a plan as shown: six digits, or for none the money account
// of the voucher type ("221xxx" bank, "211000" cash, "395000" internal).
QString PlanAccountText(int32_t accountId, int32_t voucherTypeId);
// The first plan's debit and credit separated by three blanks, " ~" after
// them when the purpose has more plans; empty without plans.
QString JournalSummaryText(const std::vector<TAccountPlanRec> &plans, int32_t voucherTypeId);

// Why an account typed on an editable side is refused (six digits, in the
// chart, not a money or closing account the program posts itself), or
// nothing.
std::optional<QString> PlanAccountRefusal(const QString &text, const std::vector<TAccountRec> &accounts,
                                          int32_t voucherTypeId, bool chart2008);

struct TPlanInput {
    QString Name;
    QString Debit;
    QString Credit;
};
// The checks of the plan dialog in their order: the name, then the debit
// and the credit unless fixed. On success plan gets the name and the
// accounts (a fixed side stored as -1).
TCheckResult CheckAccountPlan(const TPlanInput &input, TAccountPlanRec &plan, int32_t voucherTypeId, bool firstPlan,
                              const std::vector<TAccountRec> &accounts, bool chart2008);

// The checks of a double-entry purpose before it is written, after its
// name and usage: services (not needed by internal vouchers, 5 and 6) and
// at least one plan. The refusal names KServicesField or KAccountPlansField.
inline const char *const KServicesField = "Services";
inline const char *const KAccountPlansField = "AccountPlans";
TCheckResult CheckPurposePlans(int32_t voucherTypeId, bool anyServiceTicked, size_t planCount);
// Whether the plan at index may be deleted: a further plan, or the first
// while it is the only one.
bool CanDeletePlan(size_t index, size_t planCount);
