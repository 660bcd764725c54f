#include "db/trial/EngineDamageWords.h"

#include <array>

namespace {

struct TDamageWords {
    const char *EngineWords;
    const char *How; // UTF-8
};

// Tried in this order: the first that the engine's words hold tells.
constexpr std::array<TDamageWords, 10> KDamageWords = {{
    {"File size is less than expected", "súbor je kratší, než udávajú jeho stránky (koniec súboru chýba)."},
    {"is not a valid database", "nemá hlavičku databázy: nie je to súbor databázy, alebo je jeho začiatok poškodený."},
    {"unsupported on-disk structure", "hlavička udáva štruktúru súboru, ktorú databázový stroj nepozná."},
    {"wrong page type", "databázový stroj v ňom našiel stránku iného druhu, než mala byť."},
    {"consistency check", "databázový stroj pri jeho čítaní narazil na poškodenú stránku."},
    {"bugcheck", "databázový stroj pri jeho čítaní narazil na poškodenú stránku."},
    {"database file appears corrupt", "databázový stroj ho označil za poškodený."},
    // A page that could not be read.
    {"I/O error during \"read\"", "databázový stroj nemohol prečítať niektorú jeho stránku."},
    {"Error while trying to read from file", "databázový stroj nemohol prečítať niektorú jeho stránku."},
    // The reading's own words (WholeDatabaseRead.h).
    {"records of the table", "niektorý jeho index nezodpovedá záznamom svojej tabuľky."},
}};

// The engine's words of memory it could not have (of the trial's, which
// the file's size sets: a sound file never takes it all).
constexpr std::array<const char *, 5> KOutOfMemoryWords = {"unable to allocate memory", "Cannot allocate memory",
                                                           "mmap failed", "pthread_create failed",
                                                           "cannot start thread"};

} // namespace

bool EngineOutOfMemory(const QString &engineText)
{
    for (const char *words : KOutOfMemoryWords)
        if (engineText.contains(QLatin1String(words), Qt::CaseInsensitive))
            return true;
    return false;
}

QString EngineDamageHow(const QString &engineText)
{
    for (const TDamageWords &words : KDamageWords)
        if (engineText.contains(QLatin1String(words.EngineWords), Qt::CaseInsensitive))
            return QString::fromUtf8(words.How);
    return QString();
}
