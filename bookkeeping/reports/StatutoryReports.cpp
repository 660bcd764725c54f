/*
 * Builds the two printed statutory forms, the balance sheet and the profit and loss statement,
 * each as a blank cover followed by tables of rows. The constructors do the whole layout:
 * AddFormCover draws the cover, AddFormRows adds a band of rows, and a column header is then
 * attached to that band. Prepare only runs the finished report. The page break inside a table
 * takes two hooks working together: the one on the rows asks for a new page at a fixed row number,
 * and the one on the header withdraws the request once that page has begun.
 */
#include "bookkeeping/reports/StatutoryReports.h"

#include "core/report/PreparedReport.h"
#include "core/report/ReportFonts.h"

#include <algorithm>

namespace {

// Millimetres across the printable width of 190.
constexpr double KFormWidth = 190;
constexpr Qt::Alignment KFormRight = Qt::AlignRight | Qt::AlignTop;
const QString KFormAmount = QStringLiteral("%2.2n");

// A framed box to fill by hand with its caption above it.
void AddFormBox(TReportBand &band, const QString &name, const QRectF &rect, const QString &caption)
{
    auto &box = band.AddShape(QStringLiteral("Shape") + name, rect);
    box.frame.left = box.frame.top = box.frame.right = box.frame.bottom = true;
    // The caption takes the 4.5 above the box, so a box at 40 needs the space from 35.5 free.
    auto &text =
        band.AddText(QStringLiteral("Memo") + name, {rect.left(), rect.top() - 4.5, rect.width(), 4.5}, caption);
    text.FontSize(7).alignment = Qt::AlignLeft | Qt::AlignBottom;
}

// The cover of the official form, blank for filling by hand.
void AddFormCover(TReport &report, TReportDataset &page, const QString &title, const QString &formName,
                  const TStatutoryReportHeader &header, bool accountsKind)
{
    // The band prints once, since the dataset passed in has a single row.
    auto &cover = report.AddMasterData(QStringLiteral("mdCover"), 270, page);
    cover.AddText(QStringLiteral("MemoFormName"), {120, 0, 70, 5}, formName).FontSize(8).Align(KFormRight);
    cover.AddText(QStringLiteral("MemoFormTitle"), {0, 12, KFormWidth, 12}, title)
        .Bold()
        .FontSize(20)
        .Align(Qt::AlignCenter);
    cover.AddText(QStringLiteral("MemoInCurrency"), {0, 25, KFormWidth, 6}, header.InCurrency).Align(Qt::AlignCenter);
    cover.AddText(QStringLiteral("MemoPeriodTitle"), {0, 40, 30, 6}, QStringLiteral("za obdobie od"));
    AddFormBox(cover, QStringLiteral("FromMonth"), {32, 40, 14, 7}, QStringLiteral("mesiac"));
    AddFormBox(cover, QStringLiteral("FromYear"), {48, 40, 22, 7}, QStringLiteral("rok"));
    cover.AddText(QStringLiteral("MemoPeriodTo"), {76, 40, 8, 6}, QStringLiteral("do"));
    AddFormBox(cover, QStringLiteral("ToMonth"), {86, 40, 14, 7}, QStringLiteral("mesiac"));
    AddFormBox(cover, QStringLiteral("ToYear"), {102, 40, 22, 7}, QStringLiteral("rok"));
    // Everything below hangs on this offset. The optional block moves it from 60 to 82, which puts
    // the signature boxes at 182 instead of 160; they then end at 212, still inside the band of
    // 270.
    double top = 60;
    if (accountsKind) {
        AddFormBox(cover, QStringLiteral("Dic"), {0, top, 80, 8}, QStringLiteral("Daňové identifikačné číslo"));
        cover.AddText(QStringLiteral("MemoClosingKind"), {110, top - 5, 80, 5}, QStringLiteral("Účtovná závierka:"))
            .Bold();
        const QString kinds[] = {QStringLiteral("-  riadna"), QStringLiteral("-  mimoriadna"),
                                 QStringLiteral("-  priebežná")};
        for (int k = 0; k < 3; ++k)
            cover.AddText(QStringLiteral("MemoClosingKind%1").arg(k + 1), {115, top + 5.0 * k, 60, 5}, kinds[k]);
        top += 22;
    }
    AddFormBox(cover, QStringLiteral("Ico"), {0, top, 80, 8}, QStringLiteral("IČO"));
    AddFormBox(cover, QStringLiteral("Name"), {0, top + 16, KFormWidth, 16}, QStringLiteral("Názov účtovnej jednotky"));
    cover.AddText(QStringLiteral("MemoSeat"), {0, top + 36, KFormWidth, 5}, QStringLiteral("Sídlo účtovnej jednotky"))
        .Bold();
    AddFormBox(cover, QStringLiteral("Street"), {0, top + 46, KFormWidth, 8}, QStringLiteral("Ulica a číslo"));
    AddFormBox(cover, QStringLiteral("Zip"), {0, top + 60, 30, 8}, QStringLiteral("PSČ"));
    AddFormBox(cover, QStringLiteral("City"), {34, top + 60, KFormWidth - 34, 8}, QStringLiteral("Názov obce"));
    AddFormBox(cover, QStringLiteral("Phone"), {0, top + 74, 60, 8}, QStringLiteral("Telefónne číslo"));
    AddFormBox(cover, QStringLiteral("Fax"), {64, top + 74, 60, 8}, QStringLiteral("Faxové číslo"));
    AddFormBox(cover, QStringLiteral("Email"), {128, top + 74, 62, 8}, QStringLiteral("E-mailová adresa"));
    const QString signatures[] = {
        QStringLiteral("Podpisový záznam člena štatutárneho orgánu účtovnej jednotky alebo fyzickej osoby, "
                       "ktorá je účtovnou jednotkou"),
        QStringLiteral("Podpisový záznam osoby zodpovednej za zostavenie účtovnej závierky"),
        QStringLiteral("Podpisový záznam osoby zodpovednej za vedenie účtovníctva")};
    for (int s = 0; s < 3; ++s) {
        // Three boxes of 62 at steps of 64 start at 0, 64 and 128, and the last ends at 190, the
        // full form width.
        const QRectF box(s * 64.0, top + 100, 62, 30);
        auto &shape = cover.AddShape(QStringLiteral("ShapeSignature%1").arg(s + 1), box);
        shape.frame.left = shape.frame.top = shape.frame.right = shape.frame.bottom = true;
        // The caption is inset by 1 at the top and sides and stops 16 above the bottom: of the 30
        // it uses 13, and the rest stays free for the signature.
        auto &caption =
            cover.AddText(QStringLiteral("MemoSignature%1").arg(s + 1), box.adjusted(1, 1, -1, -16), signatures[s]);
        caption.FontSize(7).alignment = Qt::AlignLeft | Qt::AlignTop;
    }
}

// The keys are used in three ways: in the bracketed cell texts, by the height measurement in
// AddFormRows, which derives them from cell names, and by the hooks. Level and RowNr are not
// printed; they decide bold type and page breaks.
std::map<QString, TRecordDataset<TStatutoryReportRow>::TGetter> StatutoryFields()
{
    using R = TStatutoryReportRow;
    return {
        {QStringLiteral("LineNr"), [](const R &r) { return QVariant(r.LineNr); }},
        {QStringLiteral("Nr"), [](const R &r) { return QVariant(r.Nr); }},
        {QStringLiteral("Text"), [](const R &r) { return QVariant(r.Text); }},
        {QStringLiteral("Scheme"), [](const R &r) { return QVariant(r.Scheme); }},
        {QStringLiteral("Value1"), [](const R &r) { return QVariant(r.Value1); }},
        {QStringLiteral("Value2"), [](const R &r) { return QVariant(r.Value2); }},
        {QStringLiteral("Value3"), [](const R &r) { return QVariant(r.Value3); }},
        {QStringLiteral("Value4"), [](const R &r) { return QVariant(r.Value4); }},
        {QStringLiteral("Level"), [](const R &r) { return QVariant(r.Level); }},
        {QStringLiteral("RowNr"), [](const R &r) { return QVariant(r.RowNr); }},
    };
}

// A column title of the rows' header: small bold text, centred, framed.
TReportText &AddFormTitle(TReportBand &band, const QString &name, const QRectF &rect, const QString &text)
{
    // Returned by reference because callers adjust the title afterwards, some only its font size
    // and one its text while printing.
    auto &title = band.AddText(name, rect, text);
    title.Bold().FontSize(7).Align(Qt::AlignCenter).Framed(0.1);
    return title;
}

// The title of the previous period's column, which stays blank.
void AddPreviousPeriodTitle(TReportBand &band, const QString &name, const QRectF &rect)
{
    auto &title = AddFormTitle(band, name, rect, QStringLiteral("Bezprostredne\npredchádzajúce\núčtovné\nobdobie"));
    // Undoes the bold type and size set by AddFormTitle, so that four lines go into a cell 12 high
    // and 19.5 or 23 wide.
    title.FontSize(5.5).Bold(false);
}

// Left edges and widths of one form's columns. The header and the rows both read them, which keeps
// the titles above their cells. ValueWidth holds for each value column.
struct TRowColumns {
    double NrLeft, NrWidth, TextLeft, TextWidth, SchemeLeft, SchemeWidth, LineLeft, LineWidth, ValuesLeft, ValueWidth;
};
// The four value columns end at the form width: 112 + 4 * 19.5 = 190.
constexpr TRowColumns KSheetColumns{0, 7, 7, 63, 70, 34, 104, 8, 112, 19.5};
// Here 98 + 4 * 23 = 190. A SchemeWidth of 0 makes AddFormRows leave the legend cell out;
// ProfitAndLossRows has put the legend into Nr instead.
constexpr TRowColumns KProfitColumns{0, 20, 20, 68, 88, 0, 88, 10, 98, 23};

// The band of the rows: the texts and the values given, bold by level.
TDataBand &AddFormRows(TReport &report, const QString &name, TReportDataset &data, const TRowColumns &c,
                       const std::vector<int> &values, int boldLevels)
{
    const QString set = data.Name();
    auto &md = report.AddMasterData(name, 4.5, data);
    // Makes the cell for one dataset field: "Text" in BS_Assets gives a cell MemoText with the
    // content [BS_Assets.Text]. The prefix Memo is relied on again when the row height is
    // measured.
    const auto field = [&](const char *f, const QRectF &rect) -> TReportText & {
        auto &text = md.AddText(QStringLiteral("Memo") + QString::fromLatin1(f), rect,
                                QStringLiteral("[") + set + '.' + QString::fromLatin1(f) + ']');
        text.FontSize(7).Framed(0.1).Stretch();
        text.alignment = Qt::AlignLeft | Qt::AlignTop;
        return text;
    };
    field("Nr", {c.NrLeft, 0, c.NrWidth, 4.5});
    field("Text", {c.TextLeft, 0, c.TextWidth, 4.5});
    if (c.SchemeWidth > 0)
        field("Scheme", {c.SchemeLeft, 0, c.SchemeWidth, 4.5}).FontSize(6);
    field("LineNr", {c.LineLeft, 0, c.LineWidth, 4.5}).alignment = Qt::AlignHCenter | Qt::AlignTop;
    // The position follows the index in the list, not the number of the value: {1, 2} fills the
    // first two columns, at 112 and 131.5 on the balance sheet.
    for (std::size_t i = 0; i < values.size(); ++i) {
        const QString v = QStringLiteral("Value%1").arg(values[i]);
        auto &value = md.AddText(QStringLiteral("Memo") + v,
                                 {c.ValuesLeft + c.ValueWidth * static_cast<double>(i), 0, c.ValueWidth, 4.5},
                                 QStringLiteral("[") + set + '.' + v + ']');
        value.Format(KFormAmount).FontSize(7).Framed(0.1).Stretch().Align(KFormRight);
        // A value not computed arrives as 0 like a real zero, so both are treated the same here.
        value.hideZeros = true;
    }
    // Runs for each row with data standing on it. The dataset is held by reference and must
    // outlive the report, which is why the report classes keep theirs as members. With boldLevels
    // 2, levels 1 and 2 are bold and level 3 is not. The type is set before the heights are
    // measured, because bold text is wider and may wrap earlier.
    md.beforePrint = [&data, boldLevels](TReportBand &band) {
        const bool bold = data.Value(QStringLiteral("Level")).toInt() <= boldLevels;
        for (const auto &object : band.Objects())
            if (auto *text = dynamic_cast<TReportText *>(object.get()))
                text->font.setBold(bold);
        // A label or a legend of two lines (a line break or a wrapped line)
        // makes every cell of its row taller.
        double needed = 0;
        // Only the label and the legend are measured. Cutting the four letters of Memo off the
        // cell's name gives the dataset field, so MemoScheme reads Scheme.
        for (const auto &object : band.Objects())
            if (const auto *text = dynamic_cast<const TReportText *>(object.get());
                text && (text->Name() == QLatin1String("MemoText") || text->Name() == QLatin1String("MemoScheme")))
                needed = std::max(needed, ReportTextHeight(text->font, text->rect.width(),
                                                           data.Value(text->Name().mid(4)).toString(), true));
        // A need of 4 keeps 4.5, a need of 5 is raised to 7.5 and a need of 9 stays 9. The low
        // case has to be set as well, since the same band object is used again after a taller row.
        const double height = needed > 4.5 ? std::max(7.5, needed) : 4.5;
        band.height = height;
        // All cells get the height of the band, so that their frames close at one bottom edge.
        for (const auto &object : band.Objects())
            if (auto *text = dynamic_cast<TReportText *>(object.get()))
                text->rect.setHeight(height);
    };
    return md;
}

// The one page of the cover.
TUserDataset CoverPage()
{
    return TUserDataset(
        QStringLiteral("Cover"), [] { return 1; }, [](int, const QString &) { return QVariant(); });
}

} // namespace

// The row where the revenues start, two higher on the 2008 form. The rows break the page at
// exactly this number, and the header changes its title from it on.
int32_t FirstRevenueRow(bool form2008)
{
    return form2008 ? 39 : 37;
}

// The row where part B of the assets starts, one higher on the 2008 form; the page breaks before
// it.
int32_t FirstAssetRowOfB(bool form2008)
{
    return form2008 ? 29 : 28;
}

TBalanceSheetReport::TBalanceSheetReport(const std::vector<TStatutoryReportRow> &assets,
                                         const std::vector<TStatutoryReportRow> &liabilities,
                                         const TStatutoryReportHeader &header)
    : FCover(CoverPage()), FAssets(QStringLiteral("BS_Assets"), assets, StatutoryFields()),
      FLiabilities(QStringLiteral("BS_Liabilities"), liabilities, StatutoryFields())
{
    // The form flag also decides whether the cover gets the tax number box and the kinds of
    // closing.
    AddFormCover(Report, FCover, QStringLiteral("SÚVAHA"), QStringLiteral("Súvaha Uč. NUJ 1 - 01"), header,
                 header.Form2008);
    const TRowColumns &c = KSheetColumns;
    const double w = c.ValueWidth, v = c.ValuesLeft;
    // Shared by both sides. Assets pass 1 and 4 for columns numbered 1 to 4, liabilities 5 and 2
    // for columns 5 and 6; the last column of either is the previous period. Names end in the
    // band's name or the column number, which keeps the two headers apart.
    const auto sideHeader = [&](TDataBand &md, const QString &side, int firstColumn, int columns) {
        auto &h = Report.AddDataHeader(md, md.Name() + QStringLiteral("Header"), 24);
        h.reprintOnNewPage = true;
        h.startNewPage = true;
        h.AddText(QStringLiteral("MemoSide") + md.Name(), {0, 0, 100, 6}, side).Bold().FontSize(10);
        // The period is text handed in by the caller, not a template, so expressions are turned
        // off for it.
        h.AddText(QStringLiteral("MemoPeriod") + md.Name(), {100, 0, 90, 6}, header.Period)
            .FontSize(8)
            .Align(Qt::AlignRight | Qt::AlignVCenter)
            .expressions = false;
        AddFormTitle(h, QStringLiteral("MemoTextTitle") + md.Name(), {0, 8, c.LineLeft, 16}, side);
        AddFormTitle(h, QStringLiteral("MemoLineTitle") + md.Name(), {c.LineLeft, 8, c.LineWidth, 16},
                     QStringLiteral("č.r."));
        // With four columns this title spans three of them, 58.5 wide, and is only 6 high to leave
        // room for the subtitles. With two it covers its single column at the full height of 12.
        AddFormTitle(h, QStringLiteral("MemoCurrentTitle") + md.Name(),
                     {v, 8, w * (columns - 1), columns > 2 ? 6.0 : 12.0},
                     columns > 2 ? QStringLiteral("Bežné účtovné obdobie") : QStringLiteral("Bežné\núčtovné\nobdobie"))
            .FontSize(columns > 2 ? 7 : 6);
        AddPreviousPeriodTitle(h, QStringLiteral("MemoPreviousTitle") + md.Name(), {v + w * (columns - 1), 8, w, 12});
        const QString names[] = {QStringLiteral("Brutto"), QStringLiteral("Korekcia"), QStringLiteral("Netto"),
                                 QStringLiteral("Netto")};
        for (int i = 0; i < columns; ++i) {
            const double left = v + w * i;
            // Subtitles go under the current period of the assets only; the previous period's
            // title already fills the height from 8 to 20.
            if (columns > 2 && i < columns - 1)
                AddFormTitle(h, QStringLiteral("MemoColumn%1").arg(firstColumn + i), {left, 14, w, 6}, names[i]);
            AddFormTitle(h, QStringLiteral("MemoColumnNr%1").arg(firstColumn + i), {left, 20, w, 4},
                         QString::number(firstColumn + i));
        }
        return &h;
    };
    TDataBand &assetRows = AddFormRows(Report, QStringLiteral("ddAccount"), FAssets, c, {1, 2, 3, 4}, 2);
    // The page of "B." has started: the rows go on on it.
    sideHeader(assetRows, QStringLiteral("Strana aktív"), 1, 4)->beforePrint = [&assetRows](TReportBand &) {
        assetRows.startNewPage = false;
    };
    const int32_t breakRow = FirstAssetRowOfB(header.Form2008);
    // Taken as a copy before the hook is replaced, so the new one can still call it; without that
    // call the rows would lose their bold type and height.
    const auto bold = assetRows.beforePrint;
    // The hook holds this, so the report object must stay where it was constructed until Prepare
    // has run.
    assetRows.beforePrint = [this, bold, breakRow](TReportBand &band) {
        bold(band);
        // Assigned for each row, not only set at the break, so the other rows get false. On the
        // 2008 form row 29 asks for the page, and rows 28 and 30 do not.
        band.startNewPage = FAssets.Value(QStringLiteral("RowNr")).toInt() == breakRow;
    };
    // No break row on this side: the band keeps the plain hook of AddFormRows, and its page starts
    // with the header. Values 1 and 2 are the current and the previous period.
    TDataBand &liabilityRows = AddFormRows(Report, QStringLiteral("ddAccount_Liabs"), FLiabilities, c, {1, 2}, 2);
    sideHeader(liabilityRows, QStringLiteral("Strana pasív"), 5, 2);
}

TPreparedReport TBalanceSheetReport::Prepare()
{
    return Report.Prepare();
}

TProfitAndLossReport::TProfitAndLossReport(const std::vector<TStatutoryReportRow> &rows,
                                           const TStatutoryReportHeader &header)
    : FCover(CoverPage()), FRows(QStringLiteral("PL_Data"), rows, StatutoryFields())
{
    AddFormCover(Report, FCover, QStringLiteral("VÝKAZ ZISKOV A STRÁT"), QStringLiteral("Výsledovka Uč. NUJ 2 - 01"),
                 header, header.Form2008);
    const TRowColumns &c = KProfitColumns;
    // Values 1 to 3 are the two activities and their total, value 4 the previous period. Only
    // level 1 is bold here, against two levels on the balance sheet.
    TDataBand &md = AddFormRows(Report, QStringLiteral("ddAccount"), FRows, c, {1, 2, 3, 4}, 1);
    const int32_t revenues = FirstRevenueRow(header.Form2008);
    const auto bold = md.beforePrint;
    // Same pairing as for the assets: the copied hook formats the row, then the first revenue row
    // asks for a new page and the header's hook takes the request back.
    md.beforePrint = [this, bold, revenues](TReportBand &band) {
        bold(band);
        band.startNewPage = FRows.Value(QStringLiteral("RowNr")).toInt() == revenues;
    };
    auto &h = Report.AddDataHeader(md, QStringLiteral("ddAccountHeader"), 24);
    h.reprintOnNewPage = true;
    h.startNewPage = true;
    h.AddText(QStringLiteral("MemoPeriod"), {100, 0, 90, 6}, header.Period)
        .FontSize(8)
        .Align(Qt::AlignRight | Qt::AlignVCenter)
        .expressions = false;
    AddFormTitle(h, QStringLiteral("MemoNrTitle"), {c.NrLeft, 8, c.NrWidth, 16}, QStringLiteral("Číslo\núčtu"));
    // Kept by reference because the header's hook rewrites this text for the page at hand; the
    // text set here is only the starting value.
    TReportText &title =
        AddFormTitle(h, QStringLiteral("memoTitle"), {c.TextLeft, 8, c.TextWidth, 16}, QStringLiteral("Náklady"));
    title.FontSize(10);
    AddFormTitle(h, QStringLiteral("MemoLineTitle"), {c.LineLeft, 8, c.LineWidth, 16}, QStringLiteral("Číslo\nriadku"))
        .FontSize(6);
    const double v = c.ValuesLeft, w = c.ValueWidth;
    // Spans the three activity columns, 3 * 23 = 69 from 98 to 167, and leaves 167 to 190 to the
    // previous period.
    AddFormTitle(h, QStringLiteral("MemoActivityTitle"), {v, 8, 3 * w, 5}, QStringLiteral("Činnosť"));
    const QString names[] = {QStringLiteral("Hlavná nezdaňovaná"), QStringLiteral("Podnikateľská zdaňovaná"),
                             QStringLiteral("Spolu")};
    for (int i = 0; i < 3; ++i)
        AddFormTitle(h, QStringLiteral("MemoColumn%1").arg(i + 1), {v + w * i, 13, w, 7}, names[i]).FontSize(6);
    AddPreviousPeriodTitle(h, QStringLiteral("MemoPreviousTitle"), {v + 3 * w, 8, w, 12});
    for (int i = 0; i < 4; ++i)
        AddFormTitle(h, QStringLiteral("MemoColumnNr%1").arg(i + 1), {v + w * i, 20, w, 4}, QString::number(i + 1));
    // The page of the revenues has started: the rows go on on it.
    h.beforePrint = [this, &md, &title, revenues](TReportBand &) {
        md.startNewPage = false;
        // Compares with >= because the header is printed again on later pages: on the 2008 form a
        // page starting at row 45 must still be titled as revenues, while one starting at row 38
        // belongs to the costs.
        title.text = FRows.Value(QStringLiteral("RowNr")).toInt() >= revenues ? QStringLiteral("Výnosy")
                                                                              : QStringLiteral("Náklady");
    };
}

TPreparedReport TProfitAndLossReport::Prepare()
{
    return Report.Prepare();
}
