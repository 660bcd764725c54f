#pragma once
// What the lists of the meters of one type print alike: the fields of a
// meter's line, the meter type's title under the page header and the format
// of a reading with the type's decimals.

#include "core/report/ReportDataset.h"
#include "db/tables/MeasureTypes.h"

class TDataBand;
class TReport;
class TReportBand;
class TReportText;
struct TReportColumn;
struct TReportGroup;

// The dataset of a meter list's lines, as the layouts name its fields.
inline const QString KMeterLinesDataset = QStringLiteral("MR_ReportLines");

// "%2.2f": the display format of a number with the type's decimals.
QString DecimalsFormat(int decimals);

// "Merač SV  [m3]" centred under the title of the page header.
TReportText &AddMeterTypeTitle(TReportBand &header, const TMeasureTypeRec &type);

// A line's room (printed once for its meters), owner and production number.
void AddMeterLineHead(TDataBand &lines, const TReportColumn &room, const TReportColumn &owner,
                      const TReportColumn &productionNr);

// The entrance's group: reprinted on every page, on a new page when
// entryOnNewPage; its header framed across the page from 2 mm down to 1 mm
// above its bottom, the entrance's name at its top left up to nameRight.
TReportGroup &AddMeterEntryGroup(TReport &report, TDataBand &lines, double headerHeight, double footerHeight,
                                 bool entryOnNewPage, double nameRight);

// The fields of a line: the entrance, room and owner, the meter type and its
// unit, the meter's production number and coefficients.

// TRow has Entry, Room, Owner, ProductionNr, ScaleCoeff and PositionCoeff.
template <class TRow>
std::map<QString, typename TRecordDataset<TRow>::TGetter> MeterLineFields(const TMeasureTypeRec &type)
{
    return {
        {QStringLiteral("Entry"), [](const TRow &r) { return QVariant(r.Entry); }},
        {QStringLiteral("Room"), [](const TRow &r) { return QVariant(r.Room); }},
        {QStringLiteral("Owner"), [](const TRow &r) { return QVariant(r.Owner); }},
        {QStringLiteral("MeasureType"), [type](const TRow &) { return QVariant(type.Name); }},
        {QStringLiteral("MeasuringUnit"), [type](const TRow &) { return QVariant(type.MeasuringUnit); }},
        {QStringLiteral("ProductionNr"), [](const TRow &r) { return QVariant(r.ProductionNr); }},
        {QStringLiteral("ScaleCoeff"), [](const TRow &r) { return QVariant(r.ScaleCoeff); }},
        {QStringLiteral("PositionCoeff"), [](const TRow &r) { return QVariant(r.PositionCoeff); }},
    };
}
