/*
 * Turns computed balances into two printed documents, a summary grouped by entrance and a letter
 * for each ownership. OwnerSummaryRows and OwnerStatementPrints run first: they choose the
 * ownerships by the same balance filter and build plain rows or finished cell texts. The two
 * Prepare functions then only lay these out and add the common page footer. The letters' cells and
 * the columns of ObStatementLayout are matched by position, so they have to change together.
 */
#include "bookkeeping/reports/OwnerBalanceReport.h"

#include "core/base/AmountFormat.h"
#include "core/base/Calendar.h"
#include "core/base/Formatting.h"
#include "core/base/Money.h"
#include "core/base/RoomKinds.h"
#include "core/report/PreparedReport.h"
#include "core/report/Report.h"
#include "core/report/ReportPageHeader.h"
#include "receivables/penalization/letters/LetterReport.h"

namespace {

constexpr double KObWidth = 190;
constexpr double KObRow = 5;
constexpr double KObAmount = 24;
// 190 - 4 * 24 = 94, so the amounts start 94 mm from the left and the name, which starts at 30,
// has 64 mm.
constexpr double KObAmountsLeft = KObWidth - 4 * KObAmount;

// The balance cells: overpaid light green, in arrears light red.
const QColor KObOverpaid(0xE4, 0xFF, 0xE5);
const QColor KObUnderpaid(0xFF, 0xE8, 0xE2);
// The statement's "SPOLU" rows: settled or overpaid, in arrears.
const QColor KObSumSettled(0xF7, 0xFF, 0xF7);
const QColor KObSumUnderpaid(0xFF, 0xF7, 0xF5);

// A row without a payment has NullDate and prints an empty cell.
QString ObDateText(TDateTime date)
{
    return date == NullDate ? QString() : QDateFromDate(date).toString(QStringLiteral("dd.MM.yyyy"));
}

// The footer sums print zeros.
QString ObSumText(double amount, const QString &currency)
{
    // A tiny rest from adding doubles is made zero first, so that it does not show up as a
    // negative zero.
    return FormatAmountN(2, ZeroIfTiny(amount)) + QLatin1Char(' ') + currency;
}

// Each row has five cells in the order of the headings: text, prescription, payment, date,
// balance. RowHeights and RuleAbove run parallel to Rows, so every row adds one element to each of
// the three.
TLetterSectionPrint ObSectionPrint(const TOwnerBalanceSection &section, const QString &title,
                                   const QString &prescribedTitle, const QString &currency)
{
    TLetterSectionPrint print;
    print.Title = title;
    print.Headings = {QString(), prescribedTitle, QStringLiteral("Úhrada"), QStringLiteral("Dňa"),
                      QStringLiteral("Rozdiel")};
    for (const TOwnerBalanceLine &l : section.Lines) {
        print.Rows.push_back({l.Text, LetterAmount(l.Prescribed, currency), LetterAmount(l.Payment, currency),
                              ObDateText(l.EntryDate), LetterAmount(l.Balance, currency)});
        print.RowHeights.push_back(l.Height);
        print.RuleAbove.push_back(false);
    }
    // Dates have no sum; the empty fourth cell keeps the balance in the fifth column.
    print.Sum = {QStringLiteral("SPOLU"), ObSumText(section.SumPrescribed, currency),
                 ObSumText(section.SumPayment, currency), QString(), ObSumText(section.SumBalance, currency)};
    // A balance of exactly zero takes the settled colour.
    print.SumFill = IsNonNegativeAmount(section.SumBalance) ? KObSumSettled : KObSumUnderpaid;
    return print;
}

// Each column is a left edge and a width: 60 + 32 + 32 + 26 + 40 = 190, the full page width. The
// two final cells, 150 and 40 wide, split at the left edge of the balance column, so the total
// stands under the balances.
TLetterLayout ObStatementLayout()
{
    TLetterLayout layout;
    layout.Name = QStringLiteral("Predpísané a uhradené zálohy");
    layout.Columns = {{0, 60, Qt::AlignLeft},
                      {60, 32, Qt::AlignRight},
                      {92, 32, Qt::AlignRight},
                      {124, 26, Qt::AlignHCenter},
                      {150, 40, Qt::AlignRight}};
    layout.CellFontSize = 9;
    layout.Final = {{{0, 2, 150, 7}, true, true, Qt::AlignLeft}, {{150, 2, 40, 7}, true, true, Qt::AlignRight}};
    layout.Signed = false;
    layout.SumFilled = true;
    return layout;
}

// Used by both reports. The text is finished here and has no [field] to fill in, hence expressions
// are off.
void ObAddPageFooter(TReport &report, const QDate &printDate)
{
    auto &footer = report.AddBand(TBandKind::PageFooter, QStringLiteral("PageFooter1"), 6);
    TReportText &day = footer.AddText(
        QStringLiteral("MemoDate"), {0, 1, 80, 5},
        QStringLiteral("Dňa ") +
            (printDate.isValid() ? printDate : QDateFromDate(TodayDate())).toString(QStringLiteral("d.M.yyyy")));
    day.FontSize(8);
    day.expressions = false;
}

} // namespace

// The filter looks at the balance after receivables, if these are included. The whole result is
// kept in the row, so the printed amounts and the cell's colour come from the same calculation
// that let the row through. Rows keep the order of owners.
std::vector<TOwnerSummaryRow> OwnerSummaryRows(const std::vector<TOwnerBalanceOwner> &owners,
                                               const TOwnerBalanceSource &source, const TDateRange &period,
                                               bool includeReceivables, int balanceType, int threshold)
{
    std::vector<TOwnerSummaryRow> rows;
    for (const TOwnerBalanceOwner &o : owners) {
        const TOwnerBalanceResult r = ComputeOwnerBalance(o, source, period, includeReceivables);
        if (!PassesBalanceFilter(r.Balance, balanceType, threshold))
            continue;
        rows.push_back({o.OwnerId, o.EntryName,
                        FloorCode(o.Floor) + QStringLiteral(" - ") + RoomKindShortNameWithNumber(o.RoomType, o.Number),
                        o.Address.FullName, r});
    }
    return rows;
}

std::vector<TLetterPrint> OwnerStatementPrints(const std::vector<TOwnerBalanceOwner> &owners,
                                               const TOwnerBalanceSource &source, const TDateRange &period,
                                               bool includeReceivables, int balanceType, int threshold,
                                               int32_t filterOwnerId, const TOwnerBalanceHeader &header,
                                               const TOwnerStatementTexts &texts)
{
    std::vector<TLetterPrint> prints;
    for (const TOwnerBalanceOwner &o : owners) {
        // A given ownership is taken whatever its balance, without applying type or threshold;
        // only -1 brings in the filter. So a click gives a statement for exactly that owner, and
        // an id that is not in owners gives an empty result.
        if (filterOwnerId != -1
                ? o.OwnerId != filterOwnerId
                : !PassesBalanceFilter(ComputeOwnerBalance(o, source, period, includeReceivables).Balance, balanceType,
                                       threshold))
            continue;
        const TOwnerBalanceSection advances = OwnerAdvanceLines(o, source, period);
        const TOwnerBalanceSection receivables =
            includeReceivables ? OwnerReceivableLines(o, source, period) : TOwnerBalanceSection{};
        // The total is added from the two sections' SPOLU balances, so the letter's last line
        // agrees with the rows printed above it. The filter above goes by ComputeOwnerBalance,
        // which takes what was paid on a receivable from PaidAmount, while the section lists the
        // journal's payments.
        const double total = OwnerTotalBalance(advances, receivables);
        TLetterPrint p;
        p.Address = o.Address;
        p.DateLine = header.Period;
        p.Texts.Title = QStringLiteral("Predpísané a uhradené zálohy");
        p.Texts.InitVisible = texts.InitVisible;
        p.Texts.InitComment = texts.InitComment;
        p.Texts.FinalVisible = texts.FinalVisible;
        // Of the two comments only the closing one has the owner's variable symbol put in; the
        // opening one is printed as stored.
        p.Texts.FinalComment = WithVarSymbol(texts.FinalComment, o.VarSymbol);
        p.Advances =
            ObSectionPrint(advances, QStringLiteral("Predpisy záloh"), QStringLiteral("Predpis"), header.Currency);
        // Without lines the section stays at its default, so there is no table with headings and a
        // zero sum.
        if (!receivables.Lines.empty())
            p.Receivables = ObSectionPrint(receivables, QStringLiteral("Pohľadávky"), QStringLiteral("Pohľadávka"),
                                           header.Currency);
        // The two texts fill the two cells of ObStatementLayout's Final, in that order.
        p.FinalCells = {OverUnderText(total), ObSumText(total, header.Currency)};
        prints.push_back(std::move(p));
    }
    return prints;
}

// Everything is built on local objects that refer to each other and to rows, so Prepare has to run
// before the return.
TPreparedReport PrepareOwnerBalanceSummary(const std::vector<TOwnerSummaryRow> &rows, const TOwnerBalanceHeader &header)
{
    using R = TOwnerSummaryRow;
    TReport report(QStringLiteral("Predpisy a úhrady vlastníkov"));
    report.printDate = header.PrintDate;
    // These names are what the bracketed texts, the group and the sums below refer to, so a
    // renamed field must be changed there too. Place and full name are cut to 25 and 57
    // characters, because their cells have a fixed height of one row.
    TRecordDataset<R> owners(
        QStringLiteral("OBS_Owners"), rows,
        {{QStringLiteral("ENTRYNAME"), [](const R &r) { return QVariant(r.EntryName); }},
         {QStringLiteral("OWNERID"), [](const R &r) { return QVariant(r.OwnerId); }},
         {QStringLiteral("FloorRoomCalc"), [](const R &r) { return QVariant(r.FloorRoom.left(25)); }},
         {QStringLiteral("FullNameCalc"), [](const R &r) { return QVariant(r.FullName.left(57)); }},
         {QStringLiteral("EstAdvanceCalc"), [](const R &r) { return QVariant(r.Result.Prescribed); }},
         {QStringLiteral("AdvPaymentCalc"), [](const R &r) { return QVariant(r.Result.Paid); }},
         {QStringLiteral("ReceivableCalc"), [](const R &r) { return QVariant(r.Result.Receivables); }},
         {QStringLiteral("BalanceCalc"), [](const R &r) { return QVariant(r.Result.Balance); }}});
    auto &page = AddTitledPageHeader(report, report.name, header.FocName, {header.Period}, 24);
    page.FindAs<TReportText>(QStringLiteral("MemoRight1"))->Bold();
    page.AddText(QStringLiteral("MemoFilter"), {0, 18, KObWidth, 5}, header.Filter).Align(Qt::AlignCenter).expressions =
        false;
    ObAddPageFooter(report, header.PrintDate);

    auto &md = report.AddMasterData(QStringLiteral("mdOwners"), KObRow, owners);
    TReportGroup &entry = report.AddGroup(md, QStringLiteral("grphdrEntry"), 12, QStringLiteral("ENTRYNAME"),
                                          QStringLiteral("grpftrEntry"), 7);
    entry.header->startNewPage = header.EntryOnNewPage;
    // The amounts' titles are in this header, so an entrance that runs over to the next page gets
    // them again.
    entry.header->reprintOnNewPage = true;
    entry.header->AddText(QStringLiteral("MemoEntryName"), {0, 2, 100, 5}, QStringLiteral("[OBS_Owners.ENTRYNAME]"))
        .Bold();
    md.AddText(QStringLiteral("MemoFloorRoom"), {0, 0, 30, KObRow}, QStringLiteral("[OBS_Owners.FloorRoomCalc]"))
        .FontSize(9);
    TReportText &name = md.AddText(QStringLiteral("MemoFullName"), {30, 0, KObAmountsLeft - 30, KObRow},
                                   QStringLiteral("[OBS_Owners.FullNameCalc]"));
    // The tag carries the id as text, which TfrxOwnerBalance::PreviewClicked turns back into a
    // number. The balance cell gets the same tag below.
    name.FontSize(9).tag = QStringLiteral("[OBS_Owners.OWNERID]");
    name.wordWrap = false;
    const struct {
        const char *Name, *Field, *Title, *Sum;
    } amounts[] = {{"EstAdvance", "EstAdvanceCalc", "Predpisy ", "EstAdvance"},
                   {"AdvPayment", "AdvPaymentCalc", "Úhrady  ", "AdvPayment"},
                   {"Receivable", "ReceivableCalc", "Pohľadávky ", "Receivable"},
                   {"Balance", "BalanceCalc", "Rozdiel ", "Balance"}};
    auto &summary = report.AddBand(TBandKind::Summary, QStringLiteral("ReportSummary1"), 8);
    entry.footer->AddText(QStringLiteral("MemoSpolu"), {30, 1, 50, 5}, QStringLiteral("SPOLU")).Bold();
    summary.AddText(QStringLiteral("MemoCelkom"), {30, 2, 50, 5}, QStringLiteral("CELKOM")).Bold();
    entry.footer->AddLine(QStringLiteral("LineSpolu"), {0, 0.5, KObWidth, 0});
    summary.AddLine(QStringLiteral("LineCelkom"), {0, 1, KObWidth, 0});
    // Set in the last round of the loop and needed by beforePrint, which colours this cell.
    TReportText *balance = nullptr;
    for (int k = 0; k < 4; ++k) {
        const auto &a = amounts[k];
        const QString n = QString::fromLatin1(a.Name);
        const bool receivable = k == 2;
        // The columns start at 94, 118, 142 and 166 mm, and the last ends at 190.
        const QRectF column(KObAmountsLeft + k * KObAmount, 0, KObAmount, KObRow);
        // Title, row cell and both sums of an amount share this rectangle and differ only in their
        // top, which keeps them aligned across the four bands. Without receivables the third
        // column is made invisible but keeps its place, so the others do not move.
        const auto amountText = [&](TReportBand &band, const QString &objectName, double top, const QString &text) {
            TReportText &t = band.AddText(objectName, column.translated(0, top), text);
            t.FontSize(9).Format(QStringLiteral("%2.2n")).Align(Qt::AlignRight | Qt::AlignVCenter);
            t.visible = !receivable || header.IncludeReceivables;
            return &t;
        };
        const QString title = receivable ? QStringLiteral("MemoReceivableTitle") : QStringLiteral("Memo%1Title").arg(n);
        // The title starts at 7 and is 5 high, which fills the header's 12 mm to the bottom. The
        // later FontSize replaces the 9 set in amountText. Titles are read as UTF-8 for their
        // accented letters, while the names are plain ASCII.
        amountText(*entry.header, title, 7, QString::fromUtf8(a.Title))->Bold().FontSize(8).expressions = false;
        TReportText *cell = amountText(md, QStringLiteral("Memo") + n, 0,
                                       QStringLiteral("[OBS_Owners.%1]").arg(QLatin1String(a.Field)));
        if (k == 3) {
            balance = cell;
            cell->tag = QStringLiteral("[OBS_Owners.OWNERID]");
        }
        // Each amount has two sums over the same rows: this one is tied to the entrance group and
        // feeds its footer, the next has no group and feeds the final summary. The footers find
        // them by name, for example [SumEntryBalance] and [SumBalance].
        report.AddSum(QStringLiteral("SumEntry%1").arg(n), md, QString::fromLatin1(a.Field), &entry);
        report.AddSum(QStringLiteral("Sum%1").arg(n), md, QString::fromLatin1(a.Field));
        amountText(*entry.footer, QStringLiteral("Memo%1SumEntry").arg(n), 1, QStringLiteral("[SumEntry%1]").arg(n))
            ->Bold();
        amountText(summary, QStringLiteral("Memo%1Sum").arg(n), 2, QStringLiteral("[Sum%1]").arg(n))->Bold();
    }
    // One cell object prints the balance of every row, so its fill is set anew each time and is
    // cleared with an invalid colour for a zero balance; otherwise the previous row's colour would
    // stay. The dataset's row number is used as an index into rows, so both must keep the same
    // order.
    md.beforePrint = [&owners, &rows, balance](TReportBand &) {
        const double b = rows[static_cast<size_t>(owners.Row())].Result.Balance;
        balance->fill = IsPositiveAmount(b) ? KObOverpaid : IsNegativeAmount(b) ? KObUnderpaid : QColor();
    };
    return report.Prepare();
}

// The currency and all amounts are already in the cell texts, so the header gives only the name
// and the print date here. The footer has to be added before Prepare runs.
TPreparedReport PrepareOwnerStatements(const std::vector<TLetterPrint> &statements, const TOwnerBalanceHeader &header)
{
    TLetterLook look;
    look.FocName = header.FocName;
    TLetterReport letters(statements, ObStatementLayout(), look);
    letters.Report.printDate = header.PrintDate;
    ObAddPageFooter(letters.Report, header.PrintDate);
    return letters.Prepare();
}
