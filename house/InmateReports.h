#pragma once
// The two inmates reports laid out on the report engine: "Zoznam
// užívateľov" (every inmate of every room, with the relationship to the
// owner when asked) and "Sumár užívateľov" (one line per room), both A4
// portrait with a subtotal per entrance ("SPOLU") and the grand total
// ("CELKOM", TotalInmateCount).

#include "core/report/Report.h"
#include "house/InmateReportLines.h"

#include <QDate>
#include <vector>

struct TInmateReportSettings {
    bool Summary = false;        // "Sumár užívateľov", else "Zoznam užívateľov"
    bool Relationship = true;    // the list's column "Vzťah " (Inmate_Relationship)
    bool EntryOnNewPage = false; // each entrance on a new page (…_EntryOnNewPage)
    QString AssociationName;
    TDateTime Period = NullDate; // the report month
    QDate PrintDate;             // "Dňa …"
};

class TInmatesReport {
    std::vector<TInmateReportLine> FLines;
    TRecordDataset<TInmateReportLine> FDataset;
    bool FInEntry = false; // between an entrance's header and its footer

public:
    // The lines of the list (InmateListLines) or of the summary.
    TInmatesReport(std::vector<TInmateReportLine> lines, const TInmateReportSettings &settings);
    TInmatesReport(const TInmatesReport &) = delete;
    TInmatesReport &operator=(const TInmatesReport &) = delete;

    TReport report;
};
