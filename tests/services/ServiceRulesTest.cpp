// The rules of services, their groups, parts and allocation periods, on a
// test database without widgets.

#include "services/ServiceRules.h"
#include "ServiceFixture.h"
#include "core/base/Calendar.h"
#include "core/base/StringTable.h"
#include "db/DbError.h"
#include "db/FixedRows.h"
#include "services/ServicePartRules.h"

#include <QDate>

namespace {

// Checks the rules between the service editor and the database. A record from NewService and the
// editor's TServiceInput are joined by ServiceOfInput, CheckServiceInput decides whether the input
// may be saved, and ServiceInputOf leads back from a record to the editor. AValidInput gives the
// tests an accepted input to spoil one field at a time. Stored writes a record in a transaction of
// its own and returns it as read back, so the checks see what the database holds.
class ServiceRules : public TServiceTest {
protected:
    // An allocable service by the area, 100 %, advances per room, that every check accepts.
    static TServiceInput AValidInput()
    {
        TServiceInput input;
        input.ServiceGroupId = sgHousing;
        input.Name = QStringLiteral("Kúrenie");
        input.IsAllocable = true;
        input.AdvanceMeasTypeId = 1;
        input.AllocMeasureTypeId1 = 1;
        // With the whole share on key 1, key 2 may stay unset.
        input.Percentage1 = 100;
        input.FromDate = EncodeDate(2011, 1, 1);
        return input;
    }

    // Takes a copy, because writing a new record fills in the id that the reading back needs.
    // Called without periods, it removes those the service had.
    static TServiceRec Stored(TServiceRec service, const TAllocPeriodList &periods = {})
    {
        TTransaction tx;
        tx.StartTransaction();
        // The services stored so far go in too: a new or moved service is placed after the last
        // one of its group.
        WriteService(tx, service, StoredServices(), periods);
        tx.Commit();
        return StoredService(service.ServiceId);
    }
};

TEST_F(ServiceRules, ANewServiceIsAllocableOnlyInTheHousingGroup)
{
    const struct {
        int32_t Group;
        bool Allocable;
    } cases[] = {{sgHousing, true}, {sgRepairFund, false}, {sgAdministration, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Group);
        const TServiceRec service = NewService(c.Group, EncodeDate(2011, 1, 1));
        // An id and a sequence of -1 mark a record not yet written; its place in the group is
        // settled on writing.
        EXPECT_EQ(service.ServiceId, -1);
        EXPECT_EQ(service.IsAllocable, c.Allocable);
        EXPECT_EQ(service.Sequence, -1);
        EXPECT_EQ(service.AdvanceMeasTypeId, -1);
        EXPECT_EQ(service.Percentage1, NullInt);
        EXPECT_EQ(service.InitialBalance, NullAmount);
        // The editor shows no criterion and key 1 with the whole share.
        const TServiceInput input = ServiceInputOf(service);
        EXPECT_EQ(input.IsAllocable, c.Allocable);
        EXPECT_EQ(input.AdvanceMeasTypeId, -1);
        EXPECT_EQ(input.Percentage1, 100);
        EXPECT_FALSE(input.RegistersConsumption);
    }
    EXPECT_EQ(ServiceGroupTitle(sgRepairFund), QStringLiteral("Fond opráv a údržby"));
    // A number that is no known group gives an empty title instead of failing.
    EXPECT_EQ(ServiceGroupTitle(4), QString());
    // January of this year, or the opened year's start when it lies beyond the picker.
    const TFixedToday today(EncodeDate(2012, 6, 15));
    // January 2012 lies before the limit of December 2012 and is taken. With the limit of December
    // 2011 below it lies beyond, so the opened year's start is used.
    EXPECT_EQ(NewServiceFromDate(EncodeDate(2012, 12, 1)), EncodeDate(2012, 1, 1));
    EXPECT_EQ(NewServiceFromDate(EncodeDate(2011, 12, 1)), YearStart);
}

TEST_F(ServiceRules, TheSavingChecksComeInTheirOrderWithTheirReasons)
{
    using I = TServiceInput;
    // Compared character by character, with its uneven line breaks, so any change to the message
    // has to be made here too.
    const QString lastYear = QStringLiteral("Zaškrtnite ho.\r\n\nPre tvorbu záloh je totiž použité kritérium "
                                            "\"Minuloročná spotreba\".");
    // Each row spoils the valid input and names the field that the refusal must point to, along
    // with its reason.
    const struct {
        const char *What;
        void (*Change)(TServiceInput &);
        TFieldRef Field;
        QString Reason;
    } cases[] = {
        {"blank name", [](I &i) { i.Name = QStringLiteral("   "); }, &I::Name, SEnterSomeValue},
        {"no criterion, blank name first",
         [](I &i) {
             // Two faults at once: the refusal has to name the blank name, which fixes that the
             // name is checked before the criterion.
             i.Name.clear();
             i.AdvanceMeasTypeId = -1;
         },
         &I::Name, SEnterSomeValue},
        {"no criterion", [](I &i) { i.AdvanceMeasTypeId = -1; }, &I::AdvanceMeasTypeId, SEnterSomeValue},
        {"no key 1", [](I &i) { i.AllocMeasureTypeId1 = -1; }, &I::AllocMeasureTypeId1, SEnterSomeValue},
        {"95 / 5 needs key 2", [](I &i) { i.Percentage1 = 95; }, &I::AllocMeasureTypeId2, SEnterSomeValue},
        {"last year's consumption not registered", [](I &i) { i.AdvanceMeasTypeId = KConsumptionCriterion; },
         &I::RegistersConsumption, lastYear},
        {"registered without a unit",
         [](I &i) {
             i.RegistersConsumption = true;
             i.MeasuringUnit = QStringLiteral("  ");
         },
         &I::MeasuringUnit, SEnterSomeValue},
        {"an end month before the start",
         [](I &i) {
             // The end lies in February and the start in March; the reason names the start month
             // as the earliest one allowed.
             i.FromDate = EncodeDate(2011, 3, 1);
             i.ToDate = EncodeDate(2011, 2, 28);
         },
         &I::ToDate, QStringLiteral("Zadajte obdobie od 03/2011")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.What);
        TServiceInput input = AValidInput();
        c.Change(input);
        const TCheckResult refusal = CheckServiceInput(input);
        // The refusal is dereferenced below, so a missing one has to end the test here.
        ASSERT_TRUE(refusal);
        EXPECT_EQ(refusal->Field, c.Field);
        EXPECT_EQ(refusal->Reason, c.Reason);
    }

    const struct {
        const char *What;
        void (*Change)(TServiceInput &);
    } accepted[] = {
        {"valid", [](I &) {}},
        {"95 / 5 with key 2",
         [](I &i) {
             // Key 1 takes 95, and the remaining 5 need a second key, given here as 3.
             i.Percentage1 = 95;
             i.AllocMeasureTypeId2 = 3;
         }},
        {"not allocable: no keys, last year's consumption without a unit",
         [](I &i) {
             // Without allocation the checks of keys, shares and registered consumption do not
             // apply: 50 % with neither key passes, and so does last year's consumption without a
             // unit.
             i.IsAllocable = false;
             i.AllocMeasureTypeId1 = -1;
             i.Percentage1 = 50;
             i.AdvanceMeasTypeId = KConsumptionCriterion;
         }},
        {"last year's consumption registered",
         [](I &i) {
             i.AdvanceMeasTypeId = KConsumptionCriterion;
             i.RegistersConsumption = true;
             i.MeasuringUnit = QStringLiteral("m3");
         }},
        {"an end in the start month",
         [](I &i) {
             // Start and end on the same first day stand for one whole month, as the end is stored
             // as the last day of its month.
             i.FromDate = EncodeDate(2011, 3, 1);
             i.ToDate = EncodeDate(2011, 3, 1);
         }},
    };
    for (const auto &c : accepted) {
        SCOPED_TRACE(c.What);
        TServiceInput input = AValidInput();
        c.Change(input);
        EXPECT_FALSE(CheckServiceInput(input));
    }
}

TEST_F(ServiceRules, TheStoredFieldsKeepTheirMeaning)
{
    // 100 / 0: key 2 NULL and its share 0, whatever the editor held.
    TServiceInput input = AValidInput();
    input.AllocMeasureTypeId1 = Area.MeasureTypeId;
    input.AllocMeasureTypeId2 = 3;
    // The input still names key 2, but 100 % on key 1 leaves it nothing, so the key is dropped on
    // the way to the record.
    TServiceRec full = Stored(ServiceOfInput(NewService(sgHousing, NullDate), input));
    EXPECT_EQ(full.AllocMeasureTypeId1, Area.MeasureTypeId);
    EXPECT_EQ(full.Percentage1, 100);
    EXPECT_EQ(full.AllocMeasureTypeId2, -1);
    EXPECT_EQ(full.Percentage2, 0);
    // The first service of an empty group gets place 1.
    EXPECT_EQ(full.Sequence, 1);
    EXPECT_EQ(full.InitialBalance, NullAmount);

    // 70 / 30 keeps both keys; the consumption with its unit and decimals;
    // the months as the first and the last day.
    input.Name = QStringLiteral("Teplá voda");
    // The input is carried on from the case above, so key 2 is still 3 and now receives 100 - 70 =
    // 30.
    input.Percentage1 = 70;
    input.RegistersConsumption = true;
    input.MeasuringUnit = QStringLiteral("m3");
    input.DecimalPlaces = 3;
    input.FromDate = EncodeDate(2011, 2, 1);
    input.ToDate = EncodeDate(2011, 11, 28);
    const TServiceRec split = Stored(ServiceOfInput(NewService(sgHousing, NullDate), input));
    EXPECT_EQ(split.Percentage1, 70);
    EXPECT_EQ(split.Percentage2, 30);
    EXPECT_EQ(split.AllocMeasureTypeId2, 3);
    EXPECT_EQ(split.MeasuringUnit, QStringLiteral("m3"));
    EXPECT_EQ(split.DecimalPlaces, 3);
    EXPECT_EQ(split.FromDate, EncodeDate(2011, 2, 1));
    // The end was given as 28 November and is stored as the 30th, the month's last day.
    EXPECT_EQ(split.ToDate, EncodeDate(2011, 11, 30));
    EXPECT_EQ(split.Sequence, 2);

    // Not allocable: no keys, both shares NullInt, the unit and decimals dropped.
    input.IsAllocable = false;
    // The stored record supplies the id and the place, the input the edited fields, so the same
    // service is changed and stays at 2.
    const TServiceRec plain = Stored(ServiceOfInput(split, input));
    EXPECT_EQ(plain.AllocMeasureTypeId1, -1);
    EXPECT_EQ(plain.AllocMeasureTypeId2, -1);
    // NullInt says that there are no shares at all, unlike the 0 above, which is the share left to
    // key 2 when key 1 takes everything.
    EXPECT_EQ(plain.Percentage1, NullInt);
    EXPECT_EQ(plain.Percentage2, NullInt);
    EXPECT_EQ(plain.MeasuringUnit, QString());
    EXPECT_EQ(plain.DecimalPlaces, 0);
    EXPECT_EQ(plain.Sequence, 2);
    // Shown again: the missing share as 100, no consumption.
    const TServiceInput shown = ServiceInputOf(plain);
    EXPECT_EQ(shown.Percentage1, 100);
    EXPECT_FALSE(shown.RegistersConsumption);

    // Moved to another group it goes last there; the old group keeps its gap.
    AService(sgRepairFund, QStringLiteral("Fond opráv"), 4);
    input.Name = full.Name;
    input.ServiceGroupId = sgRepairFund;
    const TServiceRec moved = Stored(ServiceOfInput(full, input));
    EXPECT_EQ(moved.ServiceGroupId, sgRepairFund);
    // The only service of the repair fund has place 4, so the moved one gets 4 + 1 = 5, not the
    // count of services.
    EXPECT_EQ(moved.Sequence, 5);
    EXPECT_EQ(StoredService(split.ServiceId).Sequence, 2);
}

TEST_F(ServiceRules, PeriodsAreReplacedAndServicesSwapTheirPlaces)
{
    TServiceRec first = AService(sgHousing, QStringLiteral("Výťah"), 1);
    const TServiceRec second = AService(sgHousing, QStringLiteral("Upratovanie"), 2);
    // Index 0 is January, so 2 and 11 mark periods ending in March and December: 1-3 and 4-12.
    TPeriodEnds ends{};
    ends[2] = ends[11] = true;
    first = Stored(first, AllocPeriodsOf(first.ServiceId, ends));
    TAllocPeriodList periods;
    GetAllocPeriods(first.ServiceId, &periods);
    EXPECT_EQ(AllocPeriodListText(periods), QStringLiteral("1-3, 4-12"));
    EXPECT_EQ(PeriodEndsOf(periods), ends);
    // Saved with an empty list, the service loses both periods: the list passed in replaces the
    // stored ones and is not added to them.
    first = Stored(first);
    GetAllocPeriods(first.ServiceId, &periods);
    EXPECT_TRUE(periods.empty());

    {
        TTransaction tx;
        tx.StartTransaction();
        // Only the places 1 and 2 are exchanged; the names read in order then come out reversed.
        SwapServiceSequences(tx, first, second);
        tx.Commit();
    }
    EXPECT_EQ(ServiceNames(sgHousing), (QStringList{QStringLiteral("Upratovanie"), QStringLiteral("Výťah")}));
}

TEST_F(ServiceRules, ThePeriodsOfTheTickedBoxes)
{
    // The whole year as one period is the special case: it counts as 1 and reads 1-12, yet gives
    // no period rows. The title's noun follows the count: 1 obdobie, 2 or 3 obdobia, 12 období.
    const struct {
        std::vector<int> Ticked; // besides 12
        const char *Text;
        int Count;
        const char *Title;
        std::vector<std::pair<int, int>> Periods;
    } cases[] = {
        {{3}, "1-3, 4-12", 2, "Rozúčtovať na 2 obdobia:", {{1, 3}, {4, 12}}},
        {{}, "1-12", 1, "Rozúčtovať na 1 obdobie:", {}},
        {{4, 5}, "1-4, 5, 6-12", 3, "Rozúčtovať na 3 obdobia:", {{1, 4}, {5, 5}, {6, 12}}},
        {{1}, "1, 2-12", 2, "Rozúčtovať na 2 obdobia:", {{1, 1}, {2, 12}}},
        {{11}, "1-11, 12", 2, "Rozúčtovať na 2 obdobia:", {{1, 11}, {12, 12}}},
        {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11},
         "1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12",
         12,
         "Rozúčtovať na 12 období:",
         {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}, {8, 8}, {9, 9}, {10, 10}, {11, 11}, {12, 12}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Text);
        TPeriodEnds ends{};
        // December closes the last period whatever else is ticked.
        ends[11] = true;
        for (int n : c.Ticked)
            ends[n - 1] = true;
        EXPECT_EQ(AllocPeriodText(ends), QString::fromUtf8(c.Text));
        EXPECT_EQ(AllocPeriodCount(ends), c.Count);
        EXPECT_EQ(AllocPeriodTitle(ends), QString::fromUtf8(c.Title));
        // Nothing is written to the database here, so 7 need not be the id of a stored service.
        const TAllocPeriodList periods = AllocPeriodsOf(7, ends);
        ASSERT_EQ(periods.size(), c.Periods.size());
        for (size_t i = 0; i < periods.size(); ++i) {
            EXPECT_EQ(periods[i].AllocPeriodId, -1);
            EXPECT_EQ(periods[i].ServiceId, 7);
            // A period starts the month after the previous end. Ends in 4, 5 and 12 give 1-4, then
            // 5-5 and 6-12.
            EXPECT_EQ(std::make_pair(periods[i].FromMonth, periods[i].ToMonth), c.Periods[i]);
        }
        // The way back has to give the same boxes, also from the empty list of an undivided year,
        // which stands for December alone.
        EXPECT_EQ(PeriodEndsOf(periods), ends);
        EXPECT_EQ(AllocPeriodListText(periods), QString::fromUtf8(c.Text));
    }
}

TEST_F(ServiceRules, GroupsAreRenamedAndTheirNamesStayUnique)
{
    EXPECT_EQ(CheckServiceGroupName(QStringLiteral("  "))->Reason, SEnterSomeValue);
    EXPECT_FALSE(CheckServiceGroupName(QStringLiteral("Fond")));
    {
        TTransaction tx;
        tx.StartTransaction();
        // The blanks around the name are cut before storing. The duplicate below is therefore
        // compared with the bare name.
        RenameServiceGroup(tx, sgRepairFund, QStringLiteral("  Fond opráv  "));
        tx.Commit();
    }
    EXPECT_EQ(StoredGroups()[1].Name, QStringLiteral("Fond opráv"));
    // A duplicate is refused by the database within the caller's transaction.
    TTransaction tx;
    tx.StartTransaction();
    // The failed statement leaves the transaction open, and the caller has to roll it back.
    EXPECT_THROW(RenameServiceGroup(tx, sgAdministration, QStringLiteral("Fond opráv")), TDbError);
    tx.Rollback();
    EXPECT_EQ(StoredGroups()[2].Name, QStringLiteral("Správa domu"));
}

TEST_F(ServiceRules, PartsGoLastInTheirServiceAndAreUniqueWithinIt)
{
    const TServiceRec water = AService(sgHousing, QStringLiteral("Voda"), 1);
    const TServiceRec heat = AService(sgHousing, QStringLiteral("Teplo"), 2);
    // Works on a copy and returns it with its id and place filled in, so the caller's record stays
    // unsaved and can be used again for another new part. The parts are read anew for each write,
    // since the next place is counted from them.
    const auto write = [](TServicePartRec part) {
        TServicePartList parts;
        GetServiceParts(&parts);
        TTransaction tx;
        tx.StartTransaction();
        WriteServicePart(tx, part, parts);
        tx.Commit();
        return part;
    };
    TServicePartRec part = NewServicePart(water.ServiceId);
    // A new part has no name yet, so the check points to that field.
    EXPECT_EQ(CheckServicePart(part)->Field, TFieldRef(&TServicePartRec::Name));
    part.Name = QStringLiteral("Studená voda");
    const TServicePartRec cold = write(part);
    EXPECT_EQ(cold.Sequence, 1);
    part.Name = QStringLiteral("Teplá voda");
    const TServicePartRec hot = write(part);
    EXPECT_EQ(hot.Sequence, 2);
    // The same name in another service is a part of its own.
    TServicePartRec other = NewServicePart(heat.ServiceId);
    other.Name = QStringLiteral("Studená voda");
    // Places are counted within each service: the water already has two parts, but the heat starts
    // at 1.
    EXPECT_EQ(write(other).Sequence, 1);
    // Within the service the database refuses it.
    part.Name = QStringLiteral("Studená voda");
    TServicePartList parts;
    GetServiceParts(&parts);
    TTransaction tx;
    tx.StartTransaction();
    // Written without the helper above, so that the error is caught while this transaction is at
    // hand to be rolled back.
    try {
        WriteServicePart(tx, part, parts);
        ADD_FAILURE() << "a duplicate part was stored";
    } catch (const TDbError &error) {
        // The constraint's name is checked so that some other database error cannot pass for the
        // refused duplicate.
        EXPECT_TRUE(error.Mentions(QStringLiteral("UN_SERVICEPARTS_SERVICEID_NAME"))) << error.Text().toStdString();
    }
    tx.Rollback();

    TTransaction swap;
    swap.StartTransaction();
    // Both records carry the places they got when written, 1 and 2, which the swap exchanges.
    SwapServicePartSequences(swap, cold, hot);
    swap.Commit();
    EXPECT_EQ(PartNames(water.ServiceId), (QStringList{QStringLiteral("Teplá voda"), QStringLiteral("Studená voda")}));
}

} // namespace
