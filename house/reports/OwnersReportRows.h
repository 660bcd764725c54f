#pragma once
// The rows of the owners reports: the ownerships of a period, entrance by
// entrance, each with its room ("P - Byt 1"), its owner's full name and the
// part of the period's year that it lasted ("03-12/2010").

#include "db/tables/Owners.h"

#include <QString>
#include <vector>

struct TOwnersReportRow {
    TOwnerOfPeriodRec Owner;
    QString FloorRoomCalc; // FloorCode, " - ", the short room kind with the number
    QString FullNameCalc;  // title, first name and last name
    QString PeriodCalc;    // OwnershipPeriodText in the period's year
};

// The part of the year during which an ownership lasted: empty when it
// lasted the whole year (began on 1 January or before and has no end or
// ends after 31 December); otherwise the month of the later of its first
// day and 1 January, "-", and the month and year of the earlier of its last
// day (31 December when open) and 31 December: "03-12/2010".
QString OwnershipPeriodText(TDateTime fromDate, TDateTime toDate, int year);

// The ownerships of the period fromPeriod..toPeriod (GetOwnersOfPeriod) in
// their order, the period text in fromPeriod's year.
std::vector<TOwnersReportRow> OwnersReportRows(TDateTime fromPeriod, TDateTime toPeriod);
