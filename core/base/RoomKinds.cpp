/*
 * Turns room kinds into names and counts of rooms into declined nouns, all from one table of
 * texts. Single-kind lookups go through a bounds-checked helper whose null result becomes an empty
 * text. The wording of counts is passed on to QuantityWithNoun with the nouns of the chosen row.
 */
#include "core/base/RoomKinds.h"

#include "core/base/Formatting.h"
#include "core/base/Plurals.h"

#include <cmath>
#include <iterator>

namespace {

struct TRoomKindTexts {
    const char *FullName;
    const char *ShortName;
    const char *Abbrev;
    // Nouns for 1, for 2 to 4, for 5 and more, and below 1 when not whole.
    const char *Noun1;
    const char *Noun2to4;
    const char *Noun5;
    const char *NounBelow1;
};

// The row number is the room kind, so the order must follow TRoomType; RoomCountText also picks
// rows by fixed index. The texts are read back as UTF-8.
const TRoomKindTexts RoomKindTable[] = {
    {"Byt", "Byt", "Byt", "byt", "byty", "bytov", "bytu"},
    {"Garáž", "Garáž", "Garáž", "garáž", "garáže", "garáží", "garáže"},
    {"Nebyt. priestor", "Nebyt.p.", "Nebyt", "nebyt. p.", "nebyt. p.", "nebyt. p.", "nebyt. p."},
    {"Garáž. státie", "Garáž.st.", "Gar.s.", "garáž. st.", "garáž. st.", "garáž. st.", "garáž. st."},
};
// Only the nouns are used, for totals made up of several kinds, so the names stay empty.
const TRoomKindTexts MixedRooms = {"", "", "", "priestor", "priestory", "priestorov", "priestoru"};

const TRoomKindTexts *KindTexts(int kind)
{
    return kind >= 0 && kind < static_cast<int>(std::size(RoomKindTable)) ? &RoomKindTable[kind] : nullptr;
}

QString WithNumber(const char *name, const QString &number)
{
    return QString::fromUtf8(name) + QLatin1Char(' ') + number;
}

QString QuantityOfKind(const TRoomKindTexts &t, double quantity, bool showNumber)
{
    return QuantityWithNoun(QString::fromUtf8(t.Noun1), QString::fromUtf8(t.Noun2to4), QString::fromUtf8(t.Noun5),
                            quantity, QString::fromUtf8(t.NounBelow1), showNumber);
}

bool Same(double a, double b)
{
    // Counts arrive as doubles and may carry small calculation errors, so they are compared with a
    // tolerance.
    return std::fabs(a - b) < 1e-9;
}

} // namespace

QString RoomKindFullName(int kind)
{
    const TRoomKindTexts *t = KindTexts(kind);
    return t ? QString::fromUtf8(t->FullName) : QString();
}

QString RoomKindShortName(int kind)
{
    const TRoomKindTexts *t = KindTexts(kind);
    return t ? QString::fromUtf8(t->ShortName) : QString();
}

QString RoomKindAbbrev(int kind)
{
    const TRoomKindTexts *t = KindTexts(kind);
    return t ? QString::fromUtf8(t->Abbrev) : QString();
}

QString RoomKindFullNameWithNumber(int kind, const QString &number)
{
    const TRoomKindTexts *t = KindTexts(kind);
    return t ? WithNumber(t->FullName, number) : QString();
}

QString RoomKindShortNameWithNumber(int kind, const QString &number)
{
    const TRoomKindTexts *t = KindTexts(kind);
    return t ? WithNumber(t->ShortName, number) : QString();
}

QString RoomKindAbbrevWithNumber(int kind, const QString &number)
{
    const TRoomKindTexts *t = KindTexts(kind);
    return t ? WithNumber(t->Abbrev, number) : QString();
}

QString RoomLabelWithEntrance(int floor, int kind, const QString &number, const QString &entranceName)
{
    // For an unknown kind the name and number drop out, while the floor code and entrance remain.
    return FloorCode(floor) + QStringLiteral(" - ") + RoomKindFullNameWithNumber(kind, number) + QStringLiteral("  (") +
           entranceName + QLatin1Char(')');
}

QString RoomKindCountText(int kind, bool showNumber, double count)
{
    const TRoomKindTexts *t = KindTexts(kind);
    if (!t || Same(count, 0))
        return QString();
    return QuantityOfKind(*t, count, showNumber);
}

QString RoomCountText(bool showNumber, double total, double flats, double garages, double garagePlaces,
                      double nonResidential)
{
    // Must precede the comparisons below: with every count at 0 the total would equal flats and
    // give "0 bytov".
    if (Same(total, 0))
        return QString();
    const TRoomKindTexts *nouns = &MixedRooms;
    // A kind makes up the total alone when its count equals it: 3 of 3 flats give "3 byty", while
    // 2 flats and 1 garage match no kind and give "3 priestory". The total is taken as passed, not
    // summed here, so the caller must keep it in step with the counts.
    if (Same(total, flats))
        nouns = &RoomKindTable[0];
    else if (Same(total, garages))
        nouns = &RoomKindTable[1];
    else if (Same(total, garagePlaces))
        nouns = &RoomKindTable[3];
    else if (Same(total, nonResidential))
        nouns = &RoomKindTable[2];
    return QuantityOfKind(*nouns, total, showNumber);
}
