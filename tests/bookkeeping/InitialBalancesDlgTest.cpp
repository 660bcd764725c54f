// The initial balances dialogs as a user drives them: balances typed into
// the small editors by Enter, double click and the services' boxes, the
// totals and their difference, a refused write, a locked year, and the
// accounts of double entry kept until OK; the database checked after each
// step.

#include "bookkeeping/balances/InitialBalancesDlg.h"
#include "bookkeeping/balances/DInitBalanceDlg.h"
#include "bookkeeping/balances/DInitialBalancesDlg.h"
#include "bookkeeping/journal/BookEntriesTab.h"
#include "core/state/ClosingAccounts.h"
#include "core/ui/ComboHelpers.h"
#include "core/ui/EditAlign.h"
#include "core/ui/TreeList.h"
#include "db/Transaction.h"
#include "db/tables/Accounts.h"
#include "tests/support/AgendaFixture.h"
#include "tests/support/BankAccountRows.h"
#include "tests/support/BusyMachineWait.h"
#include "tests/support/ModalDialog.h"
#include "tests/support/OpenedYearScope.h"
#include "tests/support/Screenshot.h"
#include "tests/support/ServiceRows.h"
#include "tests/support/UserInput.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>

namespace {

// The next small editor gets the amount typed and OK (or Cancel for an
// empty text); its title is remembered.
void AnswerEditor(const QString &amount, QString *title = nullptr)
{
    // The handler is set before the action that opens the editor, because that action returns only
    // once the editor has closed. The amount is captured by value, while title points to a string
    // of the test, which has to live until the editor has been answered.
    OnNextModal([amount, title](TdlgInitBalance *editor) {
        // Read before the amount is looked at, so the title is known after a Cancel too.
        if (title)
            *title = editor->grpbxInitBalance->title();
        if (amount.isEmpty()) {
            editor->btnCancel->click();
            return;
        }
        TypeText(editor->edInitBalance, amount);
        editor->btnOK->click();
    });
}

// Returns after the editor opened by the key has been answered, so a test can check the tree and
// the database on the next line. The answer must be set up beforehand with AnswerEditor.
void PressEnter(TTreeList *tree, TTreeNode row)
{
    tree->Select(row);
    tree->setFocus();
    QTest::keyClick(tree, Qt::Key_Return);
}

void DoubleClick(TTreeList *tree, TTreeNode row)
{
    tree->Select(row);
    tree->setFocus();
    // The rectangle of the first column is in the coordinates of the viewport, which is why the
    // mouse events go to the viewport and not to the tree.
    const QRect rect = tree->visualRect(tree->Model()->IndexOf(row, 0));
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, rect.center());
    QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, rect.center());
    // The final release leaves the button up for the clicks that follow.
    QTest::mouseRelease(tree->viewport(), Qt::LeftButton, {}, rect.center());
}

// Ticks through the model's setData with the check role, as Qt's item delegate does for a click on
// the box. The state asked for may not be the state kept: a question answered No, a cancelled
// editor, a refused write or a locked year leaves the box as it was, so the tests read CheckState
// afterwards.
void ClickBox(TTreeList *tree, TTreeNode row, Qt::CheckState state)
{
    TTreeModel *model = tree->Model();
    model->setData(model->IndexOf(row), state, Qt::CheckStateRole);
}

// Runs action; a small editor it opens is closed and counted.
int EditorsOpenedBy(const std::function<void()> &action)
{
    int opened = 0;
    // The zero timer is armed before the action runs. If the action opens a modal dialog, the
    // dialog's own event loop fires the timer, which rejects it and so lets the action return; if
    // nothing opens, the timer is still waiting when the action is done. The result is therefore 0
    // or 1.
    QTimer::singleShot(0, [&opened] {
        if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
            ++opened;
            dialog->reject();
        }
    });
    action();
    // Fires the timer when no dialog did. It holds a reference to the local counter and must not
    // outlive this function.
    QCoreApplication::processEvents();
    return opened;
}

// Reads the services from the database again, so a test can tell what was written from what the
// dialog or its list merely shows. An unknown id gives -1.
double StoredServiceBalance(int32_t id)
{
    TServiceList services;
    GetServices(&services);
    for (const TServiceRec &s : services)
        if (s.ServiceId == id)
            return s.InitialBalance;
    return -1;
}

// The balance of a group is stored on its own and can differ from the sum of its services, so it
// has its own lookup. An unknown id gives -1.
double StoredGroupBalance(int32_t id)
{
    TServiceGroupList groups;
    GetServiceGroups(&groups);
    for (const TServiceGroupRec &g : groups)
        if (g.ServiceGroupId == id)
            return g.InitialBalance;
    return -1;
}

// Used with double entry, where the id is the account number itself, such as 211000 for the cash
// desk. An unknown id gives -1.
double StoredAccountBalance(int32_t id)
{
    std::vector<TAccountRec> accounts;
    GetAccounts(&accounts);
    for (const TAccountRec &a : accounts)
        if (a.AccountId == id)
            return a.InitialBalance;
    return -1;
}

// Fixture with two services in group 1, Heat and Water, and one in group 2, Fund, all without a
// balance at first. The tests compare three places that have to agree after an edit: the dialog's
// trees, the caller's list and the database.
class InitialBalancesDialog : public TAgendaTest {
protected:
    // The dialog gets the address of this list and writes accepted balances back into it. It is
    // declared before Dlg so that it outlives the dialog.
    TServiceList Services;
    TServiceRec Heat, Water, Fund;
    std::unique_ptr<TdlgInitialBalances> Dlg;

    void SetUp() override
    {
        TAgendaTest::SetUp();
        Heat = AService(1, QStringLiteral("Teplo"), 1);
        Water = AService(1, QStringLiteral("Voda"), 2);
        Fund = AService(2, QStringLiteral("Fond opráv"), 3);
    }
    void TearDown() override
    {
        // The dialog goes first, while the list and the base fixture it was opened on still exist.
        Dlg.reset();
        // Put back for the tests that follow, as the test of the hidden click turns it off.
        DbSettings.IsFirstYear = true;
        TAgendaTest::TearDown();
    }
    // Rows and settings a test needs have to be in place before this call, since the services are
    // read here and handed to the dialog.
    void Open(TBookkeeping mode)
    {
        GetServices(&Services);
        Dlg = std::make_unique<TdlgInitialBalances>(mode, &Services);
        Dlg->show();
        // A widget has the keyboard focus only in the active window, and the first test checks the
        // focus of the money tree.
        QApplication::setActiveWindow(Dlg.get());
    }
    // The kind is needed beside the id: the heading of the bank accounts and the transit row both
    // have the id -1, and the cash desk has 0.
    TTreeNode Money(TNodeKind kind, int32_t id) const { return Dlg->vstBankAccounts->FindNode(kind, id); }
    TTreeNode Service(const TServiceRec &service) const
    {
        return Dlg->vstServices->FindNode(nkService, service.ServiceId);
    }
    TTreeNode Group(int32_t id) const { return Dlg->vstServices->FindNode(nkServiceGroup, id); }
    QString ServiceAmount(const TServiceRec &service) const { return Dlg->vstServices->Text(Service(service), 1); }
    // Looks into the list handed to the dialog, not into the database, to show that the caller
    // sees the new balance without reading again.
    double ListBalance(const TServiceRec &service) const
    {
        for (const TServiceRec &s : Services)
            if (s.ServiceId == service.ServiceId)
                return s.InitialBalance;
        return -1;
    }
};

// One long run on a single dialog, where later steps build on earlier amounts: money of 9000 +
// 1000 = 10 000 against services of 4000 + 3500 + 2000 = 9500, then a group raised until both
// sides agree.
TEST_F(InitialBalancesDialog, BalancesAreTypedTotalledAndWrittenAtOnce)
{
    const TBankAccountRec bank =
        Stored(InsertBankAccount, NewBankAccount(QStringLiteral("2612345678"), QStringLiteral("0200"),
                                                 QStringLiteral("Bežný účet"), QStringLiteral("B-1")));
    Open(TBookkeeping::SingleEntry);
    TTreeList *money = Dlg->vstBankAccounts;
    ASSERT_EQ(money->NodeCount(), 4); // heading, the account, cash desk, transit; no internal vouchers
    EXPECT_EQ(money->Text(money->First(), 0), QStringLiteral("Bankové účty"));
    EXPECT_EQ(money->Text(Money(nkCashDesk, 0), 0), QStringLiteral("Pokladňa"));
    EXPECT_EQ(money->Text(Money(nkTransit, -1), 0), QStringLiteral("Priebežné položky"));
    // A service without a balance shows question marks and an empty box, which keeps it apart from
    // a balance of zero.
    EXPECT_EQ(ServiceAmount(Water), QStringLiteral("??? "));
    EXPECT_EQ(Dlg->vstServices->CheckState(Service(Water)), Qt::Unchecked);
    EXPECT_TRUE(money->hasFocus());

    // The money: the account by Enter, the cash desk by a double click.
    QString title;
    AnswerEditor(QStringLiteral("9000"), &title);
    PressEnter(money, Money(nkBankAccount, bank.BankAccountId));
    EXPECT_EQ(title, QStringLiteral("Bežný účet"));
    AnswerEditor(QStringLiteral("1000"), &title);
    DoubleClick(money, Money(nkCashDesk, 0));
    EXPECT_EQ(title, QStringLiteral("Pokladňa"));
    // The heading sums the bank accounts alone, 9000; the cash desk's 1000 joins in the total
    // below, 10 000.
    EXPECT_EQ(money->Text(money->First(), 1), QStringLiteral("9 000,00 "));
    EXPECT_EQ(Dlg->lbMoneyTotal->text(), QStringLiteral("10 000,00"));
    std::vector<TBankAccountRec> stored;
    GetBankAccounts(&stored);
    for (const TBankAccountRec &a : stored) {
        // The cash desk is stored among the bank accounts under the id 0. Both balances are in the
        // database already, with the dialog still open.
        if (a.BankAccountId == bank.BankAccountId || a.BankAccountId == 0) {
            EXPECT_DOUBLE_EQ(a.InitialBalance, a.BankAccountId == 0 ? 1000 : 9000);
        }
    }
    EXPECT_EQ(EditorsOpenedBy([&] { PressEnter(money, money->First()); }), 0); // the heading is not edited

    // The services by their boxes: the last one of a group of 0 fills it.
    AnswerEditor(QStringLiteral("4000"), &title);
    ClickBox(Dlg->vstServices, Service(Heat), Qt::Checked);
    EXPECT_EQ(title, QStringLiteral("Teplo"));
    // Group 1 stays at 0 after Heat's 4000, because Water still has no balance.
    EXPECT_DOUBLE_EQ(StoredGroupBalance(1), 0);
    AnswerEditor(QStringLiteral("3500"));
    ClickBox(Dlg->vstServices, Service(Water), Qt::Checked);
    AnswerEditor(QStringLiteral("2000"));
    ClickBox(Dlg->vstServices, Service(Fund), Qt::Checked);
    // Water was the last service of group 1 without a balance, so the group takes 4000 + 3500 =
    // 7500. Fund is alone in group 2 and fills it at once with 2000.
    EXPECT_DOUBLE_EQ(StoredGroupBalance(1), 7500);
    EXPECT_DOUBLE_EQ(StoredGroupBalance(2), 2000);
    EXPECT_DOUBLE_EQ(StoredServiceBalance(Water.ServiceId), 3500);
    EXPECT_DOUBLE_EQ(ListBalance(Water), 3500); // the caller's list
    EXPECT_EQ(Dlg->vstServices->CheckState(Service(Water)), Qt::Checked);
    EXPECT_EQ(Dlg->vstServices->Text(Group(1), 1), QStringLiteral("7 500,00 "));
    EXPECT_EQ(Dlg->lbServicesTotal->text(), QStringLiteral("9 500,00"));
    EXPECT_TRUE(Dlg->lbDifference->isVisible());
    // Money less services: 10 000 - 9500 = 500.
    EXPECT_EQ(Dlg->lbDifference->text(), QStringLiteral("500,00"));
    EXPECT_TRUE(Messages.empty());
    SaveScreenshot(*Dlg, QStringLiteral("initial-balances.png"));

    // Unticking and No keeps the balance; Yes clears it.
    Answer = TMsgResult::No;
    ClickBox(Dlg->vstServices, Service(Water), Qt::Unchecked);
    ASSERT_EQ(Messages.size(), 1u);
    EXPECT_EQ(Messages[0].Caption, QStringLiteral("Potvrdenie"));
    // No is the default button, so a hasty Enter keeps the balance.
    EXPECT_EQ(Messages[0].DefaultButton, TMsgResult::No);
    EXPECT_EQ(Messages[0].Text,
              QStringLiteral("Naozaj chcete vymazať zač. zostatok tejto služby?   \r\n\n    Voda   "));
    EXPECT_EQ(Dlg->vstServices->CheckState(Service(Water)), Qt::Checked);
    EXPECT_DOUBLE_EQ(StoredServiceBalance(Water.ServiceId), 3500);
    Answer = TMsgResult::Yes;
    ClickBox(Dlg->vstServices, Service(Water), Qt::Unchecked);
    EXPECT_EQ(Dlg->vstServices->CheckState(Service(Water)), Qt::Unchecked);
    // A cleared balance goes back to NullAmount, not to zero, in the database and in the caller's
    // list alike.
    EXPECT_EQ(StoredServiceBalance(Water.ServiceId), NullAmount);
    EXPECT_EQ(ListBalance(Water), NullAmount);
    EXPECT_EQ(ServiceAmount(Water), QStringLiteral("??? "));
    // Ticking and Cancel leaves the box empty.
    AnswerEditor(QString());
    ClickBox(Dlg->vstServices, Service(Water), Qt::Checked);
    EXPECT_EQ(Dlg->vstServices->CheckState(Service(Water)), Qt::Unchecked);

    // A group typed by a double click; equal sides hide the difference.
    AnswerEditor(QStringLiteral("8000"), &title);
    // The services' side adds up the groups, not the services: 8000 + 2000 = 10 000 equals the
    // money, although Heat and Fund alone would give 6000.
    DoubleClick(Dlg->vstServices, Group(1));
    EXPECT_EQ(title, QStringLiteral("Služby spojené s bývaním"));
    EXPECT_DOUBLE_EQ(StoredGroupBalance(1), 8000);
    EXPECT_FALSE(Dlg->lbDifference->isVisible());
    // Both messages are the questions asked on unticking; neither the cancelled editor nor the
    // typed group added one.
    EXPECT_EQ(Messages.size(), 2u);
}

// The heading of the bank accounts and the service groups stay open: the
// keys that close a row of a tree leave them expanded.
TEST_F(InitialBalancesDialog, TreesStayFullyExpanded)
{
    // Gives the heading a child row, so that there is something to close.
    Stored(InsertBankAccount, NewBankAccount(QStringLiteral("2612345678"), QStringLiteral("0200"),
                                             QStringLiteral("Bežný účet"), QStringLiteral("B-1")));
    Open(TBookkeeping::SingleEntry);
    const struct {
        TTreeList *Tree;
        TTreeNode Row;
    } rows[] = {
        {Dlg->vstBankAccounts, Money(nkBankAccounts, -1)}, {Dlg->vstServices, Group(1)}, {Dlg->vstServices, Group(2)}};
    for (const auto &r : rows) {
        ASSERT_NE(r.Row, NoNode);
        const QModelIndex index = r.Tree->Model()->IndexOf(r.Row, 0);
        // The rows are open from the start, before a key is pressed.
        EXPECT_TRUE(r.Tree->isExpanded(index));
        r.Tree->Select(r.Row);
        r.Tree->setFocus();
        // In Qt's tree view Left and Minus collapse the current row, while the asterisk expands it
        // with all that lies below. After each of them the row has to be open.
        for (int key : {Qt::Key_Left, Qt::Key_Minus, Qt::Key_Asterisk}) {
            QTest::keyClick(r.Tree, static_cast<Qt::Key>(key));
            EXPECT_TRUE(r.Tree->isExpanded(index)) << key;
        }
    }
}

// The starting balances are written first and the triggers created afterwards, so there are old
// values to return to: 250 for Heat and 300 for its group.
TEST_F(InitialBalancesDialog, RefusedWriteIsShownAndTheOldValueReturns)
{
    Open(TBookkeeping::SingleEntry);
    AnswerEditor(QStringLiteral("250"));
    ClickBox(Dlg->vstServices, Service(Heat), Qt::Checked);
    AnswerEditor(QStringLiteral("300"));
    PressEnter(Dlg->vstServices, Group(1));
    Db->Exec(QStringLiteral("create exception E_BALANCE 'balance refused'"));
    // Services and groups are updated in separate tables, and each of them needs its own trigger
    // to refuse both kinds of edit.
    for (const char *table : {"Services", "ServiceGroups"})
        Db->Exec(QStringLiteral("create trigger BU_REFUSE_%1 for %1 active before update as begin "
                                "exception E_BALANCE; end")
                     .arg(QLatin1String(table)));

    AnswerEditor(QStringLiteral("999"));
    PressEnter(Dlg->vstServices, Service(Heat));
    ASSERT_EQ(Messages.size(), 1u);
    EXPECT_EQ(Messages[0].Caption, QStringLiteral("Informácia"));
    // The text of the database exception has to reach the user inside the message.
    EXPECT_TRUE(Messages[0].Text.contains(QStringLiteral("balance refused")));
    // The tree and the caller's list both go back to 250; a list left at 999 would disagree with
    // the database.
    EXPECT_EQ(ServiceAmount(Heat), QStringLiteral("250,00 "));
    EXPECT_DOUBLE_EQ(ListBalance(Heat), 250);
    // A group's refused balance: the tree and the total show the old one.
    AnswerEditor(QStringLiteral("5000"));
    PressEnter(Dlg->vstServices, Group(1));
    ASSERT_EQ(Messages.size(), 2u);
    EXPECT_EQ(Dlg->vstServices->Text(Group(1), 1), QStringLiteral("300,00 "));
    // Group 2 has no balance, so the total equals the 300 of group 1 and not the refused 5000.
    EXPECT_EQ(Dlg->lbServicesTotal->text(), QStringLiteral("300,00"));
    EXPECT_DOUBLE_EQ(StoredGroupBalance(1), 300);
    // A service without a balance stays unticked after a refused first balance.
    AnswerEditor(QStringLiteral("100"));
    ClickBox(Dlg->vstServices, Service(Water), Qt::Checked);
    EXPECT_EQ(Messages.size(), 3u);
    EXPECT_EQ(Dlg->vstServices->CheckState(Service(Water)), Qt::Unchecked);
    EXPECT_EQ(ServiceAmount(Water), QStringLiteral("??? "));
    EXPECT_EQ(StoredServiceBalance(Water.ServiceId), NullAmount);
}

// Tries each way into an editor in a locked year: the actions, a double click, Enter and the box.
TEST_F(InitialBalancesDialog, LockedYearOffersNoEdit)
{
    IsLockedYear = true;
    Open(TBookkeeping::SingleEntry);
    TTreeList *money = Dlg->vstBankAccounts;
    money->Select(Money(nkCashDesk, 0));
    // Called directly, so the state of the actions is checked for the selected row without waiting
    // for the application to refresh it.
    Dlg->UpdateActions();
    EXPECT_FALSE(Dlg->actnEditBankInitBalance->isEnabled());
    EXPECT_FALSE(Dlg->actnEditServiceInitBalance->isEnabled());
    EXPECT_TRUE(Dlg->vstServices->IsReadOnly());
    EXPECT_EQ(EditorsOpenedBy([&] { DoubleClick(money, Money(nkCashDesk, 0)); }), 0);
    EXPECT_EQ(EditorsOpenedBy([&] { PressEnter(Dlg->vstServices, Service(Heat)); }), 0);
    // The box is set through the model, past the disabled actions, so the refusal has to hold
    // there too. No answer is set up, as no editor may open.
    ClickBox(Dlg->vstServices, Service(Heat), Qt::Checked);
    EXPECT_EQ(Dlg->vstServices->CheckState(Service(Heat)), Qt::Unchecked);
    EXPECT_EQ(StoredServiceBalance(Heat.ServiceId), NullAmount);
}

// The click shows its sums only with Shift, Ctrl and Alt held together and only after the first
// year; Shift alone does nothing, and in the first year a message says that the function is not
// available yet.
TEST_F(InitialBalancesDialog, HiddenClickTellsTheShareOfTheAllocatedServices)
{
    Open(TBookkeeping::SingleEntry);
    AnswerEditor(QStringLiteral("1000"));
    PressEnter(Dlg->vstBankAccounts, Money(nkCashDesk, 0));
    const Qt::KeyboardModifiers keys = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;
    const QPoint background(Dlg->width() - 5, Dlg->height() - 5);
    QTest::mouseClick(Dlg.get(), Qt::LeftButton, Qt::ShiftModifier, background);
    EXPECT_TRUE(Messages.empty());
    QTest::mouseClick(Dlg.get(), Qt::LeftButton, keys, background);
    ASSERT_EQ(Messages.size(), 1u);
    EXPECT_EQ(Messages[0].Text, QStringLiteral("Táto funkcia je prístupná až po uzávierke."));
    DbSettings.IsFirstYear = false;
    QTest::mouseClick(Dlg.get(), Qt::LeftButton, keys, background);
    ASSERT_EQ(Messages.size(), 2u);
    EXPECT_EQ(Messages[1].Caption, QStringLiteral("Informácia"));
    EXPECT_EQ(Messages[1].Icon, TMsgIcon::Information);
    // The cash desk holds 1000 and no service has a balance, so the allocated services have 0 and
    // the remaining 1000 - 0 = 1000 falls to the others. Missing balances count as zero here.
    EXPECT_EQ(Messages[1].Text, QStringLiteral("Súčet začiatočných zostatkov k 1.1.2011:   \r\n\n"
                                               "  - u rozúčtovávaných služieb:       0,00   \r\n"
                                               "  - u nerozúčtovávaných služieb:   1 000,00   "));
}

// Runs the plain editor and the one for accounts through the same inputs, since the second derives
// from the first and has to check and round in the same way.
TEST(InitBalanceEditors, AmountIsCheckedAndRoundedToCents)
{
    struct Case {
        const char *Typed;
        bool Accepted;
        double Stored;
    };
    // A half cent goes up, 10,005 to 10.01; blanks around the number are ignored and a minus is
    // allowed. Zero is a valid balance, while an empty text is refused like a text with letters.
    for (const Case &c : {Case{"10,005", true, 10.01}, Case{" -1500,5 ", true, -1500.5}, Case{"0", true, 0},
                          Case{"", false, 0}, Case{"12a", false, 0}}) {
        SCOPED_TRACE(c.Typed);
        std::vector<TMessageRequest> messages;
        // These tests have no fixture that gathers messages, so the hook collects them and answers
        // OK.
        TScopedMessageHook hook([&](const TMessageRequest &r) {
            messages.push_back(r);
            return TMsgResult::OK;
        });
        // The fifth field is the balance: 5, the same as in the plain editor, so both have to open
        // with 5,00.
        TAccountRec account{324000, QStringLiteral("Prijaté zálohy"), 2, false, 5, -1};
        TdlgInitBalance single;
        single.InitialBalance = 5;
        TdlgDInitBalance dual(account);
        // The cast gives both entries one type, which the braced list needs for the loop.
        for (TdlgInitBalance *dlg : {&single, static_cast<TdlgInitBalance *>(&dual)}) {
            dlg->show();
            EXPECT_EQ(dlg->edInitBalance->text(), QStringLiteral("5,00"));
            dlg->edInitBalance->setText(QString::fromUtf8(c.Typed));
            dlg->btnOK->click();
            // The editors are shown and not executed, so the click returns at once and the result
            // can be read here. After a refusal it is still not Accepted.
            EXPECT_EQ(dlg->result() == QDialog::Accepted, c.Accepted);
        }
        if (c.Accepted) {
            EXPECT_DOUBLE_EQ(single.InitialBalance, c.Stored);
            EXPECT_DOUBLE_EQ(dual.Account.InitialBalance, c.Stored);
            EXPECT_TRUE(messages.empty());
            continue;
        }
        // One message from each editor, in the order of the loop; they differ in the name of the
        // field.
        ASSERT_EQ(messages.size(), 2u);
        EXPECT_EQ(messages[0].Caption, QStringLiteral("Zápis zamietnutý"));
        EXPECT_EQ(messages[0].Text,
                  QStringLiteral("Chybná hodnota v políčku:  <Zač. zostatok>   \r\n\nZadajte číslo.   "));
        EXPECT_EQ(messages[1].Text,
                  QStringLiteral("Chybná hodnota v políčku:  <Začiatočný zostatok účtu>   \r\n\nZadajte číslo.   "));
        // A refusal leaves the editor open for another try and the old balance of 5 in place.
        EXPECT_TRUE(single.isVisible());
        EXPECT_DOUBLE_EQ(single.InitialBalance, 5);
    }
}

TEST(InitBalanceEditors, BalanceLongerThanTheEditSurvivesShowAndOk)
{
    TdlgInitBalance dlg;
    dlg.InitialBalance = 1234567890123.45;
    dlg.show();
    // The text has to arrive whole, all 16 characters. If the field cut it, pressing OK would read
    // back a smaller amount although nobody had typed anything.
    EXPECT_EQ(dlg.edInitBalance->text(), QStringLiteral("1234567890123,45"));
    dlg.btnOK->click();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_DOUBLE_EQ(dlg.InitialBalance, 1234567890123.45);
}

// Both editors name the currency of the opened year: crowns up to 2008,
// euros from 2009 on.
TEST(InitBalanceEditors, CurrencyIsThatOfTheOpenedYear)
{
    // The years 2008 and 2009 stand on the two sides of the change; 2007 and 2011 lie further from
    // it.
    const struct {
        int Year;
        QString Symbol;
    } cases[] = {{2007, QStringLiteral("Sk")},
                 {2008, QStringLiteral("Sk")},
                 {2009, QStringLiteral("€")},
                 {2011, QStringLiteral("€")}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Year);
        // Needs a name: an unnamed object would be gone at the end of the statement, before the
        // editors are created. Being set up first, it covers their whole life in this round of the
        // loop.
        const TOpenedYear year(c.Year);
        TdlgInitBalance single;
        single.InitialBalance = 1000;
        TdlgDInitBalance dual(TAccountRec{211000, QStringLiteral("Pokladnica"), 1, false, 1000, -1});
        for (TdlgInitBalance *dlg : {&single, static_cast<TdlgInitBalance *>(&dual)}) {
            dlg->show();
            EXPECT_EQ(dlg->lbCurrency->text(), c.Symbol);
            // The edit shows the amount without a gap between thousands, unlike the trees, which
            // show 1 000,00.
            EXPECT_EQ(dlg->edInitBalance->text(), QStringLiteral("1000,00"));
        }
    }
}

// The same services on the schema of double entry, with the closing accounts switched on. The
// inherited Dlg shows money and services, while DDlg shows the accounts and keeps its edits until
// OK.
class DoubleEntryBalancesDialogs : public InitialBalancesDialog {
protected:
    TTestDatabase::Schema DbSchema() const override { return TTestDatabase::Schema::DoubleEntry; }
    void SetUp() override
    {
        InitialBalancesDialog::SetUp();
        SetClosingAccounts(true);
    }
    void TearDown() override
    {
        DDlg.reset();
        // The switch is set through a free function and not held in the fixture, so it is turned
        // off again for the tests that follow.
        SetClosingAccounts(false);
        InitialBalancesDialog::TearDown();
    }
    std::unique_ptr<TdlgDInitialBalances> DDlg;

    void OpenAccounts()
    {
        DDlg = std::make_unique<TdlgDInitialBalances>();
        DDlg->show();
        QApplication::setActiveWindow(DDlg.get());
    }
    // The opening account has a row kind of its own, so an id not found among the ordinary
    // accounts is looked up there. An id in neither gives NoNode.
    TTreeNode AccountRow(int32_t id) const
    {
        TTreeNode row = DDlg->vstAccounts->FindNode(nkAccount, id);
        return row != NoNode ? row : DDlg->vstAccounts->FindNode(nkOpeningAccount, id);
    }
    // Enter on the account's row, the amount typed into its editor; the
    // editor's title and entry remembered.
    void TypeAccount(int32_t id, const QString &amount, QStringList *shown = nullptr)
    {
        // The handler runs while PressEnter below is still waiting, so shown is filled by the time
        // the helper returns and the pointer has to stay valid only that long.
        OnNextModal([amount, shown](TdlgDInitBalance *editor) {
            if (shown)
                *shown = {editor->grpbxInitBalance->title(), editor->edDebitAccId->text(),
                          editor->edCreditAccId->text()};
            TypeText(editor->edInitBalance, amount);
            editor->btnOK->click();
        });
        PressEnter(DDlg->vstAccounts, AccountRow(id));
    }
};

// With double entry the cash desk's balance is stored in the account 211000, while the services
// keep their own tables.
TEST_F(DoubleEntryBalancesDialogs, MoneyAndServicesGoToTheAccountsAndServices)
{
    Open(TBookkeeping::DoubleEntry);
    EXPECT_EQ(Dlg->vstBankAccounts->Text(Money(nkTransit, -1), 0), QStringLiteral("Peniaze na ceste"));
    AnswerEditor(QStringLiteral("1000"));
    PressEnter(Dlg->vstBankAccounts, Money(nkCashDesk, 0));
    AnswerEditor(QStringLiteral("600"));
    ClickBox(Dlg->vstServices, Service(Heat), Qt::Checked);
    AnswerEditor(QStringLiteral("400"));
    ClickBox(Dlg->vstServices, Service(Water), Qt::Checked);
    EXPECT_DOUBLE_EQ(StoredAccountBalance(211000), 1000);
    EXPECT_DOUBLE_EQ(StoredServiceBalance(Heat.ServiceId), 600);
    EXPECT_DOUBLE_EQ(StoredServiceBalance(Water.ServiceId), 400);
    // Water is the last of its group, so the group becomes 600 + 400 = 1000. That equals the
    // money, and the difference stays hidden.
    EXPECT_DOUBLE_EQ(StoredGroupBalance(1), 1000);
    EXPECT_FALSE(Dlg->lbDifference->isVisible());
    EXPECT_TRUE(Messages.empty());
}

// Follows one dialog through its whole cycle: typed, unable to close, cancelled, typed again,
// saved and closed. Cancel and OK both leave the window open; they end the edits, and Close ends
// the dialog.
TEST_F(DoubleEntryBalancesDialogs, AccountsAreKeptUntilOkAndCloseWaitsForThem)
{
    OpenAccounts();
    TTreeList *tree = DDlg->vstAccounts;
    EXPECT_EQ(tree->Selected(), tree->First());
    EXPECT_NE(AccountRow(701000), NoNode);
    EXPECT_EQ(tree->FindNode(nkAccount, 702000), NoNode); // closing accounts are not listed
    // With nothing modified there is nothing to save, and Close is free. The two buttons swap
    // their state as soon as an amount is typed.
    EXPECT_FALSE(DDlg->btnOK->isEnabled());
    EXPECT_TRUE(DDlg->btnClose->isEnabled());

    QStringList shown;
    TypeAccount(211000, QStringLiteral("1000"), &shown);
    // The title is followed by the debit and the credit account. An asset is opened on its debit
    // side against 701000; for the liability 324000 below, the two are swapped.
    EXPECT_EQ(shown,
              (QStringList{QStringLiteral("211000 - Pokladnica"), QStringLiteral("211000"), QStringLiteral("701000")}));
    TypeAccount(324000, QStringLiteral("1000"), &shown);
    EXPECT_EQ(shown, (QStringList{QStringLiteral("324000 - Prijaté preddavky na služby"), QStringLiteral("701000"),
                                  QStringLiteral("324000")}));
    EXPECT_EQ(tree->Text(AccountRow(211000), 2), QStringLiteral("1 000,00 "));
    EXPECT_EQ(tree->Text(AccountRow(211000), 3), QString());
    EXPECT_EQ(tree->Text(AccountRow(324000), 3), QStringLiteral("1 000,00 "));
    // The opening account mirrors the others: its debit column holds the 1000 of 324000 and its
    // credit column the 1000 of 211000.
    EXPECT_EQ(tree->Text(AccountRow(701000), 2), QStringLiteral("1 000,00 "));
    EXPECT_EQ(tree->Text(AccountRow(701000), 3), QStringLiteral("1 000,00 "));
    EXPECT_EQ(DDlg->lbAssets->text(), QStringLiteral("1 000,00"));
    EXPECT_EQ(DDlg->lbLiabilities->text(), QStringLiteral("1 000,00"));
    EXPECT_FALSE(DDlg->lbDifference->isVisible());
    // The amounts are only in the dialog so far.
    EXPECT_DOUBLE_EQ(StoredAccountBalance(211000), 0);

    // Modified: OK and Cancel, no closing.
    EXPECT_TRUE(DDlg->btnOK->isEnabled());
    EXPECT_TRUE(DDlg->btnCancel->isEnabled());
    EXPECT_FALSE(DDlg->btnClose->isEnabled());
    // Both ways out are tried: Escape ends in reject, the window's own button in close. Neither
    // may drop the unsaved edits.
    DDlg->reject();
    DDlg->close();
    EXPECT_TRUE(DDlg->isVisible());
    // The opening row is not edited.
    EXPECT_EQ(EditorsOpenedBy([&] { PressEnter(tree, AccountRow(701000)); }), 0);

    TypeAccount(412000, QStringLiteral("500"));
    EXPECT_TRUE(DDlg->lbDifference->isVisible());
    // Assets of 1000 less liabilities of 1000 + 500 give -500.
    EXPECT_EQ(DDlg->lbDifference->text(), QStringLiteral("-500,00"));
    SaveScreenshot(*DDlg, QStringLiteral("initial-balances-accounts.png"));
    DDlg->btnCancel->click();
    EXPECT_FALSE(DDlg->Balances.Modified);
    // Cancel throws away all edits since the last save, so the first amounts are gone together
    // with the 500.
    EXPECT_EQ(tree->Text(AccountRow(211000), 2), QStringLiteral("0,00 "));
    EXPECT_DOUBLE_EQ(StoredAccountBalance(412000), 0);

    TypeAccount(211000, QStringLiteral("1000"));
    TypeAccount(324000, QStringLiteral("1000"));
    DDlg->activateWindow();
    // A shortcut works only in the active window, and on a loaded machine the activation can take
    // a while.
    ASSERT_TRUE(QTest::qWaitForWindowActive(DDlg.get(), KBusyMachineWaitMs));
    QTest::keyClick(tree, Qt::Key_Return, Qt::ControlModifier); // Ctrl+Enter presses OK
    EXPECT_FALSE(DDlg->Balances.Modified);
    EXPECT_TRUE(DDlg->btnClose->isEnabled());
    EXPECT_DOUBLE_EQ(StoredAccountBalance(211000), 1000);
    EXPECT_DOUBLE_EQ(StoredAccountBalance(324000), 1000);
    std::vector<TBankAccountRec> bankAccounts;
    GetDBankAccounts(&bankAccounts);
    for (const TBankAccountRec &a : bankAccounts) {
        // The cash desk has no balance of its own to type here: its row with the id 0 shows what
        // was saved to the account 211000.
        if (a.BankAccountId == 0) {
            EXPECT_DOUBLE_EQ(a.InitialBalance, 1000);
        }
    }
    DDlg->btnClose->click();
    EXPECT_FALSE(DDlg->isVisible());
    EXPECT_TRUE(Messages.empty());
}

TEST_F(DoubleEntryBalancesDialogs, RefusedSaveKeepsTheEdits)
{
    // The trigger refuses the account 324000 alone, so the write of 211000 can succeed on its own
    // and the rollback has something to undo.
    Db->Exec({QStringLiteral("create exception E_BALANCE 'balance refused'"),
              QStringLiteral("create trigger BU_REFUSE for Accounts active before update as begin "
                             "if (new.AccountId = 324000) then exception E_BALANCE; end")});
    OpenAccounts();
    TypeAccount(324000, QStringLiteral("800"));
    TypeAccount(211000, QStringLiteral("800"));
    DDlg->btnOK->click();
    ASSERT_EQ(Messages.size(), 1u);
    EXPECT_EQ(Messages[0].Caption, QStringLiteral("Informácia"));
    EXPECT_TRUE(DDlg->Balances.Modified);
    EXPECT_FALSE(DDlg->btnClose->isEnabled());
    EXPECT_EQ(DDlg->vstAccounts->Text(AccountRow(211000), 2), QStringLiteral("800,00 "));
    // The whole unit of work is rolled back: the cash desk written before the refused account too.
    EXPECT_DOUBLE_EQ(StoredAccountBalance(324000), 0);
    EXPECT_DOUBLE_EQ(StoredAccountBalance(211000), 0);
    Db->Exec(QStringLiteral("drop trigger BU_REFUSE"));
    // A second OK saves the kept amounts without any retyping, once the database accepts them.
    DDlg->btnOK->click();
    EXPECT_FALSE(DDlg->Balances.Modified);
    EXPECT_DOUBLE_EQ(StoredAccountBalance(211000), 800);
    EXPECT_DOUBLE_EQ(StoredAccountBalance(324000), 800);
}

// In a locked year the edit action is off and a double click on an account opens nothing, so the
// dialog never becomes modified.
TEST_F(DoubleEntryBalancesDialogs, LockedYearOffersNoAccountEdit)
{
    IsLockedYear = true;
    OpenAccounts();
    DDlg->UpdateControls();
    EXPECT_FALSE(DDlg->actnEditAccount->isEnabled());
    EXPECT_EQ(EditorsOpenedBy([&] { DoubleClick(DDlg->vstAccounts, AccountRow(211000)); }), 0);
    EXPECT_FALSE(DDlg->Balances.Modified);
}

} // namespace

namespace {

// Looks at the menu's own entries, not into submenus. The cast is there because the list holds
// non-const pointers; the action is compared and not changed.
bool InMenu(const QMenu *menu, const QAction *action)
{
    return menu->actions().contains(const_cast<QAction *>(action));
}

TEST_F(InitialBalancesDialog, JournalTabOpensTheBalancesAndTakesTheServicesBack)
{
    TfrmBookEntries tab(TBookkeeping::SingleEntry);
    tab.Activate();
    EXPECT_EQ(tab.actnInitialBalance->text(), QStringLiteral("Začiatočné zostatky..."));
    EXPECT_TRUE(InMenu(tab.popupFunctions, tab.actnInitialBalance));
    EXPECT_FALSE(InMenu(tab.popupFunctions, tab.actnDInitialBalance));
    // Two dialogs are nested: this handler runs inside the balances dialog and sets up the answer
    // for the small editor before ticking the box that opens it. Close at the end lets trigger
    // return.
    OnNextModal([this](TdlgInitialBalances *dlg) {
        AnswerEditor(QStringLiteral("700"));
        ClickBox(dlg->vstServices, dlg->vstServices->FindNode(nkService, Heat.ServiceId), Qt::Checked);
        dlg->btnClose->click();
    });
    tab.actnInitialBalance->trigger();
    // The tab's own list has to carry the 700 too, not just the database.
    for (const TServiceRec &service : tab.Services) {
        if (service.ServiceId == Heat.ServiceId) {
            EXPECT_DOUBLE_EQ(service.InitialBalance, 700);
        }
    }
    EXPECT_DOUBLE_EQ(StoredServiceBalance(Heat.ServiceId), 700);
}

TEST_F(DoubleEntryBalancesDialogs, VoucherJournalOpensBothBalances)
{
    TfrmBookEntries tab(TBookkeeping::DoubleEntry);
    tab.Activate();
    EXPECT_EQ(tab.actnInitialBalance->text(), QStringLiteral("Začiatočné zostatky služieb..."));
    EXPECT_TRUE(InMenu(tab.popupFunctions, tab.actnDInitialBalance));
    EXPECT_TRUE(InMenu(tab.popupFunctions, tab.actnInitialBalance));
    // Each action has to open its own dialog, told apart by object name. The name stays empty if
    // none opened, and the comparison then fails.
    for (QAction *action : {tab.actnDInitialBalance, tab.actnInitialBalance}) {
        const QString expected = action == tab.actnInitialBalance ? QStringLiteral("dlgInitialBalances")
                                                                  : QStringLiteral("dlgDInitialBalances");
        QString opened;
        OnNextModal(
            [&opened](QDialog *dialog) {
                opened = dialog->objectName();
                dialog->accept();
            },
            DialogNamed(expected));
        action->trigger();
        EXPECT_EQ(opened, expected);
    }
}

// The voucher journal after the account balances: the analytic accounts of
// the cash desk and of a bank account carry the new balances into the
// journal's balances, and the chosen bank account stays chosen.
TEST_F(DoubleEntryBalancesDialogs, VoucherJournalShowsTheNewAccountBalancesOfItsMoney)
{
    TBankAccountRec current = NewBankAccount(QStringLiteral("111111"), QStringLiteral("0900"),
                                             QStringLiteral("Bežný účet"), QStringLiteral("BU"), 1);
    TBankAccountRec savings = NewBankAccount(QStringLiteral("222222"), QStringLiteral("0900"),
                                             QStringLiteral("Sporiaci účet"), QStringLiteral("SU"), 2);
    {
        // The accounts go in before the bank accounts that refer to them, and the block ends
        // before the tab reads either.
        TCommitted tx;
        InsertAccount(tx, TAccountRec{221001, QStringLiteral("Bežný účet"), 1, false, 0, -1});
        InsertAccount(tx, TAccountRec{221002, QStringLiteral("Sporiaci účet"), 1, false, 0, -1});
        current.AccountId = 221001;
        savings.AccountId = 221002;
        InsertDBankAccount(tx, current);
        InsertDBankAccount(tx, savings);
    }
    TfrmBookEntries tab(TBookkeeping::DoubleEntry);
    tab.pnlForm->show();
    tab.Activate();
    const auto pickBank = [&tab](int32_t id) {
        const int index = tab.cboxBankAccount->findData(id);
        tab.cboxBankAccount->setCurrentIndex(index);
        // Qt emits activated only for a choice made by the user, not for setCurrentIndex, so it is
        // sent by hand.
        emit tab.cboxBankAccount->activated(index);
    };
    // The balances show thousands apart by a non-breaking space.
    const auto shown = [](const QLabel *label) { return label->text().simplified(); };
    pickBank(savings.BankAccountId);
    EXPECT_EQ(tab.lbAccountName->text(), QStringLiteral("Sporiaci účet"));
    EXPECT_EQ(shown(tab.pnlBankBalance), QStringLiteral("0,00"));

    // Takes the dialog as a parameter because the tab opens its own one; the fixture's DDlg is not
    // used here.
    const auto typeInto = [](TdlgDInitialBalances *dlg, int32_t accountId, const QString &amount) {
        OnNextModal([amount](TdlgDInitBalance *editor) {
            TypeText(editor->edInitBalance, amount);
            editor->btnOK->click();
        });
        PressEnter(dlg->vstAccounts, dlg->vstAccounts->FindNode(nkAccount, accountId));
    };
    // The captures are by reference, which holds because the handler runs inside the trigger call
    // below.
    OnNextModal([&](TdlgDInitialBalances *dlg) {
        typeInto(dlg, 211000, QStringLiteral("1000"));
        typeInto(dlg, 221002, QStringLiteral("2500,50"));
        // OK saves and leaves the dialog open, so Close has to follow before the tab can go on.
        dlg->btnOK->click();
        dlg->btnClose->click();
    });
    tab.actnDInitialBalance->trigger();

    EXPECT_DOUBLE_EQ(StoredAccountBalance(211000), 1000);
    EXPECT_DOUBLE_EQ(StoredAccountBalance(221002), 2500.5);
    EXPECT_EQ(ComboSelectedId(tab.cboxBankAccount), savings.BankAccountId);
    EXPECT_EQ(tab.lbAccountName->text(), QStringLiteral("Sporiaci účet"));
    EXPECT_EQ(shown(tab.pnlCashBalance), QStringLiteral("1 000,00"));
    // The 2500,50 typed for the account 221002 shows at the savings account, which was chosen
    // before the dialog opened and is not picked again.
    EXPECT_EQ(shown(tab.pnlBankBalance), QStringLiteral("2 500,50"));
    pickBank(current.BankAccountId);
    // The other bank account has its own analytic account, 221001, which got no amount.
    EXPECT_EQ(shown(tab.pnlBankBalance), QStringLiteral("0,00"));
}

} // namespace
