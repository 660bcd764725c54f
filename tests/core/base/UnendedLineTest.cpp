// The last line of an imported text file that ends inside it, and the
// question the imports ask about it.
#include "core/base/UnendedLine.h"

#include <gtest/gtest.h>

// A file ends inside its last line unless it ends with its line end; a CR
// at its end has begun one.
TEST(UnendedLine, AFileEndsInsideItsLastLineWithoutItsLineEnd)
{
    const struct {
        QByteArray Bytes;
        bool Inside;
    } cases[] = {
        {QByteArray(), false},        {QByteArray("a;b\r\n"), false}, {QByteArray("a;b\n"), false},
        {QByteArray("a;b\r"), false}, {QByteArray("a;b"), true},      {QByteArray("a\r\nb;"), true},
        {QByteArray(" "), true},
    };
    for (const auto &c : cases)
        EXPECT_EQ(EndsInsideLine(c.Bytes), c.Inside) << c.Bytes.toStdString();
}

// The question before a file that ends inside its last line names the line
// and shows it; of a long line its end, where it was cut.
TEST(UnendedLine, TheQuestionShowsWhereTheFileEnds)
{
    EXPECT_EQ(UnendedLineQuestion({3, QStringLiteral("4012345678|||060313||||-19.99||||||||Poplato")}),
              QStringLiteral("Posledný riadok súboru (riadok 3) nie je ukončený ako ostatné riadky, súbor mohol byť "
                             "orezaný:\r\n\r\n    4012345678|||060313||||-19.99||||||||Poplato\r\n\r\n"
                             "Pokračovať v importe?"));
    const QString longLine = QString(300, u'x') + QStringLiteral(";Poplato");
    const QString question = UnendedLineQuestion({7, longLine});
    EXPECT_TRUE(question.contains(QStringLiteral("(riadok 7)")));
    EXPECT_TRUE(
        question.contains(QStringLiteral("    ") + QChar(0x2026) + longLine.right(200) + QStringLiteral("\r\n")));
    // The only line of a file has no other lines to be ended as.
    EXPECT_EQ(UnendedLineQuestion({1, QStringLiteral("05.03.2013,123,Platba")}),
              QStringLiteral("Jediný riadok súboru nie je ukončený, súbor mohol byť orezaný:\r\n\r\n"
                             "    05.03.2013,123,Platba\r\n\r\nPokračovať v importe?"));
}
