// The rules of the posting rules of the double-entry purposes without
// widgets: the fixed side of a first plan, the texts of the accounts, the
// checks of a plan's accounts and of a purpose's services and plans.

#include "bookkeeping/AccountPlanRules.h"

#include <gtest/gtest.h>

namespace {
using R = TAccountPlanRec;

// The chart passed to the plan checks below. It holds 518000 but not 518100, so 518100 is a
// well-formed number that fails the lookup. It does hold 211000, 221100, 261000, 701000, 710000
// and 961000, so their refusals come from the rules and not from a missing account.
const std::vector<TAccountRec> KPlanAccounts{{211000, QStringLiteral("Pokladnica"), 1, false, 0, -1},
                                             {221100, QStringLiteral("Banka"), 1, false, 0, -1},
                                             {261000, QStringLiteral("Peniaze na ceste"), 1, false, 0, -1},
                                             {315000, QStringLiteral("Pohľadávky"), 1, false, 0, -1},
                                             {518000, QStringLiteral("Služby"), 3, false, 0, -1},
                                             {701000, QStringLiteral("ZÚS"), 5, false, 0, -1},
                                             {710000, QStringLiteral("Účet ziskov a strát"), 5, false, 0, -1},
                                             {961000, QStringLiteral("ZÚS starý"), 5, false, 0, -1}};
} // namespace

TEST(AccountPlanRules, FirstPlanOfACashReceiptHasItsDebitFixed)
{
    TAccountPlanRec first{-1, 5, QString(), -1, -1};
    // A value comes back only on refusal, so false means accepted. The debit text "anything" would
    // fail the six-digit rule if it were read; it passes because the true argument marks a first
    // plan and type 3 fixes the debit of such a plan.
    ASSERT_FALSE(CheckAccountPlan({QStringLiteral("Nájom"), QStringLiteral("anything"), QStringLiteral("315000")},
                                  first, 3, true, KPlanAccounts, true));
    // The check also fills the record: the credit text becomes 315000, while the fixed side keeps
    // -1 and gets its account only as text made from the type.
    EXPECT_EQ(first.DebitAccId, -1);
    EXPECT_EQ(first.CreditAccId, 315000);
    EXPECT_EQ(PlanAccountText(first.DebitAccId, 3), QStringLiteral("211000"));

    // A further plan has both sides free: the debit is checked.
    TAccountPlanRec second{-1, 5, QString(), -1, -1};
    // Type 3 again, but false for a first plan. The credit is valid, so the empty debit alone
    // causes the refusal.
    const TCheckResult refused = CheckAccountPlan({QStringLiteral("Druhá"), QString(), QStringLiteral("315000")},
                                                  second, 3, false, KPlanAccounts, true);
    ASSERT_TRUE(refused.has_value());
    EXPECT_TRUE(refused->Field == TFieldRef(&R::DebitAccId));
    EXPECT_EQ(refused->Reason, QStringLiteral("Zadajte 6-miestne číslo."));

    // The fixed side and the text for -1 are separate answers: types 1 to 4 have both, type 5 has
    // no fixed side yet shows 395000, and type 7 has neither.
    const struct {
        int32_t Type;
        TPlanSide Side;
        QString NoneText;
    } sides[] = {{1, TPlanSide::Debit, QStringLiteral("221xxx")}, {2, TPlanSide::Credit, QStringLiteral("221xxx")},
                 {3, TPlanSide::Debit, QStringLiteral("211000")}, {4, TPlanSide::Credit, QStringLiteral("211000")},
                 {5, TPlanSide::None, QStringLiteral("395000")},  {7, TPlanSide::None, QString()}};
    for (const auto &s : sides) {
        EXPECT_EQ(FixedPlanSide(s.Type, true), s.Side) << s.Type;
        EXPECT_EQ(FixedPlanSide(s.Type, false), TPlanSide::None) << s.Type;
        EXPECT_EQ(PlanAccountText(-1, s.Type), s.NoneText) << s.Type;
    }
    // Needs the credit that the first check stored in the record. With a second plan only the
    // first pair is written, followed by " ~".
    EXPECT_EQ(JournalSummaryText({first}, 3), QStringLiteral("211000   315000"));
    EXPECT_EQ(JournalSummaryText({first, {-1, 5, QString(), 518000, 315000}}, 3), QStringLiteral("211000   315000 ~"));
    EXPECT_TRUE(JournalSummaryText({}, 3).isEmpty());
}

TEST(AccountPlanRules, AccountsRefusedOnAnEditableSide)
{
    const QString notInChart =
        QStringLiteral("Tento účet nie je v účtovom rozvrhu.   \r\n\nVytvorte si ho alebo zadajte iný.");
    // The purpose's type and the chart both decide: 261000 is refused for type 5 but accepted for
    // type 1, and 701000 and 961000 are each accepted under just one value of the chart flag.
    const struct {
        const char *Account;
        int32_t Type;
        bool Chart2008;
        QString Refusal; // empty: accepted
    } cases[] = {{"51800", 7, true, QStringLiteral("Zadajte 6-miestne číslo.")},
                 {"518100", 7, true, notInChart},
                 {"211000", 7, true, QStringLiteral("Nie je tu povolené použiť účet '211xxx'.")},
                 {"221100", 8, true, QStringLiteral("Nie je tu povolené použiť účet '221xxx'.")},
                 {"261000", 5, true, QStringLiteral("Nie je tu povolené použiť účet '261xxx'.")},
                 {"261000", 1, true, QString()},
                 {"701000", 7, true, QStringLiteral("Nie je tu povolené použiť účet '70xxxx'.")},
                 {"710000", 7, true, QStringLiteral("Nie je tu povolené použiť účet '71xxxx'.")},
                 {"961000", 7, true, QString()},
                 {"961000", 7, false, QStringLiteral("Nie je tu povolené použiť účet '96xxxx'.")},
                 {"701000", 7, false, QString()},
                 {"518000", 7, true, QString()}};
    for (const auto &c : cases)
        EXPECT_EQ(
            PlanAccountRefusal(QString::fromLatin1(c.Account), KPlanAccounts, c.Type, c.Chart2008).value_or(QString()),
            c.Refusal)
            << c.Account << " " << c.Type << " " << c.Chart2008;

    // The name first, then the debit before the credit.
    TAccountPlanRec plan{-1, 5, QString(), -1, -1};
    // Each row mends the field refused in the row before and leaves the later ones wrong, so the
    // returned field shows the order of the checks. Type 7 has no fixed side, so even a first plan
    // has its debit checked.
    const struct {
        TPlanInput Input;
        TFieldRef Field;
    } order[] = {{{QString(), QStringLiteral("x"), QStringLiteral("x")}, &R::Name},
                 {{QStringLiteral("A"), QStringLiteral("x"), QStringLiteral("x")}, &R::DebitAccId},
                 {{QStringLiteral("A"), QStringLiteral("518000"), QStringLiteral("x")}, &R::CreditAccId}};
    for (const auto &o : order) {
        const TCheckResult result = CheckAccountPlan(o.Input, plan, 7, true, KPlanAccounts, true);
        ASSERT_TRUE(result.has_value());
        EXPECT_TRUE(result->Field == o.Field);
    }
}

TEST(AccountPlanRules, PurposeNeedsServicesAndAPlan)
{
    const QString services = QStringLiteral("K tejto účtovnej položke musí byť priradená aspoň jedna služba.");
    const QString plans = QStringLiteral("K účtovnej položke treba zadať predkontáciu.");
    // Types 5 and 6 pass without a ticked service, types 1 and 9 do not. A plan is needed
    // regardless: type 5 without one is refused too.
    const struct {
        int32_t Type;
        bool Ticked;
        size_t Plans;
        QString Reason; // empty: passes
    } cases[] = {{5, false, 1, QString()}, {6, false, 1, QString()}, {1, false, 1, services}, {9, false, 1, services},
                 {1, true, 0, plans},      {5, false, 0, plans},     {3, true, 2, QString()}};
    for (const auto &c : cases) {
        const TCheckResult result = CheckPurposePlans(c.Type, c.Ticked, c.Plans);
        EXPECT_EQ(result ? result->Reason : QString(), c.Reason) << c.Type << " " << c.Plans;
    }
    // The first plan goes only while it is the only one.
    EXPECT_TRUE(CanDeletePlan(0, 1));
    EXPECT_FALSE(CanDeletePlan(0, 2));
    EXPECT_TRUE(CanDeletePlan(1, 2));
    // The arguments are the plan's index and the count of plans, so index 0 of an empty list names
    // no plan and is refused.
    EXPECT_FALSE(CanDeletePlan(0, 0));
}
