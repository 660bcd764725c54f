// The lines of the two inmates reports built from the lists of a small
// house, without any report or screen.
#include "InmateReportFixture.h"
#include "core/base/Calendar.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

// A line as "entrance | room | owner | count | inmate | relationship"; the
// count empty where the line has none.
QStringList Texts(const std::vector<TInmateReportLine> &lines)
{
    // A count of 0 is printed as "0", while KNoInmateCount gives an empty field. That tells a room
    // without inmates from the further lines of a room with several.
    QStringList texts;
    for (const TInmateReportLine &l : lines)
        texts << QStringList{l.EntryName,  l.FloorRoom,
                             l.OwnerName,  l.InmateCount == KNoInmateCount ? QString() : QString::number(l.InmateCount),
                             l.InmateName, l.Relationship}
                     .join(QStringLiteral(" | "));
    return texts;
}

} // namespace

TEST(InmateReportLines, TheListGivesEveryInmateOfEveryRoomOnTheDay)
{
    const TInmateReportHouse house;
    // A room with inmates gives a line for each of them, but only the first carries the room, the
    // owner and the count. A room without inmates still gives one line, with the count 0. Flat 3,
    // Jozef Kováč and Marek Tóth have ended before this day and are left out.
    const std::vector<TInmateReportLine> lines = InmateListLines(house.Source(), house.ReportDay());
    EXPECT_EQ(Texts(lines), (QStringList{
                                "Lipová 12 | S - Garáž 1 | Pavol Bielik | 0 |  | ",
                                "Lipová 12 | P - Byt 1 | Ing. Ján Novák | 3 | Ing. Ján Novák | vlastník",
                                "Lipová 12 |  |  |  | Eva Nováková | manželka",
                                "Lipová 12 |  |  |  | Peter Novák | syn",
                                "Lipová 12 | P - Byt 2 | Milan Horváth | 0 |  | ",
                                "Lipová 14 | P - Byt 1 | Anna Tóthová | 2 | Anna Tóthová | vlastník",
                                "Lipová 14 |  |  |  | Lucia Tóthová | dcéra",
                                "Lipová 14 | 1 - Byt 2 |  | 0 |  | ",
                            }));
    // The room counts add up to 0 + 3 + 0 + 2 + 0 = 5; the lines without a count must not change
    // the sum.
    EXPECT_EQ(TotalInmateCount(lines), 5);
}

TEST(InmateReportLines, TheSummaryGivesOneLinePerRoomOnTheDay)
{
    const TInmateReportHouse house;
    // The same five rooms and the same total as in the list, but every line has a count and none
    // names an inmate.
    const std::vector<TInmateReportLine> lines = InmateSummaryLines(house.Source(), house.ReportDay());
    EXPECT_EQ(Texts(lines), (QStringList{
                                "Lipová 12 | S - Garáž 1 | Pavol Bielik | 0 |  | ",
                                "Lipová 12 | P - Byt 1 | Ing. Ján Novák | 3 |  | ",
                                "Lipová 12 | P - Byt 2 | Milan Horváth | 0 |  | ",
                                "Lipová 14 | P - Byt 1 | Anna Tóthová | 2 |  | ",
                                "Lipová 14 | 1 - Byt 2 |  | 0 |  | ",
                            }));
    EXPECT_EQ(TotalInmateCount(lines), 5);
}

// The day decides rooms, owners and inmates alike: in February the former
// owner of flat 2, the husband still living in Lipová 14 and the daughter
// not yet; in January flat 3 too.
TEST(InmateReportLines, TheDayDecidesWhoIsListed)
{
    const TInmateReportHouse house;
    // The first and the last day of February give the same result. The 28th is the ToDate of both
    // Jozef Kováč and Marek Tóth, so an end date still belongs to the period. The total is the
    // three of flat 1 plus Anna and Marek, 5, as Lucia starts on 1 March.
    const struct {
        TDateTime Day;
        QStringList Flat2And14;
        int Total;
    } cases[] = {
        {EncodeDate(2011, 2, 1),
         {"Lipová 12 | P - Byt 2 | Jozef Kováč | 0 |  | ",
          "Lipová 14 | P - Byt 1 | Anna Tóthová | 2 | Marek Tóth | manžel"},
         5},
        {EncodeDate(2011, 2, 28),
         {"Lipová 12 | P - Byt 2 | Jozef Kováč | 0 |  | ",
          "Lipová 14 | P - Byt 1 | Anna Tóthová | 2 | Marek Tóth | manžel"},
         5},
    };
    for (const auto &c : cases) {
        const QStringList texts = Texts(InmateListLines(house.Source(), c.Day));
        // Only the lines that differ from March are looked for, each as a whole; the total below
        // guards the rest.
        for (const QString &line : c.Flat2And14)
            EXPECT_TRUE(texts.contains(line)) << line.toStdString() << "\n" << texts.join('\n').toStdString();
        EXPECT_EQ(TotalInmateCount(InmateListLines(house.Source(), c.Day)), c.Total);
    }
    // The last day of flat 3, which is still listed on it. It has no owner in the fixture, so the
    // owner's field is empty.
    const QStringList january = Texts(InmateSummaryLines(house.Source(), EncodeDate(2011, 1, 31)));
    EXPECT_TRUE(january.contains(QStringLiteral("Lipová 12 | 1 - Byt 3 |  | 0 |  | ")));
}

TEST(InmateReportLines, AHouseWithoutInmatesListsEveryRoomOnceWithNoOne)
{
    TInmateReportHouse house;
    // Rooms and owners stay, so five of the six rooms remain on the report day; flat 3 ended in
    // January.
    house.Inmates.clear();
    const std::vector<TInmateReportLine> lines = InmateListLines(house.Source(), house.ReportDay());
    ASSERT_EQ(lines.size(), 5u);
    // A filled FloorRoom marks the first line of a room. With all five lines having one, no room
    // has a further line.
    for (const TInmateReportLine &line : lines) {
        EXPECT_FALSE(line.FloorRoom.isEmpty());
        EXPECT_EQ(line.InmateCount, 0);
        EXPECT_TRUE(line.InmateName.isEmpty());
    }
    EXPECT_EQ(TotalInmateCount(lines), 0);
}
