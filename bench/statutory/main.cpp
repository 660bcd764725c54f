// The balance sheet and the profit and loss statement of the year 2011 of
// a double-entry house of 1,000 flats (10 entrances of 100), each owner with
// a plan of three monthly advances (services, repair fund, administration)
// prescribed every month, and 20,000 vouchers: each flat's 12 advance
// payments and 8 more of costs, refunds, rent and fees over the year.
// Prints the milliseconds of both statements as their dialogs compute them
// (each builds its journal and evaluates its rows), then of each part: the
// journal (and of it the prescriptions), the turnovers read from it, the
// two evaluations.

#include "bench/support/BenchHouse.h"
#include "bench/support/BestOfRounds.h"
#include "bookkeeping/statutory/StatementTables.h"
#include "bookkeeping/statutory/StatutoryStatements.h"
#include "core/rules/journal/GroupSums.h"
#include "core/rules/journal/JournalBuilder.h"
#include "core/state/ClosingAccounts.h"
#include "core/state/OpenedDatabase.h"
#include "core/state/OpenedYear.h"
#include "db/Transaction.h"
#include "db/tables/AdvancePlans.h"
#include "tests/support/TestDatabase.h"

#include <QCoreApplication>
#include <algorithm>

namespace {

constexpr int KYear = 2011;
constexpr int KVouchersPerFlat = 20;

TAccountRec Account(int32_t id, int32_t type, double balance = 0, bool taxable = false)
{
    TAccountRec a;
    a.AccountId = id;
    a.AccountType = type;
    a.InitialBalance = balance;
    a.IsTaxable = taxable;
    return a;
}

TAccountPlanRec Rule(int32_t purposeId, const char *name, int32_t debit, int32_t credit)
{
    TAccountPlanRec r;
    r.PurposeId = purposeId;
    r.Name = QString::fromUtf8(name);
    r.DebitAccId = debit;
    r.CreditAccId = credit;
    return r;
}

TStatementSources MakeSources()
{
    TStatementSources s;
    s.Accounts = {Account(21000, 1, 500000),  Account(81000, 2, 100000),   Account(211000, 1, 2000),
                  Account(221000, 1, 80000),  Account(315100, 1),          Account(315110, 1),
                  Account(324000, 2),         Account(321000, 2),          Account(341000, 2, 500),
                  Account(412000, 2, 481500), Account(502000, 3),          Account(511000, 3),
                  Account(518000, 3),         Account(602000, 4, 0, true), Account(647000, 4),
                  Account(662000, 4),         Account(701000, 5)};
    s.AccountPlans = {Rule(2, "Zálohy vlastníkov", -1, 315100),  Rule(30, "Služby", 518000, -1),
                      Rule(31, "Energia", 502000, -1),           Rule(32, "Opravy", 511000, -1),
                      Rule(33, "Vrátené za služby", -1, 518000), Rule(20, "Nájom", -1, 602000),
                      Rule(21, "Príspevok", -1, 662000)};
    TBankAccountRec bank;
    bank.BankAccountId = 1;
    bank.AccountTag = QStringLiteral("B");
    bank.AccountId = 221000;
    s.BankAccounts = {bank};
    const int32_t others[] = {30, 31, 32, 33, 20, 21, 30, 31};
    for (int flat = 0; flat < 1000; ++flat) {
        for (int k = 0; k < KVouchersPerFlat; ++k) {
            TBookEntryRec e;
            e.BookEntryId = static_cast<int32_t>(s.BookEntries.size()) + 1;
            e.BankAccountId = 1;
            e.VoucherTypeId = 1;
            const int month = k < 12 ? k + 1 : 1 + (flat + k) % 12;
            e.EntryDate = EncodeDate(KYear, month, 1 + flat % 28);
            e.FromPeriod = EncodeDate(KYear, month, 1);
            e.PurposeId = k < 12 ? 2 : others[k - 12];
            e.IsIncome = e.PurposeId == 2 || e.PurposeId == 33 || e.PurposeId == 20 || e.PurposeId == 21;
            e.VoucherNr = e.SequenceNr = e.BookEntryId;
            e.Payment = k < 12 ? 60 : 10 + (flat % 7) * 3.5;
            s.BookEntries.push_back(e);
        }
    }
    std::stable_sort(s.BookEntries.begin(), s.BookEntries.end(),
                     [](const auto &a, const auto &b) { return a.EntryDate < b.EntryDate; });
    return s;
}

void AddFlats()
{
    TTransaction tx;
    tx.StartTransaction();
    tx.KeepStatementsPrepared(true);
    const int32_t services[] = {AddBenchService(tx, BenchService(1, QStringLiteral("Teplo"), 1)),
                                AddBenchService(tx, BenchService(2, QStringLiteral("Fond opráv"), 2)),
                                AddBenchService(tx, BenchService(3, QStringLiteral("Správa"), 3))};
    const double amounts[] = {40, 15, 5};
    AddBenchRooms(tx, 10, 100, [&](int e, int n, const TRoomRec &room) {
        const TOwnerRec owner = AddBenchOwner(tx, room, QStringLiteral("Vlastník%1").arg(e * 1000 + n));
        TAdvancePlanRec plan{-1, owner.OwnerId, EncodeDate(KYear, 1, 1), 60};
        InsertAdvancePlan(&tx, plan);
        for (int g = 0; g < 3; ++g) {
            TServiceAdvanceRec line;
            line.AdvancePlanId = plan.AdvancePlanId;
            line.ServiceId = services[g];
            line.Price = amounts[g];
            line.EstimatedAmount = 1;
            line.Payment = amounts[g];
            line.AdvanceMeasTypeId = 1;
            InsertServiceAdvance(&tx, line);
        }
    });
    tx.Commit();
}

QString Checked(const QString &what, const QString &error, const QString &warning)
{
    if (!error.isEmpty() || !warning.isEmpty())
        std::printf("%s: %s %s\n", what.toUtf8().constData(), error.toUtf8().constData(), warning.toUtf8().constData());
    return what;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    TTestDatabase db(TTestDatabase::Schema::DoubleEntry);
    ResetOpenedDatabaseValues(KYear);
    SetClosingAccounts(true);
    AddFlats();
    const TStatementSources sources = MakeSources();

    BestOfRounds(
        5, "both statements", [] {},
        [&] {
            const TBalanceSheet sheet = ComputeBalanceSheet(KYear, sources, YearStart, YearEnd);
            const TProfitAndLoss pl = ComputeProfitAndLoss(KYear, sources, YearStart, YearEnd);
            Checked(QStringLiteral("balance sheet"), sheet.Evaluation.Error, sheet.JournalWarning);
            Checked(QStringLiteral("profit and loss"), pl.Evaluation.Error, pl.JournalWarning);
            return QStringLiteral("%1 vouchers, assets %2, result %3")
                .arg(sources.BookEntries.size())
                .arg(AssetNetto(sheet.Assets[sheet.Assets.size() - 2]), 0, 'f', 2)
                .arg(ActivitiesTotal(pl.Rows[pl.Rows.size() - 2]), 0, 'f', 2);
        });

    TJournalList lines;
    BestOfRounds(
        3, "journal", [&] { lines.clear(); },
        [&] {
            BuildJournal(lines, sources.Accounts, sources.AccountPlans, YearStart, YearEnd, sources.BankAccounts,
                         sources.BookEntries);
            return QStringLiteral("%1 lines").arg(lines.size());
        });
    // Of the journal: the owners' prescriptions, summed from their plans.
    BestOfRounds(
        3, "prescriptions", [] {},
        [&] {
            TMonthTotals groups[3];
            SumMonthlyAdvancesByGroup(groups[0], groups[1], groups[2], YearStart, YearEnd);
            return QStringLiteral("services %1 in January").arg(groups[0][0], 0, 'f', 2);
        });
    BestOfRounds(
        3, "turnovers", [] {},
        [&] {
            const TAccountTurnovers turnovers(lines, sources.Accounts);
            return QStringLiteral("%1 lines read").arg(lines.size());
        });
    const TAccountTurnovers turnovers(lines, sources.Accounts);
    BestOfRounds(
        3, "evaluations", [] {},
        [&] {
            TLineList assets = StatementRows(TStatementTable::Assets08);
            TLineList liabilities = StatementRows(TStatementTable::Liabilities08);
            TLineList rows = StatementRows(TStatementTable::ProfitAndLoss08);
            EvaluateBalanceSheet(assets, liabilities, turnovers, true);
            EvaluateProfitAndLoss(rows, turnovers);
            return QStringLiteral("%1 rows").arg(assets.size() + liabilities.size() + rows.size());
        });
    SetClosingAccounts(false);
    return 0;
}
