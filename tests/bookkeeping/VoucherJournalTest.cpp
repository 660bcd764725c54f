// The voucher journal of double entry: its columns, band and posting hints
// as rules, and the tab in a double-entry database handing its vouchers to
// the voucher dialog, with the statements on its report menu.

#include "JournalTabFixture.h"

#include "bookkeeping/AccountsDlg.h"
#include "bookkeeping/PurposesDlg.h"
#include "bookkeeping/journal/JournalColumns.h"
#include "bookkeeping/journal/VoucherPostings.h"
#include "bookkeeping/reports/AccountingReportDlg.h"
#include "core/report/ReportDump.h"
#include "core/state/ClosingAccounts.h"
#include "core/ui/ColumnGroupBand.h"
#include "core/ui/ComboHelpers.h"
#include "core/ui/DatePicker.h"
#include "core/ui/EditAlign.h"
#include "core/ui/TabDialog.h"
#include "db/SqlQuery.h"
#include "db/Transaction.h"
#include "db/tables/Accounts.h"
#include "db/tables/BankAccounts.h"
#include "db/tables/BookEntries.h"
#include "db/tables/Purposes.h"
#include "tests/support/AgendaFixture.h"
#include "tests/support/BusyMachineWait.h"
#include "tests/support/ModalDialog.h"
#include "tests/support/OpenedYearScope.h"
#include "tests/support/PurposeRows.h"
#include "tests/support/QueryRows.h"
#include "tests/support/ReportPagePicture.h"
#include "tests/support/Screenshot.h"
#include "tests/support/ServiceRows.h"
#include "tests/support/ShownReports.h"
#include "tests/support/UserInput.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The test rows name a service's columns, splits and postings by its id and its group, so those
// two ids and a name made from the id are filled in: id 7 gives "S7".
TServiceRec ServiceOfGroup(int32_t serviceId, int32_t groupId)
{
    TServiceRec s;
    s.ServiceId = serviceId;
    s.ServiceGroupId = groupId;
    s.Name = QStringLiteral("S%1").arg(serviceId);
    return s;
}

// An unsaved voucher for the pure rules. Its id 1 matches the first field of the splits written as
// {1, service, amount}, and its payment is not zero, so a cell that shows it is not empty. The
// voucher type is left at its default; a caller that stores the record has to set the type and
// reset the id.
TBookEntryRec Voucher(int32_t bankAccountId, bool income, int32_t purposeId, TDateTime date)
{
    TBookEntryRec e;
    e.BookEntryId = 1;
    e.BankAccountId = bankAccountId;
    e.IsIncome = income;
    e.PurposeId = purposeId;
    e.EntryDate = date;
    e.FromPeriod = date;
    e.Payment = 12.5;
    // Without a running balance the balance column stays blank. A cash receipt then shows up under
    // 7 alone and not under 9 as well.
    e.RunningBalance = NullAmount;
    return e;
}

// The columns showing the voucher's amount.
std::vector<int> AmountColumns(const TBookEntryRec &entry, const std::vector<TJournalColumn> &columns)
{
    std::vector<int> shown;
    // Columns 0 to 3 describe the voucher itself and are filled whatever its amount, so the search
    // starts at 4, the first amount column.
    for (int c = 4; c < static_cast<int>(columns.size()); ++c)
        if (!JournalCellText(columns[c], entry, {}, TSplitIndex()).isEmpty())
            shown.push_back(c);
    return shown;
}

} // namespace

// The layout has 14 fixed columns, followed by one income and one expense column for each service.
// A voucher's account and direction pick its amount column, and its purpose can add a transit
// column.
TEST(VoucherJournalColumns, InternalVouchersAndMoneyInTransitHaveColumnsOfTheirOwn)
{
    const TServiceList services = {ServiceOfGroup(7, 1)};
    const std::vector<TJournalColumn> columns = VoucherJournalColumns(services);
    // 14 fixed columns plus an income and an expense column for the single service make 16. ASSERT
    // is needed here because the next lines index columns 14 and 15.
    ASSERT_EQ(columns.size(), 16u);
    // A service column carries the service's id as its tag, positive for income and negative for
    // expense, so service 7 is found as 7 and -7.
    EXPECT_EQ(columns[14].Tag(), 7) << "the services start at 14";
    EXPECT_EQ(columns[15].Tag(), -7);
    const TDateTime day = EncodeDate(2011, 3, 1);
    // Account -2 leads to the internal columns 10 and 11, and account 0 to the cash columns 7 and
    // 8. Purposes 4 and 5 show the amount a second time, under 13 and 12: the cash payment with
    // purpose 5 is expected in 8 and 12. Purpose 20 adds no second column.
    const struct {
        TBookEntryRec Entry;
        std::vector<int> Columns;
    } cases[] = {
        {Voucher(-2, true, 20, day), {10}},    {Voucher(-2, false, 20, day), {11}},
        {Voucher(-2, true, 4, day), {10, 13}}, {Voucher(0, false, 5, day), {8, 12}},
        {Voucher(0, true, 20, day), {7}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(AmountColumns(c.Entry, columns), c.Columns)
            << c.Entry.BankAccountId << " " << c.Entry.IsIncome << " " << c.Entry.PurposeId;

    // Each group is flattened to "caption first-last", with both ends included, so that captions
    // and limits are compared in one step. The argument 1 matches the one service above, which
    // leaves Príjmy and Výdavky one column wide each.
    QStringList band;
    for (const TJournalColumnGroup &g : VoucherJournalGroups(1))
        band << QStringLiteral("%1 %2-%3").arg(g.Caption).arg(g.First).arg(g.Last);
    EXPECT_EQ(band, QStringList({"ÚČTOVNÉ DOKLADY 0-3", "Bankový účet 4-6", "Pokladňa 7-9", "Interné 10-11",
                                 "Peniaze na ceste 12-13", "Príjmy 14-14", "Výdavky 15-15"}));
    // A group end is the last column of a group that has another group to its right. Column 15
    // closes the final group and is therefore not in the expected list.
    std::vector<int> lines;
    for (int c = 0; c < static_cast<int>(columns.size()); ++c)
        if (IsJournalGroupEnd(columns, c))
            lines.push_back(c);
    EXPECT_EQ(lines, std::vector<int>({3, 6, 9, 11, 13, 14}));
    // The same filter entry has a different caption in each kind of bookkeeping, so the captions
    // are looked up by mode before they are indexed.
    EXPECT_EQ(EntryFilterCaptions(TBookkeeping::DoubleEntry)[efTransit], QStringLiteral("Peniaze na ceste"));
    EXPECT_EQ(EntryFilterCaptions(TBookkeeping::SingleEntry)[efTransit], QStringLiteral("Priebežné položky"));
}

// The account chooses a pair of types and the direction one of the pair: a bank account such as 7
// gives 1 or 2, the cash desk 0 gives 3 or 4, internal vouchers -2 give 5 or 6. The odd number is
// the income.
TEST(VoucherJournalColumns, ANewVoucherTakesTheTypeOfItsAccountAndDirection)
{
    const struct {
        int32_t Account;
        bool Income;
        int32_t Type;
    } cases[] = {{7, true, 1}, {7, false, 2}, {0, true, 3}, {0, false, 4}, {-2, true, 5}, {-2, false, 6}};
    for (const auto &c : cases)
        EXPECT_EQ(NewVoucherTypeId(c.Account, c.Income), c.Type) << c.Account << " " << c.Income;
}

// The result is a list of indexes into the entries. Vouchers that have an amount in the sorted
// column come first. For an internal column the internal vouchers of the other direction follow,
// and the remaining ones come last.
TEST(VoucherJournalColumns, SortingByAnInternalColumnPutsItsVouchersFirst)
{
    const std::vector<TJournalColumn> columns = VoucherJournalColumns({});
    const TDateTime day = EncodeDate(2011, 3, 1);
    std::vector<TBookEntryRec> entries = {Voucher(0, true, 20, day), Voucher(-2, false, 20, day),
                                          Voucher(-2, true, 20, day)};
    // Rising sequence numbers give vouchers that are otherwise equal a definite order; without
    // them the records would tie.
    for (int i = 0; i < 3; ++i)
        entries[i].SequenceNr = 110001 + i;
    // Every cell text is empty here, so the expected orders cannot come from comparing texts.
    const auto text = [](int) { return QString(); };
    // Column 10 is internal income: entry 2 has an amount there, entry 1 is internal but an
    // expense, and entry 0 is a cash voucher, which gives 2, 1, 0. Under column 11 the two
    // internal vouchers change places.
    EXPECT_EQ(JournalSortOrder(entries, columns[10], TSplitIndex(), text), std::vector<int>({2, 1, 0}));
    EXPECT_EQ(JournalSortOrder(entries, columns[11], TSplitIndex(), text), std::vector<int>({1, 2, 0}));

    // The transit columns: money sent (purpose 5) under 12, received (4) under 13.
    std::vector<TBookEntryRec> transfers = {Voucher(0, true, 20, day), Voucher(0, true, 4, day),
                                            Voucher(0, false, 5, day)};
    for (int i = 0; i < 3; ++i)
        transfers[i].SequenceNr = 110001 + i;
    // Unlike the internal columns, a transit column lifts only its own transfers. Under 12 entry 2
    // leads and the other two keep their sequence, although entry 1 is a transfer too, in the
    // other direction.
    EXPECT_EQ(JournalSortOrder(transfers, columns[12], TSplitIndex(), text), std::vector<int>({2, 0, 1}));
    EXPECT_EQ(JournalSortOrder(transfers, columns[13], TSplitIndex(), text), std::vector<int>({1, 0, 2}));
}

// A rounding voucher has purpose 10 on the internal account. Its postings come from the service
// groups of its splits and not from posting rules, and only when its date lies in the opened year.
TEST(VoucherPostings, ARoundingVoucherOfTheYearPostsByServiceGroupInOrder)
{
    const TOpenedYear year(2011);
    // The fund's account number is global and appears in the expected texts, so it is set to a
    // known value here and put back at the end. The checks are EXPECT, so a failed one still
    // reaches the line that restores it.
    const QString fund = FundAccountNr;
    FundAccountNr = QStringLiteral("384100");
    // The ids and the groups run in different orders on purpose of the check: services 1, 2 and 3
    // belong to groups 3, 1 and 2. Output in split order would give 647000 first, while group
    // order gives 324300, then the fund, then 647000.
    const TServiceList services = {ServiceOfGroup(1, 3), ServiceOfGroup(2, 1), ServiceOfGroup(3, 2)};
    // A split is the voucher's id, the service's id and the amount. The third amount is negative
    // and still posts with 395000 on the debit side, so the sign does not swap the accounts.
    const std::vector<TServicePaymentRec> splits = {{1, 1, 0.01}, {1, 2, 0.02}, {1, 3, -0.01}};
    // The dates test both edges of the year: 1 January and 31 December 2011 still post, while the
    // day before and the day after give an empty text. The splits with one or two services show
    // that a group without a split adds no posting.
    const struct {
        TDateTime Date;
        std::vector<TServicePaymentRec> Splits;
        QString Text;
    } cases[] = {
        {EncodeDate(2011, 5, 31), splits, "D 395000 C 324300...D 395000 C 384100...D 395000 C 647000"},
        {EncodeDate(2011, 5, 31), {{1, 1, 0.01}}, "D 395000 C 647000"},
        {EncodeDate(2011, 1, 1), {{1, 3, 0.02}}, "D 395000 C 384100"},
        {EncodeDate(2011, 12, 31), {{1, 1, 0.01}, {1, 2, 0.01}}, "D 395000 C 324300...D 395000 C 647000"},
        {EncodeDate(2010, 12, 31), splits, ""},
        {EncodeDate(2012, 1, 1), splits, ""},
    };
    for (const auto &c : cases) {
        const TBookEntryRec entry = Voucher(-2, true, 10, c.Date);
        EXPECT_EQ(VoucherPostingText(entry, {}, {}, c.Splits, services), c.Text);
    }
    // The hint sets the same posting out as a small table with a heading and CR LF line ends.
    // Service 2 is in group 1, so its credit account is 324300.
    EXPECT_EQ(VoucherPostingHint(Voucher(-2, true, 10, EncodeDate(2011, 5, 31)), {}, {}, {{1, 2, 0.02}}, services),
              QStringLiteral("    MD        Dal\r\n395000  324300"));
    // Outside the opened year the hint is empty altogether, without even the heading, so no blank
    // tooltip table appears.
    EXPECT_EQ(VoucherPostingHint(Voucher(-2, true, 10, EncodeDate(2010, 5, 31)), {}, {}, splits, services), QString());
    FundAccountNr = fund;
}

TEST(VoucherPostings, AnyOtherVoucherPostsByTheRulesOfItsPurpose)
{
    const TOpenedYear year(2011);
    TAccountPlanRec rule;
    rule.PurposeId = 20;
    rule.DebitAccId = 211000;
    rule.CreditAccId = 602000;
    const TBookEntryRec entry = Voucher(0, true, 20, EncodeDate(2011, 4, 2));
    // For purposes other than rounding the text has to equal what JournalEntryText makes of the
    // same rule, dates and voucher type. The second check is needed because two empty texts would
    // be equal as well.
    EXPECT_EQ(VoucherPostingText(entry, {rule}, {}, {}, {}),
              JournalEntryText(20, entry.VoucherTypeId, 0, {rule}, entry.FromPeriod, entry.EntryDate));
    EXPECT_FALSE(VoucherPostingText(entry, {rule}, {}, {}, {}).isEmpty());
}

namespace {

// Opens the journal tab on a double-entry database that holds one service, a purpose linked to it
// and a purpose without a service. These rows are written before the tab opens. A test that adds
// purposes, bank accounts or vouchers afterwards calls Tab->Activate() so that the tab reads them.
class VoucherJournal : public TJournalTabTest {
protected:
    TServiceRec Heating;
    TPurposeRec Rent, Purchase;

    TTestDatabase::Schema DbSchema() const override { return TTestDatabase::Schema::DoubleEntry; }

    void SetUp() override
    {
        TJournalTabTest::SetUp();
        DbSettings.IsFirstYear = false;
        Heating = AService(1, QStringLiteral("Teplo"), 1);
        // The first argument is the voucher type for which the purpose is offered: 3 for cash
        // receipts and 4 for cash payments. Rent is linked to Heating, which is what enables the
        // service box in the dialog; Purchase has no service and leaves it disabled.
        Rent = ADPurpose(3, QStringLiteral("Nájomné"), {Heating.ServiceId});
        Purchase = ADPurpose(4, QStringLiteral("Drobný nákup"));
        OpenTab(TBookkeeping::DoubleEntry);
    }
    // The current account "BU" on its analytic account 221001.
    static TBankAccountRec AddBank()
    {
        TBankAccountRec bank;
        TCommitted tx;
        // The analytic account goes in before the bank account that refers to it by number.
        InsertAccount(tx, TAccountRec{221001, QStringLiteral("Bežný účet"), 1, false, 0, -1});
        // -1 marks a record that is not stored yet. The insert puts the new id into the record,
        // and the tests use that id from the returned copy in their expected rows.
        bank.BankAccountId = -1;
        bank.AccountNr = QStringLiteral("123456");
        bank.BankCode = QStringLiteral("0900");
        bank.AccountName = QStringLiteral("Bežný účet");
        bank.AccountTag = QStringLiteral("BU");
        bank.Frequency = 30;
        bank.Sequence = 1;
        bank.AccountId = 221001;
        InsertDBankAccount(tx, bank);
        return bank;
    }
    // The row's non-empty cells from column 4 on, as "column:text".
    QStringList ShownAmounts(TTreeNode row) const
    {
        QStringList shown;
        for (int column = 4; column < Tab->vst->header()->count(); ++column)
            if (!Tab->vst->Text(row, column).trimmed().isEmpty())
                shown << QStringLiteral("%1:%2").arg(column).arg(Tab->vst->Text(row, column).trimmed());
        return shown;
    }
    // Each row comes back as one string with its fields joined by "|". Amounts have two decimals
    // and a point, and dates are year-month-day, whatever format the dialog uses.
    static QStringList Rows(const QString &sql) { return QueryAmountRows(sql); }
    // Separators are written as "-", so a comparison covers the grouping and the order of a menu
    // as well as its captions.
    static QStringList MenuTexts(QMenu *menu)
    {
        QStringList texts;
        for (QAction *a : menu->actions())
            texts << (a->isSeparator() ? QStringLiteral("-") : a->text());
        return texts;
    }
};

} // namespace

TEST_F(VoucherJournal, EachNewVoucherActionHandsItsTypeToTheDialog)
{
    std::vector<std::pair<TBookEntryEditRequest, TBookEntryRec>> handed;
    // The hook takes the place of the dialog. It keeps copies of the request and of the proposed
    // entry, then answers false, so the test sees what the tab hands over before a user changes
    // it.
    JournalHooks().EditBookEntry = [&](const TBookEntryEditRequest &request, TBookEntryRec &entry) {
        handed.emplace_back(request, entry);
        return false;
    };
    const struct {
        QAction *Action;
        int32_t Account;
        bool Income;
        int32_t Type;
    } cases[] = {{Tab->actnCashIncome, 0, true, 3},
                 {Tab->actnCashExpense, 0, false, 4},
                 {Tab->actnInternalIncome, -2, true, 5},
                 {Tab->actnInternalExpense, -2, false, 6}};
    for (const auto &c : cases) {
        c.Action->trigger();
        // Guards back() on an empty list. If a later action handed nothing over, the previous
        // case's entry would still be at the back, and its type, different in each case, would
        // fail the checks below.
        ASSERT_FALSE(handed.empty());
        EXPECT_EQ(handed.back().first.Mode, TBookkeeping::DoubleEntry);
        EXPECT_EQ(handed.back().second.BankAccountId, c.Account);
        EXPECT_EQ(handed.back().second.IsIncome, c.Income);
        EXPECT_EQ(handed.back().second.VoucherTypeId, c.Type);
        // The proposed voucher has no id until it is stored.
        EXPECT_EQ(handed.back().second.BookEntryId, -1);
    }
    EXPECT_EQ(Tab->objectName(), QStringLiteral("frmDBookEntries"));
    EXPECT_EQ(Tab->cboxEntryType->itemText(efTransit), QStringLiteral("Peniaze na ceste"));
    EXPECT_EQ(Tab->actnResortByDate->text(), QStringLiteral("Zotriediť doklady podľa dátumu"));
    EXPECT_EQ(Tab->actnPenalization->text(), QStringLiteral("Penalizácia..."));
    EXPECT_EQ(MenuTexts(Tab->popupFunctions),
              QStringList({"Zotriediť doklady podľa dátumu", "-", "Účtový rozvrh...", "Začiatočné zostatky účtov...",
                           "Začiatočné zostatky služieb..."}));
    EXPECT_EQ(
        MenuTexts(Tab->popupPreview),
        QStringList({"OKU - Predpisy a úhrady vlastníkov", "OKU - Príjmy a výdavky služieb (Obdobie)",
                     "OKU - Príjmy a výdavky služieb (Dátum)", "-", "ÚČT - Pokladničný doklad", "ÚČT - Interný doklad",
                     "-", "ÚČT - Pokladničná kniha", "ÚČT - Kniha bankového účtu", "ÚČT - Kniha interných dokladov",
                     "ÚČT - Účtovné doklady", "-", "ÚČT - Účtovný denník", "ÚČT - Hlavná kniha",
                     "ÚČT - Pohyby na účtoch", "-", "ÚČT - Súvaha", "ÚČT - Výkaz ziskov a strát"}));
    EXPECT_EQ(Tab->findChild<QPushButton *>(QStringLiteral("btnDPurposes")), Tab->btnPurposes);
    QString opened;
    // The handler has to be registered before the action is triggered, because a modal dialog
    // holds up the trigger call until it closes. The handler notes the title and rejects the
    // dialog, so control returns to the test.
    OnNextModal(
        [&opened](TTabDialog *dialog) {
            opened = dialog->windowTitle();
            dialog->reject();
        },
        DialogHolding<TdlgAccounts>());
    Tab->actnAccounts->trigger();
    EXPECT_EQ(opened, QStringLiteral("Účtový rozvrh"));
}

TEST_F(VoucherJournal, TheStatementsOpenWithTheJournalsListsAndTheBalanceSheetOfTheYear)
{
    // The opened year decides which balance sheet form the one action opens: 2007 gives the 07
    // form and 2008 the 08 form. The other reports have a single dialog name.
    const struct {
        int Year;
        QAction *Action;
        const char *Dialog;
    } cases[] = {{2007, Tab->actnBalanceSheetFrx, "frxBalanceSheet07"},
                 {2008, Tab->actnBalanceSheetFrx, "frxBalanceSheet08"},
                 {2011, Tab->actnJournalFrx, "frxJournal"},
                 {2011, Tab->actnLedgerFrx, "frxLedger"},
                 {2011, Tab->actnAccountMovementsFrx, "frxAccountMovements"},
                 {2011, Tab->actnProfitAndLossFrx, "frxProfitAndLoss"}};
    for (const auto &c : cases) {
        const TOpenedYear year(c.Year);
        // Declared inside the loop, so a dialog that did not open leaves the name empty and cannot
        // pass with the name from the case before.
        QString shown;
        OnNextModal(
            [&](TfrxAccountingReport *dialog) {
                shown = dialog->objectName();
                dialog->reject();
            },
            DialogNamed(QString::fromLatin1(c.Dialog)));
        c.Action->trigger();
        EXPECT_EQ(shown, QString::fromLatin1(c.Dialog)) << c.Year;
    }
}

// Each accounting report of the Preview menu is prepared from the tab's
// vouchers, its bank accounts and its posting rules: a rent received on the
// last day of January (D 221001 C 602000) and services paid on the last day
// of February (D 518000 C 221001), in 2007 and in 2011.
TEST_F(VoucherJournal, EachAccountingReportOfThePreviewMenuIsPreparedFromTheTabsLists)
{
    // With the opening balances at zero, the amounts in the reports come from the two vouchers
    // alone: 1250 received less 700 paid leaves 550 in the bank. The accounts are updated or
    // inserted because the chart may already contain them.
    Db->Exec({
        QStringLiteral("update Accounts set InitialBalance = 0"),
        QStringLiteral("update or insert into Accounts (AccountId, Name, AccountType, IsTaxable, InitialBalance) "
                       "values (221001, 'Bežný účet', 1, 0, 0)"),
        QStringLiteral("update or insert into Accounts (AccountId, Name, AccountType, IsTaxable, InitialBalance) "
                       "values (518000, 'Ostatné služby', 3, 0, 0)"),
        QStringLiteral("update or insert into Accounts (AccountId, Name, AccountType, IsTaxable, InitialBalance) "
                       "values (602000, 'Tržby z nájmu', 4, 0, 0)"),
        // The closing accounts of the crown years' chart.
        QStringLiteral("update or insert into Accounts (AccountId, Name, AccountType, IsTaxable, InitialBalance) "
                       "values (911000, 'Fond', 2, 0, 0)"),
        QStringLiteral("update or insert into Accounts (AccountId, Name, AccountType, IsTaxable, InitialBalance) "
                       "values (961000, 'Začiatočný účet súvahový', 5, 0, 0)"),
    });
    TPurposeRec rent = ADPurpose(1, QStringLiteral("Nájom nebytových priestorov"));
    TPurposeRec services = ADPurpose(2, QStringLiteral("Upratovanie"));
    TBankAccountRec bank;
    {
        TCommitted tx;
        bank.BankAccountId = -1;
        bank.AccountNr = QStringLiteral("123456");
        bank.BankCode = QStringLiteral("0900");
        bank.AccountName = QStringLiteral("Bežný účet");
        bank.AccountTag = QStringLiteral("BU");
        bank.Frequency = 30;
        bank.Sequence = 1;
        bank.AccountId = 221001;
        InsertDBankAccount(tx, bank);
        // A side set to -1 is filled from the voucher's own bank account. The rent rule therefore
        // posts D 221001 C 602000 and the services rule D 518000 C 221001.
        TAccountPlanRec rentRule{-1, rent.PurposeId, QStringLiteral("Nájom"), -1, 602000};
        TAccountPlanRec servicesRule{-1, services.PurposeId, QStringLiteral("Služby"), 518000, -1};
        InsertAccountPlan(tx, rentRule);
        InsertAccountPlan(tx, servicesRule);
    }
    // A database holds the vouchers of its own year.
    const auto storeVouchersOf = [&](int year) {
        // The previous case's vouchers are removed first. Otherwise the tab would find more than
        // the two vouchers that the loop checks for, and the totals would grow from case to case.
        Db->Exec(QStringLiteral("delete from DBookEntries"));
        TCommitted tx;
        int32_t number = 0;
        for (const auto &[purpose, income, date, payment] :
             {std::tuple{rent.PurposeId, true, EncodeDate(year, 1, 31), 1250.0},
              std::tuple{services.PurposeId, false, EncodeDate(year, 2, 28), 700.0}}) {
            TBookEntryRec e = Voucher(bank.BankAccountId, income, purpose, date);
            // Voucher() gives the id 1, and both records would carry it; -1 lets the insert assign
            // a new one. The other links are set to -1 because these vouchers refer to no partner,
            // owner, liability or receivable.
            e.BookEntryId = -1;
            e.PartnerId = e.OwnerId = e.LiabilityId = e.ReceivableId = -1;
            e.VoucherTypeId = income ? 1 : 2;
            e.Payment = payment;
            e.SequenceNr = e.VoucherNr = ++number;
            e.Description = income ? QStringLiteral("Nájom január") : QStringLiteral("Upratovanie február");
            InsertDBookEntry(tx, e);
        }
    };
    // Collects the reports that are previewed and printed while it exists. The checks below
    // compare their contents and count them.
    TShownReports shown;
    const struct {
        int Year;
        QAction *Action;
        const char *Dialog;
        QStringList Printed; // texts of the prepared report
    } cases[] = {
        {2011, Tab->actnJournalFrx, "frxJournal", {"\"518000   221001\"", "\"221001   602000\"", "\"1\\u00a0250,00\""}},
        {2011, Tab->actnLedgerFrx, "frxLedger", {"\"221001\"", "\"518000\"", "\"602000\"", "\"550,00\""}},
        {2011,
         Tab->actnAccountMovementsFrx,
         "frxAccountMovements",
         {"\"Bežný účet\"", "\"Ostatné služby\"", "\"Upratovanie február\"", "\"550,00\""}},
        {2007, Tab->actnBalanceSheetFrx, "frxBalanceSheet07", {"\"( v Sk )\"", "\"550,00\""}},
        {2011, Tab->actnBalanceSheetFrx, "frxBalanceSheet08", {"\"( v eurách )\"", "\"550,00\""}},
        {2011, Tab->actnProfitAndLossFrx, "frxProfitAndLoss", {"\"700,00\"", "\"1\\u00a0250,00\""}},
    };
    for (const auto &c : cases) {
        // The order matters: the year and its closing accounts are set, then the vouchers are
        // stored, and only then does the tab read its lists, from which the report is prepared.
        const TOpenedYear year(c.Year);
        // The years up to 2007 close through other accounts than those from 2008 on. The switch is
        // global, so it is set again for each case and reset after the last report.
        SetClosingAccounts(c.Year >= 2008);
        storeVouchersOf(c.Year);
        Tab->Activate();
        ASSERT_EQ(Tab->BookEntries.size(), 2u) << c.Year;
        QString dialogName;
        OnNextModal(
            [&](TfrxAccountingReport *dialog) {
                dialogName = dialog->objectName();
                EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Náhľad"));
                EXPECT_TRUE(dialog->btnPreview->isDefault());
                dialog->btnPreview->click();
            },
            DialogNamed(QString::fromLatin1(c.Dialog)));
        // The same action serves the Preview and the Print menu. The menu that was about to show
        // last decides the dialog's title and its default button, so the signal is emitted before
        // the trigger as if the menu had been opened.
        emit Tab->popupPreview->aboutToShow();
        c.Action->trigger();
        EXPECT_EQ(dialogName, QString::fromLatin1(c.Dialog));
        ASSERT_FALSE(shown.Previewed.empty()) << c.Dialog;
        const TPreparedReport &report = shown.Previewed.back();
        const QString dump = DumpPreparedReport(report);
        for (const QString &text : c.Printed)
            EXPECT_TRUE(dump.contains(text)) << c.Dialog << " " << text.toStdString();
        ASSERT_FALSE(report.pages.empty());
        SaveScreenshot(ReportPagePicture(report.pages.back()),
                       QStringLiteral("voucher-journal-%1.png").arg(QString::fromLatin1(c.Dialog)));
    }
    // One preview per case and nothing printed shows that the preview button did not also send the
    // report to print.
    EXPECT_EQ(shown.Previewed.size(), std::size(cases));
    EXPECT_TRUE(shown.Printed.empty());

    // From the Print menu the ledger prints with Enter what its preview showed.
    OnNextModal(
        [](TfrxAccountingReport *dialog) {
            EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Tlač"));
            EXPECT_TRUE(dialog->btnPrint->isDefault());
            QTest::keyClick(dialog, Qt::Key_Return);
        },
        DialogNamed(QStringLiteral("frxLedger")));
    emit Tab->popupPrint->aboutToShow();
    Tab->actnLedgerFrx->trigger();
    // The global switch goes back before the ASSERT below, which could end the test early.
    SetClosingAccounts(false);
    ASSERT_EQ(shown.Printed.size(), 1u);
    // Previewed[1] is the ledger, the second case of the table. The last case stored the same 2011
    // vouchers again, so both ledgers are built from equal data and their dumps must agree.
    EXPECT_EQ(DumpPreparedReport(shown.Printed[0]), DumpPreparedReport(shown.Previewed[1]));
    // A message shown during the test counts as a failure, and its text is reported to explain
    // which one appeared.
    for (const TMessageRequest &m : Messages)
        ADD_FAILURE() << m.Caption.toStdString() << ": " << m.Text.toStdString();
}

// Goes the whole way from the menu action through the real dialog to the stored rows, the selected
// tree row and the posting hint.
TEST_F(VoucherJournal, AReceiptAndAPaymentThroughTheVoucherDialogAreStoredAsVouchers)
{
    UseTheEntryDialog();
    const struct {
        QAction *Action;
        int32_t Purpose;
        QString Payment;
        bool ServiceEnabled;
    } cases[] = {{Tab->actnCashIncome, Rent.PurposeId, QStringLiteral("40,00"), true},
                 {Tab->actnCashExpense, Purchase.PurposeId, QStringLiteral("15,50"), false}};
    for (const auto &c : cases) {
        OnNextModal([&](TdlgBookEntry *dlg) {
            EXPECT_EQ(dlg->objectName(), QStringLiteral("dlgDBookEntry"));
            dlg->dtEntryDate->SetDate(EncodeDate(2011, 3, 10));
            ChooseItem(dlg->cboxPurpose, c.Purpose);
            EXPECT_EQ(dlg->cboxService->isEnabled(), c.ServiceEnabled);
            TypeText(dlg->edPayment, c.Payment);
            if (c.ServiceEnabled)
                SaveScreenshot(*dlg, "voucher-cash-receipt.png");
            dlg->btnOK->click();
        });
        c.Action->trigger();
    }
    // Both vouchers have number 1, since cash receipts and cash payments are numbered in separate
    // series. The amounts typed with a decimal comma are stored as numbers.
    EXPECT_EQ(Rows(QStringLiteral("select VoucherTypeId, BankAccountId, IsIncome, VoucherNr, PurposeId, Payment "
                                  "from DBookEntries order by SequenceNr")),
              QStringList({QStringLiteral("3|0|1|1|%1|40.00").arg(Rent.PurposeId),
                           QStringLiteral("4|0|0|1|%1|15.50").arg(Purchase.PurposeId)}));
    // Only the receipt has a split. The test picks no service in the dialog: the split of 40 goes
    // to Heating, the one service linked to the purpose.
    EXPECT_EQ(Rows(QStringLiteral("select ServiceId, Payment from DServicePayments")),
              QStringList{QStringLiteral("%1|40.00").arg(Heating.ServiceId)});
    ASSERT_EQ(Tab->vst->NodeCount(), 2);
    // After the second dialog the selection is on the voucher just entered, the last in the list.
    EXPECT_EQ(Tab->vst->Data(Tab->vst->Selected()).Id, Tab->BookEntries.back().BookEntryId);

    // The receipt's postings in the hint of its description, from the rules
    // read again after the purposes dialog.
    {
        // The rule is written straight to the database, where the tab does not notice it. Closing
        // the purposes dialog makes the tab read the rules again, even when the dialog is
        // rejected. The braces end the transaction before that dialog opens.
        TCommitted tx;
        TAccountPlanRec rule{-1, Rent.PurposeId, QStringLiteral("Nájomné"), 211000, 324300};
        InsertAccountPlan(tx, rule);
    }
    OnNextModal([](TTabDialog *purposes) { purposes->reject(); }, DialogHolding<TdlgPurposes>());
    Tab->btnPurposes->click();
    const TTreeNode receipt = Tab->vst->FindNode(nkBookEntry, Tab->BookEntries.front().BookEntryId);
    EXPECT_EQ(Tab->vst->Model()->data(Tab->vst->Model()->IndexOf(receipt, 3), Qt::ToolTipRole).toString(),
              QStringLiteral("    MD        Dal\r\n211000  324300"));
    SaveScreenshot(*Tab->pnlForm, "voucher-journal.png");
    Tab->vst->horizontalScrollBar()->setValue(Tab->vst->horizontalScrollBar()->maximum());
    // Lets the tree handle the scrolling before its picture is taken.
    QApplication::processEvents();
    SaveScreenshot(*Tab->pnlForm, "voucher-journal-scrolled.png");
}

// Internal vouchers typed through the dialog from the tab's buttons: of type
// 5 and 6 on the internal vouchers' account, numbered as internal vouchers,
// their amounts only in the internal columns, a split only for the purpose
// linked to a service; dated at a month's end and on the year's last day.
TEST_F(VoucherJournal, InternalVouchersThroughTheDialogKeepToTheirOwnColumns)
{
    const TPurposeRec prescription = ADPurpose(5, QStringLiteral("Predpis nájomného"), {Heating.ServiceId});
    const TPurposeRec depreciation = ADPurpose(6, QStringLiteral("Odpisy"));
    // The tab was opened before these two purposes were added, so it has to read its lists again
    // before the dialog can offer them.
    Tab->Activate();
    UseTheEntryDialog();
    const struct {
        QPushButton *Button;
        TDateTime Date;
        int32_t Purpose;
        QString Payment;
        bool ServiceEnabled;
        QString Number;
    } cases[] = {{Tab->btnInternalIncome, EncodeDate(2011, 4, 30), prescription.PurposeId, QStringLiteral("120,00"),
                  true, QStringLiteral("I-01")},
                 {Tab->btnInternalExpense, EncodeDate(2011, 12, 31), depreciation.PurposeId, QStringLiteral("35,20"),
                  false, QStringLiteral("I-02")}};
    for (const auto &c : cases) {
        OnNextModal([&](TdlgBookEntry *dlg) {
            dlg->dtEntryDate->SetDate(c.Date);
            ChooseItem(dlg->cboxPurpose, c.Purpose);
            EXPECT_EQ(dlg->cboxService->isEnabled(), c.ServiceEnabled);
            if (c.ServiceEnabled)
                ChooseItem(dlg->cboxService, Heating.ServiceId);
            // The number is proposed by the dialog and not typed. The expense gets I-02 after the
            // income's I-01, so both directions of internal vouchers share one series, unlike the
            // cash vouchers.
            EXPECT_EQ(dlg->edVoucherNr->text(), c.Number);
            TypeText(dlg->edPayment, c.Payment);
            dlg->activateWindow();
            // The key press is sent only once the dialog is the active window, which can take a
            // while on a loaded machine. Ctrl+Return in the amount field then accepts the dialog
            // without the OK button.
            ASSERT_TRUE(QTest::qWaitForWindowActive(dlg, KBusyMachineWaitMs));
            QTest::keyClick(dlg->edPayment, Qt::Key_Return, Qt::ControlModifier);
        });
        QTest::mouseClick(c.Button, Qt::LeftButton);
    }
    EXPECT_EQ(Rows(QStringLiteral("select VoucherTypeId, BankAccountId, IsIncome, VoucherNr, EntryDate, PurposeId, "
                                  "Payment from DBookEntries order by SequenceNr")),
              QStringList({QStringLiteral("5|-2|1|1|2011-04-30|%1|120.00").arg(prescription.PurposeId),
                           QStringLiteral("6|-2|0|2|2011-12-31|%1|35.20").arg(depreciation.PurposeId)}));
    EXPECT_EQ(Rows(QStringLiteral("select ServiceId, Payment from DServicePayments")),
              QStringList{QStringLiteral("%1|120.00").arg(Heating.ServiceId)});
    ASSERT_EQ(Tab->vst->NodeCount(), 2);
    // The prescription appears under internal income, 10, and under Heating's income column, 14.
    // The depreciation has no split, so its amount stands only under internal expense, 11.
    EXPECT_EQ(ShownAmounts(Tab->vst->First()), QStringList({"10:120,00", "14:120,00"}));
    EXPECT_EQ(ShownAmounts(Tab->vst->Next(Tab->vst->First())), QStringList({"11:35,20"}));
}

// A transfer from the bank to the cash desk: a bank payment of type 2 under
// its transfer name, without a service or a split, shown in the bank's
// payment column and as money in transit received.
TEST_F(VoucherJournal, ATransferFromTheBankIsMoneyInTransit)
{
    const TBankAccountRec bank = AddBank();
    Tab->Activate();
    UseTheEntryDialog();
    // The bank buttons work on the account selected in this box, so the test first makes sure that
    // it is the new one.
    ASSERT_EQ(ComboSelectedId(Tab->cboxBankAccount), bank.BankAccountId);
    OnNextModal([&](TdlgBookEntry *dlg) {
        dlg->dtEntryDate->SetDate(EncodeDate(2011, 2, 28));
        // Purpose 5 is the transfer out and is already in the database; the test does not add it.
        ChooseItem(dlg->cboxPurpose, 5);
        EXPECT_EQ(dlg->cboxPurpose->currentText(), QStringLiteral("Prevod do pokladne (na iný účet)"));
        EXPECT_FALSE(dlg->cboxService->isEnabled());
        TypeText(dlg->edPayment, QStringLiteral("200,00"));
        dlg->btnOK->click();
    });
    QTest::mouseClick(Tab->btnBankExpense, Qt::LeftButton);
    EXPECT_EQ(Rows(QStringLiteral("select VoucherTypeId, BankAccountId, IsIncome, EntryDate, PurposeId, Payment "
                                  "from DBookEntries")),
              QStringList{QStringLiteral("2|%1|0|2011-02-28|5|200.00").arg(bank.BankAccountId)});
    EXPECT_TRUE(Rows(QStringLiteral("select * from DServicePayments")).isEmpty());
    ASSERT_EQ(Tab->vst->NodeCount(), 1);
    // The payment of 200 stands under 5, brings the bank's running balance in 6 from zero to -200,
    // and appears again under 12, the transit column of purpose 5.
    EXPECT_EQ(ShownAmounts(Tab->vst->First()), QStringList({"5:200,00", "6:-200,00", "12:200,00"}));
}

// A stored rounding voucher of the year hints its postings from its own
// splits, group by group; one of the year before hints none.
TEST_F(VoucherJournal, ARoundingVoucherHintsThePostingsOfItsSplits)
{
    const TServiceRec fund = AService(2, QStringLiteral("Fond opráv"), 2);
    const struct {
        TDateTime Date;
        QString Hint;
    } cases[] = {
        {EncodeDate(2011, 12, 31), QStringLiteral("    MD        Dal\r\n395000  324300\r\n395000  ") + FundAccountNr},
        {EncodeDate(2010, 12, 31), QString()}};
    for (const auto &c : cases) {
        TBookEntryRec voucher;
        voucher.BookEntryId = -1;
        voucher.VoucherTypeId = 5;
        voucher.BankAccountId = -2;
        voucher.IsIncome = true;
        voucher.EntryDate = c.Date;
        voucher.FromPeriod = c.Date;
        voucher.PurposeId = 10;
        voucher.VoucherNr = 1;
        voucher.Payment = 0.03;
        voucher.PartnerId = voucher.OwnerId = voucher.LiabilityId = voucher.ReceivableId = -1;
        TCommitted tx;
        InsertDBookEntry(tx, voucher);
        // The fund's split, of group 2, is stored before Heating's, of group 1. The expected hint
        // still lists 324300 first, so it follows the groups and not the order of storing. The two
        // amounts add up to the voucher's 0.03.
        InsertServicePayment(tx, {voucher.BookEntryId, fund.ServiceId, 0.01});
        InsertServicePayment(tx, {voucher.BookEntryId, Heating.ServiceId, 0.02});
    }
    Tab->Activate();
    QStringList hints;
    for (TTreeNode row = Tab->vst->First(); row != NoNode; row = Tab->vst->Next(row))
        hints << Tab->vst->Model()->data(Tab->vst->Model()->IndexOf(row, 3), Qt::ToolTipRole).toString();
    // Sorting makes the check independent of the order of the rows in the tree. The empty hint of
    // the 2010 voucher sorts first, which is why cases[1] precedes cases[0] in the expected list.
    hints.sort();
    EXPECT_EQ(hints, QStringList({cases[1].Hint, cases[0].Hint}));
}

TEST_F(VoucherJournal, ABankReceiptIsOfTypeOneAndPostsToItsBankAccountsAnalyticAccount)
{
    const TBankAccountRec bank = AddBank();
    const TPurposeRec interest = ADPurpose(1, QStringLiteral("Úroky"));
    {
        TCommitted tx;
        // The debit side is -1, to be filled from the bank account of the voucher; only the credit
        // account 324300 is fixed.
        TAccountPlanRec rule{-1, interest.PurposeId, QStringLiteral("Úroky"), -1, 324300};
        InsertAccountPlan(tx, rule);
    }
    Tab->Activate();
    UseTheEntryDialog();
    OnNextModal([&](TdlgBookEntry *dlg) {
        QStringList offered;
        for (int i = 0; i < dlg->cboxPurpose->count(); ++i)
            offered << dlg->cboxPurpose->itemText(i);
        // A bank receipt offers the purpose added for type 1 followed by those that the database
        // already has for bank receipts. Rent and Purchase, made for cash vouchers, must not
        // appear.
        EXPECT_EQ(offered,
                  QStringList({"Úroky", "Zálohy od vlastníkov", "Vyúčtovanie", "Prevod z pokladne (z iného účtu)"}));
        dlg->dtEntryDate->SetDate(EncodeDate(2011, 3, 10));
        ChooseItem(dlg->cboxPurpose, interest.PurposeId);
        EXPECT_FALSE(dlg->cboxService->isEnabled());
        TypeText(dlg->edPayment, QStringLiteral("1,20"));
        dlg->btnOK->click();
    });
    Tab->actnBankIncome->trigger();
    EXPECT_EQ(Rows(QStringLiteral("select VoucherTypeId, BankAccountId, IsIncome, PurposeId, Payment "
                                  "from DBookEntries")),
              QStringList{QStringLiteral("1|%1|1|%2|1.20").arg(bank.BankAccountId).arg(interest.PurposeId)});
    EXPECT_TRUE(Rows(QStringLiteral("select * from DServicePayments")).isEmpty());
    ASSERT_EQ(Tab->vst->NodeCount(), 1);
    // The -1 of the rule has become 221001, the analytic account that AddBank gave to the bank
    // account, and not the general 221000.
    EXPECT_EQ(Tab->vst->Model()->data(Tab->vst->Model()->IndexOf(Tab->vst->First(), 3), Qt::ToolTipRole).toString(),
              QStringLiteral("    MD        Dal\r\n221001  324300"));
}
