#pragma once
// Report texts are laid out and drawn in hundredths of a millimetre, with
// fonts sized in the same unit, so that measuring and drawing agree on any
// device.

#include <QFont>
#include <QSizeF>
#include <QString>

inline constexpr double ReportUnitsPerMm = 100.0;
inline constexpr double TextPaddingMm = 0.5; // left and right inside a text's rectangle

// The family every report text is printed in: a font with Arial's metrics
// that the program names and installs (Debian's fonts-liberation2), so that
// a report breaks its lines and pages alike on every machine, whatever other
// fonts fontconfig would offer for "Arial".
inline const QString ReportFontFamily = QStringLiteral("Liberation Sans");

// Makes ReportFontFamily resolve to itself, registering its installed files
// with the font database when fontconfig would pick another family; whether
// it does. Measuring and drawing a report text call it first.
bool EnsureReportFont();

// The font of a report text (sized in points) sized in report units.
QFont ReportUnitFont(const QFont &pointFont);
// Height in mm that text needs in a box of the given width (mm).
double ReportTextHeight(const QFont &pointFont, double widthMm, const QString &text, bool wordWrap);
// Whether text in a box of the given size (mm) is cut off when drawn: a
// line wider than the box (less its padding) or, wrapped, more lines than
// its height holds.
bool ReportTextClipped(const QFont &pointFont, const QSizeF &boxMm, const QString &text, bool wordWrap);
