/*
 * Lays out the letters to the owners as one report, with one master row per letter and each letter
 * on a new page. The constructor builds the bands once for all letters; texts that differ between
 * letters are filled in by beforePrint callbacks, which read the letter at the dataset's current
 * row through Current(). Under the title hang the address with the opening text, the advance and
 * receivable sections, and the final cells with the closing text and, for signed layouts, stamp
 * and signature. Prepare then runs the finished layout.
 */
#include "receivables/penalization/letters/LetterReport.h"

#include "core/report/PreparedReport.h"
#include "core/report/ReportFonts.h"

#include <algorithm>

namespace {

constexpr double KLetterWidth = 190; // A4 portrait less margins of 10 mm
constexpr double KLetterRow = 5;
const QColor KLetterHeadingFill(0xF0, 0xF0, 0xF0);

// A text printed as it is, without fields or variables in it.
TReportText &PlainText(TReportBand &band, const QString &name, const QRectF &rect)
{
    TReportText &t = band.AddText(name, rect);
    // Otherwise a text that happens to contain [FullName] would be replaced through getValue.
    t.expressions = false;
    return t;
}

} // namespace

// The callbacks set up here capture this, so the object must stay at its address for as long as
// the report can call them.
TLetterReport::TLetterReport(const std::vector<TLetterPrint> &letters, const TLetterLayout &layout,
                             const TLetterLook &look)
    : Report(layout.Name), FLetters(letters), FLayout(layout), FLook(look)
{
    // The dataset only supplies the number of rows. Its field values stay empty because the
    // callbacks take the texts straight from the letters.
    FLetterRows = std::make_unique<TUserDataset>(
        QStringLiteral("R_Letters"), [this] { return static_cast<int>(FLetters.size()); },
        [](int, const QString &) { return QVariant(); });
    auto &master = Report.AddMasterData(QStringLiteral("mdLetters"), 30, *FLetterRows);
    master.startNewPage = true;
    // Restarts [PAGE#] with each letter, so the page header counts the pages of one letter and not
    // of the whole print.
    master.resetPageNumbers = true;
    master.outlineText = QStringLiteral("[FullName]");
    // Resolves the names in square brackets used by the outline and the page header; any other
    // name yields an empty value.
    Report.getValue = [this](const QString &name) -> QVariant {
        // Current() needs at least one letter: with none, the upper bound of its clamp would be
        // -1, below the lower one.
        if (FLetters.empty())
            return {};
        const TLetterAddress &a = Current().Address;
        if (name == QLatin1String("FullName"))
            return a.FullName;
        if (name == QLatin1String("RoomType"))
            return a.RoomType;
        if (name == QLatin1String("Number"))
            return a.Number;
        return {};
    };
    BuildPageHeader();
    BuildTitle(master);
    BuildAddress(master);
    BuildSection(master, QStringLiteral("Adv"), &TLetterPrint::Advances);
    BuildSection(master, QStringLiteral("Rec"), &TLetterPrint::Receivables);
    BuildFinal(master);
}

TLetterReport::~TLetterReport() = default;

const TLetterPrint &TLetterReport::Current() const
{
    // A row outside the list falls to the nearest letter: with 3 letters, -1 gives the first and 3
    // the last.
    const int row = std::clamp(FLetterRows->Row(), 0, static_cast<int>(FLetters.size()) - 1);
    return FLetters[static_cast<size_t>(row)];
}

TUserDataset &TLetterReport::Rows(const QString &name, std::function<int()> count,
                                  std::function<QVariant(int row, const QString &field)> value)
{
    // The list owns the datasets through pointers, so the references handed to the bands stay
    // valid when it grows.
    FDatasets.push_back(std::make_unique<TUserDataset>(name, std::move(count), std::move(value)));
    return *FDatasets.back();
}

void TLetterReport::BuildPageHeader()
{
    auto &header = Report.AddBand(TBandKind::PageHeader, QStringLiteral("PageHeader1"), 7);
    // Each letter counts its own pages; its first page has no header.
    header.printOnFirstPage = false;
    // Added with AddText instead of PlainText, because here the names in brackets have to be
    // replaced for each letter.
    header
        .AddText(QStringLiteral("MemoPageHeader"), {0, 0, KLetterWidth, 5},
                 QStringLiteral("[RoomType] číslo: [Number] - [FullName] / Strana [PAGE#]"))
        .FontSize(8)
        .Align(Qt::AlignRight | Qt::AlignVCenter);
    header.AddLine(QStringLiteral("LinePageHeader"), {0, 5.5, KLetterWidth, 0});
}

void TLetterReport::BuildTitle(TDataBand &t)
{
    TReportText &foc = PlainText(t, QStringLiteral("MemoFocName"), {0, 0, 120, 5});
    // The association's name and logo are the same in every letter and are set once; date, title
    // and subtitle wait for beforePrint.
    foc.text = FLook.FocName;
    foc.Bold();
    TReportText &date = PlainText(t, QStringLiteral("MemoDate"), {120, 0, KLetterWidth - 120, 5});
    date.Bold().Align(Qt::AlignRight | Qt::AlignVCenter);
    // The logo stands over the gradient bar, the title over both.
    t.AddGradient(QStringLiteral("GradientTitle"), {0, 16, KLetterWidth, 10}, QColor(255, 255, 255),
                  QColor(153, 180, 209));
    auto &logo = t.AddPicture(QStringLiteral("PictureLogo"), {});
    logo.image = FLook.Logo;
    // 21 is the middle of the gradient bar, which runs from 16 to 26 mm.
    logo.SizeCm(FLook.LogoWidth).CentreVerticallyAt(21);
    TReportText &title = PlainText(t, QStringLiteral("MemoTitle"), {0, 16, KLetterWidth, 10});
    title.Bold().FontSize(16).Align(Qt::AlignCenter);
    title.wordWrap = false;
    TReportText &sub = PlainText(t, QStringLiteral("MemoIsForgiven"), {0, 26, KLetterWidth, 5});
    sub.Align(Qt::AlignCenter);
    // The captured references point to texts held by the band, not to locals of this method, so
    // they still hold when the callback runs.
    t.beforePrint = [this, &date, &title, &sub](TReportBand &b) {
        const TLetterPrint &l = Current();
        date.text = l.DateLine;
        // The blanks that move a long title beside the logo give way where
        // the title would not fit the band with all of them.
        title.text = l.Texts.Title;
        // Takes one leading blank at a time and stops as soon as the title fits or begins with
        // another character; a title too long without blanks stays as it is.
        while (title.text.startsWith(QLatin1Char(' ')) &&
               ReportTextClipped(title.font, title.rect.size(), title.text, title.wordWrap))
            title.text.remove(0, 1);
        sub.text = l.SubTitle;
        // The subtitle ends at 31 mm, so the band grows to 32 for it; without one, 28 leaves 2 mm
        // under the gradient bar.
        b.height = l.SubTitle.isEmpty() ? 28 : 32;
    };
}

void TLetterReport::BuildAddress(TDataBand &letters)
{
    auto &box = Report.AddChild(letters, QStringLiteral("chldAddress"), 30);
    // Each entry ties a place in the box to a field of the address, so another plain address line
    // needs only another entry here.
    struct {
        const char *Name;
        QRectF Rect;
        bool Bold;
        QString TLetterAddress::*Field;
    } const cells[] = {
        {"MemoNumber", {30, 4, 40, 5}, true, &TLetterAddress::Number},
        {"MemoEntryName", {30, 10, 40, 5}, true, &TLetterAddress::EntryName},
        {"MemoFullName", {100, 4, 88, 5}, true, &TLetterAddress::FullName},
        {"MemoProxy", {100, 9, 88, 5}, true, &TLetterAddress::Proxy},
        {"MemoStreetNr", {100, 15, 88, 5}, false, &TLetterAddress::StreetNr},
        {"MemoZipCity", {100, 20, 88, 5}, false, &TLetterAddress::ZipCity},
    };
    std::vector<std::pair<TReportText *, QString TLetterAddress::*>> texts;
    for (const auto &c : cells) {
        TReportText &text = PlainText(box, QString::fromLatin1(c.Name), c.Rect);
        text.Bold(c.Bold);
        texts.emplace_back(&text, c.Field);
    }
    TReportText &roomType = PlainText(box, QStringLiteral("MemoRoomType"), {0, 4, 30, 5});
    PlainText(box, QStringLiteral("MemoEntryTitle"), {0, 10, 30, 5}).text = QStringLiteral("Vchod:");
    // The frame runs from 98 to 190 mm, the right edge of the letter, and encloses the address
    // lines, which start at 100.
    TReportShape &frame = box.AddShape(QStringLiteral("ShapeAddress"), {98, 2, 92, 25});
    frame.frame.left = frame.frame.top = frame.frame.right = frame.frame.bottom = true;
    // The list of texts is local and is therefore captured by copy; the pointers in it lead to
    // texts of the band.
    box.beforePrint = [this, texts, &roomType](TReportBand &) {
        const TLetterPrint &l = Current();
        for (const auto &[text, field] : texts)
            text->text = l.Address.*field;
        roomType.text = l.Address.RoomType + QStringLiteral(" číslo:");
    };
    auto &init = Report.AddChild(box, QStringLiteral("chldInitComment"), 6);
    TReportText &initText = PlainText(init, QStringLiteral("MemoInitComment"), {0, 1, KLetterWidth, 5});
    initText.Stretch().Align(Qt::AlignLeft | Qt::AlignTop);
    init.beforePrint = [this, &initText](TReportBand &b) {
        // The whole band can be hidden because nothing hangs on it, unlike the final text in
        // BuildFinal, whose child bands must still print.
        b.visible = Current().Texts.InitVisible;
        initText.text = Current().Texts.InitComment;
    };
}

// Serves both sections: the member pointer picks the advances or the receivables of a letter, and
// the suffix keeps the names of datasets, bands and texts apart.
void TLetterReport::BuildSection(TDataBand &letters, const QString &suffix, TLetterSectionPrint TLetterPrint::*section)
{
    // Evaluated at each call, so every callback below sees the section of the letter being
    // printed, not of the one current while building.
    auto rows = [this, section]() -> const TLetterSectionPrint & { return Current().*section; };
    TUserDataset &data = Rows(
        QStringLiteral("R_%1Lines").arg(suffix),
        [this, rows] { return FLetters.empty() ? 0 : static_cast<int>(rows().Rows.size()); },
        [](int, const QString &) { return QVariant(); });
    auto &md = Report.AddDetailData(letters, QStringLiteral("md%1Lines").arg(suffix), KLetterRow, data);
    // The title takes 2 to 7 mm and the column headings start at 8, so a heading height of 5 makes
    // a band of 13 mm.
    auto &header = Report.AddDataHeader(md, QStringLiteral("hdr%1Lines").arg(suffix), 8 + FLayout.HeadingHeight);
    TReportText &title = PlainText(header, QStringLiteral("Memo%1Title").arg(suffix), {0, 2, 80, 5});
    title.Bold();
    auto &footer = Report.AddDataFooter(md, QStringLiteral("ftr%1Lines").arg(suffix), 7);
    TReportText *sumFill = nullptr;
    // Added before the sum cells so that its colour lies beneath their texts. The pointer stays
    // null when the layout has no fill, and the footer callback tests it.
    if (FLayout.SumFilled)
        sumFill = &PlainText(footer, QStringLiteral("Memo%1SumFill").arg(suffix), {0, 0.5, KLetterWidth, 6});
    TReportLine &rule = md.AddLine(QStringLiteral("LineNew%1").arg(suffix), {0, 0, KLetterWidth, 0});
    std::vector<TReportText *> headings, cells, sums;
    // One heading, one cell and one sum per column, collected in the same order, so that index i
    // means the same column in all three lists and in the letter's string lists.
    for (size_t i = 0; i < FLayout.Columns.size(); ++i) {
        const TLetterColumn &c = FLayout.Columns[i];
        const QString n = QString::number(i);
        TReportText &h = PlainText(header, QStringLiteral("Memo%1Heading%2").arg(suffix, n),
                                   {c.Left, 8, c.Width, FLayout.HeadingHeight});
        h.Bold().FontSize(6.5).Align(Qt::AlignHCenter | Qt::AlignVCenter).Fill(KLetterHeadingFill).Framed();
        headings.push_back(&h);
        TReportText &cell =
            PlainText(md, QStringLiteral("Memo%1Cell%2").arg(suffix, n), {c.Left, 0, c.Width, KLetterRow});
        cell.FontSize(FLayout.CellFontSize).Align(c.Align | Qt::AlignVCenter);
        cell.wordWrap = false;
        cells.push_back(&cell);
        TReportText &sum = PlainText(footer, QStringLiteral("Memo%1Sum%2").arg(suffix, n), {c.Left, 1, c.Width, 5});
        sum.Bold().FontSize(FLayout.CellFontSize).Align(c.Align | Qt::AlignVCenter);
        sum.wordWrap = false;
        sums.push_back(&sum);
    }
    footer.AddLine(QStringLiteral("Line%1Sum").arg(suffix), {0, 0.5, KLetterWidth, 0});
    header.beforePrint = [rows, &title, headings](TReportBand &) {
        const TLetterSectionPrint &s = rows();
        title.text = s.Title;
        // value() returns an empty string beyond the end of the list, so a letter with fewer
        // headings than columns prints blank ones.
        for (size_t i = 0; i < headings.size(); ++i)
            headings[i]->text = s.Headings.value(static_cast<qsizetype>(i));
    };
    md.beforePrint = [rows, &data, &rule, cells](TReportBand &b) {
        const TLetterSectionPrint &s = rows();
        const size_t row = static_cast<size_t>(data.Row());
        // Indexed without a test, which holds because the dataset counts exactly the entries of
        // Rows.
        const QStringList &values = s.Rows[row];
        for (size_t i = 0; i < cells.size(); ++i)
            cells[i]->text = values.value(static_cast<qsizetype>(i));
        // Heights and rules may be shorter lists than Rows: a row without a height gets the
        // standard 5 mm, one without an entry in RuleAbove no line.
        b.height = row < s.RowHeights.size() ? s.RowHeights[row] : KLetterRow;
        // The cells follow the height of the band; otherwise they would keep the previous row's
        // height.
        for (TReportText *cell : cells)
            cell->rect.setHeight(b.height);
        rule.visible = row < s.RuleAbove.size() && s.RuleAbove[row];
    };
    footer.beforePrint = [rows, sums, sumFill](TReportBand &) {
        const TLetterSectionPrint &s = rows();
        // The colour belongs to the section of the letter, so it is set anew for each footer.
        if (sumFill)
            sumFill->fill = s.SumFill;
        for (size_t i = 0; i < sums.size(); ++i)
            sums[i]->text = s.Sum.value(static_cast<qsizetype>(i));
    };
}

void TLetterReport::BuildFinal(TDataBand &letters)
{
    // A dataset of exactly one row prints the final band once per letter, independent of the rows
    // in the two sections.
    auto &band = Report.AddDetailData(
        letters, QStringLiteral("mdFinal"), FLayout.FinalHeight,
        Rows(
            QStringLiteral("R_Final"), [] { return 1; }, [](int, const QString &) { return QVariant(); }));
    std::vector<TReportText *> cells;
    for (size_t i = 0; i < FLayout.Final.size(); ++i) {
        const TLetterFinalCell &c = FLayout.Final[i];
        TReportText &t = PlainText(band, QStringLiteral("MemoFinal%1").arg(i), c.Rect);
        t.Bold(c.Bold).Align(c.Align | Qt::AlignVCenter);
        t.wordWrap = false;
        if (c.Framed)
            t.Framed();
        cells.push_back(&t);
    }
    band.beforePrint = [this, cells](TReportBand &) {
        const QStringList &values = Current().FinalCells;
        // Texts are matched to the layout's cells by position; a cell without a text is printed
        // empty.
        for (size_t i = 0; i < cells.size(); ++i)
            cells[i]->text = values.value(static_cast<qsizetype>(i));
    };

    // The final text takes no room when it is off; the stamp and the
    // signature, its children, print all the same.
    auto &finalComment = Report.AddChild(band, QStringLiteral("chldFinalComment"), 6);
    TReportText &finalText = PlainText(finalComment, QStringLiteral("MemoFinalComment"), {0, 1, KLetterWidth, 5});
    finalText.Stretch().Align(Qt::AlignLeft | Qt::AlignTop);
    finalComment.beforePrint = [this, &finalText](TReportBand &b) {
        finalText.visible = Current().Texts.FinalVisible;
        finalText.text = Current().Texts.FinalComment;
        // The band itself stays visible and only shrinks to 0, because the stamp and signature
        // bands are its children.
        b.height = finalText.visible ? 6 : 0;
    };

    // An unsigned layout ends with the final text, and none of the bands below are created.
    if (!FLayout.Signed)
        return;
    // The stamp, then the place and date and the signature of the proxy.
    // The stamp is kept on one page with the final text above it.
    finalComment.keepChild = true;
    auto &stampBand = Report.AddChild(finalComment, QStringLiteral("chldStamp"), 0);
    auto &stamp = stampBand.AddPicture(QStringLiteral("PictureStamp"), {0, 1, 0, 0});
    stamp.image = FLook.Stamp;
    stamp.SizeCm(FLook.StampWidth).CentreHorizontallyAt(KLetterStampCentre);
    // The picture starts 1 mm down, so 2 mm are added around it: a stamp 30 mm high needs 32.
    // Without a visible stamp, 27 mm are kept free.
    stampBand.height = (stamp.visible ? stamp.rect.height() : 25) + 2;
    auto &sign = Report.AddChild(stampBand, QStringLiteral("chldSignature"), 12);
    TReportText &printed = PlainText(sign, QStringLiteral("MemoPrinted"), {0, 1, 80, 5});
    // Line and names are centred under the stamp: half of 70 mm is 35, and half of the 80 mm of
    // the name texts is 40.
    sign.AddLine(QStringLiteral("LineSignature"), {KLetterStampCentre - 35, 1, 70, 0});
    TReportText &proxy = PlainText(sign, QStringLiteral("MemoProxyName"), {KLetterStampCentre - 40, 1.5, 80, 5});
    // The proxy is the same for all letters and is set once; only the place and date are filled in
    // per letter.
    proxy.text = QStringLiteral("  %1  ").arg(FLook.ProxyName);
    proxy.Bold().Align(Qt::AlignCenter);
    PlainText(sign, QStringLiteral("MemoProxyRelationship"), {KLetterStampCentre - 40, 6.5, 80, 5}).text =
        QStringLiteral("  %1  ").arg(FLook.ProxyRelationship);
    // Finds the text added just above by its name, so the two names must be changed together.
    sign.FindAs<TReportText>(QStringLiteral("MemoProxyRelationship"))->Align(Qt::AlignCenter);
    sign.beforePrint = [this, &printed](TReportBand &) { printed.text = Current().Printed; };
}

TPreparedReport TLetterReport::Prepare()
{
    // The beforePrint callbacks run from here on, so the letters must be complete by now.
    return Report.Prepare();
}
