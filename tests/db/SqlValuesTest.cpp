/*
 * Pins how program values become SQL, in two forms: literals written into a statement's text and
 * parameters bound to it. Both must turn the null markers into a database NULL and keep real
 * values near them, such as 0 or -9999998, as values. The later tests cover the characters a text
 * may hold, and the way back from markers and from dates written as text. No database is needed.
 */
#include "db/SqlValues.h"
#include "db/DbError.h"

#include <QLocale>
#include <gtest/gtest.h>

TEST(SqlLiterals, WriteEveryKindInTheDatabaseForm)
{
    // Got is worked out while the table is built, so a failure shows both texts but not which call
    // made them.
    struct Case {
        QString Got;
        QString Want;
    };
    // Amounts keep 15 significant digits: 123456789012345 is written in full, while the 16 digits
    // of 1234567890123456 are rounded to 1.23456789012346E+0015. Small ones turn to an exponent
    // between 0.0001 and 0.00001. A time is a fraction of the day, so 14:05 is 845/1440, and a
    // date without one is written without a time.
    const Case cases[] = {
        {IdToSql(-1), QStringLiteral("null")},
        {IdToSql(0), QStringLiteral("0")}, // the cash desk is a real id
        {IdToSql(-2), QStringLiteral("-2")},
        {IntToSql(NullInt), QStringLiteral("null")},
        {IntToSql(-9999998), QStringLiteral("-9999998")},
        {AmountToSql(NullAmount), QStringLiteral("null")},
        {AmountToSql(-9999999.98), QStringLiteral("-9999999.98")},
        {AmountToSql(0.0), QStringLiteral("0")},
        {AmountToSql(-0.0), QStringLiteral("0")},
        {AmountToSql(1500.0), QStringLiteral("1500")},
        {AmountToSql(0.1), QStringLiteral("0.1")},
        {AmountToSql(1234.5), QStringLiteral("1234.5")},
        {AmountToSql(0.0001), QStringLiteral("0.0001")},
        {AmountToSql(0.00001), QStringLiteral("1E-0005")},
        {AmountToSql(123456789012345.0), QStringLiteral("123456789012345")},
        {AmountToSql(1234567890123456.0), QStringLiteral("1.23456789012346E+0015")},
        {StrToSql(QStringLiteral("   ")), QStringLiteral("null")},
        {StrToSql(QStringLiteral("\t\r\n")), QStringLiteral("null")},
        {StrToSql(QString()), QStringLiteral("null")},
        {StrToSql(QStringLiteral("  Kováč  ")), QStringLiteral("'Kováč'")},
        {StrToSql(QStringLiteral("O'Neil 'a'")), QStringLiteral("'O''Neil ''a'''")},
        {BoolToSql(true), QStringLiteral("1")},
        {BoolToSql(false), QStringLiteral("0")},
        {DateToSql(NullDate), QStringLiteral("null")},
        {DateToSql(EncodeDate(1996, 1, 13)), QStringLiteral("'13.1.1996'")},
        {DateToSql(EncodeDate(2009, 12, 31)), QStringLiteral("'31.12.2009'")},
        {DateToSql(EncodeDate(2010, 3, 5) + (14 * 60 + 5) / 1440.0), QStringLiteral("'5.3.2010 14:05:00'")},
        {DateToSql(EncodeDate(2010, 3, 5) + (9 * 3600 + 7 * 60 + 3) / 86400.0), QStringLiteral("'5.3.2010 9:07:03'")},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.Got, c.Want);
}

TEST(SqlLiterals, AmountsIgnoreTheUsersNumberFormat)
{
    // The default locale belongs to the whole process, so it is put back at the end; the checks
    // between do not leave the test when they fail.
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::Slovak, QLocale::Slovakia)); // comma and blank
    EXPECT_EQ(AmountToSql(1234.5), QStringLiteral("1234.5"));
    EXPECT_EQ(AmountToSql(1234567.25), QStringLiteral("1234567.25"));
    QLocale::setDefault(saved);
}

// The same rules as for literals, but the result is a bound value: a marker or a blank text is a
// null variant, and a text is trimmed at its ends only, so "  a b  " keeps its inner blank.
TEST(SqlLiterals, MarkersSurviveTheParameterForms)
{
    EXPECT_TRUE(IdParam(NullId).isNull());
    EXPECT_EQ(IdParam(0).toInt(), 0);
    EXPECT_TRUE(IntParam(NullInt).isNull());
    EXPECT_EQ(IntParam(-9999998).toInt(), -9999998);
    EXPECT_TRUE(AmountParam(NullAmount).isNull());
    EXPECT_DOUBLE_EQ(AmountParam(-9999999.98).toDouble(), -9999999.98);
    EXPECT_TRUE(StrParam(QStringLiteral(" \t ")).isNull());
    EXPECT_EQ(StrParam(QStringLiteral("  a b  ")).toString(), QStringLiteral("a b"));
    EXPECT_TRUE(DateParam(NullDate).isNull());
    EXPECT_EQ(DateParam(EncodeDate(1996, 1, 13)).toDate(), QDate(1996, 1, 13));
    EXPECT_EQ(BoolParam(true).toInt(), 1);
    EXPECT_EQ(BoolParam(false).toInt(), 0);
}

TEST(SqlLiterals, TextsOutsideTheDatabaseCodePageAreRefused)
{
    // Every Slovak, Czech, Polish and Hungarian letter and the usual
    // typographic marks (no-break space, dashes, quotes, euro) fit.
    const QString fits = QStringLiteral("ÁÄČĎÉÍĹĽŇÓÔŔŠŤÚÝŽáäčďéíĺľňóôŕšťúýž ĚŘŮěřů ŁŃŚŹŻłńśźż ŐŰőű "
                                        "\u00A0–—„“”‚‘’…€§°×÷");
    EXPECT_TRUE(FitsWin1250(fits));
    EXPECT_NO_THROW(StrParam(fits));

    // Each text mixes in or consists of letters outside the code page: in "Straße ñ" the ß fits
    // and the ñ does not, in "€ 5 ₿" only the last sign is refused. The last text holds a
    // character of two UTF-16 units, while the refused one is reported as a single QChar.
    const QString refused[] = {QStringLiteral("Ελλάδα"), QStringLiteral("Straße ñ"), QStringLiteral("€ 5 ₿"),
                               QStringLiteral("日本"), QStringLiteral("a\U0001F600")};
    for (const QString &text : refused) {
        QChar bad;
        EXPECT_FALSE(FitsWin1250(text, &bad)) << text.toStdString();
        try {
            StrParam(text);
            // Does not leave the loop, so the remaining texts are still tried.
            ADD_FAILURE() << "accepted " << text.toStdString();
        } catch (const TDbTextError &e) {
            EXPECT_EQ(e.Bad(), bad);
            EXPECT_TRUE(e.Text().contains(QStringLiteral("nie je možné uložiť"))) << e.Text().toStdString();
        }
    }
}

TEST(NullMarkers, ConversionsAndTextDates)
{
    EXPECT_EQ(NullAmountToZero(NullAmount), 0.0);
    EXPECT_EQ(NullAmountToZero(-5.0), -5.0);
    EXPECT_EQ(NullIntToZero(NullInt), 0);
    EXPECT_EQ(NullIntToZero(-5), -5);
    EXPECT_EQ(TextToDate(QStringLiteral("05.03.2010")), EncodeDate(2010, 3, 5));
    // The day and month need two digits each: "05.03.2010" is read, the same day without the zeros
    // gives the marker. So does a day that is not in the calendar, such as 31 February.
    EXPECT_EQ(TextToDate(QStringLiteral("5.3.2010")), NullDate);
    EXPECT_EQ(TextToDate(QStringLiteral("31.02.2010")), NullDate);
    EXPECT_EQ(TextToDate(QStringLiteral("0")), NullDate);
    EXPECT_EQ(TextToDate(QStringLiteral("ab.cd.efgh")), NullDate);
}
