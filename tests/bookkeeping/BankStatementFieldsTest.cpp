// The pieces the bank statement readers share: the field splitter, the account
// normalisations, dates by position and the XML tree.
#include "bookkeeping/bankfiles/BankFields.h"
#include "bookkeeping/bankfiles/BankStatementXml.h"
#include "core/rules/AgendaTexts.h"

#include <gtest/gtest.h>

TEST(BankStatementFields, NextFieldCutsPlainAndQuotedFieldsOffTheLine)
{
    const struct {
        const char *Line;
        char Separator;
        const char *Field;
        const char *Rest;
        bool Unclosed;
    } cases[] = {
        {"a;b;c", ';', "a", "b;c", false},
        {";b", ';', "", "b", false},
        {"abc", ';', "abc", "", false},
        {"", ';', "", "", false}, // missing trailing fields read as empty
        {"\"1,50\",x", ',', "1,50", "x", false},
        {"\"a;b\";c", ';', "a;b", "c", false},
        {"\"a\"b;c", ';', "a", "b;c", false}, // no separator after the quote: the rest stays
        {"\"\"", ';', "", "", false},
        {"\"open;end", ';', "open;end", "", true},
        {"x|y|", '|', "x", "y|", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Line);
        QString line = QString::fromUtf8(c.Line);
        bool unclosed = false;
        EXPECT_EQ(NextField(line, QLatin1Char(c.Separator), &unclosed), QString::fromUtf8(c.Field));
        EXPECT_EQ(line, QString::fromUtf8(c.Rest));
        EXPECT_EQ(unclosed, c.Unclosed);
    }

    TBankLineFields fields(QStringLiteral("1;\"2;2\";3;4"), u';');
    fields.Skip(1);
    EXPECT_EQ(fields.Next(), QStringLiteral("2;2"));
    EXPECT_EQ(fields.Rest(), QStringLiteral("3;4"));
    fields.Skip(5);
    EXPECT_EQ(fields.Next(), QString());
    EXPECT_FALSE(fields.Unclosed());
}

TEST(BankStatementFields, AccountsLoseTheirZerosAndAZeroPrefix)
{
    const struct {
        const char *Text;
        const char *Stripped;
    } accounts[] = {
        {"000000-0123456789", "123456789"},
        {"19-0123456789", "19-0123456789"},
        {"000019-0123456789", "19-0123456789"},
        {"0123456789", "123456789"},
        {"-", ""},
        {"", ""},
    };
    for (const auto &a : accounts)
        EXPECT_EQ(StripLeadingZerosSigned(QString::fromUtf8(a.Text)), QString::fromUtf8(a.Stripped)) << a.Text;
    EXPECT_EQ(StripLeadingZeros(QStringLiteral("0000001234")), QStringLiteral("1234"));
    EXPECT_EQ(StripLeadingZeros(QStringLiteral("0000000000")), QString());

    EXPECT_EQ(PrefixJoined(QStringLiteral("000000"), QStringLiteral("0123456789")), QStringLiteral("123456789"));
    EXPECT_EQ(PrefixJoined(QStringLiteral("19"), QStringLiteral("0123456789")), QStringLiteral("19-0123456789"));
    EXPECT_EQ(PrefixJoined(QString(), QString()), QString());
}

TEST(BankStatementFields, DatesAreReadByPosition)
{
    const struct {
        const char *Text;
        TDatePlaces Places;
        int Year, Month, Day; // 0: refused
    } cases[] = {
        {"05.03.2013", KDayMonthYear, 2013, 3, 5},
        {"05/03/2013", KDayMonthYear, 2013, 3, 5}, // the separators are not looked at
        {"05.03.13", KDayMonthYear2, 2013, 3, 5},
        {"050313", KDayMonthYearSix, 2013, 3, 5},
        {"2013-03-05", KIsoDate, 2013, 3, 5},
        {"20130305120000.000[+1:CET]", KYearMonthDay, 2013, 3, 5},
        {"2013030", KYearMonthDay, 0, 0, 0},
        {"5.3.2013", KDayMonthYear, 0, 0, 0},
        {"31.02.2013", KDayMonthYear, 0, 0, 0},
        {"00.03.2013", KDayMonthYear, 0, 0, 0},
        {"05.03.1899", KDayMonthYear, 0, 0, 0},
        {"0a.03.2013", KDayMonthYear, 0, 0, 0},
        {"", KDayMonthYear, 0, 0, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Text);
        TDateTime date = NullDate;
        EXPECT_EQ(DateByPosition(QString::fromUtf8(c.Text), c.Places, date), c.Year != 0);
        if (c.Year != 0) {
            EXPECT_EQ(date, EncodeDate(c.Year, c.Month, c.Day));
        }
    }

    TDateTime date = NullDate;
    EXPECT_FALSE(DateOfLength(u"05.03.2013 ", 10, KDayMonthYear, date));
    for (const char16_t *text : {u"5.3.2013", u"05.03.2013", u"5.03.2013"}) {
        EXPECT_TRUE(ShortDayMonthYear(text, date)) << QString::fromUtf16(text).toStdString();
        EXPECT_EQ(date, EncodeDate(2013, 3, 5));
    }
    for (const char16_t *text : {u"5.3.13", u"105.3.2013", u"5..2013", u"5.3.2013.", u"5 .3.2013", u"31.2.2013"})
        EXPECT_FALSE(ShortDayMonthYear(text, date)) << QString::fromUtf16(text).toStdString();
}

TEST(StatementXml, ElementsAreFoundByPathAndLocalName)
{
    TBankStatementXml xml;
    ASSERT_TRUE(xml.Parse("<?xml version=\"1.0\"?>\n"
                          "<a:R xmlns:a=\"urn:x\">\n"
                          "  <a:S><T>one<![CDATA[ & two]]></T><T>second</T></a:S>\n"
                          "  <U>x<V>y</V>z</U>\n"
                          "</a:R>\n"));
    EXPECT_EQ(xml.LocalName(xml.Root()), QStringLiteral("R"));
    const int s = xml.Child(xml.Root(), u"S");
    EXPECT_EQ(xml.Line(s), 3);
    EXPECT_EQ(xml.Children(s).size(), 2u);
    EXPECT_EQ(xml.ChildText(s, u"T"), QStringLiteral("one & two")); // the first of its name
    EXPECT_EQ(xml.Text(xml.Child(xml.Root(), u"U")), QStringLiteral("xyz"));
    // A missing element on the path is empty all the way down.
    const int missing = xml.Path(xml.Root(), {u"X", u"S"});
    EXPECT_EQ(missing, TBankStatementXml::KNone);
    EXPECT_TRUE(xml.Children(missing).empty());
    EXPECT_TRUE(xml.Text(missing).isEmpty());

    int line = 0;
    EXPECT_FALSE(xml.Parse("<R>\n<S>\n</R>", &line));
    EXPECT_EQ(line, 3);
    EXPECT_FALSE(xml.Parse(""));
    EXPECT_FALSE(xml.Parse("<R>&undeclared;</R>"));
    // Entities are not expanded, external ones are never fetched.
    EXPECT_FALSE(xml.Parse("<!DOCTYPE R [<!ENTITY e \"x\">]><R>&e;</R>"));
    EXPECT_FALSE(xml.Parse("<!DOCTYPE R [<!ENTITY e SYSTEM \"file:///etc/passwd\">]><R>&e;</R>"));
    EXPECT_TRUE(xml.Parse("<!DOCTYPE R SYSTEM \"statement.dtd\"><R><S/></R>"));
}
