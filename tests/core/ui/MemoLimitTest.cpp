// A note of several lines bound to its record: typing and pasting stop at
// the limit, a stored longer note is shown whole and may only shrink.
#include "core/ui/FieldBindings.h"
#include "core/ui/InputLimit.h"

#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QTest>
#include <gtest/gtest.h>

TEST(MemoLimit, TypingAndPastingStopAtTheLimit)
{
    QPlainTextEdit memo;
    TMemoBinding binding(&memo, 12, 10);
    memo.show();
    binding.ShowValue(QStringLiteral("Ahoj"));
    memo.moveCursor(QTextCursor::End);
    QTest::keyClicks(&memo, QStringLiteral(" svet, ako sa mas"));
    EXPECT_EQ(memo.toPlainText(), QStringLiteral("Ahoj svet,"));

    // A paste in the middle keeps what fits and the text after the cursor.
    binding.ShowValue(QStringLiteral("Ahoj!"));
    QTextCursor cursor = memo.textCursor();
    cursor.setPosition(4);
    memo.setTextCursor(cursor);
    QApplication::clipboard()->setText(QStringLiteral(" krásny svet"));
    memo.paste();
    EXPECT_EQ(memo.toPlainText(), QStringLiteral("Ahoj krás!"));

    QString read;
    EXPECT_FALSE(binding.ReadValue(read, TFieldRef()).has_value());
    EXPECT_EQ(read, memo.toPlainText());
}

TEST(MemoLimit, AStoredLongerNoteSurvivesAndMayOnlyShrink)
{
    QPlainTextEdit memo;
    TMemoBinding binding(&memo, 12, 10);
    memo.show();
    const QString stored = QStringLiteral("Dvanásť znak"); // 12 stored, 10 typed
    binding.ShowValue(stored);
    EXPECT_EQ(memo.toPlainText(), stored);
    QString read;
    EXPECT_FALSE(binding.ReadValue(read, TFieldRef()));
    EXPECT_EQ(read, stored);

    memo.moveCursor(QTextCursor::End);
    QTest::keyClicks(&memo, QStringLiteral("y"));
    EXPECT_EQ(memo.toPlainText(), stored);
    QTest::keyClick(&memo, Qt::Key_Backspace);
    EXPECT_EQ(memo.toPlainText(), stored.left(11));
    QTest::keyClicks(&memo, QStringLiteral("k"));
    EXPECT_EQ(memo.toPlainText(), stored.left(11));

    // A longer text than the stored width is read cut to it.
    binding.ShowValue(QStringLiteral("Trinásť znakov"));
    EXPECT_FALSE(binding.ReadValue(read, TFieldRef()));
    EXPECT_EQ(read, QStringLiteral("Trinásť znak"));
}
