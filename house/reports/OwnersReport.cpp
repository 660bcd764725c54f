/*
 * Lays out the list of owners, grouped by entrance, in a plain layout or one with room for
 * signatures. The constructor builds the bands from the settings and sets the three heights that
 * EntryHeight later adds up. While Prepare runs, callbacks count the entrances to decide on new
 * pages and keep FInEntry, which the column footer reads. The row vector is only referred to and
 * the callbacks capture this, so both have to stay in place until Prepare returns.
 */
#include "house/reports/OwnersReport.h"

#include "core/report/PreparedReport.h"

namespace {

using ROwnersRow = TOwnersReportRow;

constexpr double KWidth = 190; // A4 portrait within margins of 10 mm

// The columns of a row: left edge and width; the name is narrower where the
// signature takes the right part.
struct TOwnersColumn {
    double Left, Width;
};
// The columns meet without gaps at 45 and 73. The name then runs to 190, or to 140 where the
// signature begins and takes the rest.
constexpr TOwnersColumn KFloorRoom{0, 45}, KPeriod{45, 28}, KName{73, 117}, KSignedName{73, 67}, KSignature{140, 50};

std::map<QString, TRecordDataset<ROwnersRow>::TGetter> Fields()
{
    // The keys are what the layout's bracketed expressions and the group refer to. ENTRYNAME
    // serves both, so renaming it means changing both places.
    return {
        {QStringLiteral("ENTRYNAME"), [](const ROwnersRow &r) { return QVariant(r.Owner.EntryName); }},
        {QStringLiteral("FLOOR"), [](const ROwnersRow &r) { return QVariant(r.Owner.Floor); }},
        {QStringLiteral("ROOMTYPE"), [](const ROwnersRow &r) { return QVariant(r.Owner.RoomType); }},
        {QStringLiteral("NUMBER"), [](const ROwnersRow &r) { return QVariant(r.Owner.Number); }},
        {QStringLiteral("OWNERID"), [](const ROwnersRow &r) { return QVariant(r.Owner.OwnerId); }},
        {QStringLiteral("FROMDATE"), [](const ROwnersRow &r) { return ReportDateValue(r.Owner.FromDate); }},
        {QStringLiteral("TODATE"), [](const ROwnersRow &r) { return ReportDateValue(r.Owner.ToDate); }},
        {QStringLiteral("LASTNAME"), [](const ROwnersRow &r) { return QVariant(r.Owner.LastName); }},
        {QStringLiteral("FIRSTNAME"), [](const ROwnersRow &r) { return QVariant(r.Owner.FirstName); }},
        {QStringLiteral("TITLE"), [](const ROwnersRow &r) { return QVariant(r.Owner.Title); }},
        {QStringLiteral("FloorRoomCalc"), [](const ROwnersRow &r) { return QVariant(r.FloorRoomCalc); }},
        {QStringLiteral("FullNameCalc"), [](const ROwnersRow &r) { return QVariant(r.FullNameCalc); }},
        {QStringLiteral("PeriodCalc"), [](const ROwnersRow &r) { return QVariant(r.PeriodCalc); }},
    };
}

// A text that grows with its lines: the introductory or the closing text.
void AddComment(TReportBand &band, const QString &name, const QString &text)
{
    // With expressions off, square brackets typed into the text print as they are instead of being
    // evaluated like [PAGE#].
    band.AddText(name, {0, 1, KWidth, 5}, text).Stretch().expressions = false;
}

} // namespace

TOwnersReport::TOwnersReport(const std::vector<TOwnersReportRow> &rows, const TOwnersReportSettings &settings)
    : Report(settings.Kind.Title), FRows(rows), FDataset(QStringLiteral("O_Owners"), rows, Fields())
{
    const TOwnersReportKind &kind = settings.Kind;
    const bool signature = kind.SignatureVisible;
    // The taller row leaves space to sign: the text takes 6 of the 9 mm and the signature line
    // lies at 7.
    FRowHeight = signature ? 9 : 6;
    FHeaderHeight = 10;
    FFooterHeight = 3;
    Report.printDate = settings.PrintDate;
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;

    auto &header = Report.AddBand(TBandKind::PageHeader, QStringLiteral("PageHeader1"), 23);
    auto &strip = header.AddShape(QStringLiteral("ShapeHeader"), {0, 0, KWidth, 7});
    strip.fill = QColor(214, 227, 242);
    header.AddText(QStringLiteral("MemoFocName"), {1, 0, 120, 7}, settings.FocName).Bold();
    header
        .AddText(QStringLiteral("MemoPeriod"), {120, 0, KWidth - 121, 7},
                 QStringLiteral("Za obdobie:  ") + settings.PeriodText)
        .Align(right);
    header.AddText(QStringLiteral("MemoTitle"), {0, 9, KWidth, 8}, kind.Title)
        .Bold()
        .FontSize(14)
        .Align(Qt::AlignCenter)
        .expressions = false;
    header
        .AddText(QStringLiteral("MemoPage"), {120, 17, KWidth - 120, 5},
                 QStringLiteral("Strana [PAGE#] / [TOTALPAGES#]"))
        .Align(right);

    // The introductory text at the top of every page, or once before the rows.
    auto &everyPage = Report.AddBand(TBandKind::ColumnHeader, QStringLiteral("clmnhdrInitComment"), 8);
    AddComment(everyPage, QStringLiteral("MemoInitComment1"), kind.InitComment);
    // Two bands carry the same introductory text and at most one shows. With InitCommentVisible
    // set and InitCommOnEveryPage not, this one is hidden and the data header below prints; with
    // InitCommentVisible off, neither does.
    everyPage.visible = kind.InitCommentVisible && kind.InitCommOnEveryPage;

    TDataBand &md = Report.AddMasterData(
        signature ? QStringLiteral("mdOwnersWithSignature") : QStringLiteral("mdOwners"), FRowHeight, FDataset);
    auto &once = Report.AddDataHeader(md, QStringLiteral("hdrInitComment"), 8);
    AddComment(once, QStringLiteral("MemoInitComment2"), kind.InitComment);
    once.visible = kind.InitCommentVisible && !kind.InitCommOnEveryPage;

    const double textHeight = 6;
    md.AddText(QStringLiteral("MemoFloorRoom"), {KFloorRoom.Left + 1, 0, KFloorRoom.Width - 1, textHeight},
               QStringLiteral("[O_Owners.FloorRoomCalc]"))
        .wordWrap = false;
    md.AddText(QStringLiteral("MemoPeriodCalc"), {KPeriod.Left, 0, KPeriod.Width, textHeight},
               QStringLiteral("[O_Owners.PeriodCalc]"))
        .Align(Qt::AlignCenter)
        .wordWrap = false;
    // The widest name (a title, two first names and a double surname) prints
    // whole, in a smaller font where the signature leaves it too little room.
    const TOwnersColumn name = signature ? KSignedName : KName;
    md.AddText(QStringLiteral("MemoFullName"), {name.Left, 0, name.Width, textHeight},
               QStringLiteral("[O_Owners.FullNameCalc]"))
        .ShrinkToFit()
        .wordWrap = false;
    if (signature) {
        // Runs from 144 to 186, which leaves 4 mm of the signature column free on both sides.
        auto &line =
            md.AddLine(QStringLiteral("LineSignature"), {KSignature.Left + 4, FRowHeight - 2, KSignature.Width - 8, 0});
        line.width = 0.1;
    }

    TReportGroup &entry = Report.AddGroup(
        md, signature ? QStringLiteral("grphdrEntryWithSignature") : QStringLiteral("grphdrEntry"), FHeaderHeight,
        QStringLiteral("ENTRYNAME"),
        signature ? QStringLiteral("grpftrOwnersWithSignature") : QStringLiteral("grpftrOwners"), FFooterHeight);
    entry.header->reprintOnNewPage = true;
    FEntryHeader = entry.header;
    // In the signature layout the frame ends at 140, where the signature title stands in a box of
    // its own.
    const double entryWidth = signature ? KSignature.Left : KWidth;
    auto &frame = entry.header->AddShape(QStringLiteral("ShapeEntry"), {0, 2, entryWidth, 7});
    frame.frame.left = frame.frame.top = frame.frame.right = frame.frame.bottom = true;
    frame.fill = QColor(240, 244, 250);
    entry.header
        ->AddText(QStringLiteral("MemoEntry"), {1, 2, entryWidth - 2, 7}, QStringLiteral("[O_Owners.ENTRYNAME]"))
        .Bold()
        .FontSize(10);
    if (signature) {
        entry.header
            ->AddText(QStringLiteral("MemoSignatureTitle"), {KSignature.Left, 2, KSignature.Width, 7},
                      QStringLiteral("Podpis "))
            .Bold()
            .Framed(0.2)
            .Align(Qt::AlignCenter);
        // Set for the signature layout only. EntryHeight counts from the dataset's current row, so
        // it has to be called while that is the entrance's first row.
        entry.wholeHeight = [this] { return EntryHeight(); };
    }
    // Each entrance after the first on a new page: the first stays below the
    // introductory text printed once.
    entry.header->beforePrint = [this, newPage = settings.EntryOnNewPage](TReportBand &band) {
        // The counter is compared before it grows: 0 for the first entrance gives false, 1 for the
        // second gives true. With newPage off the && stops early and FEntries stays as it is.
        // newPage is a copy, so the callback does not depend on settings.
        band.startNewPage = newPage && FEntries++ > 0;
    };
    // Set by the rows and not by the header, so the flag rises only when a row of the entrance is
    // about to print.
    md.beforePrint = [this](TReportBand &) { FInEntry = true; };
    entry.footer->AddLine(QStringLiteral("LineEntryEnd"), {0, 0.5, KWidth, 0});
    entry.footer->beforePrint = [this](TReportBand &) { FInEntry = false; };

    // A line at the foot of a page that breaks inside an entrance.
    auto &columnFooter = Report.AddBand(TBandKind::ColumnFooter, QStringLiteral("ColumnFooter1"), 1);
    columnFooter.AddLine(QStringLiteral("LineBreak"), {0, 0.5, KWidth, 0});
    columnFooter.beforePrint = [this](TReportBand &band) { band.visible = FInEntry; };

    auto &closing = Report.AddDataFooter(md, QStringLiteral("ftrFinalComment"), 8);
    closing.AddText(QStringLiteral("MemoFinalComment"), {0, 3, KWidth, 5}, kind.FinalComment).Stretch().expressions =
        false;
    closing.visible = kind.FinalCommentVisible;

    auto &footer = Report.AddBand(TBandKind::PageFooter, QStringLiteral("PageFooter1"), 6);
    footer.AddText(QStringLiteral("MemoDate"), {0, 1, 80, 5}, QStringLiteral("Dňa [DATE]"))
        .DateFormat(QStringLiteral("d.m.yyyy"));
}

double TOwnersReport::EntryHeight() const
{
    // Counts the run of neighbouring rows with the same entrance name, the field the group is
    // built on. In the signature layout an entrance of 4 rows gives 10 + 9 * 4 + 3 = 49.
    const int first = FDataset.Row();
    int last = first;
    // The size test comes first, so the last row is not compared with one past the end.
    while (last + 1 < static_cast<int>(FRows.size()) && FRows[last + 1].Owner.EntryName == FRows[first].Owner.EntryName)
        ++last;
    return FHeaderHeight + FRowHeight * (last - first + 1) + FFooterHeight;
}

TPreparedReport TOwnersReport::Prepare()
{
    // Clears what a former run left. With FEntries still at 3 and new pages asked for, the first
    // entrance would count as a later one and leave the page of the introductory text.
    FInEntry = false;
    FEntries = 0;
    FEntryHeader->startNewPage = false;
    return Report.Prepare();
}
