#pragma once
// The widths of a report font's characters, read once per font, so that
// whether a text surely prints on one line in its box is told by adding
// its characters' widths up instead of laying it out (ReportFonts.h): a
// print lays out only the texts whose box may be too small for them.

#include <QFont>
#include <QSizeF>
#include <QString>
#include <array>
#include <iterator>

class TReportFontWidths {
public:
    // The widths of the font of a report text (sized in points), read the
    // first time it is asked for and kept while the process runs.
    static const TReportFontWidths &Of(const QFont &pointFont);

    explicit TReportFontWidths(const QFont &pointFont);

    const QFont &Font() const { return FFont; }
    // The height in mm of one line of text, as ReportTextHeight measures a
    // line of the font's own characters.
    double LineHeightMm() const { return FLineHeightMm; }
    // Whether text surely prints on one line in a box of that size (mm),
    // its padding included: at most as wide as its characters' widths
    // added up, with room to spare for the pairs of letters the font sets
    // closer or wider, and no higher than a line. False where the widths
    // cannot tell: a character beyond the Latin letters, one the font
    // lacks, a line break or another control character.
    bool SurelyFitsOnOneLine(const QString &text, const QSizeF &boxMm) const;

private:
    // The characters whose widths are kept: the Latin letters of the
    // languages printed with digits and signs (below U+0250), then the
    // euro sign, the dashes, the quotation marks and the ellipsis.
    static constexpr int KLatin = 0x250;
    static constexpr char16_t KBeyondLatin[] = {u'\u20ac', u'\u2013', u'\u2014', u'\u201a', u'\u2018',
                                                u'\u2019', u'\u201e', u'\u201c', u'\u201d', u'\u2026'};
    static constexpr int KCharacters = KLatin + static_cast<int>(std::size(KBeyondLatin));
    static constexpr float KUnread = -1, KLacking = -2;
    // The width of a character in report units; KLacking where the font
    // lacks it or none is kept.
    float WidthOf(char16_t c) const;

    QFont FFont, FUnitFont;
    double FLineHeightMm = 0;
    mutable std::array<float, KCharacters> FWidths;
};
