/*
 * Lays out the summary of advance plans as report bands over rows computed beforehand. Fields maps
 * dataset field names to row members, and the texts in square brackets refer to those names. The
 * constructor adds the page bands, the row band, an entrance group and the summary band, then
 * walks KColumns once to place each amount column in all of them. The columns for the previous
 * month and for the second currency are always created and merely hidden when not wanted. Prepare
 * may be called once the constructor is done.
 */
#include "services/reports/AdvancePlansReport.h"

#include "core/base/Currency.h"
#include "core/report/PreparedReport.h"
#include "services/reports/SummaryPageHeader.h"

#include <QDate>

namespace {

using R = TPlansSummaryRow;

// The names are used again as text in KColumns, in the group field and in the bracketed
// expressions, so a rename has to be made in all of these places.
std::map<QString, TRecordDataset<R>::TGetter> Fields()
{
    return {
        {QStringLiteral("EntryName"), [](const R &r) { return QVariant(r.EntryName); }},
        {QStringLiteral("FloorRoomCalc"), [](const R &r) { return QVariant(r.FloorRoom); }},
        {QStringLiteral("FullNameCalc"), [](const R &r) { return QVariant(r.FullName); }},
        {QStringLiteral("EstAdvanceCalc"), [](const R &r) { return QVariant(r.EstAdvance); }},
        {QStringLiteral("PrevEstAdvanceCalc"), [](const R &r) { return QVariant(r.PrevEstAdvance); }},
        {QStringLiteral("DifferenceCalc"), [](const R &r) { return QVariant(r.Difference); }},
        {QStringLiteral("EstAdvanceDual"), [](const R &r) { return QVariant(r.EstAdvanceDual); }},
        {QStringLiteral("PrevEstAdvanceDual"), [](const R &r) { return QVariant(r.PrevEstAdvanceDual); }},
    };
}

// A column with dual set has neither title nor sum; the constructor leaves the loop pass before it
// would read them.
struct TPlanColumn {
    const char *field, *title, *sum;
    double left, width;
    bool previous; // shown with the previous month only
    bool dual;     // a second-currency text
};

// The columns adjoin without gaps: 78 + 22 = 100, 100 + 26 = 126, and so on to 172 + 18 = 190, the
// length of the ruled lines. A change of one width means moving the columns after it.
constexpr TPlanColumn KColumns[] = {
    {"PrevEstAdvanceCalc", "Predch. predpis ", "SumPrev", 78, 22, true, false},
    {"PrevEstAdvanceDual", nullptr, nullptr, 100, 26, true, true},
    {"EstAdvanceCalc", "Predpis ", "SumEst", 126, 22, false, false},
    {"EstAdvanceDual", nullptr, nullptr, 148, 24, false, true},
    {"DifferenceCalc", "Rozdiel ", "SumDifference", 172, 18, true, false},
};

} // namespace

TAdvancePlansReport::TAdvancePlansReport(const std::vector<TPlansSummaryRow> &rows,
                                         const TPlansSummarySettings &settings)
    : FRows(QStringLiteral("APS_Owners"), rows, Fields())
{
    // March 2024 gives "Za obdobie:  03 / 2024"; the quoted part of the format is copied
    // literally.
    const QString monthText =
        QStringLiteral("Za obdobie:  ") + QDateFromDate(settings.Month).toString(QStringLiteral("MM' / 'yyyy"));
    AddSummaryPageBands(Report, QStringLiteral("Sumár predpisov záloh"), settings.FocName, monthText,
                        settings.FocAddress);
    // The chosen month alone decides this, for the previous month's second-currency column too.
    const bool dual = IsEuroTransitionDate(settings.Month);
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;

    auto &md = Report.AddMasterData(QStringLiteral("mdOwners"), 5, FRows);
    md.AddText(QStringLiteral("MemoFloorRoom"), {0, 0, 28, 5}, QStringLiteral("[APS_Owners.FloorRoomCalc]"))
        .suppressRepeated = true;
    md.AddText(QStringLiteral("MemoFullName"), {28, 0, 50, 5}, QStringLiteral("[APS_Owners.FullNameCalc]")).wordWrap =
        false;
    // The group changes with the entrance's name, so the rows must arrive with each entrance's
    // rows together. The layout does not sort them.
    TReportGroup &entry = Report.AddGroup(md, QStringLiteral("grphdrEntry"), 12, QStringLiteral("EntryName"));
    entry.header->reprintOnNewPage = true;
    entry.header->startNewPage = settings.EntryOnNewPage;
    entry.header->AddText(QStringLiteral("MemoEntry"), {0, 1, 78, 6}, QStringLiteral("[APS_Owners.EntryName]"))
        .Bold()
        .FontSize(10);
    entry.header->AddLine(QStringLiteral("LineEntry"), {0, 11.5, 190, 0});
    auto &summary = Report.AddBand(TBandKind::Summary, QStringLiteral("ReportSummary1"), 9);
    summary.AddLine(QStringLiteral("LineTotal"), {0, 1, 190, 0}).width = 0.5;
    summary.AddText(QStringLiteral("MemoTotalTitle"), {0, 2, 78, 6}, QStringLiteral("CELKOM")).Bold().FontSize(10);

    for (const TPlanColumn &c : KColumns) {
        // With neither option only EstAdvanceCalc shows; with the previous month but no second
        // currency the three amount columns do. Hidden columns keep their place, so the others do
        // not move.
        const bool visible = (!c.previous || settings.WithPrevious) && (!c.dual || dual);
        const QString field = QString::fromLatin1(c.field);
        auto &cell = md.AddText(QStringLiteral("Memo") + field, {c.left, 0, c.width, 5},
                                QStringLiteral("[APS_Owners.") + field + QLatin1Char(']'));
        cell.Align(right).visible = visible;
        if (c.dual) {
            cell.FontSize(7);
            cell.wordWrap = false;
            continue;
        }
        // A zero is left blank in the rows, for instance when an owner had no plan the month
        // before. The totals do not set this.
        cell.Format(QStringLiteral("%2.2n")).hideZeros = true;
        // The title starts 8 further left than its column but keeps the right edge: for
        // EstAdvanceCalc it runs from 118 to 148. This gives it room while it stays aligned with
        // the numbers.
        auto &title = entry.header->AddText(QStringLiteral("MemoTitle") + field, {c.left - 8, 6, c.width + 8, 5},
                                            QString::fromUtf8(c.title));
        title.Bold().Align(right).visible = visible;
        const QString sum = QString::fromLatin1(c.sum);
        // The sum is registered under the name that the total's text then quotes, for example
        // "[SumEst]", so both must use the same string.
        Report.AddSum(sum, md, field);
        auto &total = summary.AddText(QStringLiteral("Memo") + sum, {c.left - 4, 2, c.width + 4, 6},
                                      QLatin1Char('[') + sum + QLatin1Char(']'));
        total.Format(QStringLiteral("%2.2n")).Bold().Align(right).visible = visible;
    }
}
