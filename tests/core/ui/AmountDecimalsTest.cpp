// An amount edit takes no more decimals than it stores: typing and pasting
// stop at them, a stored value with more is shown whole and may only lose
// decimals, and the length limit holds beside them.
#include "core/ui/FieldBindings.h"
#include "core/ui/InputLimit.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// What is typed or pasted into an edit that shows a text.
enum class TInput { Typed, Pasted, Backspace };

struct TDecimalsCase {
    const char *Name;
    int Decimals;
    int Limit; // 0: none
    const char *Shown;
    int Cursor; // -1: at the end
    TInput How;
    const char *Input;
    const char *Expected;
};

void Enter(QLineEdit &edit, const TDecimalsCase &c)
{
    edit.setFocus();
    edit.setCursorPosition(c.Cursor < 0 ? static_cast<int>(edit.text().size()) : c.Cursor);
    switch (c.How) {
    case TInput::Typed:
        QTest::keyClicks(&edit, QString::fromUtf8(c.Input));
        break;
    case TInput::Pasted:
        QApplication::clipboard()->setText(QString::fromUtf8(c.Input));
        edit.paste();
        break;
    case TInput::Backspace:
        QTest::keyClick(&edit, Qt::Key_Backspace);
        QTest::keyClicks(&edit, QString::fromUtf8(c.Input));
        break;
    }
}

} // namespace

TEST(AmountDecimals, TypingAndPastingGiveNoMoreDecimalsThanStored)
{
    const TDecimalsCase cases[] = {
        {"typed past two decimals", 2, 0, "", -1, TInput::Typed, "2,555", "2,55"},
        {"a negative amount", 2, 0, "", -1, TInput::Typed, "-2,345", "-2,34"},
        {"a quantity of three decimals", 3, 0, "", -1, TInput::Typed, "1,23456", "1,234"},
        {"no decimal comma without decimals", 0, 0, "", -1, TInput::Typed, "12,5", "125"},
        {"a pasted amount with more is refused", 2, 0, "", -1, TInput::Pasted, "7,891", ""},
        {"pasted into the decimals", 2, 0, "1,5", 2, TInput::Pasted, "25", "1,5"},
        {"a pasted amount that fits", 2, 0, "1", -1, TInput::Pasted, "2,5", "12,5"},
        {"a comma typed before digits", 2, 0, "2555", 1, TInput::Typed, ",", "2555"},
        {"a digit typed within full decimals", 2, 0, "3,14", 2, TInput::Typed, "9", "3,14"},
        {"the length limit holds beside", 2, 6, "", -1, TInput::Typed, "12345,678", "12345,"},
        {"a stored value is shown whole and does not grow", 2, 0, "1,2345", -1, TInput::Typed, "6", "1,2345"},
        {"a stored value may lose decimals", 2, 0, "1,2345", -1, TInput::Backspace, "9", "1,234"},
    };
    for (const TDecimalsCase &c : cases) {
        SCOPED_TRACE(c.Name);
        QLineEdit edit;
        if (c.Limit > 0)
            SetInputLimit(&edit, c.Limit);
        SetInputDecimals(&edit, c.Decimals);
        edit.show();
        ShowLimitedText(&edit, QString::fromUtf8(c.Shown));
        EXPECT_EQ(edit.text(), QString::fromUtf8(c.Shown));
        Enter(edit, c);
        EXPECT_EQ(edit.text(), QString::fromUtf8(c.Expected));
        EXPECT_EQ(InputLimit(&edit), c.Limit);
    }
}

TEST(AmountDecimals, AnAmountFieldTakesTheDecimalsItStoresUnlessItRefusesMore)
{
    QLineEdit edit;
    TAmountInput input;
    input.Limit = 12;
    TAmountBinding binding(&edit, input);
    edit.show();
    edit.setFocus();
    QTest::keyClicks(&edit, QStringLiteral("-2,345"));
    EXPECT_EQ(edit.text(), QStringLiteral("-2,34"));
    double read = 0;
    EXPECT_FALSE(binding.ReadValue(read, TFieldRef()));
    EXPECT_DOUBLE_EQ(read, -2.34);

    // Another kind of quantity: its decimals.
    binding.SetDecimals(3);
    edit.clear();
    QTest::keyClicks(&edit, QStringLiteral("2,5555"));
    EXPECT_EQ(edit.text(), QStringLiteral("2,555"));
    EXPECT_EQ(InputLimit(&edit), 12);

    // A field that refuses extra decimals on reading takes them typed.
    QLineEdit exact;
    input.ExactDecimals = true;
    TAmountBinding exactBinding(&exact, input);
    exact.show();
    exact.setFocus();
    QTest::keyClicks(&exact, QStringLiteral("2,555"));
    EXPECT_EQ(exact.text(), QStringLiteral("2,555"));
    EXPECT_TRUE(exactBinding.ReadValue(read, TFieldRef()).has_value());
}
