/*
 * Turns the service split of a receivable into an editable list, and that list into the lines of a
 * tree. BuildBreakdownRows makes the working rows, BreakdownLines groups and totals them, and
 * ParseBreakdownAmount reads what the user types for one of them. The Index of a service line
 * leads back to its working row.
 */
#include "receivables/receivables/ReceivableBreakdown.h"

#include "core/base/AmountFormat.h"
#include "core/base/AmountParsing.h"
#include "core/base/Money.h"
#include "core/base/NumberValidators.h"
#include "core/rules/DocNumbering.h"

#include <algorithm>

TBreakdownRows BuildBreakdownRows(const TServiceList &services, const TBreakdownRows &receivableRows, bool isFirstYear)
{
    TBreakdownRows rows;
    for (const TServiceRec &s : services) {
        // Presence is judged by the service id, so a stored row with a zero amount still keeps its
        // service in the list.
        const bool present = std::any_of(receivableRows.begin(), receivableRows.end(),
                                         [&](const auto &r) { return r.ServiceId == s.ServiceId; });
        if (isFirstYear || present)
            rows.push_back({0, s.ServiceId, 0});
    }
    // The rows start at 0 and get their amounts here, after the list of services is settled.
    AddServiceAmounts2(receivableRows, rows, 1);
    return rows;
}

double BreakdownTotal(const TBreakdownRows &rows)
{
    // NullAmount means that nothing was entered, which differs from a sum of zero: rows 5 and -5
    // give 0, rows 0 and 0 give NullAmount.
    double total = NullAmount;
    for (const TServicePaymentRec &row : rows)
        if (IsNonZeroAmount(row.Payment))
            total = (total == NullAmount ? 0 : total) + row.Payment;
    return total;
}

std::vector<TBreakdownLine> BreakdownLines(const TBreakdownRows &rows, const TServiceList &services,
                                           const TServiceGroupList &groups)
{
    std::vector<TBreakdownLine> lines;
    const double total = BreakdownTotal(rows);
    lines.push_back({TBreakdownLine::TKind::Total, -1, -1, QStringLiteral("Spolu:  "),
                     total == NullAmount ? QString() : FormatAmountN(2, total) + QLatin1Char(' ')});
    const auto groupOf = [&](int32_t serviceId) {
        const auto s =
            std::find_if(services.begin(), services.end(), [&](const auto &x) { return x.ServiceId == serviceId; });
        return s == services.end() ? -1 : s->ServiceGroupId;
    };
    // Sorting a copy leaves the caller's groups in their own order.
    TServiceGroupList byId = groups;
    std::stable_sort(byId.begin(), byId.end(),
                     [](const auto &a, const auto &b) { return a.ServiceGroupId < b.ServiceGroupId; });
    for (std::size_t g = 0; g < byId.size(); ++g) {
        // The heading is added with the first matching row, so a group without rows stays out of
        // the tree.
        bool headed = false;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            if (groupOf(rows[i].ServiceId) != byId[g].ServiceGroupId)
                continue;
            if (!headed) {
                lines.push_back({TBreakdownLine::TKind::Group, byId[g].ServiceGroupId, static_cast<int>(g),
                                 byId[g].Name, QString()});
                headed = true;
            }
            const auto s = std::find_if(services.begin(), services.end(),
                                        [&](const auto &x) { return x.ServiceId == rows[i].ServiceId; });
            const QString amount = FormatAmountOrEmpty(rows[i].Payment);
            lines.push_back({TBreakdownLine::TKind::Service, rows[i].ServiceId, static_cast<int>(i), s->Name,
                             amount.isEmpty() ? amount : amount + QLatin1Char(' ')});
        }
    }
    return lines;
}

std::optional<double> ParseBreakdownAmount(const QString &text)
{
    // Text that is no number gives no value, which the caller can tell from the 0 of a blank
    // field.
    if (!IsNumberOrBlank(text))
        return std::nullopt;
    return IsNotBlank(text) ? StrToAmount(text) : 0.0;
}
