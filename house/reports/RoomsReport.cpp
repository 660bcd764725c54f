/*
 * Lays out the room list as bands of a printed page. The constructor describes the layout once: a
 * page header, a group for each entrance around the room line, and a footer with the grand totals;
 * texts in square brackets name the fields and sums to print. Prepare then runs the layout. During
 * that run the callbacks of the group's header and footer set a flag, which the column footer
 * reads to decide whether to draw its line.
 */
#include "house/reports/RoomsReport.h"

#include "core/base/Periods.h"
#include "core/report/PreparedReport.h"

namespace {

using RRoomRow = TRoomReportRow;

// Maps the field names used in the bracketed texts to getters. The names must match those texts
// and the group and sum arguments letter for letter, and RoomParam counts from 1 while Params
// counts from 0.
std::map<QString, TRecordDataset<RRoomRow>::TGetter> RoomLineFields()
{
    std::map<QString, TRecordDataset<RRoomRow>::TGetter> fields = {
        {QStringLiteral("Entry"), [](const RRoomRow &r) { return QVariant(r.Entry); }},
        {QStringLiteral("Room"), [](const RRoomRow &r) { return QVariant(r.Room); }},
        {QStringLiteral("Owner"), [](const RRoomRow &r) { return QVariant(r.Owner); }},
    };
    for (int c = 0; c < KRoomReportColumns; ++c)
        fields[QStringLiteral("RoomParam%1").arg(c + 1)] = [c](const RRoomRow &r) { return QVariant(r.Params[c]); };
    return fields;
}

// Millimetres across the printable width of 190.
constexpr double KRoomLeft = 0, KRoomWidth = 32;
constexpr double KOwnerLeft = 32, KOwnerWidth = 44;
// Six columns fill the rest of the width: 76 + 6 * 19 = 190. A change of the column count or of a
// width must keep this sum.
constexpr double KParamLeft = 76, KParamWidth = 19;
constexpr double KRoomsReportWidth = 190;

QRectF ParamRect(int c, double top, double height)
{
    return {KParamLeft + c * KParamWidth, top, KParamWidth, height};
}

} // namespace

// The callbacks below capture this, so the report object must stay where it is until Prepare has
// run.
TRoomsReport::TRoomsReport(const TRoomReportData &data, const QString &focName, TDateTime monthDate,
                           bool entryOnNewPage)
    : FData(data), FLines(QStringLiteral("R_ReportLines"), data.Rows, RoomLineFields())
{
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    auto &header = Report.AddBand(TBandKind::PageHeader, QStringLiteral("PageHeader1"), 22);
    header.AddGradient(QStringLiteral("GradientTitle"), {0, 0, KRoomsReportWidth, 9}, QColor(255, 255, 255),
                       QColor(153, 180, 209));
    header.AddText(QStringLiteral("MemoTitle"), {0, 0, KRoomsReportWidth, 9}, QStringLiteral("Zoznam priestorov"))
        .Bold()
        .FontSize(14)
        .Align(Qt::AlignCenter);
    header.AddText(QStringLiteral("MemoFocName"), {0, 11, 120, 5}, focName).Bold();
    header
        .AddText(QStringLiteral("MemoPeriod"), {120, 11, 70, 5},
                 QStringLiteral("Za obdobie:  ") + DateRangeText(false, NullDate, monthDate))
        .Align(right);
    header.AddText(QStringLiteral("MemoPage"), {120, 16, 70, 5}, QStringLiteral("Strana [PAGE#] / [TOTALPAGES#]"))
        .Align(right);

    auto &md = Report.AddMasterData(QStringLiteral("mdReportLines"), 5, FLines);
    md.printIfEmpty = true; // the totals print also for an empty house
    md.AddText(QStringLiteral("MemoRoom"), {KRoomLeft, 0, KRoomWidth, 5}, QStringLiteral("[R_ReportLines.Room]"))
        .suppressRepeated = true;
    md.AddText(QStringLiteral("MemoOwner"), {KOwnerLeft, 0, KOwnerWidth, 5}, QStringLiteral("[R_ReportLines.Owner]"));

    // A new group starts when Entry changes, so the rows of one entrance must follow one another,
    // as BuildRoomReport delivers them.
    TReportGroup &entry = Report.AddGroup(md, QStringLiteral("grphdrEntry"), 13, QStringLiteral("Entry"),
                                          QStringLiteral("grpftrEntry"), 7);
    // An entrance that runs over a page gets its column titles again on the next page.
    entry.header->reprintOnNewPage = true;
    entry.header->startNewPage = entryOnNewPage;
    entry.header
        ->AddText(QStringLiteral("MemoEntry"), {0, 2, KOwnerLeft + KOwnerWidth, 6},
                  QStringLiteral("[R_ReportLines.Entry]"))
        .Bold()
        .FontSize(10);
    entry.header->AddLine(QStringLiteral("LineEntry"), {0, 12.5, KRoomsReportWidth, 0});
    // Stays true until the entrance's footer prints; a page that ends in between cuts the entrance
    // in two.
    entry.header->beforePrint = [this](TReportBand &) { FInEntry = true; };
    entry.footer->AddLine(QStringLiteral("LineSum"), {0, 0.5, KRoomsReportWidth, 0});
    entry.footer->AddText(QStringLiteral("MemoSumTitle"), {0, 1, KOwnerLeft + KOwnerWidth, 5}, QStringLiteral("SPOLU"))
        .Bold();
    entry.footer->beforePrint = [this](TReportBand &) { FInEntry = false; };

    auto &columnFooter = Report.AddBand(TBandKind::ColumnFooter, QStringLiteral("ColumnFooter1"), 1);
    columnFooter.AddLine(QStringLiteral("LineBreak"), {0, 0.5, KRoomsReportWidth, 0});
    // Draws the closing line only where the page ends inside an entrance; elsewhere the entrance's
    // footer has already ended the table.
    columnFooter.beforePrint = [this](TReportBand &band) { band.visible = FInEntry; };

    auto &footer = Report.AddDataFooter(md, QStringLiteral("Footer1"), 9);
    footer.AddLine(QStringLiteral("LineTotal"), {0, 1, KRoomsReportWidth, 0}).width = 0.5;
    footer.AddText(QStringLiteral("MemoTotalTitle"), {0, 2, KOwnerLeft + KOwnerWidth, 6}, QStringLiteral("CELKOM"))
        .Bold()
        .FontSize(10);

    // Texts and sums are created for all six columns; those without a chosen type are only hidden,
    // and data.Columns must not be indexed for them.
    const int shown = static_cast<int>(data.Columns.size());
    for (int c = 0; c < KRoomReportColumns; ++c) {
        const QString n = QString::number(c + 1);
        const bool visible = c < shown;
        const int decimals = visible ? data.Columns[c].DecimalPlaces : 0;
        // With 2 decimals this gives "%2.2f", with 0 decimals "%0.0f".
        const QString format = QStringLiteral("%") + QString::number(decimals) + QLatin1Char('.') +
                               QString::number(decimals) + QLatin1Char('f');
        const QString unit = visible && !data.Columns[c].MeasuringUnit.isEmpty()
                                 ? QStringLiteral("[") + data.Columns[c].MeasuringUnit + QStringLiteral("]")
                                 : QString();
        // The order matters below: 0 title, 1 unit, 2 room value, 3 entrance sum, 4 grand total;
        // from 2 on they are numbers and take the format.
        TReportText *texts[] = {
            &entry.header->AddText(QStringLiteral("MemoRoomParamTitle") + n, ParamRect(c, 1, 6),
                                   visible ? data.Columns[c].Name : QString()),
            &entry.header->AddText(QStringLiteral("MemoRoomParamUnit") + n, ParamRect(c, 7, 5), unit),
            &md.AddText(QStringLiteral("MemoRoomParam") + n, ParamRect(c, 0, 5),
                        QStringLiteral("[R_ReportLines.RoomParam") + n + QStringLiteral("]")),
            &entry.footer->AddText(QStringLiteral("MemoRoomParamSum") + n, ParamRect(c, 1, 5),
                                   QStringLiteral("[SumRoomParam") + n + QStringLiteral("]")),
            &footer.AddText(QStringLiteral("MemoRoomParamTotal") + n, ParamRect(c, 2, 6),
                            QStringLiteral("[TotalRoomParam") + n + QStringLiteral("]")),
        };
        texts[0]->FontSize(7).Bold();
        texts[1]->FontSize(7);
        texts[3]->Bold();
        texts[4]->Bold();
        for (int t = 0; t < 5; ++t) {
            texts[t]->Align(Qt::AlignCenter);
            texts[t]->visible = visible;
            if (t >= 2)
                texts[t]->Format(format);
        }
        // The sum tied to the group covers one entrance, the one without a group runs over all
        // rows.
        Report.AddSum(QStringLiteral("SumRoomParam") + n, md, QStringLiteral("RoomParam") + n, &entry);
        Report.AddSum(QStringLiteral("TotalRoomParam") + n, md, QStringLiteral("RoomParam") + n);
    }
}

TPreparedReport TRoomsReport::Prepare()
{
    // Starts each run outside an entrance, whatever state an earlier run left.
    FInEntry = false;
    return Report.Prepare();
}
