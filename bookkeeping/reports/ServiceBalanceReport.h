#pragma once
// The printed summary of the services' income and expense ("Príjmy a
// výdavky služieb", A4 portrait): per service group its services with their
// undivided remainder and parts, "SPOLU" per group and "CELKOM". The name
// and the difference of a service or a part are tagged: a click in the
// preview opens its detailed report.

#include "bookkeeping/reports/ServiceBalanceRows.h"

#include <QDate>
#include <optional>

struct TPreparedReport;

struct TServiceReportHeader {
    QString FocName;
    QString Period; // "Účt. obdobie:  ..." or "Za obdobie:  ..."
};

// "Účt. obdobie:  " and the day range in the date view, "Za obdobie:  " and
// the month range in the period view.
QString ServiceReportPeriodText(const TDateRange &period, bool dateView);

// The tag of a row's name and difference, and the service and part it
// names (-1 the whole service, 0 the remainder).
QString ServiceBalanceTag(int32_t serviceId, int32_t servicePartId);
struct TServiceTagTarget {
    int32_t ServiceId = 0;
    int32_t ServicePartId = -1;
};
std::optional<TServiceTagTarget> ServiceOfBalanceTag(const QString &tag);

TPreparedReport PrepareServiceBalance(const std::vector<TServiceBalanceRow> &rows, bool dateView,
                                      const TServiceReportHeader &header, QDate printDate = {});
