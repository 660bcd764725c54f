/*
 * Collects the data of the money journal and lays it out as one landscape report.
 * BuildMoneyJournalData fills the bank and cash lines and the service pages that the choice asks
 * for; PrepareMoneyJournal then prepares each page group as a report of its own, and JoinSections
 * puts them together. Because the total page count is known only after joining, the page headers
 * carry marks that JoinSections replaces with numbers. Column names, dataset fields and sums are
 * tied together by strings, so a renamed field has to change in each place that spells it.
 */
#include "bookkeeping/reports/MoneyJournalReport.h"

#include "core/base/StringTable.h"
#include "core/report/PreparedReport.h"
#include "core/report/Report.h"
#include "core/report/ReportPageHeader.h"

#include <algorithm>

namespace {
// Millimetres across the printable width of A4 landscape.
constexpr double KMjWidth = 277;
// Widths and heights in millimetres. The description column and the service columns get what these
// leave of KMjWidth, so widening one of them narrows the others.
constexpr double KMjLineNrWidth = 10;
constexpr double KMjServiceMaxWidth = 33;
constexpr double KMjAmountWidth = 20.5;
constexpr double KMjRowHeight = 4.5;
// These marks must come through TReport::Prepare unchanged, since JoinSections searches the
// prepared texts for them. They therefore must not match a dataset field or a sum name.
const QString KMjPageMark = QStringLiteral("[MjPageNr]");
const QString KMjPagesMark = QStringLiteral("[MjPageCount]");

// An empty amount becomes a null QVariant, which keeps "no amount" distinct from a real zero.
QVariant OptionalAmount(const std::optional<double> &amount)
{
    return amount ? QVariant(*amount) : QVariant();
}

// The page header of every page: title, association, period, page,
// address and the filter line.
void AddMoneyJournalHeader(TReport &report, const QString &title, const TMoneyJournalHeader &header,
                           const QString &filterName)
{
    auto &band = AddTitledPageHeader(report, title, header.FocName,
                                     {QStringLiteral("Účt. obdobie:  ") + header.Period,
                                      QStringLiteral("Strana ") + KMjPageMark + QStringLiteral(" / ") + KMjPagesMark},
                                     header.Filter.isEmpty() ? 30 : 36);
    band.AddText(QStringLiteral("MemoFocAddress"), {0, 17, 120, 13}, header.FocAddress).FontSize(7);
    if (!header.Filter.isEmpty())
        band.AddText(filterName, {0, 30, KMjWidth, 5}, header.Filter).Bold().Align(Qt::AlignCenter);
}

using TLineSet = TRecordDataset<TMoneyJournalLine>;

// The keys are the names used in the [BE_ReportLines.…] texts and in the fields array of
// PrepareBankCashPage. A new column needs an entry here as well as there.
std::map<QString, TLineSet::TGetter> MoneyJournalLineFields()
{
    using L = TMoneyJournalLine;
    return {
        {QStringLiteral("LineNr"), [](const L &l) { return QVariant(QString::number(l.LineNr)); }},
        {QStringLiteral("EntryDate"), [](const L &l) { return ReportDateValue(l.EntryDate); }},
        {QStringLiteral("VoucherNr"), [](const L &l) { return QVariant(l.VoucherNr); }},
        {QStringLiteral("Description"), [](const L &l) { return QVariant(l.Description); }},
        {QStringLiteral("BankIncome"), [](const L &l) { return OptionalAmount(l.BankIncome); }},
        {QStringLiteral("BankExpense"), [](const L &l) { return OptionalAmount(l.BankExpense); }},
        {QStringLiteral("BankBalance"), [](const L &l) { return OptionalAmount(l.BankBalance); }},
        {QStringLiteral("CashIncome"), [](const L &l) { return OptionalAmount(l.CashIncome); }},
        {QStringLiteral("CashExpense"), [](const L &l) { return OptionalAmount(l.CashExpense); }},
        {QStringLiteral("CashBalance"), [](const L &l) { return OptionalAmount(l.CashBalance); }},
        {QStringLiteral("TransitIncome"), [](const L &l) { return OptionalAmount(l.TransitIncome); }},
        {QStringLiteral("TransitExpense"), [](const L &l) { return OptionalAmount(l.TransitExpense); }},
    };
}

// Shared look of the column titles. The text item is returned so that a caller can style it
// further.
TReportText &AddTitle(TReportBand &band, const QString &name, const QRectF &rect, const QString &text)
{
    return band.AddText(name, rect, text).Bold().FontSize(7).Framed().Align(Qt::AlignCenter);
}

// Lays out the bank, cash and third-group page. The titles, the data cells and the sums are added
// to three different bands but use the same left edges and widths, which is what keeps the columns
// aligned.
TPreparedReport PrepareBankCashPage(const TMoneyJournalData &data, const TMoneyJournalHeader &header, QDate printDate)
{
    TReport report(header.BookName);
    report.page.landscape = true;
    report.printDate = printDate;
    TLineSet lines(QStringLiteral("BE_ReportLines"), data.Lines, MoneyJournalLineFields());
    AddMoneyJournalHeader(report, header.BookName, header, QStringLiteral("MemoBankCashFilter"));

    constexpr double voucherLeft = KMjLineNrWidth, voucherWidth = 22;
    constexpr double dateLeft = voucherLeft + voucherWidth, dateWidth = 12;
    constexpr double descriptionLeft = dateLeft + dateWidth;
    // The eight amount columns are set from the right edge: 277 - 8 * 20.5 = 113. The description
    // starts at 10 + 22 + 12 = 44 and so gets the remaining 69 mm.
    constexpr double amountsLeft = KMjWidth - 8 * KMjAmountWidth;
    auto &columns = report.AddBand(TBandKind::ColumnHeader, QStringLiteral("ColumnHeader1"), 10);
    AddTitle(columns, QStringLiteral("MemoLineNrTitle"), {0, 0, KMjLineNrWidth, 10}, QStringLiteral("Por. číslo"));
    AddTitle(columns, QStringLiteral("MemoVoucherTitle"), {voucherLeft, 0, voucherWidth, 10},
             QStringLiteral("Doklad číslo"));
    AddTitle(columns, QStringLiteral("MemoDateTitle"), {dateLeft, 0, dateWidth, 10}, QStringLiteral("Dátum"));
    AddTitle(columns, QStringLiteral("MemoDescriptionTitle"), {descriptionLeft, 0, amountsLeft - descriptionLeft, 10},
             QStringLiteral("Popis operácie"));
    const QString groups[] = {QStringLiteral("Bankové účty"), QStringLiteral("Pokladňa"), header.ThirdGroup};
    const char *groupNames[] = {"MemoBankTitle", "MemoCashTitle", "MemoTransitOrInternal"};
    // The order is the column order on paper, and the loops below compute positions from the
    // index. Indexes 2 and 5 are the balances, which the cell loop treats differently.
    const char *fields[] = {"BankIncome",  "BankExpense", "BankBalance",   "CashIncome",
                            "CashExpense", "CashBalance", "TransitIncome", "TransitExpense"};
    for (int g = 0; g < 3; ++g) {
        // The third group has no balance, so it spans two columns. The groups start at 113, 174.5
        // and 236 mm, and the last one ends at 236 + 41 = 277, the full width.
        const int count = g < 2 ? 3 : 2;
        AddTitle(columns, QString::fromLatin1(groupNames[g]),
                 {amountsLeft + 3 * g * KMjAmountWidth, 0, count * KMjAmountWidth, 5}, groups[g]);
        const QString sub[] = {QStringLiteral("Príjem"), QStringLiteral("Výdavok"), QStringLiteral("Zostatok")};
        // 3 * g + k is the index into fields and also the column position: g = 1, k = 2 gives 5,
        // CashBalance. This works because the groups before the last have exactly three columns.
        for (int k = 0; k < count; ++k)
            AddTitle(columns, QStringLiteral("Memo%1Title").arg(QString::fromLatin1(fields[3 * g + k])),
                     {amountsLeft + (3 * g + k) * KMjAmountWidth, 5, KMjAmountWidth, 5}, sub[k]);
    }

    auto &md = report.AddMasterData(QStringLiteral("mdReportLines"), KMjRowHeight, lines);
    md.AddText(QStringLiteral("MemoLineNr"), {0, 0, KMjLineNrWidth, KMjRowHeight},
               QStringLiteral("[BE_ReportLines.LineNr]"))
        .FontSize(7)
        .Framed()
        .Align(Qt::AlignRight | Qt::AlignVCenter);
    md.AddText(QStringLiteral("MemoVoucherNr"), {voucherLeft, 0, voucherWidth, KMjRowHeight},
               QStringLiteral("[BE_ReportLines.VoucherNr]"))
        .FontSize(7)
        .Framed();
    md.AddText(QStringLiteral("MemoEntryDate"), {dateLeft, 0, dateWidth, KMjRowHeight},
               QStringLiteral("[BE_ReportLines.EntryDate]"))
        .FontSize(7)
        .Framed()
        .DateFormat(QStringLiteral("dd.mm."));
    md.AddText(QStringLiteral("MemoDescription"), {descriptionLeft, 0, amountsLeft - descriptionLeft, KMjRowHeight},
               QStringLiteral("[BE_ReportLines.Description]"))
        .FontSize(7)
        .Framed();
    auto &summary = report.AddBand(TBandKind::Summary, QStringLiteral("ReportSummary1"), 6);
    summary.AddText(QStringLiteral("MemoTotal"), {0, 0, amountsLeft, 6}, QStringLiteral("CELKOM"))
        .Bold()
        .Framed()
        .Align(Qt::AlignRight | Qt::AlignVCenter);
    // One pass per column adds its data cell and its summary cell, so both take their position
    // from the same k.
    for (int k = 0; k < 8; ++k) {
        const QString field = QString::fromLatin1(fields[k]);
        const bool balance = k == 2 || k == 5;
        auto &cell = md.AddText(QStringLiteral("Memo") + field,
                                {amountsLeft + k * KMjAmountWidth, 0, KMjAmountWidth, KMjRowHeight},
                                QStringLiteral("[BE_ReportLines.%1]").arg(field))
                         .FontSize(7)
                         .Framed()
                         .Format(QStringLiteral("%2.2n"))
                         .Align(Qt::AlignRight | Qt::AlignVCenter);
        // A zero income or expense prints blank, but a zero balance is a real result and is
        // printed.
        cell.hideZeros = !balance;
        // Adding up running balances would give a meaningless number, so the summary gets an empty
        // framed cell there, which keeps the row's frame unbroken.
        if (balance) {
            summary
                .AddText(QStringLiteral("MemoSum") + field, {amountsLeft + k * KMjAmountWidth, 0, KMjAmountWidth, 6},
                         {})
                .Framed();
            continue;
        }
        // The sum's name must equal the one in the summary text: BankIncome is registered as
        // SumBankIncome and printed by [SumBankIncome].
        report.AddSum(QStringLiteral("Sum") + field, md, field);
        summary
            .AddText(QStringLiteral("MemoSum") + field, {amountsLeft + k * KMjAmountWidth, 0, KMjAmountWidth, 6},
                     QStringLiteral("[Sum%1]").arg(field))
            .Bold()
            .FontSize(7)
            .Framed()
            .Format(QStringLiteral("%2.2n"))
            .Align(Qt::AlignRight | Qt::AlignVCenter);
    }
    return report.Prepare();
}

using TServiceSet = TRecordDataset<TServicePageLine>;

// Defines Payment1 up to Payment plus the column limit, even if a page uses fewer. The names count
// from 1 and the array from 0, so Payment1 reads Payment[0].
std::map<QString, TServiceSet::TGetter> ServicePageFields()
{
    std::map<QString, TServiceSet::TGetter> fields{
        {QStringLiteral("LineNr"), [](const TServicePageLine &l) { return QVariant(QString::number(l.LineNr)); }}};
    for (size_t k = 0; k < KServiceColumnsPerPage; ++k)
        fields[QStringLiteral("Payment%1").arg(k + 1)] = [k](const TServicePageLine &l) {
            return QVariant(l.Payment[k]);
        };
    return fields;
}

// An income or expense page of the services; pageIndex counts from 0.
TPreparedReport PrepareServicePage(const TMoneyJournalData &data, const TMoneyJournalData::TServicePage &page,
                                   bool income, int pageIndex, const TMoneyJournalHeader &header, QDate printDate)
{
    // The kind and the page number go into the names of the dataset, bands and texts, which keeps
    // them distinct between pages: the second expense page reads from BE_Expense2.
    const QString kind = income ? QStringLiteral("Inc") : QStringLiteral("Exp");
    const QString number = QString::number(pageIndex + 1);
    QString title =
        header.BookName + (income ? QStringLiteral(" - Príjmy služieb") : QStringLiteral(" - Výdavky služieb"));
    // The first page has the plain title; pageIndex 1 adds " (2)".
    if (pageIndex > 0)
        title += QStringLiteral(" (%1)").arg(pageIndex + 1);
    TReport report(title);
    report.page.landscape = true;
    report.printDate = printDate;
    const QString set = (income ? QStringLiteral("BE_Income") : QStringLiteral("BE_Expense")) + number;
    TServiceSet lines(set, page.Lines, ServicePageFields());
    AddMoneyJournalHeader(report, title, header,
                          (income ? QStringLiteral("MemoIncome") : QStringLiteral("MemoExpense")) + number +
                              QStringLiteral("Filter"));
    auto &columns = report.AddBand(TBandKind::ColumnHeader, QStringLiteral("ColumnHeader1"), 10);
    AddTitle(columns, QStringLiteral("Memo%1LineNrTitle").arg(kind), {0, 0, KMjLineNrWidth, 10},
             QStringLiteral("Por. číslo"));
    auto &md = report.AddMasterData((income ? QStringLiteral("mdIncome") : QStringLiteral("mdExpense")) + number,
                                    KMjRowHeight, lines);
    md.AddText(QStringLiteral("Memo%1LineNr").arg(kind), {0, 0, KMjLineNrWidth, KMjRowHeight},
               QStringLiteral("[%1.LineNr]").arg(set))
        .FontSize(7)
        .Framed()
        .Align(Qt::AlignRight | Qt::AlignVCenter);
    auto &summary = report.AddBand(TBandKind::Summary, QStringLiteral("ReportSummary1"), 6);
    summary.AddText(QStringLiteral("Memo%1Total").arg(kind), {0, 0, KMjLineNrWidth, 6}, QStringLiteral("Spolu"))
        .Bold()
        .FontSize(7)
        .Framed();
    // Up to eight columns get the full 33 mm, as 8 * 33 = 264 fits into the 267 mm beside the line
    // number. Nine columns shrink to 267 / 9, about 29.7 mm each. A page without columns, as made
    // when there are no services, must not reach the division.
    const double width = page.Columns > 0 ? std::min(KMjServiceMaxWidth, (KMjWidth - KMjLineNrWidth) / page.Columns)
                                          : KMjServiceMaxWidth;
    const QString memo = income ? QStringLiteral("memInc") : QStringLiteral("memExp");
    for (int k = 0; k < page.Columns; ++k) {
        // nr serves to make names unique and is not the service's position. It starts from the
        // column limit, while pages may hold fewer: were the limit 12 and 15 services split 8 and
        // 7, the second page would start at nr 13 although its first service is the ninth.
        const int nr = pageIndex * KServiceColumnsPerPage + k + 1;
        const double left = KMjLineNrWidth + k * width;
        const QString field = QStringLiteral("Payment%1").arg(k + 1);
        // The service comes from FirstService + k, unchecked, so the page's range has to lie
        // within data.Services. BuildMoneyJournalData ensures this by deriving both from the same
        // list.
        AddTitle(columns, memo + QStringLiteral("Title%1").arg(nr), {left, 0, width, 10},
                 data.Services[static_cast<size_t>(page.FirstService + k)].Name);
        // Zeros are hidden, so an entry without a payment for this service shows an empty cell
        // while its line number still prints.
        md.AddText((income ? QStringLiteral("memIncome") : QStringLiteral("memExpense")) + QString::number(nr),
                   {left, 0, width, KMjRowHeight}, QStringLiteral("[%1.%2]").arg(set, field))
            .FontSize(7)
            .Framed()
            .Format(QStringLiteral("%2.2n"))
            .Align(Qt::AlignRight | Qt::AlignVCenter)
            .hideZeros = true;
        // Registered and printed under the same name, for example SumInc3 for the third income
        // column; field ties the sum to the data column above it.
        const QString sum = QStringLiteral("Sum%1%2").arg(kind).arg(nr);
        report.AddSum(sum, md, field);
        summary.AddText(memo + QStringLiteral("Sum%1").arg(nr), {left, 0, width, 6}, QStringLiteral("[%1]").arg(sum))
            .Bold()
            .FontSize(7)
            .Framed()
            .Format(QStringLiteral("%2.2n"))
            .Align(Qt::AlignRight | Qt::AlignVCenter);
    }
    return report.Prepare();
}

// The sections one after the other, numbered across all their pages.
TPreparedReport JoinSections(std::vector<TPreparedReport> sections, const QString &name)
{
    // Takes the sections by value so that their pages can be moved instead of copied.
    TPreparedReport joined;
    joined.name = name;
    joined.landscape = true;
    for (TPreparedReport &section : sections) {
        joined.pageSize = section.pageSize;
        // Outline entries are shifted before this section's pages are appended, while PageCount
        // still gives the pages ahead of it. After a section of 3 pages, an entry for page 0
        // becomes page 3. Swapping the two loops would shift the entries by the section's own
        // length too.
        for (TOutlineEntry entry : section.outline) {
            entry.page += joined.PageCount();
            joined.outline.push_back(entry);
        }
        for (TPreparedPage &page : section.pages)
            joined.pages.push_back(std::move(page));
    }
    // Has to wait until the pages of all sections are in, otherwise the total would be too small.
    const QString count = QString::number(joined.PageCount());
    // The page count mark is replaced just in texts that also contain the page number mark, so the
    // two must stay in one text item as the page header has them.
    for (int p = 0; p < joined.PageCount(); ++p)
        for (TPreparedItem &item : joined.pages[static_cast<size_t>(p)].items)
            if (item.text.contains(KMjPageMark))
                item.text = item.text.replace(KMjPageMark, QString::number(p + 1)).replace(KMjPagesMark, count);
    return joined;
}
} // namespace

// The dialog uses BookName as its title before a report exists; PrepareReport later starts from
// the same header and fills in the association, period and filter.
TMoneyJournalHeader MoneyJournalTitles(TBookkeeping mode)
{
    TMoneyJournalHeader header;
    const bool single = mode == TBookkeeping::SingleEntry;
    header.BookName = single ? SSingleEntryBook : SDoubleEntryBook;
    header.ThirdGroup = single ? QStringLiteral("Priebežné položky") : QStringLiteral("Interné doklady");
    return header;
}

TMoneyJournalData BuildMoneyJournalData(const std::vector<TBookEntryRec> &entries,
                                        const std::vector<TBankAccountRec> &bankAccounts,
                                        const std::vector<TServicePaymentRec> &splits, const TServiceList &services,
                                        const TMoneyJournalSelection &selection, TMoneyJournalChoice choice)
{
    // Built once from the splits and shared by the filter checks and the service columns of each
    // page.
    const TSplitIndex index(splits);
    TMoneyJournalData data;
    data.Services = services;
    data.WithBankCash = choice == TMoneyJournalChoice::All || choice == TMoneyJournalChoice::BankCash;
    if (data.WithBankCash)
        data.Lines = BuildMoneyJournalLines(entries, bankAccounts, index, selection);
    // Income and expense go through the same steps and differ in the flag and the target list. A
    // single-kind choice skips the other kind, and BankCash skips both, leaving the page lists
    // empty.
    for (const bool income : {true, false}) {
        if (choice != TMoneyJournalChoice::All &&
            choice != (income ? TMoneyJournalChoice::Income : TMoneyJournalChoice::Expense))
            continue;
        // Running index of the page's first service: pages of 8 and 7 columns start at 0 and 8.
        // With no services there is still one page, with zero columns and the line numbers.
        int first = 0;
        for (const int columns : ServicePageColumns(static_cast<int>(services.size()))) {
            (income ? data.IncomePages : data.ExpensePages)
                .push_back({first, columns,
                            BuildServicePageLines(entries, index, services, first, columns, income, selection)});
            first += columns;
        }
    }
    return data;
}

TPreparedReport PrepareMoneyJournal(const TMoneyJournalData &data, const TMoneyJournalHeader &header, QDate printDate)
{
    // The order of adding is the printed order: bank and cash, income, expense. Data without any
    // of these gives a joined report with no pages.
    std::vector<TPreparedReport> sections;
    if (data.WithBankCash)
        sections.push_back(PrepareBankCashPage(data, header, printDate));
    for (size_t p = 0; p < data.IncomePages.size(); ++p)
        sections.push_back(PrepareServicePage(data, data.IncomePages[p], true, static_cast<int>(p), header, printDate));
    for (size_t p = 0; p < data.ExpensePages.size(); ++p)
        sections.push_back(
            PrepareServicePage(data, data.ExpensePages[p], false, static_cast<int>(p), header, printDate));
    return JoinSections(std::move(sections), header.BookName);
}
