/*
 * Converts between RGB and hue, luminance and saturation in integer arithmetic. Hue is a circle of
 * 240 steps with red at 0, green at 80 and blue at 160, so the three channels are one curve read
 * 80 steps apart. The band colours build on ColorFromHls, while GradientColumnColor mixes RGB
 * channels directly.
 */
#include "core/ui/HlsColor.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int RgbMax = 255;
constexpr int UndefinedHue = HlsMax * 2 / 3;

// One channel's curve: it rises from n1 to n2 over hues 0..40, stays there to 120, falls back by
// 160 and rests at n1. The hue is wrapped by one turn only, so it must not lie further out.
int HueToRgb(int n1, int n2, int hue)
{
    if (hue < 0)
        hue += HlsMax;
    if (hue > HlsMax)
        hue -= HlsMax;
    if (hue < HlsMax / 6)
        return n1 + ((n2 - n1) * hue + HlsMax / 12) / (HlsMax / 6);
    if (hue < HlsMax / 2)
        return n2;
    if (hue < HlsMax * 2 / 3)
        return n1 + ((n2 - n1) * (HlsMax * 2 / 3 - hue) + HlsMax / 12) / (HlsMax / 6);
    return n1;
}

} // namespace

QColor ColorFromHls(int hue, int luminance, int saturation)
{
    if (saturation == 0) {
        const int grey = luminance * RgbMax / HlsMax;
        return QColor(grey, grey, grey);
    }
    // For (0, 120, 240) magic2 is 240 and magic1 is 0, the curve's top and bottom; red is read at
    // 80, green at 0 and blue at 160, giving 255, 0, 0.
    const int magic2 = luminance <= HlsMax / 2
                           ? (luminance * (HlsMax + saturation) + HlsMax / 2) / HlsMax
                           : luminance + saturation - (luminance * saturation + HlsMax / 2) / HlsMax;
    const int magic1 = 2 * luminance - magic2;
    auto channel = [&](int h) {
        return std::clamp((HueToRgb(magic1, magic2, h) * RgbMax + HlsMax / 2) / HlsMax, 0, 255);
    };
    return QColor(channel(hue + HlsMax / 3), channel(hue), channel(hue - HlsMax / 3));
}

int HueOfColor(const QColor &color)
{
    const int r = color.red(), g = color.green(), b = color.blue();
    const int cMax = std::max({r, g, b});
    const int cMin = std::min({r, g, b});
    // Grey has no hue, and delta would be a zero divisor.
    if (cMax == cMin)
        return UndefinedHue;
    const int delta = cMax - cMin;
    const int rDelta = ((cMax - r) * (HlsMax / 6) + delta / 2) / delta;
    const int gDelta = ((cMax - g) * (HlsMax / 6) + delta / 2) / delta;
    const int bDelta = ((cMax - b) * (HlsMax / 6) + delta / 2) / delta;
    int hue;
    // The largest channel picks the third of the circle, the other two the offset. Magenta (255,
    // 0, 255) is a tie and takes the red branch: 0 - 40 is -40, wrapped to 200.
    if (r == cMax)
        hue = bDelta - gDelta;
    else if (g == cMax)
        hue = HlsMax / 3 + rDelta - bDelta;
    else
        hue = HlsMax * 2 / 3 + gDelta - rDelta;
    if (hue < 0)
        hue += HlsMax;
    if (hue >= HlsMax)
        hue -= HlsMax;
    return hue;
}

QColor BandLightColor(int hue)
{
    return ColorFromHls(hue, 192, 171);
}

QColor BandDarkColor(int hue)
{
    // Hue 239 becomes 240 here, which gives the same colour as 0.
    return ColorFromHls(hue + 1, 94, 240);
}

QColor GradientColumnColor(const QColor &left, const QColor &right, int x, int width)
{
    // A width of 1 would divide by zero; it takes the left colour.
    const double t = width > 1 ? static_cast<double>(x) / (width - 1) : 0.0;
    auto mix = [t](int a, int b) { return static_cast<int>(std::lround(a + (b - a) * t)); };
    return QColor(mix(left.red(), right.red()), mix(left.green(), right.green()), mix(left.blue(), right.blue()));
}
