#include "core/report/ReportChartPainter.h"

#include "core/report/ReportFonts.h"

#include "core/base/AmountFormat.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QFont>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QLineSeries>
#include <QPainter>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// The chart's texts in the family of the report's texts, at their size.
QFont InReportFamily(QFont font)
{
    EnsureReportFont();
    font.setFamily(ReportFontFamily);
    return font;
}

} // namespace

void PaintReportChart(QPainter &painter, const TChartData &data, const QRectF &target)
{
    // The chart is laid out at screen-like pixel size and scaled into the target.
    const QSizeF size(std::max(60.0, target.width() / target.height() * 240.0), 240.0);
    QGraphicsScene scene;
    auto *chart = new QChart;
    scene.addItem(chart);
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->setBackgroundVisible(false);
    chart->setMargins(QMargins(2, 2, 2, 2));
    chart->legend()->setVisible(data.showLegend);
    chart->setTitle(data.title);
    chart->setTitleFont(InReportFamily(chart->titleFont()));
    chart->legend()->setFont(InReportFamily(chart->legend()->font()));

    auto *axisX = new QBarCategoryAxis;
    axisX->append(data.categories);
    // Small labels, so that four years stand whole under a narrow chart.
    QFont labels = InReportFamily(axisX->labelsFont());
    labels.setPixelSize(11);
    axisX->setLabelsFont(labels);
    axisX->setTruncateLabels(false);
    axisX->setGridLineVisible(false);
    if (!data.footer.isEmpty())
        axisX->setTitleText(data.footer);
    chart->addAxis(axisX, Qt::AlignBottom);
    auto *axisY = new QValueAxis;
    double top = 0;
    for (double v : data.values)
        top = std::max(top, v);
    axisY->setRange(0, top > 0 ? top * 1.2 : 1.0);
    axisY->setLabelsFont(InReportFamily(axisY->labelsFont()));
    axisY->setVisible(data.showValueAxis);
    axisY->setGridLineVisible(data.showValueAxis);
    chart->addAxis(axisY, Qt::AlignLeft);

    // Values are shown rounded to the chart's decimals.
    const double scale = std::pow(10.0, data.decimals);
    std::optional<QFont> labelFont; // of the values written above the bars
    std::vector<double> values;
    for (double v : data.values)
        values.push_back(std::round(v * scale) / scale);
    if (data.kind == TChartData::TKind::Bar) {
        auto *set = new QBarSet(data.title);
        set->setColor(data.color);
        for (double v : values)
            set->append(v);
        auto *series = new QBarSeries;
        series->append(set);
        chart->addSeries(series);
        series->attachAxis(axisX);
        series->attachAxis(axisY);
        // The values are written above the bars here, not by the series,
        // which writes nothing above a bar of 0: a year without consumption
        // must be told from a missing one.
        if (data.showValues)
            labelFont = InReportFamily(set->labelFont());
    } else {
        auto *series = new QLineSeries;
        series->setColor(data.color);
        for (size_t i = 0; i < values.size(); ++i)
            series->append(static_cast<double>(i), values[i]);
        series->setPointLabelsVisible(data.showValues);
        series->setPointLabelsFormat("@yPoint");
        series->setPointLabelsFont(InReportFamily(series->pointLabelsFont()));
        series->setPointsVisible(true);
        chart->addSeries(series);
        auto *axisPoints = new QValueAxis;
        axisPoints->setRange(-0.5, std::max<double>(0.5, static_cast<double>(data.values.size()) - 0.5));
        axisPoints->setVisible(false);
        chart->addAxis(axisPoints, Qt::AlignTop);
        series->attachAxis(axisPoints);
        series->attachAxis(axisY);
    }
    chart->setGeometry(QRectF(QPointF(0, 0), size));
    if (labelFont) {
        chart->layout()->activate();
        QAbstractSeries *series = chart->series().constFirst();
        for (size_t i = 0; i < values.size(); ++i) {
            auto *label = new QGraphicsSimpleTextItem(FormatAmountF(data.decimals, values[i]));
            label->setFont(*labelFont);
            label->setBrush(Qt::black);
            scene.addItem(label);
            // Centred above the bar's top; a negative value above the base line.
            const QPointF top = chart->mapToPosition(QPointF(static_cast<double>(i), std::max(values[i], 0.0)), series);
            const QRectF box = label->boundingRect();
            label->setPos(top.x() - box.width() / 2, top.y() - box.height() - 1);
        }
    }
    scene.setSceneRect(QRectF(QPointF(0, 0), size));
    scene.render(&painter, target, QRectF(QPointF(0, 0), size), Qt::IgnoreAspectRatio);
}
