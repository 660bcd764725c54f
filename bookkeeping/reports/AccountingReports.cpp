/*
 * Lays out the printed journal, ledger and account movements. Each constructor wraps its rows in a
 * dataset whose named getters feed the bracketed fields, then adds a common page header, column
 * titles, a data band and, where needed, groups or totals. Prepare afterwards runs the finished
 * layout over the rows. The journal and the movements get their amounts as ready, multi-line
 * texts, so their layout is about keeping those lines level; the ledger gets numbers, which the
 * report itself formats and sums.
 */
#include "bookkeeping/reports/AccountingReports.h"

#include "core/report/PreparedReport.h"

#include <initializer_list>

namespace {

// Millimetres across the printable width of 190.
constexpr double KAccWidth = 190;
constexpr Qt::Alignment KAccRight = Qt::AlignRight | Qt::AlignVCenter;
// Used by the ledger alone, whose amounts arrive as numbers; the other reports receive texts
// already formatted.
const QString KAccAmount = QStringLiteral("%2.2n");

// A title placed in millimetres from the left and top of the column header. Titles of two lines
// are two entries, one at Top 0 and one at 4.5. Name is read as Latin-1, Text may hold any
// characters.
struct TColumnTitle {
    const char *Name;
    double Left, Top, Width;
    QString Text;
    bool Right;
};

void AddAccountingPageHeader(TReport &report, const QString &title, const TAccountingReportHeader &header)
{
    auto &page = report.AddBand(TBandKind::PageHeader, QStringLiteral("PageHeader1"), 36);
    auto &name = page.AddText(QStringLiteral("MemoFocName"), {0, 0, 120, 5}, header.FocName);
    // Printed literally: a square bracket in the name must not be taken for a field expression.
    // The period text below is treated the same way.
    name.Bold().expressions = false;
    auto &period = page.AddText(QStringLiteral("MemoPeriod"), {110, 0, 80, 5}, header.Period);
    period.Bold().Align(KAccRight).expressions = false;
    // The address comes through a report variable, set at the end of this function, so its own
    // text isn't parsed as part of the layout.
    auto &address = page.AddText(QStringLiteral("MemoFocAddress"), {0, 5, 120, 17}, QStringLiteral("[FocAddress]"));
    address.FontSize(8).alignment = Qt::AlignLeft | Qt::AlignTop;
    // Covers the same rectangle as the title and is added before it, so the title lies on top.
    page.AddGradient(QStringLiteral("GradientTitle"), {0, 24, KAccWidth, 9}, QColor(255, 255, 255),
                     QColor(153, 180, 209));
    page.AddText(QStringLiteral("MemoTitle"), {0, 24, KAccWidth, 9}, title).Bold().FontSize(14).Align(Qt::AlignCenter);
    page.AddText(QStringLiteral("MemoPage"), {140, 17, 50, 5}, QStringLiteral("Strana [PAGE#] / [TOTALPAGES#]"))
        .Align(KAccRight);
    report.SetVariable(QStringLiteral("FocAddress"), header.FocAddress);
}

// The column titles repeated on every page, and the line closing each page.
void AddColumnTitles(TReport &report, double height, std::initializer_list<TColumnTitle> titles)
{
    // With a height of 10 the rule is drawn at 9.5, just under the lower title line, which ends at
    // 4.5 + 4.5 = 9. A smaller height would run the rule through the titles.
    auto &columns = report.AddBand(TBandKind::ColumnHeader, QStringLiteral("ColumnHeader1"), height);
    for (const TColumnTitle &t : titles)
        columns.AddText(QString::fromLatin1(t.Name), {t.Left, t.Top, t.Width, 4.5}, t.Text)
            .Bold()
            .FontSize(8)
            .Align(t.Right ? KAccRight : Qt::AlignLeft | Qt::AlignVCenter);
    columns.AddLine(QStringLiteral("LineColumns"), {0, height - 0.5, KAccWidth, 0}).width = 0.5;
    auto &footer = report.AddBand(TBandKind::ColumnFooter, QStringLiteral("ColumnFooter1"), 1);
    footer.AddLine(QStringLiteral("LineClosing"), {0, 0.5, KAccWidth, 0}).width = 0.5;
}

// A stretching text of a field of the data band.
TReportText &AddField(TReportBand &band, const QString &dataset, const char *field, const QRectF &rect)
{
    // The field name serves twice: "Payment" in the journal gives the object MemoPayment and the
    // expression [Jnl_ReportLines.Payment]. It must therefore match a key of the dataset's getter
    // map exactly.
    const QString name = QString::fromLatin1(field);
    return band
        .AddText(QStringLiteral("Memo") + name, rect, QStringLiteral("[") + dataset + '.' + name + QStringLiteral("]"))
        .Stretch();
}

// The white text behind a row that makes the row as tall as its lines.
void AddBackground(TReportBand &band, const QString &dataset, const char *field, double height)
{
    // Has to be added before the fields of the band, as its white fill would otherwise cover them.
    // The field to pass is one that holds a line per posting, such as DebitCredit or
    // ContraAccount, because its line count sets the height.
    auto &background = band.AddText(QStringLiteral("MemoBackground"), {0, 0, KAccWidth, height},
                                    QStringLiteral("[") + dataset + '.' + QString::fromLatin1(field) + ']');
    background.Stretch().color = Qt::white;
}

// The texts of a row of several lines: one size, so that their lines stand
// side by side, from the top.
void AlignRowTexts(TReportBand &band)
{
    // Call this after the last field has been added, since it changes just the objects already in
    // the band. The background is a text too and gets the same font size, so its height agrees
    // with the lines in front of it.
    for (const auto &object : band.Objects())
        if (auto *text = dynamic_cast<TReportText *>(object.get())) {
            text->FontSize(8);
            // Replaces the vertical part and keeps the horizontal one: right and centred becomes
            // right and top.
            text->alignment = (text->alignment & ~Qt::AlignVCenter) | Qt::AlignTop;
        }
}

// The outline text of the journal repeats this name as a literal, so a change here must be made
// there as well.
const QString KJournalSet = QStringLiteral("Jnl_ReportLines");

std::map<QString, TRecordDataset<TJournalReportRow>::TGetter> JournalFields()
{
    using R = TJournalReportRow;
    // The keys are the names used in the layout's brackets. EntryDay and EntryDayText are derived
    // from EntryDate: the first is the date that separates the groups, the second its text for the
    // outline.
    return {
        {QStringLiteral("EntryDate"), [](const R &r) { return ReportDateValue(r.EntryDate); }},
        {QStringLiteral("VoucherNr"), [](const R &r) { return QVariant(r.VoucherNr); }},
        {QStringLiteral("Description"), [](const R &r) { return QVariant(r.Description); }},
        {QStringLiteral("DebitCredit"), [](const R &r) { return QVariant(r.DebitCredit); }},
        {QStringLiteral("AccountingName"), [](const R &r) { return QVariant(r.AccountingName); }},
        {QStringLiteral("Payment"), [](const R &r) { return QVariant(r.Payment); }},
        {QStringLiteral("EntryDay"), [](const R &r) { return QVariant(QDateFromDate(r.EntryDate)); }},
        {QStringLiteral("EntryDayText"),
         [](const R &r) { return QVariant(QDateFromDate(r.EntryDate).toString(QStringLiteral("dd.MM.yyyy"))); }},
    };
}

// The ledger's layout writes this name out in its field expressions, so both must stay the same.
const QString KLedgerSet = QStringLiteral("Lg_ReportLines");

// A balance the account's side has not got is given as 0.
QVariant LedgerBalance(const std::optional<double> &value)
{
    // A zero lets the column sums take in such a row without changing the total. The cell itself
    // is hidden by the ledger's beforePrint handler, so the zero isn't printed.
    return QVariant(value.value_or(0));
}

std::map<QString, TRecordDataset<TLedgerRow>::TGetter> LedgerFields()
{
    using R = TLedgerRow;
    // The amounts are passed on as numbers, which the column sums and the number format need.
    return {
        {QStringLiteral("AccountId"), [](const R &r) { return QVariant(r.AccountId); }},
        {QStringLiteral("AccountName"), [](const R &r) { return QVariant(r.AccountName); }},
        {QStringLiteral("DebitInitBal"), [](const R &r) { return LedgerBalance(r.DebitInitBal); }},
        {QStringLiteral("CreditInitBal"), [](const R &r) { return LedgerBalance(r.CreditInitBal); }},
        {QStringLiteral("DebitPayments"), [](const R &r) { return QVariant(r.DebitPayments); }},
        {QStringLiteral("CreditPayments"), [](const R &r) { return QVariant(r.CreditPayments); }},
        {QStringLiteral("DebitFinalBal"), [](const R &r) { return LedgerBalance(r.DebitFinalBal); }},
        {QStringLiteral("CreditFinalBal"), [](const R &r) { return LedgerBalance(r.CreditFinalBal); }},
    };
}

// Also written out in the outline and group header expressions of the movements report.
const QString KMovementsSet = QStringLiteral("AM_ReportLines");

std::map<QString, TRecordDataset<TMovementRow>::TGetter> MovementFields()
{
    using R = TMovementRow;
    // The amounts are texts with a line per posting, so this dataset offers nothing to sum.
    return {
        {QStringLiteral("AccountId"), [](const R &r) { return QVariant(r.AccountId); }},
        {QStringLiteral("AccountName"), [](const R &r) { return QVariant(r.AccountName); }},
        {QStringLiteral("EntryDate"), [](const R &r) { return ReportDateValue(r.EntryDate); }},
        {QStringLiteral("VoucherNr"), [](const R &r) { return QVariant(r.VoucherNr); }},
        {QStringLiteral("Description"), [](const R &r) { return QVariant(r.Description); }},
        {QStringLiteral("ContraAccount"), [](const R &r) { return QVariant(r.ContraAccount); }},
        {QStringLiteral("DebitPayment"), [](const R &r) { return QVariant(r.DebitPayment); }},
        {QStringLiteral("CreditPayment"), [](const R &r) { return QVariant(r.CreditPayment); }},
        {QStringLiteral("Balance"), [](const R &r) { return QVariant(r.Balance); }},
    };
}

} // namespace

TJournalReport::TJournalReport(const std::vector<TJournalReportRow> &rows, const TAccountingReportHeader &header)
    : FLines(KJournalSet, rows, JournalFields())
{
    AddAccountingPageHeader(Report, Report.name, header);
    // Titles and fields share their left edges (0, 19, 37, 61, 112, 145) and must be moved
    // together. The debit and credit titles at 112 and 128 stand over a single field, DebitCredit,
    // in which three spaces separate the two account numbers.
    AddColumnTitles(Report, 10,
                    {{"MemoDateTitle", 0, 4.5, 18, QStringLiteral("Dátum"), false},
                     {"MemoVoucherNrTitle", 19, 0, 17, QStringLiteral(" Číslo"), false},
                     {"MemoVoucherNrTitle2", 19, 4.5, 17, QStringLiteral(" dokladu"), false},
                     {"MemoPaymentTitle", 37, 4.5, 22, QStringLiteral("    Suma"), true},
                     {"MemoDescriptionTitle", 61, 4.5, 50, QStringLiteral("Popis operácie"), false},
                     {"MemoDebitTitle", 112, 0, 15, QStringLiteral("Účet"), false},
                     {"MemoDebitTitle2", 112, 4.5, 15, QStringLiteral("MD"), false},
                     {"MemoCreditTitle", 128, 0, 15, QStringLiteral("Účet"), false},
                     {"MemoCreditTitle2", 128, 4.5, 15, QStringLiteral("Dal"), false},
                     {"MemoAccountingNameTitle", 145, 4.5, 45, QStringLiteral("Popis zaúčtovania"), false}});

    auto &md = Report.AddMasterData(QStringLiteral("mdReportLines"), 4.5, FLines);
    // DebitCredit sets the height, so a row with three postings becomes three lines tall.
    AddBackground(md, KJournalSet, "DebitCredit", 4.5);
    AddField(md, KJournalSet, "EntryDate", {0, 0, 18, 4.5}).DateFormat(QStringLiteral("dd.mm.yyyy"));
    AddField(md, KJournalSet, "VoucherNr", {19, 0, 17, 4.5});
    AddField(md, KJournalSet, "Payment", {37, 0, 22, 4.5}).Align(Qt::AlignRight | Qt::AlignTop);
    AddField(md, KJournalSet, "Description", {61, 0, 50, 4.5});
    // Without wrapping a posting takes exactly one line. A wrapped one would push the following
    // postings below their amounts in the Payment column.
    AddField(md, KJournalSet, "DebitCredit", {112, 0, 32, 4.5}).wordWrap = false;
    AddField(md, KJournalSet, "AccountingName", {145, 0, 45, 4.5});
    // Comes after the last field, so the texts of the band share one size and start at the top.
    AlignRowTexts(md);

    // An outline entry per day, with no band of its own to see.
    TReportGroup &days = Report.AddGroup(md, QStringLiteral("grphdrEntryDate"), 0, QStringLiteral("EntryDay"));
    // The group changes with EntryDay while the outline shows EntryDayText, such as 05.03.2008.
    // The header's height is 0, so the group adds an outline entry without taking room on the
    // page.
    days.header->outlineText = QStringLiteral("[Jnl_ReportLines.EntryDayText]");
}

TPreparedReport TJournalReport::Prepare()
{
    return Report.Prepare();
}

// FRows and FLines are made from the same rows, so a row number of the dataset is also an index
// into FRows; the handler at the end of the constructor depends on that. The column titles are
// built here and not by AddColumnTitles, since they need centred headings over pairs of columns.
TLedgerReport::TLedgerReport(const std::vector<TLedgerRow> &rows, const TAccountingReportHeader &header)
    : FRows(rows), FLines(KLedgerSet, rows, LedgerFields())
{
    AddAccountingPageHeader(Report, Report.name, header);
    // Six columns of 20 from 70 on end at 190, the full printable width. A change to one of these
    // values must keep that sum.
    constexpr double amountsLeft = 70, amountWidth = 20;
    // Column 3 at top 5 gives a cell from 130 to 150. Titles, values and totals take their
    // position from here, which keeps them under one another.
    const auto amountAt = [](int column, double top) {
        return QRectF(amountsLeft + column * amountWidth, top, amountWidth, 4.5);
    };
    auto &columns = Report.AddBand(TBandKind::ColumnHeader, QStringLiteral("ColumnHeader1"), 14);
    const auto title = [&](const char *name, const QRectF &rect, const QString &text, Qt::Alignment align) {
        columns.AddText(QString::fromLatin1(name), rect, text).Bold().FontSize(8).Align(align);
    };
    title("MemoAccountIdTitle", {0, 4.5, 16, 4.5}, QStringLiteral("Číslo"), Qt::AlignLeft | Qt::AlignVCenter);
    title("MemoAccountIdTitle2", {0, 9, 16, 4.5}, QStringLiteral("účtu"), Qt::AlignLeft | Qt::AlignVCenter);
    title("MemoAccountNameTitle", {17, 9, 52, 4.5}, QStringLiteral("Názov účtu"), Qt::AlignLeft | Qt::AlignVCenter);
    const QString groups[] = {QStringLiteral("Začiatočný zostatok"), QStringLiteral("Obraty za obdobie"),
                              QStringLiteral("Konečný zostatok")};
    // For g = 1 the heading spans 110 to 150, with MD in column 2 at 110 and Dal in column 3 at
    // 130.
    for (int g = 0; g < 3; ++g) {
        // The temporary byte array lives until the end of the whole call, and title turns the name
        // into a QString within it, so the pointer stays valid long enough.
        title(QStringLiteral("MemoGroupTitle%1").arg(g + 1).toLatin1().constData(),
              {amountsLeft + 2 * g * amountWidth, 0, 2 * amountWidth, 4.5}, groups[g], Qt::AlignCenter);
        title(QStringLiteral("MemoDebitTitle%1").arg(g + 1).toLatin1().constData(), amountAt(2 * g, 9),
              QStringLiteral("MD"), KAccRight);
        title(QStringLiteral("MemoCreditTitle%1").arg(g + 1).toLatin1().constData(), amountAt(2 * g + 1, 9),
              QStringLiteral("Dal"), KAccRight);
    }
    columns.AddLine(QStringLiteral("LineColumns"), {0, 13.5, KAccWidth, 0}).width = 0.5;
    auto &footer = Report.AddBand(TBandKind::ColumnFooter, QStringLiteral("ColumnFooter1"), 1);
    footer.AddLine(QStringLiteral("LineClosing"), {0, 0.5, KAccWidth, 0}).width = 0.5;

    // An account takes two lines in a band of 10: number and name at 0.5, the six amounts at 5.
    // The name can therefore run across the full width.
    auto &md = Report.AddMasterData(QStringLiteral("mdReportLines"), 10, FLines);
    md.AddText(QStringLiteral("MemoAccountId"), {0, 0.5, 16, 4.5}, QStringLiteral("[Lg_ReportLines.AccountId]")).Bold();
    md.AddText(QStringLiteral("MemoAccountName"), {17, 0.5, KAccWidth - 17, 4.5},
               QStringLiteral("[Lg_ReportLines.AccountName]"))
        .Bold();
    // Printed once after the last account, with a total under each amount column.
    auto &summary = Report.AddBand(TBandKind::Summary, QStringLiteral("ReportSummary1"), 7);
    summary.AddLine(QStringLiteral("LineTotal"), {0, 0.5, KAccWidth, 0}).width = 0.4;
    summary.AddText(QStringLiteral("MemoTotalTitle"), {17, 1.5, 40, 4.5}, QStringLiteral("SPOLU")).Bold();
    // The order is that of the columns from left to right, and the indexes used in beforePrint
    // refer to it as well.
    const char *fields[] = {"DebitInitBal",   "CreditInitBal", "DebitPayments",
                            "CreditPayments", "DebitFinalBal", "CreditFinalBal"};
    // Keeps the cells' addresses for the handler below; the objects themselves belong to the band.
    std::vector<TReportText *> values;
    for (int c = 0; c < 6; ++c) {
        const QString field = QString::fromLatin1(fields[c]);
        values.push_back(&md.AddText(QStringLiteral("Memo") + field, amountAt(c, 5),
                                     QStringLiteral("[Lg_ReportLines.") + field + ']')
                              .Format(KAccAmount)
                              .FontSize(8)
                              .Align(KAccRight));
        // Creates a sum such as SumDebitInitBal over the data band, and the summary text reads it
        // back by that name in brackets.
        Report.AddSum(QStringLiteral("Sum") + field, md, field);
        summary
            .AddText(QStringLiteral("MemoTotal") + field, amountAt(c, 1.5),
                     QStringLiteral("[Sum") + field + QStringLiteral("]"))
            .Format(KAccAmount)
            .FontSize(8)
            .Bold()
            .Align(KAccRight);
    }
    // Runs before each account is printed. The vector is captured by copy because the local one
    // ends with the constructor. The captured this means that the report object must stay where it
    // was built until Prepare has finished.
    md.beforePrint = [this, values](TReportBand &) {
        const TLedgerRow &row = FRows[FLines.Row()];
        // Visibility is set for both sides on every row, since a cell hidden for one account would
        // otherwise stay hidden for the next. Indexes 2 and 3 are left out because turnovers are
        // plain numbers and have no empty state.
        values[0]->visible = row.DebitInitBal.has_value();
        values[1]->visible = row.CreditInitBal.has_value();
        values[4]->visible = row.DebitFinalBal.has_value();
        values[5]->visible = row.CreditFinalBal.has_value();
    };
}

TPreparedReport TLedgerReport::Prepare()
{
    return Report.Prepare();
}

// A row stands for one journal line as seen from one account, and the account itself is named in
// the group header rather than in the row.
TAccountMovementsReport::TAccountMovementsReport(const std::vector<TMovementRow> &rows,
                                                 const TAccountingReportHeader &header)
    : FLines(KMovementsSet, rows, MovementFields())
{
    AddAccountingPageHeader(Report, Report.name, header);
    // The titles repeat the left edges of the fields below. The three amount columns are 24 wide
    // and the last, from 166, ends at 190.
    AddColumnTitles(Report, 10,
                    {{"MemoDateTitle", 0, 4.5, 18, QStringLiteral("Dátum "), false},
                     {"MemoVoucherNrTitle", 19, 0, 17, QStringLiteral("Číslo"), false},
                     {"MemoVoucherNrTitle2", 19, 4.5, 17, QStringLiteral("dokladu"), false},
                     {"MemoDescriptionTitle", 37, 4.5, 62, QStringLiteral("Popis operácie"), false},
                     {"MemoContraTitle", 100, 4.5, 16, QStringLiteral("Protiúčet"), false},
                     {"MemoDebitTitle", 117, 0, 24, QStringLiteral("Suma"), true},
                     {"MemoDebitTitle2", 117, 4.5, 24, QStringLiteral("MD "), true},
                     {"MemoCreditTitle", 142, 0, 24, QStringLiteral("  Suma"), true},
                     {"MemoCreditTitle2", 142, 4.5, 24, QStringLiteral("  Dal "), true},
                     {"MemoBalanceTitle", 166, 4.5, 24, QStringLiteral("Zostatok "), true}});

    auto &md = Report.AddMasterData(QStringLiteral("mdReportLines"), 4.5, FLines);
    // ContraAccount has one entry per posting, so it gives the row its height.
    AddBackground(md, KMovementsSet, "ContraAccount", 4.5);
    AddField(md, KMovementsSet, "EntryDate", {0, 0, 18, 4.5}).DateFormat(QStringLiteral("dd.mm.yyyy"));
    AddField(md, KMovementsSet, "VoucherNr", {19, 0, 17, 4.5});
    AddField(md, KMovementsSet, "Description", {37, 0, 62, 4.5});
    AddField(md, KMovementsSet, "ContraAccount", {100, 0, 16, 4.5});
    // KAccRight would centre the text vertically; AlignRowTexts below turns that into the top and
    // leaves the right alignment as it is.
    AddField(md, KMovementsSet, "DebitPayment", {117, 0, 24, 4.5}).Align(KAccRight);
    AddField(md, KMovementsSet, "CreditPayment", {142, 0, 24, 4.5}).Align(KAccRight);
    AddField(md, KMovementsSet, "Balance", {166, 0, 24, 4.5}).Align(KAccRight);
    // Affects the data band only, so the group header added next keeps its own font size.
    AlignRowTexts(md);

    // Relies on BuildMovementRows, which returns the rows of an account next to each other and in
    // order of account number.
    TReportGroup &account = Report.AddGroup(md, QStringLiteral("grphdrAccount"), 7, QStringLiteral("AccountId"));
    // The number and name are evaluated for the group, giving one outline entry per account.
    account.header->outlineText = QStringLiteral("[AM_ReportLines.AccountId]  [AM_ReportLines.AccountName]");
    account.header
        ->AddText(QStringLiteral("MemoAccountId"), {0, 1.5, 16, 5}, QStringLiteral("[AM_ReportLines.AccountId]"))
        .Bold();
    account.header
        ->AddText(QStringLiteral("MemoAccountName"), {17, 1.5, KAccWidth - 17, 5},
                  QStringLiteral("[AM_ReportLines.AccountName]"))
        .Bold();
}

TPreparedReport TAccountMovementsReport::Prepare()
{
    return Report.Prepare();
}
