/*
 * Builds the records and the report that the tests lay out, preview and export. The constructor
 * adds the bands in steps that need each other: the data band first, then the group around it,
 * then the sums that refer to both. Page counts and positions expected by tests follow from the
 * heights set here.
 */
#include "SampleReport.h"

std::vector<TSampleLineRec> SampleLines(int groups, int rows)
{
    std::vector<TSampleLineRec> lines;
    for (int g = 0; g < groups; ++g)
        for (int r = 1; r <= rows; ++r) {
            const QString letter(QChar('A' + g));
            // Row numbers have two digits, so A-01 is not also found in A-010. Amounts tell group
            // and row apart: A-01 has 2.25, B-40 has 141.25.
            lines.push_back({"Skupina " + letter, QString("Položka %1-%2").arg(letter).arg(r, 2, 10, QChar('0')),
                             1.25 + r + 100.0 * g});
        }
    return lines;
}

TSampleReport::TSampleReport(const std::vector<TSampleLineRec> &records, double rowHeight, bool newPagePerGroup)
    : lines("Lines", records,
            {{"Group", [](const TSampleLineRec &r) { return QVariant(r.group); }},
             {"Name", [](const TSampleLineRec &r) { return QVariant(r.name); }},
             {"Amount", [](const TSampleLineRec &r) { return QVariant(r.amount); }}})
{
    // Leaves 190 mm of an A4 page's width, which the title fills.
    report.page.leftMargin = report.page.topMargin = report.page.rightMargin = report.page.bottomMargin = 10;
    auto &header = report.AddBand(TBandKind::PageHeader, "PageHeader", 10);
    header.AddGradient("Gradient1", {0, 0, 190, 8}, QColor(200, 220, 255), QColor(40, 60, 160));
    header.AddText("MemoTitle", {0, 0, 190, 8}, "Zoznam položiek").Bold().FontSize(12).Align(Qt::AlignCenter);
    auto &columns = report.AddBand(TBandKind::ColumnHeader, "ColumnHeader", 6);
    columns.AddText("MemoColName", {0, 0, 100, 6}, "Názov položky").Bold();
    columns.AddText("MemoColAmount", {100, 0, 40, 6}, "Suma").Bold().Align(Qt::AlignRight | Qt::AlignVCenter);

    master = &report.AddMasterData("mdLines", rowHeight, lines);
    master->AddText("MemoName", {0, 0, 100, rowHeight}, "[Lines.Name]");
    master->AddText("MemoAmount", {100, 0, 40, rowHeight}, "[Lines.Amount]")
        .Format("%2.2n €")
        .Align(Qt::AlignRight | Qt::AlignVCenter);

    group = &report.AddGroup(*master, "grphdrGroup", 8, "Group", "grpftrGroup", 7);
    // A group running over the page shows its name again at the top of the next.
    group->header->reprintOnNewPage = true;
    group->header->startNewPage = newPagePerGroup;
    group->header->AddText("MemoGroup", {0, 0, 140, 8}, "[Lines.Group]").Bold();
    group->footer->AddLine("LineSum", {0, 0, 140, 0});
    group->footer->AddText("MemoSumTitle", {0, 0, 100, 7}, "Spolu [Lines.Group]").Bold();
    group->footer->AddText("MemoSum", {100, 0, 40, 7}, "[SumAmount]")
        .Format("%2.2n €")
        .Bold()
        .Align(Qt::AlignRight | Qt::AlignVCenter);
    // With the group given, the sum covers that group's rows; the total below, without one, covers
    // them all. The footer's text names SumAmount before it exists here, which works because
    // expressions are evaluated only in Prepare.
    report.AddSum("SumAmount", *master, "Amount", group);
    report.AddSum("TotalAmount", *master, "Amount");

    auto &summary = report.AddBand(TBandKind::Summary, "Summary", 8);
    summary.AddText("MemoTotalTitle", {0, 0, 100, 8}, "CELKOM").Bold();
    summary.AddText("MemoTotal", {100, 0, 40, 8}, "[TotalAmount]").Format("%2.2n €").Bold().Align(Qt::AlignRight);

    auto &footer = report.AddBand(TBandKind::PageFooter, "PageFooter", 6);
    footer.AddText("MemoPage", {120, 0, 70, 6}, "Strana [PAGE#] / [TOTALPAGES#]").Align(Qt::AlignRight);
    footer.AddText("MemoDate", {0, 0, 60, 6}, "[DATE]");
}
