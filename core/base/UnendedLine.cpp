/*
 * Looks only at the last byte to tell whether a file stops inside a line, then words the question
 * for the user.
 */
#include "core/base/UnendedLine.h"

bool EndsInsideLine(const QByteArray &bytes)
{
    return !bytes.isEmpty() && !bytes.endsWith('\n') && !bytes.endsWith('\r');
}

QString UnendedLineQuestion(const TUnendedLine &line)
{
    // The end of a long line is where it was cut.
    constexpr qsizetype KShownLength = 200;
    // A text of 200 characters is shown whole; one of 201 loses its first character to a leading
    // ellipsis.
    const QString text = line.Text.size() > KShownLength ? QChar(0x2026) + line.Text.right(KShownLength) : line.Text;
    const QString which =
        line.Number == 1
            ? QStringLiteral("Jediný riadok súboru nie je ukončený")
            : QStringLiteral("Posledný riadok súboru (riadok %1) nie je ukončený ako ostatné riadky").arg(line.Number);
    return which + QStringLiteral(", súbor mohol byť orezaný:\r\n\r\n    %1\r\n\r\nPokračovať v importe?").arg(text);
}
