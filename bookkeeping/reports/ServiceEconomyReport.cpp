/*
 * Lays out the printed report of one service or one of its parts from an already built economy and
 * returns it prepared. Totals, names and balance captions go in as report variables, the itemised
 * entries as a dataset, and the bands refer to both by bracketed names such as [SumIncome] or
 * [SE_ReportLines.VoucherNr]. Below the page header come a title block fed by a one-row dataset,
 * the rows with their column header, and a summary. ShowBalances makes room for the balance rows,
 * HasInternal for the internal vouchers' marks and sums.
 */
#include "bookkeeping/reports/ServiceEconomyReport.h"

#include "core/report/PreparedReport.h"
#include "core/report/Report.h"
#include "core/report/ReportPageHeader.h"

namespace {
constexpr double KSeRow = 4.5;
constexpr double KSeAmount = 20;
// Room for the closing bracket of an internal amount, kept apart so that bracketed and plain
// figures end at the same right edge.
constexpr double KSeParen = 3;
// The columns of the lines: the four texts, then the bank pair, the cash
// income with its internal mark and the cash expense with its mark.
constexpr double KSeSeq = 14, KSeVoucher = 20, KSeDate = 14, KSeDescription = 52;
// Each left edge is the sum of the widths before it: KSeBank is 14 + 20 + 14 + 52 = 100, KSeCash
// 100 + 2 * 20 = 140 and KSeEnd 140 + 2 * 23 = 186. Widening one column therefore moves all those
// to its right, and the end has only 4 left to the 190 used for the titles.
constexpr double KSeBank = KSeSeq + KSeVoucher + KSeDate + KSeDescription;
constexpr double KSeCash = KSeBank + 2 * KSeAmount;
constexpr double KSeEnd = KSeCash + 2 * (KSeAmount + KSeParen);

// The block of sums: captions in a row, values under them.
constexpr double KSeBlockLeft = 40, KSeBlockAmount = 25;

// The keys are what the bands write after the dataset's name in their brackets, so a key renamed
// here must be renamed in the column tables of PrepareServiceEconomy too. The amounts are texts
// formatted beforehand, blank where the entry has nothing in that column.
std::map<QString, TRecordDataset<TServiceEconomyLine>::TGetter> SeFields()
{
    using L = TServiceEconomyLine;
    return {
        {QStringLiteral("LineNr"), [](const L &l) { return QVariant(l.LineNr); }},
        {QStringLiteral("SequenceNr"), [](const L &l) { return QVariant(l.SequenceNr); }},
        {QStringLiteral("EntryDate"), [](const L &l) { return ReportDateValue(l.EntryDate); }},
        {QStringLiteral("VoucherNr"), [](const L &l) { return QVariant(l.VoucherNr); }},
        {QStringLiteral("Description"), [](const L &l) { return QVariant(l.Description); }},
        {QStringLiteral("BankIncome"), [](const L &l) { return QVariant(l.BankIncome); }},
        {QStringLiteral("BankExpense"), [](const L &l) { return QVariant(l.BankExpense); }},
        {QStringLiteral("CashIncome"), [](const L &l) { return QVariant(l.CashIncome); }},
        {QStringLiteral("CashExpense"), [](const L &l) { return QVariant(l.CashExpense); }},
        {QStringLiteral("IDIncome"), [](const L &l) { return QVariant(l.IDIncome); }},
        {QStringLiteral("IDExpense"), [](const L &l) { return QVariant(l.IDExpense); }},
    };
}

// For the numeric variables, hence the number format; the cells of the rows hold ready texts and
// do without it. The text is returned so that the caller can go on changing it, as with Bold for
// the totals.
TReportText &SeAmount(TReportBand &band, const QString &name, const QRectF &rect, const QString &text)
{
    return band.AddText(name, rect, text)
        .FontSize(8)
        .Format(QStringLiteral("%2.2n"))
        .Align(Qt::AlignRight | Qt::AlignVCenter);
}

TReportText &SeCaption(TReportBand &band, const QString &name, const QRectF &rect, const QString &text)
{
    return band.AddText(name, rect, text).Bold().FontSize(8).Framed().Align(Qt::AlignCenter);
}

// The five columns of 25 start at 40, so the difference stands at 40 + 4 * 25 = 140 and ends at
// 165. For a part the first two columns are hidden, because its sums carry income and expense
// only.
void AddSumsBlock(TReportBand &band, bool wholeService)
{
    // Zálohy | Vyúčtovania | Príjmy | Výdavky | Rozdiel; SPOLU under them.
    const struct {
        // A null Caption leaves the column title out: SumIncome and SumExpense stand in columns
        // already titled by Income and Expense.
        const char *Name, *Caption, *Variable;
        int Column;
    } cells[] = {{"Advances", "Zálohy", "Advances", 0},     {"Statements", "Vyúčtovania", "Statements", 1},
                 {"Income", "Príjmy", "Income", 2},         {"Expense", "Výdavky", "Expense", 3},
                 {"SumIncome", nullptr, "SumIncome", 2},    {"SumExpense", nullptr, "SumExpense", 3},
                 {"SumBalance", "Rozdiel", "SumBalance", 4}};
    for (const auto &c : cells) {
        const bool advances = c.Column < 2;
        const double left = KSeBlockLeft + c.Column * KSeBlockAmount;
        const QString name = QString::fromLatin1(c.Name);
        if (c.Caption) {
            auto &caption = SeCaption(band, QStringLiteral("Memo%1Title").arg(name), {left, 9, KSeBlockAmount, 5},
                                      QString::fromUtf8(c.Caption));
            caption.visible = wholeService || !advances;
        }
        // A name starting with Sum marks a total, which goes in bold to the lower row at 19; the
        // others go to the row at 14. The prefix decides the position, so it matters when a cell
        // is added or renamed.
        const bool total = name.startsWith(QStringLiteral("Sum"));
        auto &value = SeAmount(band, QStringLiteral("Memo") + name, {left, total ? 19.0 : 14.0, KSeBlockAmount, 5},
                               QStringLiteral("[%1]").arg(QString::fromLatin1(c.Variable)));
        value.Bold(total).visible = wholeService || !advances;
    }
    band.AddText(QStringLiteral("MemoSumTitle"), {0, 19, KSeBlockLeft - 2, 5}, QStringLiteral("SPOLU"))
        .Bold()
        .FontSize(8)
        .Align(Qt::AlignRight | Qt::AlignVCenter);
    // Runs from 40 to 165, between the plain values and the totals.
    band.AddLine(QStringLiteral("LineSum"), {KSeBlockLeft, 19, 5 * KSeBlockAmount, 0});
}
} // namespace

TPreparedReport PrepareServiceEconomy(const TServiceEconomy &economy, const TServiceReportHeader &header,
                                      QDate printDate)
{
    TReport report(QStringLiteral("Príjmy a výdavky služby"));
    report.printDate = printDate;
    const struct {
        const char *Name;
        double Value;
    } variables[] = {{"Advances", economy.Sums.Advance},
                     {"Statements", economy.Sums.Statement},
                     {"Income", economy.Sums.Income},
                     {"Expense", economy.Sums.Expense},
                     {"SumIncome", economy.SumIncome()},
                     {"SumExpense", economy.SumExpense()},
                     {"SumBalance", economy.SumBalance()},
                     {"InitialBalance", economy.InitialBalance},
                     {"FinalBalance", economy.FinalBalance()},
                     {"SumBankIncome", economy.SumBankIncome},
                     {"SumBankExpense", economy.SumBankExpense},
                     {"SumCashIncome", economy.SumCashIncome},
                     {"SumCashExpense", economy.SumCashExpense},
                     {"SumInternIncome", economy.SumInternIncome},
                     {"SumInternExpense", economy.SumInternExpense}};
    // These names must match the bracketed ones in the bands, including those AddSumsBlock builds
    // from its Variable column.
    for (const auto &v : variables)
        report.SetVariable(QString::fromLatin1(v.Name), v.Value);
    report.SetVariable(QStringLiteral("ServiceName"), economy.ServiceName);
    report.SetVariable(QStringLiteral("BalanceFromDate"), economy.BalanceFromDate);
    report.SetVariable(QStringLiteral("BalanceToDate"), economy.BalanceToDate);
    report.SetVariable(QStringLiteral("ColumnFooterOff"), !economy.HasInternal);
    TRecordDataset<TServiceEconomyLine> lines(QStringLiteral("SE_ReportLines"), economy.Lines, SeFields());

    AddTitledPageHeader(report, report.name, header.FocName,
                        {header.Period, QStringLiteral("Strana [PAGE#] / [TOTALPAGES#]")}, 24);

    // The balance rows lie at 26 and 32 and push what follows down by 13. The band is then 26 + 13
    // + 10 = 49 high with the items title at 41; without balances it is 36 high with the title at
    // 28.
    const double balances = economy.ShowBalances ? 13 : 0;
    // The block above the lines: one row of its own.
    TUserDataset service(
        QStringLiteral("SE_Service"), [] { return 1; }, [](int, const QString &) { return QVariant(); });
    // The single row of the dataset makes this band print once. Its getter can return an empty
    // value, since the texts of the band use report variables only.
    auto &title = report.AddMasterData(QStringLiteral("mdService"), 26 + balances + 10, service);
    title.AddText(QStringLiteral("MemoServiceName"), {0, 0, 190, 7}, QStringLiteral("[ServiceName]"))
        .Bold()
        .FontSize(12);
    AddSumsBlock(title, !economy.IsPart);
    if (economy.ShowBalances) {
        // Captions are variables like the values, because their wording depends on the view and
        // was settled when the economy was built.
        const struct {
            const char *Name, *Caption, *Value;
            double Top;
        } rows[] = {{"BalanceFromDate", "[BalanceFromDate]", "[InitialBalance]", 26},
                    {"BalanceToDate", "[BalanceToDate]", "[FinalBalance]", 32}};
        for (const auto &r : rows) {
            title
                .AddText(QStringLiteral("Memo%1").arg(QString::fromLatin1(r.Name)), {0, r.Top, 80, 5},
                         QString::fromLatin1(r.Caption))
                .Bold()
                .FontSize(8);
            SeAmount(title, QStringLiteral("Memo%1Value").arg(QString::fromLatin1(r.Name)),
                     {80, r.Top, KSeBlockAmount, 5}, QString::fromLatin1(r.Value))
                .Bold();
        }
    }
    title
        .AddText(QStringLiteral("MemoItemsTitle"), {0, 28 + balances, 190, 6},
                 QStringLiteral("Príjmy a výdavky položkovite"))
        .Bold()
        .FontSize(10);

    auto &md = report.AddMasterData(QStringLiteral("mdReportLines"), KSeRow, lines);
    auto &columns = report.AddDataHeader(md, QStringLiteral("hdrReportLines"), 10);
    columns.reprintOnNewPage = true;
    const struct {
        const char *Field, *Caption;
        double Left, Width;
    } texts[] = {{"SequenceNr", "Por. číslo", 0, KSeSeq},
                 {"VoucherNr", "Doklad číslo", KSeSeq, KSeVoucher},
                 {"EntryDate", "Dátum", KSeSeq + KSeVoucher, KSeDate},
                 {"Description", "Popis operácie", KSeSeq + KSeVoucher + KSeDate, KSeDescription}};
    // One table entry gives both the title cell and the row cell, so their edges cannot drift
    // apart. Field serves as the dataset key and as part of both names.
    for (const auto &t : texts) {
        const QString field = QString::fromLatin1(t.Field);
        SeCaption(columns, QStringLiteral("Memo%1Title").arg(field), {t.Left, 0, t.Width, 10},
                  QString::fromUtf8(t.Caption));
        auto &cell = md.AddText(QStringLiteral("Memo") + field, {t.Left, 0, t.Width, KSeRow},
                                QStringLiteral("[SE_ReportLines.%1]").arg(field))
                         .FontSize(8)
                         .Framed();
        // The column is only 14 wide, and its date is printed without the year.
        if (field == QStringLiteral("EntryDate"))
            cell.DateFormat(QStringLiteral("dd.mm."));
    }
    SeCaption(columns, QStringLiteral("MemoBankTitle"), {KSeBank, 0, 2 * KSeAmount, 5}, QStringLiteral("Bankové účty"));
    SeCaption(columns, QStringLiteral("MemoCashTitle"), {KSeCash, 0, KSeEnd - KSeCash, 5}, QStringLiteral("Pokladňa"));
    // Lies from 174 to 185, inside the cash title that spans 140 to 186, and explains the brackets
    // only when some line has them.
    columns.AddText(QStringLiteral("MemoID"), {KSeEnd - 12, 0, 11, 5}, QStringLiteral("(ID)"))
        .FontSize(7)
        .Align(Qt::AlignRight | Qt::AlignVCenter)
        .visible = economy.HasInternal;
    // A bracket column follows its amount directly: cash income takes 140 to 160 and its bracket
    // 160 to 163, cash expense 163 to 183 and its bracket 183 to 186.
    const struct {
        const char *Field;
        double Left, Width;
        bool Paren;
    } amounts[] = {{"BankIncome", KSeBank, KSeAmount, false},
                   {"BankExpense", KSeBank + KSeAmount, KSeAmount, false},
                   {"CashIncome", KSeCash, KSeAmount, false},
                   {"IDIncome", KSeCash + KSeAmount, KSeParen, true},
                   {"CashExpense", KSeCash + KSeAmount + KSeParen, KSeAmount, false},
                   {"IDExpense", KSeCash + 2 * KSeAmount + KSeParen, KSeParen, true}};
    for (const auto &a : amounts) {
        const QString field = QString::fromLatin1(a.Field);
        // A bracket column gets no title of its own; the title of the cash amount is widened over
        // it instead, 20 + 3 = 23.
        if (!a.Paren) {
            const bool income = field.endsWith(QStringLiteral("Income"));
            const double width = a.Width + (field.startsWith(QStringLiteral("Cash")) ? KSeParen : 0);
            SeCaption(columns, QStringLiteral("Memo%1Title").arg(field), {a.Left, 5, width, 5},
                      income ? QStringLiteral("Príjem") : QStringLiteral("Výdavok"));
        }
        // Amounts are set right and brackets left, so the two meet at the shared edge and read as
        // one bracketed figure.
        md.AddText(QStringLiteral("Memo") + field, {a.Left, 0, a.Width, KSeRow},
                   QStringLiteral("[SE_ReportLines.%1]").arg(field))
            .FontSize(8)
            .Align((a.Paren ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
    }
    md.AddLine(QStringLiteral("LineRow"), {0, KSeRow, KSeEnd, 0});

    // The second row of the summary is there only for internal vouchers, hence 11 with them and 6
    // without.
    auto &summary = report.AddBand(TBandKind::Summary, QStringLiteral("ReportSummary1"), economy.HasInternal ? 11 : 6);
    summary.AddText(QStringLiteral("MemoTotal"), {0, 0, KSeBank, 5}, QStringLiteral("CELKOM"))
        .Bold()
        .Align(Qt::AlignRight | Qt::AlignVCenter);
    // The left edges repeat those of the amount columns, so each total stands under its own
    // column. Top selects the row: 0 for the bold totals, 5 for the internal sums, which are not
    // contained in the cash totals above them.
    const struct {
        const char *Variable;
        double Left, Top;
    } sums[] = {{"SumBankIncome", KSeBank, 0},   {"SumBankExpense", KSeBank + KSeAmount, 0},
                {"SumCashIncome", KSeCash, 0},   {"SumCashExpense", KSeCash + KSeAmount + KSeParen, 0},
                {"SumInternIncome", KSeCash, 5}, {"SumInternExpense", KSeCash + KSeAmount + KSeParen, 5}};
    for (const auto &s : sums) {
        if (s.Top > 0 && !economy.HasInternal)
            continue;
        SeAmount(summary, QStringLiteral("Memo%1").arg(QString::fromLatin1(s.Variable)), {s.Left, s.Top, KSeAmount, 5},
                 QStringLiteral("[%1]").arg(QString::fromLatin1(s.Variable)))
            .Bold(s.Top == 0);
    }
    // Lies from 128 to 139, just left of the cash columns that hold the internal sums.
    if (economy.HasInternal)
        summary.AddText(QStringLiteral("MemoIDTitle"), {KSeCash - 12, 5, 11, 5}, QStringLiteral("ID:"))
            .FontSize(8)
            .Align(Qt::AlignRight | Qt::AlignVCenter);
    auto &footer = report.AddBand(TBandKind::PageFooter, QStringLiteral("PageFooter1"), 6);
    footer.AddText(QStringLiteral("MemoDate"), {0, 1, 80, 5}, QStringLiteral("Dňa [DATE]"))
        .DateFormat(QStringLiteral("d.m.yyyy"));
    // The datasets are locals of this function, so the report has to be prepared before it
    // returns.
    return report.Prepare();
}
