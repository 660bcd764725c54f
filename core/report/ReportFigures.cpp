#include "core/report/ReportFigures.h"

#include "core/report/ReportFontWidths.h"
#include "core/report/ReportFonts.h"
#include "core/report/ReportFormat.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// Measuring and drawing round differently by a hair (ReportTextClipped).
constexpr double KFiguresTolerance = 0.01; // mm
constexpr double KFiguresStep = 0.1;       // pt
constexpr double KFiguresSmallest = 1;     // pt

double FigurePointsOf(const QFont &font)
{
    return font.pointSizeF() > 0 ? font.pointSizeF() : 9.0;
}

bool IsFigureDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// A blank as a figure's text may have around it: a space, a tab or a line break.
bool IsFigureBlank(QChar c)
{
    return c == u' ' || (c >= u'\t' && c <= u'\r');
}

// A blank between the thousands of a figure's whole part.
bool IsThousandsBlank(QChar c)
{
    return c == u' ' || c == QChar(0x00A0);
}

// The parts of a figure's text, as positions in it: the blanks before, the
// minus, the whole part in groups of thousands or without them, the
// decimals after a comma, and the unit after a blank with the blanks after.
struct TFigureParts {
    qsizetype Sign, Whole, WholeEnd, Decimals, DecimalsEnd, Tail;
};

// Whether the text from at on is blanks only, or a blank, a unit (anything
// without blanks) and blanks.
bool IsFigureTail(const QString &text, qsizetype at)
{
    const qsizetype n = text.size();
    if (at + 1 < n && text[at] == u' ' && !IsFigureBlank(text[at + 1]))
        for (at += 2; at < n && !IsFigureBlank(text[at]);)
            ++at;
    while (at < n && IsFigureBlank(text[at]))
        ++at;
    return at == n;
}

// The figure whose whole part ends at wholeEnd: its decimals and tail, if
// the rest of the text is one.
bool EndFigure(const QString &text, qsizetype wholeEnd, TFigureParts &parts)
{
    parts.WholeEnd = parts.Decimals = parts.DecimalsEnd = parts.Tail = wholeEnd;
    if (wholeEnd < text.size() && text[wholeEnd] == u',') {
        qsizetype end = wholeEnd + 1;
        while (end < text.size() && IsFigureDigit(text[end]))
            ++end;
        if (end > wholeEnd + 1 && IsFigureTail(text, end)) {
            parts.Decimals = wholeEnd + 1;
            parts.DecimalsEnd = parts.Tail = end;
            return true;
        }
    }
    return IsFigureTail(text, wholeEnd);
}

// The text read as a figure, by hand (a print reads every text it lays
// out): its whole part taken in groups of thousands as far as they go
// where that leaves a figure, else its digits without groups.
std::optional<TFigureParts> FigurePartsOf(const QString &text)
{
    const qsizetype n = text.size();
    TFigureParts parts{};
    qsizetype at = 0;
    while (at < n && IsFigureBlank(text[at]))
        ++at;
    parts.Sign = at;
    if (at < n && text[at] == u'-')
        ++at;
    parts.Whole = at;
    qsizetype digits = at;
    while (digits < n && IsFigureDigit(text[digits]))
        ++digits;
    if (digits == at)
        return std::nullopt;
    if (digits - at <= 3) {
        // The groups of thousands as far as they go, then one fewer at a time.
        qsizetype end = digits;
        while (end + 3 < n && IsThousandsBlank(text[end]) && IsFigureDigit(text[end + 1]) &&
               IsFigureDigit(text[end + 2]) && IsFigureDigit(text[end + 3]))
            end += 4;
        for (; end > digits; end -= 4)
            if (EndFigure(text, end, parts))
                return parts;
    }
    if (EndFigure(text, digits, parts))
        return parts;
    return std::nullopt;
}

} // namespace

bool IsFigureText(const QString &text)
{
    return FigurePartsOf(text).has_value();
}

bool IsFigure(const TPreparedItem &item)
{
    return item.kind == TObjectKind::Text && !item.text.isEmpty() && (item.value.isValid() || IsFigureText(item.text));
}

namespace {

// Whether a line of this size fits the box, within the rounding tolerance.
bool LineFits(const QSizeF &line, const QSizeF &boxMm)
{
    return line.width() <= boxMm.width() + KFiguresTolerance && line.height() <= boxMm.height() + KFiguresTolerance;
}

} // namespace

bool FitsOnOneLine(const QFont &pointFont, const QSizeF &boxMm, const QString &text)
{
    return LineFits(ReportTextLineSize(pointFont, text), boxMm);
}

void FitFigure(TPreparedItem &item)
{
    if (IsFigure(item))
        FitOnOneLine(item);
}

void FitOnOneLine(TPreparedItem &item)
{
    if (item.kind != TObjectKind::Text || item.text.isEmpty() ||
        TReportFontWidths::Of(item.font).SurelyFitsOnOneLine(item.text, item.rect.size()))
        return;
    // Laid out once: a text its box holds after all stays as it is.
    const QSizeF line = ReportTextLineSize(item.font, item.text);
    if (LineFits(line, item.rect.size()))
        return;
    item.wordWrap = false;
    // A first guess in proportion, then down a step at a time.
    const double designed = FigurePointsOf(item.font);
    const double padding = 2 * TextPaddingMm;
    const double ratio =
        std::min((item.rect.width() - padding) / (line.width() - padding), item.rect.height() / line.height());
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
    const std::optional<TFigureParts> parts = FigurePartsOf(text);
    if (!parts)
        return text;
    const QStringView whole = QStringView(text).sliced(parts->Whole, parts->WholeEnd - parts->Whole);
    const bool plainBlanks = whole.contains(QLatin1Char(' '));
    const bool thousands = plainBlanks || whole.contains(QChar(0x00A0)) || whole.size() <= 3;
    QString number = FormatReportNumber(value, static_cast<int>(parts->DecimalsEnd - parts->Decimals), thousands);
    if (plainBlanks)
        number.replace(QChar(0x00A0), QLatin1Char(' '));
    return text.left(parts->Sign) + number + text.mid(parts->Tail);
}
