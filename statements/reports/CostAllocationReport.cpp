/*
 * Lays out a yearly report of costs by service group and service, setting a building's consumption
 * and cost beside what was allocated. The constructor does all the layout: it first measures the
 * texts of the rows to fix column widths and page orientation, then places the bands from these
 * positions. Three parallel arrays tie each figure column to its title, its row field and its
 * service total, and CostFields supplies the values for measuring and printing alike. Prepare then
 * works on the finished layout.
 */
#include "statements/reports/CostAllocationReport.h"

#include "core/report/PreparedReport.h"
#include "core/report/ReportFonts.h"
#include "core/report/ReportPageHeader.h"

#include <algorithm>
#include <array>

namespace {

using TCostLine = TCostAllocationReportRow;

// These names are used in three places: the "[CA_Costs.…]" expressions, the group keys, and at()
// in CostAllocationColumns, which throws for a name not listed. A renamed field has to change
// wherever it is used.
std::map<QString, TRecordDataset<TCostLine>::TGetter> CostFields()
{
    return {
        {QStringLiteral("COSTID"), [](const TCostLine &r) { return QVariant(r.CostId); }},
        {QStringLiteral("SERVICEGROUPID"), [](const TCostLine &r) { return QVariant(r.ServiceGroupId); }},
        {QStringLiteral("SERVICEID"), [](const TCostLine &r) { return QVariant(r.ServiceId); }},
        {QStringLiteral("SERVICEGROUP"), [](const TCostLine &r) { return QVariant(r.ServiceGroup); }},
        {QStringLiteral("SERVICE"), [](const TCostLine &r) { return QVariant(r.Service); }},
        {QStringLiteral("TotalFocConsum"), [](const TCostLine &r) { return QVariant(r.TotalFocConsum); }},
        {QStringLiteral("TotalFocCost"), [](const TCostLine &r) { return QVariant(r.TotalFocCost); }},
        {QStringLiteral("Price"), [](const TCostLine &r) { return QVariant(r.Price); }},
        {QStringLiteral("TotalAllocConsum"), [](const TCostLine &r) { return QVariant(r.TotalAllocConsum); }},
        {QStringLiteral("TotalAllocCost"), [](const TCostLine &r) { return QVariant(r.TotalAllocCost); }},
        {QStringLiteral("TotalCostDifference"), [](const TCostLine &r) { return QVariant(r.TotalCostDifference); }},
        {QStringLiteral("KEY"), [](const TCostLine &r) { return QVariant(r.Key); }},
        {QStringLiteral("CONSUMPTION"), [](const TCostLine &r) { return QVariant(r.Consumption); }},
        {QStringLiteral("COST"), [](const TCostLine &r) { return QVariant(r.Cost); }},
        {QStringLiteral("FocAllocAmount"), [](const TCostLine &r) { return QVariant(r.FocAllocAmount); }},
        {QStringLiteral("AllocConsum"), [](const TCostLine &r) { return QVariant(r.AllocConsum); }},
        {QStringLiteral("AllocCost"), [](const TCostLine &r) { return QVariant(r.AllocCost); }},
        {QStringLiteral("CostDifference"), [](const TCostLine &r) { return QVariant(r.CostDifference); }},
    };
}

// The six figure columns right of the key's: their titles, the fields of a
// cost row and of its service's totals.
const char *const KCostTitles[6] = {"Spotreba\ndomu",       "Náklady\ndomu",       "Cena\nPrepočet",
                                    "Spotreba\npriestorov", "Náklady\npriestorov", "Náklady\nrozdiel"};
// One index means one column in KCostTitles, KCostFields and KCostTotals, so an entry moves in all
// three or in none. KCostColumn points into the same order.
const char *const KCostFields[6] = {"CONSUMPTION", "COST",      "FocAllocAmount",
                                    "AllocConsum", "AllocCost", "CostDifference"};
const char *const KCostTotals[6] = {"TotalFocConsum",   "TotalFocCost",   "Price",
                                    "TotalAllocConsum", "TotalAllocCost", "TotalCostDifference"};
// The column of the costs, printed in the currency's format.
constexpr int KCostColumn = 1;

// A figure column is at least KCostFigure wide, with KCostGap to the next;
// the key's column keeps at least KCostKey, or the page turns to landscape.
constexpr double KCostFigure = 21, KCostGap = 1, KCostKey = 45;

// Measuring and printing share this font; a different size in either would make the measured
// widths wrong.
QFont CostAllocationFont(bool bold)
{
    QFont font(ReportFontFamily);
    font.setPointSizeF(8);
    font.setBold(bold);
    return font;
}

// Where the columns stand: the key's from the left edge to Key, each
// figure column as wide as its widest text, so that no figure wraps.
struct TCostAllocationColumns {
    bool Landscape = false;
    double Width = 0; // the printable width
    // Both the width of the key's column and the left edge of the first figure column.
    double Key = 0;
    std::array<double, 6> Left{}, Figure{};
    QRectF At(int column, double top, double height) const { return {Left[column], top, Figure[column], height}; }
};

TCostAllocationColumns CostAllocationColumns(const std::vector<TCostAllocationReportRow> &rows,
                                             const TDisplayFormat &cost)
{
    const QFont plain = CostAllocationFont(false), bold = CostAllocationFont(true);
    const auto fields = CostFields();
    TCostAllocationColumns columns;
    for (int c = 0; c < 6; ++c) {
        columns.Figure[c] = std::max(KCostFigure, ReportTextLineWidth(bold, QString::fromUtf8(KCostTitles[c])));
        const auto &cell = fields.at(QString::fromLatin1(KCostFields[c]));
        const auto &total = fields.at(QString::fromLatin1(KCostTotals[c]));
        for (const TCostAllocationReportRow &row : rows) {
            // Measured as printed: the costs with the currency format, the other fields as plain
            // text. Service totals are measured in bold and unformatted, since their band sets no
            // format.
            const QString text = c == KCostColumn ? cost.Apply(cell(row)) : cell(row).toString();
            columns.Figure[c] = std::max({columns.Figure[c], ReportTextLineWidth(plain, text),
                                          ReportTextLineWidth(bold, total(row).toString())});
        }
    }
    double figures = 0;
    // At the least widths this adds up to 6 × (21 + 1) = 132, so the page is not turned when its
    // printable width is 177 or more; wider figures raise that bound.
    for (const double width : columns.Figure)
        figures += width + KCostGap;
    TPageSetup page;
    // The width is taken from the page before it is turned; once landscape is set, PrintableWidth
    // is asked again, so Width and Key fit the orientation chosen. Key is not tested a second
    // time.
    columns.Landscape = page.PrintableWidth() - figures < KCostKey;
    page.landscape = columns.Landscape;
    columns.Width = page.PrintableWidth();
    columns.Key = columns.Width - figures;
    // The figure columns follow on from the key's. As the last one has a gap too, it ends KCostGap
    // before the right edge.
    double left = columns.Key;
    for (int c = 0; c < 6; ++c) {
        columns.Left[c] = left;
        left += columns.Figure[c] + KCostGap;
    }
    return columns;
}

} // namespace

TCostAllocationReport::TCostAllocationReport(const std::vector<TCostAllocationReportRow> &rows, const QString &focName,
                                             int year, const QString &currency, const QDate &printed)
    : FCosts(QStringLiteral("CA_Costs"), rows, CostFields())
{
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    // One format object serves measuring and printing, so a cost is no wider on paper than it was
    // measured.
    const TDisplayFormat cost = TDisplayFormat::Number(QStringLiteral("%2.2n ") + currency);
    const TCostAllocationColumns columns = CostAllocationColumns(rows, cost);
    // Set from the same measurement as the positions below; the two only fit together.
    Report.page.landscape = columns.Landscape;
    // A figure prints on one line in its column, as wide as the widest.
    const auto figure = [&](TReportBand &band, const QString &name, int column, double top, const QString &text,
                            bool bold) -> TReportText & {
        auto &t = band.AddText(name, columns.At(column, top, 5), text);
        t.font = CostAllocationFont(bold);
        t.Align(right).wordWrap = false;
        return t;
    };
    AddTitledPageHeader(
        Report, QStringLiteral("Rozúčtovanie nákladov"), focName,
        {QStringLiteral("Za rok: ") + QString::number(year), QStringLiteral("Strana [PAGE#] / [TOTALPAGES#]")}, 22);
    auto &titles = Report.AddBand(TBandKind::ColumnHeader, QStringLiteral("ColumnHeader1"), 11);
    for (int c = 0; c < 6; ++c) {
        auto &title = titles.AddText(QStringLiteral("MemoTitle%1").arg(c + 1), columns.At(c, 0, 10),
                                     QString::fromUtf8(KCostTitles[c]));
        title.font = CostAllocationFont(true);
        title.Align(Qt::AlignRight | Qt::AlignVCenter);
        // The titles are printed as written, without a search for expressions in brackets.
        title.expressions = false;
    }
    titles.AddLine(QStringLiteral("LineColumns"), {0, 10.5, columns.Width, 0});

    auto &md = Report.AddMasterData(QStringLiteral("mdCosts"), 5, FCosts);
    // Starts 4 in and is 4 narrower, so its right edge still meets Key, the first figure's left
    // edge. A long key can stretch here, while figures do not wrap.
    md.AddText(QStringLiteral("MemoKey"), {4, 0, columns.Key - 4, 5}, QStringLiteral("[CA_Costs.KEY]")).Stretch();
    for (int c = 0; c < 6; ++c) {
        const QString field = QString::fromLatin1(KCostFields[c]);
        auto &text =
            figure(md, QStringLiteral("Memo") + field, c, 0, QStringLiteral("[CA_Costs.") + field + "]", false);
        if (c == KCostColumn)
            text.format = cost;
    }

    // Grouped by id, not by the printed name, so two entries of one name stay apart.
    TReportGroup &group =
        Report.AddGroup(md, QStringLiteral("grphdrServiceGroup"), 8, QStringLiteral("SERVICEGROUPID"));
    group.header
        ->AddText(QStringLiteral("MemoServiceGroup"), {0, 1.5, columns.Width, 6},
                  QStringLiteral("[CA_Costs.SERVICEGROUP]"))
        .Bold()
        .FontSize(10)
        .Fill(QColor(240, 244, 250));
    TReportGroup &service = Report.AddGroup(md, QStringLiteral("grphdrService"), 6, QStringLiteral("SERVICEID"));
    service.header
        ->AddText(QStringLiteral("MemoService"), {2, 0.5, columns.Key - 2, 5}, QStringLiteral("[CA_Costs.SERVICE]"))
        .Bold()
        .Stretch();
    // The totals are fields of the rows themselves, not sums made by the report, and stand in the
    // same columns as the figures below them.
    for (int c = 0; c < 6; ++c) {
        const QString total = QString::fromLatin1(KCostTotals[c]);
        figure(*service.header, QStringLiteral("Memo") + total, c, 0.5, QStringLiteral("[CA_Costs.") + total + "]",
               true);
    }
    service.header->AddLine(QStringLiteral("LineService"), {0, 0.2, columns.Width, 0}).width = 0.1;

    auto &footer = Report.AddBand(TBandKind::PageFooter, QStringLiteral("PageFooter1"), 7);
    footer.AddLine(QStringLiteral("LineFooter"), {0, 0.5, columns.Width, 0});
    // The date comes from the caller, so the layout does not depend on the clock; 5 March 2011
    // reads 5.3.2011.
    auto &date = footer.AddText(QStringLiteral("MemoPrinted"), {0, 1, 60, 5},
                                QStringLiteral("Dňa ") + printed.toString(QStringLiteral("d.M.yyyy")));
    date.expressions = false;
}

TPreparedReport TCostAllocationReport::Prepare()
{
    return Report.Prepare();
}
