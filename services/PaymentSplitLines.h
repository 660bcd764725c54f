#pragma once
// The per-service lines that the two payment splits work with: one amount
// per service (TServicePaymentRec with ServiceId and Payment), kept in the
// order of the service list (service group, then sequence) wherever an order
// decides who receives a remainder.

#include "db/tables/BookEntries.h"
#include "db/tables/Services.h"

#include <cstddef>
#include <initializer_list>
#include <vector>

using TServicePaymentList = std::vector<TServicePaymentRec>;

// The sum of the amounts.
double SumAmounts(const TServicePaymentList &lines);

// The amount of the service's line; 0 when it has none.
double AmountOfService(const TServicePaymentList &lines, int32_t serviceId);

// The position of the service in the list; the list's size when it is not in it.
std::size_t ServicePosition(const TServiceList &services, int32_t serviceId);

// The service's record; nullptr for a service not in the list.
const TServiceRec *ServiceOf(const TServiceList &services, int32_t serviceId);

// A line of amount 0 for every service of the list, in its order, that has
// a line in one of the lists.
TServicePaymentList ZeroLinesInServiceOrder(const TServiceList &services,
                                            std::initializer_list<const TServicePaymentList *> lists);

// Sorts the lines into the order of the service list; lines of services not
// in it keep their order after the others.
void SortByServiceOrder(TServicePaymentList &lines, const TServiceList &services);

// Sorts the lines by the absolute value of their amounts, smallest first.
// Amounts equal to the millionth count as equal and keep the order of the
// service list, so that the same lines always come in the same order.
void SortByAbsAmount(TServicePaymentList &lines, const TServiceList &services);

// The lines, each amount converted from the currency of sourceDate to that
// of targetDate.
TServicePaymentList ConvertedLines(const TServicePaymentList &lines, TDateTime sourceDate, TDateTime targetDate);
