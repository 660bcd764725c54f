// The header of the report-style lists: wrapped captions, its height, the
// click that asks for sorting and the coloured caption of the sort column.

#include "core/ui/ListHeader.h"
#include "core/ui/TreeList.h"
#include "tests/support/BusyMachineWait.h"

#include <QImage>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

TEST(ListHeader, WrapsCaptionsIntoTheLinesItHas)
{
    // Widths are measured with the font itself instead of being fixed in pixels, so the wrapping
    // is the same however the machine renders it.
    const QFontMetrics metrics(QFont(QStringLiteral("DejaVu Sans"), 9));
    const int wide = metrics.horizontalAdvance(QStringLiteral("Zostáva uhradiť")) + 4;
    // The wider of the two words plus 4 pixels: either word fits on a line of its own, but both
    // together do not.
    const int narrow = qMax(metrics.horizontalAdvance(QStringLiteral("Zostáva")),
                            metrics.horizontalAdvance(QStringLiteral("uhradiť"))) +
                       4;
    struct TCase {
        QString Caption;
        int Width;
        QStringList Expected;
    };
    // The last case has room to spare and still gives two lines, because a line break in the
    // caption is kept whatever the width.
    for (const TCase &c :
         {TCase{QStringLiteral("Zostáva uhradiť"), wide, {QStringLiteral("Zostáva uhradiť")}},
          TCase{QStringLiteral("Zostáva uhradiť"), narrow, {QStringLiteral("Zostáva"), QStringLiteral("uhradiť")}},
          TCase{QStringLiteral("Dátum\nsplatnosti"), wide, {QStringLiteral("Dátum"), QStringLiteral("splatnosti")}}})
        EXPECT_EQ(TListHeader::WrapCaption(c.Caption, metrics, c.Width, 2), c.Expected) << c.Caption.toStdString();

    // What does not fit into two lines ends with an ellipsis.
    const QStringList cut = TListHeader::WrapCaption(QStringLiteral("Zostáva uhradiť za obdobie"), metrics, narrow, 2);
    // The second line is indexed below, so a wrong count has to end the test here.
    ASSERT_EQ(cut.size(), 2);
    EXPECT_EQ(cut[0], QStringLiteral("Zostáva"));
    EXPECT_TRUE(cut[1].endsWith(QChar(0x2026))) << cut[1].toStdString();
}

TEST(ListHeader, ClickAsksForSortingAndColoursTheSortCaption)
{
    TTreeList tree;
    auto *header = new TListHeader(&tree, 2);
    tree.SetColumns({{QStringLiteral("Číslo"), 80}, {QStringLiteral("Partner"), 120}});
    tree.resize(300, 150);
    tree.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tree, KBusyMachineWaitMs));
    // The test never calls setHeader itself; creating the header for the tree is enough to put it
    // in place.
    EXPECT_EQ(tree.header(), header);
    EXPECT_GE(header->height(), 2 * header->fontMetrics().height());

    // Every caption is written, whatever the style leaves in the painter.
    const auto darkPixels = [&](int column) {
        // The header is painted into an image and dark pixels are counted as writing. Leaving out
        // 4 pixels at either side of the section keeps its border lines from being taken for a
        // caption.
        const QImage image = header->grab().toImage();
        int count = 0;
        for (int x = header->sectionViewportPosition(column) + 4;
             x < header->sectionViewportPosition(column) + header->sectionSize(column) - 4 && x < image.width(); ++x)
            for (int y = 0; y < image.height(); ++y)
                if (image.pixelColor(x, y).lightness() < 100)
                    ++count;
        return count;
    };
    EXPECT_GT(darkPixels(0), 0);
    EXPECT_GT(darkPixels(1), 0);

    QSignalSpy sorted(header, &TListHeader::SortRequested);
    // The click lands 40 pixels inside the second section, well away from its edges, where a
    // header takes the mouse for resizing. The signal must carry the column index, 1.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(header->sectionPosition(1) + 40, 8));
    ASSERT_EQ(sorted.size(), 1);
    EXPECT_EQ(sorted[0][0].toInt(), 1);

    // The caption of the sort column is red; column 0's never is.
    auto redPixels = [&](int column) {
        // A range of reds is accepted instead of one exact colour, since the smoothed edges of
        // letters blend with the background.
        const QImage image = header->grab().toImage();
        int count = 0;
        for (int x = header->sectionViewportPosition(column);
             x < header->sectionViewportPosition(column) + header->sectionSize(column) && x < image.width(); ++x)
            for (int y = 0; y < image.height(); ++y)
                if (const QColor pixel = image.pixelColor(x, y);
                    pixel.red() > 180 && pixel.green() < 140 && pixel.blue() < 110)
                    ++count;
        return count;
    };
    header->SetSortColumn(1);
    EXPECT_GT(redPixels(1), 0);
    // Passing 0 also has to take the red off column 1, so afterwards no caption is coloured.
    header->SetSortColumn(0);
    EXPECT_EQ(redPixels(0), 0);
    EXPECT_EQ(redPixels(1), 0);
}
