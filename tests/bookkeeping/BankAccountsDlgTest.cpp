// The bank accounts dialog as a user drives it: accounts created, refused,
// moved and kept while used, the database checked after each step.

#include "bookkeeping/BankAccountsDlg.h"
#include "db/TableAccess.h"
#include "db/tables/BookEntries.h"
#include "tests/support/AgendaFixture.h"
#include "tests/support/Screenshot.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Drives the dialog through its own edits, buttons and actions, and compares the outcome with rows
// read from the database rather than with what the dialog shows.
class BankAccountsDialog : public TAgendaTest {
protected:
    std::unique_ptr<TdlgBankAccounts> Dlg;

    void SetUp() override
    {
        TAgendaTest::SetUp();
        // Set before a dialog is opened: this city is the one expected as the proposal for a new
        // account.
        FocGlobals.FocCity = QStringLiteral("Martin");
    }
    void TearDown() override
    {
        // The dialog goes first, so it does not outlive anything the base fixture takes down.
        Dlg.reset();
        TAgendaTest::TearDown();
    }

    void Open()
    {
        Dlg = std::make_unique<TdlgBankAccounts>();
        Dlg->resize(640, 420);
        Dlg->show();
        // Qt gives a widget the focus only in an active window, and the tests below check which
        // edit has it after a refusal.
        QApplication::setActiveWindow(Dlg.get());
        Dlg->Activate();
    }

    // Leaves the city and the repair-fund box alone, so the proposed city has to reach the
    // database by itself. The cycle Mesačne is stored as 30, and the balance "1500,25" as 1500.25.
    void Fill(const QString &name, const QString &tag, const QString &bankCode)
    {
        Dlg->edAccountName->setText(name);
        Dlg->edAccountTag->setText(tag);
        Dlg->edAccountNr->setText(QStringLiteral("2612345678"));
        Dlg->edBankCode->setText(bankCode);
        Dlg->edBankName->setText(QStringLiteral("VÚB"));
        Dlg->cboxFrequency->setCurrentText(QStringLiteral("Mesačne"));
        Dlg->edInitialBalance->setText(QStringLiteral("1500,25"));
    }

    // Reads the database afresh at each call and leaves out the special accounts, whose ids are 0
    // and below. The order of GetBankAccounts is kept, and the test relies on it to see a move.
    static std::vector<TBankAccountRec> Stored()
    {
        std::vector<TBankAccountRec> all, listed;
        GetBankAccounts(&all);
        for (const TBankAccountRec &account : all)
            if (account.BankAccountId > 0)
                listed.push_back(account);
        return listed;
    }
};

// One continuous session: the counts of messages and the order of the accounts carry over from
// step to step, so a step inserted in the middle changes what the later ones expect.
TEST_F(BankAccountsDialog, AccountsAreCreatedMovedAndKeptWhileUsed)
{
    Open();
    EXPECT_EQ(Dlg->vst->NodeCount(), 0); // the cash desk and internal vouchers are not listed
    EXPECT_FALSE(Dlg->edAccountId->isVisibleTo(Dlg->pnlForm));

    // The first account: proposed tag and city, no repair-fund box.
    Dlg->actnNew->trigger();
    EXPECT_EQ(Dlg->edAccountTag->text(), QStringLiteral("B-1"));
    EXPECT_EQ(Dlg->edCity->text(), QStringLiteral("Martin"));
    // No cycle is preselected; the user has to pick one.
    EXPECT_EQ(Dlg->cboxFrequency->currentIndex(), -1);
    EXPECT_FALSE(Dlg->chkbxIsRenewalFund->isEnabled());
    // Only the bank code is wrong, so the refusal can concern nothing else.
    Fill(QStringLiteral("Bežný účet"), QStringLiteral("B-1"), QStringLiteral("12a4"));
    Dlg->btnOK->click();
    ASSERT_EQ(Messages.size(), 1u);
    EXPECT_EQ(Messages[0].Caption, QStringLiteral("Zápis zamietnutý"));
    EXPECT_EQ(Messages[0].Text,
              QStringLiteral("Chybná hodnota v políčku:  <Kód banky>   \r\n\nZadajte 4-miestne číslo.   "));
    EXPECT_TRUE(Dlg->edBankCode->hasFocus());
    EXPECT_TRUE(Stored().empty());
    // After the refusal the form is still open with its values, so correcting the one edit is
    // enough for the next OK.
    Dlg->edBankCode->setText(QStringLiteral("0200"));
    Dlg->btnOK->click();
    // Still the one message from before: the second OK raised none.
    ASSERT_EQ(Messages.size(), 1u);
    std::vector<TBankAccountRec> stored = Stored();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].AccountName, QStringLiteral("Bežný účet"));
    EXPECT_EQ(stored[0].BankCode, QStringLiteral("0200"));
    EXPECT_EQ(stored[0].City, QStringLiteral("Martin"));
    EXPECT_EQ(stored[0].Frequency, 30);
    EXPECT_DOUBLE_EQ(stored[0].InitialBalance, 1500.25);
    EXPECT_EQ(stored[0].Sequence, 1);

    // The second account takes the repair fund.
    Dlg->actnNew->trigger();
    // A tag is proposed for the first account only, and with one account present the repair-fund
    // box becomes available.
    EXPECT_TRUE(Dlg->edAccountTag->text().isEmpty());
    EXPECT_TRUE(Dlg->chkbxIsRenewalFund->isEnabled());
    Fill(QStringLiteral("Fond opráv"), QStringLiteral("FO"), QStringLiteral("0900"));
    Dlg->chkbxIsRenewalFund->setChecked(true);
    Dlg->btnOK->click();
    EXPECT_EQ(Messages.size(), 1u);
    stored = Stored();
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_TRUE(stored[1].IsRenewalFund);
    EXPECT_EQ(stored[1].Sequence, 2);
    // After saving, the selection stands on the new account.
    EXPECT_EQ(Dlg->SelectedKey.Id, stored[1].BankAccountId);

    // A repeated name is refused with the name's message.
    Dlg->actnNew->trigger();
    // The tag FO2 is new, so the repeated name is the only conflict.
    Fill(QStringLiteral("Fond opráv"), QStringLiteral("FO2"), QStringLiteral("0900"));
    Dlg->btnOK->click();
    ASSERT_EQ(Messages.size(), 2u);
    EXPECT_EQ(Messages[1].Text, QStringLiteral("Chybná hodnota v políčku:  <Názov účtu>   \r\n\n"
                                               "Bankový účet s rovnakým názvom už existuje.   "));
    EXPECT_TRUE(Dlg->edAccountName->hasFocus());
    // The refused form is still open and has to be left before the list can be used. The messages
    // are then cleared, so the counts below start from zero.
    Dlg->btnCancel->click();
    Messages.clear();
    EXPECT_EQ(Stored().size(), 2u);

    // Moved up: the two exchange their places.
    EXPECT_FALSE(Dlg->actnMoveDown->isEnabled());
    Dlg->actnMoveUp->trigger();
    // Read again after the move: stored[0] is now the fund, and the entry below takes its bank
    // account from there.
    stored = Stored();
    EXPECT_EQ(stored[0].AccountName, QStringLiteral("Fond opráv"));
    EXPECT_EQ(stored[1].AccountName, QStringLiteral("Bežný účet"));
    EXPECT_EQ(Dlg->vst->Text(Dlg->vst->First(), 0), QStringLiteral("Fond opráv"));
    EXPECT_EQ(Dlg->vst->Text(Dlg->vst->First(), 1), QStringLiteral("FO"));
    SaveScreenshot(*Dlg, "bank-accounts.png");

    // Used by an entry: the deletion is refused and the account stays.
    TBookEntryRec entry;
    entry.BookEntryId = NullId;
    entry.BankAccountId = stored[0].BankAccountId;
    entry.IsIncome = true;
    entry.EntryDate = EncodeDate(2011, 3, 1);
    entry.PurposeId = 1;
    entry.PartnerId = NullId;
    entry.OwnerId = NullId;
    entry.LiabilityId = NullId;
    entry.ReceivableId = NullId;
    entry.Payment = 10;
    InsertBookEntry(TCommitted(), entry);
    // The list gets the focus and the actions are brought up to date by hand, before the test
    // relies on Delete being enabled.
    Dlg->vst->setFocus();
    Dlg->UpdateControls();
    ASSERT_TRUE(Dlg->actnDelete->isEnabled());
    Dlg->actnDelete->trigger();
    // Two messages: the question, and the refusal that follows once it has been confirmed. The
    // constraint is met only then, so the question comes even for an account in use.
    ASSERT_EQ(Messages.size(), 2u);
    EXPECT_EQ(Messages[0].Text, QStringLiteral("Naozaj chcete vymazať tento bankový účet?   \r\n\n    Fond opráv   "));
    EXPECT_EQ(Messages[1].Caption, QStringLiteral("Vymazanie zamietnuté"));
    EXPECT_EQ(Messages[1].Text, QStringLiteral("Tento bankový účet sa používa:   \r\n\n    Peňažný denník"));
    EXPECT_EQ(Stored().size(), 2u);

    // A number longer than the edit takes survives Show + OK.
    ExecInTx(TCommitted(), QStringLiteral("update BankAccounts set AccountNr = '12345678901234567890'"));
    // The number was changed by SQL behind the dialog's back, so the list has to be read again;
    // the id passed is that of the account edited next.
    Dlg->Reload(stored[1].BankAccountId);
    Dlg->actnEdit->trigger();
    Dlg->btnOK->click();
    EXPECT_EQ(Messages.size(), 2u);
    // All 20 digits must be there: OK without any typing may not store a text shortened by the
    // edit.
    EXPECT_EQ(Stored()[1].AccountNr, QStringLiteral("12345678901234567890"));

    // A locked year: nothing can be added, edited or moved.
    IsLockedYear = true;
    // Setting the flag does not touch the dialog by itself; the actions take it into account when
    // the controls are updated.
    Dlg->UpdateControls();
    EXPECT_FALSE(Dlg->actnNew->isEnabled());
    EXPECT_FALSE(Dlg->actnEdit->isEnabled());
    EXPECT_FALSE(Dlg->actnMoveUp->isEnabled());
}

} // namespace
