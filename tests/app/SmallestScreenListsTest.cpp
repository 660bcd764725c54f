// The lists on the smallest screen the program is used on, 1024 x 768 less
// the task bar and the title bar: each list that shows whole on a laptop's
// screen shows whole here too. No column lies behind a scroll bar, no
// figure is cut, and a text longer than its column ends with "…"; with
// ordinary data (amounts up to 99 999,99, names up to 30 characters) no
// text is cut at all. Pictures of the window are saved to be looked at.
#include "bookkeeping/AccountingPnl.h"
#include "bookkeeping/balances/InitialBalancesDlg.h"
#include "bookkeeping/journal/BookEntriesTab.h"
#include "db/tables/BankAccounts.h"
#include "db/tables/BookEntries.h"
#include "db/tables/Costs.h"
#include "db/tables/MassReadings.h"
#include "house/Owners.h"
#include "house/PersonsPnl.h"
#include "services/AdvancePlans.h"
#include "services/AdvancesPnl.h"
#include "services/ServiceRooms.h"
#include "services/ServicesPnl.h"
#include "statements/Consumptions.h"
#include "statements/ConsumptionsPnl.h"
#include "statements/CostAllocations.h"
#include "statements/MassReadings.h"
#include "statements/Statements.h"
#include "statements/StatementsPnl.h"
#include "tests/app/SmallScreenFixture.h"
#include "tests/support/AdvancePlanRows.h"
#include "tests/support/BankAccountRows.h"
#include "tests/support/CutCells.h"
#include "tests/support/MeterRows.h"
#include "tests/support/ModalDialog.h"
#include "tests/support/ScreenSize.h"
#include "tests/support/Screenshot.h"
#include "tests/support/ServiceRows.h"

#include <QHeaderView>
#include <QScrollBar>

namespace {

// A person whose name has the 30 characters of an ordinary long name,
// "Ing. Mária Kráľovičová-Šťastná".
TPersonRec AnOrdinaryLongNamedPerson()
{
    return APerson(QStringLiteral("Kráľovičová-Šťastná"), QStringLiteral("Mária"), QStringLiteral("Ing."));
}

// A service of the group at that place valid from the year's start.
TServiceRec AServiceFrom(int32_t groupId, const QString &name, int32_t sequence, TDateTime from)
{
    TServiceRec service = AService(groupId, name, sequence);
    service.FromDate = from;
    UpdateService(TCommitted(), service);
    return service;
}

// The main window on the smallest screen; each list is checked whole and the
// window's picture saved as "<screen>-on-smallest-screen.png".
class SmallestScreen : public SmallScreen {
protected:
    // No column of the list behind a scroll bar, no figure cut, a longer
    // text cut with "…"; with ordinary data no text cut at all.
    static void ExpectWhole(const TTreeList &list, bool ordinary)
    {
        SCOPED_TRACE(list.objectName().toStdString());
        EXPECT_EQ(list.horizontalScrollBar()->maximum(), 0);
        EXPECT_EQ(CellsOutOfView(list).join(u'\n').toStdString(), "");
        EXPECT_EQ(CutFigures(list).join(u'\n').toStdString(), "");
        EXPECT_EQ(list.textElideMode(), Qt::ElideRight);
        if (ordinary) {
            EXPECT_EQ(CutCells(list).join(u'\n').toStdString(), "");
        }
    }
    void Picture(const QString &screen)
    {
        ASSERT_EQ(Window->size(), KSmallestWindow);
        SaveScreenshot(*Window, screen + QStringLiteral("-on-smallest-screen.png"));
        EXPECT_TRUE(Boxes.empty()) << Boxes.front().Text.toStdString();
    }
};

// The plan panel shows an ordinary plan of 3 888 Sk whole after the owner's
// plan of ±99 999 999,99 was shown, as it shows it before: the columns that
// grew for the large amounts are as narrow again as the ordinary plan needs,
// and "Záloha" and "Spolu" stay in view. In 2008 the total is shown in euro
// too.
class SmallestScreenPlans : public SmallestScreen, public ::testing::WithParamInterface<int> {};

TEST_P(SmallestScreenPlans, AnOrdinaryPlanShowsWholeAfterALargeOne)
{
    const int year = GetParam();
    OpenProgram(false, KSmallestWindow, year);
    ASSERT_FALSE(HasFatalFailure());
    const TDateTime january = EncodeDate(year, 1, 1), february = EncodeDate(year, 2, 1);
    const TRoomRec flat = ARoom(AnEntry(QStringLiteral("Lipová 12")).EntryId, QStringLiteral("7"), 1, rtFlat, january);
    const TOwnerRec owner = AnOwner(AnOrdinaryLongNamedPerson().PersonId, flat.RoomId, january);
    const TServiceRec heating = AServiceFrom(1, QStringLiteral("Teplo a teplá voda"), 1, january);
    const TServiceRec fund = AServiceFrom(2, QStringLiteral("Fond opráv"), 2, january);
    const TServiceRec management = AServiceFrom(3, QStringLiteral("Správa domu"), 3, january);
    StoreAdvancePlan(
        owner.OwnerId, january,
        {{heating.ServiceId, 99999999.99}, {fund.ServiceId, -99999999.99}, {management.ServiceId, -99999999.99}});
    StoreAdvancePlan(owner.OwnerId, february,
                     {{heating.ServiceId, 3000}, {fund.ServiceId, 800}, {management.ServiceId, 88}});

    auto *advances = ShowPage<TfrmAdvancesPnl>(miAdvances, 1);
    ASSERT_NE(advances, nullptr);
    TfrmAdvancePlans *plans = advances->frmAdvancePlans;
    TTreeList *lines = plans->vstServiceAdvances;
    const TTreeNode ownerRow = plans->vst->FindNode(nkOwner, owner.OwnerId);
    ASSERT_NE(ownerRow, NoNode);
    ASSERT_EQ(plans->vst->Children(ownerRow).size(), 2u);
    const auto show = [&](TDateTime month) {
        for (const TTreeNode plan : plans->vst->Children(ownerRow))
            if (plans->Plans[plans->vst->Data(plan).Index].FromDate == month)
                plans->vst->Select(plan);
        QCoreApplication::processEvents();
        EXPECT_EQ(plans->Plan.FromDate, month);
        std::vector<int> widths; // of the figures: the names take what the sides leave
        for (int column = 1; column < lines->header()->count(); ++column)
            widths.push_back(lines->columnWidth(column));
        return widths;
    };

    const std::vector<int> ordinary = show(february);
    ExpectWhole(*lines, true);
    show(january);
    EXPECT_EQ(CutFigures(*lines).join(u'\n'), QString());
    EXPECT_EQ(show(february), ordinary);
    EXPECT_EQ(lines->Text(lines->FindNode(nkTotal, 0), 2).trimmed(), QStringLiteral("Spolu:"));
    EXPECT_EQ(lines->Text(lines->FindNode(nkTotal, 0), 3).trimmed().remove(QChar(0xA0)).remove(u' '),
              QStringLiteral("3888Sk"));
    ExpectWhole(*lines, true);
    ExpectWhole(*plans->vst, true);
    Picture(QStringLiteral("plan-after-a-large-plan-%1").arg(year));
}

INSTANTIATE_TEST_SUITE_P(CrownYears, SmallestScreenPlans, ::testing::Values(2007, 2008));

// An owner's name of the widest fields (57 characters) is cut with "…" in
// the plans' tree; the plans' totals stay in view whole.
TEST_F(SmallestScreen, ThePlansCutTheLongestNameAndKeepTheirTotalsInView)
{
    OpenProgram(false, KSmallestWindow);
    ASSERT_FALSE(HasFatalFailure());
    const TOwnerRec owner = StoreOwnerOfFlat7(ALongestNamedPerson());
    const TServiceRec heating = AService(1, QStringLiteral("Teplo a teplá voda"), 1);
    StoreAdvancePlan(owner.OwnerId, EncodeDate(2026, 1, 1), {{heating.ServiceId, 99999.99}});

    auto *advances = ShowPage<TfrmAdvancesPnl>(miAdvances, 1);
    ASSERT_NE(advances, nullptr);
    TfrmAdvancePlans *plans = advances->frmAdvancePlans;
    const TTreeNode ownerRow = plans->vst->FindNode(nkOwner, owner.OwnerId);
    ASSERT_NE(ownerRow, NoNode);
    plans->vst->Select(plans->vst->Children(ownerRow).front());
    QCoreApplication::processEvents();
    ExpectWhole(*plans->vst, false);
    EXPECT_EQ(CutCells(*plans->vst).join(u'\n').toStdString(),
              "Ing. arch. Mária-Magdaléna Horváthová-Kráľovičová-Šťastná @ 0");
    ExpectWhole(*plans->vstServiceAdvances, true);
    Picture(QStringLiteral("plans-longest-name"));
}

// "Odpočty meračov": a mass reading of two meters shows the rooms, owners,
// serial numbers, readings and "Spotreba" in view, with an ordinary owner's
// name whole and with the longest one cut.
TEST_F(SmallestScreen, TheMassReadingShowsEveryColumn)
{
    OpenProgram(false, KSmallestWindow);
    ASSERT_FALSE(HasFatalFailure());
    const TDateTime january = EncodeDate(2026, 1, 1), june = EncodeDate(2026, 6, 30);
    const int32_t entry = AnEntry(QStringLiteral("Lipová 12")).EntryId;
    const TMeasureTypeRec water = AMeterType(QStringLiteral("Studená voda"));
    TMassReadingRec reading{-1, water.MeasureTypeId, june};
    InsertMassReading(TCommitted(), reading);
    const struct {
        QString Flat;
        TPersonRec Person;
    } flats[] = {{QStringLiteral("7"), AnOrdinaryLongNamedPerson()}, {QStringLiteral("8"), ALongestNamedPerson()}};
    for (const auto &[number, person] : flats) {
        const TRoomRec flat = ARoom(entry, number, 1, rtFlat, january);
        AnOwner(person.PersonId, flat.RoomId, january);
        const TMeasureRec meter =
            AMeter(flat.RoomId, water.MeasureTypeId, QStringLiteral("SV-2026/00") + number, january);
        AReading(meter.MeasureId, EncodeDate(2025, 12, 31), 12345.67, rtInitial);
        TMeasurementRec measured;
        measured.MeasurementId = -1;
        measured.MeasureId = meter.MeasureId;
        measured.MassReadingId = reading.MassReadingId;
        measured.ReadingDate = june;
        measured.Reading = 12456.78;
        measured.ReadingType = rtMassReading;
        InsertMeasurement(TCommitted(), measured);
    }

    auto *consumptions = ShowPage<TfrmConsumptionsPnl>(miConsumptions, 0);
    ASSERT_NE(consumptions, nullptr);
    TfrmMassReadings *tab = consumptions->frmMassReadings;
    const TTreeNode readingRow = tab->vst->FindNode(nkMassReading, reading.MassReadingId);
    ASSERT_NE(readingRow, NoNode);
    tab->vst->Select(readingRow);
    QCoreApplication::processEvents();
    TTreeList *lines = tab->vstMeasurements;
    ASSERT_EQ(tab->Lines.size(), 2u);
    ExpectWhole(*lines, false);
    for (const QString &cut : CutCells(*lines))
        EXPECT_TRUE(cut.startsWith(ALongestNamedPerson().LastName)) << cut.toStdString();
    ExpectWhole(*tab->vst, true);
    Picture(QStringLiteral("mass-reading"));
}

// "Spotreby služieb": a service's consumptions show the room and the four
// years' columns in view beside the owner of the longest name, which alone
// is cut.
TEST_F(SmallestScreen, TheServiceConsumptionsShowEveryYear)
{
    OpenProgram(false, KSmallestWindow);
    ASSERT_FALSE(HasFatalFailure());
    TServiceRec water = AService(1, QStringLiteral("Studená voda a stočné v bytoch"), 1);
    const TOwnerRec owner = StoreStatementOfTheLongestName(water, 100, 87.5);
    auto *consumptions = ShowPage<TfrmConsumptionsPnl>(miConsumptions, 1);
    ASSERT_NE(consumptions, nullptr);
    TfrmConsumptions *tab = consumptions->frmConsumptions;
    tab->vst->Select(tab->vst->FindNode(nkService, water.ServiceId));
    QCoreApplication::processEvents();
    TTreeList *lines = tab->vstConsumptions;
    ASSERT_NE(lines->FindNode(nkConsumption, owner.OwnerId), NoNode);
    ExpectWhole(*lines, false);
    for (const QString &cut : CutCells(*lines))
        EXPECT_TRUE(cut.startsWith(ALongestNamedPerson().LastName)) << cut.toStdString();
    Picture(QStringLiteral("service-consumptions"));
}

// "Rozúčtovanie": the costs of three services with ordinary amounts show
// every column whole and in view, the captions "Náklady rozdiel" included.
TEST_F(SmallestScreen, TheCostAllocationShowsEveryColumn)
{
    OpenProgram(false, KSmallestWindow);
    ASSERT_FALSE(HasFatalFailure());
    const TOwnerRec owner = StoreOwnerOfFlat7(AnOrdinaryLongNamedPerson());
    const TMeasureTypeRec area = AParamType(QStringLiteral("Podlahová plocha"), QStringLiteral("m2"), 2);
    const TMeasureTypeRec water = AMeterType(QStringLiteral("Studená voda"));
    const struct {
        QString Name;
        int32_t Group;
        int32_t Key;
        QString Unit;
    } services[] = {{QStringLiteral("Studená voda a stočné v bytoch"), 1, water.MeasureTypeId, QStringLiteral("m3")},
                    {QStringLiteral("Teplo a teplá voda"), 1, area.MeasureTypeId, QStringLiteral("m2")},
                    {QStringLiteral("Fond opráv"), 2, area.MeasureTypeId, QStringLiteral("m2")}};
    int sequence = 0;
    for (const auto &[name, group, key, unit] : services) {
        TServiceRec service = AService(group, name, ++sequence);
        service.IsAllocable = true;
        service.AllocMeasureTypeId1 = key;
        service.Percentage1 = 100;
        service.MeasuringUnit = QStringLiteral("m3");
        service.DecimalPlaces = 2;
        UpdateService(TCommitted(), service);
        TCostRec cost;
        cost.CostId = -1;
        cost.ServiceId = service.ServiceId;
        cost.AllocMeasureTypeId = key;
        cost.Percentage = 100;
        cost.AllocationUnit = unit;
        cost.ConsumptionUnit = QStringLiteral("m3");
        cost.AllocDecPlaces = 2;
        cost.ConsumDecPlaces = 2;
        cost.Consumption = 12345.67;
        cost.Cost = 99999.99;
        InsertCost(TCommitted(), cost);
        TAllocationRec allocation{-1, cost.CostId, owner.OwnerId, 9876.54, 12345.66, 99999.98};
        InsertAllocation(TCommitted(), allocation);
    }

    auto *statements = ShowPage<TfrmStatementsPnl>(miStatements, 0);
    ASSERT_NE(statements, nullptr);
    TTreeList *costs = statements->frmCostAllocations->vst;
    ASSERT_GT(costs->NodeCount(), 3);
    ExpectWhole(*costs, true);
    for (int column = 1; column < costs->header()->count(); ++column) {
        const QString caption = costs->model()->headerData(column, Qt::Horizontal).toString();
        EXPECT_GE(costs->columnWidth(column), costs->header()->sectionSizeHint(column)) << caption.toStdString();
    }
    Picture(QStringLiteral("cost-allocation"));
}

// The statements panel: the owner's statement of three services in three
// groups shows the groups' and services' names whole beside ordinary
// amounts, and beside amounts of billions every amount whole and in view.
TEST_F(SmallestScreen, TheStatementShowsItsNamesBesideItsAmounts)
{
    OpenProgram(false, KSmallestWindow);
    ASSERT_FALSE(HasFatalFailure());
    TServiceRec water = AService(1, QStringLiteral("Studená voda a stočné v bytoch"), 1);
    TServiceRec heating = AService(1, QStringLiteral("Teplo a teplá voda"), 2);
    TServiceRec fund = AService(2, QStringLiteral("Fond opráv"), 3);
    TServiceRec management = AService(3, QStringLiteral("Správa domu"), 4);
    const struct {
        const char *Case;
        double Advance, Cost;
        bool Ordinary;
    } cases[] = {{"ordinary", 99999.99, 88888.88, true}, {"billions", 1234567890.12, 2345678901.23, false}};
    const int32_t entry = AnEntry(QStringLiteral("Lipová 12")).EntryId;
    int flat = 7;
    std::vector<TOwnerRec> owners;
    for (const auto &c : cases) {
        const TRoomRec room = ARoom(entry, QString::number(flat++), 1, rtFlat, EncodeDate(2026, 1, 1));
        owners.push_back(AnOwner(AnOrdinaryLongNamedPerson().PersonId, room.RoomId, EncodeDate(2026, 1, 1)));
        StoreStatement(owners.back(), {{&water, c.Advance, c.Cost},
                                       {&heating, c.Advance, c.Cost},
                                       {&fund, c.Advance, c.Cost},
                                       {&management, c.Advance, c.Cost}});
    }

    auto *statements = ShowPage<TfrmStatementsPnl>(miStatements, 1);
    ASSERT_NE(statements, nullptr);
    TfrmStatements *tab = statements->frmStatements;
    for (size_t i = 0; i < owners.size(); ++i) {
        SCOPED_TRACE(cases[i].Case);
        tab->vst->Select(tab->vst->FindNode(nkOwner, owners[i].OwnerId));
        QCoreApplication::processEvents();
        ASSERT_EQ(tab->vst->Data(tab->vst->Selected()).Id, owners[i].OwnerId);
        ExpectWhole(*tab->vstStatement, cases[i].Ordinary);
        ExpectWhole(*tab->vst, false);
        EXPECT_EQ(CutCells(*tab->vstStatement).filter(QStringLiteral("Služby spojené")).join(u'\n').toStdString(), "");
        Picture(QStringLiteral("statement-%1").arg(QLatin1String(cases[i].Case)));
    }
}

// A service's name as long as "Elektrina spoločných priestorov" shows whole
// where its list has the width free beside it: the services of "Odberné
// miesta" beside the rooms that take one, and the services' opening
// balances of "Začiatočné zostatky" (on a screen of 1024 x 768) beside the
// bank accounts'.
TEST_F(SmallestScreen, AServiceNameTakesTheWidthFreeBesideIt)
{
    const TScreenSize screen(QSize(1024, 768));
    ASSERT_TRUE(screen.Applied());
    OpenProgram(false, KSmallestWindow);
    ASSERT_FALSE(HasFatalFailure());
    const QString name = QStringLiteral("Elektrina spoločných priestorov");
    const TOwnerRec owner = StoreOwnerOfFlat7(AnOrdinaryLongNamedPerson());
    const TServiceRec lighting = AService(1, name, 1);
    InsertServiceRoom(TCommitted(), TServiceRoomRec{lighting.ServiceId, owner.RoomId, 100});
    const auto expectWhole = [&](const TTreeList &list) {
        const TTreeNode row = list.FindNode(nkService, lighting.ServiceId);
        ASSERT_NE(row, NoNode) << list.objectName().toStdString();
        EXPECT_EQ(list.Text(row, 0), name);
        EXPECT_EQ(CutCells(list).filter(name).join(u'\n').toStdString(), "") << list.objectName().toStdString();
        EXPECT_EQ(CutFigures(list).join(u'\n').toStdString(), "");
    };

    auto *services = ShowPage<TfrmServicesPnl>(miServices, 1);
    ASSERT_NE(services, nullptr);
    TfrmServiceRooms *rooms = services->frmServiceRooms;
    rooms->vst->Select(rooms->vst->FindNode(nkService, lighting.ServiceId));
    // The rooms' list filled and measured, then the sides shared by it.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    expectWhole(*rooms->vst);
    ExpectWhole(*rooms->vstServRooms, true);
    Picture(QStringLiteral("service-rooms"));

    auto *accounting = ShowPage<TfrmAccountingPnl>(miAccounting, apBookEntries);
    ASSERT_NE(accounting, nullptr);
    OnNextModal([&](TdlgInitialBalances *balances) {
        QCoreApplication::processEvents();
        expectWhole(*balances->vstServices);
        SaveScreenshot(*balances, QStringLiteral("initial-balances-of-a-long-name-on-smallest-screen.png"));
        balances->reject();
    });
    accounting->frmBookEntries->actnInitialBalance->trigger();
}

// The money journal shows an entry of the widest amount its field takes,
// 9 999 999 999,99, whole in its three cells: the bank's receipts, the
// bank's balance and the service's receipts.
TEST_F(SmallestScreen, TheJournalShowsAmountsOfBillionsWhole)
{
    OpenProgram(false, KSmallestWindow);
    ASSERT_FALSE(HasFatalFailure());
    const TServiceRec fund = AService(2, QStringLiteral("Fond opráv"), 1);
    TBankAccountRec account = NewBankAccount(QStringLiteral("1234567890"), QStringLiteral("0900"),
                                             QStringLiteral("Bežný účet"), QStringLiteral("BU"));
    InsertBankAccount(TCommitted(), account);
    TBookEntryRec entry;
    entry.BookEntryId = NullId;
    entry.BankAccountId = account.BankAccountId;
    entry.IsIncome = true;
    entry.EntryDate = EncodeDate(2026, 3, 2);
    entry.PurposeId = 3;
    entry.PartnerId = entry.OwnerId = entry.LiabilityId = entry.ReceivableId = NullId;
    entry.FromPeriod = entry.EntryDate;
    entry.Payment = 9999999999.99;
    entry.Description = QStringLiteral("Úver na zateplenie");
    InsertBookEntry(TCommitted(), entry);
    InsertServicePayment(TCommitted(), {entry.BookEntryId, fund.ServiceId, entry.Payment});

    // The program opens on the journal, read before the entry was stored.
    ShowPage<TfrmAccountingPnl>(miAccounting, apLiabilities);
    auto *accounting = ShowPage<TfrmAccountingPnl>(miAccounting, apBookEntries);
    ASSERT_NE(accounting, nullptr);
    TTreeList *journal = accounting->frmBookEntries->vst;
    ASSERT_EQ(journal->NodeCount(), 1);
    QStringList billions;
    for (int column = 0; column < journal->header()->count(); ++column)
        if (journal->Text(journal->First(), column).remove(QChar(0xA0)).remove(u' ') == QStringLiteral("9999999999,99"))
            billions << journal->model()->headerData(column, Qt::Horizontal).toString();
    EXPECT_EQ(billions.size(), 3) << billions.join(u',').toStdString();
    EXPECT_EQ(CutFigures(*journal).join(u'\n').toStdString(), "");
    Picture(QStringLiteral("journal-billions"));
}

// The owners' tree shows the capitals with diacritics of the owners' names
// whole: each row holds its font's full height of "ĎŤŠ" with the text in its
// middle, so that "Ďurica", "Ťapák", "Čierny", "Šimková", "Žiak" and "Öllös"
// keep their háčeks and umlauts. The tree's picture is saved, and its rows
// of the names four times as large.
TEST_F(SmallestScreen, TheOwnersTreeShowsCapitalsWithDiacriticsWhole)
{
    OpenProgram(false, KSmallestWindow);
    ASSERT_FALSE(HasFatalFailure());
    const TDateTime january = EncodeDate(2026, 1, 1);
    const int32_t entry = AnEntry(QStringLiteral("Lipová 12")).EntryId;
    const QStringList names = {QStringLiteral("Ďurica"),  QStringLiteral("Ťapák"), QStringLiteral("Čierny"),
                               QStringLiteral("Šimková"), QStringLiteral("Žiak"),  QStringLiteral("Öllös")};
    std::vector<int32_t> owners;
    for (qsizetype i = 0; i < names.size(); ++i) {
        const TRoomRec flat = ARoom(entry, QString::number(i + 1), 1, rtFlat, january);
        owners.push_back(AnOwner(APerson(names[i], QStringLiteral("Ján")).PersonId, flat.RoomId, january).OwnerId);
    }

    auto *persons = ShowPage<TfrmPersonsPnl>(miPersons, 0);
    ASSERT_NE(persons, nullptr);
    TTreeList *tree = persons->frmOwners->vst;
    tree->FullExpand();
    QCoreApplication::processEvents();
    QRect shown; // the rows of the names
    for (size_t i = 0; i < owners.size(); ++i) {
        const TTreeNode node = tree->FindNode(nkOwner, owners[i]);
        ASSERT_NE(node, NoNode) << names[i].toStdString();
        const QModelIndex index = tree->Model()->IndexOf(node);
        const QRect row = tree->visualRect(index);
        EXPECT_TRUE(tree->Text(node, 0).contains(names[i])) << tree->Text(node, 0).toStdString();
        QFont font = tree->font();
        if (const QVariant own = index.data(Qt::FontRole); own.isValid())
            font = own.value<QFont>();
        const QFontMetrics metrics(font);
        const QRect capitals = metrics.tightBoundingRect(QStringLiteral("ĎŤŠ"));
        // The capitals drawn in the middle of the row lie within it.
        const int baseline = (row.height() - metrics.height()) / 2 + metrics.ascent();
        EXPECT_GE(baseline + capitals.top(), 0) << names[i].toStdString() << ": row " << row.height();
        EXPECT_LE(baseline + metrics.descent(), row.height()) << names[i].toStdString();
        shown |= row;
    }
    Picture(QStringLiteral("owners-capitals"));
    const QRect rows(tree->viewport()->mapTo(Window.get(), shown.topLeft()), shown.size());
    SaveScreenshot(Window->grab(rows.adjusted(0, -2, 0, 2)).scaled(rows.width() * 4, (rows.height() + 4) * 4),
                   QStringLiteral("owners-capitals-rows-x4.png"));
}

} // namespace
