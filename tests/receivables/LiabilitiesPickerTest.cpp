// The liability picker of the book-entry dialogs: the unpaid liabilities
// for an entry that pays none, all of them with the linked one selected for
// an entry that pays one, and -1 when the user chose nothing.

#include "receivables/liabilities/LiabilitiesPicker.h"
#include "core/ui/ComboHelpers.h"
#include "receivables/liabilities/LiabilitiesTab.h"
#include "tests/receivables/LiabilityFixture.h"

#include <QAction>
#include <QComboBox>
#include <QPushButton>

namespace {

class LiabilitiesPicker : public TLiabilityTest {
protected:
    TLiabilityRec Paid, Unpaid;

    void SetUp() override
    {
        TLiabilityTest::SetUp();
        const int32_t partner = StorePartner(QStringLiteral("Voda a.s."));
        Paid = StoreLiabilityRec(ALiability(partner, 110001, EncodeDate(2011, 2, 1), 50));
        Unpaid = StoreLiabilityRec(ALiability(partner, 110002, EncodeDate(2011, 3, 1), 70));
        StorePayment(Paid.LiabilityId, EncodeDate(2011, 2, 3), 50, -1);
    }
};

} // namespace

TEST_F(LiabilitiesPicker, AnEntryWithoutALiabilityChoosesAmongTheUnpaidOnes)
{
    TdlgLiabilities picker;
    picker.HostWidth = 800;
    picker.HostHeight = 350;
    picker.show();
    EXPECT_GE(picker.width(), 800);
    EXPECT_EQ(picker.Tab->cboxEntryType->currentText(), QStringLiteral("Neuhradené"));
    EXPECT_EQ(picker.Tab->vst->NodeCount(), 1);
    EXPECT_FALSE(picker.Tab->actnSortByDate->isEnabled());
    picker.Tab->vst->Select(picker.Tab->vst->First());
    picker.btnPay->click();
    EXPECT_EQ(picker.result(), QDialog::Accepted);
    EXPECT_EQ(picker.ChosenLiability.LiabilityId, Unpaid.LiabilityId);
    EXPECT_EQ(picker.ChosenLiability.PaidAmount, NullAmount);
}

TEST_F(LiabilitiesPicker, ALinkedEntryListsAllWithItsLiabilitySelected)
{
    TdlgLiabilities picker;
    picker.SelectedId = Paid.LiabilityId;
    picker.show();
    EXPECT_EQ(picker.Tab->cboxEntryType->currentIndex(), 0);
    EXPECT_EQ(picker.Tab->vst->NodeCount(), 2);
    picker.btnPay->click();
    EXPECT_EQ(picker.ChosenLiability.LiabilityId, Paid.LiabilityId);
    EXPECT_EQ(picker.ChosenLiability.PaidAmount, 50);
}

TEST_F(LiabilitiesPicker, NoSelectionGivesMinusOne)
{
    TdlgLiabilities picker;
    picker.SelectedId = 999;
    picker.show();
    picker.Tab->vst->ClearSelected();
    picker.btnPay->click();
    EXPECT_EQ(picker.ChosenLiability.LiabilityId, -1);
}
