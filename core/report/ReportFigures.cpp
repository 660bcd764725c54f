#include "core/report/ReportFigures.h"

#include "core/report/ReportFonts.h"
#include "core/report/ReportFormat.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace {

// The blanks before, the minus, the whole part in groups of thousands, the
// decimals, the unit and the blanks after.
const QRegularExpression &FigurePattern()
{
    static const QRegularExpression pattern(
        QStringLiteral("^(\\s*)(-?)(\\d{1,3}(?:[\\x{00A0} ]\\d{3})*|\\d+)(?:,(\\d+))?((?: \\S+)?\\s*)$"));
    return pattern;
}

// Measuring and drawing round differently by a hair (ReportTextClipped).
constexpr double KFiguresTolerance = 0.01; // mm
constexpr double KFiguresStep = 0.1;       // pt
constexpr double KFiguresSmallest = 1;     // pt

double FigurePointsOf(const QFont &font)
{
    return font.pointSizeF() > 0 ? font.pointSizeF() : 9.0;
}

} // namespace

bool IsFigureText(const QString &text)
{
    return FigurePattern().match(text).hasMatch();
}

bool IsFigure(const TPreparedItem &item)
{
    return item.kind == TObjectKind::Text && !item.text.isEmpty() && (item.value.isValid() || IsFigureText(item.text));
}

bool FitsOnOneLine(const QFont &pointFont, const QSizeF &boxMm, const QString &text)
{
    return ReportTextLineWidth(pointFont, text) <= boxMm.width() + KFiguresTolerance &&
           ReportTextHeight(pointFont, 1e6, text, false) <= boxMm.height() + KFiguresTolerance;
}

void FitFigure(TPreparedItem &item)
{
    if (!IsFigure(item) || FitsOnOneLine(item.font, item.rect.size(), item.text))
        return;
    item.wordWrap = false;
    // A first guess in proportion, then down a step at a time.
    const double designed = FigurePointsOf(item.font);
    const double padding = 2 * TextPaddingMm;
    const double width = ReportTextLineWidth(item.font, item.text) - padding;
    const double height = ReportTextHeight(item.font, 1e6, item.text, false);
    const double ratio = std::min((item.rect.width() - padding) / width, item.rect.height() / height);
    double points = std::floor(designed * std::clamp(ratio, 0.0, 1.0) / KFiguresStep) * KFiguresStep;
    for (;; points -= KFiguresStep) {
        points = std::max(points, KFiguresSmallest);
        item.font.setPointSizeF(std::round(points * 10) / 10);
        if (points <= KFiguresSmallest || FitsOnOneLine(item.font, item.rect.size(), item.text))
            return;
    }
}

QString FigureTextOf(const QString &text, double value)
{
    const QRegularExpressionMatch m = FigurePattern().match(text);
    if (!m.hasMatch())
        return text;
    const QString whole = m.captured(3);
    const bool plainBlanks = whole.contains(QLatin1Char(' '));
    const bool thousands = plainBlanks || whole.contains(QChar(0x00A0)) || whole.size() <= 3;
    QString number = FormatReportNumber(value, static_cast<int>(m.captured(4).size()), thousands);
    if (plainBlanks)
        number.replace(QChar(0x00A0), QLatin1Char(' '));
    return m.captured(1) + number + m.captured(5);
}
