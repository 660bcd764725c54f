// The functions button of a tab's tool bar names what it opens.
#include "core/ui/ActionBars.h"

#include <QMenu>
#include <QToolButton>
#include <QWidget>
#include <gtest/gtest.h>

TEST(ActionBars, TheFunctionsButtonReadsAsItsHint)
{
    QWidget form;
    auto *menu = new QMenu(&form);
    const QToolButton *button = FunctionsButton(&form, menu);
    EXPECT_EQ(button->text(), QStringLiteral("Ďalšie funkcie..."));
    EXPECT_EQ(button->toolTip(), QStringLiteral("Ďalšie funkcie..."));
    EXPECT_EQ(button->menu(), menu);
}
