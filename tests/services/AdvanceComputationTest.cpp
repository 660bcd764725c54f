// The advance computation on a small house (AdvanceFixture.h), in a 2008
// database: a crown month, a euro month priced by the crown list and a euro
// month priced by a euro list; the individual price and the consumption
// taken from the previous plan; missing inputs; the first euro plan after a
// crown plan. The expected figures are worked out by hand in the comments
// (the rate 30.126, rounding half away from zero).

#include "AdvanceFixture.h"

namespace {

using AdvanceComputation = TAdvanceTest;

struct TFigures {
    double Price, Amount, Payment;
};

void ExpectLine(const TServiceAdvanceRec &line, const TFigures &expected)
{
    EXPECT_DOUBLE_EQ(line.Price, expected.Price);
    EXPECT_DOUBLE_EQ(line.EstimatedAmount, expected.Amount);
    EXPECT_DOUBLE_EQ(line.Payment, expected.Payment);
}

TEST_F(AdvanceComputation, EachCriterionInACrownMonthAndAEuroMonth)
{
    AddPricelist(EncodeDate(2008, 1, 1),
                 {{Management, 150}, {Insurance, -1}, {Waste, 45.50}, {Heating, 12.40}, {HotWater, 18}});
    AddConsumption(HotWater, Owner1, 96, 120); // 2008 and 2007
    struct TCase {
        const char *What;
        int32_t TAdvanceTest::*Service;
        TFigures Crown;         // 03/2008
        TFigures ConvertedEuro; // 03/2009 by the crown list
        TFigures Euro;          // 03/2009 by the euro list
    } cases[] = {
        // 0.5 of the room: 150 x 0.5 = 75; 150 / 30.126 = 4.979 x 0.5 = 2.4895; 5 x 0.5.
        {"per room, coefficient 50", &TAdvanceTest::Management, {150, 0.5, 75}, {4.979, 0.5, 2.49}, {5, 0.5, 2.5}},
        // Individ without a previous plan: amount 1 (not the coefficient), payment 0.
        {"individual price", &TAdvanceTest::Insurance, {-1, 1, 0}, {-1, 1, 0}, {-1, 1, 0}},
        // 3 persons: 45.50 x 3 = 136.5 up to 137; 45.50 / 30.126 = 1.510 x 3; 1.500 x 3.
        {"persons", &TAdvanceTest::Waste, {45.50, 3, 137}, {1.51, 3, 4.53}, {1.5, 3, 4.5}},
        // 64.5 m2: 12.40 x 64.5 = 799.8; 12.40 / 30.126 = 0.412 x 64.5 = 26.574; 0.400 x 64.5.
        {"room parameter", &TAdvanceTest::Heating, {12.40, 64.5, 800}, {0.412, 64.5, 26.57}, {0.4, 64.5, 25.8}},
        // Last year: 120 / 12 in 2008, 96 / 12 in 2009; 18 / 30.126 = 0.597 x 8 = 4.776.
        {"consumption", &TAdvanceTest::HotWater, {18, 10, 180}, {0.597, 8, 4.78}, {0.6, 8, 4.8}},
    };
    const TAdvanceOptions lastYear = Options(amFromLastYear);
    const TResult crown = Compute(Owner1, EncodeDate(2008, 3, 1), lastYear);
    const TResult converted = Compute(Owner1, EncodeDate(2009, 3, 1), lastYear);
    AddPricelist(EncodeDate(2009, 1, 1),
                 {{Management, 5}, {Insurance, -1}, {Waste, 1.5}, {Heating, 0.4}, {HotWater, 0.6}});
    const TResult euro = Compute(Owner1, EncodeDate(2009, 3, 1), lastYear);
    for (const TResult *result : {&crown, &converted, &euro}) {
        EXPECT_FALSE(result->Missing);
        EXPECT_EQ(result->Lines.size(), 5u);
        EXPECT_EQ(SumServiceAdvances(result->Lines), NullAmount); // the Individ line
    }
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.What);
        ExpectLine(crown.Of(this->*c.Service), c.Crown);
        ExpectLine(converted.Of(this->*c.Service), c.ConvertedEuro);
        ExpectLine(euro.Of(this->*c.Service), c.Euro);
    }
}

TEST_F(AdvanceComputation, IndividualPriceFromThePreviousPlan)
{
    AddPricelist(EncodeDate(2008, 1, 1),
                 {{Management, 150}, {Insurance, -1}, {Waste, 45.50}, {Heating, 12.40}, {HotWater, 18}});
    AddPlan(Owner1, EncodeDate(2008, 2, 1), {{Insurance, 350, 1, 350}});
    AddPlan(Owner1, EncodeDate(2008, 5, 1), {{Insurance, -1, 1, 0}});
    AddPlan(Owner1, EncodeDate(2008, 12, 1), {{Insurance, 420, 1, 420}});
    struct TCase {
        const char *What;
        TDateTime Month;
        bool UsePrevPlanPrice;
        double Price, Payment;
    } cases[] = {
        {"no earlier plan: Individ", EncodeDate(2008, 1, 1), true, -1, 0},
        {"February's price for March", EncodeDate(2008, 3, 1), true, 350, 350},
        {"the price not carried when not asked", EncodeDate(2008, 3, 1), false, -1, 0},
        {"a previous Individ stays Individ", EncodeDate(2008, 6, 1), true, -1, 0},
        // 420 / 30.126 = 13.94145: 3 decimals for the unit price, 2 for the payment.
        {"a crown price for a euro month", EncodeDate(2009, 1, 1), true, 13.941, 13.94},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.What);
        TAdvanceOptions options = KPlansTabOptions;
        options.UsePrevPlanPrice = c.UsePrevPlanPrice;
        const TResult result = Compute(Owner1, c.Month, options);
        EXPECT_FALSE(result.Missing);
        ExpectLine(result.Of(Insurance), {c.Price, 1, c.Payment}); // the coefficient 50 does not apply
        EXPECT_EQ(SumServiceAdvances(TServiceAdvanceList{result.Of(Insurance)}) == NullAmount, c.Price == -1);
    }
}

TEST_F(AdvanceComputation, ConsumptionByEachMode)
{
    AddPricelist(EncodeDate(2008, 1, 1),
                 {{Management, 150}, {Insurance, 350}, {Waste, 45.50}, {Heating, 12.40}, {HotWater, 18}});
    AddPricelist(EncodeDate(2008, 4, 10), {{HotWater, 20}}); // the 10th: April already
    // February's payment was set by hand (18 x 12.5 = 225); March's is 18 x 11.
    AddPlan(Owner1, EncodeDate(2008, 2, 1), {{HotWater, 18, 12.5, 230}});
    AddPlan(Owner1, EncodeDate(2008, 3, 1), {{HotWater, 18, 11, 198}});
    AddConsumption(HotWater, Owner1, 96, 120);
    struct TCase {
        const char *What;
        const TOwnerRec TAdvanceTest::*Owner;
        TDateTime Month;
        TAdvanceOptions Options;
        double Price, Amount, Payment;
    } cases[] = {
        {"mode 1: the month before, its payment set by hand kept", &TAdvanceTest::Owner1, EncodeDate(2008, 3, 1),
         Options(amFromPrevPlan, 1, true, false), 18, 12.5, 230},
        {"mode 1: the plan of the month itself", &TAdvanceTest::Owner1, EncodeDate(2008, 3, 1), Options(amFromPrevPlan),
         18, 11, 198},
        {"mode 1: a new price recomputes the payment (20 x 11)", &TAdvanceTest::Owner1, EncodeDate(2008, 4, 1),
         Options(amFromPrevPlan), 20, 11, 220},
        {"mode 1 without an earlier plan", &TAdvanceTest::Owner1, EncodeDate(2008, 1, 1), Options(amFromPrevPlan), 18,
         -1, 0},
        {"mode 2: 120 m3 last year / 12", &TAdvanceTest::Owner1, EncodeDate(2008, 3, 1), Options(amFromLastYear), 18,
         10, 180},
        {"mode 2 raised by 5 %: 120 x 1.05 / 12 = 10.50, x 18 = 189", &TAdvanceTest::Owner1, EncodeDate(2008, 3, 1),
         Options(amFromLastYear, 1.05), 18, 10.5, 189},
        {"mode 2 without a consumption row", &TAdvanceTest::Owner2, EncodeDate(2008, 3, 1), Options(amFromLastYear), 18,
         -1, 0},
        {"mode 3", &TAdvanceTest::Owner1, EncodeDate(2008, 3, 1), Options(amLeftToUser), 18, -1, 0},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.What);
        const TResult result = Compute(this->*c.Owner, c.Month, c.Options);
        ExpectLine(result.Of(HotWater), {c.Price, c.Amount, c.Payment});
        EXPECT_EQ(SumServiceAdvances(result.Lines) == NullAmount, c.Amount == KEstimateLeftToUser);
    }
    // A year the consumptions do not reach (three years ahead) leaves it to the user.
    EXPECT_DOUBLE_EQ(Compute(Owner1, EncodeDate(2011, 3, 1), Options(amFromLastYear)).Of(HotWater).EstimatedAmount,
                     KEstimateLeftToUser);
}

// A payment set by hand is carried into the euro only when the crown price
// rounded to cents equals the euro price: 23.50 Sk is 0.78 and 0.780 €, but
// 25.40 Sk is 0.84 against 0.843 €.
TEST_F(AdvanceComputation, PaymentSetByHandAcrossTheChangeover)
{
    AddPricelist(EncodeDate(2008, 1, 1), {{Heating, 12.40}, {HotWater, 23.50}});
    AddPlan(Owner2, EncodeDate(2008, 12, 1), {{HotWater, 23.50, 10, 240}});
    // 240 / 30.126 = 7.9665.
    ExpectLine(Compute(Owner2, EncodeDate(2009, 1, 1)).Of(HotWater), {0.78, 10, 7.97});

    AddPricelist(EncodeDate(2008, 12, 1), {{Heating, 12.40}, {HotWater, 25.40}});
    AddPlan(Owner2, EncodeDate(2008, 12, 15), {{HotWater, 25.40, 10, 260}});
    // 25.40 / 30.126 = 0.843 x 10, the hand-set payment lost.
    ExpectLine(Compute(Owner2, EncodeDate(2009, 1, 1)).Of(HotWater), {0.843, 10, 8.43});
}

TEST_F(AdvanceComputation, RoomParameterWithoutAValue)
{
    AddPricelist(EncodeDate(2008, 1, 1), {{Heating, 12.40}, {HotWater, 18}});
    AddAreaValue(Owner2.RoomId, EncodeDate(2008, 3, 20), 50); // counts from April
    struct TCase {
        int32_t Coefficient;
        double AprilAmount, AprilPayment;
    } cases[] = {{100, 50, 620}, {50, 25, 310}, {0, 0, 0}};
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Coefficient);
        for (TServiceRoomRec &sr : ServiceRooms)
            if (sr.ServiceId == Heating && sr.RoomId == Owner2.RoomId)
                sr.Coefficient = c.Coefficient;
        const TResult march = Compute(Owner2, EncodeDate(2008, 3, 1), Options(amLeftToUser));
        EXPECT_TRUE(march.Missing);
        ExpectLine(march.Of(Heating), {12.40, NullAmount, 0});
        const TResult april = Compute(Owner2, EncodeDate(2008, 4, 1), Options(amLeftToUser));
        EXPECT_FALSE(april.Missing);
        ExpectLine(april.Of(Heating), {12.40, c.AprilAmount, c.AprilPayment});
    }
}

TEST_F(AdvanceComputation, PriceListOfTheMonth)
{
    AddPricelist(EncodeDate(2008, 1, 1),
                 {{Management, 150}, {Insurance, 350}, {Waste, 45.50}, {Heating, 12.40}, {HotWater, 18}});
    // Dated the 20th: from April on; Teplá voda lacks a price.
    AddPricelist(EncodeDate(2008, 3, 20), {{Management, 160}, {Insurance, 350}, {Waste, 45.50}, {Heating, 12.40}});
    // Dated the 10th: May already; the persons' unit typed in capitals still
    // matches, a price in m3 for the area in m2 does not.
    AddPricelist(EncodeDate(2008, 5, 10),
                 {{Management, 170}, {Insurance, 350}, {Waste, 45.50, "OS."}, {Heating, 12.40, "m3"}, {HotWater, 18}});
    struct TCase {
        const char *What;
        TDateTime Month;
        double Management, HotWater, Waste, Heating; // prices
        bool Missing;
    } cases[] = {
        {"March: the January list", EncodeDate(2008, 3, 1), 150, 18, 45.50, 12.40, false},
        {"April: the list of 20 March", EncodeDate(2008, 4, 1), 160, NullAmount, 45.50, 12.40, true},
        {"May: the list of 10 May", EncodeDate(2008, 5, 1), 170, 18, 45.50, NullAmount, true},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.What);
        const TResult result = Compute(Owner1, c.Month, Options(amLeftToUser));
        EXPECT_EQ(result.Missing, c.Missing);
        EXPECT_DOUBLE_EQ(result.Of(Management).Price, c.Management);
        EXPECT_DOUBLE_EQ(result.Of(Management).Payment, c.Management / 2);
        EXPECT_DOUBLE_EQ(result.Of(HotWater).Price, c.HotWater);
        EXPECT_DOUBLE_EQ(result.Of(Waste).Price, c.Waste);
        EXPECT_DOUBLE_EQ(result.Of(Heating).Price, c.Heating);
        EXPECT_DOUBLE_EQ(result.Of(Heating).Payment, c.Heating == NullAmount ? 0 : 800);
    }
}

// No payment comes of a missing or a user's value, nor of a negative price
// or a coefficient 0.
TEST_F(AdvanceComputation, PaymentZeroWithoutTwoRealFigures)
{
    AddPricelist(EncodeDate(2008, 1, 1), {{Management, -10}, {Insurance, 350}, {Waste, 45.50}, {HotWater, -1}});
    const TResult owner1 = Compute(Owner1, EncodeDate(2008, 3, 1), Options(amLeftToUser));
    ExpectLine(owner1.Of(Management), {-10, 0.5, 0}); // -5 held at 0
    ExpectLine(owner1.Of(HotWater), {-1, -1, 0});     // two user's values, not -1 x -1 = 1
    const TResult owner2 = Compute(Owner2, EncodeDate(2008, 3, 1), Options(amLeftToUser));
    EXPECT_TRUE(owner2.Missing);
    ExpectLine(owner2.Of(Heating), {NullAmount, NullAmount, 0}); // not the product of two markers

    for (TServiceRoomRec &sr : ServiceRooms)
        if (sr.ServiceId == Waste)
            sr.Coefficient = 0;
    ExpectLine(Compute(Owner1, EncodeDate(2008, 3, 1), Options(amLeftToUser)).Of(Waste), {45.50, 0, 0});
}

// A meter type as the criterion gives no amount and, unlike a room
// parameter, no missing input.
TEST_F(AdvanceComputation, MeterTypeCriterionGivesNoAmount)
{
    TMeasureTypeRec meter;
    meter.MeasureTypeId = -1;
    meter.Name = QStringLiteral("Plynomer");
    meter.MeasuringUnit = QStringLiteral("m3");
    meter.Category = mcMeter;
    {
        InsertMeasureType(TCommitted(), meter);
        Db->Exec(QStringLiteral("update Services set AdvanceMeasTypeId = %1 where ServiceId = %2")
                     .arg(meter.MeasureTypeId)
                     .arg(Heating));
    }
    GetMeasureTypes(&MeasureTypes);
    AddPricelist(EncodeDate(2008, 1, 1), {{Heating, 9.90}, {HotWater, 18}});
    const TResult result = Compute(Owner2, EncodeDate(2008, 3, 1), Options(amLeftToUser));
    EXPECT_FALSE(result.Missing);
    ExpectLine(result.Of(Heating), {9.90, NullAmount, 0});
}

// The first euro plan of a 2008 database: the euro prices prefilled from the
// crown list (150, 45.50, 12.40 and 18 Sk / 30.126 = 4.979, 1.510, 0.412 and
// 0.597 €) and December's crown plan of 1542 Sk give 2.49 + 11.62 + 4.53 +
// 26.57 + 5.97 = 51.18 €, a cent short of 1542 / 30.126 = 51.19 €: Teplá
// voda, the last consumption line, pays 5.98 € for 5.98 / 0.597 = 10.02 m3.
TEST_F(AdvanceComputation, FirstEuroPlanMeetsTheConvertedCrownTotal)
{
    AddPricelist(EncodeDate(2008, 1, 1),
                 {{Management, 150}, {Insurance, -1}, {Waste, 45.50}, {Heating, 12.40}, {HotWater, 18}});
    AddPricelist(EncodeDate(2009, 1, 1),
                 {{Management, 4.979}, {Insurance, -1}, {Waste, 1.51}, {Heating, 0.412}, {HotWater, 0.597}});
    AddPlan(Owner1, EncodeDate(2008, 12, 1),
            {{Management, 150, 0.5, 75},
             {Insurance, 350, 1, 350},
             {Waste, 45.50, 3, 137},
             {Heating, 12.40, 64.5, 800},
             {HotWater, 18, 10, 180}});
    for (const bool wizard : {false, true}) {
        SCOPED_TRACE(wizard ? "the wizard" : "the plans tab");
        const TResult result = Compute(Owner1, EncodeDate(2009, 1, 1),
                                       wizard ? Options(amFromPrevPlan, 1, true, false) : KPlansTabOptions);
        EXPECT_FALSE(result.Missing);
        ExpectLine(result.Of(Management), {4.979, 0.5, 2.49});
        ExpectLine(result.Of(Insurance), {11.618, 1, 11.62}); // 350 / 30.126 from December's plan
        ExpectLine(result.Of(Waste), {1.51, 3, 4.53});
        ExpectLine(result.Of(Heating), {0.412, 64.5, 26.57});
        ExpectLine(result.Of(HotWater), {0.597, 10.02, 5.98});
        EXPECT_DOUBLE_EQ(SumServiceAdvances(result.Lines), 51.19);
    }
    // In February the previous plan is still December's: the same again.
    EXPECT_DOUBLE_EQ(SumServiceAdvances(Compute(Owner1, EncodeDate(2009, 2, 1)).Lines), 51.19);
}

} // namespace
