// The liability picker of the book-entry dialogs in both bookkeeping
// modes: the tab of the open mode, the unpaid liabilities for an entry that
// pays none, all of them with the linked one selected for an entry that
// pays one, and -1 when the user chose nothing.

#include "receivables/liabilities/LiabilitiesPicker.h"
#include "core/ui/ComboHelpers.h"
#include "receivables/liabilities/LiabilitiesTab.h"
#include "tests/receivables/LiabilityFixture.h"
#include "tests/support/Screenshot.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace {

template <class TBase> class LiabilitiesPicker : public TBase {
protected:
    TLiabilityRec Paid, Unpaid;

    void SetUp() override
    {
        TBase::SetUp();
        const int32_t partner = this->StorePartner(QStringLiteral("Voda a.s."));
        Paid = this->StoreLiabilityRec(this->ALiability(partner, 110001, EncodeDate(2011, 2, 1), 50));
        Unpaid = this->StoreLiabilityRec(this->ALiability(partner, 110002, EncodeDate(2011, 3, 1), 70));
        this->StorePayment(Paid.LiabilityId, EncodeDate(2011, 2, 3), 50, -1);
    }
};

using Modes = ::testing::Types<TLiabilityTest, TDLiabilityTest>;
TYPED_TEST_SUITE(LiabilitiesPicker, Modes);
// The picker's place on the screen, the same in both modes (the test's
// screen is narrower than the double-entry tab needs).
using LiabilitiesPickerPlace = LiabilitiesPicker<TLiabilityTest>;

} // namespace

TYPED_TEST(LiabilitiesPicker, AnEntryWithoutALiabilityChoosesAmongTheUnpaidOnes)
{
    TdlgLiabilities picker(DbSettings.Bookkeeping());
    picker.HostWidth = 760;
    picker.HostHeight = 350;
    picker.show();
    EXPECT_EQ(picker.windowTitle(), QStringLiteral("Záväzky"));
    // The tab of the open bookkeeping mode, without the unused OK and Cancel.
    EXPECT_EQ(picker.Tab->objectName(),
              DbSettings.IsSingleEntry ? QStringLiteral("frmLiabilities") : QStringLiteral("frmDLiabilities"));
    EXPECT_EQ(dynamic_cast<TfrmDLiabilities *>(picker.Tab) != nullptr, !DbSettings.IsSingleEntry);
    EXPECT_FALSE(picker.Tab->pnlOkCancel->isVisible());
    // The caller's size, and the room the tab's buttons and totals need.
    EXPECT_GE(picker.width(), 760);
    EXPECT_GE(picker.height(), 350);
    for (QWidget *shown : picker.findChildren<QWidget *>())
        if (shown->isVisible() && (qobject_cast<QPushButton *>(shown) || qobject_cast<QLabel *>(shown))) {
            EXPECT_GE(shown->width(), shown->minimumSizeHint().width())
                << shown->objectName().toStdString() << " " << shown->property("text").toString().toStdString();
        }
    // Made smaller, it stays at least 550 × 300 and as large as its layout needs.
    const QSize wanted = picker.size();
    picker.resize(300, 200);
    EXPECT_GE(picker.width(), std::max(550, picker.minimumSizeHint().width()));
    EXPECT_GE(picker.height(), std::max(300, picker.minimumSizeHint().height()));
    picker.resize(wanted);
    SaveScreenshot(picker, DbSettings.IsSingleEntry ? QStringLiteral("liabilities-picker.png")
                                                    : QStringLiteral("dliabilities-picker.png"));
    EXPECT_EQ(picker.Tab->cboxEntryType->currentText(), QStringLiteral("Neuhradené"));
    EXPECT_EQ(picker.Tab->vst->NodeCount(), 1);
    EXPECT_FALSE(picker.Tab->actnSortByDate->isEnabled());
    picker.Tab->vst->Select(picker.Tab->vst->First());
    picker.btnPay->click();
    EXPECT_EQ(picker.result(), QDialog::Accepted);
    EXPECT_EQ(picker.ChosenLiability.LiabilityId, this->Unpaid.LiabilityId);
    EXPECT_EQ(picker.ChosenLiability.PaidAmount, NullAmount);
}

TYPED_TEST(LiabilitiesPicker, ALinkedEntryListsAllWithItsLiabilitySelected)
{
    TdlgLiabilities picker(DbSettings.Bookkeeping());
    picker.SelectedId = this->Paid.LiabilityId;
    picker.show();
    EXPECT_EQ(picker.Tab->cboxEntryType->currentIndex(), 0);
    EXPECT_EQ(picker.Tab->vst->NodeCount(), 2);
    picker.btnPay->click();
    EXPECT_EQ(picker.ChosenLiability.LiabilityId, this->Paid.LiabilityId);
    EXPECT_EQ(picker.ChosenLiability.PaidAmount, 50);
}

TYPED_TEST(LiabilitiesPicker, NoSelectionGivesMinusOne)
{
    TdlgLiabilities picker(DbSettings.Bookkeeping());
    picker.SelectedId = 999;
    picker.show();
    picker.Tab->vst->ClearSelected();
    picker.btnPay->click();
    EXPECT_EQ(picker.ChosenLiability.LiabilityId, -1);
}

// A host wider and taller than the screen, the picker's parent at the
// screen's right edge: the picker shows on the screen, "Uhradiť záväzok" on
// it too.
TEST_F(LiabilitiesPickerPlace, APickerOfAWideHostStaysOnTheScreen)
{
    QWidget host;
    const QRect screen = host.screen()->availableGeometry();
    host.setGeometry(screen.right() - 400, screen.top() + 40, 380, 300);
    host.show();
    TdlgLiabilities picker(DbSettings.Bookkeeping(), &host);
    picker.HostWidth = screen.width() + 400;
    picker.HostHeight = screen.height() + 200;
    picker.show();
    EXPECT_TRUE(screen.contains(picker.frameGeometry())) << picker.frameGeometry().x() << " " << picker.width();
    EXPECT_TRUE(screen.contains(QRect(picker.btnPay->mapToGlobal(QPoint(0, 0)), picker.btnPay->size())));
    EXPECT_GE(picker.width(), std::min(screen.width() - 20, 550));
    picker.reject();
}
