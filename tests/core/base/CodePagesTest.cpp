/*
 * Checks the conversion between text and Windows-1250 bytes from both sides. Every byte is decoded
 * and encoded back, then every single character is tried for a place in the code page, so the two
 * loops together pin the table with its 5 unassigned bytes. Whole texts follow, with the marks put
 * in for characters that do not fit.
 */
#include "core/base/CodePages.h"
#include "db/Win1250.h"

#include <QList>
#include <gtest/gtest.h>

TEST(CodePages, EveryAssignedByteIsACharacterThatGoesBackToIt)
{
    const QList<int> unassigned{0x81, 0x83, 0x88, 0x90, 0x98};
    for (int code = 0; code < 256; ++code) {
        const QByteArray byte(1, static_cast<char>(code));
        bool valid = false;
        const QString text = DecodeWin1250(byte, &valid);
        ASSERT_EQ(text.size(), 1) << code;
        EXPECT_EQ(valid, !unassigned.contains(code)) << code;
        if (!valid)
            continue;
        bool ok = false;
        EXPECT_EQ(EncodeWin1250(text, &ok), byte) << code;
        EXPECT_TRUE(ok) << code;
    }
}

TEST(CodePages, NoOtherCharacterOfTheBasicPlaneFits)
{
    int fitting = 0;
    // Stopping before 0xFFFF keeps the loop finite: a char16_t wraps to 0 after that value.
    // Surrogates are skipped because half a pair is no character.
    for (char16_t u = 0; u < 0xFFFF; ++u)
        if (!QChar::isSurrogate(u))
            fitting += FitsWin1250(QString(QChar(u)));
    EXPECT_EQ(fitting, 256 - 5);
}

TEST(CodePages, TextsAndBytes)
{
    struct TCase {
        QString Text;
        QByteArray Bytes;
        bool Ok;
    };
    const TCase cases[] = {
        {QStringLiteral("Ďurčo, Žilina"),
         QByteArray("\xCF"
                    "ur\xE8o, \x8Eilina"),
         true},
        {QStringLiteral("„€ 5“"), QByteArray("\x84\x80 5\x93"), true},
        {QString(), QByteArray(), true},
        {QStringLiteral("Ján 日本"), QByteArray("J\xE1n ??"), false},
        {QStringLiteral("a\U0001F600b"), QByteArray("a?b"), false}, // one mark for the pair
        {QStringLiteral("e\u0301"), QByteArray("e?"), false},
    };
    for (const TCase &c : cases) {
        // Starts as the opposite of the expected value, so a call that leaves the flag alone
        // fails.
        bool ok = !c.Ok;
        EXPECT_EQ(EncodeWin1250(c.Text, &ok), c.Bytes) << c.Text.toStdString();
        EXPECT_EQ(ok, c.Ok) << c.Text.toStdString();
        if (!c.Ok)
            continue;
        bool valid = false;
        EXPECT_EQ(DecodeWin1250(c.Bytes, &valid), c.Text) << c.Text.toStdString();
        EXPECT_TRUE(valid);
    }
    EXPECT_EQ(DecodeWin1250(QByteArray("\x8A\x9A")), QStringLiteral("Šš"));
    bool valid = true;
    // An unassigned byte still takes one place in the text; only the flag tells of it.
    EXPECT_EQ(DecodeWin1250(QByteArray("a\x81z"), &valid).size(), 3);
    EXPECT_FALSE(valid);
}
