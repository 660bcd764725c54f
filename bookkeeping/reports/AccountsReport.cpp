/*
 * Lays out the printed chart of accounts on a 190 mm wide page and binds it to the rows. The
 * constructor builds all bands up front: page header, column titles, one data band over the
 * dataset A_ReportLines, optional group headers and the closing line. Texts in square brackets
 * name a dataset field or a report variable, so their values come in when Prepare runs the
 * finished layout, not while it is built.
 */
#include "bookkeeping/reports/AccountsReport.h"

#include "core/report/PreparedReport.h"

namespace {

// Maps the field names to getters on a row. The same spelling is used in the bracketed texts, the
// group keys and the line callback, so renaming a field means changing it there too. FirstOfClass
// is not printed; it steers the line above the row.
std::map<QString, TRecordDataset<TAccountReportRow>::TGetter> LineFields()
{
    return {
        {QStringLiteral("AccountClassId"), [](const TAccountReportRow &r) { return QVariant(r.AccountClassId); }},
        {QStringLiteral("AccountClassName"), [](const TAccountReportRow &r) { return QVariant(r.AccountClassName); }},
        {QStringLiteral("AccountGroupId"), [](const TAccountReportRow &r) { return QVariant(r.AccountGroupId); }},
        {QStringLiteral("AccountGroupName"), [](const TAccountReportRow &r) { return QVariant(r.AccountGroupName); }},
        {QStringLiteral("AccountId"), [](const TAccountReportRow &r) { return QVariant(r.AccountId); }},
        {QStringLiteral("AccountName"), [](const TAccountReportRow &r) { return QVariant(r.AccountName); }},
        {QStringLiteral("AccountType"), [](const TAccountReportRow &r) { return QVariant(r.AccountType); }},
        {QStringLiteral("IsTaxable"), [](const TAccountReportRow &r) { return QVariant(r.IsTaxable); }},
        {QStringLiteral("TransferAccId"), [](const TAccountReportRow &r) { return QVariant(r.TransferAccId); }},
        {QStringLiteral("FirstOfClass"), [](const TAccountReportRow &r) { return QVariant(r.FirstOfClass); }},
    };
}

// Millimetres across the printable width of 190.
constexpr double KWidth = 190;
// Titles and data share these positions, which keeps them aligned. Each column starts 1 mm after
// the previous one ends: 0 to 16, 17 to 97, 98 to 136, 137 to 153, 154 to 190. Widening one means
// shifting those after it, and the last must still end at KWidth.
constexpr double KIdLeft = 0, KIdWidth = 16;
constexpr double KNameLeft = 17, KNameWidth = 80;
constexpr double KTypeLeft = 98, KTypeWidth = 38;
constexpr double KTransferLeft = 137, KTransferWidth = 16;
constexpr double KActivityLeft = 154, KActivityWidth = 36;
} // namespace

// The data band's callback captures this, so the object must stay where it was constructed for as
// long as its Report is in use; a copy would still read the original's FLines.
TAccountsReport::TAccountsReport(const std::vector<TAccountReportRow> &rows, const TAccountsReportHeader &header,
                                 bool withClasses)
    : FLines(QStringLiteral("A_ReportLines"), rows, LineFields())
{
    // MemoFocAddress below prints this variable by its bracketed name, so both spellings must
    // agree.
    Report.SetVariable(QStringLiteral("FocAddress"), header.FocAddress);
    auto &page = Report.AddBand(TBandKind::PageHeader, QStringLiteral("PageHeader1"), 34);
    page.AddText(QStringLiteral("MemoTitle"), {0, 0, KWidth, 9}, QStringLiteral("Účtový rozvrh"))
        .Bold()
        .FontSize(14)
        .Align(Qt::AlignCenter);
    page.AddText(QStringLiteral("MemoFocName"), {0, 11, 120, 5}, header.FocName).Bold();
    page.AddText(QStringLiteral("MemoFocAddress"), {0, 16, 120, 17}, QStringLiteral("[FocAddress]")).FontSize(8);
    page.AddText(QStringLiteral("MemoPeriod"), {120, 11, 70, 5},
                 QStringLiteral("Účt. obdobie:  ") + QString::number(header.Year))
        .Align(Qt::AlignRight | Qt::AlignVCenter);
    page.AddText(QStringLiteral("MemoPage"), {120, 16, 70, 5}, QStringLiteral("Strana [PAGE#] / [TOTALPAGES#]"))
        .Align(Qt::AlignRight | Qt::AlignVCenter);

    auto &columns = Report.AddBand(TBandKind::ColumnHeader, QStringLiteral("ColumnHeader1"), 11);
    // The transfer title takes two texts, at tops 1 and 5; the other titles sit at 5, level with
    // its lower half. With a height of 4.5 they end at 9.5, clear of the line at 10.5.
    const struct {
        const char *Name;
        double Left, Width, Top;
        QString Text;
    } titles[] = {{"MemoAccountIdTitle", KIdLeft, KIdWidth, 5, QStringLiteral("Účet ")},
                  {"MemoAccountNameTitle", KNameLeft, KNameWidth, 5, QStringLiteral("Názov")},
                  {"MemoAccountTypeTitle", KTypeLeft, KTypeWidth, 5, QStringLiteral("Typ účtu ")},
                  {"MemoTransferTitle", KTransferLeft, KTransferWidth, 1, QStringLiteral("Prevod")},
                  {"MemoTransferTitle2", KTransferLeft, KTransferWidth, 5, QStringLiteral("na účet")},
                  {"MemoActivityTitle", KActivityLeft, KActivityWidth, 5, QStringLiteral("Činnosť ")}};
    for (const auto &t : titles)
        columns.AddText(QString::fromLatin1(t.Name), {t.Left, t.Top, t.Width, 4.5}, t.Text).Bold().FontSize(8);
    columns.AddLine(QStringLiteral("LineColumns"), {0, 10.5, KWidth, 0}).width = 0.5;

    auto &md = Report.AddMasterData(QStringLiteral("mdReportLines"), 5.5, FLines);
    TReportLine &over = md.AddLine(QStringLiteral("LineOverAccountClass"), {0, 0.2, KWidth, 0});
    // Both widths are set on each call because the one line object serves all rows: a thick line
    // left in place would carry over to the next row. Without class headers, accounts 211000,
    // 221000 and 311000 get 0.75, 0.1 and 0.75; with them the line stays at 0.1, as the header
    // already marks the class.
    md.beforePrint = [this, &over, withClasses](TReportBand &) {
        over.width = !withClasses && FLines.Value(QStringLiteral("FirstOfClass")).toBool() ? 0.75 : 0.1;
    };
    md.AddText(QStringLiteral("MemoAccountId"), {KIdLeft, 0.5, KIdWidth, 5},
               QStringLiteral("[A_ReportLines.AccountId]"));
    md.AddText(QStringLiteral("MemoAccountName"), {KNameLeft, 0.5, KNameWidth, 5},
               QStringLiteral("[A_ReportLines.AccountName]"));
    md.AddText(QStringLiteral("MemoAccountType"), {KTypeLeft, 0.5, KTypeWidth, 5},
               QStringLiteral("[A_ReportLines.AccountType]"))
        .FontSize(8);
    md.AddText(QStringLiteral("MemoTransferAccId"), {KTransferLeft, 0.5, KTransferWidth, 5},
               QStringLiteral("[A_ReportLines.TransferAccId]"));
    md.AddText(QStringLiteral("MemoIsTaxable"), {KActivityLeft, 0.5, KActivityWidth, 5},
               QStringLiteral("[A_ReportLines.IsTaxable]"))
        .FontSize(7);

    // The class group is added before the account group, the broader key first. Account 211000
    // falls under class 2 and group 21.
    if (withClasses) {
        TReportGroup &classes =
            Report.AddGroup(md, QStringLiteral("grphdrAccountClasses"), 8, QStringLiteral("AccountClassId"));
        classes.header
            ->AddText(QStringLiteral("MemoAccountClass"), {0, 2, KWidth, 6},
                      QStringLiteral("[A_ReportLines.AccountClassId]  [A_ReportLines.AccountClassName]"))
            .Bold()
            .FontSize(10);
        TReportGroup &groups =
            Report.AddGroup(md, QStringLiteral("grphdrAccountGroups"), 6, QStringLiteral("AccountGroupId"));
        // Indented by 4 mm under the class header; the width is cut by the same 4 so that the text
        // still ends at the right edge.
        groups.header
            ->AddText(QStringLiteral("MemoAccountGroup"), {4, 1, KWidth - 4, 5},
                      QStringLiteral("[A_ReportLines.AccountGroupId]  [A_ReportLines.AccountGroupName]"))
            .Bold();
    }

    auto &footer = Report.AddBand(TBandKind::ColumnFooter, QStringLiteral("ColumnFooter1"), 1);
    footer.AddLine(QStringLiteral("LineClosing"), {0, 0.5, KWidth, 0}).width = 0.5;
}

TPreparedReport TAccountsReport::Prepare()
{
    return Report.Prepare();
}
