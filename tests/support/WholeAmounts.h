#pragma once
// The amounts of a prepared report that do not print whole on one line: a
// text that is a number (a minus, groups of thousands apart, decimals) with
// at most a unit after it ("-1 234 567,89 €", "15 432,10 Sk/GJ",
// "300,00 m2") in a box narrower than the text on one line, so that the text
// wraps or is cut off. Each as its page, text and the widths.
//
//   EXPECT_EQ(AmountsNotOnOneLine(out).join(u'\n'), QString());

#include "core/report/PreparedReport.h"
#include "core/report/ReportFonts.h"

#include <QRegularExpression>
#include <QStringList>

// Whether text is an amount with at most its unit after it.
inline bool IsAmountText(const QString &text)
{
    static const QRegularExpression KAmount(
        QStringLiteral("^\\s*-?\\d{1,3}(?:[\\x{00A0} ]\\d{3})*(?:,\\d+)?(?: \\S+)?\\s*$"));
    return KAmount.match(text).hasMatch();
}

inline QStringList AmountsNotOnOneLine(const TPreparedReport &report)
{
    // Measuring and drawing round differently by a hair (ReportTextClipped).
    constexpr double KTolerance = 0.01;
    QStringList wide;
    for (int page = 0; page < report.PageCount(); ++page)
        for (const TPreparedItem &item : report.pages[static_cast<size_t>(page)].items) {
            if (item.kind != TObjectKind::Text || !IsAmountText(item.text))
                continue;
            const double needed = ReportTextLineWidth(item.font, item.text);
            if (needed > item.rect.width() + KTolerance)
                wide << QStringLiteral("p%1 \"%2\" needs %3 mm in %4 mm")
                            .arg(page + 1)
                            .arg(item.text, QString::number(needed, 'f', 2),
                                 QString::number(item.rect.width(), 'f', 2));
        }
    return wide;
}
