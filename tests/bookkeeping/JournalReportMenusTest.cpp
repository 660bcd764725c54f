// The money reports of both journals as a user opens them: from the report
// menu of "Náhľad" and "Tlač" or from the list's context menu, each dialog
// over the journal's own lists (the selected entry, the bank accounts, the
// services), named after the bookkeeping mode where its name differs.

#include "bookkeeping/journal/BookEntriesTab.h"
#include "bookkeeping/reports/CashVoucherDlg.h"
#include "bookkeeping/reports/MoneyBookDlg.h"
#include "bookkeeping/reports/MoneyJournalDlg.h"
#include "core/state/OpenedYear.h"
#include "core/ui/DatePicker.h"
#include "core/ui/TreeList.h"
#include "db/Transaction.h"
#include "db/tables/Accounts.h"
#include "db/tables/BankAccounts.h"
#include "db/tables/BookEntries.h"
#include "platform/report/ReportDump.h"
#include "tests/support/AgendaFixture.h"
#include "tests/support/ModalDialog.h"
#include "tests/support/OpenedYearScope.h"
#include "tests/support/ReportPagePicture.h"
#include "tests/support/Screenshot.h"
#include "tests/support/ServiceRows.h"
#include "tests/support/ShownReports.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace {

class JournalReportMenus : public TAgendaTest, public ::testing::WithParamInterface<TBookkeeping> {
protected:
    std::unique_ptr<TfrmBookEntries> Tab;
    int32_t CashEntry = -1;

    bool Single() const { return GetParam() == TBookkeeping::SingleEntry; }
    TTestDatabase::Schema DbSchema() const override
    {
        return Single() ? TTestDatabase::Schema::SingleEntry : TTestDatabase::Schema::DoubleEntry;
    }
    void SetUp() override
    {
        TAgendaTest::SetUp();
        AService(1, QStringLiteral("Teplo"), 1);
        const int32_t bank = AddBank();
        CashEntry = AddEntry(0, true, EncodeDate(2011, 2, 28), 12.5, QStringLiteral("Hotovosť v pokladni"));
        AddEntry(bank, false, EncodeDate(2011, 3, 31), 3.2, QStringLiteral("Poplatok banke"));
        AddEntry(-2, true, EncodeDate(2011, 12, 31), 7, QStringLiteral("Interný prevod"));
        Tab = std::make_unique<TfrmBookEntries>(GetParam());
        Tab->resize(1200, 600);
        Tab->show();
        QApplication::setActiveWindow(Tab.get());
        Tab->Activate();
        Tab->vst->Select(Tab->vst->FindNode(nkBookEntry, CashEntry));
        Tab->vst->setFocus();
    }
    void TearDown() override
    {
        Tab.reset();
        TAgendaTest::TearDown();
    }
    int32_t AddBank() const
    {
        TBankAccountRec bank;
        bank.BankAccountId = NullId;
        bank.AccountName = QStringLiteral("Bežný účet");
        bank.AccountTag = QStringLiteral("BU");
        bank.AccountNr = QStringLiteral("1234567890");
        bank.BankCode = QStringLiteral("0900");
        bank.BankName = QStringLiteral("SLSP");
        bank.City = QStringLiteral("Žilina");
        bank.Frequency = 30;
        bank.Sequence = 1;
        bank.AccountId = NullId;
        TCommitted tx;
        if (Single()) {
            InsertBankAccount(tx, bank);
        } else {
            InsertAccount(tx, TAccountRec{221001, QStringLiteral("Bežný účet"), 1, false, 0, -1});
            bank.AccountId = 221001;
            InsertDBankAccount(tx, bank);
        }
        return bank.BankAccountId;
    }
    // A voucher of the account's type in double entry.
    int32_t AddEntry(int32_t account, bool income, TDateTime date, double payment, const QString &description) const
    {
        TBookEntryRec e;
        e.BookEntryId = NullId;
        e.BankAccountId = account;
        e.IsIncome = income;
        e.EntryDate = e.FromPeriod = date;
        e.PurposeId = 3;
        e.PartnerId = e.OwnerId = e.LiabilityId = e.ReceivableId = NullId;
        e.Payment = payment;
        e.Description = description;
        if (!Single())
            e.VoucherTypeId = (account > 0 ? 1 : account == 0 ? 3 : 5) + (income ? 0 : 1);
        TCommitted tx;
        if (Single())
            InsertBookEntry(tx, e);
        else
            InsertDBookEntry(tx, e);
        return e.BookEntryId;
    }
    // The list's context menu as shown: its visible items, "-" for a separator.
    QStringList ContextMenu() const
    {
        Tab->popupVst->popup(QPoint(0, 0));
        QStringList shown;
        for (QAction *a : Tab->popupVst->actions())
            if (a->isVisible())
                shown << (a->isSeparator() ? QStringLiteral("-") : a->text());
        Tab->popupVst->hide();
        return shown;
    }
};

// The enabled buttons of the dialog that Tab never reaches from its focus.
QStringList JrButtonsOutOfTabReach(QDialog *dialog)
{
    QStringList left;
    for (QPushButton *button : dialog->findChildren<QPushButton *>())
        if (button->isVisible() && button->isEnabled())
            left << button->objectName();
    QWidget *const start = dialog->focusWidget();
    QWidget *widget = start;
    for (int i = 0; widget && i < 60 && !left.isEmpty(); ++i) {
        left.removeAll(widget->objectName());
        // A month picker's Tab walks its sections before it leaves.
        for (int section = 0; section < 3 && dialog->focusWidget() == widget; ++section)
            QTest::keyClick(widget, Qt::Key_Tab);
        widget = dialog->focusWidget();
    }
    if (start)
        start->setFocus();
    return left;
}

QString JrQuoted(const QString &text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

} // namespace

// Every money report of the Preview menu opens its dialog in preview mode
// over the journal's lists: the vouchers take the selected cash entry, the
// books their account's entries, the money journal (in double entry
// "Účtovné doklady") every entry and the services.
TEST_P(JournalReportMenus, EveryMoneyReportOpensOverTheJournalsLists)
{
    TShownReports shown;
    const QString book = Single() ? QStringLiteral("Peňažný denník") : QStringLiteral("Účtovné doklady");
    const QString cash = QStringLiteral("Hotovosť v pokladni"), bank = QStringLiteral("Poplatok banke"),
                  internal = QStringLiteral("Interný prevod");
    const struct {
        QAction *Action;
        QString Caption, Dialog, Group, Focus;
        QStringList Printed, Left;
    } cases[] = {
        {Tab->actnCashVoucherFrx,
         QStringLiteral("ÚČT - Pokladničný doklad"),
         QStringLiteral("frxCashVoucher"),
         QStringLiteral("Pokladničný doklad"),
         QStringLiteral("rbtnSelected"),
         {cash, QStringLiteral("PRÍJMOVÝ")},
         {bank, internal}},
        {Tab->actnInternalVoucherFrx,
         QStringLiteral("ÚČT - Interný doklad"),
         QStringLiteral("frxInternalVoucher"),
         QStringLiteral("Interný doklad"),
         QStringLiteral("rbtnAll"),
         {internal},
         {cash, bank}},
        {Tab->actnCashBookFrx,
         QStringLiteral("ÚČT - Pokladničná kniha"),
         QStringLiteral("frxCashBook"),
         QStringLiteral("Pokladničná kniha"),
         QStringLiteral("dtFromPeriod"),
         {cash, QStringLiteral("Začiatočný zostatok")},
         {bank, internal}},
        {Tab->actnBankBookFrx,
         QStringLiteral("ÚČT - Kniha bankového účtu"),
         QStringLiteral("frxBankBook"),
         QStringLiteral("Kniha bankového účtu"),
         QStringLiteral("dtFromPeriod"),
         {bank, QStringLiteral("Bežný účet")},
         {cash, internal}},
        {Tab->actnInternalBookFrx,
         QStringLiteral("ÚČT - Kniha interných dokladov"),
         QStringLiteral("frxInternalBook"),
         QStringLiteral("Kniha interných dokladov"),
         QStringLiteral("dtFromPeriod"),
         {internal},
         {cash, bank}},
        {Tab->actnBookEntriesFrx,
         QStringLiteral("ÚČT - ") + book,
         QStringLiteral("frxBookEntries"),
         book,
         QStringLiteral("dtFromPeriod"),
         {cash, bank, internal, book, book + QStringLiteral(" - Príjmy služieb"), QStringLiteral("Teplo"),
          Single() ? QStringLiteral("Priebežné položky") : QStringLiteral("Interné doklady")},
         {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Dialog.toStdString());
        EXPECT_EQ(c.Action->text(), c.Caption);
        EXPECT_TRUE(Tab->popupPreview->actions().contains(c.Action));
        QString dialogName, group, caption, focus;
        OnNextModal([&](QDialog *dialog) {
            auto *report = qobject_cast<TReportDialog *>(dialog);
            ASSERT_NE(report, nullptr);
            dialogName = dialog->objectName();
            caption = dialog->windowTitle();
            group = report->grpbxReport->title();
            if (auto *journal = qobject_cast<TfrxBookEntries *>(dialog)) {
                // The whole opened year and everything.
                EXPECT_EQ(journal->dtFromPeriod->Date(), YearStart);
                EXPECT_EQ(journal->dtFromPeriod->MaxDate(), LastPickableMonth());
                EXPECT_TRUE(journal->chkbxToPeriod->isChecked());
                EXPECT_EQ(journal->dtToPeriod->Date(), EncodeDate(2011, 12, 28));
                EXPECT_TRUE(journal->rbtnAll->isChecked());
                EXPECT_FALSE(journal->btnSetup->isVisible());
                EXPECT_TRUE(journal->btnPreview->isDefault());
                SaveScreenshot(*dialog, Single() ? "frxBookEntries.png" : "frxBookEntries-double.png");
            }
            focus = dialog->focusWidget() ? dialog->focusWidget()->objectName() : QString();
            const QStringList unreachable = JrButtonsOutOfTabReach(dialog);
            EXPECT_TRUE(unreachable.isEmpty()) << unreachable.join(QLatin1Char(' ')).toStdString();
            QTest::mouseClick(report->btnPreview, Qt::LeftButton);
        });
        const size_t before = shown.Previewed.size();
        emit Tab->popupPreview->aboutToShow();
        c.Action->trigger();
        EXPECT_EQ(dialogName, c.Dialog);
        EXPECT_EQ(caption, QStringLiteral("Náhľad"));
        EXPECT_EQ(group, c.Group);
        EXPECT_EQ(focus, c.Focus);
        ASSERT_EQ(shown.Previewed.size(), before + 1);
        const QString dump = DumpPreparedReport(shown.Previewed.back());
        for (const QString &text : c.Printed)
            EXPECT_TRUE(dump.contains(JrQuoted(text))) << text.toStdString();
        for (const QString &text : c.Left)
            EXPECT_FALSE(dump.contains(JrQuoted(text))) << text.toStdString();
        if (c.Dialog == QStringLiteral("frxBankBook")) {
            EXPECT_EQ(dump.contains(JrQuoted(QStringLiteral("Účet:"))), !Single()); // the analytic account
        }
        if (c.Dialog == QStringLiteral("frxBookEntries") && !Single())
            SaveScreenshot(ReportPagePicture(shown.Previewed.back().pages.at(0), {297, 210}),
                           "money-journal-double.png");
    }
    EXPECT_TRUE(shown.Printed.empty());
    EXPECT_EQ(Tab->BookEntries.size(), 3u); // the lists are only read
}

// The list's context menu holds "Náhľad" and "Tlač" between the moves and
// the re-sorting; each drops down the report menu of its tool button, and
// the report chosen there opens in that menu's mode.
TEST_P(JournalReportMenus, TheContextMenuDropsDownTheReportMenus)
{
    const QString resort =
        Single() ? QStringLiteral("Zotriediť denník podľa dátumu") : QStringLiteral("Zotriediť doklady podľa dátumu");
    // The only entry of its day: it moves neither up nor down.
    EXPECT_EQ(
        ContextMenu(),
        QStringList({QStringLiteral("Nový doklad"), QStringLiteral("Upraviť doklad"), QStringLiteral("Vymazať doklad"),
                     QStringLiteral("-"), QStringLiteral("Označiť doklad"), QStringLiteral("-"),
                     QStringLiteral("Náhľad"), QStringLiteral("Tlač"), QStringLiteral("-"), resort}));
    Tab->popupVst->popup(QPoint(0, 0));
    SaveScreenshot(*Tab->popupVst, Single() ? "journal-context-menu.png" : "journal-context-menu-double.png");
    Tab->popupVst->hide();

    const struct {
        QAction *Item;
        QMenu *Menu;
        QString Caption;
    } cases[] = {{Tab->actnPreview, Tab->popupPreview, QStringLiteral("Náhľad")},
                 {Tab->actnPrint, Tab->popupPrint, QStringLiteral("Tlač")}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Caption.toStdString());
        ASSERT_TRUE(Tab->popupVst->actions().contains(c.Item));
        QString dropped;
        QTimer::singleShot(0, [&dropped] {
            QWidget *popup = QApplication::activePopupWidget();
            dropped = popup ? popup->objectName() : QString();
            if (popup)
                popup->close();
        });
        c.Item->trigger(); // as the context menu's item does
        EXPECT_EQ(dropped, c.Menu->objectName());
        QString opened;
        OnNextModal([&opened](QDialog *dialog) {
            opened = dialog->windowTitle();
            dialog->reject();
        });
        Tab->actnCashBookFrx->trigger();
        EXPECT_EQ(opened, c.Caption);
    }
    // Ctrl+P in the list drops down the print menu too.
    QString dropped;
    QTimer::singleShot(0, [&dropped] {
        QWidget *popup = QApplication::activePopupWidget();
        dropped = popup ? popup->objectName() : QString();
        if (popup)
            popup->close();
    });
    QApplication::setActiveWindow(Tab.get()); // not given back by the test platform after the menus
    Tab->vst->setFocus();
    QTest::keyClick(Tab->vst, Qt::Key_P, Qt::ControlModifier);
    QTest::qWait(50);
    EXPECT_EQ(dropped, QStringLiteral("popupPrint"))
        << (QApplication::activeWindow() ? QApplication::activeWindow()->objectName().toStdString() : "none");
}

INSTANTIATE_TEST_SUITE_P(BothModes, JournalReportMenus,
                         ::testing::Values(TBookkeeping::SingleEntry, TBookkeeping::DoubleEntry),
                         [](const ::testing::TestParamInfo<TBookkeeping> &info) {
                             return info.param == TBookkeeping::SingleEntry ? std::string("SingleEntry")
                                                                            : std::string("DoubleEntry");
                         });

// A 2008 journal crossing into 2009: the cash book of February 2009 opens
// with the crown balance converted once, at the first euro entry, and
// closes on the month's last day; the voucher of a 2009 entry shows both
// currencies and the rate.
TEST_P(JournalReportMenus, The2008JournalPrintsFebruary2009InEuro)
{
    const TOpenedYear year(2008);
    AddEntry(0, true, EncodeDate(2008, 12, 31), 602.52, QStringLiteral("Vklad v korunách"));
    AddEntry(0, false, EncodeDate(2009, 1, 31), 5, QStringLiteral("Poštovné"));
    const int32_t february = AddEntry(0, true, EncodeDate(2009, 2, 28), 20, QStringLiteral("Príjem vo februári"));
    Tab->Activate();
    Tab->vst->Select(Tab->vst->FindNode(nkBookEntry, february));
    TShownReports shown;
    OnNextModal([](QDialog *dialog) {
        auto *book = qobject_cast<TfrxMoneyBook *>(dialog);
        ASSERT_NE(book, nullptr);
        book->dtFromPeriod->SetDate(EncodeDate(2009, 2, 1));
        if (book->chkbxToPeriod->isChecked())
            book->chkbxToPeriod->click();
        book->btnPreview->click();
    });
    emit Tab->popupPreview->aboutToShow();
    Tab->actnCashBookFrx->trigger();
    OnNextModal([](QDialog *dialog) {
        auto *voucher = qobject_cast<TfrxCashVoucher *>(dialog);
        ASSERT_NE(voucher, nullptr);
        EXPECT_TRUE(voucher->rbtnSelected->isChecked());
        voucher->btnPreview->click();
    });
    Tab->actnCashVoucherFrx->trigger();
    ASSERT_EQ(shown.Previewed.size(), 2u);
    const QString book = DumpPreparedReport(shown.Previewed[0]);
    for (const QString &text : {QStringLiteral("Začiatočný zostatok k 01.02.2009"), QStringLiteral("15,00"),
                                QStringLiteral("Príjem vo februári"), QStringLiteral("35,00"),
                                QStringLiteral("Konečný zostatok k 28.02.2009")})
        EXPECT_TRUE(book.contains(JrQuoted(text))) << text.toStdString();
    for (const QString &text : {QStringLiteral("Poštovné"), QStringLiteral("Vklad v korunách")})
        EXPECT_FALSE(book.contains(JrQuoted(text))) << text.toStdString();
    if (Single()) {
        SaveScreenshot(ReportPagePicture(shown.Previewed[0].pages.at(0)), "cash-book-february-2009.png");
        SaveScreenshot(ReportPagePicture(shown.Previewed[1].pages.at(0)), "cash-voucher-february-2009.png");
    }
    const QString voucher = DumpPreparedReport(shown.Previewed[1]);
    for (const QString &text : {QStringLiteral("Príjem vo februári"), QStringLiteral("Konverzný kurz: 30,1260")})
        EXPECT_TRUE(voucher.contains(JrQuoted(text))) << text.toStdString();
    EXPECT_TRUE(voucher.contains(QStringLiteral("602,52 Sk")));
    EXPECT_TRUE(voucher.contains(QStringLiteral(" Eur\"")));
}
