/*
 * Builds the printable rows of the ownerships of a period. One call fills a list of records, and
 * each record is then turned into three texts and moved into its row, so the rows keep the list's
 * order and nothing is filtered out here.
 */
#include "house/reports/OwnersReportRows.h"

#include "core/base/AddressTexts.h"
#include "core/base/Formatting.h"
#include "core/base/RoomKinds.h"

#include <algorithm>

QString OwnershipPeriodText(TDateTime fromDate, TDateTime toDate, int year)
{
    const TDateTime yearStart = EncodeDate(year, 1, 1), yearEnd = EncodeDate(year, 12, 31);
    // An end on 31 December itself is not past yearEnd, so 1 January to 31 December 2010 gives
    // "01-12/2010", not the empty text.
    if (fromDate <= yearStart && (toDate == NullDate || toDate > yearEnd))
        return QString();
    const TDateTime first = std::max(fromDate, yearStart);
    const TDateTime last = toDate == NullDate ? yearEnd : std::min(toDate, yearEnd);
    return QDateFromDate(first).toString(QStringLiteral("MM'-'")) +
           QDateFromDate(last).toString(QStringLiteral("MM'/'yyyy"));
}

std::vector<TOwnersReportRow> OwnersReportRows(TDateTime fromPeriod, TDateTime toPeriod)
{
    std::vector<TOwnerOfPeriodRec> owners;
    GetOwnersOfPeriod(fromPeriod, toPeriod, &owners);
    const int year = YearOf(fromPeriod);
    std::vector<TOwnersReportRow> rows;
    rows.reserve(owners.size());
    for (TOwnerOfPeriodRec &owner : owners) {
        TOwnersReportRow row;
        row.FloorRoomCalc =
            FloorCode(owner.Floor) + QStringLiteral(" - ") + RoomKindShortNameWithNumber(owner.RoomType, owner.Number);
        row.FullNameCalc = PersonFullName(owner.LastName, owner.FirstName, owner.Title);
        row.PeriodCalc = OwnershipPeriodText(owner.FromDate, owner.ToDate, year);
        // Must stay last: the texts above read owner, whose contents are given up by the move.
        row.Owner = std::move(owner);
        rows.push_back(std::move(row));
    }
    return rows;
}
