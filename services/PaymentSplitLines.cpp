/*
 * Helpers over lists of per-service payment lines: they sum, look up, build, sort and convert
 * them. The service list supplies the order, and lines are matched to it by ServiceId.
 */
#include "services/PaymentSplitLines.h"

#include "core/base/RecordLookups.h"
#include "core/state/YearCurrency.h"

#include <algorithm>
#include <cmath>

double SumAmounts(const TServicePaymentList &lines)
{
    double sum = 0;
    for (const TServicePaymentRec &line : lines)
        sum += line.Payment;
    return sum;
}

double AmountOfService(const TServicePaymentList &lines, int32_t serviceId)
{
    // One line is taken, so if a service had several, the result would not be their sum.
    const TServicePaymentRec *line = FindFirst(lines, [&](const auto &l) { return l.ServiceId == serviceId; });
    return line ? line->Payment : 0;
}

std::size_t ServicePosition(const TServiceList &services, int32_t serviceId)
{
    const auto it =
        std::find_if(services.begin(), services.end(), [&](const auto &s) { return s.ServiceId == serviceId; });
    return static_cast<std::size_t>(it - services.begin());
}

const TServiceRec *ServiceOf(const TServiceList &services, int32_t serviceId)
{
    return FindFirst(services, [&](const auto &s) { return s.ServiceId == serviceId; });
}

TServicePaymentList ZeroLinesInServiceOrder(const TServiceList &services,
                                            std::initializer_list<const TServicePaymentList *> lists)
{
    TServicePaymentList zeros;
    for (const TServiceRec &service : services) {
        const bool hasLine = std::any_of(lists.begin(), lists.end(), [&](const TServicePaymentList *list) {
            return FindFirst(*list, [&](const auto &l) { return l.ServiceId == service.ServiceId; }) != nullptr;
        });
        // A service is added once however many of the lists hold it.
        if (hasLine)
            zeros.push_back(TServicePaymentRec{0, service.ServiceId, 0.0});
    }
    return zeros;
}

void SortByServiceOrder(TServicePaymentList &lines, const TServiceList &services)
{
    // Services missing from the list share the position services.size(), so they compare as equal
    // and the stable sort leaves them as they came.
    std::stable_sort(lines.begin(), lines.end(), [&](const auto &a, const auto &b) {
        return ServicePosition(services, a.ServiceId) < ServicePosition(services, b.ServiceId);
    });
}

void SortByAbsAmount(TServicePaymentList &lines, const TServiceList &services)
{
    // Millionths: far below a cent, far above the noise of adding amounts.
    const auto key = [](const TServicePaymentRec &line) { return std::llround(std::abs(line.Payment) * 1e6); };
    // This order must be laid down first: the stable sort by amount then keeps it among equal
    // keys. The sums 0.1 + 0.2 and 0.3 both give the key 300000, and -5 ranks level with 5.
    SortByServiceOrder(lines, services);
    std::stable_sort(lines.begin(), lines.end(), [&](const auto &a, const auto &b) { return key(a) < key(b); });
}

TServicePaymentList ConvertedLines(const TServicePaymentList &lines, TDateTime sourceDate, TDateTime targetDate)
{
    // The conversion works in place, so it gets a copy and the caller's lines keep their currency.
    TServicePaymentList converted = lines;
    ConvertListAmountsBetweenDates(&converted, sourceDate, targetDate);
    return converted;
}
