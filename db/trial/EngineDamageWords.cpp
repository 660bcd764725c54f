#include "db/trial/EngineDamageWords.h"

#include <array>

namespace {

struct TDamageWords {
    const char *EngineWords;
    const char *How; // UTF-8
};

// Tried in this order: the first that the engine's words hold tells.
constexpr std::array<TDamageWords, 10> KDamageWords = {{
    // "File size is less than expected" is a cut file only where the page
    // inventory tells it (DatabaseHeader.h): the trial program reads it.
    {"is not a valid database", "nemá hlavičku databázy: nie je to súbor databázy, alebo je jeho začiatok poškodený."},
    {"unsupported on-disk structure", "hlavička udáva štruktúru súboru, ktorú databázový stroj nepozná."},
    {"wrong page type", "databázový stroj v ňom našiel stránku iného druhu, než mala byť."},
    {"consistency check", "databázový stroj pri jeho čítaní narazil na poškodenú stránku."},
    {"bugcheck", "databázový stroj pri jeho čítaní narazil na poškodenú stránku."},
    {"database file appears corrupt", "databázový stroj ho označil za poškodený."},
    // A page whose flags were turned by the damage to those of a ciphered one.
    {"page appears encrypted", "niektorá jeho stránka je poškodená (vyzerá ako zašifrovaná)."},
    // A page that could not be read.
    {"I/O error during \"read\"", "databázový stroj nemohol prečítať niektorú jeho stránku."},
    {"Error while trying to read from file", "databázový stroj nemohol prečítať niektorú jeho stránku."},
    // The reading's own words (WholeDatabaseRead.h).
    {"records of the table", "niektorý jeho index nezodpovedá záznamom svojej tabuľky."},
}};

} // namespace

QString EngineDamageHow(const QString &engineText)
{
    for (const TDamageWords &words : KDamageWords)
        if (engineText.contains(QLatin1String(words.EngineWords), Qt::CaseInsensitive))
            return QString::fromUtf8(words.How);
    return QString();
}
