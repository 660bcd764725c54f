/*
 * Runs a report's bands over their datasets and places the resulting items on pages. Run opens the
 * first page and walks the master bands; RunData handles groups, rows and nested details, and
 * PrintBand lays a band out, breaks the page when needed and moves FY down. NewPage closes the old
 * page with its footers and prints the headers of the next one, which sets FDataTop and
 * FDataBottom, the limits the break decisions use. Page totals are known only at the end, so texts
 * carry a mark until Run replaces it.
 */
#include "core/report/ReportEngine.h"

#include "core/base/Calendar.h"
#include "core/base/FlagScope.h"
#include "core/report/ReportFigures.h"
#include "core/report/ReportFonts.h"

#include <QDate>
#include <QRegularExpression>
#include <algorithm>

namespace {

// A private-use character stands for the total, because ordinary report text is not expected to
// contain it.
const QString KTotalPagesMark = QString(QChar(0xE000));

// Copies the appearance only. The text and value are filled in by Layout, since they depend on the
// current row, and the rectangle is still relative to the band.
TPreparedItem ItemOf(const TReportObject &object)
{
    TPreparedItem item;
    item.kind = object.Kind();
    item.rect = object.rect;
    item.tag = object.tag;
    switch (object.Kind()) {
    case TObjectKind::Text: {
        const auto &t = static_cast<const TReportText &>(object);
        item.font = t.font;
        item.color = t.color;
        item.fill = t.fill;
        item.alignment = t.alignment;
        item.wordWrap = t.wordWrap;
        item.breakWords = t.breakWords;
        item.frame = t.frame;
        break;
    }
    case TObjectKind::Line: {
        const auto &l = static_cast<const TReportLine &>(object);
        item.color = l.color;
        item.lineWidth = l.width;
        break;
    }
    case TObjectKind::Shape: {
        const auto &s = static_cast<const TReportShape &>(object);
        item.fill = s.fill;
        item.frame = s.frame;
        break;
    }
    case TObjectKind::Gradient: {
        const auto &g = static_cast<const TReportGradient &>(object);
        item.color = g.startColor;
        item.color2 = g.endColor;
        break;
    }
    case TObjectKind::Picture:
        item.image = static_cast<const TReportPicture &>(object).image;
        break;
    case TObjectKind::Chart:
        // The chart data is copied, so the prepared item keeps what the object held at this moment
        // even if the object gets new data for a later row.
        item.chart = std::make_shared<TChartData>(static_cast<const TReportChart &>(object).data);
        break;
    }
    return item;
}

} // namespace

TPreparedReport TReportEngine::Run()
{
    // State of an earlier run is dropped here. FParsed may stay, because Parts compares the source
    // text before using an entry.
    FOut = TPreparedReport();
    FOut.name = FReport.name;
    FOut.landscape = FReport.page.landscape;
    FOut.pageSize = QSizeF(FReport.page.Width(), FReport.page.Height());
    FTotalPageItems.clear();
    FReprint.clear();
    FPrepared.clear();
    FDocumentStarts = {0};
    FDocumentPending = false;
    for (const auto &sum : FReport.Sums())
        FReport.SetVariable(sum.variable, 0.0);
    // No band's loop moves these datasets, so they are put on their first row for the texts that
    // refer to them.
    for (TReportDataset *dataset : FReport.FreeDatasets())
        dataset->First();

    // The first page must exist before any band prints, as PrintBand writes into
    // FOut.pages.back().
    NewPage();
    for (TDataBand *master : FReport.Masters())
        RunData(*master);
    if (TReportBand *summary = FReport.PageBand(TBandKind::Summary))
        PrintBand(*summary);
    FinishPage();

    // The noted indexes are still right because items are only appended to a page, never removed
    // or reordered.
    for (const auto &[page, index] : FTotalPageItems) {
        TPreparedItem &item = FOut.pages[page].items[index];
        item.text.replace(KTotalPagesMark, QString::number(DocumentPageCount(page)));
    }
    FReport.currentPage = 0;
    FReport.documentPage = 0;
    return std::move(FOut);
}

// Counts the pages of the document that holds the given page, numbered from 0. With starts {0, 3}
// and five pages, page 1 gives 3 - 0 = 3 and page 4 gives 5 - 3 = 2. The list begins with 0, so
// upper_bound never returns its beginning and the step back is valid.
int TReportEngine::DocumentPageCount(int page) const
{
    const auto next = std::upper_bound(FDocumentStarts.begin(), FDocumentStarts.end(), page);
    const int end = next == FDocumentStarts.end() ? FOut.PageCount() : *next;
    return end - *std::prev(next);
}

// Begins a new page numbering. If data is already on the page, the start is left pending and
// NewPage records it for the page it opens. If the page has no data yet, that page itself becomes
// the start, and if it already is one, nothing changes, so repeated calls add no empty pages.
void TReportEngine::StartDocument()
{
    if (!AtTopOfData()) {
        FDocumentPending = true;
        NewPage();
    } else if (!FirstPageOfDocument()) {
        FDocumentStarts.push_back(FOut.PageCount() - 1);
        FReport.documentPage = 1;
    }
}

void TReportEngine::ResetSums(const TReportGroup *group)
{
    for (const auto &sum : FReport.Sums())
        if (sum.resetGroup == group)
            FReport.SetVariable(sum.variable, 0.0);
}

// RunData calls this also for a band without a header; the list holds no null, so nothing is
// removed then.
void TReportEngine::RemoveReprint(const TReportBand *band)
{
    FReprint.erase(std::remove(FReprint.begin(), FReprint.end(), band), FReprint.end());
}

double TReportEngine::NominalHeight(const TReportBand *band) const
{
    return band && band->visible ? band->height : 0.0;
}

void TReportEngine::NewPage()
{
    // The old page gets its footers while it is still the last one, since PrintBand writes to the
    // last page.
    if (!FOut.pages.empty())
        FinishPage();
    FOut.pages.emplace_back();
    FReport.currentPage = FOut.PageCount();
    // The pending start must be recorded before documentPage is computed: with a start at index 3
    // and page 4 just opened, documentPage becomes 4 - 3 = 1.
    if (FDocumentPending) {
        FDocumentStarts.push_back(FOut.PageCount() - 1);
        FDocumentPending = false;
    }
    FReport.documentPage = FReport.currentPage - FDocumentStarts.back();
    // Forgetting the last texts makes a suppressed repeated value print again on the first row of
    // each page.
    FLastTexts.clear();
    FDataOnPage = false;
    const TPageSetup &page = FReport.page;
    FY = page.topMargin;
    // Both footers are reserved in advance. On a page 297 high with a bottom margin of 10, a page
    // footer of 8 and no column footer, data may reach down to 279.
    FDataBottom = page.Height() - page.bottomMargin - NominalHeight(FReport.PageBand(TBandKind::PageFooter)) -
                  NominalHeight(FReport.PageBand(TBandKind::ColumnFooter));
    StartPage();
}

void TReportEngine::StartPage()
{
    // While the flag is set, PrintBand adds no outline entries and does not count its bands as
    // data on the page. The bands here print with mayBreak false, because a break would enter
    // NewPage again from within itself.
    const TFlagScope inPageBands(FInPageBands);
    if (FOut.PageCount() == 1)
        if (TReportBand *title = FReport.PageBand(TBandKind::ReportTitle))
            PrintBand(*title, false);
    if (TReportBand *header = FReport.PageBand(TBandKind::PageHeader))
        if (header->printOnFirstPage || !FirstPageOfDocument())
            PrintBand(*header, false);
    if (TReportBand *columns = FReport.PageBand(TBandKind::ColumnHeader))
        PrintBand(*columns, false);
    // The loop runs over a copy, so a change to FReprint while the bands print cannot disturb it.
    const std::vector<TReportBand *> reprint = FReprint;
    for (TReportBand *band : reprint)
        PrintBand(*band, false);
    FDataTop = FY;
}

void TReportEngine::FinishPage()
{
    const TFlagScope inPageBands(FInPageBands);
    // The column footer follows directly below the last data, and only on a page that has some;
    // the page footer is set at a fixed height from the bottom.
    if (TReportBand *columns = FReport.PageBand(TBandKind::ColumnFooter); columns && FDataOnPage)
        PrintBand(*columns, false);
    if (TReportBand *footer = FReport.PageBand(TBandKind::PageFooter)) {
        FY = FReport.page.Height() - FReport.page.bottomMargin - footer->height;
        PrintBand(*footer, false);
    }
}

// Prints one band's whole dataset: header, then for each row the group changes, the row and its
// details, then the closing footers. It calls itself for the details, whose datasets are rewound
// for every row of this band.
void TReportEngine::RunData(TDataBand &band)
{
    TReportDataset &data = *band.dataset;
    data.First();
    const bool empty = data.Eof();
    if (empty && !band.printIfEmpty)
        return;
    if (band.header) {
        // The header stays with the first row.
        const double first = NominalHeight(band.header) + NominalHeight(&band);
        if (!empty && FY + first > FDataBottom && !AtTopOfData())
            NewPage();
        // Only a header that was really printed is repeated on later pages; PrintBand returns
        // false for a hidden one.
        if (PrintBand(*band.header) && band.header->reprintOnNewPage)
            FReprint.push_back(band.header);
    }
    const QStringList heldFields = FooterFields(band);
    std::map<QString, QVariant> held;
    std::vector<QVariant> last(band.groups.size());
    bool first = true;
    while (!data.Eof()) {
        // The value groups.size() means no change. The outermost changed group decides, and those
        // inside it restart too: after {A, 1}, the row {A, 2} gives 1 and the row {B, 1} gives 0.
        // The loop still runs to its end so that last is updated for all groups.
        size_t changed = band.groups.size();
        for (size_t i = 0; i < band.groups.size(); ++i) {
            const TReportGroup &g = band.groups[i];
            const QVariant v = g.condition ? g.condition() : data.Value(g.conditionField);
            if (changed == band.groups.size() && (first || v != last[i]))
                changed = i;
            last[i] = v;
        }
        if (changed < band.groups.size()) {
            if (!first) {
                // The cursor already stands on the new group's first row, so the footers of the
                // old groups are given the fields saved from the previous row.
                data.HoldRow(held);
                EndGroups(band, changed);
                data.ReleaseRow();
            }
            StartGroups(band, changed);
        }
        PrintRow(band);
        for (TDataBand *detail : band.details)
            RunData(*detail);
        // The fields must be saved before Next, as the row cannot be read again afterwards.
        held.clear();
        for (const QString &field : heldFields)
            held[field] = data.Value(field);
        data.Next();
        first = false;
    }
    // The closing footers print after the end of the data and show the last row. For an empty
    // dataset held is empty, and no group footer prints because no group was opened.
    data.HoldRow(held);
    if (!first)
        EndGroups(band, 0);
    if (band.footer)
        PrintBand(*band.footer);
    data.ReleaseRow();
    RemoveReprint(band.header);
}

// Collects the fields to save for footers by searching their texts: for a dataset named Items,
// "[Items.Price]" yields Price. Only text objects of the footer band itself are searched, so a
// field read by its callback or its child band has to be listed in heldFields.
QStringList TReportEngine::FooterFields(const TDataBand &band) const
{
    QStringList fields = band.heldFields;
    std::vector<const TReportBand *> footers = {band.footer};
    for (const TReportGroup &group : band.groups)
        footers.push_back(group.footer);
    // The name is escaped, so a dot or bracket in it is matched literally.
    const QRegularExpression reference("\\[" + QRegularExpression::escape(band.dataset->Name()) + "\\.([^\\]]+)\\]");
    for (const TReportBand *footer : footers) {
        if (!footer)
            continue;
        for (const auto &object : footer->Objects())
            if (object->Kind() == TObjectKind::Text) {
                auto it = reference.globalMatch(static_cast<const TReportText &>(*object).text);
                while (it.hasNext())
                    fields << it.next().captured(1);
            }
    }
    fields.removeDuplicates();
    return fields;
}

void TReportEngine::StartGroups(TDataBand &band, size_t from)
{
    // One new document is enough however many of the opening groups ask for it.
    for (size_t i = from; i < band.groups.size(); ++i)
        if (band.groups[i].resetPageNumbers) {
            StartDocument();
            break;
        }
    // The headers must not be left at the foot of a page without a row: a row of 5 under headers
    // of 8 and 6 needs 19 free.
    double keep = NominalHeight(&band);
    for (size_t i = from; i < band.groups.size(); ++i)
        keep += NominalHeight(band.groups[i].header);
    for (size_t i = from; i < band.groups.size(); ++i)
        if (const TReportGroup &group = band.groups[i]; group.wholeHeight) {
            const double whole = group.wholeHeight();
            // A group higher than a whole page's data area is not kept together, since a new page
            // would not help it; the headers and first row still are.
            if (whole <= FDataBottom - FDataTop)
                keep = std::max(keep, whole);
        }
    if (FY + keep > FDataBottom && !AtTopOfData())
        NewPage();
    for (size_t i = from; i < band.groups.size(); ++i) {
        TReportGroup &group = band.groups[i];
        // Sums are cleared before the header prints, so it cannot show the previous group's
        // result. Clearing the last texts makes the group's first row show its repeated values.
        ResetSums(&group);
        FLastTexts.clear();
        if (PrintBand(*group.header) && group.header->reprintOnNewPage)
            FReprint.push_back(group.header);
    }
}

// Closes groups from the innermost outwards. The header leaves the reprint list before the footer
// prints, so if the footer moves to a new page, only the headers of the enclosing groups are
// repeated there.
void TReportEngine::EndGroups(TDataBand &band, size_t from)
{
    for (size_t i = band.groups.size(); i-- > from;) {
        TReportGroup &group = band.groups[i];
        RemoveReprint(group.header);
        if (group.footer)
            PrintBand(*group.footer);
    }
}

// The page is settled first, then beforePrint runs and may hide the row, and only a row still
// visible is summed and printed.
void TReportEngine::PrintRow(TDataBand &band)
{
    if (band.resetPageNumbers && band.visible)
        StartDocument();
    ForcedBreak(band);
    FReport.freeSpace = FDataBottom - FY;
    if (band.beforePrint)
        band.beforePrint(band);
    if (!band.visible)
        return;
    // Added before printing, so a running total shown in the row includes that row. Passing
    // prepared as true below keeps beforePrint from running twice for it.
    for (const auto &sum : FReport.Sums())
        if (sum.band == &band)
            FReport.SetVariable(sum.variable, FReport.Variable(sum.variable).toDouble() + sum.value());
    PrintBand(band, true, true);
}

void TReportEngine::ForcedBreak(const TReportBand &band)
{
    // Before the band's own code runs, so that it sees the page it prints on.
    if (band.startNewPage && band.visible && !AtTopOfData())
        NewPage();
}

// above is the height of bands laid out but not yet placed over this one. With a data bottom of
// 279, FY at 200 and 15 above, the code sees 64 free.
void TReportEngine::RunBeforePrint(TReportBand &band, double above)
{
    if (!band.beforePrint)
        return;
    FReport.freeSpace = FDataBottom - FY - above;
    band.beforePrint(band);
}

// Moves a band and the children chained to it to a new page when they do not fit together here.
void TReportEngine::KeepWithChildren(TReportBand &band)
{
    // Lays the kept bands out without placing them; what suppressed repeated
    // texts remember is left as it was.
    const auto lastTexts = FLastTexts;
    std::vector<TPreparedItem> items;
    double whole = 0, height = 0;
    Layout(band, &items, &whole);
    for (TReportBand *kept = &band; kept->keepChild && kept->child; kept = kept->child) {
        TReportBand &child = *kept->child;
        // FPrepared remembers that the child's beforePrint has run. PrintBand takes the entry out
        // when it prints the child, and a nested call further down the chain finds it and does not
        // run the code again.
        if (FPrepared.insert(&child).second)
            RunBeforePrint(child, whole);
        if (!child.visible)
            break;
        Layout(child, &items, &height);
        whole += height;
    }
    // Without this the real layout that follows would find its own texts already remembered and
    // blank them as repeats.
    FLastTexts = lastTexts;
    // If the chain is higher than an empty page it is not moved as a whole, and PrintBand breaks
    // between its bands instead.
    if (FY + whole > FDataBottom && !AtTopOfData() && whole <= FDataBottom - FDataTop)
        NewPage();
}

// Prints a band and then its child bands, returning false when it is hidden; the children of a
// hidden band are not printed either. A band already prepared skips its forced break and its
// beforePrint.
bool TReportEngine::PrintBand(TReportBand &band, bool mayBreak, bool prepared)
{
    if (FPrepared.erase(&band))
        prepared = true;
    if (mayBreak && !prepared)
        ForcedBreak(band);
    if (!prepared)
        RunBeforePrint(band);
    if (!band.visible)
        return false;
    if (mayBreak && band.keepChild && band.child)
        KeepWithChildren(band);
    std::vector<TPreparedItem> items;
    double height = 0;
    Layout(band, &items, &height);
    const bool forced = band.startNewPage && !AtTopOfData(); // shown by its own code
    // At the top of the data no break is made, so a band higher than the page prints there and
    // runs over instead of opening pages without end.
    if (mayBreak && (forced || (FY + height > FDataBottom && !AtTopOfData()))) {
        NewPage();
        Layout(band, &items, &height); // page numbers may have changed
    }
    // Taken only after a possible NewPage, because adding a page may move the vector's elements.
    TPreparedPage &page = FOut.pages.back();
    if (!band.outlineText.isEmpty() && !FInPageBands) // not again where it is reprinted
        FOut.outline.push_back({Resolve(Parse(band.outlineText), TDisplayFormat()), FOut.PageCount() - 1, FY});
    const double left = FReport.page.leftMargin;
    for (TPreparedItem &item : items) {
        item.rect.translate(left, FY);
        // The index is noted before the item is appended, so the current size is the position it
        // will get.
        if (item.kind == TObjectKind::Text && item.text.contains(KTotalPagesMark))
            FTotalPageItems.emplace_back(FOut.PageCount() - 1, static_cast<int>(page.items.size()));
        page.items.push_back(std::move(item));
    }
    FY += height;
    if (!FInPageBands)
        FDataOnPage = true;
    if (band.child)
        PrintBand(*band.child, mayBreak);
    return true;
}

void TReportEngine::Layout(TReportBand &band, std::vector<TPreparedItem> *items, double *height)
{
    items->clear();
    *height = band.height;
    // Positions in items, not pointers: hidden objects are skipped and the vector may reallocate
    // while it grows.
    std::vector<size_t> toBottom;
    for (const auto &object : band.Objects()) {
        if (!object->visible)
            continue;
        if (object->toBandBottom)
            toBottom.push_back(items->size());
        TPreparedItem item = ItemOf(*object);
        if (item.tag.contains('['))
            item.tag = Resolve(Parse(item.tag), TDisplayFormat());
        if (object->Kind() == TObjectKind::Text) {
            const auto &text = static_cast<const TReportText &>(*object);
            ResolveText(text, item);
            // Compared by text object with what it last showed. A repeat loses its number as well
            // as its text, so it is not exported as a value either.
            if (text.suppressRepeated) {
                auto [it, inserted] = FLastTexts.try_emplace(&text, item.text);
                if (!inserted && it->second == item.text) {
                    item.text.clear();
                    item.value = QVariant();
                } else {
                    it->second = item.text;
                }
            }
            if (text.shrinkToFit)
                FitOnOneLine(item);
            else
                FitFigure(item);
            // Measured after the fitting above, on the item as it will print. An object at top 2
            // that needs a height of 12 ends at 14, and a band of 10 grows to 14.
            if (text.stretch) {
                const double needed =
                    ReportTextHeight(item.font, item.rect.width(), item.text, item.wordWrap, item.breakWords);
                if (needed > item.rect.height())
                    item.rect.setHeight(needed);
                *height = std::max(*height, item.rect.bottom());
            }
        }
        items->push_back(std::move(item));
    }
    // Done last, because the band's final height is known only after all texts have been measured.
    for (const size_t i : toBottom)
        (*items)[i].rect.setBottom(std::max((*items)[i].rect.bottom(), *height));
}

// Splits a text into literal parts and bracketed expressions: "Page [PAGE#] of [TOTALPAGES#]"
// gives "Page ", PAGE#, " of " and TOTALPAGES#. A bracket that is never closed stays literal. An
// empty text gives one empty part, so the result is never empty and Parts can take an empty list
// to mean not yet parsed.
std::vector<TReportEngine::TTextPart> TReportEngine::Parse(const QString &s)
{
    std::vector<TTextPart> parts;
    qsizetype at = 0;
    while (at < s.size()) {
        const qsizetype open = s.indexOf('[', at);
        const qsizetype close = open < 0 ? -1 : s.indexOf(']', open + 1);
        if (open < 0 || close < 0) {
            parts.push_back({false, s.mid(at)});
            break;
        }
        if (open > at)
            parts.push_back({false, s.mid(at, open - at)});
        parts.push_back({true, s.mid(open + 1, close - open - 1)});
        at = close + 1;
    }
    if (parts.empty())
        parts.push_back({false, QString()});
    return parts;
}

const std::vector<TReportEngine::TTextPart> &TReportEngine::Parts(const TReportText &text)
{
    TParsedText &parsed = FParsed[&text];
    // A band's code may change the text between rows, so the stored source is compared and the
    // text parsed again when it differs.
    if (parsed.source != text.text || parsed.parts.empty()) {
        parsed.source = text.text;
        parsed.parts = Parse(text.text);
    }
    return parsed.parts;
}

QString TReportEngine::Resolve(const std::vector<TTextPart> &parts, const TDisplayFormat &format)
{
    QString out;
    for (const TTextPart &part : parts) {
        if (!part.expression) {
            out += part.text;
            continue;
        }
        bool known = false, totalPages = false;
        const QVariant value = ExpressionValue(part.text, &known, &totalPages);
        // An unknown expression is put back with its brackets, which keeps it visible in the
        // print.
        out += totalPages ? KTotalPagesMark : known ? format.Apply(value) : "[" + part.text + "]";
    }
    return out;
}

// The reserved names come first, then a dataset's field, then a variable. Only the first dot
// splits, so "A.B.C" asks dataset A for field "B.C"; if there is no such dataset, the whole
// expression is looked up as a variable. A dataset's field counts as known even when its value is
// null, so it prints through the format and not in brackets.
QVariant TReportEngine::ExpressionValue(const QString &expression, bool *known, bool *totalPages)
{
    *known = true;
    *totalPages = false;
    if (expression == "PAGE#")
        return FOut.PageCount() - FDocumentStarts.back();
    if (expression == "TOTALPAGES#") {
        *totalPages = true;
        return {};
    }
    if (expression == "DATE")
        return FReport.printDate.isValid() ? FReport.printDate : QDateFromDate(TodayDate());
    const qsizetype dot = expression.indexOf('.');
    if (dot > 0)
        if (TReportDataset *dataset = FReport.Dataset(expression.left(dot)))
            return dataset->Value(expression.mid(dot + 1));
    const QVariant value = FReport.Variable(expression);
    *known = value.isValid();
    return value;
}

void TReportEngine::ResolveText(const TReportText &text, TPreparedItem &item)
{
    if (!text.expressions) {
        item.text = text.text;
        return;
    }
    const auto &parts = Parts(text);
    // Only a text that is one expression and nothing else keeps its number for the spreadsheet.
    // With any words around it, as in "Total [Sum]", the result is plain text, and hideZeros has
    // no effect.
    if (parts.size() == 1 && parts[0].expression) {
        bool known = false, totalPages = false;
        const QVariant value = ExpressionValue(parts[0].text, &known, &totalPages);
        if (totalPages) {
            item.text = KTotalPagesMark;
            return;
        }
        if (!known) {
            item.text = "[" + parts[0].text + "]";
            return;
        }
        item.text = text.format.Apply(value, text.hideZeros);
        double number = 0;
        // A text left empty, for instance a hidden zero, carries no number, and neither does one
        // with a date format.
        if (!item.text.isEmpty() && ReportNumber(value, &number) && text.format.Kind() != TDisplayFormat::TKind::Date) {
            item.value = number;
            item.numberFormat = text.format.SpreadsheetFormat();
        }
        return;
    }
    item.text = Resolve(parts, text.format);
}
