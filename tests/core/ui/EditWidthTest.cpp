// An edit widened for its stored width shows a stored text of that many
// characters whole however narrow its layout would make it.
#include "core/ui/InputLimit.h"
#include "tests/support/CutCells.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>
#include <gtest/gtest.h>

TEST(EditWidth, AWidenedEditShowsAStoredTextOfItsWidthWhole)
{
    for (const char *text : {"A2008/000123456", "123456789012345", "2026-0815"}) {
        QWidget form;
        auto *grid = new QGridLayout(&form);
        auto *edit = new QLineEdit;
        grid->addWidget(new QLabel(QStringLiteral("Číslo faktúry (VS)")), 0, 0);
        grid->addWidget(edit, 0, 1);
        SetInputLimit(edit, 10);
        WidenEditFor(edit, 15);
        ShowLimitedText(edit, QString::fromUtf8(text));
        form.resize(120, 40); // narrower than the layout's least width
        form.show();
        EXPECT_FALSE(EditCutsText(*edit)) << text;
        EXPECT_EQ(edit->text(), QString::fromUtf8(text));
    }
}
