/*
 * Writes a prepared report or an exported sheet as text, one line per object or cell, so that two
 * results can be compared line by line. DumpPreparedReport writes the position and kind of each
 * item and leaves the rest to Details, which picks the attributes by kind. The small helpers fix
 * one spelling for each number, colour, font and quoted text; those for optional attributes return
 * an empty string or a part with its own leading space, so callers simply join them.
 */
#include "core/report/ReportDump.h"

#include "core/report/ReportFonts.h"

#include <QStringList>
#include <cmath>

namespace {

// Rounds to a tenth before formatting: 12.34 gives "12.3". A value such as -0.04 rounds to
// negative zero, which compares equal to 0 and is replaced by plain zero.
QString Mm(double value)
{
    double rounded = std::round(value * 10) / 10;
    if (rounded == 0)
        rounded = 0; // no "-0.0"
    return QString::number(rounded, 'f', 1);
}

QString Number(double value)
{
    // Fifteen significant digits hide the noise of binary fractions: 0.1 + 0.2 is written as 0.3,
    // and 2.50 as 2.5.
    return QString::number(value, 'g', 15);
}

// A character as the dump writes it inside quotes.
QString Escaped(QChar c)
{
    switch (c.unicode()) {
    case '"':
        return "\\\"";
    case '\\':
        return "\\\\";
    case '\n':
        return "\\n";
    case '\r':
        return "\\r";
    case '\t':
        return "\\t";
    }
    // An ordinary space stays readable; other spaces and unprintable characters become four hex
    // digits padded with zeros. The test works on UTF-16 units, so a character outside the basic
    // plane is written as two escapes.
    if (c != ' ' && (c.isSpace() || !c.isPrint()))
        return QString("\\u%1").arg(c.unicode(), 4, 16, QChar('0'));
    return c;
}

QString Quoted(const QString &text)
{
    QString out = "\"";
    for (const QChar c : text)
        out += Escaped(c);
    return out + "\"";
}

QString Colour(const QColor &color)
{
    if (!color.isValid())
        return "none";
    // The alpha part is written only for a colour that is not opaque, as #aarrggbb instead of
    // #rrggbb.
    return color.alpha() == 255 ? color.name() : color.name(QColor::HexArgb);
}

// " color=#rrggbb", nothing for black or no colour.
QString ColourUnlessBlack(const QColor &color)
{
    // The comparison includes alpha, so a half-transparent black is still written.
    return color.isValid() && color != Qt::black ? " color=" + Colour(color) : QString();
}

// " fill=#rrggbb", nothing when transparent.
QString Fill(const QColor &fill)
{
    return fill.isValid() ? " fill=" + Colour(fill) : QString();
}

QString KindName(TObjectKind kind)
{
    switch (kind) {
    case TObjectKind::Text:
        return "text";
    case TObjectKind::Line:
        return "line";
    case TObjectKind::Shape:
        return "shape";
    case TObjectKind::Gradient:
        return "gradient";
    case TObjectKind::Picture:
        return "picture";
    case TObjectKind::Chart:
        return "chart";
    }
    return "?";
}

QString Font(const QFont &font)
{
    QString out = "font=" + Quoted(font.family()) + " ";
    // Qt reports a point size of -1 for a font whose size was set in pixels; the pixel size is
    // written then.
    out += font.pointSizeF() > 0 ? Number(font.pointSizeF()) + "pt" : QString::number(font.pixelSize()) + "px";
    if (font.bold())
        out += " bold";
    if (font.italic())
        out += " italic";
    if (font.underline())
        out += " underline";
    if (font.strikeOut())
        out += " strikeout";
    return out;
}

QString Alignment(Qt::Alignment alignment)
{
    const Qt::Alignment horizontal = alignment & Qt::AlignHorizontal_Mask;
    QString out = "align=";
    // Left is the fallback, also when no horizontal flag is set. Of the vertical flags only top
    // and bottom are written, so a vertically centred text shows the horizontal word alone.
    out += horizontal & Qt::AlignHCenter   ? "center"
           : horizontal & Qt::AlignRight   ? "right"
           : horizontal & Qt::AlignJustify ? "justify"
                                           : "left";
    if (alignment & Qt::AlignTop)
        out += ",top";
    else if (alignment & Qt::AlignBottom)
        out += ",bottom";
    return out;
}

// Nothing when no side is drawn: " frame=LTRB/0.2", the colour added when not black.
QString Frame(const TFrameSides &frame)
{
    if (!frame.Any())
        return {};
    QString out = " frame=";
    // The letters keep the order L, T, R, B whatever sides are missing: left and bottom at width
    // 0.2 give "frame=LB/0.2".
    out +=
        QString(frame.left ? "L" : "") + (frame.top ? "T" : "") + (frame.right ? "R" : "") + (frame.bottom ? "B" : "");
    out += "/" + Number(frame.width);
    if (frame.color != Qt::black)
        out += "/" + Colour(frame.color);
    return out;
}

QString Chart(const TChartData &chart)
{
    QStringList values;
    for (const double value : chart.values)
        values << Number(value);
    QString out = chart.kind == TChartData::TKind::Bar ? " bar" : " line";
    out += " title=" + Quoted(chart.title);
    if (!chart.footer.isEmpty())
        out += " footer=" + Quoted(chart.footer);
    return out + " values=" + values.join(';');
}

QString TextDetails(const TPreparedItem &item)
{
    QString out = " " + Quoted(item.text) + " " + Font(item.font) + " " + Alignment(item.alignment);
    out += ColourUnlessBlack(item.color) + Fill(item.fill) + Frame(item.frame);
    if (!item.wordWrap)
        out += " nowrap";
    // An item carries a value only when its text is one single numeric expression, so "number="
    // also shows which cells a spreadsheet would get as numbers.
    if (item.value.isValid())
        out += " number=" + Number(item.value.toDouble());
    if (!item.numberFormat.isEmpty())
        out += " format=" + Quoted(item.numberFormat);
    // Measured with the item's final font and rectangle, after the engine has stretched or fitted
    // it.
    if (ReportTextClipped(item.font, item.rect.size(), item.text, item.wordWrap, item.breakWords))
        out += " CLIPPED";
    return out;
}

QString Details(const TPreparedItem &item)
{
    switch (item.kind) {
    case TObjectKind::Text:
        return TextDetails(item);
    case TObjectKind::Line:
        return " width=" + Number(item.lineWidth) + ColourUnlessBlack(item.color);
    case TObjectKind::Shape:
        return Fill(item.fill) + Frame(item.frame);
    case TObjectKind::Gradient:
        return " " + Colour(item.color) + ".." + Colour(item.color2);
    case TObjectKind::Picture:
        return item.image.isNull() ? " image=none"
                                   : QString(" image=%1x%2").arg(item.image.width()).arg(item.image.height());
    case TObjectKind::Chart:
        return item.chart ? Chart(*item.chart) : " none";
    }
    return {};
}

} // namespace

QString DumpPreparedReport(const TPreparedReport &report)
{
    // All arguments go into one arg call, which replaces the markers in a single pass. With
    // chained calls a "%2" inside the report's name would be taken for a marker.
    QString out =
        QString("report %1 %2 %3x%4 pages=%5\n")
            .arg(Quoted(report.name), QString(report.landscape ? "landscape" : "portrait"), Mm(report.pageSize.width()),
                 Mm(report.pageSize.height()), QString::number(report.PageCount()));
    for (int p = 0; p < report.PageCount(); ++p)
        for (const TPreparedItem &item : report.pages[p].items) {
            const QRectF &r = item.rect;
            // Pages count from 0 in the vector and from 1 in the dump.
            out += QString("p%1 %2 %3 %4 %5x%6")
                       .arg(QString::number(p + 1), KindName(item.kind), Mm(r.left()), Mm(r.top()), Mm(r.width()),
                            Mm(r.height()));
            out += Details(item);
            if (!item.tag.isEmpty())
                out += " tag=" + Quoted(item.tag);
            out += '\n';
        }
    return out;
}

QString DumpReportSheet(const TReportSheet &sheet)
{
    QString out = "sheet " + Quoted(sheet.name) + "\n";
    // Columns are numbered from 0 here, and SheetColumnName turns the index into the letter.
    for (size_t i = 0; i < sheet.columnWidths.size(); ++i)
        out += QString("column %1 width=%2\n").arg(SheetColumnName(static_cast<int>(i)), Number(sheet.columnWidths[i]));
    for (const TSheetCell &cell : sheet.cells) {
        out += SheetCellAddress(cell.row, cell.column);
        out += cell.isNumber ? " number " + Number(cell.number) : " text " + Quoted(cell.text);
        if (!cell.numberFormat.isEmpty())
            out += " format=" + Quoted(cell.numberFormat);
        if (cell.bold)
            out += " bold";
        out += '\n';
    }
    return out;
}
