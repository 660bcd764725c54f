// The widths of a font's characters tell that a text surely fits its box
// only where laying it out says so too, and tell it for a box with room to
// spare.
#include "core/report/ReportFontWidths.h"
#include "core/report/ReportFigures.h"
#include "core/report/ReportFonts.h"

#include <QFont>
#include <gtest/gtest.h>

namespace {

QFont FontOf(double points, bool bold)
{
    QFont font(ReportFontFamily);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

} // namespace

TEST(ReportFontWidths, SureOnlyOfWhatFitsAndOfRoomToSpare)
{
    const char *texts[] = {
        "-99 999 999,99",
        "1 115 544 525,10 €",
        "11 111,11 Sk/m3",
        "Ing. arch. Mária Magdaléna Horváthová-Kuzmíková-Ďurčanská",
        "AVATAR Tow Wave LT Yo", // pairs of letters set closer
        "Ťažký ďalší ôsmy Ľuboš – „úvod“…",
        "f) r, ij fj",
    };
    const double points[] = {6, 9, 14};
    for (const char *utf8 : texts)
        for (const double size : points)
            for (const bool bold : {false, true}) {
                const QString text = QString::fromUtf8(utf8);
                const QFont font = FontOf(size, bold);
                SCOPED_TRACE(
                    QStringLiteral("%1 at %2 pt%3").arg(text).arg(size).arg(bold ? " bold" : "").toStdString());
                const TReportFontWidths &widths = TReportFontWidths::Of(font);
                const QSizeF line = ReportTextLineSize(font, text);
                EXPECT_NEAR(widths.LineHeightMm(), line.height(), 0.005);
                for (const double share : {0.9, 0.98, 0.995, 1.0, 1.005, 1.02, 1.05}) {
                    for (const double height : {line.height() - 0.05, line.height(), line.height() + 1}) {
                        const QSizeF box(line.width() * share, height);
                        EXPECT_TRUE(!widths.SurelyFitsOnOneLine(text, box) || FitsOnOneLine(font, box, text))
                            << share << " " << height;
                    }
                }
                EXPECT_TRUE(widths.SurelyFitsOnOneLine(text, QSizeF(line.width() * 1.1, line.height())));
            }
}

// Where the widths cannot tell, the text is laid out.
TEST(ReportFontWidths, UnsureOfWhatTheWidthsDoNotHold)
{
    const QFont font = FontOf(9, false);
    const TReportFontWidths &widths = TReportFontWidths::Of(font);
    const QSizeF wide(1000, 1000);
    EXPECT_TRUE(widths.SurelyFitsOnOneLine(QStringLiteral("1 234,56 €"), wide));
    for (const char *text : {"12\n34", "12\t34", "Ωμέγα", "日本", "\xf0\x9f\x98\x80"})
        EXPECT_FALSE(widths.SurelyFitsOnOneLine(QString::fromUtf8(text), wide)) << text;
}
