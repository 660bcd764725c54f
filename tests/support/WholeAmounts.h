#pragma once
// Texts of a prepared report that do not print whole, and the check of
// every report a test program lays out.
//
// AmountsNotOnOneLine: the figures (core/report/ReportFigures.h: a
// number, or an amount with at most its unit after it, "-1 234 567,89 €",
// "15 432,10 Sk/GJ") that their box does not hold on one line, each as its
// page, text and the widths.
//
//   EXPECT_EQ(AmountsNotOnOneLine(out).join(u'\n'), QString());
//
// Including this header installs, for the whole test program, a check of
// every report that TReport::Prepare lays out: no text of it is cut off by
// its box, every figure is on one line, and every amount of it printed at
// -99 999 999,99 and at 99 999 999,99 in its box would stay whole and
// legible. A text not whole fails the running test, naming the report, the
// page and the text.

#include "core/base/AmountFormat.h"
#include "core/report/PreparedReport.h"
#include "core/report/Report.h"
#include "core/report/ReportFigures.h"
#include "core/report/ReportFonts.h"

#include <QRegularExpression>
#include <QStringList>
#include <gtest/gtest.h>

inline QStringList AmountsNotOnOneLine(const TPreparedReport &report)
{
    QStringList wide;
    for (int page = 0; page < report.PageCount(); ++page)
        for (const TPreparedItem &item : report.pages[static_cast<size_t>(page)].items)
            if (IsFigure(item) && !FitsOnOneLine(item.font, item.rect.size(), item.text))
                wide << QStringLiteral("p%1 \"%2\" needs %3 mm in %4 mm")
                            .arg(page + 1)
                            .arg(item.text, QString::number(ReportTextLineWidth(item.font, item.text), 'f', 2),
                                 QString::number(item.rect.width(), 'f', 2));
    return wide;
}

// Every text that its box cuts off when drawn, and every figure not on one line.
inline QStringList TextsNotWhole(const TPreparedReport &report)
{
    QStringList cut = AmountsNotOnOneLine(report);
    for (int page = 0; page < report.PageCount(); ++page)
        for (const TPreparedItem &item : report.pages[static_cast<size_t>(page)].items)
            if (item.kind == TObjectKind::Text &&
                ReportTextClipped(item.font, item.rect.size(), item.text, item.wordWrap, item.breakWords))
                cut << QStringLiteral("p%1 \"%2\" cut in %3 x %4 mm")
                           .arg(page + 1)
                           .arg(item.text, QString::number(item.rect.width(), 'f', 2),
                                QString::number(item.rect.height(), 'f', 2));
    return cut;
}

// How far a figure column may shrink an amount of KWidestAmount below the
// font its ordinary amounts print in.
inline constexpr double KWidestAmountShrinks = 0.7;

// Every amount (a figure of two decimals, by the format "%2.2n" where it
// shows a number) of the report as it would print at
// -KWidestAmount and KWidestAmount in its box: each that its box shrinks
// below KWidestAmountShrinks of its own font.
inline QStringList WidestAmountsTooSmall(const TPreparedReport &report)
{
    static const QRegularExpression KDecimals(QStringLiteral(",\\d{2}(?:\\s.*)?$"));
    QStringList small;
    for (int page = 0; page < report.PageCount(); ++page)
        for (const TPreparedItem &item : report.pages[static_cast<size_t>(page)].items) {
            // Amounts group their thousands (readings and coefficients do not).
            const bool amount = item.value.isValid() ? item.numberFormat == QLatin1String("#,##0.00")
                                                     : KDecimals.match(item.text).hasMatch();
            if (!IsFigureText(item.text) || !amount)
                continue;
            for (const double widest : {-KWidestAmount, KWidestAmount}) {
                TPreparedItem twin = item;
                twin.text = FigureTextOf(item.text, widest);
                FitFigure(twin);
                if (twin.font.pointSizeF() < item.font.pointSizeF() * KWidestAmountShrinks ||
                    ReportTextClipped(twin.font, twin.rect.size(), twin.text, twin.wordWrap))
                    small << QStringLiteral("p%1 \"%2\" as \"%3\" in %4 x %5 mm: %6 pt of %7 pt")
                                 .arg(page + 1)
                                 .arg(item.text, twin.text, QString::number(item.rect.width(), 'f', 2),
                                      QString::number(item.rect.height(), 'f', 2))
                                 .arg(twin.font.pointSizeF())
                                 .arg(item.font.pointSizeF());
            }
        }
    return small;
}

// No text of the report cut off, every figure on one line, and every amount
// legible at the widest amount in its box.
inline void ExpectReportTextsWhole(TReport &report, const TPreparedReport &out)
{
    EXPECT_EQ(TextsNotWhole(out).join(u'\n').toStdString(), "") << report.name.toStdString();
    EXPECT_EQ(WidestAmountsTooSmall(out).join(u'\n').toStdString(), "") << report.name.toStdString();
}

inline const bool KReportTextsWholeChecked = [] {
    TReport::PreparedCheck() = ExpectReportTextsWhole;
    return true;
}();

// For its life, reports laid out are not checked: a test of a text cut on purpose.
class TCutTextsAllowed {
public:
    TCutTextsAllowed() { TReport::PreparedCheck() = nullptr; }
    ~TCutTextsAllowed() { TReport::PreparedCheck() = FSaved; }
    TCutTextsAllowed(const TCutTextsAllowed &) = delete;
    TCutTextsAllowed &operator=(const TCutTextsAllowed &) = delete;

private:
    TReport::TPreparedCheck FSaved = TReport::PreparedCheck();
};
