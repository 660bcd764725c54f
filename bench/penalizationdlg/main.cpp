// Opens the penalization dialog over a house of 1,000 ownerships in 10
// entrances, each with 12 plans of the three monthly advances (one from each
// month of 2011, 60,00 a month in three lines) paid by 12 payments of the
// year (every third one late, every seventh short) and a receivable, paid
// by every second owner: some 12,500 entries, at the calculation date
// ("Ku dňu") of 31 December 2011; then steps the date a day forward and
// back, each step a new run and a new tree. Run with
// QT_QPA_PLATFORM=offscreen; prints the milliseconds of each opening and
// step and the best.

#include "bench/support/BenchDatabase.h"
#include "bench/support/BenchHouse.h"
#include "bench/support/BestOfRounds.h"
#include "core/base/Calendar.h"
#include "core/state/DbSettings.h"
#include "core/state/OpenedDatabase.h"
#include "core/ui/DatePicker.h"
#include "core/ui/TreeList.h"
#include "db/Transaction.h"
#include "db/tables/AdvancePlans.h"
#include "db/tables/BookEntries.h"
#include "db/tables/Receivables.h"
#include "receivables/penalization/PenalizationDlg.h"
#include "tests/support/TestDatabase.h"

#include <QApplication>
#include <memory>

namespace {

void AddPayments(TTransaction &tx, const TOwnerRec &owner, int n, int &sequence, const TBenchAdvanceServices &services)
{
    for (int m = 1; m <= 12; ++m)
        AddBenchAdvancePlan(tx, owner.OwnerId, EncodeDate(2011, m, 1), services);
    const double monthly = services.Amounts[0] + services.Amounts[1] + services.Amounts[2];
    const auto entry = [&](TDateTime date, double amount, int32_t purpose, int32_t receivable) {
        TBookEntryRec e;
        e.BookEntryId = -1;
        e.BankAccountId = 0;
        e.IsIncome = true;
        e.SequenceNr = ++sequence;
        e.EntryDate = date;
        e.VoucherNr = sequence;
        e.PurposeId = purpose;
        e.PartnerId = -1;
        e.OwnerId = owner.OwnerId;
        e.FromPeriod = EncodeDate(YearOf(date), MonthOf(date), 1);
        e.LiabilityId = -1;
        e.ReceivableId = receivable;
        e.Payment = amount;
        e.Description = QStringLiteral("Úhrada");
        InsertBookEntry(&tx, e);
    };
    for (int m = 1; m <= 12; ++m)
        entry(EncodeDate(2011, m, (m + n) % 3 == 0 ? 28 : 10), (m + n) % 7 == 0 ? monthly / 2 : monthly,
              fpAdvancePayment, -1);
    TReceivableRec r;
    r.ReceivableId = -1;
    r.PartnerId = -1;
    r.OwnerId = owner.OwnerId;
    r.InvoiceNr = QString::number(n);
    r.VoucherNr = 110000 + n;
    r.IssueDate = EncodeDate(2011, 5, 2);
    r.MaturityDate = EncodeDate(2011, 5, 16);
    r.FromPeriod = EncodeDate(2011, 5, 1);
    r.Payment = 40;
    r.Description = QStringLiteral("Nedoplatok");
    r.IsPenalizable = true;
    r.ReminderId = -1;
    r.PenaltyId = -1;
    InsertReceivable(&tx, r);
    if (n % 2 == 0)
        entry(EncodeDate(2011, 6, 20), 40, 3, r.ReceivableId);
}

} // namespace

int main(int argc, char **argv)
{
    UseOffscreenPlatform();
    QApplication app(argc, argv);
    TBenchDatabase db(TTestDatabase::Schema::SingleEntry, 2011, BenchAssociationName());
    DbSettings.IsSingleEntry = true;
    DbSettings.Penal_AdvPenaltyMethod = 2;
    DbSettings.Penal_AdvRate = 100;
    DbSettings.Penal_RecPenaltyMethod = 2;
    DbSettings.Penal_RecRate = 100;
    {
        TTransaction tx;
        tx.StartTransaction();
        TAdvPlanMaturityRec rule;
        rule.FromDate = EncodeDate(2011, 1, 1);
        rule.MaturityDay = 15;
        rule.InMonth = true;
        InsertAdvPlanMaturity(&tx, rule);
        const TBenchAdvanceServices services = AddBenchAdvanceServices(tx);
        int owners = 0, sequence = 0;
        AddBenchRooms(tx, 10, 100, [&](int, int, const TRoomRec &room) {
            TOwnerRec owner = AddBenchOwner(tx, room, QStringLiteral("Vlastník%1").arg(++owners));
            AddPayments(tx, owner, owners, sequence, services);
        });
        tx.Commit();
    }

    const TFixedToday today(EncodeDate(2012, 1, 15));
    std::unique_ptr<TdlgPenalization> dialog;
    BestOfRounds(
        5, "open", KScreenLimitMs, [&] { dialog.reset(); },
        [&] {
            dialog = std::make_unique<TdlgPenalization>();
            dialog->show();
            return QStringLiteral("%1 rows at %2")
                .arg(dialog->vst->NodeCount())
                .arg(QDateFromDate(dialog->CalcToDate()).toString(QStringLiteral("dd.MM.yyyy")));
        });
    int step = 0;
    BestOfRounds(
        10, "date step", KScreenLimitMs, [] {},
        [&] {
            dialog->dtCalcToDate->SetDate(++step % 2 ? EncodeDate(2012, 1, 1) : EncodeDate(2011, 12, 31));
            return QStringLiteral("%1 rows at %2")
                .arg(dialog->vst->NodeCount())
                .arg(QDateFromDate(dialog->CalcToDate()).toString(QStringLiteral("dd.MM.yyyy")));
        });
    return BenchExitCode();
}
