/*
 * Checks what becomes of old receivables, both in a real version-3 file and in a plain list handed
 * to CompleteOldReceivables. The file tests alter the fixture's rows with SQL, run step 4 alone or
 * the whole driver, and read each row back as one line of text to compare with a table of cases.
 * Accepted rows are compared twice, after step 4 and at the current version, so a later step that
 * damages them is noticed too. Refused rows must leave the file unchanged.
 */
#include "OldDatabase.h"
#include "db/upgrade/Migrations.h"
#include "db/upgrade/OpeningRepairs.h"
#include "db/upgrade/UpgradeDriver.h"

#include <QDate>
#include <QSqlRecord>
#include <QStringList>
#include <gtest/gtest.h>

// Step 4 re-creates Receivables: the receivables of a version-3 file move
// into the new layout, with what the new layout requires filled in, and
// stay through the rest of the chain.

namespace {
// A version-3 file as opening leaves it: repaired, connected.
class TVersion3 : public TOldDatabase {
public:
    TVersion3() : TOldDatabase(TNewDbFixture::V3, TBookkeeping::SingleEntry)
    {
        // EXPECT and not ASSERT, because a fatal assertion returns from its function and cannot be
        // used in a constructor.
        EXPECT_TRUE(FixVersion3DescriptionDomain(Dm()));
        EXPECT_TRUE(FixVersion3MeasurementScale(Dm()));
    }

    // The values of the first row of a select, "null" for a null, dates as
    // d.M.yyyy and amounts with two decimals, joined by "|".
    QString Row(const QString &sql)
    {
        TTransaction tr(&Dm().Main());
        tr.StartTransaction();
        TSqlQuery q(tr);
        q.Exec(sql);
        QStringList values;
        // A select without rows gives an empty string, so a lost receivable shows up as a mismatch
        // with the expected line.
        if (q.Next())
            for (int i = 0; i < q.Raw().record().count(); ++i) {
                const QVariant v = q.Value(i);
                // Nulls are tested first: a null date still has the type QDate and would otherwise
                // print as empty text, not as "null".
                if (v.isNull())
                    values << QStringLiteral("null");
                else if (v.typeId() == QMetaType::QDate)
                    values << v.toDate().toString(QStringLiteral("d.M.yyyy"));
                else if (v.typeId() == QMetaType::Double)
                    values << QString::number(v.toDouble(), 'f', 2);
                else
                    values << v.toString().trimmed();
            }
        tr.Commit();
        return values.join(QLatin1Char('|'));
    }

    // Runs the rest of the chain through the driver, as opening does.
    void UpgradeToCurrent()
    {
        // The driver is given a closed database, and the file is opened again only after it has
        // succeeded. A failed ASSERT here leaves just this helper; the calling test goes on.
        Dm().Disconnect();
        const TUpgradeOutcome out = UpgradeDatabaseFile(Dm(), RequiredDbVersion);
        ASSERT_TRUE(out.Ok()) << out.FailedVersion << ": " << out.ErrorText.toStdString();
        ASSERT_TRUE(Dm().Connect());
        ASSERT_EQ(Dm().GetSysInteger(QStringLiteral("DbVersion"), 0), RequiredDbVersion);
    }
};

// The order of the columns must match the fields of TCarriedRow::Values, as the two are compared
// as whole strings.
const QString RowColumns = QStringLiteral("select PartnerId, OwnerId, InvoiceNr, VoucherNr, IssueDate, MaturityDate, "
                                          "FromPeriod, ToPeriod, Payment, Description from Receivables "
                                          "where ReceivableId = %1");

struct TCarriedRow {
    int Id;
    // Kept out of Values because its place changes: after step 4 it is read from Receivables, at
    // the current version from ReceivablePayments.
    int ServiceId;
    const char *Values; // partner|owner|invoice|voucher|issue|due|from|to|payment|description
};

struct TLayoutCase {
    const char *Name;
    // May change the table itself as well as its rows; the statements run in order before step 4.
    std::vector<QString> Setup; // run on the version-3 file
    std::vector<TCarriedRow> Rows;
};

// The fixture's receivable 1: owner 3, service 6, 15.2.2008 (the fixture's
// dates move to the year of the file's name), 500.00.
const QString AddRows[] = {
    QStringLiteral("insert into Receivables (ReceivableId, OwnerId, ServiceId, IssueDate, Payment, Description) "
                   "values (3, null, 4, '20.12.2007', 120.50, null)"),
    QStringLiteral("insert into Receivables (ReceivableId, OwnerId, ServiceId, IssueDate, Payment, Description) "
                   "values (5, 2, 1, '3.3.2008', 75.25, 'Ohrev vody')")};

// Missing values are derived: the invoice number from the id, the due date from the issue date,
// the start of the period from the first day of the issue month. Vouchers count within the year of
// issue, so row 3 of 2007 gets 70001 and row 5 of 2008 gets 80002 after 80001. In the second case
// row 1 already holds 80015, so row 5 continues with 80016. A missing owner, partner or end of
// period stays null, while a null description becomes empty text. AddRows must be defined above,
// since its strings are copied when this table is initialised.
const TLayoutCase LayoutCases[] = {
    {"the layout of version 3",
     {AddRows[0], AddRows[1]},
     {{1, 6, "null|3|1|80001|15.2.2008|15.2.2008|1.2.2008|null|500.00|Poplatok za upomienku"},
      {3, 4, "null|null|3|70001|20.12.2007|20.12.2007|1.12.2007|null|120.50|"},
      {5, 1, "null|2|5|80002|3.3.2008|3.3.2008|1.3.2008|null|75.25|Ohrev vody"}}},
    {"an old table that already has the columns of the new layout",
     {QStringLiteral("alter table Receivables add PartnerId D_ID, add InvoiceNr D_C15, add VoucherNr D_INT, "
                     "add MaturityDate D_DATE, add FromPeriod D_DATE, add ToPeriod D_DATE"),
      QStringLiteral("update Receivables set PartnerId = 2, InvoiceNr = 'VF08-15', VoucherNr = 80015, "
                     "MaturityDate = '1.3.2008', FromPeriod = '1.1.2008', ToPeriod = '31.3.2008' "
                     "where ReceivableId = 1"),
      AddRows[0], AddRows[1]},
     {{1, 6, "2|3|VF08-15|80015|15.2.2008|1.3.2008|1.1.2008|31.3.2008|500.00|Poplatok za upomienku"},
      {3, 4, "null|null|3|70001|20.12.2007|20.12.2007|1.12.2007|null|120.50|"},
      {5, 1, "null|2|5|80016|3.3.2008|3.3.2008|1.3.2008|null|75.25|Ohrev vody"}}},
};

struct TRefusalCase {
    const char *Setup;
    // Only the end of the message; the test puts the common beginning with the receivable's number
    // and description before it.
    const char *Error;
};

// Each case spoils one field of receivable 1, so the message can be traced to a single cause. A
// null owner is not among them, as LayoutCases carries such a row over; only an owner that does
// not exist is refused.
const TRefusalCase RefusalCases[] = {
    {"update Receivables set Payment = null where ReceivableId = 1", "chýba jej suma."},
    {"update Receivables set IssueDate = null where ReceivableId = 1", "chýba jej dátum vystavenia."},
    {"update Receivables set ServiceId = null where ReceivableId = 1", "chýba jej služba."},
    {"update Receivables set ServiceId = 99 where ReceivableId = 1", "jej služba 99 neexistuje."},
    {"update Receivables set OwnerId = 99 where ReceivableId = 1", "jej vlastník 99 neexistuje."},
};
} // namespace

TEST(UpgradeReceivables, OldRowsReachTheCurrentVersionWithTheirMoneyAndSubject)
{
    for (const TLayoutCase &c : LayoutCases) {
        SCOPED_TRACE(c.Name);
        TVersion3 v3;
        for (const QString &sql : c.Setup)
            v3.Exec({sql});
        // Summed after the set-up, so the added rows count as well: 500.00 + 120.50 + 75.25 =
        // 695.75.
        const double money = v3.Amount(QStringLiteral("select sum(Payment) from Receivables"));
        v3.StepTo(4);
        for (const TCarriedRow &r : c.Rows) {
            EXPECT_EQ(v3.Row(RowColumns.arg(r.Id)).toStdString(), r.Values) << r.Id;
            EXPECT_EQ(v3.Int(QStringLiteral("select ServiceId from Receivables where ReceivableId = %1").arg(r.Id)),
                      r.ServiceId);
        }
        // New receivables continue above the highest id carried over.
        EXPECT_EQ(v3.Int(QStringLiteral("select gen_id(RECEIVABLEID_GEN, 0) from RDB$DATABASE")), 5);

        v3.UpgradeToCurrent();
        // The sum alone would not notice an extra or lost row without money.
        EXPECT_EQ(v3.Int(QStringLiteral("select count(*) from Receivables")), static_cast<int>(c.Rows.size()));
        EXPECT_DOUBLE_EQ(v3.Amount(QStringLiteral("select sum(Payment) from Receivables")), money);
        // The expected payment row joins the service with field 8 of Values, counted from zero:
        // for receivable 3 that is "4|120.50".
        for (const TCarriedRow &r : c.Rows) {
            EXPECT_EQ(v3.Row(RowColumns.arg(r.Id)).toStdString(), r.Values) << r.Id;
            // The service became the receivable's payment row (step 8).
            EXPECT_EQ(v3.Row(QStringLiteral("select ServiceId, Payment from ReceivablePayments where ReceivableId = %1")
                                 .arg(r.Id)),
                      QStringLiteral("%1|%2").arg(r.ServiceId).arg(QString::fromUtf8(r.Values).section('|', 8, 8)))
                << r.Id;
        }
    }
}

TEST(UpgradeReceivables, ARowThatCannotBeCarriedFailsTheStepAndLeavesTheFileAsItWas)
{
    for (const TRefusalCase &c : RefusalCases) {
        SCOPED_TRACE(c.Setup);
        // A new file for each case, so that the damage of one does not add to the next.
        TVersion3 v3;
        v3.Exec({QString::fromUtf8(c.Setup)});
        v3.Dm().Disconnect();
        // Taken after the spoiling update and the disconnect, so it describes the file exactly as
        // the driver receives it.
        const QByteArray before = FileHash(v3.Path());
        const TUpgradeOutcome out = UpgradeDatabaseFile(v3.Dm(), RequiredDbVersion);
        EXPECT_EQ(out.Outcome, TUpgradeOutcome::Result::StepFailed);
        EXPECT_EQ(out.FailedVersion, 4);
        EXPECT_EQ(out.ErrorText.toStdString(),
                  std::string("Pohľadávku č. 1 („Poplatok za upomienku“) nemožno preniesť do novej verzie databázy: ") +
                      c.Error);
        EXPECT_EQ(FileHash(v3.Path()), before);
        EXPECT_FALSE(QFile::exists(WorkingCopyPath(v3.Path())));
    }
}

TEST(UpgradeReceivables, AnEmptyOldTableGivesAnEmptyNewOne)
{
    TVersion3 v3;
    v3.Exec({QStringLiteral("delete from Receivables")});
    v3.StepTo(4);
    EXPECT_EQ(v3.Int(QStringLiteral("select count(*) from Receivables")), 0);
    // An increment of 0 reads the generator without moving it. At 0, the next increment by one
    // gives the first receivable the id 1.
    EXPECT_EQ(v3.Int(QStringLiteral("select gen_id(RECEIVABLEID_GEN, 0) from RDB$DATABASE")), 0);
}

TEST(UpgradeReceivables, MissingKeysAndDocumentNumbersContinueAboveTheHighest)
{
    // The second entry has neither id nor voucher number, the third no voucher number; these are
    // the gaps to be filled.
    TOldReceivables list(3);
    list[0].ReceivableId = 7;
    list[0].VoucherNr = 70003;
    list[0].IssueDate = EncodeDate(2007, 5, 20);
    list[1].IssueDate = EncodeDate(2007, 6, 1);
    // An invoice number of spaces counts as missing and is replaced by the id, here "8".
    list[1].InvoiceNr = QStringLiteral("  ");
    list[2].ReceivableId = 2;
    list[2].IssueDate = EncodeDate(2006, 11, 30);
    // Works in place and also reorders: the entry with id 7 goes in first and comes out second.
    CompleteOldReceivables(&list);
    // The missing id is 7 + 1 = 8. The voucher of June 2007 follows 70003 as 70004, while 2006 has
    // none yet and starts at 60001.
    const struct {
        int Id, VoucherNr;
        const char *InvoiceNr;
        TDateTime From;
    } expected[] = {{2, 60001, "2", EncodeDate(2006, 11, 1)},
                    {7, 70003, "7", EncodeDate(2007, 5, 1)},
                    {8, 70004, "8", EncodeDate(2007, 6, 1)}};
    // Fatal, because the loop below indexes three entries.
    ASSERT_EQ(list.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(list[i].ReceivableId, expected[i].Id);
        EXPECT_EQ(list[i].VoucherNr, expected[i].VoucherNr);
        EXPECT_EQ(list[i].InvoiceNr, QLatin1String(expected[i].InvoiceNr));
        EXPECT_EQ(list[i].FromPeriod, expected[i].From);
        EXPECT_EQ(list[i].MaturityDate, list[i].IssueDate);
    }
}
