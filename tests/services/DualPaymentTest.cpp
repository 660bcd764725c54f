// The crowns / euro calculator: the conversions of its edge cases, and the
// dialog used as the price and amount dialogs use it.

#include "services/DualPayment.h"
#include "core/ui/EditAlign.h"
#include "core/ui/SlovakLook.h"
#include "services/DualPaymentDlg.h"
#include "tests/support/AgendaFixture.h"
#include "tests/support/ModalDialog.h"
#include "tests/support/Screenshot.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Each case is checked in both directions: the given text is converted for display, and a typed
// text is converted back. Typed needn't equal Shown, as the last two cases have nothing to show
// but still give a result.
TEST(DualPayment, ShownAndGivenBack)
{
    struct TCase {
        const char *What;
        // The first flag says that the given amount is in euro, the second that it is a unit
        // price. A unit price has 3 decimals on its euro side instead of 2, while crowns keep 2
        // either way.
        TDualPaymentInput Input;
        // Given and Result are in the caller's currency, Shown and Typed in the other one, which
        // Currency names.
        QString Given, Shown, Currency, Typed, Result;
    } cases[] = {
        // 100 / 30.126 = 3.3194; 3.32 x 30.126 = 100.018.
        {"100 Sk", {false, false}, "100", "3,32", "€", "3,32", "100,02"},
        // 10 x 30.126 = 301.26, back 10.
        {"10 €", {true, false}, "10", "301,26", "Sk", "301,26", "10,00"},
        // 25 / 30.126 = 0.82985 to 3 decimals; 0.830 x 30.126 = 25.005.
        {"unit price 25 Sk", {false, true}, "25", "0,830", "€", "0,830", "25,00"},
        {"unit price 0,830 €", {true, true}, "0,830", "25,00", "Sk", "25,00", "0,830"},
        // Half away from zero: -100 / 30.126 = -3.3194, -3.32 x 30.126 = -100.018.
        {"a negative amount", {false, false}, "-100", "-3,32", "€", "-3,32", "-100,02"},
        {"an empty text", {false, false}, "", "", "€", "5", "150,63"},
        {"a word", {true, false}, "spolu", "", "Sk", "1000", "33,19"},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.What);
        EXPECT_EQ(DualPaymentShownText(c.Input, c.Given), c.Shown);
        EXPECT_EQ(DualPaymentCurrency(c.Input), c.Currency);
        // A missing result becomes "?", which matches no expected text, so the case fails with a
        // readable difference instead of reading an empty optional.
        EXPECT_EQ(DualPaymentResultText(c.Input, c.Typed).value_or(QStringLiteral("?")), c.Result);
    }
    // Going back, a text that is no number gives no result at all, unlike the way there, where it
    // is shown as an empty text.
    EXPECT_FALSE(DualPaymentResultText({}, QString()));
    EXPECT_FALSE(DualPaymentResultText({}, QStringLiteral("spolu")));
}

using DualPaymentDialog = TAgendaTest;

TEST_F(DualPaymentDialog, TypedAmountReturnsConverted)
{
    // The cast gives null when the running application is not a QApplication, so this test needs a
    // GUI application.
    ApplySlovakLook(*qobject_cast<QApplication *>(QCoreApplication::instance()));
    TdlgDualPayment dialog;
    // AmountText is both input and output: the dialog reads it for the edit it shows and writes
    // the converted amount into it on OK. IsEuro is left alone here, so the 100 counts as crowns.
    dialog.AmountText = QStringLiteral("100");
    dialog.show();
    EXPECT_EQ(dialog.edPayment->text(), QStringLiteral("3,32"));
    EXPECT_EQ(dialog.lbCurrency->text(), QStringLiteral("€"));
    EXPECT_EQ(dialog.edPayment->Alignment(), eaRight);
    SaveScreenshot(dialog, QStringLiteral("dual-payment.png"));

    // Not a number: refused, the dialog stays open.
    for (const QString &typed : {QString(), QStringLiteral("spolu")}) {
        // Emptied in each pass, so that the count below is of this refusal alone.
        Messages.clear();
        dialog.edPayment->setText(typed);
        dialog.btnOK->click();
        ASSERT_EQ(Messages.size(), 1u);
        EXPECT_EQ(Messages[0].Caption, QStringLiteral("Zápis zamietnutý"));
        EXPECT_TRUE(Messages[0].Text.contains(QStringLiteral("Suma")));
        EXPECT_TRUE(Messages[0].Text.contains(QStringLiteral("Zadajte číslo.")));
        EXPECT_TRUE(dialog.isVisible());
        // A refused text must not reach the caller's amount.
        EXPECT_EQ(dialog.AmountText, QStringLiteral("100"));
    }
    dialog.edPayment->setText(QStringLiteral("3,32"));
    dialog.btnOK->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // The way through rounded euro is not lossless: 3.32 x 30.126 = 100.018, so the caller gets
    // 100,02 for the 100 it passed in.
    EXPECT_EQ(dialog.AmountText, QStringLiteral("100,02"));
}

// A converted amount wider than the edit's 10 characters is shown whole and
// given back unchanged: 400 000 € x 30.126 = 12 050 400 Sk.
TEST_F(DualPaymentDialog, AWideAmountSurvives)
{
    TdlgDualPayment dialog;
    dialog.IsEuro = true;
    dialog.AmountText = QStringLiteral("400000");
    dialog.show();
    EXPECT_EQ(dialog.edPayment->text(), QStringLiteral("12050400,00"));
    // OK is clicked without typing, so the dialog has to read back its own 11-character text in
    // full.
    dialog.btnOK->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.AmountText, QStringLiteral("400000,00"));
}

// The caller's edit: OK puts the result in with the caret at its end, Cancel
// changes nothing.
TEST_F(DualPaymentDialog, CallersEditTakesTheResult)
{
    // The form owns the edit and deletes it when it goes out of scope.
    QWidget form;
    auto *edPrice = new QLineEdit(QStringLiteral("0,830"), &form);
    form.show();
    // Sets up the answer to the next modal dialog, so it must be called before OpenDualPayment,
    // which returns only after the dialog is answered. The inner function runs after this one has
    // returned, hence its copies of ok and typed.
    const auto answer = [](bool ok, const QString &typed) {
        OnNextModal([ok, typed](TdlgDualPayment *dialog) {
            EXPECT_EQ(dialog->lbCurrency->text(), QStringLiteral("Sk"));
            // An empty typed text would leave the converted amount in the edit as it is.
            if (!typed.isEmpty())
                dialog->edPayment->setText(typed);
            (ok ? dialog->btnOK : dialog->btnCancel)->click();
        });
    };
    // A text is typed before Cancel, to show that it is dropped and not just that an untouched
    // dialog changes nothing.
    answer(false, QStringLiteral("99"));
    EXPECT_FALSE(OpenDualPayment(edPrice, true, true, &form));
    EXPECT_EQ(edPrice->text(), QStringLiteral("0,830"));
    // 26 / 30.126 = 0.86304.
    answer(true, QStringLiteral("26"));
    // The price is a euro unit price, so 26 Sk comes back with 3 decimals, 0,863 and not 0,86.
    EXPECT_TRUE(OpenDualPayment(edPrice, true, true, &form));
    EXPECT_EQ(edPrice->text(), QStringLiteral("0,863"));
    // The caret stands after the 5 characters of "0,863".
    EXPECT_EQ(edPrice->cursorPosition(), 5);
}

} // namespace
