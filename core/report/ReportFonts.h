#pragma once
// Report texts are laid out and drawn in hundredths of a millimetre, with
// fonts sized in the same unit, so that measuring and drawing agree on any
// device.

#include <QFont>
#include <QRectF>
#include <QSizeF>
#include <QString>

class QPainter;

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
// Height in mm that text needs in a box of the given width (mm). Wrapped
// with breakWords, a word wider than the line breaks anywhere.
double ReportTextHeight(const QFont &pointFont, double widthMm, const QString &text, bool wordWrap,
                        bool breakWords = false);
// The width in mm that text takes on one line (each of its lines when it
// holds line breaks), its padding included: the narrowest box that prints
// it whole without wrapping.
double ReportTextLineWidth(const QFont &pointFont, const QString &text);
// The same width, and the height that ReportTextHeight gives the text
// unwrapped, from one layout.
QSizeF ReportTextLineSize(const QFont &pointFont, const QString &text);
// Whether text in a box of the given size (mm) is cut off when drawn: a
// line wider than the box (less its padding) or, wrapped, more lines than
// its height holds.
bool ReportTextClipped(const QFont &pointFont, const QSizeF &boxMm, const QString &text, bool wordWrap,
                       bool breakWords = false);
// Draws text as the two above measure it into box (report units, the
// padding included), in the painter's font.
void DrawReportText(QPainter &painter, const QRectF &box, Qt::Alignment alignment, const QString &text, bool wordWrap,
                    bool breakWords);
// How many times a text has been laid out to be measured since the
// program started, by any of the measures above: what a print costs,
// counted by the tests.
long long ReportTextLayouts();
