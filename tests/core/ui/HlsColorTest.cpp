/*
 * Checks the conversion between RGB colours and hue, luminance and saturation, the colours derived
 * from it for bands and gradients, and the reading of a JPEG's resolution. The resolution is
 * tested first on headers built byte by byte, then on a file written by Qt.
 */
#include "CoreFixtures.h"

#include "core/base/JpegResolution.h"
#include "core/ui/HlsColor.h"

#include <QBuffer>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(HlsColor, ConvertsOnTheScaleOf240)
{
    // The full circle of hues is 240 steps, so 80 is a third of it, 120 degrees, which is green.
    const struct {
        int h, l, s;
        QColor rgb;
    } cases[] = {
        {0, 120, 240, QColor(255, 0, 0)},   {80, 120, 240, QColor(0, 255, 0)}, {160, 120, 240, QColor(0, 0, 255)},
        {0, 240, 0, QColor(255, 255, 255)}, {0, 0, 0, QColor(0, 0, 0)},        {40, 120, 240, QColor(255, 255, 0)},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(ColorFromHls(c.h, c.l, c.s), c.rgb) << c.h << "," << c.l << "," << c.s;
        // White and black have saturation 0 and so no hue to read back.
        if (c.s > 0) {
            EXPECT_EQ(HueOfColor(c.rgb), c.h);
        }
    }
    EXPECT_EQ(HueOfColor(QColor(128, 128, 128)), 160); // grey has no hue
    // The dialog's ring colours (luminance and saturation 161) give back their hue.
    for (int hue = 0; hue < HlsMax; ++hue)
        EXPECT_EQ(HueOfColor(ColorFromHls(hue, 161, 161)), hue) << hue;
}

TEST(HlsColor, BandColoursAndGradientColumns)
{
    EXPECT_EQ(BandLightColor(141), ColorFromHls(141, 192, 171));
    EXPECT_EQ(BandDarkColor(141), ColorFromHls(142, 94, 240));
    const QColor a(0, 100, 200), b(100, 0, 51);
    // With 11 columns the last has index 10 and must be exactly the second colour. Column 5 is
    // halfway: blue goes from 200 to 51, giving 125.5.
    EXPECT_EQ(GradientColumnColor(a, b, 0, 11), a);
    EXPECT_EQ(GradientColumnColor(a, b, 10, 11), b);
    EXPECT_EQ(GradientColumnColor(a, b, 5, 11), QColor(50, 50, 126)); // 125.5 rounds up
}

namespace {

// Builds just enough of a header for the reader, not a decodable picture. The default offset of 6
// is where the signature stands in a real file, and the densities are written high byte first: 300
// becomes 1 and 44.
QByteArray JfifHead(int units, int h, int v, int offset = 6)
{
    QByteArray data(offset, '\xFF');
    // The length is given because the literal contains a zero byte, at which a plain C string
    // would end.
    data += QByteArray("JFIF\0\x01\x02", 7);
    data += char(units);
    data += char(h >> 8);
    data += char(h & 0xFF);
    data += char(v >> 8);
    data += char(v & 0xFF);
    data += QByteArray(40, '\0');
    return data;
}

} // namespace

TEST(JpegResolution, ReadsTheDensityOfTheJfifHeader)
{
    // Unit 1 is dots per inch and unit 2 dots per centimetre: 118 times 2.54 is 299.72, rounded to
    // 300. Units 0 and 3 give no resolution.
    const struct {
        QByteArray data;
        int h, v;
    } cases[] = {
        {JfifHead(1, 300, 300), 300, 300}, {JfifHead(1, 300, 150), 300, 150}, {JfifHead(2, 118, 118), 300, 300},
        {JfifHead(2, 59, 100), 150, 254},  {JfifHead(0, 1, 1), 0, 0},         {JfifHead(3, 300, 300), 0, 0},
        {JfifHead(1, 300, 300, 45), 0, 0}, // the signature does not start within the first 50 bytes
        {QByteArray(60, 'x'), 0, 0},
    };
    for (const auto &c : cases) {
        // Starting at -1 shows that the zeros expected below are really written by the call.
        int h = -1, v = -1;
        GetJpegResolutionOfData(c.data, h, v);
        EXPECT_EQ(h, c.h);
        EXPECT_EQ(v, c.v);
    }
    QTemporaryDir dir;
    QImage image(60, 30, QImage::Format_RGB32);
    image.fill(Qt::blue);
    image.setDotsPerMeterX(qRound(300 / 0.0254));
    image.setDotsPerMeterY(qRound(300 / 0.0254));
    ASSERT_TRUE(image.save(dir.filePath("a.jpg"), "JPEG"));
    int h = 0, v = 0;
    GetJpegResolution(dir.filePath("a.jpg"), h, v);
    EXPECT_EQ(h, 300);
    EXPECT_EQ(v, 300);
    // h still holds 300 from the file before, so a missing file must reset it.
    GetJpegResolution(dir.filePath("missing.jpg"), h, v);
    EXPECT_EQ(h, 0);
}
