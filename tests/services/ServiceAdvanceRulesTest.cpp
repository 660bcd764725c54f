// The texts of one advance line as its dialog recomputes them: which edit
// the user changed decides what follows, in crowns and in euro; and what
// OK takes over.

#include "services/ServiceAdvanceRules.h"
#include "core/state/OpenedDatabase.h"
#include "db/tables/Pricelists.h"

#include <gtest/gtest.h>

namespace {

// Functions, not constants: the day numbers need the program started.
TDateTime CrownMonth()
{
    // The month lies before the euro came in January 2009, so payments are expected in whole
    // crowns and prices with two decimals.
    return EncodeDate(2008, 3, 1);
}
TDateTime EuroMonth()
{
    // The month lies after the change to the euro: prices are expected with three decimals and
    // payments with two.
    return EncodeDate(2010, 3, 1);
}

// Builds the five texts in the order of the struct's fields, with a decimal comma as a user types
// them. The yearly payment may be left out because most starting states have none yet.
TServiceAdvanceTexts Texts(const char *price, const char *amount, const char *amountYear, const char *payment,
                           const char *paymentYear = "")
{
    return {QString::fromUtf8(price), QString::fromUtf8(amount), QString::fromUtf8(amountYear),
            QString::fromUtf8(payment), QString::fromUtf8(paymentYear)};
}

// Compares field by field and goes on after a difference, so one run shows every text that is
// wrong in a case.
void ExpectTexts(const TServiceAdvanceTexts &actual, const TServiceAdvanceTexts &expected)
{
    EXPECT_EQ(actual.Price, expected.Price);
    EXPECT_EQ(actual.Amount, expected.Amount);
    EXPECT_EQ(actual.AmountYear, expected.AmountYear);
    EXPECT_EQ(actual.Payment, expected.Payment);
    EXPECT_EQ(actual.PaymentYear, expected.PaymentYear);
}

// The opened year stays 2008 in all tests, though the euro cases pass a month of 2010. The
// expected currency and decimals therefore have to follow the month handed in, not the opened
// year.
class ServiceAdvanceRules : public ::testing::Test {
protected:
    void SetUp() override { ResetOpenedDatabaseValues(2008); }
};

TEST_F(ServiceAdvanceRules, TheEditsFollowTheOneTheUserChanged)
{
    // Before holds the texts with the user's edit already in them, After what the dialog must show
    // next. Decimals applies to the computed amounts only: 3.5 x 12 shows as 42 with 0 and as
    // 42,00 with 2, while a typed 30 stays 30.
    struct TCase {
        const char *What;
        TServiceAdvanceEdit Changed;
        int Decimals;
        TDateTime Month;
        TServiceAdvanceTexts Before, After;
    } cases[] = {
        // 25.40 x 3.5 = 88.9 -> 89 Sk; 89 x 12 = 1068; 3.5 x 12 = 42.
        {"crowns, the amount, 0 decimals", TServiceAdvanceEdit::Amount, 0, CrownMonth(), Texts("25,40", "3,5", "", ""),
         Texts("25,40", "3,5", "42", "89", "1068")},
        {"crowns, the amount, 2 decimals", TServiceAdvanceEdit::Amount, 2, CrownMonth(), Texts("25,40", "3,5", "", ""),
         Texts("25,40", "3,5", "42,00", "89", "1068")},
        // 30 / 12 = 2.50; 2.5 x 0.800 = 2.00; the yearly amount as typed.
        {"euro, the yearly amount", TServiceAdvanceEdit::AmountYear, 2, EuroMonth(), Texts("0,800", "", "30", ""),
         Texts("0,800", "2,50", "30", "2,00", "24,00")},
        // 12.00 / 0.800 = 15; 15 x 12 = 180; the payment as typed.
        {"euro, the payment", TServiceAdvanceEdit::Payment, 0, EuroMonth(), Texts("0,800", "", "", "12,00"),
         Texts("0,800", "15", "180", "12,00", "144,00")},
        // 1.234 x 10 = 12.34; x 12 = 148.08.
        {"euro, the price", TServiceAdvanceEdit::Price, 2, EuroMonth(), Texts("1,234", "10,00", "120,00", "", ""),
         Texts("1,234", "10,00", "120,00", "12,34", "148,08")},
        {"the amount cleared", TServiceAdvanceEdit::Amount, 2, EuroMonth(),
         Texts("0,800", "", "36,00", "2,40", "28,80"), Texts("0,800", "", "", "", "")},
        {"a zero price divides nothing", TServiceAdvanceEdit::Payment, 2, EuroMonth(),
         Texts("0", "5,00", "60,00", "3,00"), Texts("0", "", "", "3,00", "36,00")},
        {"a text that is no number", TServiceAdvanceEdit::Price, 2, EuroMonth(), Texts("x", "5,00", "60,00", "3,00"),
         Texts("x", "5,00", "60,00", "", "")},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.What);
        // The recomputation changes its argument in place, so it works on a copy.
        TServiceAdvanceTexts texts = c.Before;
        RecomputeServiceAdvance(c.Changed, c.Decimals, c.Month, texts);
        ExpectTexts(texts, c.After);
    }
}

TEST_F(ServiceAdvanceRules, ALineIsShownWithTheDecimalsOfItsMonth)
{
    TServiceAdvanceRec line;
    line.Price = 25.4;
    line.EstimatedAmount = 3.5;
    line.Payment = 89;
    // One decimal for the amounts: the yearly 3.5 x 12 is expected as 42,0, while the price keeps
    // the two decimals of crowns.
    line.DecimalPlaces = 1;
    ExpectTexts(ServiceAdvanceTexts(line, CrownMonth()), Texts("25,40", "3,5", "42,0", "89", "1068"));
    // An individual price left to the user and an amount left to the user show empty.
    line.Price = KIndividualPrice;
    line.EstimatedAmount = KEstimateLeftToUser;
    // A payment of 0 is expected as an empty text here, for the month and for the year, not as
    // 0,00.
    line.Payment = 0;
    ExpectTexts(ServiceAdvanceTexts(line, EuroMonth()), Texts("", "", "", "", ""));
}

// The result converts to false when the line is accepted and otherwise carries the refused field
// and the reason. Hence ASSERT_FALSE stands for success below.
TEST_F(ServiceAdvanceRules, OkTakesTheValuesRoundedOrRefusesPriceAndAmount)
{
    TServiceAdvanceRec line;
    line.DecimalPlaces = 2;
    TServiceAdvanceRec taken = line;
    ASSERT_FALSE(AcceptServiceAdvance(Texts("0,8004", "2,456", "", "1,9651"), EuroMonth(), taken));
    EXPECT_DOUBLE_EQ(taken.Price, 0.8);
    EXPECT_DOUBLE_EQ(taken.EstimatedAmount, 2.46); // the line's decimals
    EXPECT_DOUBLE_EQ(taken.Payment, 1.97);
    // The same record is filled again, now by the rules of crowns: 25,404 becomes 25.40 and 88,9
    // becomes 89.
    ASSERT_FALSE(AcceptServiceAdvance(Texts("25,404", "3,5", "", "88,9"), CrownMonth(), taken));
    EXPECT_DOUBLE_EQ(taken.Price, 25.4);
    EXPECT_DOUBLE_EQ(taken.Payment, 89);

    // Field points to the member of the line that must be named as the wrong one. Zero would be
    // allowed, so the cases use a negative, an empty and a non-numeric text.
    struct TCase {
        const char *What;
        TServiceAdvanceTexts Texts;
        TFieldRef Field;
    } refused[] = {
        {"a negative price", Texts("-1", "2", "", "0"), &TServiceAdvanceRec::Price},
        {"no price", Texts("", "2", "", "0"), &TServiceAdvanceRec::Price},
        {"no amount", Texts("0,8", "", "", ""), &TServiceAdvanceRec::EstimatedAmount},
        {"a text amount", Texts("0,8", "veľa", "", ""), &TServiceAdvanceRec::EstimatedAmount},
    };
    for (const TCase &c : refused) {
        SCOPED_TRACE(c.What);
        TServiceAdvanceRec kept = line;
        const TCheckResult refusal = AcceptServiceAdvance(c.Texts, EuroMonth(), kept);
        // Asserted rather than expected, because the next lines dereference the refusal.
        ASSERT_TRUE(refusal);
        EXPECT_TRUE(refusal->Field == c.Field);
        EXPECT_EQ(refusal->Reason, QStringLiteral("Zadajte kladné číslo alebo nulu."));
        // The last two cases have a valid price text, 0,8, and only the amount is bad. Even then
        // the price must not have been written into the line.
        EXPECT_EQ(kept.Price, line.Price);
    }
}

} // namespace
