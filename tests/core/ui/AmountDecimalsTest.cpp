// An amount edit takes no more decimals than it stores: typing and pasting
// stop at them, a stored value with more is shown whole and may only lose
// decimals, and the length limit holds beside them.
#include "core/ui/FieldBindings.h"
#include "core/ui/InputLimit.h"
#include "tests/support/UserInput.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// What is typed or pasted into an edit that shows a text.
enum class TInput { Typed, Pasted, Backspace };

// One row of the typing and pasting table: the edit starts with Shown, gets Input at Cursor and
// must end with Expected.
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

// Enters the input the way a user does, by key events or the clipboard, so that the edit's own
// limits are put to work. Setting the text directly would count as a value shown by the program,
// which is not cut.
void Enter(QLineEdit &edit, const TDecimalsCase &c)
{
    edit.setFocus();
    // The position matters for pastes into the middle: in "1,5" position 2 lies between the comma
    // and the 5, so pasting 25 would give "1,255" with three decimals.
    edit.setCursorPosition(c.Cursor < 0 ? static_cast<int>(edit.text().size()) : c.Cursor);
    switch (c.How) {
    case TInput::Typed:
        QTest::keyClicks(&edit, QString::fromUtf8(c.Input));
        break;
    case TInput::Pasted:
        QApplication::clipboard()->setText(QString::fromUtf8(c.Input));
        edit.paste();
        break;
    // Deletes one character before typing. "1,2345" becomes "1,234", which is accepted although it
    // still has more than two decimals, and the 9 typed after it is refused.
    case TInput::Backspace:
        QTest::keyClick(&edit, Qt::Key_Backspace);
        QTest::keyClicks(&edit, QString::fromUtf8(c.Input));
        break;
    }
}

} // namespace

// Keys are judged one at a time and a paste as a whole. Typing 2,555 leaves "2,55" because just
// the last key is refused, while pasting 7,891 leaves nothing. Without decimals the comma alone is
// dropped, so 12,5 becomes "125". With a limit of 6, "12345," is already full and the digits after
// it are refused. A comma can break the rule too: in "2555" at position 1 it would make "2,555".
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
        // The starting text may have more decimals than allowed, as "1,2345" has with two, and
        // must still appear uncut before any input is entered.
        ShowLimitedText(&edit, QString::fromUtf8(c.Shown));
        EXPECT_EQ(edit.text(), QString::fromUtf8(c.Shown));
        Enter(edit, c);
        EXPECT_EQ(edit.text(), QString::fromUtf8(c.Expected));
        // Setting the decimals and entering text must not disturb the length limit. A case that
        // sets none expects InputLimit to read 0.
        EXPECT_EQ(InputLimit(&edit), c.Limit);
    }
}

// Follows one TAmountBinding through typing, a change of its decimals and an edit left empty in
// two different ways, then a second binding that judges the decimals when it is read.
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
    // ReadValue returns the refusal, so an empty result means that the text was accepted and the
    // amount is in read.
    EXPECT_FALSE(binding.ReadValue(read, TFieldRef()));
    EXPECT_DOUBLE_EQ(read, -2.34);

    // Another kind of quantity: its decimals.
    binding.SetDecimals(3);
    edit.clear();
    QTest::keyClicks(&edit, QStringLiteral("2,5555"));
    EXPECT_EQ(edit.text(), QStringLiteral("2,555"));
    // The limit of 12 came with the input given to the binding and has to survive SetDecimals.
    EXPECT_EQ(InputLimit(&edit), 12);

    // Left empty by a refused paste, it holds no value the user chose: its
    // reading is refused with the reason; left empty by the user, no value.
    binding.SetDecimals(2);
    edit.clear();
    PasteText(&edit, QStringLiteral("2,345"));
    EXPECT_EQ(edit.text(), QString());
    const TCheckResult refusal = binding.ReadValue(read, TFieldRef());
    ASSERT_TRUE(refusal.has_value());
    EXPECT_EQ(refusal->Reason, QStringLiteral("Číslo môže mať najviac 2 desatinné miesta."));
    // An accepted key ends the refusal. The clear that follows is then the user's own, and the
    // empty edit reads as NullAmount without a reason.
    TypeText(&edit, QStringLiteral("1"));
    edit.clear();
    EXPECT_FALSE(binding.ReadValue(read, TFieldRef()).has_value());
    EXPECT_EQ(read, NullAmount);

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

// Covers both ways a refusal can end: with the former text kept, or with an empty edit. The
// wording follows the number of decimals: "miesto" for one, "miesta" for two and three, and a
// sentence of its own for whole numbers. Text that is no number at all, such as abc, passes here
// without a tip.
TEST(AmountDecimals, ARefusedKeyOrPasteLeavesTheEditAsItWasAndTellsWhyAtIt)
{
    enum class THow { Pasted, Typed };
    const struct {
        const char *Name;
        int Decimals;
        const char *Shown;
        THow How;
        const char *Input;
        const char *Expected; // the edit's text after the input
        const char *Tip;      // the tip shown at the edit; empty: none
    } cases[] = {
        {"a pasted amount with three decimals", 2, "2,34", THow::Pasted, "7,891", "2,34",
         "Číslo môže mať najviac 2 desatinné miesta."},
        {"pasted into an empty box", 2, "", THow::Pasted, "2,345", "", "Číslo môže mať najviac 2 desatinné miesta."},
        {"a quantity of three decimals", 3, "", THow::Pasted, "1,2345", "",
         "Číslo môže mať najviac 3 desatinné miesta."},
        {"one decimal", 1, "", THow::Pasted, "0,25", "", "Číslo môže mať najviac 1 desatinné miesto."},
        {"a whole number", 0, "", THow::Pasted, "12,5", "", "Zadajte celé číslo, bez desatinných miest."},
        {"a key past the decimals", 2, "", THow::Typed, "2,555", "2,55", "Číslo môže mať najviac 2 desatinné miesta."},
        {"a paste that fits tells nothing", 2, "2,34", THow::Pasted, "7,89", "7,89", ""},
        {"a not-number is left to the check of OK", 2, "", THow::Pasted, "abc", "abc", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Name);
        // A tip still showing from the case before would be taken for this one's, above all in the
        // cases that expect none.
        QToolTip::hideText();
        QLineEdit edit;
        SetInputLimit(&edit, 12);
        SetInputDecimals(&edit, c.Decimals);
        edit.show();
        ShowLimitedText(&edit, QString::fromUtf8(c.Shown));
        // PasteText replaces what the edit shows, unlike the paste at the cursor in the first
        // test: 7,89 over "2,34" gives "7,89".
        if (c.How == THow::Pasted)
            PasteText(&edit, QString::fromUtf8(c.Input));
        else
            TypeText(&edit, QString::fromUtf8(c.Input));
        EXPECT_EQ(edit.text(), QString::fromUtf8(c.Expected));
        EXPECT_EQ(ShownToolTip(), QString::fromUtf8(c.Tip));
        EXPECT_EQ(InputRefusal(&edit), QString::fromUtf8(c.Tip)) << "the reason stands";
        // Both conditions are needed. Refusing 7,891 over "2,34" leaves a text behind, so the
        // result is false; refusing 2,345 in an empty box gives true.
        EXPECT_EQ(LeftEmptyByRefusal(&edit), *c.Tip != 0 && *c.Expected == 0);
    }
}

TEST(AmountDecimals, AValueTheProgramShowsIsNoRefusalAndTypingEndsOne)
{
    // The tool tip is shared by the whole application, so one left by an earlier test has to go
    // before the check that none is shown.
    QToolTip::hideText();
    QLineEdit edit;
    SetInputDecimals(&edit, 2);
    edit.show();
    edit.setText(QStringLiteral("1,2345")); // shown whole, told nothing
    EXPECT_EQ(edit.text(), QStringLiteral("1,2345"));
    EXPECT_EQ(ShownToolTip(), QString());
    EXPECT_EQ(InputRefusal(&edit), QString());

    // The edit is emptied by the program, but the paste refused after it is what leaves it empty,
    // so the refusal is held as the cause until the 7 is accepted.
    edit.clear();
    PasteText(&edit, QStringLiteral("7,891"));
    EXPECT_TRUE(LeftEmptyByRefusal(&edit));
    TypeText(&edit, QStringLiteral("7"));
    EXPECT_EQ(InputRefusal(&edit), QString()) << "a new text ends the refusal";
    EXPECT_FALSE(LeftEmptyByRefusal(&edit));
}
