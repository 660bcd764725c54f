// The breakdown of a statement receivable by services: what can be edited,
// the total, the tree's lines and the typed amounts.

#include "receivables/receivables/ReceivableBreakdown.h"
#include "receivables/receivables/ReceivableRules.h"

#include "core/state/DbSettings.h"
#include "tests/support/Dates.h"

#include <gtest/gtest.h>

namespace {

// Follows a breakdown from its stored rows to what is shown and saved, without any dialog. The
// helpers supply four services in three groups and flatten the tree's lines into one string. The
// first test checks which services get a row and how rows become total, group and service lines;
// the second checks how typed text becomes an amount and which rows reach the total and the stored
// receivable.
TServiceList BreakdownServices()
{
    const auto service = [](int32_t id, int32_t group, const char *name) {
        TServiceRec s;
        s.ServiceId = id;
        s.ServiceGroupId = group;
        s.Name = QString::fromUtf8(name);
        return s;
    };
    return {service(1, 1, "Teplo"), service(2, 1, "Výťah"), service(3, 2, "Fond opráv"), service(4, 3, "Správa")};
}

TServiceGroupList BreakdownGroups()
{
    // Group 3 comes first here, yet the expected lines end with it, so the tree does not take its
    // order from this list.
    return {{3, QStringLiteral("Správa domu"), 0}, {1, QStringLiteral("Služby"), 0}, {2, QStringLiteral("Fond"), 0}};
}

// Writes each line as "kind:name=amount", where kind is 0 for the total, 1 for a group and 2 for a
// service.
QString LinesText(const std::vector<TBreakdownLine> &lines)
{
    QStringList out;
    for (const TBreakdownLine &line : lines)
        out << QStringLiteral("%1:%2=%3").arg(static_cast<int>(line.Kind)).arg(line.Name, line.Amount);
    return out.join(QStringLiteral("; "));
}

TEST(ReceivableBreakdown, OutsideTheFirstYearOnlyTheServicesOfTheBreakdownAreOffered)
{
    const TServiceList services = BreakdownServices();
    const TBreakdownRows none = BuildBreakdownRows(services, {}, false);
    EXPECT_TRUE(none.empty());
    EXPECT_EQ(LinesText(BreakdownLines(none, services, BreakdownGroups())), QStringLiteral("0:Spolu:  ="));

    // The rows are given with service 4 before 1 but come out in the order of the services. The
    // total is 12.5 + 30 = 42.50, and Fond has no line because none of its services is held.
    const TBreakdownRows held = BuildBreakdownRows(services, {{9, 4, 12.5}, {9, 1, 30}}, false);
    EXPECT_EQ(LinesText(BreakdownLines(held, services, BreakdownGroups())),
              QStringLiteral("0:Spolu:  =42,50 ; 1:Služby=; 2:Teplo=30,00 ; 1:Správa domu=; 2:Správa=12,50 "));

    const TBreakdownRows all = BuildBreakdownRows(services, {{9, 4, 12.5}}, true);
    EXPECT_EQ(LinesText(BreakdownLines(all, services, BreakdownGroups())),
              QStringLiteral("0:Spolu:  =12,50 ; 1:Služby=; 2:Teplo=; 2:Výťah=; 1:Fond=; 2:Fond opráv=; "
                             "1:Správa domu=; 2:Správa=12,50 "));
}

TEST(ReceivableBreakdown, ZeroAndBlankAmountsStayOutOfTheTotalAndTheStoredRows)
{
    // Blank text is a valid zero, while text that is no number gives nullopt, so callers can tell
    // the two apart.
    struct TCase {
        const char *Typed;
        std::optional<double> Amount;
    } const cases[] = {{"", 0.0}, {"0", 0.0}, {"0,00", 0.0}, {"12,30", 12.3}, {"-4,5", -4.5}, {"12a", std::nullopt}};
    for (const TCase &c : cases)
        EXPECT_EQ(ParseBreakdownAmount(QString::fromUtf8(c.Typed)), c.Amount) << c.Typed;
    EXPECT_EQ(KBreakdownAmountReason, QStringLiteral("Zadajte číslo alebo nechajte prázdne."));

    TBreakdownRows rows{{0, 1, 0}, {0, 2, 0}};
    // Rows that are all zero total to NullAmount, not to 0.
    EXPECT_EQ(BreakdownTotal(rows), NullAmount);
    rows[1].Payment = 20;
    rows.push_back({0, 3, -25});
    EXPECT_DOUBLE_EQ(BreakdownTotal(rows), -5);

    TReceivableForm form;
    form.ServiceId = KStatementServiceId;
    form.FromMonth = D(2010, 1, 1);
    form.Rows = rows;
    form.AmountText = QStringLiteral("-5,00");
    TReceivableRec rec;
    rec.ReceivableId = 7;
    rec.IsStatement = true;
    const TServicePaymentList stored = StoredReceivableRows(form, rec);
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored[0].ServiceId, 2);
    EXPECT_EQ(stored[1].ServiceId, 3);
    // The total of 20 - 25 = -5 is negative, which makes the description an overpayment.
    EXPECT_EQ(ProposedReceivableDescription(form, TReceivableLists{}), QStringLiteral("Preplatok 2010"));
}

} // namespace
