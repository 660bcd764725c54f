#include "core/ui/TextAdvances.h"

#include <QApplication>
#include <QFontMetrics>
#include <gtest/gtest.h>

// Each advance is the font's own, in the font set last: another font
// forgets what the former measured, the former set again measures in it
// again, and more texts than are kept still measure right.
TEST(TextAdvances, ATextIsMeasuredInTheFontSetLast)
{
    const QFont plain = QApplication::font();
    QFont larger = plain;
    larger.setPointSizeF(plain.pointSizeF() * 2);
    const QString text = QStringLiteral("Horváthová-Kráľovičová 12 345,67");
    TTextAdvances advances;
    for (const QFont &font : {plain, larger, plain}) {
        advances.SetFont(font);
        EXPECT_EQ(advances.Advance(text), QFontMetrics(font).horizontalAdvance(text));
        EXPECT_EQ(advances.Advance(text), QFontMetrics(font).horizontalAdvance(text));
    }
    for (qsizetype i = 0; i <= KMostTextAdvances; ++i)
        advances.Advance(QString::number(i));
    EXPECT_EQ(advances.Advance(text), QFontMetrics(plain).horizontalAdvance(text));
    EXPECT_EQ(advances.Advance(QStringLiteral("7")), QFontMetrics(plain).horizontalAdvance(QStringLiteral("7")));
}
