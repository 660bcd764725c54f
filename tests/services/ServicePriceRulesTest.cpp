// The rules of the price lists on the small house of the advance
// computation (AdvanceFixture.h, a 2008 database): the prefill of a new
// list from the list before it across the changeover, the rounding of a
// typed price by the list's date, the missing price, and the writer.

#include "services/ServicePriceRules.h"
#include "AdvanceFixture.h"
#include "db/DbError.h"

namespace {

using ServicePriceRules = TAdvanceTest;

double PriceOf(const TServicePriceList &rows, int32_t serviceId)
{
    for (const TServicePriceRec &row : rows)
        if (row.ServiceId == serviceId)
            return row.Price;
    ADD_FAILURE() << "no row of the service " << serviceId;
    return 0;
}

TEST_F(ServicePriceRules, ANewListTakesThePreviousPricesConvertedAcrossTheChangeover)
{
    AddPricelist(EncodeDate(2008, 7, 1), {{Management, 150}, {Insurance, -1}, {Waste, 45.50}, {HotWater, 25}});
    struct TCase {
        const char *What;
        int DatabaseYear;
        TDateTime ListDate;
        double HotWater, Management, Waste;
    } cases[] = {
        // 25 / 30.126 = 0.8298 -> 0,830; 150 / 30.126 = 4.979; 45.50 / 30.126 = 1.510.
        {"a 2008 database, a list of 01 / 2009", 2008, EncodeDate(2009, 1, 1), 0.830, 4.979, 1.51},
        {"a 2008 database, a list of 10 / 2008", 2008, EncodeDate(2008, 10, 1), 25, 150, 45.50},
        {"a 2009 database copies unchanged", 2009, EncodeDate(2009, 1, 1), 25, 150, 45.50},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.What);
        ResetOpenedDatabaseValues(c.DatabaseYear);
        const TServicePriceList rows = PricelistRows(c.ListDate);
        ASSERT_EQ(rows.size(), 5u);
        EXPECT_DOUBLE_EQ(PriceOf(rows, HotWater), c.HotWater);
        EXPECT_DOUBLE_EQ(PriceOf(rows, Management), c.Management);
        EXPECT_DOUBLE_EQ(PriceOf(rows, Waste), c.Waste);
        EXPECT_EQ(PriceOf(rows, Insurance), KIndividualPrice);
        EXPECT_EQ(PriceOf(rows, Heating), NullAmount); // no price before
    }
}

// A stored list moved to another month keeps every row as the list holds
// it: its criterion, unit and price, whatever the services say now and
// whatever list comes before the new month, a price typed anew in the
// editor too; the price only converted across the changeover in a crown
// year. A service of the new month that the list has no row of takes the
// price of the list before that month. The July list holds, as an older
// file may:
//   Správa domu   criterion 1, 150
//   Poistenie     criterion 2 with a price of its own, 150 (not "Individ")
//   Odvoz odpadu  criterion 2, "Individ" (the service counts persons now)
//   Teplá voda    criterion 4, 25, 26 typed in the editor
//   Kúrenie       no row (the January list before it has 10)
// Odvoz odpadu ends in August: its row stays in a later month too.
TEST_F(ServicePriceRules, AMovedListKeepsEveryRowAsItHoldsIt)
{
    AddPricelist(EncodeDate(2008, 1, 1),
                 {{Management, 100}, {Insurance, -1}, {Waste, 40}, {HotWater, 20}, {Heating, 10}});
    TServicePricelistRec july{NullId, EncodeDate(2008, 7, 1)};
    const TServicePriceList held = {
        {NullId, Management, 150, acPerRoom, QString()},
        {NullId, Insurance, 150, acIndividualPrice, QString()},
        {NullId, Waste, KIndividualPrice, acIndividualPrice, QString()},
        {NullId, HotWater, 25, acConsumption, QStringLiteral("m3")},
    };
    {
        TTransaction tx;
        tx.StartTransaction();
        WritePricelist(tx, july, held);
        TServiceRec waste;
        TServiceList services;
        GetServices(&services);
        FindServiceById(Waste, services, waste);
        waste.ToDate = EncodeDate(2008, 8, 31);
        UpdateService(&tx, waste);
        tx.Commit();
    }
    TServicePriceList edited;
    GetServicePrices(july.ServicePricelistId, &edited);
    ASSERT_EQ(edited.size(), held.size());
    for (TServicePriceRec &price : edited)
        if (price.ServiceId == HotWater)
            price.Price = 26; // typed in the editor, not stored yet

    struct TCase {
        const char *What;
        int DatabaseYear;
        TDateTime Month;
        double Management, Insurance, HotWater, Heating;
    } cases[] = {
        // The January list comes before March: its heating only.
        {"back to 03 / 2008", 2008, EncodeDate(2008, 3, 1), 150, 150, 26, 10},
        // The stored July list itself comes before October: no heating.
        {"on to 10 / 2008", 2008, EncodeDate(2008, 10, 1), 150, 150, 26, NullAmount},
        // 150 / 30.126 = 4.979; 26 / 30.126 = 0.863.
        {"over the changeover in 2008", 2008, EncodeDate(2009, 1, 1), 4.979, 4.979, 0.863, NullAmount},
        {"a 2009 database keeps them unchanged", 2009, EncodeDate(2009, 1, 1), 150, 150, 26, NullAmount},
        {"a 2009 database, back to 03 / 2008", 2009, EncodeDate(2008, 3, 1), 150, 150, 26, 10},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.What);
        ResetOpenedDatabaseValues(c.DatabaseYear);
        const TServicePriceList rows = MovedPricelistRows(edited, july.FromDate, c.Month);
        const std::vector<TServicePriceRec> expected = {
            {july.ServicePricelistId, Management, c.Management, acPerRoom, QString()},
            {july.ServicePricelistId, Insurance, c.Insurance, acIndividualPrice, QString()},
            {july.ServicePricelistId, Waste, KIndividualPrice, acIndividualPrice, QString()},
            {NullId, Heating, c.Heating, Area, QStringLiteral("m2")},
            {july.ServicePricelistId, HotWater, c.HotWater, acConsumption, QStringLiteral("m3")},
        };
        ASSERT_EQ(rows.size(), expected.size());
        for (size_t i = 0; i < rows.size(); ++i) { // in the order of the services
            SCOPED_TRACE(i);
            EXPECT_EQ(rows[i].ServicePricelistId, expected[i].ServicePricelistId);
            EXPECT_EQ(rows[i].ServiceId, expected[i].ServiceId);
            EXPECT_EQ(rows[i].AdvanceMeasTypeId, expected[i].AdvanceMeasTypeId);
            EXPECT_EQ(rows[i].MeasuringUnit, expected[i].MeasuringUnit);
            if (expected[i].Price == NullAmount) {
                EXPECT_EQ(rows[i].Price, NullAmount);
            } else {
                EXPECT_DOUBLE_EQ(rows[i].Price, expected[i].Price);
            }
        }
    }
}

TEST_F(ServicePriceRules, AServiceWhoseCriterionOrUnitChangedStartsWithoutAPrice)
{
    const TServicePriceList previous = {
        {1, Management, 150, acPerRoom, QString()},
        {1, Waste, 45.5, acPerRoom, QString()},                 // criterion was 1, now 3
        {1, HotWater, 25, acConsumption, QStringLiteral("GJ")}, // unit was GJ, now m3
        {1, Heating, 12.4, Area, QStringLiteral("M2")},         // the unit's case does not count
    };
    TServicePriceList rows = {{-1, Management, NullAmount, acPerRoom, QString()},
                              {-1, Waste, NullAmount, acPersons, QString()},
                              {-1, HotWater, NullAmount, acConsumption, QStringLiteral("m3")},
                              {-1, Heating, NullAmount, Area, QStringLiteral("m2")},
                              {-1, Insurance, NullAmount, acIndividualPrice, QString()}};
    PrefillPrices(rows, previous, EncodeDate(2008, 1, 1), EncodeDate(2008, 6, 1));
    EXPECT_DOUBLE_EQ(PriceOf(rows, Management), 150);
    EXPECT_EQ(PriceOf(rows, Waste), NullAmount);
    EXPECT_EQ(PriceOf(rows, HotWater), NullAmount);
    EXPECT_DOUBLE_EQ(PriceOf(rows, Heating), 12.4);
    EXPECT_EQ(PriceOf(rows, Insurance), KIndividualPrice);
}

TEST_F(ServicePriceRules, ATypedPriceIsRoundedByTheListsDate)
{
    struct TCase {
        const char *Text;
        TDateTime ListDate;
        std::optional<double> Price;
    } cases[] = {
        {"12,3456", EncodeDate(2009, 1, 1), 12.346},
        {"12,3456", EncodeDate(2008, 12, 1), 12.35},
        {"0,0005", EncodeDate(2009, 1, 1), 0.001}, // half away from zero
        {"0", EncodeDate(2008, 1, 1), 0.0},
        {"-1", EncodeDate(2009, 1, 1), std::nullopt},
        {"12.5", EncodeDate(2009, 1, 1), std::nullopt}, // a point is no decimal comma
        {"", EncodeDate(2009, 1, 1), std::nullopt},
        {"cena", EncodeDate(2009, 1, 1), std::nullopt},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Text);
        const std::optional<double> price = ReadPriceText(QString::fromUtf8(c.Text), c.ListDate);
        ASSERT_EQ(price.has_value(), c.Price.has_value());
        if (price) {
            EXPECT_DOUBLE_EQ(*price, *c.Price);
        }
    }
}

TEST_F(ServicePriceRules, AListWithAMissingPriceIsRefusedAndAGoodOneStored)
{
    TServicePriceList rows = PricelistRows(EncodeDate(2008, 1, 1)); // the first list: no prices
    const TCheckResult refusal = CheckServicePrices(rows);
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->Reason, QStringLiteral("Zadajte cenu pre všetky služby."));
    EXPECT_TRUE(refusal->Field == TFieldRef(KServicePricesField));

    for (TServicePriceRec &row : rows)
        if (row.Price == NullAmount)
            row.Price = 10;
    EXPECT_FALSE(CheckServicePrices(rows));
    TServicePricelistRec pricelist{NullId, EncodeDate(2008, 1, 20)};
    {
        TTransaction tx;
        tx.StartTransaction();
        WritePricelist(tx, pricelist, rows);
        tx.Commit();
    }
    EXPECT_GT(pricelist.ServicePricelistId, 0);
    EXPECT_EQ(pricelist.FromDate, EncodeDate(2008, 1, 1));
    TServicePriceList stored;
    GetServicePrices(pricelist.ServicePricelistId, &stored);
    ASSERT_EQ(stored.size(), rows.size());
    EXPECT_DOUBLE_EQ(PriceOf(stored, Management), 10);
    EXPECT_EQ(PriceOf(stored, Insurance), KIndividualPrice);

    // A second list of the same month is refused by the database; nothing of it stays.
    TServicePricelistRec second{NullId, EncodeDate(2008, 1, 1)};
    TTransaction tx;
    tx.StartTransaction();
    try {
        WritePricelist(tx, second, rows);
        ADD_FAILURE() << "a second list of the month was stored";
    } catch (const TDbError &error) {
        EXPECT_TRUE(error.Mentions(QStringLiteral("UN_SERVICEPRICELISTS_FROMDATE"))) << error.Text().toStdString();
    }
    tx.Rollback();
    TServicePricelistList lists;
    GetServicePricelists(&lists);
    EXPECT_EQ(lists.size(), 1u);
}

TEST_F(ServicePriceRules, ANewListIsDatedTheNextMonthWithinThePickersLimit)
{
    ResetOpenedDatabaseValues(2011);
    const TDateTime limit = EncodeDate(2012, 12, 1);
    EXPECT_EQ(NewPricelistDate(EncodeDate(2011, 3, 20), limit), EncodeDate(2011, 4, 1));
    EXPECT_EQ(NewPricelistDate(EncodeDate(2012, 12, 5), limit), EncodeDate(2011, 1, 1));
}

} // namespace
