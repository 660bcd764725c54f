// The receivable picker of the book-entry dialogs in both bookkeeping
// modes: the unpaid receivables for an entry that pays none, all of them
// with the linked one selected for an entry that pays one, and -1 when the
// user chose nothing.

#include "ReceivableFixture.h"

#include "core/ui/ComboHelpers.h"
#include "receivables/receivables/ReceivablesPicker.h"
#include "receivables/receivables/ReceivablesTab.h"
#include "tests/support/Screenshot.h"

#include <QAction>
#include <QComboBox>
#include <QPushButton>

namespace {

// Opens the picker on two stored receivables and checks what it lists and what it hands back. Paid
// is settled in full by a book entry, while Unpaid is a statement with no payment. A test sets the
// picker's inputs, shows it, works on the list in its Tab and clicks a button; the outcome is then
// in result() and ChosenReceivable.
class ReceivablesPicker : public TReceivableKindTest {
protected:
    TReceivableRec Paid, Unpaid;

    void SetUp() override
    {
        TReceivableKindTest::SetUp();
        Paid = StoreReceivable(OwnerReceivable(110001, D(2011, 2, 1), 50, false), {{0, Admin.ServiceId, 50}});
        Unpaid = StoreReceivable(OwnerReceivable(110002, D(2011, 3, 1), 70, true), {{0, Fund.ServiceId, 70}});
        // The entry covers the whole 50, which takes Paid out of the unpaid list.
        PayingEntry(Paid.ReceivableId, 0, D(2011, 2, 3), 50);
    }
};

} // namespace

TEST_P(ReceivablesPicker, AnEntryWithoutAReceivableChoosesAmongTheUnpaidOnes)
{
    TdlgReceivables picker(Kind->Mode);
    picker.HostWidth = 760;
    picker.HostHeight = 350;
    picker.show();
    EXPECT_EQ(picker.windowTitle(), QStringLiteral("Pohľadávky"));
    EXPECT_GE(picker.width(), 760);
    EXPECT_FALSE(picker.Tab->pnlOkCancel->isVisible());
    // The tab's buttons and totals keep the room they need.
    for (QPushButton *button : picker.findChildren<QPushButton *>())
        if (button->isVisible()) {
            EXPECT_GE(button->width(), button->minimumSizeHint().width()) << button->text().toStdString();
        }
    EXPECT_EQ(picker.Tab->cboxEntryType->currentText(), QStringLiteral("Neuhradené"));
    EXPECT_EQ(picker.Tab->vst->NodeCount(), 1);
    EXPECT_FALSE(picker.Tab->actnSortByDate->isEnabled());
    // No SelectedId was given, so the row has to be selected by hand before it can be taken.
    picker.Tab->vst->Select(picker.Tab->vst->First());
    SaveScreenshot(picker,
                   Double() ? QStringLiteral("dreceivables-picker.png") : QStringLiteral("receivables-picker.png"));
    // click() runs its handler at once, so the result can be read on the next line.
    picker.btnPay->click();
    EXPECT_EQ(picker.result(), QDialog::Accepted);
    // The fields the book-entry dialogs read.
    const TReceivableRec &chosen = picker.ChosenReceivable;
    EXPECT_EQ(chosen.ReceivableId, Unpaid.ReceivableId);
    EXPECT_TRUE(chosen.IsStatement);
    EXPECT_EQ(chosen.OwnerId, Novak.OwnerId);
    EXPECT_EQ(chosen.FromPeriod, Unpaid.FromPeriod);
    EXPECT_EQ(chosen.ToPeriod, Unpaid.ToPeriod);
    EXPECT_EQ(chosen.IssueDate, D(2011, 3, 1));
    EXPECT_EQ(chosen.Payment, 70);
    // Without payments the paid amount is null, not zero; the fully paid receivable in the next
    // test gives 50.
    EXPECT_EQ(chosen.PaidAmount, NullAmount);
}

TEST_P(ReceivablesPicker, ALinkedEntryListsAllWithItsReceivableSelected)
{
    TdlgReceivables picker(Kind->Mode);
    // Set before show(), so that the list opens with all receivables and this one selected; the
    // click below needs no selection by hand.
    picker.SelectedId = Paid.ReceivableId;
    picker.show();
    EXPECT_EQ(picker.Tab->cboxEntryType->currentIndex(), 0);
    EXPECT_EQ(picker.Tab->vst->NodeCount(), 2);
    picker.btnPay->click();
    EXPECT_EQ(picker.ChosenReceivable.ReceivableId, Paid.ReceivableId);
    EXPECT_EQ(picker.ChosenReceivable.PaidAmount, 50);
}

TEST_P(ReceivablesPicker, NoSelectionGivesMinusOneAndCloseGivesNothing)
{
    TdlgReceivables picker(Kind->Mode);
    picker.SelectedId = 999;
    picker.show();
    picker.Tab->vst->ClearSelected();
    picker.btnPay->click();
    EXPECT_EQ(picker.result(), QDialog::Accepted);
    // Accepting without a selection still closes the dialog as accepted, so a caller has to look
    // at the id and not only at the result.
    EXPECT_EQ(picker.ChosenReceivable.ReceivableId, -1);

    TdlgReceivables closed(Kind->Mode);
    closed.show();
    closed.Tab->vst->Select(closed.Tab->vst->First());
    // A row is selected here, yet closing must not hand it over: the id stays -1.
    closed.btnClose->click();
    EXPECT_EQ(closed.result(), QDialog::Rejected);
    EXPECT_EQ(closed.ChosenReceivable.ReceivableId, -1);
}

INSTANTIATE_TEST_SUITE_P(Modes, ReceivablesPicker,
                         ::testing::Values(&SingleEntryReceivables(), &DoubleEntryReceivables()), ReceivableKindName);
