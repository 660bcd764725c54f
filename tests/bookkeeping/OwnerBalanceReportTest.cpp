// The owner balance over a small house of 2011: the summary and the
// statements as printed, the dialog's choices and period, the clicks in the
// summary's preview, and the setup of the statement's texts.

#include "bookkeeping/reports/OwnerBalanceReport.h"
#include "bookkeeping/journal/BookEntriesTab.h"
#include "bookkeeping/reports/OwnerBalanceDlg.h"
#include "bookkeeping/reports/OwnerBalanceSetupDlg.h"
#include "bookkeeping/reports/OwnerBalanceSource.h"
#include "core/base/Calendar.h"
#include "core/report/PreparedReport.h"
#include "core/report/ReportDump.h"
#include "core/report/ReportPageView.h"
#include "core/report/ReportPreview.h"
#include "core/report/ReportSheet.h"
#include "core/state/DbSettings.h"
#include "core/ui/DatePicker.h"
#include "db/DBGlobal.h"
#include "db/FixedRows.h"
#include "db/Transaction.h"
#include "tests/support/AdvancePlanRows.h"
#include "tests/support/AgendaFixture.h"
#include "tests/support/BusyMachineWait.h"
#include "tests/support/GoldenFile.h"
#include "tests/support/KeyboardReach.h"
#include "tests/support/ModalDialog.h"
#include "tests/support/OpenedYearScope.h"
#include "tests/support/ReportPagePicture.h"
#include "tests/support/Screenshot.h"
#include "tests/support/ServiceRows.h"
#include "tests/support/ShownReports.h"
#include "tests/support/SmallHouse.h"

#include <QCheckBox>
#include <QComboBox>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextCursor>
#include <map>

namespace {

// Builds a small house with owners, monthly plans, payments and one partly paid fee, then checks
// the owner balance at three levels: the computed rows, the prepared reports and the dialogs. The
// payments live in the fixture's Entries and are handed to the code under test as a list, while
// owners, plans and the fee are read from the test database. Dialogs take their first values from
// the global DbSettings, so a test sets those before it constructs one. The derived fixture
// changes only the schema, and SetUp then stores the fee in the double-entry way.
TDateTime ObrD(int y, int m, int d)
{
    return EncodeDate(y, m, d);
}

// A fixed print date keeps the printed header the same on every day the tests run, which the
// comparison with the reference files needs.
const QDate KObrPrintDate(2012, 1, 10);

// Two entrances: Novák (A/1) from 2010, Horváth (A/2) from 15 March 2011,
// Kováč (B/3) to 10 August 2011 and Varga (B/3) after him; their plans of
// two services, Novák's fee receivable and the journal's list.
class OwnerBalanceTest : public TAgendaTest {
protected:
    // The payments are kept in memory only; SetUp does not store them in the database. Tests pass
    // this list to the source or the dialog, and the voucher journal test stores copies of it
    // itself.
    std::vector<TBookEntryRec> Entries;
    TOwnerRec Novak, Horvath, Kovac, Varga;
    int32_t FeeId = 0;
    int32_t HeatId = 0, FundId = 0;

    // The amounts are chosen to be checked by hand. Over the year Novak is prescribed 12 x 50 =
    // 600 and pays 250 in advances; his fee of 15 is paid by 10, so 5 stay open and his balance is
    // 250 - 600 - 5 = -355. Horvath is prescribed 10 x 40 = 400 and pays exactly that, so he is
    // settled.
    void SetUp() override
    {
        TAgendaTest::SetUp();
        // DbSettings is global, so choices stored by an earlier test would otherwise decide the
        // first state of the dialogs here.
        DbSettings = TDbSettings{};
        const TServiceRec heat = AService(1, QStringLiteral("Teplo"), 1);
        const TServiceRec fund = AService(1, QStringLiteral("Fond opráv"), 2);
        HeatId = heat.ServiceId;
        FundId = fund.ServiceId;
        const TEntryRec a = AnEntry(QStringLiteral("Lipová 1")), b = AnEntry(QStringLiteral("Lipová 3"));
        const TRoomRec r1 = ARoom(a.EntryId, QStringLiteral("1"), 1), r2 = ARoom(a.EntryId, QStringLiteral("2"), 2);
        const TRoomRec r3 = ARoom(b.EntryId, QStringLiteral("3"), 1);
        Novak = Owned(r1.RoomId, QStringLiteral("Novák"), ObrD(2010, 1, 1), NullDate, QStringLiteral("1001"));
        Horvath = Owned(r2.RoomId, QStringLiteral("Horváth"), ObrD(2011, 3, 15), NullDate, QStringLiteral("1002"));
        Kovac = Owned(r3.RoomId, QStringLiteral("Kováč"), ObrD(2010, 1, 1), ObrD(2011, 8, 10), QStringLiteral("1003"));
        Varga = Owned(r3.RoomId, QStringLiteral("Varga"), ObrD(2011, 8, 11), NullDate, QStringLiteral("1004"));
        Plan(Novak.OwnerId, ObrD(2011, 1, 1), {{heat.ServiceId, 30}, {fund.ServiceId, 20}});
        Plan(Horvath.OwnerId, ObrD(2011, 3, 1), {{heat.ServiceId, 25}, {fund.ServiceId, 15}});
        Plan(Kovac.OwnerId, ObrD(2011, 1, 1), {{heat.ServiceId, 40}, {fund.ServiceId, 20}});
        Plan(Varga.OwnerId, ObrD(2011, 8, 1), {{heat.ServiceId, 30}, {fund.ServiceId, 15}});
        // Novák pays January to May, February twice; Horváth pays his ten months; Kováč
        // pays two months; Varga nothing.
        for (int m = 1; m <= 5; ++m)
            Pay(Novak.OwnerId, ObrD(2011, m, 10), m == 2 ? 20 : 50, ObrD(2011, m, 28));
        // The second February payment completes the first: 20 + 30 = 50, the month's plan. It also
        // stands in the list after the May payment, so Entries is not ordered by date.
        Pay(Novak.OwnerId, ObrD(2011, 2, 24), 30, ObrD(2011, 2, 28));
        // One payment may cover several months, given by its from and to periods. This one is
        // entered in April and covers up to December, though it settles March as well.
        Pay(Horvath.OwnerId, ObrD(2011, 4, 2), 400, ObrD(2011, 4, 28), ObrD(2011, 12, 28));
        Pay(Kovac.OwnerId, ObrD(2011, 1, 5), 120, ObrD(2011, 1, 28), ObrD(2011, 2, 28));
        TReceivableRec fee;
        // The id is unset until the insert; FeeId takes it from the same record afterwards, so the
        // record must be read only after one of the two inserts has run.
        fee.ReceivableId = NullId;
        fee.PartnerId = -1;
        fee.OwnerId = Novak.OwnerId;
        fee.InvoiceNr = QStringLiteral("110001");
        fee.IssueDate = ObrD(2011, 6, 1);
        fee.MaturityDate = ObrD(2011, 6, 15);
        fee.FromPeriod = ObrD(2011, 6, 1);
        fee.Payment = 15;
        fee.Description = QStringLiteral("Poplatok za upomienku");
        fee.ReminderId = fee.PenaltyId = -1;
        // DbSchema is virtual, so the derived fixture takes this branch without a SetUp of its
        // own. The two modes keep receivables in different tables, and the fee is stored in one of
        // them only.
        if (DbSchema() == TTestDatabase::Schema::DoubleEntry) {
            fee.VoucherTypeId = 10;
            fee.PurposeId = -1;
            InsertDReceivable(TCommitted(), fee);
        } else {
            InsertReceivable(TCommitted(), fee);
        }
        FeeId = fee.ReceivableId;
        // The purpose replaces fpAdvancePayment, so these 10 do not count among the advances. The
        // reference returned by Pay is used at once, within the same statement, because the next
        // Pay may move the elements of the vector.
        Pay(Novak.OwnerId, ObrD(2011, 6, 20), 10, ObrD(2011, 6, 28)).PurposeId = 6;
        // The link to the receivable is what makes this a payment of the fee: 15 - 10 leaves 5
        // open.
        Entries.back().ReceivableId = FeeId;
    }

    static TOwnerRec Owned(int32_t roomId, const QString &name, TDateTime from, TDateTime to, const QString &vs)
    {
        TOwnerRec o;
        o.PersonId = APerson(name, QStringLiteral("Ján")).PersonId;
        o.RoomId = roomId;
        o.FromDate = from;
        o.ToDate = to;
        o.VarSymbol = vs;
        return Stored(InsertOwner, o);
    }
    static void Plan(int32_t ownerId, TDateTime from, const std::vector<std::pair<int32_t, double>> &lines)
    {
        StoreAdvancePlan(ownerId, from, lines);
    }
    // Appends an advance payment and returns a reference into Entries for adjusting it. The
    // reference is valid only until the next Pay, as push_back may reallocate. A null end means
    // the payment gives no end of its period.
    TBookEntryRec &Pay(int32_t ownerId, TDateTime date, double amount, TDateTime from, TDateTime to = NullDate)
    {
        TBookEntryRec e;
        // The id is taken before the push, so the entries are numbered from 1 without gaps.
        e.BookEntryId = static_cast<int32_t>(Entries.size()) + 1;
        e.PurposeId = fpAdvancePayment;
        e.OwnerId = ownerId;
        e.ReceivableId = -1;
        e.IsIncome = true;
        e.EntryDate = date;
        e.FromPeriod = from;
        e.ToPeriod = to;
        e.Payment = amount;
        Entries.push_back(e);
        return Entries.back();
    }

    // The texts are fixed and do not follow the period or filter a test passes to the computation.
    // Only the receivables flag varies, and it has to agree with the flag given to the rows or
    // statements.
    TOwnerBalanceHeader Header(bool receivables) const
    {
        TOwnerBalanceHeader h;
        h.FocName = QStringLiteral("SVB Lipová");
        h.Period = QStringLiteral("Za obdobie:  01 - 12 / 2011");
        h.Filter = QStringLiteral("Všetky");
        h.Currency = QStringLiteral("€");
        h.IncludeReceivables = receivables;
        h.PrintDate = KObrPrintDate;
        return h;
    }
    static TDateRange Year() { return {ObrD(2011, 1, 1), ObrD(2011, 12, 31)}; }

    // With Bartoš owning from 15 January to 10 March at 55 a month: the
    // summary and the statements of consecutive periods (01-02, 03-04,
    // 05-12, then month by month) prescribe every ownership what the year
    // does; Bartoš January and February, never March.
    void ExpectConsecutivePeriodsAddUpToTheYear(TBookkeeping mode)
    {
        const TRoomRec room = ARoom(AnEntry(QStringLiteral("Lipová 5")).EntryId, QStringLiteral("5"), 1);
        const TOwnerRec bartos =
            Owned(room.RoomId, QStringLiteral("Bartoš"), ObrD(2011, 1, 15), ObrD(2011, 3, 10), QStringLiteral("1005"));
        Plan(bartos.OwnerId, ObrD(2011, 1, 1), {{HeatId, 35}, {FundId, 20}});
        // Loaded once up to the end of the year and then used for every shorter period, so the
        // split periods differ from the year only in the range asked for, not in their data.
        const TOwnerBalanceSource source = LoadOwnerBalanceSource(mode, Entries, true, Year().To);
        const std::vector<TOwnerBalanceOwner> owners = LoadOwnerBalanceOwners();
        ASSERT_EQ(owners.size(), 5u);
        // Computes what one period prescribes each owner, and on the way checks that the
        // statement's lines give the same sum as the summary's row. It uses EXPECT only, because a
        // gtest ASSERT cannot stand in a function that returns a value.
        const auto prescribed = [&](const TDateRange &period) {
            std::map<int32_t, double> byOwner;
            for (const TOwnerSummaryRow &row : OwnerSummaryRows(owners, source, period, false, obtAll, 0))
                byOwner[row.OwnerId] = row.Result.Prescribed;
            // Indexing the map adds a zero for an owner without a summary row, so such an owner
            // must have a zero statement too. It also gives every returned map the same keys,
            // which the comparison of whole maps below relies on.
            for (const TOwnerBalanceOwner &owner : owners)
                EXPECT_EQ(OwnerAdvanceLines(owner, source, period).SumPrescribed, byOwner[owner.OwnerId])
                    << owner.Address.FullName.toStdString();
            return byOwner;
        };
        const std::map<int32_t, double> year = prescribed(Year());
        // January and February at 35 + 20 = 55 each; the ownership ends on 10 March and that month
        // adds nothing.
        EXPECT_EQ(year.at(bartos.OwnerId), 110);
        const auto month = [](int m) { return ObrD(2011, m, 1); };
        // Two ways to cut the year without gaps or overlaps: three periods of unequal length, and
        // the twelve months built by a lambda that is called on the spot.
        const std::vector<std::vector<TDateRange>> splits = {
            {{month(1), EndOfMonth(month(2))}, {month(3), EndOfMonth(month(4))}, {month(5), Year().To}}, [&] {
                std::vector<TDateRange> months;
                for (int m = 1; m <= 12; ++m)
                    months.push_back({month(m), EndOfMonth(month(m))});
                return months;
            }()};
        for (const std::vector<TDateRange> &parts : splits) {
            std::map<int32_t, double> sum;
            for (const TDateRange &part : parts)
                for (const auto &[owner, amount] : prescribed(part))
                    sum[owner] += amount;
            // Exact comparison of doubles works here because the amounts are whole numbers, whose
            // sums carry no rounding error.
            EXPECT_EQ(sum, year) << parts.size() << " periods";
        }
        // The ownership still reaches ten days into this period, so the owner overlaps it and yet
        // is prescribed nothing.
        EXPECT_EQ(prescribed({month(3), EndOfMonth(month(4))}).at(bartos.OwnerId), 0);
    }
};

// The texts of the prepared items tagged with an owner, and their tags.
std::vector<const TPreparedItem *> ObrTagged(const TPreparedReport &report)
{
    // The pointers refer to items inside the given report. The caller must keep that report alive
    // and unchanged while it uses them.
    std::vector<const TPreparedItem *> items;
    for (const TPreparedPage &page : report.pages)
        for (const TPreparedItem &item : page.items)
            if (!item.tag.isEmpty())
                items.push_back(&item);
    return items;
}

} // namespace

TEST_F(OwnerBalanceTest, TheSummaryAndTwoStatementsPrintAsTheReference)
{
    const TOwnerBalanceSource source = LoadOwnerBalanceSource(TBookkeeping::SingleEntry, Entries, true, Year().To);
    const std::vector<TOwnerBalanceOwner> owners = LoadOwnerBalanceOwners();
    ASSERT_EQ(owners.size(), 4u);
    const TPreparedReport summary =
        PrepareOwnerBalanceSummary(OwnerSummaryRows(owners, source, Year(), true, obtAll, 0), Header(true));
    ExpectMatchesGolden(DumpPreparedReport(summary), QStringLiteral("bookkeeping/golden/owner-balance-summary.txt"));
    // The same prepared report is compared a second time as a sheet of cells, so the export to
    // cells is held to its own reference.
    ExpectMatchesGolden(DumpReportSheet(ReportSheetOf(summary)),
                        QStringLiteral("bookkeeping/golden/owner-balance-summary-cells.txt"));
    SaveScreenshot(ReportPagePicture(summary.pages[0]), QStringLiteral("owner-balance-summary.png"));

    // The closing text writes the placeholder in two different cases, so the reference file fixes
    // what is printed for each of them.
    const TOwnerStatementTexts texts{true, QStringLiteral("Vážený vlastník, posielame prehľad Vašich záloh."), true,
                                     QStringLiteral("Platby posielajte s VS <vs>, prípadne <Vs>.")};
    for (const auto &[owner, file] :
         {std::pair{Novak.OwnerId, "owner-balance-novak.txt"}, std::pair{Kovac.OwnerId, "owner-balance-kovac.txt"}}) {
        // The owner's id narrows the result to one statement, while obtAll with a threshold of 0
        // keeps the balance filter from dropping anyone.
        const TPreparedReport statement = PrepareOwnerStatements(
            OwnerStatementPrints(owners, source, Year(), true, obtAll, 0, owner, Header(true), texts), Header(true));
        ExpectMatchesGolden(DumpPreparedReport(statement), QStringLiteral("bookkeeping/golden/") + file);
        if (owner == Novak.OwnerId)
            SaveScreenshot(ReportPagePicture(statement.pages[0]), QStringLiteral("owner-balance-statement.png"));
    }
}

TEST_F(OwnerBalanceTest, TheDialogStartsAtTheLatestAdvanceAndStoresItsChoices)
{
    // Set before the dialog is constructed, since its first state is checked against these values.
    DbSettings.OwnBal_BalanceType = obtBoth;
    DbSettings.OwnBal_MinBalance = 20;
    DbSettings.OwnBal_EntryOnNewPage = true;
    {
        TfrxOwnerBalance dialog(TBookkeeping::SingleEntry, TReportMode::Preview, Entries);
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Náhľad"));
        // The latest advance counts in May (paid before its period); the
        // fee's payment in June is no advance.
        EXPECT_EQ(dialog.dtFromPeriod->Date(), ObrD(2011, 1, 1));
        EXPECT_TRUE(dialog.chkbxToPeriod->isChecked());
        // The end comes from the latest advance, not from the last one in the list or the furthest
        // period covered: Kovac's January payment stands later in Entries, and Horvath's payment
        // reaches to 28 December.
        EXPECT_EQ(dialog.dtToPeriod->Date(), ObrD(2011, 5, 28));
        EXPECT_EQ(dialog.cboxBalanceType->currentText(), QStringLiteral("Prepl. a nedopl."));
        EXPECT_EQ(dialog.cboxMinBalance->currentText(), QStringLiteral("nad 20 €"));
        EXPECT_TRUE(dialog.chkbxEntryOnNewPage->isChecked());
        // The setup belongs to the statements and the page break per entrance to the summary, so
        // choosing one report disables the other's control.
        EXPECT_FALSE(dialog.btnSetup->isEnabled());
        dialog.rbtnOwnerBalance->setChecked(true);
        EXPECT_TRUE(dialog.btnSetup->isEnabled());
        bool setupOpened = false;
        // The handler must be registered before the click, because a modal dialog blocks the click
        // until it is closed.
        OnNextModal([&](TdlgOwnerBalanceSetup *opened) {
            setupOpened = true;
            opened->reject();
        });
        dialog.btnSetup->click();
        EXPECT_TRUE(setupOpened);
        EXPECT_FALSE(dialog.chkbxEntryOnNewPage->isEnabled());
        // The balance type values serve as indexes of the combo box, so the order of its items has
        // to match the enumeration.
        dialog.cboxBalanceType->setCurrentIndex(obtAll);
        // The dialog has not been shown yet, so isVisible would be false for any control; isHidden
        // tells whether this one was hidden explicitly.
        EXPECT_TRUE(dialog.cboxMinBalance->isHidden());
        dialog.cboxBalanceType->setCurrentIndex(obtUnderpaid);
        dialog.cboxMinBalance->setCurrentIndex(4); // "nad 100 €"
        dialog.chkbxIncludeReceivables->setChecked(true);
        SaveScreenshot(dialog, QStringLiteral("frxOwnerBalance.png"));
        dialog.SaveChoices();
    }
    TDbSettings stored;
    // Read into a fresh record, so the checks below prove what reached the database; the last of
    // them looks at the global settings, which SaveChoices updates as well.
    LoadDbSettings(*dmDBGlobal, stored, true);
    EXPECT_TRUE(stored.OwnBal_IncludeReceivables);
    EXPECT_EQ(stored.OwnBal_BalanceType, obtUnderpaid);
    EXPECT_EQ(stored.OwnBal_MinBalance, 100);
    // The page break keeps its stored value although its control was disabled when the choices
    // were saved.
    EXPECT_TRUE(stored.OwnBal_EntryOnNewPage);
    EXPECT_EQ(DbSettings.OwnBal_MinBalance, 100);

    // Without any advance payment: the opened year.
    const std::vector<TBookEntryRec> none;
    TfrxOwnerBalance empty(TBookkeeping::SingleEntry, TReportMode::Print, none);
    EXPECT_EQ(empty.windowTitle(), QStringLiteral("Tlač"));
    EXPECT_EQ(empty.dtFromPeriod->Date(), ObrD(2011, 1, 1));
    EXPECT_EQ(empty.dtToPeriod->Date(), ObrD(2011, 12, 28));
}

// In a 2008 database the from-month may lie in 2009: the thresholds follow
// its currency, a stored one missing from the list chooses "Všetky".
// Every enabled control is reached by Tab; Down in the radio group chooses
// the statements, whose "Nastavenia..." Space opens.
TEST_F(OwnerBalanceTest, TheKeyboardReachesEveryEnabledControl)
{
    TfrxOwnerBalance dialog(TBookkeeping::SingleEntry, TReportMode::Preview, Entries);
    // With a balance type other than all, the threshold box is visible; a hidden one could not be
    // reached by Tab and the list below expects it.
    dialog.cboxBalanceType->setCurrentIndex(obtOverpaid);
    dialog.show();
    dialog.activateWindow();
    // Keyboard focus works only in the active window, so the walk cannot start earlier.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog, KBusyMachineWaitMs));
    for (const bool statements : {false, true}) {
        dialog.dtFromPeriod->setFocus();
        const std::vector<QWidget *> reached = TabWalk();
        // Tab enters a group of radio buttons at the checked one only, so each round expects just
        // the button of the current report.
        QRadioButton *choice = statements ? dialog.rbtnOwnerBalance : dialog.rbtnOwnerBalanceSummary;
        for (QWidget *w : std::initializer_list<QWidget *>{
                 dialog.chkbxToPeriod, dialog.dtToPeriod, dialog.cboxBalanceType, dialog.cboxMinBalance, choice,
                 dialog.chkbxIncludeReceivables, dialog.btnPreview, dialog.btnPrint, dialog.btnCancel})
            EXPECT_TRUE(TabReaches(reached, w)) << statements << " " << w->objectName().toStdString();
        EXPECT_EQ(TabReaches(reached, dialog.btnSetup), statements);
        EXPECT_EQ(TabReaches(reached, dialog.chkbxEntryOnNewPage), !statements);
        // The first round ends by switching to the statements, which the second round walks. The
        // assertion stops the test if the key did not switch, as the second walk would then test
        // the wrong state.
        if (!statements) {
            dialog.rbtnOwnerBalanceSummary->setFocus();
            QTest::keyClick(dialog.rbtnOwnerBalanceSummary, Qt::Key_Down);
            ASSERT_TRUE(dialog.rbtnOwnerBalance->isChecked());
        }
    }
    bool setupOpened = false;
    OnNextModal([&](TdlgOwnerBalanceSetup *opened) {
        setupOpened = true;
        opened->reject();
    });
    dialog.btnSetup->setFocus();
    QTest::keyClick(dialog.btnSetup, Qt::Key_Space);
    EXPECT_TRUE(setupOpened);
}

TEST_F(OwnerBalanceTest, TheThresholdsFollowTheFromMonthInTheDialog)
{
    const TOpenedYear opened(2008);
    const std::vector<TBookEntryRec> none;
    // Joins the chosen threshold with the number of items, so one comparison shows both the
    // selection and which currency's list is loaded.
    const auto shown = [](const TfrxOwnerBalance &d) {
        return QStringLiteral("%1 of %2").arg(d.cboxMinBalance->currentText()).arg(d.cboxMinBalance->count());
    };
    // The stored number is looked up as it stands, not converted: 100 is found in both lists, 500
    // only among the crowns and 20 only among the euros.
    struct {
        int Stored;
        const char *Crowns, *Euro;
    } const cases[] = {{500, "nad 500 Sk of 8", "Všetky of 7"},
                       {100, "nad 100 Sk of 8", "nad 100 € of 7"},
                       {20, "Všetky of 8", "nad 20 € of 7"}};
    for (const auto &c : cases) {
        DbSettings.OwnBal_BalanceType = obtOverpaid;
        DbSettings.OwnBal_MinBalance = c.Stored;
        TfrxOwnerBalance dialog(TBookkeeping::SingleEntry, TReportMode::Preview, none);
        dialog.dtFromPeriod->SetDate(ObrD(2008, 12, 1));
        EXPECT_EQ(shown(dialog), QString::fromUtf8(c.Crowns)) << c.Stored;
        dialog.dtFromPeriod->SetDate(ObrD(2009, 1, 1));
        EXPECT_EQ(shown(dialog), QString::fromUtf8(c.Euro)) << c.Stored;
        // Going back to crowns must bring the first choice again. With 500 stored, January 2009
        // shows "Všetky", yet November 2008 shows "nad 500 Sk": the fallback does not overwrite
        // the wanted threshold.
        dialog.dtFromPeriod->SetDate(ObrD(2008, 11, 1));
        EXPECT_EQ(shown(dialog), QString::fromUtf8(c.Crowns)) << c.Stored;
    }
}

// A click on an owner's name or balance shows that owner's statement, even
// one the filter drops; its total is the summary's balance of the owner.
TEST_F(OwnerBalanceTest, AClickInTheSummaryShowsTheOwnersStatement)
{
    DbSettings.OwnBal_BalanceType = obtUnderpaid;
    DbSettings.OwnBal_IncludeReceivables = true;
    TShownReports shown;
    TfrxOwnerBalance dialog(TBookkeeping::SingleEntry, TReportMode::Preview, Entries);
    dialog.chkbxToPeriod->setChecked(true);
    dialog.dtToPeriod->SetDate(ObrD(2011, 12, 28));
    dialog.btnPreview->click();
    ASSERT_EQ(shown.Previewed.size(), 1u);
    // A copy, because the clicks below add reports to the list of previews. A reference to its
    // first element, and the item pointers taken from it, could dangle once the vector grows.
    const TPreparedReport summary = shown.Previewed[0];
    const QString dump = DumpPreparedReport(summary);
    EXPECT_FALSE(dump.contains(QStringLiteral("Horváth"))); // settled
    EXPECT_TRUE(dump.contains(QStringLiteral("\"Nedoplatky\"")));
    const std::vector<const TPreparedItem *> tagged = ObrTagged(summary);
    ASSERT_EQ(tagged.size(), 6u); // name and balance of three owners
    // Each name and balance clicked in the preview shows the owner's statement.
    TfrmReportPreview preview(summary);
    // The test connects the preview to the dialog itself, so a click travels from the page view
    // through the item's tag to PreviewClicked.
    QObject::connect(&preview, &TfrmReportPreview::ObjectClicked, &dialog,
                     [&dialog](const QString &tag) { dialog.PreviewClicked(tag); });
    preview.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&preview, KBusyMachineWaitMs));
    TReportPageView *view = preview.PageView();
    for (size_t i = 0; i < tagged.size(); ++i) {
        // Name and balance lie side by side in the list, so clearing or setting the lowest bit
        // finds both of a pair: for i = 3 the name is item 2 and the balance item 3.
        const TPreparedItem &name = *tagged[i & ~size_t(1)], &balance = *tagged[i | 1];
        EXPECT_EQ(name.tag, balance.tag);
        const size_t before = shown.Previewed.size();
        // Item rectangles are in millimetres, so the centre is scaled to the pixels of the view
        // before the click.
        QTest::mouseClick(view, Qt::LeftButton, {}, (tagged[i]->rect.center() * view->PixelsPerMm()).toPoint());
        ASSERT_EQ(shown.Previewed.size(), before + 1) << name.text.toStdString();
        const QString text = DumpPreparedReport(shown.Previewed.back());
        EXPECT_TRUE(text.contains(name.text)) << name.text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("\"NEDOPLATOK\""))) << name.text.toStdString();
        // The statement's total is the summary's balance.
        EXPECT_TRUE(text.contains(QLatin1Char('"') + balance.text + QStringLiteral(" €\"")))
            << name.text.toStdString() << " " << balance.text.toStdString();
        // The click shows one owner without leaving the dialog narrowed to him; otherwise a later
        // summary would list that owner alone.
        EXPECT_EQ(dialog.OwnerFilterId, -1);
    }
    QTest::mouseClick(view, Qt::LeftButton, {}, QPoint(2, 2)); // beside every tagged object
    // One summary and six statements; the click on the empty corner added none.
    EXPECT_EQ(shown.Previewed.size(), 7u);
    // An owner the filter drops.
    EXPECT_FALSE(dialog.PreviewClicked(QString::number(Horvath.OwnerId)));
    const QString horvath = DumpPreparedReport(shown.Previewed.back());
    EXPECT_TRUE(horvath.contains(QStringLiteral("Horváth")));
    // A balance of exactly zero, 400 paid against 400 prescribed, is printed under the heading of
    // an overpayment.
    EXPECT_TRUE(horvath.contains(QStringLiteral("\"PREPLATOK\"")));
    EXPECT_EQ(shown.Previewed.size(), 8u);
}

TEST_F(OwnerBalanceTest, TheStatementsPrintTheOwnersTheFilterKeeps)
{
    DbSettings.OwnBal_FinalCommentVisible = true;
    DbSettings.OwnBal_FinalComment = QStringLiteral("VS: <VS>");
    TShownReports shown;
    TfrxOwnerBalance dialog(TBookkeeping::SingleEntry, TReportMode::Print, Entries);
    // The period is left at the dialog's default, January to May. Novak then has 5 x 50 = 250
    // prescribed and 250 paid, so he is settled and drops out, while Horvath's 400 stand against
    // three months at 40.
    dialog.rbtnOwnerBalance->setChecked(true);
    dialog.cboxBalanceType->setCurrentIndex(obtOverpaid);
    dialog.btnPrint->click();
    ASSERT_EQ(shown.Printed.size(), 1u);
    const QString dump = DumpPreparedReport(shown.Printed[0]);
    // The placeholder is replaced by the variable symbol of each printed owner, so the symbols
    // tell who got a statement.
    EXPECT_TRUE(dump.contains(QStringLiteral("\"VS: 1002\"")));
    EXPECT_FALSE(dump.contains(QStringLiteral("\"VS: 1001\"")));
    EXPECT_EQ(shown.Printed[0].pages.size(), 1u);
}

TEST_F(OwnerBalanceTest, TheSetupStoresItsTextsWhole)
{
    // 1000 characters, of which 999 take two bytes each in UTF-8, so a limit counted in bytes
    // would cut the text. The closing "A" shows whether its end survived.
    const QString initText = QString(999, QChar(u'ž')) + QLatin1Char('A');
    // The opening words have 17 characters, and 17 + 983 = 1000.
    const QString finalText = QStringLiteral("Ďakujeme. VS <VS>") + QString(983, QLatin1Char('x'));
    ASSERT_EQ(finalText.size(), 1000);
    {
        TdlgOwnerBalanceSetup setup;
        EXPECT_EQ(setup.windowTitle(), QStringLiteral("Nastavenie vzhľadu - Predpísané a uhradené zálohy"));
        EXPECT_FALSE(setup.memoInitComment->isEnabled());
        setup.chkbxInitComment->setChecked(true);
        EXPECT_TRUE(setup.memoInitComment->isEnabled());
        EXPECT_FALSE(setup.memoFinalComment->isEnabled());
        setup.memoInitComment->setPlainText(initText);
        setup.memoFinalComment->setPlainText(finalText);
        // Setting the text leaves the cursor at its start; it is moved so that the extra word is
        // added behind the last allowed character.
        setup.memoFinalComment->moveCursor(QTextCursor::End);
        setup.memoFinalComment->insertPlainText(QStringLiteral("navyše")); // typed beyond the limit
        EXPECT_EQ(setup.memoFinalComment->toPlainText(), finalText);       // the limit holds
        setup.chkbxFinalComment->setChecked(true);
        setup.show();
        SaveScreenshot(setup, QStringLiteral("dlgOwnerBalanceSetup.png"));
        setup.btnOK->click();
        EXPECT_EQ(setup.result(), QDialog::Accepted);
    }
    TDbSettings stored;
    LoadDbSettings(*dmDBGlobal, stored, true);
    EXPECT_TRUE(stored.OwnBal_InitCommentVisible);
    EXPECT_EQ(stored.OwnBal_InitComment, initText);
    EXPECT_TRUE(stored.OwnBal_FinalCommentVisible);
    EXPECT_EQ(stored.OwnBal_FinalComment, finalText);
    EXPECT_EQ(DbSettings.OwnBal_InitComment, initText);

    // Shown again, both texts survive OK unchanged; Cancel stores nothing.
    {
        TdlgOwnerBalanceSetup again;
        EXPECT_EQ(again.memoInitComment->toPlainText(), initText);
        // The texts are not read back here. The load after the cancelled dialog checks both blocks
        // at once: OK kept the texts and Cancel changed nothing.
        again.btnOK->click();
    }
    {
        TdlgOwnerBalanceSetup cancelled;
        cancelled.chkbxInitComment->setChecked(false);
        cancelled.memoFinalComment->setPlainText(QStringLiteral("iný"));
        cancelled.btnCancel->click();
    }
    LoadDbSettings(*dmDBGlobal, stored, true);
    EXPECT_TRUE(stored.OwnBal_InitCommentVisible);
    EXPECT_EQ(stored.OwnBal_InitComment, initText);
    EXPECT_EQ(stored.OwnBal_FinalComment, finalText);
}

// A text stored with "\r\n" line breaks shows its lines and keeps them;
// Tab goes on from a text to the next control, so the keyboard reaches OK.
TEST_F(OwnerBalanceTest, TheSetupKeepsLineBreaksAndTabLeavesTheTexts)
{
    const QString stored = QStringLiteral("Vážený vlastník,\r\nprehľad za rok.");
    // Written both to the database and to the global settings, so the two agree when the dialog is
    // opened.
    dmDBGlobal->SetSysString(QStringLiteral("OwnBal_FinalComment"), stored);
    DbSettings.OwnBal_FinalComment = stored;
    DbSettings.OwnBal_FinalCommentVisible = true;
    TdlgOwnerBalanceSetup setup;
    // The pair "\r\n" counts as one line break; taken as two it would give three blocks.
    EXPECT_EQ(setup.memoFinalComment->blockCount(), 2);
    // The opening text is disabled until its box is checked and could not take the focus.
    setup.chkbxInitComment->setChecked(true);
    setup.show();
    setup.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&setup, KBusyMachineWaitMs));
    setup.memoInitComment->setFocus();
    QTest::keyClicks(setup.memoInitComment, QStringLiteral("Úvod"));
    QTest::keyClick(setup.memoInitComment, Qt::Key_Tab);
    EXPECT_TRUE(setup.chkbxFinalComment->hasFocus());
    QTest::keyClick(setup.chkbxFinalComment, Qt::Key_Tab);
    ASSERT_TRUE(setup.memoFinalComment->hasFocus());
    QTest::keyClick(setup.memoFinalComment, Qt::Key_Tab);
    ASSERT_TRUE(setup.btnOK->hasFocus());
    QTest::keyClick(setup.btnOK, Qt::Key_Space);
    EXPECT_EQ(setup.result(), QDialog::Accepted);
    TDbSettings read;
    LoadDbSettings(*dmDBGlobal, read, true);
    EXPECT_EQ(read.OwnBal_InitComment, QStringLiteral("Úvod"));
    // The line break survives, but after a pass through the editor it is stored as a single "\n".
    EXPECT_EQ(read.OwnBal_FinalComment, QStringLiteral("Vážený vlastník,\nprehľad za rok."));

    // A text of 1000 characters with line breaks fits the setting.
    QString lines;
    // Nine lines of 99 characters with their breaks make 900, and the last 100 without a break
    // bring the text to exactly 1000, so each break must count as one character.
    for (int k = 0; k < 9; ++k)
        lines += QString(99, QLatin1Char('y')) + QLatin1Char('\n');
    lines += QString(100, QLatin1Char('z'));
    ASSERT_EQ(lines.size(), 1000);
    {
        TdlgOwnerBalanceSetup again;
        again.memoInitComment->setPlainText(lines);
        again.btnOK->click();
        EXPECT_EQ(again.result(), QDialog::Accepted);
    }
    LoadDbSettings(*dmDBGlobal, read, true);
    EXPECT_EQ(read.OwnBal_InitComment, lines);
}

// A double-entry database: the receivables of its own table.
class OwnerBalanceDoubleTest : public OwnerBalanceTest {
protected:
    // SetUp asks for the schema through this virtual method, so one override decides both the
    // database and how the fee is stored.
    TTestDatabase::Schema DbSchema() const override { return TTestDatabase::Schema::DoubleEntry; }
};

TEST_F(OwnerBalanceTest, ConsecutivePeriodsAddUpToTheYear)
{
    ExpectConsecutivePeriodsAddUpToTheYear(TBookkeeping::SingleEntry);
}

TEST_F(OwnerBalanceDoubleTest, ConsecutivePeriodsAddUpToTheYear)
{
    ExpectConsecutivePeriodsAddUpToTheYear(TBookkeeping::DoubleEntry);
}

TEST_F(OwnerBalanceDoubleTest, TheReceivablesAreThoseOfTheMode)
{
    // In a double-entry database the fee lies in that mode's table. Loading the same data for
    // single entry finds no receivable: 0 open and a balance of -350 instead of -355.
    for (const auto &[mode, open] :
         {std::pair{TBookkeeping::DoubleEntry, 5.0}, std::pair{TBookkeeping::SingleEntry, 0.0}}) {
        const TOwnerBalanceSource source = LoadOwnerBalanceSource(mode, Entries, true, Year().To);
        const std::vector<TOwnerSummaryRow> rows =
            OwnerSummaryRows(LoadOwnerBalanceOwners(), source, Year(), true, obtAll, 0);
        ASSERT_EQ(rows.size(), 4u);
        EXPECT_EQ(rows[0].FullName, QStringLiteral("Ján Novák"));
        EXPECT_EQ(rows[0].Result.Receivables, open);
        EXPECT_EQ(rows[0].Result.Balance, 250 - 600 - open);
    }
}

TEST_F(OwnerBalanceDoubleTest, TheVoucherJournalHandsItsVouchersToTheReport)
{
    // The fixture's payments stored as the journal's cash receipts.
    {
        // The transaction's scope ends before the tab is created, so that the tab finds the
        // vouchers already stored.
        TCommitted tx;
        // Each voucher is a copy, so the ids and fields changed for the insert do not reach
        // Entries, which the directly built dialog below still uses.
        for (TBookEntryRec voucher : Entries) {
            voucher.BookEntryId = -1;
            voucher.VoucherTypeId = 3;
            voucher.PartnerId = voucher.LiabilityId = -1;
            voucher.Description = QStringLiteral("Úhrada");
            InsertDBookEntry(tx, voucher);
        }
    }
    TfrmBookEntries tab(TBookkeeping::DoubleEntry);
    tab.Activate();
    ASSERT_EQ(tab.BookEntries.size(), Entries.size());
    for (const bool statements : {false, true}) {
        // The same choices are made in both dialogs, so a difference between the two reports can
        // only come from the entries each was given.
        const auto choose = [statements](TfrxOwnerBalance &dialog) {
            dialog.chkbxToPeriod->setChecked(true);
            dialog.dtToPeriod->SetDate(ObrD(2011, 12, 28));
            dialog.chkbxIncludeReceivables->setChecked(true);
            (statements ? dialog.rbtnOwnerBalance : dialog.rbtnOwnerBalanceSummary)->setChecked(true);
            dialog.btnPreview->click();
        };
        // Created anew in each round, so the counts start from zero: the direct dialog gives
        // preview 0 and the tab's dialog preview 1.
        TShownReports shown;
        {
            TfrxOwnerBalance dialog(TBookkeeping::DoubleEntry, TReportMode::Preview, Entries);
            choose(dialog);
        }
        OnNextModal([&](TfrxOwnerBalance *report) { choose(*report); });
        // No menu is opened in the test, so the signal is emitted by hand to let the tab do what
        // it does before its preview menu appears.
        emit tab.popupPreview->aboutToShow();
        tab.actnOwnerBalanceFrx->trigger();
        ASSERT_EQ(shown.Previewed.size(), 2u) << statements;
        const QString fromTab = DumpPreparedReport(shown.Previewed[1]);
        // Equal printed output shows that the vouchers read back by the journal carry all the
        // report needs, including the link to the receivable.
        EXPECT_EQ(fromTab, DumpPreparedReport(shown.Previewed[0])) << statements;
        // Novák: 250 paid, 600 prescribed, 5 of the fee open.
        EXPECT_TRUE(fromTab.contains(QStringLiteral("\"-355,00"))) << fromTab.toStdString();
    }
}
