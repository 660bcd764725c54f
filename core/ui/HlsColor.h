#pragma once
// Colours in the hue-luminance-saturation model on the 0..240 scale of the
// system colour dialog (hue 0..239, luminance and saturation 0..240), and
// the colours that printed reports derive from a chosen hue.

#include <QColor>

inline constexpr int HlsMax = 240;
inline constexpr int DefaultReportHue = 141;

QColor ColorFromHls(int hue, int luminance, int saturation);
// The hue of a colour (0..239); grey colours have hue 160.
int HueOfColor(const QColor &color);

// The light and dark ends of a report's colour band: (hue, 192, 171) and
// (hue + 1, 94, 240).
QColor BandLightColor(int hue);
QColor BandDarkColor(int hue);
// The colour of pixel column x (0..width-1) of a horizontal gradient: each
// channel interpolated linearly and rounded.
QColor GradientColumnColor(const QColor &left, const QColor &right, int x, int width);
