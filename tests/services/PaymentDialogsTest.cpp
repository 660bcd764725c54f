// The two payment-split dialogs driven as a user does: opened for a stored
// entry they show its stored split, a change of the period or of the
// all-services box splits anew, OK hands the result back. Each saves a
// picture to the build folder to be looked at.

#include "PaymentFixture.h"
#include "core/base/Calendar.h"
#include "core/ui/Colors.h"
#include "core/ui/DatePicker.h"
#include "core/ui/EditAlign.h"
#include "core/ui/MessageBox.h"
#include "core/ui/SlovakLook.h"
#include "core/ui/TreeList.h"
#include "services/dlgAdvancePayment.h"
#include "services/dlgStatementPayment.h"
#include "tests/support/BusyMachineWait.h"
#include "tests/support/Screenshot.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// Turns pairs of service and amount into payment lines in the order given; no pairs give no lines.
TServicePaymentList DialogLines(const TAmounts &amounts)
{
    TServicePaymentList lines;
    for (const auto &[serviceId, amount] : amounts)
        lines.push_back({0, serviceId, amount});
    return lines;
}

QStringList Captions(const TTreeList *tree)
{
    QStringList captions;
    for (const TTreeColumn &column : tree->Columns())
        captions << column.Caption;
    return captions;
}

// The texts of a service's row (or of the total row for id -1), amount columns only.
QStringList RowAmounts(const TTreeList *tree, TNodeKind kind, int32_t id)
{
    // A row that is not in the tree gives an empty list, so comparing it with four expected texts
    // fails plainly.
    const TTreeNode node = tree->FindNode(kind, id);
    QStringList texts;
    if (node == NoNode)
        return texts;
    // Column 0 holds the name and is skipped, so indexes into the result are one lower than the
    // columns: [1] is column 2 and [2] is column 3, the payment.
    for (int column = 1; column <= 4; ++column)
        texts << tree->Text(node, column);
    return texts;
}

class PaymentDialogs : public TPaymentTest {
protected:
    std::vector<TMessageRequest> Messages;
    // Declared after Messages and so destroyed before it, as the hook writes into that list.
    std::unique_ptr<TScopedMessageHook> Hook;

    void SetUp() override
    {
        TPaymentTest::SetUp();
        ApplySlovakLook(*qobject_cast<QApplication *>(QCoreApplication::instance()));
        // Records each message and answers OK at once, so a refusal can be checked without a
        // message box waiting for a click.
        Hook = std::make_unique<TScopedMessageHook>([this](const TMessageRequest &request) {
            Messages.push_back(request);
            return TMsgResult::OK;
        });
    }
    void TearDown() override
    {
        // The hook goes first, so no message is caught while the base tears down.
        Hook.reset();
        TPaymentTest::TearDown();
    }
};

TEST_F(PaymentDialogs, AdvancePaymentShowsTheStoredSplitAndSplitsAnewOnAChangeOfPeriod)
{
    // The plan asks for 30 + 10 + 20 + 5 = 65 a month. With January unpaid and February paid in
    // full, the balance before March is -65.
    AddPlan(1, D(2011, 1, 1), {{1, 30}, {2, 10}, {3, 20}, {4, 5}});
    AddAdvance(1, D(2011, 2, 10), D(2011, 2, 1), {{1, 30}, {2, 10}, {3, 20}, {4, 5}});
    const TAmounts stored{{1, 25}, {2, 10}, {3, 20}, {4, 5}};
    // March is paid with 60 instead of 65, and the stored split puts the whole shortage of 5 on
    // service 1.
    const TBookEntryRec entry = AddAdvance(1, D(2011, 3, 15), D(2011, 3, 1), stored);

    TdlgAdvancePayment dlg;
    // Names the entry being edited. Its own 60 must not count in the balance too, and the -65,00
    // expected below shows that it doesn't.
    dlg.Calc.DocumentId = entry.BookEntryId;
    dlg.Calc.OwnerId = 1;
    dlg.Calc.EntryDate = entry.EntryDate;
    dlg.Calc.FromPeriod = entry.FromPeriod;
    // The dialog gets pointers to the fixture's lists, which therefore have to outlive it.
    dlg.Calc.OwnerList = &Owners;
    dlg.Calc.ServiceList = &Services;
    dlg.OwnerName = QStringLiteral("1 - byt 1    Horváth");
    dlg.Payment = entry.Payment;
    // The stored split is what the dialog shows first; a new one is computed when the period
    // changes.
    dlg.EntrySplit = DialogLines(stored);
    // All input is set before this call, since the checks right after it expect the amounts to be
    // filled in.
    dlg.show();

    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Členenie zálohy od vlastníka"));
    EXPECT_EQ(dlg.edOwner->text(), QStringLiteral("1 - byt 1    Horváth"));
    EXPECT_EQ(dlg.grpbxAdvancePlan->title(), QStringLiteral("Platba"));
    EXPECT_EQ(dlg.lbFromPeriod->text(), QStringLiteral("Za obdobie"));
    EXPECT_EQ(dlg.edPayment->text(), QStringLiteral("60,00"));
    EXPECT_EQ(dlg.lbCurrency->text(), QStringLiteral("€"));
    EXPECT_FALSE(dlg.chkbxPaymentToAllServices->isVisible()); // cash: no fund rule
    EXPECT_FALSE(dlg.chkbxToPeriod->isChecked());
    EXPECT_FALSE(dlg.dtToPeriod->isVisible());
    EXPECT_EQ(Captions(dlg.vst), (QStringList{QString(), QStringLiteral("Saldokonto"), QStringLiteral("Predpis"),
                                              QStringLiteral("Platba"), QStringLiteral("Zostatok")}));
    // January is owed, February paid; the stored split leaves 5 of Teplo owed.
    EXPECT_EQ(dlg.vst->Text(dlg.vst->FindNode(nkTotal, -1), 0), QStringLiteral("Spolu:  "));
    // Balance, month's due, payment and remainder: -65 - 65 + 60 = -70.
    EXPECT_EQ(RowAmounts(dlg.vst, nkTotal, -1), (QStringList{QStringLiteral("-65,00 "), QStringLiteral("-65,00 "),
                                                             QStringLiteral("60,00 "), QStringLiteral("-70,00 ")}));
    // For this service alone: -30 - 30 + 25 = -35.
    EXPECT_EQ(RowAmounts(dlg.vst, nkPaymentLine, 1),
              (QStringList{QStringLiteral("-30,00 "), QStringLiteral("-30,00 "), QStringLiteral("25,00 "),
                           QStringLiteral("-35,00 ")}));
    const TTreeNode teplo = dlg.vst->FindNode(nkPaymentLine, 1);
    EXPECT_EQ(dlg.vst->Text(teplo, 0), QStringLiteral("Teplo"));
    EXPECT_EQ(dlg.vst->Data(dlg.vst->Parent(teplo)).Kind, nkServiceGroup);
    EXPECT_EQ(dlg.vst->Model()->LookOf(teplo, 4).TextColor, ColorFromBgr(0x31F4)); // still owed
    SaveScreenshot(dlg, QStringLiteral("advance-payment-dialog.png"));

    // Paying March and April: split anew over both months' dues.
    dlg.chkbxToPeriod->click();
    EXPECT_TRUE(dlg.dtToPeriod->isVisible());
    // Ticking the box proposes the month after the from-month, April after March.
    EXPECT_EQ(dlg.dtToPeriod->Date(), D(2011, 4, 28));
    EXPECT_EQ(dlg.dtToPeriod->displayFormat(), QStringLiteral("'až' MM / '2011'"));
    // Two months are due now, 2 x 65 = 130, while the payment to be split stays at 60.
    EXPECT_EQ(RowAmounts(dlg.vst, nkTotal, -1)[1], QStringLiteral("-130,00 "));
    EXPECT_EQ(RowAmounts(dlg.vst, nkTotal, -1)[2], QStringLiteral("60,00 "));
    // The fund's due for two months, 2 x 20 = 40, is covered in full, which leaves 20 of the 60
    // for the other services.
    EXPECT_EQ(RowAmounts(dlg.vst, nkPaymentLine, 3)[2], QStringLiteral("40,00 ")); // the repair fund first

    // December: no to-month is possible.
    dlg.dtFromPeriod->setDate(QDate(2011, 12, 1));
    // The to-month stays within the year of the from-month, and December has none after it. The
    // tick set earlier has to go as well, or a to-month would stay in force unseen.
    EXPECT_FALSE(dlg.chkbxToPeriod->isEnabled());
    EXPECT_FALSE(dlg.chkbxToPeriod->isChecked());
    EXPECT_FALSE(dlg.dtToPeriod->isVisible());

    dlg.activateWindow();
    // Qt matches window shortcuts only in an active window, and activation comes with a delay, so
    // the key is not sent until the window is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg, KBusyMachineWaitMs));
    // Ctrl+Enter in the tree accepts the dialog just as the OK button does.
    QTest::keyClick(dlg.vst, Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_TRUE(Messages.empty());
    EXPECT_EQ(dlg.Calc.FromPeriod, D(2011, 12, 1));
    // With the box unticked the period is the single from-month, and the to-month is handed back
    // as null.
    EXPECT_EQ(dlg.Calc.ToPeriod, NullDate);
    // However the period was changed, the parts must add up to the whole payment.
    EXPECT_DOUBLE_EQ(SumAmounts(dlg.Split), 60.0);
}

TEST_F(PaymentDialogs, AdvancePaymentWithoutAPlanIsRefused)
{
    // The owner's first month, March, is left without a plan on purpose.
    AddPlan(2, D(2011, 4, 1), {{1, 25}});
    TdlgAdvancePayment dlg;
    dlg.Calc.OwnerId = 2; // from 10 March, plans only from April
    dlg.Calc.EntryDate = D(2011, 4, 10);
    // April itself has a plan, so the refusal comes from the gap in March and not from the month
    // being paid.
    dlg.Calc.FromPeriod = D(2011, 4, 1);
    // With this set the all-services box is visible, unlike in the test before, which leaves it
    // alone.
    dlg.Calc.HasRenewalFund = true;
    dlg.Calc.OwnerList = &Owners;
    dlg.Calc.ServiceList = &Services;
    dlg.Payment = 25;
    dlg.show();
    // Shown in place of the payment of 25 as long as there is no plan to split it by.
    EXPECT_EQ(dlg.edPayment->text(), QStringLiteral("? ? ?"));
    EXPECT_TRUE(dlg.chkbxPaymentToAllServices->isVisible());
    EXPECT_EQ(dlg.chkbxPaymentToAllServices->text(), QStringLiteral("Členiť zálohu do všetkých služieb"));

    // OK is refused with one message that names the field and the reason, and the dialog stays
    // open for another try.
    dlg.btnOK->click();
    ASSERT_EQ(Messages.size(), 1u);
    EXPECT_EQ(Messages[0].Caption, QStringLiteral("Zápis zamietnutý"));
    EXPECT_TRUE(Messages[0].Text.contains(QStringLiteral("Za obdobie")));
    EXPECT_TRUE(Messages[0].Text.contains(QStringLiteral("Pre toto obdobie neexistuje Predpis záloh")));
    EXPECT_NE(dlg.result(), QDialog::Accepted);
    EXPECT_TRUE(dlg.isVisible());

    // March still has no plan, whatever later month is paid.
    dlg.dtFromPeriod->setDate(QDate(2011, 5, 1));
    EXPECT_EQ(dlg.edPayment->text(), QStringLiteral("? ? ?"));
    // Cancel has to work even while the period can't be split.
    dlg.btnCancel->click();
    EXPECT_EQ(dlg.result(), QDialog::Rejected);
}

TEST_F(PaymentDialogs, StatementPaymentShowsTheStoredSplitAndSplitsAnewForAllServices)
{
    // The statement adds up to 100 - 30 + 15 = 85, where service 2 has money to be returned. The
    // id ties both payments below to this receivable.
    const int32_t id = AddStatementReceivable(D(2011, 3, 31), {{1, 100}, {2, -30}, {3, 15}});
    TTransaction tx;
    // An earlier payment of 20 for service 1, which is to appear in the "Uhradené" column.
    AddEntry(tx, 3, 1, D(2011, 4, 10), D(2010, 1, 1), {{1, 20}}, id);
    // The parts may be negative: 50 - 30 makes a payment of 20.
    const TAmounts stored{{1, 50}, {2, -30}};
    const TBookEntryRec entry = AddEntry(tx, 3, 1, D(2011, 4, 20), D(2010, 1, 1), stored, id);
    std::vector<TBookEntryRec> entries;
    // Read after both entries are added, so that the list has the earlier payment as well as the
    // edited one.
    GetBookEntries(&entries);

    TdlgStatementPayment dlg;
    // The edited entry is told apart by its id: "Uhradené" below shows 20 for service 1, not 20 +
    // 50 = 70.
    dlg.Calc.DocumentId = entry.BookEntryId;
    dlg.Calc.ReceivableId = id;
    dlg.Calc.IssueDate = D(2011, 3, 31);
    dlg.Calc.EntryDate = entry.EntryDate;
    dlg.Calc.FromPeriod = D(2010, 1, 1);
    dlg.Calc.ToPeriod = D(2010, 12, 31);
    dlg.Calc.HasRenewalFund = true; // as if paid to another account than the fund's
    dlg.Calc.ServiceList = &Services;
    dlg.Calc.BookEntryList = &entries;
    dlg.OwnerName = QStringLiteral("1 - byt 1    Horváth");
    dlg.Payment = entry.Payment;
    dlg.EntrySplit = DialogLines(stored);
    dlg.show();

    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Členenie pohľadávky z Vyúčtovania"));
    // The period belongs to the statement, so it is shown but can't be changed here.
    EXPECT_FALSE(dlg.pnlFromToPeriod->isEnabled());
    EXPECT_TRUE(dlg.dtToPeriod->isVisible());
    EXPECT_EQ(dlg.chkbxPaymentToAllServices->text(), QStringLiteral("Členiť úhradu do všetkých služieb"));
    EXPECT_EQ(Captions(dlg.vst), (QStringList{QString(), QStringLiteral("Vyúčtovanie"), QStringLiteral("Uhradené"),
                                              QStringLiteral("Platba"), QStringLiteral("Zostatok")}));
    // The repair fund is left out on this account; the stored split is shown.
    EXPECT_EQ(dlg.vst->FindNode(nkPaymentLine, 3), NoNode);
    // Statement, paid before, this payment and remainder: 100 - 20 - 50 = 30.
    EXPECT_EQ(RowAmounts(dlg.vst, nkPaymentLine, 1), (QStringList{QStringLiteral("100,00 "), QStringLiteral("20,00 "),
                                                                  QStringLiteral("50,00 "), QStringLiteral("30,00 ")}));
    EXPECT_EQ(dlg.vst->Model()->LookOf(dlg.vst->FindNode(nkPaymentLine, 1), 4).TextColor, ColorFromBgr(0x31F4));
    EXPECT_EQ(dlg.vst->Text(dlg.vst->FindNode(nkStatementTotal, -1), 0), QStringLiteral("Spolu:  "));
    SaveScreenshot(dlg, QStringLiteral("statement-payment-dialog.png"));

    // Every service: the payment is split anew, the repair fund comes in.
    dlg.chkbxPaymentToAllServices->click();
    EXPECT_TRUE(dlg.Calc.PaymentToAllServices);
    EXPECT_EQ(RowAmounts(dlg.vst, nkPaymentLine, 1)[2], QStringLiteral("50,00 "));
    // The fund's row appears but gets nothing, as the 20 is used up by 50 for service 1 and -30
    // for service 2.
    EXPECT_EQ(RowAmounts(dlg.vst, nkPaymentLine, 3)[2], QStringLiteral("0,00 "));
    // The total now includes the fund's 15: 85 - 20 - 20 = 45.
    EXPECT_EQ(RowAmounts(dlg.vst, nkStatementTotal, -1),
              (QStringList{QStringLiteral("85,00 "), QStringLiteral("20,00 "), QStringLiteral("20,00 "),
                           QStringLiteral("45,00 ")}));

    dlg.btnOK->click();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_TRUE(Messages.empty());
    // The result handed back still adds up to the payment of 20, the negative part included.
    EXPECT_DOUBLE_EQ(SumAmounts(dlg.Split), 20.0);
}

} // namespace
