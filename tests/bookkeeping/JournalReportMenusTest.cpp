// The money reports of both journals as a user opens them: from the report
// menu of "Náhľad" and "Tlač" or from the list's context menu, each dialog
// over the journal's own lists (the selected entry, the bank accounts, the
// services), named after the bookkeeping mode where its name differs; a
// negative entry printed by its side and with its sign in each of them; the
// list's figures of tens of millions whole.

#include "bookkeeping/bookentry/BookEntryNumbering.h"
#include "bookkeeping/journal/BookEntriesTab.h"
#include "bookkeeping/reports/CashVoucherDlg.h"
#include "bookkeeping/reports/MoneyBookDlg.h"
#include "bookkeeping/reports/MoneyJournalDlg.h"
#include "core/base/AmountFormat.h"
#include "core/report/ReportDump.h"
#include "core/rules/DocNumbers.h"
#include "core/state/OpenedYear.h"
#include "core/ui/DatePicker.h"
#include "core/ui/TreeList.h"
#include "db/Transaction.h"
#include "db/tables/Accounts.h"
#include "db/tables/BankAccounts.h"
#include "db/tables/BookEntries.h"
#include "tests/support/AgendaFixture.h"
#include "tests/support/CutCells.h"
#include "tests/support/ModalDialog.h"
#include "tests/support/OpenedYearScope.h"
#include "tests/support/ReportPagePicture.h"
#include "tests/support/Screenshot.h"
#include "tests/support/ServiceRows.h"
#include "tests/support/ShownReports.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <algorithm>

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
    int32_t AddEntry(int32_t account, bool income, TDateTime date, double payment, const QString &description,
                     int32_t voucherNr = 0) const
    {
        TBookEntryRec e;
        e.BookEntryId = NullId;
        e.VoucherNr = voucherNr;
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
        OnNextModal(
            [&](TReportDialog *dialog) {
                dialogName = dialog->objectName();
                caption = dialog->windowTitle();
                group = dialog->grpbxReport->title();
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
                QTest::mouseClick(dialog->btnPreview, Qt::LeftButton);
            },
            DialogNamed(c.Dialog));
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
        OnNextModal(
            [&opened](TfrxMoneyBook *dialog) {
                opened = dialog->windowTitle();
                dialog->reject();
            },
            DialogNamed(QStringLiteral("frxCashBook")));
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

namespace {
// The headings printed over the columns of a report (the groups of the money
// journal and the columns of the books).
const QStringList KJrHeadings = {
    QStringLiteral("Bankové účty"),    QStringLiteral("Pokladňa"), QStringLiteral("Priebežné položky"),
    QStringLiteral("Interné doklady"), QStringLiteral("Príjem"),   QStringLiteral("Výdavok"),
    QStringLiteral("Zostatok")};

// The amounts printed on the line of a voucher number, each as the
// headings over its column and its text: "Pokladňa Príjem: -25,50".
QStringList JrAmountsOnLineOf(const TPreparedReport &report, const QString &number)
{
    QStringList amounts;
    for (const TPreparedPage &page : report.pages)
        for (const TPreparedItem &numberItem : page.items) {
            if (numberItem.text != number)
                continue;
            for (const TPreparedItem &cell : page.items) {
                if (!cell.value.isValid() || qAbs(cell.rect.top() - numberItem.rect.top()) > 0.01)
                    continue;
                QStringList headings;
                for (const TPreparedItem &heading : page.items)
                    if (KJrHeadings.contains(heading.text) && heading.rect.bottom() <= cell.rect.top() + 0.01 &&
                        heading.rect.left() < cell.rect.center().x() && heading.rect.right() > cell.rect.center().x())
                        headings << heading.text;
                amounts << headings.join(QLatin1Char(' ')) + QStringLiteral(": ") + cell.text;
            }
        }
    return amounts;
}

} // namespace

// A negative receipt (an overpayment paid back from the cash desk) and a
// negative disbursement (an expense returned), of the cash desk and of the
// internal vouchers, print as the entry's side keeps them in every report:
// the voucher with its kind, number and minus in figures and in words,
// "Príjmové" or "Výdavkové" by the side, the book and the money journal in
// the column of that side with the same number and the same signed amount;
// the next number of that side follows it.
TEST_P(JournalReportMenus, ANegativeEntryShowsTheSameKindNumberAndAmountEverywhere)
{
    const int32_t refund = AddEntry(0, true, EncodeDate(2011, 5, 12), -25.5, QStringLiteral("Vrátený preplatok"), 2);
    const int32_t returned =
        AddEntry(0, false, EncodeDate(2011, 6, 1), -4.2, QStringLiteral("Vrátené za čistiace prostriedky"), 2);
    const int32_t internalIn = AddEntry(-2, true, EncodeDate(2011, 7, 1), -12, QStringLiteral("Oprava príjmu"), 5);
    const int32_t internalOut = AddEntry(-2, false, EncodeDate(2011, 7, 2), -8, QStringLiteral("Oprava výdavku"), 6);
    Tab->Activate();
    const struct {
        int32_t Id;
        bool Income, Internal;
        QString Number, Amount, Words;
        int32_t Next; // the number of the next voucher of its book and side
    } cases[] = {
        {refund, true, false, QStringLiteral("P-002"), QStringLiteral("-25,50"),
         QStringLiteral("mínus dvadsaťpäť 50/100 Eur"), 3},
        {returned, false, false, QStringLiteral("V-002"), QStringLiteral("-4,20"),
         QStringLiteral("mínus štyri 20/100 Eur"), 3},
        {internalIn, true, true, InternalVoucherNumberText(5), QStringLiteral("-12,00"),
         QStringLiteral("mínus dvanásť Eur"), 7},
        {internalOut, false, true, InternalVoucherNumberText(6), QStringLiteral("-8,00"),
         QStringLiteral("mínus osem Eur"), 7},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Number.toStdString());
        const QString kind = c.Income ? QStringLiteral("PRÍJMOVÝ") : QStringLiteral("VÝDAVKOVÝ");
        const QString other = c.Income ? QStringLiteral("VÝDAVKOVÝ") : QStringLiteral("PRÍJMOVÝ");
        const QString column = c.Income ? QStringLiteral("Príjem") : QStringLiteral("Výdavok");
        QAction *const voucherAction = c.Internal ? Tab->actnInternalVoucherFrx : Tab->actnCashVoucherFrx;
        Tab->vst->Select(Tab->vst->FindNode(nkBookEntry, c.Id));
        TShownReports shown;

        // The selected voucher, then all vouchers with "Príjmové" and with "Výdavkové".
        OnNextModal([](TfrxCashVoucher *voucher) {
            EXPECT_TRUE(voucher->rbtnSelected->isChecked());
            voucher->btnPreview->click();
        });
        emit Tab->popupPreview->aboutToShow();
        voucherAction->trigger();
        for (const int incomeType : {1, 2}) {
            OnNextModal([incomeType](TfrxCashVoucher *voucher) {
                voucher->rbtnAll->click();
                voucher->cboxIncomeType->setCurrentIndex(incomeType);
                voucher->btnPreview->click();
            });
            voucherAction->trigger();
        }
        ASSERT_EQ(shown.Previewed.size(), 3u);
        const QStringList selected = PreparedTexts(shown.Previewed[0]);
        for (const QString &text : {kind, c.Income ? QStringLiteral("Prijaté od:") : QStringLiteral("Vyplatené komu:"),
                                    c.Number, c.Amount + QStringLiteral(" €"), c.Words})
            EXPECT_TRUE(selected.contains(text)) << text.toStdString();
        EXPECT_FALSE(selected.contains(other));
        const QStringList ofSide = PreparedTexts(shown.Previewed[c.Income ? 1 : 2]);
        const QStringList ofOtherSide = PreparedTexts(shown.Previewed[c.Income ? 2 : 1]);
        EXPECT_TRUE(ofSide.contains(c.Number));
        EXPECT_TRUE(ofSide.contains(c.Amount + QStringLiteral(" €")));
        EXPECT_FALSE(ofSide.contains(other));
        EXPECT_FALSE(ofOtherSide.contains(c.Number));
        EXPECT_FALSE(ofOtherSide.contains(c.Amount + QStringLiteral(" €")));

        // The book of its account and the money journal's bank and cash page.
        OnNextModal([](TfrxMoneyBook *book) { book->btnPreview->click(); },
                    DialogNamed(c.Internal ? QStringLiteral("frxInternalBook") : QStringLiteral("frxCashBook")));
        (c.Internal ? Tab->actnInternalBookFrx : Tab->actnCashBookFrx)->trigger();
        OnNextModal([](TfrxBookEntries *journal) {
            journal->rbtnBankCash->setChecked(true);
            journal->btnPreview->click();
        });
        Tab->actnBookEntriesFrx->trigger();
        ASSERT_EQ(shown.Previewed.size(), 5u);
        if (c.Id == refund) {
            SaveScreenshot(ReportPagePicture(shown.Previewed[3].pages.at(0)),
                           Single() ? "cash-book-negative-receipt.png" : "cash-book-negative-receipt-double.png");
            SaveScreenshot(ReportPagePicture(shown.Previewed[4].pages.at(0), {297, 210}),
                           Single() ? "money-journal-negative-receipt.png"
                                    : "money-journal-negative-receipt-double.png");
        }
        const QStringList book = JrAmountsOnLineOf(shown.Previewed[3], c.Number);
        EXPECT_TRUE(book.contains(column + QStringLiteral(": ") + c.Amount)) << book.join(" | ").toStdString();
        EXPECT_FALSE(
            book.join(QLatin1Char('|')).contains(c.Income ? QStringLiteral("Výdavok") : QStringLiteral("Príjem")));
        const QStringList journal = JrAmountsOnLineOf(shown.Previewed[4], c.Number);
        if (!c.Internal || !Single()) {
            const QString group = c.Internal ? QStringLiteral("Interné doklady") : QStringLiteral("Pokladňa");
            EXPECT_TRUE(journal.contains(group + QLatin1Char(' ') + column + QStringLiteral(": ") + c.Amount))
                << journal.join(" | ").toStdString();
        }
        EXPECT_FALSE(
            journal.join(QLatin1Char('|')).contains(c.Income ? QStringLiteral("Výdavok") : QStringLiteral("Príjem")));
        EXPECT_TRUE(PreparedTexts(shown.Previewed[4]).contains(c.Number));

        // The next cash voucher of its side follows its number (the internal
        // vouchers are numbered on together).
        const auto entry = std::find_if(Tab->BookEntries.begin(), Tab->BookEntries.end(),
                                        [&c](const TBookEntryRec &e) { return e.BookEntryId == c.Id; });
        ASSERT_NE(entry, Tab->BookEntries.end());
        EXPECT_EQ(NewBookEntryNumber(*entry, EncodeDate(2011, 12, 31), Tab->BankAccounts, Tab->BookEntries), c.Next);
    }
}

// The running balances of the cash desk and the bank of tens of millions,
// below and above zero, and the amounts beside them show whole in the
// list's figure columns in a narrow window and a maximised one.
TEST_P(JournalReportMenus, TheListShowsFiguresOfTensOfMillionsWholeAtEveryWidth)
{
    AddEntry(0, true, EncodeDate(2011, 4, 1), 98781901.25, QStringLiteral("Vklad"));
    AddEntry(0, false, EncodeDate(2011, 4, 2), 197563802.5, QStringLiteral("Výber"));
    const auto bank = std::find_if(Tab->BankAccounts.begin(), Tab->BankAccounts.end(),
                                   [](const TBankAccountRec &a) { return a.BankAccountId > 0; });
    ASSERT_NE(bank, Tab->BankAccounts.end());
    AddEntry(bank->BankAccountId, true, EncodeDate(2011, 4, 3), 99999999.99, QStringLiteral("Príjem"));
    for (const QSize size : {QSize(800, 500), QSize(1920, 1040)}) {
        Tab->resize(size);
        Tab->Activate();
        QApplication::processEvents();
        QStringList cut;
        for (const QString &cell : CutCells(*Tab->vst)) {
            const int column = cell.section(QStringLiteral(" @ "), -1).toInt();
            if (Tab->vst->Columns()[static_cast<size_t>(column)].Alignment & Qt::AlignRight)
                cut << cell;
        }
        EXPECT_EQ(cut.join(u'\n'), QString()) << size.width();
        EXPECT_TRUE(Tab->vst->FindNode(nkBookEntry, CashEntry) != NoNode);
    }
}

// The entries' numbers take the width of their caption and of the numbers
// shown, not that of the widest amount, which the amount columns keep.
TEST_P(JournalReportMenus, TheNumbersColumnIsAsWideAsItsNumbersAndCaption)
{
    AddEntry(0, true, EncodeDate(2011, 4, 1), 120, QStringLiteral("Vklad"));
    Tab->resize(1024, 600);
    Tab->Activate();
    QApplication::processEvents();
    TTreeList &list = *Tab->vst;
    int numbers = -1;
    for (int column = 0; column < static_cast<int>(list.Columns().size()); ++column)
        if (list.Columns()[static_cast<size_t>(column)].Caption == QStringLiteral("Por. číslo"))
            numbers = column;
    ASSERT_GE(numbers, 0);
    const int needed = std::max({list.Columns()[static_cast<size_t>(numbers)].Width,
                                 list.header()->sectionSizeHint(numbers), list.ColumnTextWidth(numbers)});
    EXPECT_EQ(list.columnWidth(numbers), needed);
    QFont bold = list.font();
    bold.setBold(true);
    EXPECT_LT(list.columnWidth(numbers), QFontMetrics(bold).horizontalAdvance(FormatAmountN(2, -KWidestAmount)));
    EXPECT_EQ(CutCells(list).filter(QStringLiteral(" @ %1").arg(numbers)).join(u'\n'), QString());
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
    OnNextModal([](TfrxMoneyBook *book) {
        book->dtFromPeriod->SetDate(EncodeDate(2009, 2, 1));
        if (book->chkbxToPeriod->isChecked())
            book->chkbxToPeriod->click();
        book->btnPreview->click();
    });
    emit Tab->popupPreview->aboutToShow();
    Tab->actnCashBookFrx->trigger();
    OnNextModal([](TfrxCashVoucher *voucher) {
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
