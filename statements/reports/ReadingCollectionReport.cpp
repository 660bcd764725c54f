/*
 * Turns a finished reading collection into a printable report. The constructor builds the whole
 * layout once: a master band over the rooms, a detail band for the meter pairs, and the foot as
 * detail bands that have one row or none. What differs from room to room is left to lambdas that
 * look up the current room through Room() while the report is being prepared. Prepare() then runs
 * the layout. The height rule for a room adds up the same bands, so bands and rule have to be
 * changed together.
 */
#include "statements/reports/ReadingCollectionReport.h"

#include "core/report/PreparedReport.h"
#include "core/report/ReportFonts.h"
#include "core/report/ReportPageHeader.h"

#include <algorithm>

namespace {

using TSheetRow = TReadingCollectionRow;

// The names used in the bands' bracketed expressions and by the page group. Outline gives the same
// text as FullName, under a name of its own for the outline entry.
std::map<QString, TRecordDataset<TSheetRow>::TGetter> RoomFields()
{
    return {
        {QStringLiteral("EntryRoom"), [](const TSheetRow &r) { return QVariant(r.EntryRoom); }},
        {QStringLiteral("FullName"), [](const TSheetRow &r) { return QVariant(r.FullName); }},
        {QStringLiteral("Outline"), [](const TSheetRow &r) { return QVariant(r.FullName); }},
        {QStringLiteral("Page"), [](const TSheetRow &r) { return QVariant(r.Page); }},
    };
}

constexpr double KSheetWidth = 190, KHalf = 95;

QString MonthTitle(TDateTime date)
{
    return QDateFromDate(date).toString(QStringLiteral("MM / yyyy"));
}

// The height a band of fixed texts prints at: a stretching text as tall as
// its text needs.
double PrintedHeight(const TReportBand &band)
{
    // Starts from the designed height and only grows. A text at top 1 with a height of 6 that
    // needs 20 makes an 8 high band 21 high; one that needs 4 leaves it at 8. Hidden objects,
    // shapes, lines and texts that don't stretch are not counted.
    double height = band.height;
    for (const auto &object : band.Objects())
        if (object->visible && object->Kind() == TObjectKind::Text)
            if (const auto &text = static_cast<const TReportText &>(*object); text.stretch) {
                const double needed =
                    ReportTextHeight(text.font, text.rect.width(), text.text, text.wordWrap, text.breakWords);
                height = std::max(height, text.rect.top() + std::max(text.rect.height(), needed));
            }
    return height;
}

} // namespace

TReadingCollectionReport::~TReadingCollectionReport() = default;

const TReadingCollectionRow &TReadingCollectionReport::Room() const
{
    // Follows the master dataset's current row, so it has a meaning only while a row is being
    // printed; the index is not checked here.
    return FSheet.Rows[FRooms.Row()];
}

// Many of the lambdas set below capture this, so the object has to stay where it was built. Its
// reference member and unique_ptr list rule out copying, and the declared destructor means no move
// is generated.
TReadingCollectionReport::TReadingCollectionReport(const TReadingCollection &sheet,
                                                   const TReadingCollectionTexts &texts, bool inmateCountVisible)
    : FSheet(sheet), FRooms(QStringLiteral("RC_ReportLines"), sheet.Rows, RoomFields())
{
    const QString month = MonthTitle(sheet.ReadingDate);
    QStringList right{QStringLiteral("Odpočet ku koncu ") + month};
    if (!texts.ByOwner)
        right << QStringLiteral("Strana [PAGE#] / [TOTALPAGES#]");
    AddTitledPageHeader(Report, QStringLiteral("Odpočtový list meračov"), texts.FocName, right, 23);
    if (texts.ByOwner && texts.InitCommentVisible) {
        auto &intro = Report.AddBand(TBandKind::ColumnHeader, QStringLiteral("bndInitComment"), 8);
        auto &text = intro.AddText(QStringLiteral("MemoInitComment"), {0, 1, KSheetWidth, 6}, texts.InitComment);
        // The text is typed by the user, so expressions are turned off and square brackets in it
        // are not taken for fields.
        text.Stretch().expressions = false;
    }

    auto &md = Report.AddMasterData(QStringLiteral("mdReportLines"), 8, FRooms);
    md.outlineText = QStringLiteral("[RC_ReportLines.Outline]");
    auto &heading = md.AddText(QStringLiteral("MemoEntryRoom"), {0, 1, KSheetWidth, 7},
                               QStringLiteral(" [RC_ReportLines.EntryRoom]      [RC_ReportLines.FullName]"));
    heading.Bold().Fill(QColor(240, 244, 250)).Framed();

    // The meters by pairs: the left one and the right one of a line.
    const auto pairs = [this] { return static_cast<int>((Room().Meters.size() + 1) / 2); };
    // Serves both halves of a line from one dataset: the last character of the field name picks
    // the side, the rest picks the value. On row 1, "TypeName1" reads meter 2 and "TypeName2"
    // meter 3, counted from 0. With an odd number of meters the last right half has no meter and
    // gets an empty text.
    const auto meterField = [this](int row, const QString &field) -> QVariant {
        const auto &meters = Room().Meters;
        const size_t index = static_cast<size_t>(row) * 2 + (field.endsWith(QLatin1Char('2')) ? 1 : 0);
        if (index >= meters.size())
            return QString();
        const TCollectionMeterLine &m = meters[index];
        const QString name = field.left(field.size() - 1);
        if (name == QStringLiteral("TypeName"))
            return m.TypeName;
        if (name == QStringLiteral("ProductionNr"))
            return QStringLiteral("Výr.č.: ") + m.ProductionNr;
        if (name == QStringLiteral("PrevReadingDate"))
            return m.PrevReadingDate;
        // Any name not matched above ends here, so a new field needs its own test before this
        // line.
        return m.PrevReading;
    };
    // The band works with a reference to this dataset. FDetails holds pointers, so when the vector
    // grows the datasets themselves stay in place.
    FDetails.push_back(std::make_unique<TUserDataset>(QStringLiteral("RC_Measures"), pairs, meterField));
    auto &meters = Report.AddDetailData(md, QStringLiteral("mdMeasures"), 17, *FDetails.back());
    for (int side = 1; side <= 2; ++side) {
        const QString n = QString::number(side);
        const double left = (side - 1) * KHalf;
        const auto field = [&](const char *name) {
            return QStringLiteral("[RC_Measures.") + QString::fromLatin1(name) + n + QStringLiteral("]");
        };
        std::vector<TReportObject *> objects = {
            &meters.AddText(QStringLiteral("MemoMeasureType") + n, {left + 2, 1, 50, 5}, field("TypeName")).Bold(),
            &meters.AddText(QStringLiteral("MemoProductionNr") + n, {left + 2, 6, 50, 5}, field("ProductionNr"))
                 .FontSize(8),
            &meters.AddText(QStringLiteral("MemoPrevReadingDate") + n, {left + 2, 11, 22, 5}, field("PrevReadingDate"))
                 .FontSize(8),
            &meters.AddText(QStringLiteral("MemoPrevReading") + n, {left + 24, 11, 30, 5}, field("PrevReading"))
                 .FontSize(8)
                 .Align(Qt::AlignRight | Qt::AlignVCenter),
        };
        auto &box = meters.AddShape(QStringLiteral("ShapeReading") + n, {left + 58, 3, 34, 11});
        box.frame.left = box.frame.top = box.frame.right = box.frame.bottom = true;
        objects.push_back(&box);
        // One handler on the band is enough, set when the objects of the right half are known.
        // With 3 meters, row 1 gives 1 * 2 + 1 = 3, which is not below 3, so the right half is
        // hidden; without this its empty box would still be framed. The left half needs no such
        // test, because a row exists only if it has a left meter.
        if (side == 2)
            meters.beforePrint = [this, objects, &meters](TReportBand &) {
                const int row = static_cast<TUserDataset *>(meters.dataset)->Row();
                for (TReportObject *object : objects)
                    object->visible = static_cast<size_t>(row) * 2 + 1 < Room().Meters.size();
            };
    }

    // The parts of the room's foot, each printed once or not at all.
    const auto addPart = [this, &md](const char *name, double height, std::function<bool()> shown) -> TReportBand & {
        // A dataset of one row or none switches the whole band on or off for each room. It has no
        // fields, as the texts of these bands are fixed or set before printing.
        FDetails.push_back(std::make_unique<TUserDataset>(
            QStringLiteral("RC_") + QString::fromLatin1(name), [shown] { return shown() ? 1 : 0; },
            [](int, const QString &) { return QVariant(); }));
        TReportBand &part =
            Report.AddDetailData(md, QStringLiteral("md") + QString::fromLatin1(name), height, *FDetails.back());
        // The condition was copied into the dataset's lambda above, so it can be moved here. Both
        // copies must give the same answer, or the room's computed height would not match what is
        // printed.
        FFoot.push_back({&part, std::move(shown)});
        return part;
    };
    auto &signature = addPart("Signature", 9, [] { return true; });
    signature.AddText(QStringLiteral("MemoSignature"), {KHalf + 10, 2, 20, 6}, QStringLiteral("Podpis:"));
    signature.AddLine(QStringLiteral("LineSignature"), {KHalf + 30, 7, KHalf - 35, 0}).width = 0.1;

    auto &inmates = addPart("Inmates", 13, [inmateCountVisible] { return inmateCountVisible; });
    constexpr double KLabel = 34, KCell = 11.5;
    auto &title = inmates.AddText(QStringLiteral("MemoInmateTitle"), {0, 0, KLabel, 6},
                                  QStringLiteral("Počet osôb ") + QString::number(sheet.InmateCountYear));
    title.FontSize(8).Bold().Framed().expressions = false;
    inmates.AddText(QStringLiteral("MemoInmateCounts"), {0, 6, KLabel, 6}, QString()).Framed();
    std::vector<TReportText *> counts;
    // Twelve months and the total: the last cell starts at 34 + 12 * 11.5 = 172 and ends at 183.5,
    // within the sheet's width of 190.
    for (int m = 1; m <= 13; ++m) {
        const double left = KLabel + (m - 1) * KCell;
        auto &head = inmates.AddText(QStringLiteral("MemoMonth%1").arg(m), {left, 0, KCell, 6},
                                     m <= 12 ? QString::number(m) : QStringLiteral("Spolu"));
        head.FontSize(8).Bold().Align(Qt::AlignCenter).Framed().expressions = false;
        auto &count = inmates.AddText(QStringLiteral("MemoInmateCount%1").arg(m), {left, 6, KCell, 6});
        count.FontSize(8).Align(Qt::AlignCenter).Framed().expressions = false;
        counts.push_back(&count);
    }
    // The cells are shared by all rooms, so each one is set again for every room, also to an empty
    // text; otherwise the numbers of the room before would remain.
    inmates.beforePrint = [this, counts](TReportBand &) {
        const TSheetRow &room = Room();
        for (int m = 0; m < 12; ++m)
            counts[m]->text = m < room.InmateCounts.size() ? room.InmateCounts[m] : QString();
        counts[12]->text = room.InmateCountSum;
    };

    // The flag is captured by value because texts is only borrowed for the constructor, while the
    // condition is called later.
    auto &note = addPart("Comment", 8, [visible = texts.CommentVisible] { return visible; });
    auto &noteText = note.AddText(QStringLiteral("MemoComment"), {0, 1, KSheetWidth, 6}, texts.Comment);
    noteText.FontSize(8).Stretch().expressions = false;

    addPart("Space", 4, [] { return true; });
    // Belongs to the foot of the original, not to the copy: the title and the cutting line above
    // it print after the original's last part, and the copy's row follows on the same page number.
    auto &copy = addPart("CopyTitle", 9, [this] { return Room().CopyTitleAfter; });
    auto &copyTitle =
        copy.AddText(QStringLiteral("MemoCopyTitle"), {0, 1, KSheetWidth, 7},
                     QStringLiteral("KÓPIA Odpočtový list meračov ku koncu ") + month + QStringLiteral(" KÓPIA"));
    copyTitle.Bold().FontSize(11).Align(Qt::AlignCenter).expressions = false;
    copy.AddLine(QStringLiteral("LineCut"), {0, 0.5, KSheetWidth, 0}).width = 0.1;

    // A sheet's page starts anew where the rows ask for it.
    TReportGroup &page = Report.AddGroup(md, QStringLiteral("grphdrPage"), 0.1, QStringLiteral("Page"));
    // The group changes with the row's Page number, so page breaks are decided where the rows are
    // built. Rows with the same number, such as an original and its copy, do not force a new page.
    page.header->startNewPage = true;
    // A room's band stays together: it starts a new page rather than leave
    // its heading or its meters apart from its signature, when it fits on one.
    TReportGroup &room = Report.AddGroup(md, QStringLiteral("grphdrRoom"), 0, QString());
    // The row number makes every row a group of its own, even when an original and its copy have
    // the same texts.
    room.condition = [this] { return QVariant(FRooms.Row()); };
    // Must count every band a room prints. With 5 meters, a signature and the space, but no other
    // part, it is 8 + 3 * 17 + 9 + 4 = 72. The foot goes through PrintedHeight because the note
    // may stretch.
    room.wholeHeight = [this, &md, &meters] {
        double height = md.height + meters.height * static_cast<double>((Room().Meters.size() + 1) / 2);
        for (const TFootPart &part : FFoot)
            if (part.Shown())
                height += PrintedHeight(*part.Band);
        return height;
    };
}

TPreparedReport TReadingCollectionReport::Prepare()
{
    return Report.Prepare();
}
