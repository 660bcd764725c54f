/*
 * Lays out the purpose balance: a block of transit amounts, the purposes by account group with
 * subtotals, the grand totals and a dated page footer. Texts in brackets name report variables,
 * dataset fields or sums, so these names must agree with the places that define them. Handlers run
 * before a band prints and choose which columns show. They capture locals of the function by
 * reference, so the report has to be prepared before it returns.
 */
#include "bookkeeping/reports/PurposeBalanceReport.h"

#include "core/report/PreparedReport.h"
#include "core/report/Report.h"
#include "core/report/ReportPageHeader.h"
#include "db/FixedRows.h"

namespace {
constexpr double KPbName = 110;
constexpr double KPbAmount = 25;
constexpr double KPbRow = 5;
// The amount columns follow the name without gaps: they start at 110, 135 and 160, and the last
// ends at 185.
constexpr double KPbIncomeLeft = KPbName, KPbExpenseLeft = KPbName + KPbAmount,
                 KPbBalanceLeft = KPbName + 2 * KPbAmount;

QColor PbWarningColor()
{
    return QColor(244, 49, 0);
}

// Returns the text itself, so a caller can add to its style or keep the reference and switch its
// visibility later.
TReportText &PbAmount(TReportBand &band, const QString &name, double left, double top, const QString &text)
{
    return band.AddText(name, {left, top, KPbAmount, KPbRow}, text)
        .FontSize(8)
        .Format(QStringLiteral("%2.2n"))
        .Align(Qt::AlignRight | Qt::AlignVCenter);
}

// Uses the box size and alignment of PbAmount, so a caption at the same left edge lines up with
// the amounts under it.
TReportText &PbCaption(TReportBand &band, const QString &name, double left, double top, const QString &text)
{
    return band.AddText(name, {left, top, KPbAmount, KPbRow}, text)
        .Bold()
        .FontSize(8)
        .Align(Qt::AlignRight | Qt::AlignVCenter);
}

// The keys are what the bracketed texts, the sums and the grouping refer to, so renaming one means
// changing those too. AccountGroupId and IsIncome are not printed; they steer the grouping and the
// group footer.
std::map<QString, TRecordDataset<TPurposeBalanceRow>::TGetter> PbFields()
{
    using R = TPurposeBalanceRow;
    return {
        {QStringLiteral("AccountGroup"), [](const R &r) { return QVariant(r.AccountGroup); }},
        {QStringLiteral("AccountGroupId"), [](const R &r) { return QVariant(r.AccountGroupId); }},
        {QStringLiteral("IsIncome"), [](const R &r) { return QVariant(r.IsIncomeGroup); }},
        {QStringLiteral("PurposeId"), [](const R &r) { return QVariant(r.PurposeId); }},
        {QStringLiteral("PurposeName"), [](const R &r) { return QVariant(r.PurposeName); }},
        {QStringLiteral("IncomeCalc"), [](const R &r) { return QVariant(r.Income); }},
        {QStringLiteral("ExpenseCalc"), [](const R &r) { return QVariant(r.Expense); }},
    };
}
} // namespace

TPreparedReport PreparePurposeBalance(const TPurposeBalance &balance, const TServiceReportHeader &header,
                                      QDate printDate)
{
    TReport report(QStringLiteral("Príjmy a výdavky účtovných položiek"));
    report.printDate = printDate;
    report.SetVariable(QStringLiteral("TransitIncome"), balance.TransitIncome);
    report.SetVariable(QStringLiteral("TransitExpense"), balance.TransitExpense);
    report.SetVariable(QStringLiteral("TransitBalance"), balance.TransitBalance());
    TRecordDataset<TPurposeBalanceRow> purposes(QStringLiteral("PB_Purposes"), balance.Rows, PbFields());
    AddTitledPageHeader(report, report.name, header.FocName,
                        {header.Period, QStringLiteral("Strana [PAGE#] / [TOTALPAGES#]")}, 24);

    // The transit items.
    TUserDataset transitRow(
        QStringLiteral("PB_Transit"), [] { return 1; }, [](int, const QString &) { return QVariant(); });
    // The dataset has one row and no values of its own, so the band prints once and takes its
    // amounts from the variables set above.
    auto &transit = report.AddMasterData(QStringLiteral("mdTransit"), 20, transitRow);
    transit.AddText(QStringLiteral("MemoTransitTitle"), {0, 2, KPbName, 6}, QStringLiteral("Priebežné položky"))
        .Bold()
        .FontSize(10);
    // Name is used three ways: "TransitIncome" gives the texts MemoTransitIncomeTitle and
    // MemoTransitIncome and the expression [TransitIncome], so it must equal the variable's name.
    const struct {
        const char *Name, *Caption;
        double Left;
    } transitColumns[] = {{"TransitIncome", "Príjmy", KPbIncomeLeft},
                          {"TransitExpense", "Výdavky", KPbExpenseLeft},
                          {"TransitBalance", "Rozdiel", KPbBalanceLeft}};
    for (const auto &c : transitColumns) {
        const QString name = QString::fromLatin1(c.Name);
        // The caption is read as UTF-8 because "Príjmy" and "Výdavky" have accented letters, which
        // fromLatin1 would garble; the names are plain ASCII.
        PbCaption(transit, QStringLiteral("Memo%1Title").arg(name), c.Left, 3, QString::fromUtf8(c.Caption));
        PbAmount(transit, QStringLiteral("Memo") + name, c.Left, 9, QStringLiteral("[%1]").arg(name)).Bold();
    }
    transit.AddText(QStringLiteral("MemoTransitTotal"), {0, 9, KPbName - 2, KPbRow}, QStringLiteral("SPOLU"))
        .Bold()
        .FontSize(8)
        .Align(Qt::AlignRight | Qt::AlignVCenter);
    // Spans all three amount columns, 3 * 25 = 75; the line in the group footer spans two, as a
    // group has no balance column.
    transit.AddLine(QStringLiteral("LineTransit"), {KPbIncomeLeft, 9, 3 * KPbAmount, 0});

    auto &md = report.AddMasterData(QStringLiteral("mdPurposes"), KPbRow, purposes);
    md.AddText(QStringLiteral("MemoPurposeName"), {4, 0, KPbName - 4, KPbRow},
               QStringLiteral("[PB_Purposes.PurposeName]"))
        .FontSize(8);
    auto &income =
        PbAmount(md, QStringLiteral("MemoIncome"), KPbIncomeLeft, 0, QStringLiteral("[PB_Purposes.IncomeCalc]"));
    auto &expense =
        PbAmount(md, QStringLiteral("MemoExpense"), KPbExpenseLeft, 0, QStringLiteral("[PB_Purposes.ExpenseCalc]"));
    // Indexes balance.Rows by the dataset's row, so it is valid only while the dataset stands on a
    // purpose, and Rows must stay unchanged until the report is prepared.
    const auto current = [&]() -> const TPurposeBalanceRow & {
        return balance.Rows[static_cast<size_t>(purposes.Row())];
    };
    // Both flags are set for every row, because the same two text objects serve all rows and a
    // column hidden for one purpose would otherwise stay hidden for the next.
    md.beforePrint = [&](TReportBand &) {
        income.visible = current().PrintsIncome();
        expense.visible = current().PrintsExpense();
    };

    // A group ends when AccountGroupId changes from one row to the next, so the rows of a group
    // must be adjacent in balance.Rows; a scattered group would print several headers and
    // subtotals.
    auto &group = report.AddGroup(md, QStringLiteral("grphdrAccountGroup"), 11, QStringLiteral("AccountGroupId"),
                                  QStringLiteral("grpftrAccountGroup"), 7);
    auto &groupName = group.header
                          ->AddText(QStringLiteral("MemoAccountGroup"), {0, 4, KPbName, 6},
                                    QStringLiteral("[PB_Purposes.AccountGroup]"))
                          .Bold()
                          .FontSize(9);
    auto &incomeTitle =
        PbCaption(*group.header, QStringLiteral("MemoIncomeTitle"), KPbIncomeLeft, 5, QStringLiteral("Príjmy "));
    auto &expenseTitle =
        PbCaption(*group.header, QStringLiteral("MemoExpenseTitle"), KPbExpenseLeft, 5, QStringLiteral("Výdavky "));
    // Text and colour are set in both cases, since the header object is reused: after the
    // unassigned group the field expression and black must come back. The titles follow the one
    // row current at this moment, so they speak for the whole group.
    group.header->beforePrint = [&](TReportBand &) {
        const bool unassigned = current().AccountGroupId == agUnassigned;
        groupName.text =
            unassigned ? QStringLiteral("P a V - nezaúčtované") : QStringLiteral("[PB_Purposes.AccountGroup]");
        groupName.color = unassigned ? PbWarningColor() : QColor(Qt::black);
        incomeTitle.visible = current().PrintsIncome();
        expenseTitle.visible = current().PrintsExpense();
    };
    report.AddSum(QStringLiteral("GroupIncome"), md, QStringLiteral("IncomeCalc"), &group);
    report.AddSum(QStringLiteral("GroupExpense"), md, QStringLiteral("ExpenseCalc"), &group);
    // Without a group these sums run over all purpose rows. The transit variables are not added to
    // them.
    report.AddSum(QStringLiteral("TotalIncome"), md, QStringLiteral("IncomeCalc"));
    report.AddSum(QStringLiteral("TotalExpense"), md, QStringLiteral("ExpenseCalc"));
    // The difference is no dataset field, so it is given as a function of the current row: rows of
    // 100 income and 30 expense add 100 and -30, giving 70.
    report.AddSum(QStringLiteral("TotalBalance"), md, [&] { return current().Income - current().Expense; });
    group.footer->AddText(QStringLiteral("MemoGroupTotal"), {0, 1, KPbName - 2, KPbRow}, QStringLiteral("SPOLU"))
        .Bold()
        .FontSize(8)
        .Align(Qt::AlignRight | Qt::AlignVCenter);
    group.footer->AddLine(QStringLiteral("LineGroup"), {KPbIncomeLeft, 1, 2 * KPbAmount, 0});
    auto &groupIncome =
        PbAmount(*group.footer, QStringLiteral("MemoGroupIncome"), KPbIncomeLeft, 1, QStringLiteral("[GroupIncome]"))
            .Bold();
    auto &groupExpense =
        PbAmount(*group.footer, QStringLiteral("MemoGroupExpense"), KPbExpenseLeft, 1, QStringLiteral("[GroupExpense]"))
            .Bold();
    // The footer's handler reads these two through the dataset and not through current(), so they
    // are named as held fields here; another field tested there belongs in this list too.
    md.heldFields << QStringLiteral("AccountGroupId") << QStringLiteral("IsIncome");
    // The unassigned group shows both subtotals, an income group only the income and any other
    // group only the expense.
    group.footer->beforePrint = [&](TReportBand &) {
        const bool unassigned = purposes.Value(QStringLiteral("AccountGroupId")).toInt() == agUnassigned;
        const bool incomeGroup = purposes.Value(QStringLiteral("IsIncome")).toBool();
        groupIncome.visible = unassigned || incomeGroup;
        groupExpense.visible = unassigned || !incomeGroup;
    };

    auto &summary = report.AddBand(TBandKind::Summary, QStringLiteral("ReportSummary1"), 9);
    summary.AddText(QStringLiteral("MemoTotal"), {0, 2, KPbName - 2, 6}, QStringLiteral("CELKOM"))
        .Bold()
        .Align(Qt::AlignRight | Qt::AlignVCenter);
    const struct {
        const char *Variable;
        double Left;
    } totals[] = {{"TotalIncome", KPbIncomeLeft}, {"TotalExpense", KPbExpenseLeft}, {"TotalBalance", KPbBalanceLeft}};
    // PbAmount makes a box 5 high; it is raised to 6 to match the "CELKOM" text, as both start at
    // 2 and are centred vertically and would otherwise sit at different heights.
    for (const auto &t : totals)
        PbAmount(summary, QStringLiteral("Memo%1").arg(QString::fromLatin1(t.Variable)), t.Left, 2,
                 QStringLiteral("[%1]").arg(QString::fromLatin1(t.Variable)))
            .Bold()
            .rect.setHeight(6);
    auto &footer = report.AddBand(TBandKind::PageFooter, QStringLiteral("PageFooter1"), 6);
    footer.AddText(QStringLiteral("MemoDate"), {0, 1, 80, 5}, QStringLiteral("Dňa [DATE]"))
        .DateFormat(QStringLiteral("d.m.yyyy"));
    // The handlers refer to locals such as purposes, income and groupName, so this call has to
    // stay inside the function.
    return report.Prepare();
}
