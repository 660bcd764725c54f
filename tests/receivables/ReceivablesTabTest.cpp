// The receivables tab of both bookkeeping modes as a user drives it: a
// partner's receivable made in the dialog, its copy and an edit, the
// filters, the exclusion from penalization, the refused and the done
// deletions and the sort by date, with the database after each step.

#include "ReceivableFixture.h"

#include "core/base/Calendar.h"
#include "core/base/SlovakCollation.h"
#include "core/report/ReportDump.h"
#include "core/ui/Colors.h"
#include "core/ui/ComboHelpers.h"
#include "core/ui/CurrencyColors.h"
#include "core/ui/DatePicker.h"
#include "core/ui/EditAlign.h"
#include "core/ui/ListHeader.h"
#include "core/ui/TabDialog.h"
#include "db/FixedRows.h"
#include "receivables/documents/DocumentTabLook.h"
#include "receivables/partners/PartnersDlg.h"
#include "receivables/receivables/ReceivableDlg.h"
#include "receivables/receivables/ReceivablesTab.h"
#include "receivables/reports/ReceivablesReportDlg.h"
#include "tests/receivables/PartnerRegisterSteps.h"
#include "tests/support/BusyMachineWait.h"
#include "tests/support/ModalDialog.h"
#include "tests/support/OpenedYearScope.h"
#include "tests/support/Screenshot.h"
#include "tests/support/ShownReports.h"
#include "tests/support/UserInput.h"

#include <QAction>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QToolBar>

namespace {

// Gives each test a shown and activated tab over the fixture's database, in the mode of the
// parameter. The tests drive the tab's actions and widgets and then compare two things: the rows
// of the list and the rows of the table, read by Stored and Ids.
class ReceivablesTab : public TReceivableKindTest {
protected:
    // The day the documents and their filters take as today.
    const TFixedToday FixedToday{D(2011, 5, 10)};
    // Owned here and remade by the test that opens another year; TearDown destroys it while the
    // base fixture still stands.
    std::unique_ptr<TReceivablesTab> Tab;
    // The invoice item stored by SetUp, used as the purpose of receivables in double entry.
    int32_t ItemId = -1;

    // The item and LastInvoiceDate are in place before the tab is made. With that date the first
    // invoice made in the dialog falls in March 2011, which the sort by date relies on. The size
    // is fixed so that the screenshots and the clicks meet the same layout, and the tab is shown
    // because focus, keys and mouse need a visible window.
    void SetUp() override
    {
        TReceivableKindTest::SetUp();
        ItemId = StoreInvoiceItem();
        LastInvoiceDate = D(2011, 3, 10);
        Tab.reset(NewReceivablesTab(Kind->Mode));
        Tab->resize(1150, 420);
        Tab->show();
        Tab->Activate();
    }
    // The tab goes before the base fixture is taken down. LastInvoiceDate lives outside the
    // fixture, so it is cleared here or the next test would begin with this one's date.
    void TearDown() override
    {
        Tab.reset();
        LastInvoiceDate = NullDate;
        TReceivableKindTest::TearDown();
    }

    // Double entry has separate New actions for an invoice and for another receivable; the
    // invoice's one stands for New there.
    QAction *NewAction() const { return Double() ? Tab->actnNewInvoice : Tab->actnNew; }
    // An owner's receivable of the administration alone, stored.
    TReceivableRec AdminReceivable(int32_t voucherNr, TDateTime issue, double amount)
    {
        return StoreReceivable(OwnerReceivable(voucherNr, issue, amount, false), {{0, Admin.ServiceId, amount}});
    }
    // Selects by id and not by place, so it holds under whatever sort or filter the list has.
    void SelectRow(int32_t id) { Tab->vst->Select(Tab->vst->FindNode(nkReceivable, id)); }
    // The assertion ends this function alone, not the calling test. Setting the index in code does
    // not send the combo's activated signal, so a handler of the user's choice does not run;
    // ChooseFilter is for that.
    static void Choose(QComboBox *combo, int32_t id)
    {
        const int index = combo->findData(id);
        ASSERT_GE(index, 0) << combo->objectName().toStdString();
        combo->setCurrentIndex(index);
    }
    // Qt sends activated for a user's choice only, so it is sent by hand after the index is set.
    void ChooseFilter(QComboBox *combo, int32_t id)
    {
        Choose(combo, id);
        emit combo->activated(combo->currentIndex());
    }
    // The class of the modal dialog the key (or click) opened, closed at
    // once; empty when none opened. The tab's list has the focus again after.
    QString DialogOpenedBy(const std::function<void()> &act)
    {
        // A modal dialog holds act() until it is closed, so the timer must be running before: it
        // looks every 10 ms from inside the dialog's own event loop, notes the class and rejects
        // the dialog, upon which act() returns. Where no dialog opens, the wait after act() takes
        // its full second before the empty string is returned.
        QString opened;
        QTimer poll;
        poll.setInterval(10);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
                opened = QString::fromLatin1(dialog->metaObject()->className());
                poll.stop();
                dialog->done(QDialog::Rejected);
            }
        });
        poll.start();
        act();
        (void)QTest::qWaitFor([&] { return !opened.isEmpty(); }, 1000);
        QApplication::setActiveWindow(Tab.get()); // not given back by the test platform
        Tab->vst->setFocus();
        return opened;
    }
    // The rows are joined by ";" and their fields by "|", as in "110001|5|F-2011-07|30|1". Ordered
    // by id, the first stored receivable comes first whatever the list is sorted by.
    QString Stored() const
    {
        return Rows(QStringLiteral("select VoucherNr, PartnerId, InvoiceNr, Payment, IsPenalizable from %1 order by "
                                   "ReceivableId")
                        .arg(Table("Receivables")));
    }
    // Ids in the order of storing. Skipping empty parts matters for an empty table: its empty text
    // would otherwise split into one part and give a false id 0.
    std::vector<int32_t> Ids() const
    {
        std::vector<int32_t> ids;
        for (const QString &id :
             Rows(QStringLiteral("select ReceivableId from %1 order by ReceivableId").arg(Table("Receivables")))
                 .split(QLatin1Char(';'), Qt::SkipEmptyParts))
            ids.push_back(id.toInt());
        return ids;
    }
};

// One long run in which each step builds on the rows left by the one before. The ids are told
// apart by their order: Ids()[0] is the new invoice, Ids()[1] its copy until that is deleted.
TEST_P(ReceivablesTab, AUserMakesCopiesEditsFiltersAndDeletesReceivables)
{
    const QString p = QString::number(Partner.PartnerId);
    // New: a partner's invoice.
    OnNextModal([&](TdlgReceivable *d) {
        d->rbPartner->click();
        Choose(d->cboxPartner, Partner.PartnerId);
        // A purpose is chosen in double entry alone, where the item stored by SetUp is on offer.
        if (Double())
            Choose(d->cboxPurpose, ItemId);
        Choose(d->cboxService, Admin.ServiceId);
        d->edInvoiceNr->setText(QStringLiteral("F-2011-07"));
        // Typed with the decimal comma; the database is expected to hold the number 120.5.
        d->edPayment->setText(QStringLiteral("120,50"));
        d->btnOK->click();
    });
    NewAction()->trigger();
    EXPECT_EQ(Stored(), QStringLiteral("110001|%1|F-2011-07|120.5|1").arg(p));
    ASSERT_EQ(Ids().size(), 1u);
    EXPECT_EQ(Tab->vst->NodeCount(), 1);
    // Gives -1 with nothing selected, so a lost selection fails the comparison and no data is
    // asked of a missing node.
    const auto selectedId = [this] {
        return Tab->vst->Selected() == NoNode ? -1 : Tab->vst->Data(Tab->vst->Selected()).Id;
    };
    EXPECT_EQ(selectedId(), Ids()[0]); // the stored receivable is selected

    // Copy: same day, same document; its amount changed.
    SelectRow(Ids()[0]);
    // The copy keeps the number 110001, so the two receivables become lines of one document.
    OnNextModal([](TdlgReceivable *d) {
        EXPECT_EQ(d->edInvoiceNr->text(), QStringLiteral("F-2011-07"));
        d->edPayment->setText(QStringLiteral("30"));
        d->btnOK->click();
    });
    Tab->actnCopy->trigger();
    EXPECT_EQ(Stored(), QStringLiteral("110001|%1|F-2011-07|120.5|1;110001|%1|F-2011-07|30|1").arg(p));
    EXPECT_EQ(selectedId(), Ids()[1]);

    // Edit the copy.
    const int32_t copy = Ids()[1];
    SelectRow(copy);
    OnNextModal([](TdlgReceivable *d) {
        d->edPayment->setText(QStringLiteral("35,25"));
        d->btnOK->click();
    });
    Tab->actnEdit->trigger();
    EXPECT_EQ(Stored(), QStringLiteral("110001|%1|F-2011-07|120.5|1;110001|%1|F-2011-07|35.25|1").arg(p));
    // The total is that of the listed rows: 120.50 + 35.25 = 155.75.
    EXPECT_EQ(Tab->lbTotal->text(), QStringLiteral("155,75"));

    // An owner's receivable paid by an entry: filters and totals.
    const TReceivableRec owned = AdminReceivable(110005, D(2011, 4, 1), 40);
    PayingEntry(owned.ReceivableId, 0, D(2011, 4, 20), 40);
    // The receivable and its payment were stored past the tab, which shows them after a reload.
    // The sum is now 195.75, of which 40 is paid and 155.75 is not.
    Tab->Reload(ReloadKeepSelection);
    EXPECT_EQ(Tab->vst->NodeCount(), 3);
    EXPECT_EQ(Tab->lbPaid->text(), QStringLiteral("40,00"));
    EXPECT_EQ(Tab->lbUnpaid->text(), QStringLiteral("155,75"));
    const QColor quietBar = ColorFromBgr(0xEAF4F5);
    EXPECT_EQ(Tab->pnlFilter->palette().color(QPalette::Window), quietBar);
    // The partner and the owner filter exclude each other: choosing one puts the other back to 0.
    // Were both kept, no row could pass, since the partner's receivables and the owner's are
    // different ones. The bar's colour and the cancel button follow whether a filter is on.
    ChooseFilter(Tab->cboxPartner, Partner.PartnerId);
    EXPECT_EQ(Tab->vst->NodeCount(), 2);
    EXPECT_TRUE(Tab->btnCancelFilter->isEnabled());
    EXPECT_EQ(Tab->pnlFilter->palette().color(QPalette::Window), ColorFromBgr(0xE2E8FF));
    EXPECT_TRUE(Tab->cboxPartner->styleSheet().contains(ColorFromBgr(0x0031F4).name()));
    ChooseFilter(Tab->cboxThird, Novak.OwnerId);
    EXPECT_EQ(ComboSelectedId(Tab->cboxPartner), 0);
    EXPECT_EQ(Tab->vst->NodeCount(), 1);
    ChooseFilter(Tab->cboxPartner, Partner.PartnerId);
    EXPECT_EQ(ComboSelectedId(Tab->cboxThird), 0);
    Tab->btnCancelFilter->click();
    EXPECT_FALSE(Tab->btnCancelFilter->isEnabled());
    EXPECT_EQ(Tab->pnlFilter->palette().color(QPalette::Window), quietBar);
    // Of the three rows only the owner's receivable is paid, 40 of 40.
    ChooseFilter(Tab->cboxEntryType, dfPaid);
    EXPECT_EQ(Tab->vst->NodeCount(), 1);
    Tab->btnCancelFilter->click();
    EXPECT_EQ(Tab->vst->NodeCount(), 3);
    SaveScreenshot(*Tab->pnlForm,
                   Double() ? QStringLiteral("dreceivables-tab.png") : QStringLiteral("receivables-tab.png"));

    // "Nepenalizovať" toggles the flag.
    SelectRow(copy);
    // The action turns the flag over, so the second trigger must restore it. The copy has the
    // second lowest id and is therefore part 1 of the stored text.
    Tab->actnPenalizable->trigger();
    EXPECT_EQ(Stored().split(QLatin1Char(';'))[1], QStringLiteral("110001|%1|F-2011-07|35.25|0").arg(p));
    SelectRow(copy);
    Tab->actnPenalizable->trigger();
    EXPECT_EQ(Stored().split(QLatin1Char(';'))[1], QStringLiteral("110001|%1|F-2011-07|35.25|1").arg(p));

    // The paid receivable is not deleted; the copy is.
    SelectRow(owned.ReceivableId);
    // Refused because a payment is tied to it; the count of ids shows that nothing was removed.
    Tab->actnDelete->trigger();
    EXPECT_EQ(LastMessage().Caption, QStringLiteral("Vymazanie zamietnuté"));
    EXPECT_EQ(Ids().size(), 3u);
    SelectRow(copy);
    Tab->actnDelete->trigger();
    // The first 38 characters are the question itself; what the message adds after it is not
    // compared here.
    EXPECT_EQ(LastMessage().Text.left(38), QStringLiteral("Naozaj chcete vymazať túto pohľadávku?"));
    EXPECT_EQ(Ids().size(), 2u);
    EXPECT_EQ(Tab->vst->NodeCount(), 2);
    EXPECT_EQ(selectedId(), owned.ReceivableId); // the row after the deleted one

    // A reminder's fee is refused with its text.
    SelectRow(Ids()[0]);
    // The mark is put on the tab's record in memory, so no reminder has to be stored. It must
    // follow SelectRow, because the index is taken from the row just selected, and nothing may
    // reload the list before the deletion is tried.
    Tab->Lists.Receivables[Tab->SelectedKey.Index].ReminderId = 1;
    Tab->actnDelete->trigger();
    EXPECT_EQ(LastMessage().Caption, QStringLiteral("Upozornenie"));
    EXPECT_TRUE(LastMessage().Text.startsWith(QStringLiteral("Táto pohľadávka patrí k vystavenej upomienke.")));
    EXPECT_EQ(Ids().size(), 2u);

    // Sorted by date: the owner's receivable of April follows the March invoice.
    Tab->actnSortByDate->trigger();
    EXPECT_EQ(LastMessage().Caption, QStringLiteral("Informácia"));
    // In single entry the April receivable moves from 110005 to 110002, right after the invoice.
    // In double entry it is of another voucher type than the invoice and begins its own numbering,
    // so both have 110001.
    EXPECT_EQ(Rows(QStringLiteral("select VoucherNr from %1 order by IssueDate").arg(Table("Receivables"))),
              // double entry numbers each voucher type apart
              Double() ? QStringLiteral("110001;110001") : QStringLiteral("110001;110002"));
}

TEST_P(ReceivablesTab, AClickedColumnSortsTheRowsWhileTheDatabaseStaysAndThePreviewFollowsTheFilter)
{
    // Number, invoice, issue, maturity, amount and paid differ in order.
    TReceivableRec a = OwnerReceivable(110001, D(2011, 3, 1), 300, false);
    // The first receivable is turned over to the partner, so the partner column has a partner's
    // name among the owners'.
    a.OwnerId = -1, a.PartnerId = Partner.PartnerId, a.InvoiceNr = QStringLiteral("C"), a.MaturityDate = D(2011, 3, 5);
    a.Description = QStringLiteral("Byt");
    TReceivableRec b = OwnerReceivable(110002, D(2011, 2, 1), 50, false);
    b.InvoiceNr = QStringLiteral("A"), b.MaturityDate = D(2011, 5, 20), b.Description = QStringLiteral("Daň");
    TReceivableRec c = OwnerReceivable(110003, D(2011, 4, 1), 120, false);
    c.OwnerId = Kovacova.OwnerId, c.InvoiceNr = QStringLiteral("B"), c.MaturityDate = D(2011, 4, 10);
    c.Description = QStringLiteral("Autá");
    const int32_t ra = StoreReceivable(a, {{0, Admin.ServiceId, 300}}).ReceivableId;
    const int32_t rb = StoreReceivable(b, {{0, Admin.ServiceId, 50}}).ReceivableId;
    const int32_t rc = StoreReceivable(c, {{0, Admin.ServiceId, 120}}).ReceivableId;
    // The payments leave remainders of 0, 50 and 100 for ra, rb and rc, with 300, 0 and 20 paid.
    PayingEntry(ra, 0, D(2011, 3, 3), 300);
    PayingEntry(rc, 0, D(2011, 4, 5), 20);
    Tab->Reload(ReloadNoRow);
    // Taken before the first click; sorting by a column may change the list but not a stored
    // number.
    const QString stored = Stored();
    // Walks the list from its first node, so the ids come in the order shown.
    const auto rows = [&] {
        std::vector<int32_t> ids;
        for (TTreeNode n = Tab->vst->First(); n != NoNode; n = Tab->vst->Next(n))
            ids.push_back(Tab->vst->Data(n).Id);
        return ids;
    };
    // The rows expected after a click on each column. In Paid and Remaining a zero goes last and
    // not first: the paid sums 300, 0 and 20 give rc, ra, rb, and the remainders 0, 50 and 100
    // give rb, rc, ra. Number is clicked last, after the other columns have taken the sort away
    // from it.
    const struct {
        TDocumentColumn Column;
        std::vector<int32_t> Rows;
    } cases[] = {
        {TDocumentColumn::InvoiceNr, {rb, rc, ra}},    {TDocumentColumn::Description, {rc, ra, rb}},
        {TDocumentColumn::Payment, {rb, rc, ra}},      {TDocumentColumn::IssueDate, {rb, ra, rc}},
        {TDocumentColumn::MaturityDate, {ra, rc, rb}}, {TDocumentColumn::Paid, {rc, ra, rb}},
        {TDocumentColumn::Remaining, {rb, rc, ra}},    {TDocumentColumn::Number, {ra, rb, rc}},
    };
    for (const auto &k : cases) {
        const int column = Tab->Columns.ColumnOf(k.Column);
        SCOPED_TRACE(column);
        TListHeader *header = Tab->Header;
        // The click goes to the middle of the section, in coordinates of the header's viewport: a
        // section that begins at 200 and is 80 wide is hit at 240.
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(column) + header->sectionSize(column) / 2, 8));
        EXPECT_EQ(header->SortColumn(), column);
        EXPECT_EQ(rows(), k.Rows);
        EXPECT_EQ(Stored(), stored);
    }
    // The partner column: in the order of the texts shown.
    const int partner = Tab->Columns.ColumnOf(TDocumentColumn::Partner);
    Tab->SortBy(partner);
    QStringList texts;
    for (TTreeNode n = Tab->vst->First(); n != NoNode; n = Tab->vst->Next(n))
        texts << Tab->vst->Text(n, partner);
    QStringList ordered = texts;
    // Sorted anew by Slovak collation, because plain comparison of characters would put accented
    // letters after z.
    std::sort(ordered.begin(), ordered.end(),
              [](const QString &x, const QString &y) { return CompareSlovak(x, y) < 0; });
    EXPECT_EQ(texts, ordered);

    // The preview of the unpaid ones, then the owner's receivable deleted and the rest sorted by date.
    ChooseFilter(Tab->cboxEntryType, dfUnpaid);
    EXPECT_EQ(Tab->vst->NodeCount(), 2);
    {
        TShownReports shown;
        OnNextModal([](TfrxReceivables *dialog) {
            const auto buttons = dialog->findChildren<QPushButton *>(QStringLiteral("btnPreview"));
            ASSERT_EQ(buttons.size(), 1);
            buttons[0]->click();
        });
        Tab->actnPreview->trigger();
        ASSERT_EQ(shown.Previewed.size(), 1u);
        const QString dump = DumpPreparedReport(shown.Previewed[0]);
        // The quotes on both sides show that the filter line names this filter alone.
        EXPECT_TRUE(dump.contains(QStringLiteral("\"Neuhradené\""))) << dump.toStdString();
        EXPECT_TRUE(dump.contains(QStringLiteral("\"Daň\"")));
        EXPECT_FALSE(dump.contains(QStringLiteral("\"Byt\"")));
    }
    Tab->btnCancelFilter->click();
    SelectRow(rb);
    Tab->actnDelete->trigger();
    EXPECT_EQ(Ids(), (std::vector<int32_t>{ra, rc}));
    EXPECT_EQ(Tab->vst->NodeCount(), 2);
    // With rb gone, ra of March keeps 110001 and rc of April moves from 110003 to 110002. All are
    // of one voucher type here, so both modes give the same numbers.
    Tab->actnSortByDate->trigger();
    EXPECT_EQ(
        Rows(QStringLiteral("select ReceivableId, VoucherNr from %1 order by ReceivableId").arg(Table("Receivables"))),
        QStringLiteral("%1|110001;%2|110002").arg(ra).arg(rc));
}

// Every action is reached by the keyboard (Insert or the twin's mnemonics,
// Ctrl+Insert, Enter, Delete, Ctrl+P, the context menu key) and every
// enabled action has its enabled tool button; the context menu ticks
// "Nepenalizovať" on a receivable excluded from penalization.
TEST_P(ReceivablesTab, EveryActionIsReachedByKeyboardAndMouse)
{
    TReceivableRec r = OwnerReceivable(110001, D(2011, 4, 30), 40, false);
    r.Description = QStringLiteral("Oprava brány");
    r.IsPenalizable = false;
    r = StoreReceivable(r, {{0, Admin.ServiceId, 40}});
    Tab->Reload(r.ReceivableId);
    Tab->activateWindow();
    // Keys and shortcuts reach the list only in an active window, so the test stops here if the
    // window does not become one.
    ASSERT_TRUE(QTest::qWaitForWindowActive(Tab.get(), KBusyMachineWaitMs));
    TTreeList *tree = Tab->vst;
    SelectRow(r.ReceivableId);
    tree->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), tree);
    // The dialogs opened below are rejected and the deletion is answered No, so the table must
    // read the same to the end of the test.
    const QString stored = Stored();

    EXPECT_EQ(DialogOpenedBy([&] { QTest::keyClick(tree, Qt::Key_Return); }), QStringLiteral("TdlgReceivable"));
    EXPECT_EQ(DialogOpenedBy([&] { QTest::keyClick(tree, Qt::Key_Insert, Qt::ControlModifier); }),
              QStringLiteral("TdlgReceivable"));
    // Double entry has two kinds of New, each opened by its own mnemonic with Alt; single entry
    // has one, on Insert.
    if (Double()) {
        for (Qt::Key mnemonic : {Qt::Key_F, Qt::Key_P}) {
            EXPECT_EQ(DialogOpenedBy([&] { QTest::keyClick(tree, mnemonic, Qt::AltModifier); }),
                      QStringLiteral("TdlgReceivable"));
        }
    } else {
        EXPECT_EQ(DialogOpenedBy([&] { QTest::keyClick(tree, Qt::Key_Insert); }), QStringLiteral("TdlgReceivable"));
    }
    EXPECT_EQ(DialogOpenedBy([&] { QTest::keyClick(tree, Qt::Key_P, Qt::ControlModifier); }),
              QStringLiteral("TfrxReceivables"));
    SelectRow(r.ReceivableId);
    tree->setFocus();
    // With No as the answer Delete goes as far as its question, whose text can be checked while
    // the receivable stays.
    Answer = TMsgResult::No;
    QTest::keyClick(tree, Qt::Key_Delete);
    EXPECT_EQ(LastMessage().Caption, QStringLiteral("Potvrdenie"));
    // The same number 110001 is written with a prefix by kind: an owner's receivable is PH11-01 in
    // double entry and VF11-01 in single entry.
    EXPECT_TRUE(LastMessage().Text.contains(Double() ? QStringLiteral("PH11-01") : QStringLiteral("VF11-01")))
        << LastMessage().Text.toStdString();
    EXPECT_TRUE(LastMessage().Text.contains(QStringLiteral("Oprava brány")));
    EXPECT_EQ(Stored(), stored);

    // The context menu key: the enabled items, "Nepenalizovať" ticked.
    QStringList items;
    bool ticked = false;
    // Queued before the key event is sent, because an open menu may hold that call until it is
    // closed. The items and the tick are read while the menu is up. If none opened, the list stays
    // empty and the comparison below fails.
    QTimer::singleShot(0, [&] {
        auto *popup = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!popup)
            return;
        for (QAction *action : popup->actions())
            items << (action->isSeparator() ? QStringLiteral("-") : action->text());
        ticked = Tab->actnPenalizable->isChecked();
        popup->close();
    });
    QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, QPoint(10, 10),
                              tree->viewport()->mapToGlobal(QPoint(10, 10)));
    QApplication::sendEvent(tree->viewport(), &menuKey);
    // Leaves time for the queued reading to run if the event returned before it did.
    QTest::qWait(50);
    QApplication::setActiveWindow(Tab.get());
    // The menu is the same in both modes: even with two kinds of New it has one item for it.
    EXPECT_EQ(items, (QStringList{QStringLiteral("Nová pohľadávka"), QStringLiteral("Kópia z pohľadávky"),
                                  QStringLiteral("Upraviť pohľadávku"), QStringLiteral("Vymazať pohľadávku"),
                                  QStringLiteral("-"), QStringLiteral("Nepenalizovať"), QStringLiteral("-"),
                                  QStringLiteral("Náhľad"), QStringLiteral("Tlač")}));
    EXPECT_TRUE(ticked);

    // The mouse: every enabled action of the tool bar has its enabled button; a click on Copy opens the dialog.
    auto *toolBar = Tab->findChild<QToolBar *>(QStringLiteral("tbarReceivables"));
    ASSERT_NE(toolBar, nullptr);
    // An action that is off, or has no widget in the bar, is passed over.
    for (QAction *action : toolBar->actions()) {
        QWidget *button = toolBar->widgetForAction(action);
        if (action->isEnabled() && button) {
            EXPECT_TRUE(button->isVisible() && button->isEnabled()) << action->text().toStdString();
        }
    }
    EXPECT_EQ(DialogOpenedBy([&] { QTest::mouseClick(toolBar->widgetForAction(Tab->actnCopy), Qt::LeftButton); }),
              QStringLiteral("TdlgReceivable"));
    EXPECT_EQ(Stored(), stored);

    // A chosen filter is red, but in window text while the user is in its combo.
    ChooseFilter(Tab->cboxEntryType, dfUnpaid);
    const QString red = ColorFromBgr(0x0031F4).name();
    EXPECT_TRUE(Tab->cboxEntryType->styleSheet().contains(red));
    Tab->cboxEntryType->setFocus();
    EXPECT_TRUE(Tab->cboxEntryType->styleSheet().isEmpty());
    tree->setFocus();
    EXPECT_TRUE(Tab->cboxEntryType->styleSheet().contains(red));
    EXPECT_EQ(Stored(), stored);
}

// A click below the last row clears the selection: the actions of a
// receivable go off at once, and Enter and Delete do nothing.
TEST_P(ReceivablesTab, AClickBelowTheRowsLeavesNothingToEditCopyOrDelete)
{
    const TReceivableRec r = AdminReceivable(110001, D(2011, 4, 30), 40);
    Tab->Reload(r.ReceivableId);
    Tab->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Tab.get(), KBusyMachineWaitMs));
    // Checked first, so that the actions found off below were put off by the click.
    ASSERT_TRUE(Tab->actnDelete->isEnabled());
    ClickBesideTheRows(Tab->vst);
    EXPECT_EQ(Tab->vst->Selected(), NoNode);
    for (QAction *a : {Tab->actnEdit, Tab->actnCopy, Tab->actnDelete})
        EXPECT_FALSE(a->isEnabled()) << a->text().toStdString();
    EXPECT_TRUE(NewAction()->isEnabled());
    // With Yes as the answer a deletion begun by mistake would go through and be seen in the
    // table; the empty message list shows that not even the question was asked.
    Answer = TMsgResult::Yes;
    EXPECT_EQ(DialogOpenedBy([&] { QTest::keyClick(Tab->vst, Qt::Key_Return); }), QString());
    QTest::keyClick(Tab->vst, Qt::Key_Delete);
    EXPECT_TRUE(Messages.empty());
    EXPECT_EQ(Ids(), std::vector<int32_t>{r.ReceivableId});
}

// Choosing a filter selects the first row left, and the focus stays in the
// combo; a row the filter hides leaves the last row selected when the
// filter is taken off.
TEST_P(ReceivablesTab, AFilterSelectsTheFirstRowLeftAndLeavesTheFocus)
{
    // The paid receivable lies between the two unpaid ones, so that under the filter the first row
    // left and the last one are different receivables.
    const TReceivableRec older = AdminReceivable(110001, D(2011, 3, 1), 40);
    const TReceivableRec paid = AdminReceivable(110002, D(2011, 3, 2), 30);
    const TReceivableRec newer = AdminReceivable(110003, D(2011, 3, 3), 20);
    PayingEntry(paid.ReceivableId, 0, D(2011, 3, 10), 30);
    Tab->Reload(newer.ReceivableId);
    Tab->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Tab.get(), KBusyMachineWaitMs));
    Tab->cboxEntryType->setFocus();
    ChooseFilter(Tab->cboxEntryType, dfUnpaid);
    ASSERT_EQ(Tab->vst->NodeCount(), 2);
    // The newest was selected and passes the filter too, yet the choice moves the selection to the
    // first row.
    EXPECT_EQ(Tab->SelectedKey.Id, older.ReceivableId);
    EXPECT_EQ(Tab->vst->Selected(), Tab->vst->First());
    EXPECT_EQ(QApplication::focusWidget(), Tab->cboxEntryType);
    // The paid one selected, then hidden by the filter: the last row left.
    Tab->btnCancelFilter->click();
    SelectRow(paid.ReceivableId);
    // The index is set without the activated signal, so it is the reload that meets the new
    // filter. It finds the selected row gone and takes the last one, 110003, where a user's choice
    // takes the first, 110001.
    Tab->cboxEntryType->setCurrentIndex(Tab->cboxEntryType->findData(dfUnpaid));
    Tab->Reload(ReloadKeepSelection);
    EXPECT_EQ(Tab->SelectedKey.Id, newer.ReceivableId);
}

// The cells tell what is paid (pale red partner and remainder when nothing
// is, a lighter shade when part is), the amount and paid columns, the
// sorted column, the twin's kinds in the number column, a period of an
// earlier year in grey, and the hints of a split document and of the
// twin's postings.
TEST_P(ReceivablesTab, TheCellsShowWhatIsPaidTheSortedColumnAndTheHints)
{
    // In double entry this one is an issued invoice while the others keep the kind given by the
    // fixture, so the number column has two kinds to colour.
    TReceivableRec unpaid = OwnerReceivable(110001, D(2011, 3, 1), 100, false);
    unpaid.VoucherTypeId = Double() ? vtIssuedInvoice : 0;
    unpaid.PurposeId = Double() ? ItemId : 0;
    unpaid = StoreReceivable(unpaid, {{0, Admin.ServiceId, 100}});
    const TReceivableRec part = AdminReceivable(110002, D(2011, 3, 2), 50);
    // Shares the number 110002 with the one before, which makes a document of two rows: 50 + 25
    // gives the 75,00 of its hint.
    const TReceivableRec split = AdminReceivable(110002, D(2011, 3, 2), 25);
    const TReceivableRec statement =
        StoreReceivable(OwnerReceivable(110003, D(2011, 3, 3), 30, true), {{0, Heat.ServiceId, 30}});
    // 20 of 50 is paid on one and 30 of 30 on the other; the first receivable stays without a
    // payment.
    PayingEntry(part.ReceivableId, 0, D(2011, 3, 10), 20);
    PayingEntry(statement.ReceivableId, 0, D(2011, 3, 10), 30);
    Tab->Reload(ReloadNoRow);
    Tab->vst->ClearSelected();
    // The model is asked by row number, so the nodes before the wanted one are counted; the third
    // node has row 2. The walk also ends at NoNode, so an id not in the list does not loop for
    // ever.
    const auto cell = [&](int32_t id, TDocumentColumn column, int role) {
        const TTreeNode node = Tab->vst->FindNode(nkReceivable, id);
        int row = 0;
        for (TTreeNode n = Tab->vst->First(); n != node && n != NoNode; n = Tab->vst->Next(n))
            ++row;
        return Tab->vst->Model()->index(row, Tab->Columns.ColumnOf(column)).data(role);
    };
    const auto back = [&](int32_t id, TDocumentColumn column) {
        return cell(id, column, Qt::BackgroundRole).value<QColor>();
    };
    const QColor base = Tab->palette().base().color(), paleRed = ColorFromBgr(0xE2E8FF);
    // The partner's colour depends on what is paid and holds for the remainder too, while the
    // amount and paid columns have the same colour in all three cases.
    const struct {
        const char *Case;
        int32_t Id;
        QColor Partner, Payment, Paid;
    } rows[] = {
        {"nothing paid", unpaid.ReceivableId, paleRed, ColorFromBgr(0xF2FFFF), ColorFromBgr(0xF7FFF7)},
        {"partly paid", part.ReceivableId, ShadedColor(paleRed, 5), ColorFromBgr(0xF2FFFF), ColorFromBgr(0xF7FFF7)},
        {"paid", statement.ReceivableId, base, ColorFromBgr(0xF2FFFF), ColorFromBgr(0xF7FFF7)},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.Case);
        EXPECT_EQ(back(r.Id, TDocumentColumn::Partner), r.Partner);
        EXPECT_EQ(back(r.Id, TDocumentColumn::Remaining), r.Partner);
        EXPECT_EQ(back(r.Id, TDocumentColumn::Payment), r.Payment);
        EXPECT_EQ(back(r.Id, TDocumentColumn::Paid), r.Paid);
    }
    // The number column: sorted (single entry) or the twin's kind of receivable.
    EXPECT_EQ(back(part.ReceivableId, TDocumentColumn::Number),
              Double() ? ColorFromBgr(0xF7FFF7) : ShadedColor(base, -10));
    if (Double()) {
        EXPECT_EQ(back(unpaid.ReceivableId, TDocumentColumn::Number), ColorFromBgr(0xFFF9F5));
    }
    // Sorted by the amount, that column is a shade darker.
    Tab->SortBy(Tab->Columns.ColumnOf(TDocumentColumn::Payment));
    EXPECT_EQ(back(part.ReceivableId, TDocumentColumn::Payment), ShadedColor(ColorFromBgr(0xF2FFFF), -10));
    // The statement's period lies in 2010.
    EXPECT_EQ(cell(statement.ReceivableId, TDocumentColumn::Description, Qt::ForegroundRole).value<QColor>(),
              ColorFromBgr(0x707070));
    // A period in the opened year sets no colour of its own, so the view's usual text colour
    // applies.
    EXPECT_FALSE(cell(part.ReceivableId, TDocumentColumn::Description, Qt::ForegroundRole).isValid());
    // The hints.
    EXPECT_EQ(cell(split.ReceivableId, TDocumentColumn::Payment, Qt::ToolTipRole).toString(),
              (Double() ? QStringLiteral("Doklad:   PH11-02") : QStringLiteral("Doklad:   VF11-02")) +
                  QStringLiteral("\r\n Spolu:    75,00"));
    // A document of one row has no sum to add, so its amount gives no hint.
    EXPECT_FALSE(cell(unpaid.ReceivableId, TDocumentColumn::Payment, Qt::ToolTipRole).isValid());
    // The accounts of the posting exist in double entry only; in single entry the hint is empty.
    EXPECT_EQ(cell(statement.ReceivableId, TDocumentColumn::Description, Qt::ToolTipRole).toString(),
              Double() ? QStringLiteral("    MD        Dal\r\n315300  324300") : QString());
}

// In the opened year 2008 a crown receivable of December and a euro one of
// January 2009 are shown each in its currency, or both in euro in the dual
// view, coloured by currency, and totalled in the currency shown at YearStart.
TEST_P(ReceivablesTab, TheChangeoverYearShowsCrownAndEuroReceivablesTotalledAtTheYearStart)
{
    // At the conversion rate of 30.1260 crowns to the euro, 3012.60 crowns are exactly 100 euro,
    // so the two receivables weigh the same in either currency.
    const TReceivableRec crown = AdminReceivable(80001, D(2008, 12, 31), 3012.60);
    const TReceivableRec euro = AdminReceivable(90001, D(2009, 1, 1), 100);
    PayingEntry(euro.ReceivableId, 0, D(2009, 1, 15), 40);
    const QColor text = Tab->palette().text().color();
    // In crowns the total is 3012.60 + 100 × 30.126 = 6025.20, the paid 40 euro are 1205.04 and
    // 4820.16 remains; the dual view has 200, 40 and 160 in euro. CrownColor marks the row whose
    // own currency is not that of the totals: the euro one first, the crown one in the dual view.
    const struct {
        bool Dual;
        const char *Crown, *Euro, *Total, *Paid, *Unpaid;
        QColor CrownText, EuroText;
    } cases[] = {
        {false, "3 012,60", "100,00", "6 025,20", "1 205,04", "4 820,16", text, CrownColor},
        {true, "100,00", "100,00", "200,00", "40,00", "160,00", CrownColor, text},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Dual);
        // Lives for one pass of the loop, so each case opens the year with its own view; the list
        // and the totals are then refreshed to take it up.
        TOpenedYear year2008(2008, c.Dual);
        Tab->Reload(ReloadNoRow);
        Tab->RefreshTotals();
        const int payment = Tab->Columns.ColumnOf(TDocumentColumn::Payment);
        const TTreeNode first = Tab->vst->First(), second = Tab->vst->Next(first);
        ASSERT_EQ(Tab->vst->Data(first).Id, crown.ReceivableId);
        // Thousands are grouped by a no-break space, turned here into a plain one to match the
        // expected texts.
        const auto shown = [](QString s) { return s.replace(QChar(0xA0), QLatin1Char(' ')); };
        EXPECT_EQ(shown(Tab->vst->Text(first, payment)), QString::fromUtf8(c.Crown));
        EXPECT_EQ(shown(Tab->vst->Text(second, payment)), QString::fromUtf8(c.Euro));
        EXPECT_EQ(Tab->vst->Model()->index(0, payment).data(Qt::ForegroundRole).value<QColor>(), c.CrownText);
        EXPECT_EQ(Tab->vst->Model()->index(1, payment).data(Qt::ForegroundRole).value<QColor>(), c.EuroText);
        EXPECT_EQ(shown(Tab->lbTotal->text()), QString::fromUtf8(c.Total));
        EXPECT_EQ(shown(Tab->lbPaid->text()), QString::fromUtf8(c.Paid));
        EXPECT_EQ(shown(Tab->lbUnpaid->text()), QString::fromUtf8(c.Unpaid));
    }
    // Outside the loop the year 2008 is no longer opened, so the tab is brought back to the
    // fixture's year.
    Tab->Reload(ReloadNoRow);
    Tab->RefreshTotals();
}

// " Partneri..." opens the register; a partner added there joins the
// partner filter, which keeps the partner chosen.
TEST_P(ReceivablesTab, APartnerAddedInTheRegisterJoinsTheFilterKeepingTheChoice)
{
    ChooseFilter(Tab->cboxPartner, Partner.PartnerId);
    // Arranged before the click, because the register is modal and the partner has to be added
    // while it is open.
    OnNextRegisterAddPartner(QStringLiteral("Aqua Žilina"));
    Tab->btnPartners->click();
    EXPECT_EQ(ComboSelectedId(Tab->cboxPartner), Partner.PartnerId);
    // findText gives -1 for a missing name, and index 0 belongs to the entry for no filter, so a
    // partner is found at 1 or later. That entry and the two partners make the count of 3.
    EXPECT_GE(Tab->cboxPartner->findText(QStringLiteral("Aqua Žilina")), 1);
    EXPECT_EQ(Tab->cboxPartner->count(), 3);
    EXPECT_EQ(Rows(QStringLiteral("select count(*) from Partners")), QStringLiteral("2"));
}

TEST_P(ReceivablesTab, AResizedListGivesItsFreeWidthToPartnerAndDescription)
{
    const int partner = Tab->Columns.ColumnOf(TDocumentColumn::Partner);
    const int description = Tab->Columns.ColumnOf(TDocumentColumn::Description);
    QHeaderView *header = Tab->vst->header();
    // First narrower and then wider than at the start, so the columns have to give width up as
    // well as take it.
    for (int width : {1150, 900, 1400}) {
        SCOPED_TRACE(width);
        Tab->resize(width, 420);
        // Lets the resize be handled before the widths are measured.
        QApplication::processEvents();
        int others = 21;
        for (int i = 0; i < header->count(); ++i)
            if (i != partner && i != description)
                others += header->sectionSize(i);
        const int free = Tab->vst->width() - 2 * Tab->vst->frameWidth() - others;
        // The partner takes 40 per cent, rounded to the nearest pixel, and the description takes
        // the rest. Of 504 free pixels 201.6 is rounded to 202 and 302 are left, so the two fill
        // the width with no pixel lost to rounding.
        EXPECT_EQ(header->sectionSize(partner), (free * 40 + 50) / 100);
        EXPECT_EQ(header->sectionSize(partner) + header->sectionSize(description), free);
    }
}

TEST_P(ReceivablesTab, AYearOpenedBeforeItBeginsProposesItsFirstDay)
{
    // The file of 2027 opened on 16 December 2026 (a transition made early).
    const TFixedToday today(D(2026, 12, 16));
    const TOpenedYear year(2027);
    // Without the March 2011 date left by SetUp there is no last invoice to go by. The tab is then
    // made anew, since the one from SetUp was made for the year 2011.
    LastInvoiceDate = NullDate;
    Tab.reset(NewReceivablesTab(Kind->Mode));
    Tab->show();
    Tab->Activate();
    OnNextModal([](TdlgReceivable *d) {
        // Today, 16 December 2026, lies before the opened year, so the proposed day is the year's
        // first and the number begins at 1 of 27.
        EXPECT_EQ(d->dtIssueDate->Date(), D(2027, 1, 1));
        EXPECT_EQ(d->edVoucherNr->text(), QStringLiteral("VF27-01"));
        EXPECT_EQ(StartOfMonth(d->dtFrom->Date()), D(2027, 1, 1)) << "the period lies in the year too";
        // Cancelled, so nothing is stored in the year opened for this test.
        d->btnCancel->click();
    });
    NewAction()->trigger();
}

TEST_P(ReceivablesTab, ALockedYearAllowsOnlyEditing)
{
    const TReceivableRec r = AdminReceivable(110001, D(2011, 4, 1), 40);
    // Locked after the receivable is stored. The row is then selected, so the actions found off
    // are off because of the lock and not for want of a selection.
    IsLockedYear = true;
    Tab->Reload(r.ReceivableId);
    SelectRow(r.ReceivableId);
    Tab->UpdateControls();
    EXPECT_FALSE(NewAction()->isEnabled());
    EXPECT_FALSE(Tab->actnCopy->isEnabled());
    EXPECT_FALSE(Tab->actnDelete->isEnabled());
    EXPECT_FALSE(Tab->actnPenalizable->isEnabled());
    EXPECT_TRUE(Tab->actnEdit->isEnabled());
    // Double entry offers New through a menu and two buttons as well, and these have to go off
    // with the action.
    if (Double()) {
        EXPECT_FALSE(Tab->popupNew->menuAction()->isEnabled());
        EXPECT_FALSE(Tab->btnNewInvoice->isEnabled());
        EXPECT_FALSE(Tab->btnNewOther->isEnabled());
    }
}

} // namespace

// Both modes go through the same steps; where they differ, a test branches on Double().
INSTANTIATE_TEST_SUITE_P(Modes, ReceivablesTab, ::testing::Values(&SingleEntryReceivables(), &DoubleEntryReceivables()),
                         ReceivableKindName);
