#pragma once
// The print resolution a JPEG file declares in its JFIF header.

#include <QByteArray>
#include <QString>

// Both results start at 0. When the first 50 bytes of the file hold "JFIF"
// and a zero byte at offset p, the density units at p + 7 and the two 16-bit
// big-endian densities after them give the resolution: units 1 are dots per
// inch, units 2 dots per centimetre (times 2.54, rounded ties to even); other
// units, or no such header, leave both at 0.
void GetJpegResolution(const QString &fileName, int &horizontalDpi, int &verticalDpi);
void GetJpegResolutionOfData(const QByteArray &data, int &horizontalDpi, int &verticalDpi);
