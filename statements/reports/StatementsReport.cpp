/*
 * Lays the report out in the constructor, so that Prepare has just to run it. OwnerFields gives
 * the rows' values names, and the bands print them through bracketed expressions with the same
 * names. One table, KColumns, drives the amount cells, their totals and their titles, which keeps
 * a column at the same place in each band. The owners' band is added first because the sums and
 * the entrance group are attached to it.
 */
#include "statements/reports/StatementsReport.h"

#include "core/report/PreparedReport.h"
#include "core/report/ReportPageHeader.h"

namespace {

using TSummaryLine = TStatementsReportRow;

// Binds names to values at run time: the names must match those in the bracketed expressions, in
// KColumns and in the group's condition, and the compiler does not check that.
std::map<QString, TRecordDataset<TSummaryLine>::TGetter> OwnerFields()
{
    return {
        {QStringLiteral("EntryName"), [](const TSummaryLine &r) { return QVariant(r.EntryName); }},
        {QStringLiteral("FloorRoomCalc"), [](const TSummaryLine &r) { return QVariant(r.FloorRoom); }},
        {QStringLiteral("FullNameCalc"), [](const TSummaryLine &r) { return QVariant(r.FullName); }},
        {QStringLiteral("Difference"), [](const TSummaryLine &r) { return QVariant(r.Difference); }},
        {QStringLiteral("OverStatementCalc"), [](const TSummaryLine &r) { return QVariant(r.OverStatement); }},
        {QStringLiteral("UnderStatementCalc"), [](const TSummaryLine &r) { return QVariant(r.UnderStatement); }},
        {QStringLiteral("ReceivableCalc"), [](const TSummaryLine &r) { return QVariant(r.Receivable); }},
        {QStringLiteral("OverBalanceCalc"), [](const TSummaryLine &r) { return QVariant(r.OverBalance); }},
        {QStringLiteral("UnderBalanceCalc"), [](const TSummaryLine &r) { return QVariant(r.UnderBalance); }},
    };
}

// The widths depend on each other: the names take 24 to 80, and five amounts of 22 fill 80 to 190,
// which is KSummaryWidth. A wider or an added column needs the others changed too.
constexpr double KSummaryRoom = 0, KName = 24, KAmounts = 80, KAmount = 22, KSummaryWidth = 190;
// An amount and a blank before the next column: a total of millions in
// bold ("-9 876 543,21 ") fills a column.
const QString KSummaryAmount = QStringLiteral("%2.2n ");

// The amount columns: the field, the column's title and whether a zero prints.
struct TAmountColumn {
    // Also the tail of the names of the column's cell, sum, total and title, so it has to be
    // unique in the table.
    const char *Field;
    QString Title;
    bool ZeroPrinted;
};
// The order matters: the constructor puts one heading over columns 0 and 1, another over 3 and 4,
// and treats column 2 as standing alone. Its loops count to 5.
const TAmountColumn KColumns[] = {
    {"OverStatementCalc", QStringLiteral("Preplatky "), false},
    {"UnderStatementCalc", QStringLiteral("Nedoplatky "), false},
    {"ReceivableCalc", QStringLiteral("Pohľadávky "), true},
    {"OverBalanceCalc", QStringLiteral("Preplatky "), false},
    {"UnderBalanceCalc", QStringLiteral("Nedoplatky "), false},
};

// Column 3 with a span of 2 starts at 80 + 3 * 22 = 146 and is 44 wide, so it ends at 190.
QRectF AmountAt(int column, double top, double height, int span = 1)
{
    return {KAmounts + KAmount * column, top, KAmount * span, height};
}

} // namespace

TStatementsReport::TStatementsReport(const std::vector<TStatementsReportRow> &rows, const TStatementsReportTexts &texts,
                                     bool entryOnNewPage)
    : FOwners(QStringLiteral("SS_Owners"), rows, OwnerFields())
{
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    const QString year = QString::number(texts.Year);
    auto &header =
        AddTitledPageHeader(Report, QStringLiteral("Sumár vyúčtovaní"), texts.FocName,
                            {QStringLiteral("Za rok: ") + year, QStringLiteral("Strana [PAGE#] / [TOTALPAGES#]")}, 34);
    auto &address = header.AddText(QStringLiteral("MemoFocAddress"), {0, 16, 110, 17}, texts.FocAddress);
    address.FontSize(8).alignment = Qt::AlignLeft | Qt::AlignTop;
    // The address is plain data, so brackets in it are not to be evaluated as an expression.
    address.expressions = false;

    auto &md = Report.AddMasterData(QStringLiteral("mdOwners"), 5, FOwners);
    md.AddText(QStringLiteral("MemoFloorRoom"), {KSummaryRoom, 0, KName - KSummaryRoom, 5},
               QStringLiteral("[SS_Owners.FloorRoomCalc]"));
    md.AddText(QStringLiteral("MemoFullName"), {KName, 0, KAmounts - KName, 5},
               QStringLiteral("[SS_Owners.FullNameCalc]"));
    auto &summary = Report.AddBand(TBandKind::Summary, QStringLiteral("ReportSummary1"), 8);
    summary.AddLine(QStringLiteral("LineTotal"), {0, 0.5, KSummaryWidth, 0}).width = 0.4;
    summary.AddText(QStringLiteral("MemoTotalTitle"), {KName, 1.5, KAmounts - KName, 5}, QStringLiteral("CELKOM"))
        .Bold();
    // One pass makes a column's cell, its sum and its total. For OverStatementCalc the cell prints
    // [SS_Owners.OverStatementCalc], the sum is named SumOverStatementCalc, and the summary band
    // prints it by that name in brackets.
    for (int c = 0; c < 5; ++c) {
        const TAmountColumn &column = KColumns[c];
        const QString field = QString::fromLatin1(column.Field);
        auto &amount = md.AddText(QStringLiteral("Memo") + field, AmountAt(c, 0, 5),
                                  QStringLiteral("[SS_Owners.") + field + QStringLiteral("]"));
        amount.Format(KSummaryAmount).Align(right);
        // In a pair of overpayment and underpayment at least one side is zero; hiding it leaves
        // the amount that applies. A difference of exactly zero leaves both blank.
        amount.hideZeros = !column.ZeroPrinted;
        const QString sum = QStringLiteral("Sum") + field;
        Report.AddSum(sum, md, field);
        summary.AddText(QStringLiteral("MemoTotal") + field, AmountAt(c, 1.5, 5), QStringLiteral("[") + sum + "]")
            .Format(KSummaryAmount)
            .Bold()
            .Align(right);
    }

    // The group follows EntryName and nothing here sorts the rows, so the rows of an entrance have
    // to arrive together.
    TReportGroup &entry = Report.AddGroup(md, QStringLiteral("grphdrEntry"), 17, QStringLiteral("EntryName"),
                                          QStringLiteral("grpftrEntry"), 3);
    // An entrance that runs over a page gets its name and column titles again at the top of the
    // next one.
    entry.header->reprintOnNewPage = true;
    entry.header->startNewPage = entryOnNewPage;
    entry.header
        ->AddText(QStringLiteral("MemoEntryName"), {KSummaryRoom, 8, KAmounts, 6},
                  QStringLiteral("[SS_Owners.EntryName]"))
        .Bold()
        .FontSize(10);
    // Column titles are fixed texts, printed without evaluation and underlined by the frame's
    // bottom edge.
    const auto title = [&](const QString &name, const QRectF &rect, const QString &text) {
        auto &t = entry.header->AddText(name, rect, text);
        t.FontSize(7).Bold().Align(Qt::AlignCenter);
        t.frame.bottom = true;
        t.expressions = false;
    };
    title(QStringLiteral("MemoTitleStatement"), AmountAt(0, 2, 5, 2), QStringLiteral("Vyúčtovanie ") + year + " ");
    title(QStringLiteral("MemoTitleBalance"), AmountAt(3, 2, 5, 2), QStringLiteral("Celkové "));
    // The pair headings take 2 to 7 and the titles below them 8 to 13. Column 2 has no heading
    // above it, so its title takes the full 2 to 13, and the bottom lines of the five titles meet
    // at 13.
    for (int c = 0; c < 5; ++c)
        title(QStringLiteral("MemoTitle") + QString::fromLatin1(KColumns[c].Field),
              AmountAt(c, c == 2 ? 2 : 8, c == 2 ? 11 : 5), KColumns[c].Title);
    entry.footer->AddLine(QStringLiteral("LineEntryEnd"), {0, 1, KSummaryWidth, 0});

    auto &footer = Report.AddBand(TBandKind::PageFooter, QStringLiteral("PageFooter1"), 7);
    footer.AddLine(QStringLiteral("LineFooter"), {0, 0.5, KSummaryWidth, 0});
    footer.AddText(QStringLiteral("MemoDate"), {0, 1, 60, 5}, QStringLiteral("Dňa [DATE]"))
        .DateFormat(QStringLiteral("d.m.yyyy"));
}

TPreparedReport TStatementsReport::Prepare()
{
    return Report.Prepare();
}
