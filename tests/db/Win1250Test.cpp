#include "db/Win1250.h"

#include <gtest/gtest.h>

TEST(Win1250, CharactersFitExactlyWhenTheCodePageHasThem)
{
    struct TCase {
        QString Text;
        bool Fits;
    };
    const TCase cases[] = {
        {QStringLiteral("Aa0 ,.;"), true},
        {QStringLiteral("?"), true}, // the question mark itself is no substitute
        {QStringLiteral("\t\r\n\x1A"), true},
        {QStringLiteral("áäčďéíĺľňóôŕšťúýž"), true},
        {QStringLiteral("ÁÄČĎÉÍĹĽŇÓÔŔŠŤÚÝŽ"), true},
        {QStringLiteral("€"), true},
        {QStringLiteral("„“"), true},
        {QStringLiteral("\u00A0ß×§°"), true},
        {QString(), true},
        {QStringLiteral("日"), false},         // the encoder's substitute byte and an error
        {QStringLiteral("\U0001F600"), false}, // a surrogate pair
        {QStringLiteral("a\u0301"), false},    // a combining acute accent
        {QStringLiteral("ñ"), false},          // no best-fit "n"
        {QStringLiteral("\u0081"), false},     // an unassigned byte of the code page
        {QString(QChar(0xD83D)), false},       // half a surrogate pair
        {QStringLiteral("\uFFFD"), false},     // the replacement character
    };
    for (const TCase &c : cases)
        EXPECT_EQ(FitsWin1250(c.Text), c.Fits) << c.Text.toStdString() << " misfit at " << Win1250Misfit(c.Text);
}

TEST(Win1250, TheFirstMisfitIsReportedWithItsLength)
{
    struct TCase {
        QString Text;
        qsizetype At;
        qsizetype Length;
    };
    const TCase cases[] = {
        {QStringLiteral("Kováč"), -1, 0},
        {QStringLiteral("Ján 日 ñ"), 4, 1},
        {QStringLiteral("ok \U0001F600 日"), 3, 2},
        {QStringLiteral("ščť\u0301"), 3, 1},
    };
    for (const TCase &c : cases) {
        qsizetype length = 0;
        EXPECT_EQ(Win1250Misfit(c.Text, &length), c.At) << c.Text.toStdString();
        EXPECT_EQ(length, c.Length) << c.Text.toStdString();
        QChar bad;
        EXPECT_EQ(FitsWin1250(c.Text, &bad), c.At < 0);
        EXPECT_EQ(bad, c.At < 0 ? QChar() : c.Text.at(c.At));
    }
}
