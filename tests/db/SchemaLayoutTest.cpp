// The tables and columns of a new database of the current version, as the
// table layouts give them, against the engine's catalogue. An area whose
// script has not been written yet is reported and left out, so the check
// tightens by itself as the areas arrive.

#include "TestDatabase.h"

#include "db/Catalogue.h"
#include "db/schema/Schema.h"

#include <QFileInfo>
#include <QSet>
#include <gtest/gtest.h>
#include <iostream>

namespace {
// Says which databases hold a table and, with that, which script folder creates it: Both goes with
// ":/schema/current", DoubleOnly with ":/schema/double".
enum class TMode { Both, DoubleOnly };

// One row of the layout below. A table added to a script needs a row here too, or the closing loop
// of LayoutDifferences reports it as extra. The order of the rows affects only the order of the
// messages.
struct TExpectedTable {
    const char *Area; // the script "NN-<area>.sql" that creates the table
    // A DoubleOnly table must be absent from a single-entry database; its presence there is a
    // difference like a missing one.
    TMode Mode;
    // Compared in upper case, so the mixed case here serves the reader alone.
    const char *Table;
    // Column names parted by exactly one space. A literal broken over two lines must keep the
    // space at the break, or two names fuse into one; a doubled space would give an empty name
    // that is reported as missing. The order of the columns is not checked.
    const char *Columns;
};

// clang-format off
const TExpectedTable Layout[] = {
    {"base", TMode::Both, "SysData", "KeyName Data"},

    {"house", TMode::Both, "Foc", "FocId Name Street StreetNr City ZIP ICO DIC PhonePrefix Phone FaxPrefix Fax "
                                  "MobilePrefix Mobile Email Logo LogoWidth Stamp StampWidth"},
    {"house", TMode::Both, "Proxy", "ProxyId LastName FirstName Title Street StreetNr City ZIP FocRelationship "
                                    "PhonePrefix Phone FaxPrefix Fax"},
    {"house", TMode::Both, "Entries", "EntryId Name"},
    {"house", TMode::Both, "Rooms", "RoomId EntryId RoomType Number Floor FromDate ToDate"},
    {"house", TMode::Both, "MeasureTypes", "MeasureTypeId Name MeasuringUnit DecimalPlaces Category IsZeroOnNewYear "
                                           "IsMonthlyTotalized VerificationPeriod RoomType"},
    {"house", TMode::Both, "Measures", "MeasureId RoomId MeasureTypeId ProductionNr FromDate ToDate ScaleCoeff "
                                       "PositionCoeff Note VerificationDate"},
    {"house", TMode::Both, "Measurements", "MeasurementId MeasureId MassReadingId ReadingDate Reading ReadingType "
                                           "IsEstimated"},
    {"house", TMode::Both, "MassReadings", "MassReadingId MeasureTypeId ReadingDate"},
    {"house", TMode::Both, "Persons", "PersonId LastName FirstName Title Phone Mobile Proxy Street StreetNr City ZIP "
                                      "Note Email UserName GenPassword"},
    {"house", TMode::Both, "Owners", "OwnerId PersonId RoomId FromDate ToDate VarSymbol SipoNumber"},
    {"house", TMode::Both, "Inmates", "InmateId PersonId RoomId IsOwner Relationship FromDate ToDate"},
    {"house", TMode::Both, "Sipos", "SipoId OwnerId FromDate IsSipo"},
    {"house", TMode::Both, "OwnerBankAccounts", "OwnerBankAccountId OwnerId AccountNr BankCode"},

    {"services", TMode::Both, "ServiceGroups", "ServiceGroupId Name InitialBalance"},
    {"services", TMode::Both, "Services", "ServiceId ServiceGroupId Name IsAllocable AdvanceMeasTypeId "
                                          "AllocMeasureTypeId1 Percentage1 AllocMeasureTypeId2 Percentage2 "
                                          "MeasuringUnit DecimalPlaces FromDate ToDate Sequence InitialBalance"},
    {"services", TMode::Both, "AllocPeriods", "AllocPeriodId ServiceId FromMonth ToMonth"},
    {"services", TMode::Both, "ServiceParts", "ServicePartId ServiceId Name Sequence"},
    {"services", TMode::Both, "ServiceRooms", "ServiceId RoomId Coefficient"},
    {"services", TMode::Both, "ServicePricelists", "ServicePricelistId FromDate"},
    {"services", TMode::Both, "ServicePrices", "ServicePricelistId ServiceId Price AdvanceMeasTypeId MeasuringUnit"},
    {"services", TMode::Both, "AdvancePlans", "AdvancePlanId OwnerId FromDate Payment"},
    {"services", TMode::Both, "ServiceAdvances", "AdvancePlanId ServiceId Price EstimatedAmount Payment "
                                                 "AdvanceMeasTypeId MeasuringUnit DecimalPlaces"},
    {"services", TMode::Both, "AdvPlanMaturities", "AdvPlanMaturityId FromDate MaturityDay InMonth"},
    {"services", TMode::Both, "Consumptions", "ServiceId OwnerId Consumption0 Consumption1 Consumption2 Consumption3"},
    {"services", TMode::Both, "Costs", "CostId ServiceId AllocMeasureTypeId Percentage AllocationUnit ConsumptionUnit "
                                       "AllocDecPlaces ConsumDecPlaces Consumption Cost AllocFromPeriod AllocToPeriod"},
    {"services", TMode::Both, "Allocations", "AllocationId CostId OwnerId Amount Consumption Cost"},
    {"services", TMode::Both, "Statements", "StatementId OwnerId Difference FromToPeriod"},
    {"services", TMode::Both, "ServiceStatements", "StatementId ServiceId Advance Consumption Cost"},
    {"services", TMode::Both, "Messages", "MessageId Category Ranking Section Subject MsgText Difference HintCode"},
    {"services", TMode::Both, "ServiceClosings", "ServiceClosingId ServiceId Income Expense Advance Cost FocCost "
                                                 "CostDifference ClosingYear"},

    {"money", TMode::Both, "Partners", "PartnerId Name ICO DIC Street StreetNr City ZIP AccountNr BankCode Proxy Phone "
                                       "Mobile Email Note"},
    {"money", TMode::Both, "AccountGroups", "AccountGroupId Name IsTaxable IsIncome Sequence"},
    {"money", TMode::Both, "Purposes", "PurposeId AccountGroupId Name IsAdvancePayment IsStatementPayment "
                                       "ServiceGroupId Sequence"},
    {"money", TMode::Both, "PurposeServices", "PurposeServiceId PurposeId ServiceId ServicePartId"},
    {"money", TMode::Both, "BankAccounts", "BankAccountId AccountNr BankCode AccountName AccountTag BankName City "
                                           "InitialBalance Frequency IsRenewalFund Sequence"},
    {"money", TMode::Both, "BookEntries", "BookEntryId BankAccountId IsIncome SequenceNr EntryDate VoucherNr PurposeId "
                                          "PartnerId OwnerId ServicePartId FromPeriod ToPeriod LiabilityId "
                                          "ReceivableId Payment Description IsLocked IsMarked"},
    {"money", TMode::Both, "ServicePayments", "BookEntryId ServiceId Payment"},
    {"money", TMode::DoubleOnly, "DPurposes", "PurposeId VoucherTypeId Name Sequence"},
    {"money", TMode::DoubleOnly, "DPurposeServices", "PurposeServiceId PurposeId ServiceId ServicePartId"},
    {"money", TMode::DoubleOnly, "AccountClasses", "AccountClassId Name"},
    {"money", TMode::DoubleOnly, "ChartAccounts", "AccountId Name AccountType"},
    {"money", TMode::DoubleOnly, "Accounts", "AccountId Name AccountType IsTaxable InitialBalance TransferAccId"},
    {"money", TMode::DoubleOnly, "VoucherTypes", "VoucherTypeId Name"},
    {"money", TMode::DoubleOnly, "AccountPlans", "AccountPlanId PurposeId Name DebitAccId CreditAccId"},
    {"money", TMode::DoubleOnly, "DBankAccounts", "BankAccountId AccountNr BankCode AccountName AccountTag BankName "
                                                  "City InitialBalance Frequency IsRenewalFund AccountId Sequence"},
    {"money", TMode::DoubleOnly, "DBookEntries", "BookEntryId BankAccountId VoucherTypeId IsIncome SequenceNr "
                                                 "EntryDate VoucherNr PurposeId PartnerId OwnerId ServicePartId "
                                                 "FromPeriod ToPeriod LiabilityId ReceivableId Payment Description "
                                                 "IsLocked IsMarked"},
    {"money", TMode::DoubleOnly, "DServicePayments", "BookEntryId ServiceId Payment"},

    {"invoices", TMode::Both, "Liabilities", "LiabilityId PartnerId InvoiceNr VoucherNr IssueDate MaturityDate "
                                             "ServiceId FromPeriod ToPeriod Payment Amount Description"},
    {"invoices", TMode::Both, "Receivables", "ReceivableId PartnerId OwnerId InvoiceNr VoucherNr IssueDate "
                                             "MaturityDate FromPeriod ToPeriod Payment Description IsStatement "
                                             "IsPenalizable IsPenaltyStop ReminderId PenaltyId"},
    {"invoices", TMode::Both, "ReceivablePayments", "ReceivableId ServiceId Payment"},
    {"invoices", TMode::Both, "InterestRates", "InterestRateId FromDate BaseRate InterestRate IsEditable"},
    {"invoices", TMode::Both, "Reminders", "ReminderId OwnerId ReminderType CalcToDate IssueDate Balance Penalty"},
    {"invoices", TMode::Both, "ReminderLines", "ReminderLineId ReminderId IsAdvancePlan Description EstPayment "
                                               "Payments Penalty"},
    {"invoices", TMode::Both, "PenaltyStops", "PenaltyStopId OwnerId AdvancePlanDate"},
    {"invoices", TMode::Both, "Penalties", "PenaltyId OwnerId CalcFromDate CalcToDate AdvPeriodicity RecPeriodicity "
                                           "IssueDate Penalty IsForgiven"},
    {"invoices", TMode::Both, "PenaltyLines", "PenaltyLineId PenaltyId ReceivId Description MaturityDate EstPayment "
                                              "EntryDate Payment Balance DelayDays DayInterest DayPenalty Penalty"},
    {"invoices", TMode::DoubleOnly, "DLiabilities", "LiabilityId VoucherTypeId PartnerId InvoiceNr VoucherNr "
                                                    "IssueDate MaturityDate PurposeId ServiceId FromPeriod ToPeriod "
                                                    "Payment Amount Description"},
    {"invoices", TMode::DoubleOnly, "DReceivables", "ReceivableId VoucherTypeId PartnerId OwnerId InvoiceNr VoucherNr "
                                                    "IssueDate MaturityDate PurposeId FromPeriod ToPeriod Payment "
                                                    "Description IsStatement IsPenalizable IsPenaltyStop ReminderId "
                                                    "PenaltyId"},
    {"invoices", TMode::DoubleOnly, "DReceivablePayments", "ReceivableId ServiceId Payment"},
};
// clang-format on

// Whether the folder holds the area's script ("NN-<area>.sql").
bool AreaBuilt(const QString &folder, const QString &area)
{
    // A script "20-house.sql" has the base name "20-house", and the section from field 1 to the
    // end is "house". A further hyphen stays in the area's name, so "30-a-b.sql" would give "a-b".
    // The comparison is case-sensitive.
    for (const QString &path : SchemaScripts(folder))
        if (QFileInfo(path).completeBaseName().section(QLatin1Char('-'), 1) == area)
            return true;
    // A folder without scripts ends here for any area, so its tables are listed as not built
    // rather than as missing.
    return false;
}

// Brings names to one case and drops their order, so that two lists can be subtracted from each
// other in both directions. A name given twice counts once, which means a repeated column in the
// layout goes unnoticed.
QSet<QString> Upper(const QStringList &names)
{
    QSet<QString> set;
    for (const QString &n : names)
        set.insert(n.toUpper());
    return set;
}

// Every difference between the layout (of one mode) and the database's
// catalogue; the areas not written yet go to notBuilt.
QStringList LayoutDifferences(bool doubleEntry, QStringList *notBuilt)
{
    // The database is built for this call alone, so nothing but the schema scripts of the chosen
    // mode has shaped its tables.
    TTestDatabase db(doubleEntry ? TTestDatabase::Schema::DoubleEntry : TTestDatabase::Schema::SingleEntry);
    const TCatalogue catalogue = ReadCatalogue(db.Dm().Main());
    QStringList out;
    // The upper-case names of the layout's tables, whatever their mode; the last loop uses them to
    // find tables that the layout does not mention.
    QSet<QString> known;
    for (const TExpectedTable &t : Layout) {
        const QString table = QString::fromLatin1(t.Table).toUpper();
        // Recorded before any of the skips below. Otherwise DPurposes in a single-entry database
        // would be reported twice, once as belonging to double entry and once as extra, and the
        // tables of an unwritten area would turn up as extra.
        known.insert(table);
        // A double-entry database wants the whole layout, a single-entry one the rows marked Both.
        const bool wanted = doubleEntry || t.Mode == TMode::Both;
        if (!wanted) {
            // Checked without asking whether the area is built: a table that must not be there is
            // a difference in any case.
            if (catalogue.Tables.contains(table))
                out << QStringLiteral("table %1 belongs to double entry only").arg(table);
            continue;
        }
        // The folder follows the table's mode, not the database's. In a double-entry database
        // Purposes comes from the "money" script of "current" and DPurposes from that of "double",
        // and either script may exist without the other.
        const QString folder =
            t.Mode == TMode::DoubleOnly ? QStringLiteral(":/schema/double") : QStringLiteral(":/schema/current");
        // The note names folder, area and table, such as "double/money: DPURPOSES". The table is
        // then left unchecked, even if it happens to exist.
        if (!AreaBuilt(folder, QString::fromLatin1(t.Area))) {
            *notBuilt << QStringLiteral("%1/%2: %3").arg(QFileInfo(folder).fileName(), t.Area, table);
            continue;
        }
        // A missing table gives one message and its columns are not compared, so the report is not
        // flooded with a line for each of them.
        if (!catalogue.Tables.contains(table)) {
            out << QStringLiteral("missing table %1").arg(table);
            continue;
        }
        // Both sides go through Upper, since the layout's mixed case and the catalogue's spelling
        // need not agree.
        const QSet<QString> expected = Upper(QString::fromLatin1(t.Columns).split(QLatin1Char(' ')));
        const QSet<QString> actual = Upper(catalogue.ColumnsOf(table));
        // A renamed column shows up twice, as missing under the layout's name and as extra under
        // the database's. A QSet has no fixed order, so the messages of one table may come in a
        // different order from run to run.
        for (const QString &c : expected - actual)
            out << QStringLiteral("missing column %1.%2").arg(table, c);
        for (const QString &c : actual - expected)
            out << QStringLiteral("extra column %1.%2").arg(table, c);
    }
    // The catalogue's names are looked up as they come, without Upper, so this relies on their
    // being in upper case, as the lookup of a table by its upper-case name above does too.
    for (const QString &table : catalogue.Tables)
        if (!known.contains(table))
            out << QStringLiteral("extra table %1").arg(table);
    // An empty list means that the checked part of the layout and the catalogue agree; the areas
    // skipped on the way are known only from notBuilt.
    return out;
}

// Runs the comparison for one mode and separates its two results: differences fail the test,
// unwritten areas are merely printed.
void CheckLayout(bool doubleEntry)
{
    QStringList notBuilt;
    const QStringList diff = LayoutDifferences(doubleEntry, &notBuilt);
    // Goes to the output and not into an expectation, so that a schema still being written passes
    // while the gap stays visible in the log.
    if (!notBuilt.isEmpty())
        std::cout << "Areas without a script yet (not checked):\n  "
                  << notBuilt.join(QStringLiteral("\n  ")).toStdString() << std::endl;
    // The differences are joined into one message, so a single run shows the whole list instead of
    // stopping at the first.
    EXPECT_TRUE(diff.isEmpty()) << diff.join(QLatin1Char('\n')).toStdString();
}
} // namespace

TEST(SchemaLayout, SingleEntryDatabaseHasTheTablesAndColumnsOfTheLayout)
{
    // Besides the common tables this proves that no DoubleOnly table has slipped into a
    // single-entry database.
    CheckLayout(false);
}

TEST(SchemaLayout, DoubleEntryDatabaseAddsTheDoubleEntryTables)
{
    // Covers the common tables again, because a double-entry database has to hold them next to its
    // own.
    CheckLayout(true);
}
