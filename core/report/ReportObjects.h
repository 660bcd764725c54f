#pragma once
// The objects a report band holds: texts, lines, framed or filled boxes,
// horizontal gradients, pictures and charts. Positions are in millimetres
// relative to the band; code may change any of them (visibility, position,
// text, colours) before a band prints.

#include "core/report/ReportFormat.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <vector>

enum class TObjectKind { Text, Line, Shape, Gradient, Picture, Chart };

struct TFrameSides {
    bool left = false, top = false, right = false, bottom = false;
    double width = 0.2; // mm
    QColor color = Qt::black;
    bool Any() const { return left || top || right || bottom; }
};

class TReportObject {
public:
    TReportObject(TObjectKind kind, QString name, const QRectF &rect) : rect(rect), FKind(kind), FName(std::move(name))
    {
    }
    virtual ~TReportObject() = default;
    TObjectKind Kind() const { return FKind; }
    const QString &Name() const { return FName; }

    QRectF rect; // mm, relative to the band
    bool visible = true;
    bool toBandBottom = false; // reaches down to the bottom of its band when texts stretch it (a row's rules)
    QString tag;               // a click on the object in the preview reports this tag ("[...]" resolved as in texts)

private:
    TObjectKind FKind;
    QString FName;
};

// A text; "[Name]" in it is replaced by a variable ([PAGE#], [TOTALPAGES#]
// of the report or of its document (TDataBand::resetPageNumbers),
// [DATE], the report's own and its sums) or a field ("[Dataset.Field]").
// A bracketed name that is neither stays as it is.
class TReportText : public TReportObject {
public:
    TReportText(QString name, const QRectF &rect, QString text);

    QString text;
    QFont font;
    QColor color = Qt::black;
    QColor fill; // invalid: transparent
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    bool wordWrap = true;
    bool breakWords = false; // wrapped, a word wider than the line breaks anywhere
    bool stretch = false;    // grows (with its band) to hold all of its text
    // Prints whole on one line, in a font as much smaller as its box needs,
    // as a figure does (ReportFigures.h).
    bool shrinkToFit = false;
    bool hideZeros = false;
    bool suppressRepeated = false; // a value equal to the one above it on the page is left out
    bool expressions = true;       // false: the text prints exactly as it is
    TDisplayFormat format;
    TFrameSides frame;

    TReportText &Format(const QString &numberPattern);
    TReportText &DateFormat(const QString &datePattern);
    TReportText &Align(Qt::Alignment a);
    TReportText &Bold(bool on = true);
    TReportText &FontSize(double points);
    TReportText &Framed(double width = 0.2);
    TReportText &Stretch(bool on = true);
    TReportText &ShrinkToFit(bool on = true);
    TReportText &BreakWords(bool on = true);
    TReportText &Fill(const QColor &c);
};

// A line from the top-left to the bottom-right corner of its rectangle
// (a rectangle of zero height gives a horizontal line).
class TReportLine : public TReportObject {
public:
    TReportLine(QString name, const QRectF &rect) : TReportObject(TObjectKind::Line, std::move(name), rect) {}
    QColor color = Qt::black;
    double width = 0.2; // mm
};

// A box with an optional fill and frame.
class TReportShape : public TReportObject {
public:
    TReportShape(QString name, const QRectF &rect) : TReportObject(TObjectKind::Shape, std::move(name), rect) {}
    QColor fill; // invalid: transparent
    TFrameSides frame;
};

// A horizontal gradient from startColor at the left edge to endColor at the right.
class TReportGradient : public TReportObject {
public:
    TReportGradient(QString name, const QRectF &rect, const QColor &start, const QColor &end)
        : TReportObject(TObjectKind::Gradient, std::move(name), rect), startColor(start), endColor(end)
    {
    }
    QColor startColor, endColor;
};

// A picture (the association's logo or stamp); drawn into its rectangle
// with the proportions kept and centred.
class TReportPicture : public TReportObject {
public:
    TReportPicture(QString name, const QRectF &rect) : TReportObject(TObjectKind::Picture, std::move(name), rect) {}
    QImage image;
    // Sizes the picture to widthCm centimetres, its height in the image's
    // proportion, keeping its top left corner; without an image or a width
    // it is hidden.
    TReportPicture &SizeCm(double widthCm);
    // Moves it so that its centre stands xMm from the band's left edge
    // (yMm below the band's top).
    TReportPicture &CentreHorizontallyAt(double xMm);
    TReportPicture &CentreVerticallyAt(double yMm);
    // Loads encoded picture bytes (a JPEG from the database); false when they are no picture.
    bool LoadData(const QByteArray &bytes);
};

// What a chart shows: one series of values over categories.
struct TChartData {
    enum class TKind { Bar, Line };
    TKind kind = TKind::Bar;
    QString title;  // above the chart
    QString footer; // below the chart (the unit)
    QStringList categories;
    std::vector<double> values;
    int decimals = 0;       // of the value labels
    bool showValues = true; // labels above the bars or points
    bool showLegend = false;
    bool showValueAxis = false;
    QColor color = QColor(0x4F, 0x81, 0xBD);
};

class TReportChart : public TReportObject {
public:
    TReportChart(QString name, const QRectF &rect) : TReportObject(TObjectKind::Chart, std::move(name), rect) {}
    TChartData data;
};
