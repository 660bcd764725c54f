#include "db/DbFileCause.h"

#include <QRegularExpression>
#include <array>

namespace {

struct TFileCauseMark {
    const char *Mark; // UTF-8
    TDbFileCause Cause;
};

// The engine's words for the causes of the file, tried in this order.
constexpr std::array<TFileCauseMark, 11> KDbFileCauseMarks = {{
    {"no permission for read-write access", TDbFileCause::ReadOnly},
    {"readonly database", TDbFileCause::ReadOnly},
    {"read-only database", TDbFileCause::ReadOnly},
    // The embedded engine of another process holds the file locked.
    {"already opened with engine instance", TDbFileCause::InUse},
    {"during \"lock\" operation", TDbFileCause::InUse},
    {"is not a valid database", TDbFileCause::Damaged},
    {"database file appears corrupt", TDbFileCause::Damaged},
    {"wrong page type", TDbFileCause::Damaged},
    {"consistency check", TDbFileCause::Damaged},
    {"File size is less than expected", TDbFileCause::Damaged},
    // Its opening refused by the system: the file may be neither written
    // nor read (one that may only be read is told above).
    {"Permission denied", TDbFileCause::Unreadable},
}};

// The engine refuses the on-disk structure of another engine's version
// (ODS 8 to 13) as it refuses a header whose version bytes are broken; only
// the latter is a damaged file.
bool BrokenOnDiskStructure(const QString &engineText)
{
    static const QRegularExpression KOds(QStringLiteral("unsupported on-disk structure[^;]*; found (\\d+)\\."));
    const QRegularExpressionMatch match = KOds.match(engineText);
    if (!match.hasMatch())
        return false;
    const int major = match.captured(1).toInt();
    return major < 8 || major > 13;
}

} // namespace

TDbFileCause DbFileCauseOf(const QString &engineText)
{
    for (const TFileCauseMark &mark : KDbFileCauseMarks)
        if (engineText.contains(QString::fromUtf8(mark.Mark), Qt::CaseInsensitive))
            return mark.Cause;
    return BrokenOnDiskStructure(engineText) ? TDbFileCause::Damaged : TDbFileCause::None;
}

QString DbFileCauseText(TDbFileCause cause)
{
    switch (cause) {
    case TDbFileCause::None:
        break;
    case TDbFileCause::ReadOnly:
        return QStringLiteral("Do súboru databázy nie je možné zapisovať: súbor, jeho adresár alebo disk je "
                              "určený len na čítanie.");
    case TDbFileCause::InUse:
        return QStringLiteral("Databázu práve používa iný program. Zatvorte ho a skúste to znova.");
    case TDbFileCause::Damaged:
        return QStringLiteral("Súbor databázy je poškodený.");
    case TDbFileCause::Unreadable:
        return QStringLiteral("Nemáte právo čítať súbor databázy. Požiadajte jeho vlastníka alebo správcu počítača, "
                              "aby vám čítanie a zápis povolil.");
    }
    return QString();
}
