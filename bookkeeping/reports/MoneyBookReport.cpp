/*
 * Builds the table of a money book, its totals row and, except for internal vouchers, a block of
 * balances below it. One loop creates column headings and data cells together from parallel
 * arrays, so both share position and width. The cells name fields of the dataset, the totals row
 * names sums over the data band, and the balances come ready from the rows through report
 * variables. All of this has to be in place before Prepare is called.
 */
#include "bookkeeping/reports/MoneyBookReport.h"

#include "core/report/PreparedReport.h"
#include "core/report/Report.h"
#include "core/report/ReportPageHeader.h"

namespace {
constexpr double KMbWidth = 190;
constexpr double KMbRow = 4.5;
constexpr double KMbAmount = 20;
// 190 less three amount columns of 20 leaves 130 for the other columns; the totals row starts its
// amounts at the same place.
constexpr double KMbAmountsLeft = KMbWidth - 3 * KMbAmount;

// A missing amount becomes an invalid variant, which keeps it distinct from a real zero.
QVariant MbAmount(const std::optional<double> &amount)
{
    return amount ? QVariant(*amount) : QVariant();
}

// The keys must match the fields array in PrepareMoneyBook, which makes the cell expressions out
// of them.
std::map<QString, TRecordDataset<TMoneyBookLine>::TGetter> MoneyBookFields()
{
    using L = TMoneyBookLine;
    return {
        {QStringLiteral("LineNr"), [](const L &l) { return QVariant(l.LineNr); }},
        {QStringLiteral("EntryDate"), [](const L &l) { return ReportDateValue(l.EntryDate); }},
        {QStringLiteral("VoucherNr"), [](const L &l) { return QVariant(l.VoucherNr); }},
        {QStringLiteral("Description"), [](const L &l) { return QVariant(l.Description); }},
        {QStringLiteral("Income"), [](const L &l) { return MbAmount(l.Income); }},
        {QStringLiteral("Expense"), [](const L &l) { return MbAmount(l.Expense); }},
        {QStringLiteral("Balance"), [](const L &l) { return MbAmount(l.Balance); }},
    };
}

QString MbDay(TDateTime date)
{
    return QDateFromDate(date).toString(QStringLiteral("dd.MM.yyyy"));
}

// Gives the amounts of the table, of the totals and of the balances the same two decimals and
// right alignment; the caller adds frame or bold.
TReportText &MbAmountText(TReportBand &band, const QString &name, const QRectF &rect, const QString &text)
{
    return band.AddText(name, rect, text)
        .FontSize(8)
        .Format(QStringLiteral("%2.2n"))
        .Align(Qt::AlignRight | Qt::AlignVCenter);
}
} // namespace

QString MoneyBookTitle(TMoneyBook book)
{
    switch (book) {
    case TMoneyBook::Cash:
        return QStringLiteral("Pokladničná kniha");
    case TMoneyBook::Bank:
        return QStringLiteral("Kniha bankového účtu");
    case TMoneyBook::Internal:
        break;
    }
    return QStringLiteral("Kniha interných dokladov");
}

TPreparedReport PrepareMoneyBook(TMoneyBook book, const TMoneyBookRows &rows, const TMoneyBookHeader &header,
                                 QDate printDate)
{
    // Decides three things for the internal book: no Balance column, a lower summary band and an
    // early return after the totals.
    const bool balances = book != TMoneyBook::Internal;
    // The cash and internal books share one set name. Dataset and cell expressions both use this
    // variable, so they cannot differ.
    const QString set = book == TMoneyBook::Bank ? QStringLiteral("BB_ReportLines") : QStringLiteral("CB_ReportLines");
    TReport report(MoneyBookTitle(book));
    report.printDate = printDate;
    TRecordDataset<TMoneyBookLine> lines(set, rows.Lines, MoneyBookFields());
    report.SetVariable(QStringLiteral("FocAddress"), header.FocAddress);
    // The bank book has an additional line with the account's name at 17, so the address moves
    // down to 22 and the header grows from 32 to 37.
    const double extra = book == TMoneyBook::Bank ? 5 : 0;
    auto &page = AddTitledPageHeader(
        report, MoneyBookTitle(book), header.FocName,
        {QStringLiteral("Účt. obdobie:  ") + header.Period, QStringLiteral("Strana [PAGE#] / [TOTALPAGES#]")},
        32 + extra);
    if (book == TMoneyBook::Bank)
        page.AddText(QStringLiteral("MemoBankAccountName"), {0, 17, 120, 5}, header.BankAccountName).Bold();
    page.AddText(QStringLiteral("MemoFocAddress"), {0, 17 + extra, 120, 14}, QStringLiteral("[FocAddress]"))
        .FontSize(7);

    // The first four widths are 12, 22, 14 and 130 - 48 = 82, together 130, so the amounts begin
    // exactly at KMbAmountsLeft.
    const double widths[] = {12, 22, 14, KMbAmountsLeft - 48};
    const QString titles[] = {QStringLiteral("Por. číslo"), QStringLiteral("Doklad číslo"),
                              QStringLiteral("Dátum"),      QStringLiteral("Popis operácie"),
                              QStringLiteral("Príjem"),     QStringLiteral("Výdavok"),
                              QStringLiteral("Zostatok")};
    // Matched by index with titles and widths, so a column has to be moved in all three. Balance
    // stands last so that the internal book can drop it by counting to 6.
    const char *fields[] = {"LineNr", "VoucherNr", "EntryDate", "Description", "Income", "Expense", "Balance"};
    auto &columns = report.AddBand(TBandKind::ColumnHeader, QStringLiteral("ColumnHeader1"), 8);
    auto &md = report.AddMasterData(QStringLiteral("mdReportLines"), KMbRow, lines);
    const int count = balances ? 7 : 6;
    double left = 0;
    for (int k = 0; k < count; ++k) {
        const double width = k < 4 ? widths[k] : KMbAmount;
        const QString field = QString::fromLatin1(fields[k]);
        columns.AddText(QStringLiteral("Memo%1Title").arg(field), {left, 0, width, 8}, titles[k])
            .Bold()
            .FontSize(8)
            .Framed()
            .Align(Qt::AlignCenter);
        const QString value = QStringLiteral("[%1.%2]").arg(set, field);
        if (k < 4) {
            auto &cell =
                md.AddText(QStringLiteral("Memo") + field, {left, 0, width, KMbRow}, value).FontSize(8).Framed();
            // Index 2 is EntryDate, printed as day and month without the year.
            if (k == 2)
                cell.DateFormat(QStringLiteral("dd.mm."));
        } else {
            // Zeros are hidden in Income and Expense (4 and 5), while Balance (6) shows a zero, as
            // there it is a real result.
            MbAmountText(md, QStringLiteral("Memo") + field, {left, 0, width, KMbRow}, value).Framed().hideZeros =
                k < 6;
        }
        // Moves on by the width just used: the lefts are 0, 12, 34, 48, 130, 150 and 170.
        left += width;
    }
    // The sums run over the data band; the totals row refers to them by these names in brackets.
    report.AddSum(QStringLiteral("SumIncomeLines"), md, QStringLiteral("Income"));
    report.AddSum(QStringLiteral("SumExpenseLines"), md, QStringLiteral("Expense"));

    // The last balance row ends at 30 + 5 = 35 and fits into 40; with totals alone a height of 6
    // holds the row of 5.
    auto &summary = report.AddBand(TBandKind::Summary, QStringLiteral("ReportSummary1"), balances ? 40 : 6);
    summary.AddText(QStringLiteral("MemoTotal"), {0, 0, KMbAmountsLeft, 5}, QStringLiteral("CELKOM"))
        .Bold()
        .Framed()
        .Align(Qt::AlignRight | Qt::AlignVCenter);
    MbAmountText(summary, QStringLiteral("MemoSumIncome"), {KMbAmountsLeft, 0, KMbAmount, 5},
                 QStringLiteral("[SumIncomeLines]"))
        .Bold()
        .Framed();
    MbAmountText(summary, QStringLiteral("MemoSumExpense"), {KMbAmountsLeft + KMbAmount, 0, KMbAmount, 5},
                 QStringLiteral("[SumExpenseLines]"))
        .Bold()
        .Framed();
    if (!balances)
        return report.Prepare();

    // The balances of the period (mdBalances).
    const QString toText = QStringLiteral("Konečný zostatok k ") + MbDay(header.Dates.To);
    // Name serves the element names and, but for the two balances, also the report variable. These
    // figures are taken from rows, not from the sums of the data band.
    const struct {
        const char *Name;
        QString Caption;
        double Value;
        double Top;
    } sums[] = {{"BalanceFromDate", QStringLiteral("Začiatočný zostatok k ") + MbDay(header.Dates.From),
                 rows.InitialBalance, 8},
                {"SumIncome", QStringLiteral("Príjmy"), rows.SumIncome, 14},
                {"SumExpense", QStringLiteral("Výdavky"), rows.SumExpense, 19},
                {"SumBalance", QStringLiteral("Rozdiel"), rows.SumBalance(), 24},
                {"BalanceToDate", toText, rows.FinalBalance(), 30}};
    for (const auto &s : sums) {
        const QString name = QString::fromLatin1(s.Name);
        summary.AddText(QStringLiteral("Memo%1").arg(name), {0, s.Top, 70, 5}, s.Caption)
            .FontSize(8)
            .Bold(s.Top == 8 || s.Top == 30);
        // The two balances have element names of their own: MemoBalanceFromDateValue shows
        // [InitialBalance] and MemoBalanceToDateValue shows [FinalBalance].
        const QString variable = name == QStringLiteral("BalanceFromDate") ? QStringLiteral("InitialBalance")
                                 : name == QStringLiteral("BalanceToDate") ? QStringLiteral("FinalBalance")
                                                                           : name;
        report.SetVariable(variable, s.Value);
        MbAmountText(summary, QStringLiteral("Memo%1Value").arg(name), {70, s.Top, 25, 5},
                     QStringLiteral("[%1]").arg(variable))
            .Bold(s.Top == 8 || s.Top == 30);
    }
    // Stands to the right of the balances: these end at 70 + 25 = 95, the account's captions start
    // at 110 and its values reach 190.
    if (book == TMoneyBook::Bank) {
        const struct {
            const char *Name;
            QString Caption, Value;
            double Top;
        } account[] = {{"BankName", QStringLiteral("Názov banky:"), header.BankName, 8},
                       {"City", QStringLiteral("Pobočka:"), header.City, 13},
                       {"AccountNr", QStringLiteral("Číslo účtu:"), header.AccountNr, 18},
                       {"AccountId", QStringLiteral("Účet:"), header.AccountId, 23}};
        for (const auto &a : account) {
            // QByteArray compares the characters; comparing the two char pointers would test
            // addresses. The row skipped is the last one, so no gap is left between the others.
            if (QByteArray(a.Name) == "AccountId" && !header.ShowAccountId)
                continue;
            summary
                .AddText(QStringLiteral("Memo%1Title").arg(QString::fromLatin1(a.Name)), {110, a.Top, 25, 5}, a.Caption)
                .FontSize(8);
            summary.AddText(QStringLiteral("Memo%1").arg(QString::fromLatin1(a.Name)), {135, a.Top, 55, 5}, a.Value)
                .FontSize(8);
        }
    }
    return report.Prepare();
}
