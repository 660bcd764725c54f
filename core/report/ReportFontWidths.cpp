#include "core/report/ReportFontWidths.h"

#include "core/report/ReportFonts.h"

#include <QFontMetricsF>
#include <algorithm>
#include <memory>
#include <vector>

namespace {

// The fonts whose widths are kept: a report prints in a few, a figure made
// smaller adds one of its own.
constexpr size_t KFontWidthsKept = 32;
// A text's width on one line may exceed its characters' widths added up by
// the pairs of letters the font sets wider: a print trusts the sum only
// with this much to spare, and lays out a text that comes closer.
constexpr double KFontWidthsSpare = 0.02; // of the width
// Measuring and drawing round differently by a hair (ReportTextClipped).
constexpr double KFontWidthsTolerance = 0.01; // mm

} // namespace

const TReportFontWidths &TReportFontWidths::Of(const QFont &pointFont)
{
    thread_local std::vector<std::unique_ptr<TReportFontWidths>> kept;
    const auto found =
        std::find_if(kept.begin(), kept.end(), [&](const auto &widths) { return widths->FFont == pointFont; });
    if (found != kept.end()) {
        std::rotate(kept.begin(), found, found + 1); // the last asked for first
        return *kept.front();
    }
    if (kept.size() == KFontWidthsKept)
        kept.pop_back();
    kept.insert(kept.begin(), std::make_unique<TReportFontWidths>(pointFont));
    return *kept.front();
}

TReportFontWidths::TReportFontWidths(const QFont &pointFont) : FFont(pointFont), FUnitFont(ReportUnitFont(pointFont))
{
    FLineHeightMm = QFontMetricsF(FUnitFont).height() / ReportUnitsPerMm;
    FWidths.fill(KUnread);
}

float TReportFontWidths::WidthOf(char16_t c) const
{
    int slot = c;
    if (c >= KLatin) {
        const auto beyond = std::find(std::begin(KBeyondLatin), std::end(KBeyondLatin), c);
        if (beyond == std::end(KBeyondLatin))
            return KLacking;
        slot = KLatin + static_cast<int>(beyond - std::begin(KBeyondLatin));
    }
    float &width = FWidths[static_cast<size_t>(slot)];
    if (width == KUnread) {
        const QFontMetricsF metrics(FUnitFont);
        width =
            c < u' ' || !metrics.inFont(QChar(c)) ? KLacking : static_cast<float>(metrics.horizontalAdvance(QChar(c)));
    }
    return width;
}

bool TReportFontWidths::SurelyFitsOnOneLine(const QString &text, const QSizeF &boxMm) const
{
    if (FLineHeightMm > boxMm.height() + KFontWidthsTolerance)
        return false;
    // The widest the text may lay out, in report units, its padding and
    // the layout's rounding (ReportTextLineWidth) left out.
    const double room = (boxMm.width() - 2 * TextPaddingMm - 2 * KFontWidthsTolerance) * ReportUnitsPerMm;
    const double most = room / (1 + KFontWidthsSpare);
    double sum = 0;
    for (const QChar c : text) {
        const float width = WidthOf(c.unicode());
        if (width == KLacking)
            return false;
        sum += width;
        if (sum > most)
            return false;
    }
    return true;
}
