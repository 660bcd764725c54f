// The chart of accounts and the double-entry purposes as a user drives
// them: an account created, renumbered after the question and deleted; a
// purpose saved with two posting rules; the database checked after each
// step. Both registers, and a purpose's lists, show whole on a laptop.

#include "bookkeeping/AccountsDlg.h"
#include "bookkeeping/AccountPlanDlg.h"
#include "bookkeeping/ChartAccountsDlg.h"
#include "bookkeeping/PurposesDlg.h"
#include "core/ui/TabDialog.h"
#include "db/TableAccess.h"
#include "tests/support/AgendaFixture.h"
#include "tests/support/CutCells.h"
#include "tests/support/ModalDialog.h"
#include "tests/support/ProgramLook.h"
#include "tests/support/Screenshot.h"
#include "tests/support/ServiceRows.h"
#include "tests/support/ShowsWhole.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>

namespace {

// Drives the account and purpose editors against a database with the double-entry schema. A test
// works through the editors' own actions and buttons, then reads the tables afresh. Dialogs opened
// modally are handled by a function registered beforehand.
class DoubleEntryDialogs : public TAgendaTest {
protected:
    void SetUp() override
    {
        // The base class comes first because it prepares the Db that is replaced below.
        TAgendaTest::SetUp();
        // The old database is let go before the new one is made. Assignment alone would construct
        // the second while the first still exists.
        Db.reset();
        Db = std::make_unique<TTestDatabase>(TTestDatabase::Schema::DoubleEntry);
        // A program-wide flag, so TearDown clears it again before the base class cleans up.
        AccountsUpdatedTo2008 = true;
    }
    void TearDown() override
    {
        AccountsUpdatedTo2008 = false;
        TAgendaTest::TearDown();
    }

    // The result points into the list passed in. With StoredAccounts() as the argument, that list
    // lives until the end of the full expression, so read the field at once and do not keep the
    // pointer.
    static const TAccountRec *Find(const std::vector<TAccountRec> &accounts, int32_t id)
    {
        for (const TAccountRec &account : accounts)
            if (account.AccountId == id)
                return &account;
        return nullptr;
    }
    // Reads the table anew on each call, so a check sees what was written and not what an editor
    // still holds.
    static std::vector<TAccountRec> StoredAccounts()
    {
        std::vector<TAccountRec> accounts;
        GetAccounts(&accounts);
        return accounts;
    }
    // A purpose stored last among those of its voucher type.
    static TPurposeRec StoreDPurpose(int32_t voucherTypeId, const QString &name)
    {
        TPurposeRec purpose;
        // NullId asks for a new number. InsertDPurpose puts it into the record, and callers use
        // the returned PurposeId to add rules and to find the row.
        purpose.PurposeId = NullId;
        purpose.VoucherTypeId = voucherTypeId;
        purpose.Name = name;
        purpose.Sequence = 50;
        InsertDPurpose(TCommitted(), purpose);
        return purpose;
    }
    // Shows an editor as a window of its own, without the TTabDialog that holds it in the modal
    // tests; Activate() is therefore called by hand. The window is made active because the tests
    // check and move the keyboard focus.
    template <class TDlg> static void Show(TDlg &dlg, int width, int height)
    {
        dlg.resize(width, height);
        dlg.show();
        QApplication::setActiveWindow(&dlg);
        dlg.Activate();
    }
};

TEST_F(DoubleEntryDialogs, AccountIsCreatedRenumberedAndDeleted)
{
    TdlgAccounts dlg;
    Show(dlg, 900, 520);
    // 211000 is a protected account: it can be selected, but not edited.
    const TTreeNode cash = dlg.vst->FindNode(nkProtectedAccount, 211000);
    ASSERT_NE(cash, NoNode);
    dlg.vst->Select(cash);
    EXPECT_FALSE(dlg.actnEdit->isEnabled());

    // A new cost account: the only type offered is chosen, the activity shown.
    dlg.actnNew->trigger();
    // The first digit already decides the types on offer: with 5 there is a single one, the cost
    // account.
    dlg.edAccountId->setText(QStringLiteral("5"));
    EXPECT_EQ(dlg.cboxAccountType->count(), 1);
    EXPECT_EQ(dlg.cboxAccountType->currentText(), QStringLiteral("Nákladový  (Výsledkový)"));
    EXPECT_TRUE(dlg.cboxIsTaxable->isVisibleTo(dlg.pnlForm));
    // The list of accounts refuses 221xxx numbers, and the editor stays open with its contents, so
    // the same new account can go on as 518000.
    dlg.edAccountId->setText(QStringLiteral("221500"));
    dlg.edName->setText(QStringLiteral("Iná banka"));
    dlg.cboxAccountType->setCurrentIndex(0);
    dlg.btnOK->click();
    ASSERT_EQ(Messages.size(), 1u);
    EXPECT_EQ(Messages[0].Text, QStringLiteral("Chybná hodnota v políčku:  <Číslo>   \r\n\n"
                                               "Účty '221xxx' možno vytvoriť len v dialógu Bankové účty.   "));
    dlg.edAccountId->setText(QStringLiteral("518000"));
    dlg.edName->setText(QStringLiteral("Ostatné služby"));
    dlg.btnOK->click();
    // Still one message, the refusal from before: storing 518000 raised none.
    ASSERT_EQ(Messages.size(), 1u);
    ASSERT_NE(Find(StoredAccounts(), 518000), nullptr);
    EXPECT_EQ(Find(StoredAccounts(), 518000)->AccountType, 3);
    EXPECT_EQ(dlg.vst->Text(dlg.vst->FindNode(nkAccount, 518000), 2), QStringLiteral("N"));
    // A rule that debits the new account. InsertAccountPlan fills in AccountPlanId, by which the
    // rule is read back and deleted later.
    TAccountPlanRec plan{NullId, 7, QStringLiteral("Služby"), 518000, 324300};
    InsertAccountPlan(TCommitted(), plan);

    // Renumbered: No keeps the editor, Yes moves the posting rule along.
    dlg.actnEdit->trigger();
    dlg.edAccountId->setText(QStringLiteral("518100"));
    // The reply given to the next question. It stays in force until it is changed.
    Answer = TMsgResult::No;
    dlg.btnOK->click();
    ASSERT_EQ(Messages.size(), 2u);
    EXPECT_EQ(Messages[1].Caption, QStringLiteral("Varovanie"));
    // No is the default button, so pressing Enter without reading does not renumber.
    EXPECT_EQ(Messages[1].DefaultButton, TMsgResult::No);
    EXPECT_TRUE(dlg.Modified);
    EXPECT_TRUE(dlg.edAccountId->hasFocus());
    EXPECT_NE(Find(StoredAccounts(), 518000), nullptr);
    Answer = TMsgResult::Yes;
    // The question comes a second time and is the third message. Yes stores 518100, leaves no
    // 518000 behind and carries the rule's debit account along.
    dlg.btnOK->click();
    EXPECT_FALSE(dlg.Modified);
    EXPECT_EQ(Find(StoredAccounts(), 518000), nullptr);
    ASSERT_NE(Find(StoredAccounts(), 518100), nullptr);
    EXPECT_EQ(ReadValue(QStringLiteral("select DebitAccId from AccountPlans where AccountPlanId = :Id"),
                        {{QStringLiteral("Id"), plan.AccountPlanId}})
                  .toInt(),
              518100);
    SaveScreenshot(dlg, "accounts.png");

    // Used by the posting rule: kept; unused: deleted.
    dlg.vst->setFocus();
    // The list gets the focus first and the actions are then brought up to date, so that the state
    // of Delete is read for the selected account.
    dlg.UpdateControls();
    ASSERT_TRUE(dlg.actnDelete->isEnabled());
    dlg.actnDelete->trigger();
    // Five by now: the refused 221500, the renumbering question twice, the question before
    // deleting and the notice that the account is in use. Confirming with Yes therefore does not
    // delete a used account.
    ASSERT_EQ(Messages.size(), 5u);
    EXPECT_EQ(Messages[3].Text,
              QStringLiteral("Naozaj chcete vymazať tento účet?   \r\n\n    518100  -  Ostatné služby   "));
    EXPECT_EQ(Messages[4].Text, QStringLiteral("Tento účet sa používa:   \r\n\n    Účtovné položky"));
    EXPECT_NE(Find(StoredAccounts(), 518100), nullptr);
    // The rule is removed directly in the database, so the second attempt finds no use and the
    // account goes.
    ExecInTx(TCommitted(), QStringLiteral("delete from AccountPlans where AccountPlanId = :Id"),
             {{QStringLiteral("Id"), plan.AccountPlanId}});
    dlg.vst->setFocus();
    dlg.actnDelete->trigger();
    EXPECT_EQ(Find(StoredAccounts(), 518100), nullptr);
}

TEST_F(DoubleEntryDialogs, PurposeIsSavedWithTwoPostingRules)
{
    const TServiceRec water = AService(1, QStringLiteral("Voda"), 1);
    // The plan editor refuses accounts that the chart lacks, so 648000 has to exist before the
    // rules below name it.
    InsertAccount(TCommitted(), {648000, QStringLiteral("Iné výnosy"), 4, false, 0, -1});
    TdlgPurposes dlg(TBookkeeping::DoubleEntry);
    Show(dlg, 900, 620);

    // The internal income lists the common purposes it serves, read-only.
    const TTreeNode internal = dlg.vst->FindNode(nkVoucherType, 5);
    ASSERT_NE(internal, NoNode);
    std::vector<int32_t> common;
    // The numbers are collected in display order and compared as a list, so the order counts as
    // well as the selection.
    for (TTreeNode child : dlg.vst->Children(internal)) {
        EXPECT_EQ(dlg.vst->Data(child).Kind, nkFixedPurpose);
        common.push_back(dlg.vst->Data(child).Id);
    }
    EXPECT_EQ(common, (std::vector<int32_t>{2, 3, 7, 8, 9, 10}));
    const TTreeNode cashIncome = dlg.vst->FindNode(nkVoucherType, 3);
    EXPECT_EQ(dlg.vst->Text(dlg.vst->Children(cashIncome).back(), 0), QStringLiteral("Prevod z bankového účtu"));

    // A cash income purpose: the first plan's debit is the cash desk.
    dlg.vst->Select(cashIncome);
    // A new purpose takes the voucher type of the selected row, here type 3, the cash income.
    dlg.actnNew->trigger();
    EXPECT_EQ(dlg.cboxGroup->currentText(), QStringLiteral("Pokladničný doklad - príjem"));
    dlg.edName->setText(QStringLiteral("Nájom"));
    TTreeModel *services = dlg.vstServices->Model();
    // The service is ticked through the model, with the role a click on its check box would set.
    services->setData(services->IndexOf(dlg.vstServices->FindNode(nkService, water.ServiceId)), Qt::Checked,
                      Qt::CheckStateRole);
    // Registered before the action is triggered: trigger() does not return until the modal plan
    // editor has been closed, so this function has to fill it in and press OK.
    OnNextModal([](TdlgAccountPlan *plan) {
        EXPECT_EQ(plan->edName->text(), QStringLiteral("Nájom"));
        EXPECT_EQ(plan->edDebitAccId->text(), QStringLiteral("211000"));
        EXPECT_TRUE(plan->edDebitAccId->isReadOnly());
        plan->edCreditAccId->setText(QStringLiteral("648000"));
        plan->btnOK->click();
    });
    dlg.actnNewAccountPlan->trigger();
    // With a first plan present the debit side is free, so the second rule may name 315100.
    OnNextModal([](TdlgAccountPlan *plan) {
        EXPECT_FALSE(plan->edDebitAccId->isReadOnly());
        plan->edName->setText(QStringLiteral("Zálohy"));
        plan->edDebitAccId->setText(QStringLiteral("315100"));
        plan->edCreditAccId->setText(QStringLiteral("648000"));
        plan->btnOK->click();
    });
    dlg.actnNewAccountPlan->trigger();
    // The two plans are held by the dialog so far; its own OK writes them together with the
    // purpose.
    EXPECT_EQ(dlg.Plans.size(), 2u);
    SaveScreenshot(dlg, "dpurposes.png");
    dlg.btnOK->click();
    EXPECT_TRUE(Messages.empty());

    std::vector<TPurposeRec> purposes;
    GetDPurposes(&purposes);
    // Points into purposes, which must therefore stay unchanged for as long as rent is used, down
    // to the last check.
    const TPurposeRec *rent = nullptr;
    for (const TPurposeRec &p : purposes)
        if (p.Name == QStringLiteral("Nájom"))
            rent = &p;
    ASSERT_NE(rent, nullptr);
    EXPECT_EQ(rent->VoucherTypeId, 3);
    std::vector<TAccountPlanRec> plans;
    GetAccountPlans(&plans);
    std::vector<std::pair<int32_t, int32_t>> stored;
    for (const TAccountPlanRec &p : plans)
        if (p.PurposeId == rent->PurposeId)
            stored.emplace_back(p.DebitAccId, p.CreditAccId);
    // The fixed cash account is stored as -1 and not as 211000. The list turns it back into the
    // number when it shows the first rule's accounts.
    EXPECT_EQ(stored, (std::vector<std::pair<int32_t, int32_t>>{{-1, 648000}, {315100, 648000}}));
    EXPECT_EQ(dlg.vst->Text(dlg.vst->FindNode(nkPurpose, rent->PurposeId), 1), QStringLiteral("211000   648000 ~"));

    // Cancel drops every change of the plans.
    dlg.actnEdit->trigger();
    // The modal plan editors had taken the activation, and the rules' list needs an active window
    // to get the focus.
    QApplication::setActiveWindow(&dlg);
    dlg.vstAccountPlans->setFocus();
    dlg.vstAccountPlans->Select(dlg.vstAccountPlans->FindNodeByIndex(nkAccountPlan, 1));
    dlg.UpdateControls();
    ASSERT_TRUE(dlg.actnDeleteAccountPlan->isEnabled());
    dlg.actnDeleteAccountPlan->trigger();
    // The dialog's copy shrinks from two plans to one. After Cancel the table still has two, which
    // is counted in freshly read plans.
    EXPECT_EQ(dlg.Plans.size(), 1u);
    dlg.btnCancel->click();
    GetAccountPlans(&plans);
    EXPECT_EQ(std::count_if(plans.begin(), plans.end(),
                            [&](const TAccountPlanRec &p) { return p.PurposeId == rent->PurposeId; }),
              2);
}

TEST_F(DoubleEntryDialogs, AccountTakenFromTheChartCannotBeABankAccount)
{
    // The start row: the chart account, else its group, else its class.
    const std::vector<TAccountClassRec> classes{{200, QStringLiteral("Finančné účty")}};
    // A small chart in which 220 is a group and 221 an account. 221 is found itself; 225 falls
    // back to its group 220; 231 has no group 230 and falls back to class 200; 931 has not even a
    // class and gives no row.
    const std::vector<TAccountRec> chart{{220, QStringLiteral("Účty v bankách"), 0, false, 0, 0},
                                         {221, QStringLiteral("Bankové účty"), 1, false, 0, 0}};
    EXPECT_EQ(ChartStartRow(221, classes, chart), (TNodeData{nkAccount, 221, 0}));
    EXPECT_EQ(ChartStartRow(225, classes, chart), (TNodeData{nkChartGroup, 220, 0}));
    EXPECT_EQ(ChartStartRow(231, classes, chart), (TNodeData{nkAccountClass, 200, 0}));
    EXPECT_EQ(ChartStartRow(931, classes, chart).Kind, nkNone);

    TdlgAccounts dlg;
    Show(dlg, 900, 520);
    dlg.actnNew->trigger();
    dlg.edAccountId->setText(QStringLiteral("221"));
    // The function receives the outer dialog, and the chart is looked up inside it. The second
    // argument makes sure that it answers the dialog holding the chart and not another one.
    OnNextModal(
        [](TTabDialog *d) {
            auto *chartDlg = d->findChild<TdlgChartAccounts *>();
            EXPECT_EQ(chartDlg->vst->Data(chartDlg->vst->Selected()).Id, 221);
            // Ctrl+Enter presses "Vybrať", the dialog's default button.
            QApplication::setActiveWindow(d);
            // The key is sent to the list, where a user would be after choosing a row, and must
            // still reach the default button.
            chartDlg->vst->setFocus();
            QTest::keyClick(chartDlg->vst, Qt::Key_Return, Qt::ControlModifier);
            EXPECT_EQ(d->result(), QDialog::Accepted);
        },
        DialogHolding<TdlgChartAccounts>());
    dlg.btnChartAccounts->click();
    // The chart's three digits are filled up to a six-digit number, 221 to 221000, and the account
    // type comes along.
    EXPECT_EQ(dlg.edAccountId->text(), QStringLiteral("221000"));
    EXPECT_EQ(dlg.cboxAccountType->currentText(), QStringLiteral("Aktívny  (Súvahový)"));
    // Taking the number from the chart does not get round the rule for typed ones: 221000 is
    // refused and the editor stays open.
    dlg.btnOK->click();
    ASSERT_EQ(Messages.size(), 1u);
    EXPECT_TRUE(Messages[0].Text.contains(QStringLiteral("Účty '221xxx' možno vytvoriť len v dialógu Bankové účty.")));
    EXPECT_TRUE(dlg.Modified);
}

TEST_F(DoubleEntryDialogs, PlanAccountIsPickedFromTheChartPreselectedByTheTypedDigits)
{
    // A plan without accounts: both sides are -1, so the two edits are filled by the test.
    TdlgAccountPlan plan({-1, 7, QStringLiteral("Storno"), -1, -1}, false, 7);
    // Three digits count as the beginning of a number: 315 stands for 315000, and the selection
    // goes to the next account that exists, 315100.
    plan.edDebitAccId->setText(QStringLiteral("315"));
    OnNextModal(
        [](TTabDialog *d) {
            auto *accounts = d->findChild<TdlgAccounts *>();
            EXPECT_TRUE(accounts->btnChoose->isVisibleTo(d));
            // The first account from 315000 on.
            EXPECT_EQ(accounts->SelectedKey.Id, 315100);
            accounts->btnChoose->click();
        },
        DialogHolding<TdlgAccounts>());
    // Opens the accounts modally and returns once the function above has chosen one; the number is
    // then in the edit that was passed.
    plan.PickAccount(plan.edDebitAccId);
    EXPECT_EQ(plan.edDebitAccId->text(), QStringLiteral("315100"));

    // A refused account: focused, with the chart's message.
    plan.edCreditAccId->setText(QStringLiteral("221000"));
    // The debit 315100 passes, so the message names the other side, "Dal". The result stays 0,
    // meaning that the plan was not accepted.
    plan.btnOKClick();
    ASSERT_EQ(Messages.size(), 1u);
    EXPECT_EQ(Messages[0].Text, QStringLiteral("Chybná hodnota v políčku:  <Dal>   \r\n\n"
                                               "Tento účet nie je v účtovom rozvrhu.   \r\n\n"
                                               "Vytvorte si ho alebo zadajte iný.   "));
    EXPECT_EQ(plan.result(), 0);
}

} // namespace

namespace {

// The registers open as large as their tool bars and editors need on a
// laptop's screen: no button behind the tool bar's extension button, no
// name cut.
TEST_F(DoubleEntryDialogs, TheRegistersShowWholeOnALaptop)
{
    const TProgramLook look; // the tool bars' icons take room
    // The longest names an account and a purpose hold (50 and 35 characters).
    TAccountRec account{518100, QStringLiteral("Ostatné služby - správa, údržba a opravy spol. čas"), 3, false, 0, -1};
    // Guards the test's own text: if someone shortens the name, the check for cut cells would no
    // longer cover the longest case. An accented letter counts as one character.
    ASSERT_EQ(account.Name.size(), 50);
    InsertAccount(TCommitted(), account);
    const TPurposeRec purpose = StoreDPurpose(10, QStringLiteral("Opravy a údržba spoločných častí A1"));
    ASSERT_EQ(purpose.Name.size(), 35);
    // The caption finds the modal dialog that open() brings up, and the picture names the
    // screenshot and the failing case.
    const struct {
        const char *picture;
        QString caption;
        std::function<void()> open;
    } registers[] = {
        {"accounts-on-laptop.png", QStringLiteral("Účtový rozvrh"), [] { ShowAccounts(nullptr, false, -1); }},
        {"purposes-on-laptop.png", QStringLiteral("Účtovné položky"),
         [] { ShowPurposes(nullptr, TBookkeeping::DoubleEntry); }},
    };
    for (const auto &r : registers) {
        SCOPED_TRACE(r.picture);
        OnNextModal(
            [&](TTabDialog *dialog) {
                // The laptop's area stands in for the real screen, so the result does not depend
                // on the machine. Pending events are then processed, because the layout has to
                // settle before anything is measured.
                dialog->FitTo(QRect(QPoint(0, 0), KLaptopArea));
                QCoreApplication::processEvents();
                ExpectShowsWhole(*dialog);
                // Every name whole: the names' column takes the free width.
                const auto *list = dialog->findChild<TTreeList *>(QStringLiteral("vst"));
                ASSERT_NE(list, nullptr);
                // The cut cells are joined into one text and compared with an empty one, so a
                // failure prints which cells are cut.
                EXPECT_EQ(CutCells(*list).join(u'\n'), QString());
                SaveScreenshot(*dialog, QLatin1String(r.picture));
                // Ends the modal loop; without it r.open() below would not return.
                dialog->reject();
            },
            DialogTitled(r.caption));
        r.open();
    }
}

// "Účtovné položky" opens large enough for its lists: the purposes with
// their accounts whole, and once a purpose with three posting rules is
// chosen, the rules' list shows all of them and room for more, each column
// whole ("Účet D" too), and the rules' buttons in view; the services' list
// shows several rows. The dialog need not grow for it.
TEST_F(DoubleEntryDialogs, APurposesListsShowWholeOnALaptop)
{
    const TProgramLook look; // the tool bars' icons take room
    for (int i = 1; i <= 4; ++i)
        AService(1, QStringLiteral("Služba %1").arg(i), i);
    const TPurposeRec purpose = StoreDPurpose(5, QStringLiteral("Opravy a údržba spoločných častí A1"));
    // The first element names the pair type, and the bare braces after it take it over.
    for (const auto &[debit, credit] : {std::pair{326000, 647000}, {412000, 656000}, {315100, 324300}}) {
        TAccountPlanRec plan{NullId, purpose.PurposeId, purpose.Name, debit, credit};
        InsertAccountPlan(TCommitted(), plan);
    }
    OnNextModal(
        [&](TTabDialog *dialog) {
            auto *tab = dialog->findChild<TdlgPurposes *>();
            dialog->FitTo(QRect(QPoint(0, 0), KLaptopArea));
            QCoreApplication::processEvents();
            // Taken before a purpose is chosen, so the check below can tell whether showing the
            // purpose's editor made the dialog grow.
            const QSize opened = dialog->size();
            SaveScreenshot(*dialog, QStringLiteral("dpurposes-opened.png"));
            tab->vst->Select(tab->vst->FindNode(nkPurpose, purpose.PurposeId));
            QCoreApplication::processEvents();
            ASSERT_TRUE(tab->grpbxPurpose->isVisible());
            SaveScreenshot(*dialog, QStringLiteral("dpurposes-purpose.png"));
            EXPECT_EQ(dialog->size(), opened);
            ExpectShowsWhole(*dialog);
            const auto *rulesBar = dialog->findChild<QToolBar *>(QStringLiteral("tbarAccountPlans"));
            ASSERT_NE(rulesBar, nullptr);
            // The editor's rectangle in the dialog's coordinates. The buttons are mapped to the
            // same coordinates, otherwise contains() would compare positions from different
            // origins.
            const QRect editor(tab->grpbxPurpose->mapTo(dialog, QPoint(0, 0)), tab->grpbxPurpose->size());
            for (QAction *action : rulesBar->actions()) {
                // A tool bar hides the buttons it has no room for behind its extension button, so
                // a button that is not visible means the bar is too narrow.
                const QWidget *button = rulesBar->widgetForAction(action);
                EXPECT_TRUE(button->isVisible()) << action->text().toStdString();
                EXPECT_TRUE(editor.contains(QRect(button->mapTo(dialog, QPoint(0, 0)), button->size())))
                    << action->text().toStdString();
            }
            // Five rows each: the three posting rules leave room for two more, and the four
            // services fit with one to spare.
            const struct {
                TTreeList *List;
                int Rows; // shown whole at least
            } lists[] = {{tab->vst, 5}, {tab->vstAccountPlans, 5}, {tab->vstServices, 5}};
            for (const auto &l : lists) {
                SCOPED_TRACE(l.List->objectName().toStdString());
                EXPECT_EQ(CutCells(*l.List).join(u'\n'), QString());
                EXPECT_EQ(CellsOutOfView(*l.List).join(u'\n'), QString());
                // The height of the first row serves as the measure for the rest. It is checked to
                // be above zero, since a height of 0 would let the comparison below pass for a
                // list of any size.
                const int rowHeight = l.List->visualRect(l.List->Model()->IndexOf(l.List->First())).height();
                ASSERT_GT(rowHeight, 0);
                EXPECT_GE(l.List->viewport()->height(), l.Rows * rowHeight);
            }
            // The rules are listed in the order they were stored, so the last row shows the credit
            // account of the third pair.
            EXPECT_EQ(tab->vstAccountPlans->Text(tab->vstAccountPlans->Last(), 2), QStringLiteral("324300"));
            dialog->reject();
        },
        DialogHolding<TdlgPurposes>());
    // Runs the function registered above and returns after its reject().
    ShowPurposes(nullptr, TBookkeeping::DoubleEntry);
}

} // namespace
