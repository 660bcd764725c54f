// Reports print in the family the program names and installs, whatever
// fonts fontconfig would offer for another name, and their PDF carries it.
#include "SampleReport.h"

#include "core/report/PreparedReport.h"
#include "core/report/ReportDump.h"
#include "core/report/ReportFonts.h"
#include "core/report/ReportObjects.h"
#include "core/report/ReportPainter.h"

#include <QFontInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(ReportFont, EveryTextResolvesToTheInstalledFamilyInEachStyle)
{
    ASSERT_TRUE(EnsureReportFont()) << "fonts-liberation2 is not installed";
    const struct {
        bool bold, italic;
    } styles[] = {{false, false}, {true, false}, {false, true}, {true, true}};
    for (const auto &style : styles) {
        TReportText text("Memo", {0, 0, 40, 5}, QStringLiteral("Žltý kôň"));
        text.Bold(style.bold);
        text.font.setItalic(style.italic);
        EXPECT_EQ(text.font.family(), QStringLiteral("Liberation Sans"));
        const QFontInfo resolved(ReportUnitFont(text.font));
        EXPECT_EQ(resolved.family(), QStringLiteral("Liberation Sans")) << style.bold << style.italic;
        EXPECT_EQ(resolved.bold(), style.bold);
        EXPECT_EQ(resolved.italic(), style.italic);
    }
}

TEST(ReportFont, ThePdfEmbedsTheFamily)
{
    std::vector<TSampleLineRec> records = SampleLines(1, 5);
    TSampleReport sample{records, 8, true};
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("zostava.pdf"));
    ASSERT_EQ(ExportReportPdf(sample.report.Prepare(), file), QString());
    QProcess process;
    process.start(QStringLiteral("pdffonts"), {file});
    ASSERT_TRUE(process.waitForFinished(60000));
    const QStringList lines = QString::fromUtf8(process.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    // Name, type, encoding, then the "emb" column; the table's two header lines first.
    ASSERT_GT(lines.size(), 2) << "no font in the PDF";
    for (qsizetype i = 2; i < lines.size(); ++i) {
        EXPECT_TRUE(lines[i].contains(QStringLiteral("LiberationSans"))) << lines[i].toStdString();
        EXPECT_TRUE(lines[i].contains(QStringLiteral(" yes "))) << lines[i].toStdString();
    }
}

TEST(ReportFont, ALineBreakAndAWrappedLineMakeThreeLines)
{
    QFont font(ReportFontFamily);
    font.setPointSize(7);
    const double line = ReportTextHeight(font, 63, QStringLiteral("Dotácie"), true);
    const QString wrapped = QStringLiteral("Dotácie a ostatné zúčtovanie so štátnym rozpočtom a s rozpočtom obcí a "
                                           "vyšších územných celkov\nalebo s rozpočtom miestnej samosprávy");
    const double two = ReportTextHeight(font, 63, QStringLiteral("Dotácie\nalebo"), true);
    const double three = ReportTextHeight(font, 63, wrapped, true);
    EXPECT_GT(two, 1.9 * line);
    EXPECT_NEAR(three - two, two - line, 0.01); // each further line as high as the second
}

// A text prints whole on one line in a box as wide as its measured width and
// is cut off in a box a little narrower; of a text with line breaks the
// widest line counts.
TEST(ReportFont, TheLineWidthIsTheNarrowestBoxThatHoldsTheTextWhole)
{
    const struct {
        const char *Text;
        double Points;
        bool Bold;
    } cases[] = {{"-1\u00A0234\u00A0567,89 Sk", 8, true},
                 {"15\u00A0432,10 Sk/GJ", 8, false},
                 {"0,00 €", 9, false},
                 {"Spotreba\npriestorov", 8, true},
                 {"Teplo na vykurovanie", 14, true}};
    for (const auto &c : cases) {
        const QString text = QString::fromUtf8(c.Text);
        SCOPED_TRACE(text.toStdString());
        QFont font(ReportFontFamily);
        font.setPointSizeF(c.Points);
        font.setBold(c.Bold);
        const double width = ReportTextLineWidth(font, text);
        const double height = ReportTextHeight(font, width, text, true);
        EXPECT_GT(width, 2 * TextPaddingMm + 1);
        EXPECT_FALSE(ReportTextClipped(font, {width, height}, text, false));
        EXPECT_FALSE(ReportTextClipped(font, {width, height}, text, true));
        // Wrapped into its width it takes no more lines than it holds.
        EXPECT_NEAR(height, ReportTextHeight(font, 1000, text, true), 0.01);
        EXPECT_TRUE(ReportTextClipped(font, {width - 0.1, height}, text, false));
    }
}
