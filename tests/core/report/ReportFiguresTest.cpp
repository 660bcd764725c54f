// Figures print whole: a number or an amount with its unit prints on one
// line, its font made smaller where its box cannot hold it, whatever the
// amount.
#include "ReportTestHelpers.h"

#include "core/report/PreparedReport.h"
#include "core/report/Report.h"
#include "core/report/ReportDump.h"
#include "core/report/ReportFigures.h"
#include "core/report/ReportFonts.h"
#include "tests/support/WholeAmounts.h"

#include <gtest/gtest.h>

namespace {

struct TFigureCase {
    const char *label;
    QVariant value;     // of the field shown
    const char *format; // its number format, none for a text
    QRectF box;
    double points;
    bool wrapped;
    const char *printed;
    bool shrinks;
};

// A report of one row whose one text shows the field.
TPreparedReport FigureReport(const TFigureCase &c)
{
    TReport report(QStringLiteral("Čísla"));
    TUserDataset row(
        QStringLiteral("R"), [] { return 1; }, [&c](int, const QString &) { return c.value; });
    auto &band = report.AddMasterData(QStringLiteral("md"), 10, row);
    auto &text = band.AddText(QStringLiteral("MemoFigure"), c.box, QStringLiteral("[R.Value]"));
    text.FontSize(c.points).Align(Qt::AlignRight | Qt::AlignVCenter);
    text.wordWrap = c.wrapped;
    if (*c.format)
        text.Format(QString::fromUtf8(c.format));
    return report.Prepare();
}

const TPreparedItem &OnlyFigureText(const TPreparedReport &out)
{
    static const TPreparedItem none;
    for (const TPreparedItem &item : out.pages.at(0).items)
        if (item.kind == TObjectKind::Text)
            return item;
    return none;
}

} // namespace

TEST(ReportFigures, AFigurePrintsWholeOnOneLineInAnyBox)
{
    const TFigureCase cases[] = {
        {"ordinary amount", 370.86, "%2.2n", {0, 0, 22, 5}, 9, true, "370,86", false},
        {"tens of millions", -99999999.99, "%2.2n", {0, 0, 22, 5}, 9, true, "-99 999 999,99", true},
        {"billions with the euro", -1115544525.10, "%2.2n €", {0, 0, 22, 5}, 9, false, "-1 115 544 525,10 €", true},
        {"a whole number without blanks", 123456789012.0, "%.0f ", {0, 0, 18, 5}, 9, false, "123456789012 ", true},
        {"an amount given as text",
         QStringLiteral("-1 234 567 890,12 Sk/m3"),
         "",
         {0, 0, 25, 4},
         9,
         true,
         "-1 234 567 890,12 Sk/m3",
         true},
        {"a box lower than the line", 1234.56, "%2.2n", {0, 0, 60, 3}, 14, false, "1 234,56", true},
    };
    for (const TFigureCase &c : cases) {
        SCOPED_TRACE(c.label);
        const TPreparedReport out = FigureReport(c);
        const TPreparedItem &item = OnlyFigureText(out);
        EXPECT_EQ(QString(item.text).replace(QChar(0x00A0), u' '), QString::fromUtf8(c.printed));
        EXPECT_FALSE(DumpPreparedReport(out).contains(QStringLiteral("CLIPPED")))
            << DumpPreparedReport(out).toStdString();
        EXPECT_LE(ReportTextLineWidth(item.font, item.text), item.rect.width() + 0.01);
        EXPECT_LE(ReportTextHeight(item.font, 1e6, item.text, false), item.rect.height() + 0.01);
        EXPECT_EQ(item.rect.size(), c.box.size()); // the box stays as it was designed
        if (c.shrinks) {
            EXPECT_LT(item.font.pointSizeF(), c.points);
            EXPECT_GT(item.font.pointSizeF(), c.points / 2);
            EXPECT_FALSE(item.wordWrap);
        } else {
            EXPECT_EQ(item.font.pointSizeF(), c.points);
            EXPECT_EQ(item.wordWrap, c.wrapped);
        }
    }
}

// Only figures: a name too wide for its box is the layout's to hold.
TEST(ReportFigures, OtherTextsKeepTheirFont)
{
    const TFigureCase c{
        "a name", QStringLiteral("Fond opráv a údržby"), "", {0, 0, 18, 4}, 7, false, "Fond opráv a údržby", false};
    const TCutTextsAllowed cut;
    const TPreparedReport out = FigureReport(c);
    const TPreparedItem &item = OnlyFigureText(out);
    EXPECT_EQ(item.font.pointSizeF(), 7);
    EXPECT_TRUE(ReportTextClipped(item.font, item.rect.size(), item.text, item.wordWrap));
}

// A name too wide for its box, marked to shrink to it, prints whole on one
// line in a smaller font, as a figure does.
TEST(ReportFigures, AMarkedTextPrintsWholeOnOneLine)
{
    TReport report(QStringLiteral("Meno"));
    auto &band = report.AddBand(TBandKind::Summary, QStringLiteral("Summary"), 6);
    band.AddText(QStringLiteral("MemoName"), {0, 0, 40, 5}, QStringLiteral("Ing. arch. Mária Magdaléna Horváthová"))
        .ShrinkToFit()
        .wordWrap = true;
    const TPreparedReport out = report.Prepare();
    const TPreparedItem &item = OnlyFigureText(out);
    EXPECT_LT(item.font.pointSizeF(), 9);
    EXPECT_FALSE(item.wordWrap);
    EXPECT_TRUE(FitsOnOneLine(item.font, item.rect.size(), item.text));
}

// What a figure is: the blanks, the minus, the whole part in groups of
// thousands or without them, the decimals after a comma, and at most one
// word after a blank, its unit.
TEST(ReportFigures, WhatTextIsAFigure)
{
    const struct {
        const char *Text;
        bool Figure;
    } cases[] = {
        {"370,86", true},
        {"-1 234 567,89 €", true},
        {"1\u00a0290,5 €", true},
        {"15 432,10 Sk/GJ", true},
        {"  -12\t", true},
        {"123456789012 ", true},
        {"1234 567", true}, // 1234 of the unit "567"
        {"1 23", true},     // 1 of the unit "23"
        {"1 234 56,7", true},
        {"", false},
        {"Byt 1", false},
        {"01.05.2011", false},
        {"1,", false},
        {",5", false},
        {"- 5", false},
        {"--5", false},
        {"1 234,56 Sk za m2", false},
        {"1  Sk", false},
        {"1\u00a0Sk", false},
        {"12,5,3", false},
        {"\u0661\u0662", false}, // digits of another script
    };
    for (const auto &c : cases)
        EXPECT_EQ(IsFigureText(QString::fromUtf8(c.Text)), c.Figure) << c.Text;
}

// A print lays out a figure only where its box may be too small for it,
// and one that its box cannot hold once more at its smaller font.
TEST(ReportFigures, AFigureIsLaidOutOnlyWhereItsBoxMayBeTooSmall)
{
    const struct {
        const char *Label;
        double Value, Width;
        long long Layouts; // at most, for each row
    } cases[] = {
        {"amounts their box holds", 370.86, 22, 0},
        {"widest amounts in a box that holds them", -99999999.99, 30, 0},
        {"amounts made smaller", -99999999.99, 14, 2},
    };
    constexpr int rows = 40; // on one page: none laid out again on the next
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Label);
        TReport report(QStringLiteral("Čísla"));
        TUserDataset data(
            QStringLiteral("R"), [] { return rows; }, [&c](int, const QString &) { return QVariant(c.Value); });
        auto &band = report.AddMasterData(QStringLiteral("md"), 5, data);
        band.AddText(QStringLiteral("MemoFigure"), {0, 0, c.Width, 5}, QStringLiteral("[R.Value]"))
            .Format(QStringLiteral("%2.2n"))
            .Align(Qt::AlignRight | Qt::AlignVCenter);
        const TCutTextsAllowed unchecked; // the check lays every text out
        const long long before = ReportTextLayouts();
        const TPreparedReport out = report.Prepare();
        EXPECT_LE(ReportTextLayouts() - before, c.Layouts * rows);
        EXPECT_EQ(AmountsNotOnOneLine(out).join(u'\n'), QString());
    }
}

// A figure of the same shape at another value: its decimals, its blanks
// between thousands and its unit kept; a text that is no figure stays.
TEST(ReportFigures, AFigureTextOfTheSameShape)
{
    const struct {
        const char *Text, *Printed;
    } cases[] = {
        {"370,86 Sk", "-99\u00a0999\u00a0999,99 Sk"},
        {"1\u00a0290,5 €", "-100\u00a0000\u00a0000,0 €"},
        {"1290 ", "-100000000 "},
        {"1 234,567 m3", "-99 999 999,990 m3"},
        {"Byt 1", "Byt 1"},
        {"01.05.2011", "01.05.2011"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(FigureTextOf(QString::fromUtf8(c.Text), -99999999.99), QString::fromUtf8(c.Printed)) << c.Text;
}

// Every report laid out is told to the check the tests install, once, with
// its pages.
TEST(ReportFigures, EveryPreparedReportIsToldToTheCheck)
{
    const TReport::TPreparedCheck saved = TReport::PreparedCheck();
    QStringList told;
    TReport::PreparedCheck() = [&told](TReport &report, const TPreparedReport &out) {
        told << report.name + QStringLiteral(" %1").arg(out.PageCount());
    };
    TReport report(QStringLiteral("Prázdna"));
    report.AddBand(TBandKind::Summary, QStringLiteral("Summary"), 6);
    report.Prepare();
    TReport::PreparedCheck() = saved;
    EXPECT_EQ(told, QStringList({QStringLiteral("Prázdna 1")}));
}
