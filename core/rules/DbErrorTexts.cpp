#include "core/rules/DbErrorTexts.h"

#include "db/DbError.h"

#include <array>

namespace {

struct TEngineCause {
    const char *Mark; // a piece of the engine's text
    const char *Text; // what the user reads
};

// The causes the user can do something about, in the order they are tried;
// any other failure of the engine gets the last text. The causes of the
// file itself (DbFileCauseOf) come before them.
constexpr std::array<TEngineCause, 6> KEngineCauses = {{
    {"No space left on device", "Databázu nie je možné zapísať: na disku nie je dostatok miesta."},
    {"lock conflict", "Údaje práve mení iný používateľ alebo iné okno programu. Skúste to znova neskôr."},
    {"deadlock", "Údaje práve mení iný používateľ alebo iné okno programu. Skúste to znova neskôr."},
    {"reference target does not exist", "Zápis sa odvoláva na údaj, ktorý v databáze chýba."},
    {"references are present", "Na tento údaj sa v databáze odvolávajú iné údaje."},
    {"violation of PRIMARY or UNIQUE KEY", "Taký údaj už v databáze je."},
}};

const char *const KOtherEngineFailure = "Pri práci s databázou nastala chyba.";

bool FromEngine(const TDbError &error)
{
    return dynamic_cast<const TDbEngineError *>(&error) != nullptr;
}

} // namespace

QString DbErrorText(const TDbError &error)
{
    if (!FromEngine(error))
        return error.Text();
    if (const TDbFileCause cause = DbFileCauseOf(error.Text()); cause != TDbFileCause::None)
        return DbFileCauseText(cause);
    for (const TEngineCause &cause : KEngineCauses)
        if (error.Mentions(QString::fromLatin1(cause.Mark)))
            return QString::fromUtf8(cause.Text);
    return QString::fromUtf8(KOtherEngineFailure);
}

QString DbErrorDetail(const TDbError &error)
{
    return FromEngine(error) ? error.Text() : QString();
}
