/*
 * Gathers the text of a failed call by letting fb_interpret step through the status vector, one
 * message per line.
 */
#include "db/EngineClient.h"

#include <QStringList>
#include <array>

QString EngineStatusText(const ISC_STATUS *status)
{
    QStringList lines;
    std::array<char, 1024> line{};
    const ISC_STATUS *at = status;
    while (fb_interpret(line.data(), static_cast<unsigned>(line.size()), &at) > 0)
        lines << QString::fromLocal8Bit(line.data());
    return lines.join(QLatin1Char('\n'));
}
