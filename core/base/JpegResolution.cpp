/*
 * Reads the print resolution from the start of a JPEG. The file function reads just the header
 * bytes and passes them to the data function, which cuts longer data to the same length.
 */
#include "core/base/JpegResolution.h"

#include <QFile>
#include <cmath>

namespace {

constexpr int HeaderBytes = 50;

} // namespace

void GetJpegResolutionOfData(const QByteArray &data, int &horizontalDpi, int &verticalDpi)
{
    horizontalDpi = 0;
    verticalDpi = 0;
    const QByteArray head = data.left(HeaderBytes);
    // The explicit length 5 keeps the zero byte in the searched text.
    const qsizetype p = head.indexOf(QByteArray("JFIF\0", 5));
    // p + 11 is the last byte read below.
    if (p < 0 || p + 11 >= head.size())
        return;
    auto byte = [&](qsizetype i) { return static_cast<unsigned char>(head[i]); };
    const int units = byte(p + 7);
    const int h = byte(p + 8) << 8 | byte(p + 9);
    const int v = byte(p + 10) << 8 | byte(p + 11);
    if (units == 1) {
        horizontalDpi = h;
        verticalDpi = v;
    } else if (units == 2) {
        // 118 dots per centimetre make 299.72, so 300.
        horizontalDpi = static_cast<int>(std::nearbyint(h * 2.54));
        verticalDpi = static_cast<int>(std::nearbyint(v * 2.54));
    }
}

void GetJpegResolution(const QString &fileName, int &horizontalDpi, int &verticalDpi)
{
    // Cleared here too, since a failed open returns early.
    horizontalDpi = 0;
    verticalDpi = 0;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return;
    GetJpegResolutionOfData(file.read(HeaderBytes), horizontalDpi, verticalDpi);
}
