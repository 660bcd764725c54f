/*
 * Takes a database through versions 13 to 21 by changing its tables and converting the rows they
 * already hold. A step hands its statements to Step, which runs them under one guard; steps 13, 16
 * and 17 then go through WithDoublePart, which makes the same change to the double-entry tables.
 * The helpers at the top build the SQL from table and column names, so that constraint names
 * follow a pattern. Order counts within a step: a domain, table or exception is created before
 * what refers to it, and a column is filled before it becomes not null.
 */
#include "db/upgrade/UpgradeStepsII.h"

#include "db/DBGlobal.h"
#include "db/DbError.h"
#include "db/upgrade/MigrationsII.h"
#include "db/upgrade/UpgradeProtocol.h"

#include <QStringList>
#include <functional>

namespace {
// A step: its version written first, then its statements.
bool Step(TdmDBGlobal &dm, int version, QString &errorText, const std::function<void()> &statements)
{
    // The version and the statements share one guard, so a failure to write the version also keeps
    // the statements from running.
    return RunGuarded(errorText, [&] {
        WriteStepVersion(dm, version);
        statements();
    });
}

// The step's result when its double-entry part follows.
bool WithDoublePart(TdmDBGlobal &dm, bool done, QString &errorText, bool (*doublePart)(TdmDBGlobal &, QString &))
{
    // A failed single-entry part ends here with its own error text; the double-entry part is not
    // tried.
    if (!done)
        return false;
    // The setting is read under a guard of its own, because the step's guard has already ended and
    // a database error here must also come back as false with its text.
    bool singleEntry = true;
    if (!RunGuarded(errorText, [&] { singleEntry = dm.GetSysBoolean(QStringLiteral("IsSingleEntry"), true); }))
        return false;
    // Single-entry books are finished at this point and count as success. Otherwise the double
    // part decides the result; it has its own guard and writes no version, since the step has done
    // that.
    return singleEntry || doublePart(dm, errorText);
}

// A new column. The engine refuses a not-null column on a table that holds
// rows, so such a column comes nullable, is filled, then made not null.
void AddColumn(TdmDBGlobal &dm, const QString &table, const QString &column, const QString &type,
               const QString &fill = QString(), bool notNull = false)
{
    // The fill value is used only for a not-null column; for a nullable one it is ignored and
    // existing rows hold NULL.
    if (notNull)
        AddFilledNotNullColumn(dm, table, column, type, fill);
    else
        dm.ExecSQL(QStringLiteral("alter table %1 add %2 %3").arg(table, column, type));
}

// Each entry must be a column name, one space and a one-word type, such as "Logo D_BLOB".
void AddNullColumns(TdmDBGlobal &dm, const QString &table, const QStringList &columnsAndTypes)
{
    // Only the first two words are read, so a "not null" written after the type would have no
    // effect. Columns that need it go through AddColumn with a fill value.
    for (const QString &c : columnsAndTypes) {
        const QStringList parts = c.split(QLatin1Char(' '));
        AddColumn(dm, table, parts[0], parts[1]);
    }
}

// A foreign key fk_<Referenced>_<Table>; the referenced key has the
// column's name unless refKey names it.
void AddForeignKey(TdmDBGlobal &dm, const QString &table, const QString &column, const QString &refTable,
                   const QString &rules, const QString &refKey = QString())
{
    // For BookEntries, PartnerId and Partners this gives fk_Partners_BookEntries foreign key
    // (PartnerId) references Partners (PartnerId). The name is made of the two tables alone, so a
    // second key from the same table to the same referenced table would need another name.
    dm.ExecSQL(QStringLiteral("alter table %1 add constraint fk_%3_%1 foreign key (%2) references %3 (%4) %5")
                   .arg(table, column, refTable, refKey.isEmpty() ? column : refKey, rules));
}

// Changes the type in place and keeps the column's rows, so the new type must be able to hold the
// values already stored.
void ChangeType(TdmDBGlobal &dm, const QString &table, const QString &column, const QString &type)
{
    dm.ExecSQL(QStringLiteral("alter table %1 alter %2 type %3").arg(table, column, type));
}

// A table with one integer key: its primary key, generator and key trigger.
// columns follow the key; references are the table's foreign keys, each as
// "column Referenced rules".
void CreateKeyedTable(TdmDBGlobal &dm, const QString &table, const QString &key, const QString &generator,
                      const QStringList &columns, const QStringList &references = {}, const QString &unique = QString())
{
    // The key comes first, then the columns, then the constraints; joined with commas they form
    // the body of the create table statement.
    QStringList parts{key + QStringLiteral(" D_ID not null")};
    parts += columns;
    parts += QStringLiteral("constraint pk_%1 primary key (%2)").arg(table, key);
    // At most one column can be made unique here. For InterestRates and FromDate the constraint is
    // un_InterestRates_FromDate.
    if (!unique.isEmpty())
        parts += QStringLiteral("constraint un_%1_%2 unique (%2)").arg(table, unique);
    // "OwnerId Owners" followed by the rules, for the table Reminders, becomes fk_Owners_Reminders
    // foreign key (OwnerId) references Owners (OwnerId) and the rules. The column must have the
    // same name as the referenced key, as there is no way here to give another.
    for (const QString &r : references) {
        const QString column = r.section(QLatin1Char(' '), 0, 0);
        const QString refTable = r.section(QLatin1Char(' '), 1, 1);
        // Takes everything from the third word on, so rules of several words stay whole.
        const QString rules = r.section(QLatin1Char(' '), 2);
        parts += QStringLiteral("constraint fk_%1_%2 foreign key (%3) references %1 (%3) %4")
                     .arg(refTable, table, column, rules);
    }
    dm.ExecSQL(QStringLiteral("create table %1 (\n  %2\n)").arg(table, parts.join(QStringLiteral(",\n  "))));
    // The generator is made here, but the trigger that draws from it is left to the caller,
    // because Sipos needs one that does more than assign the key.
    dm.ExecSQL(QStringLiteral("create generator %1").arg(generator));
}

// Kept apart from the table's creation so that a table with its own insert trigger can go without
// it. The table must already exist.
void CreateKeyTrigger(TdmDBGlobal &dm, const QString &table, const QString &key)
{
    dm.ExecSQL(KeyTriggerSql(table, key));
}

void CreateTableWithKey(TdmDBGlobal &dm, const QString &table, const QString &key, const QStringList &columns,
                        const QStringList &references = {}, const QString &unique = QString())
{
    // The generator's name is derived from the key, not from the table: ReminderId gives
    // REMINDERID_GEN.
    const QString generator = key.toUpper() + QStringLiteral("_GEN");
    CreateKeyedTable(dm, table, key, generator, columns, references, unique);
    CreateKeyTrigger(dm, table, key);
}

// The unique constraint on Name under its fixed name, when the table has one.
void NameUniqueConstraint(TdmDBGlobal &dm, const QString &table, const QString &name)
{
    // A constraint can be dropped only by its name, so the present one is looked up first. The
    // table name is put in upper case, the form in which the engine keeps unquoted names.
    const QString current = dm.GetConstraintName(QStringLiteral("UNIQUE"), table.toUpper());
    if (current.isEmpty())
        return;
    // The old constraint goes before the new one is added, so the table does not carry two on the
    // same column. In between, nothing enforces unique names.
    dm.ExecSQL(QStringLiteral("ALTER TABLE %1 DROP CONSTRAINT %2").arg(table.toUpper(), current));
    dm.ExecSQL(QStringLiteral("alter table %1 add constraint %2 unique (NAME)").arg(table.toUpper(), name));
}

// The values stay text because they are put into the insert statement as written, which avoids any
// rounding or locale formatting on the way. Dates are day.month.year. In the table below the
// interest rate is twice the base rate up to 10.12.2008 (2.50 gives 5.00) and the base rate plus 8
// from 1.1.2009 (2.50 gives 10.50).
struct TInterestRate {
    const char *FromDate;
    const char *BaseRate;
    const char *InterestRate;
};

// The rates in force since 1996; rows the user adds get ids from 27 on.
const TInterestRate KInterestRates[] = {
    {"13.1.1996", "8.80", "17.60"},  {"1.1.2002", "7.75", "15.50"},   {"27.4.2002", "8.25", "16.50"},
    {"30.10.2002", "8.00", "16.00"}, {"18.11.2002", "6.50", "13.00"}, {"26.9.2003", "6.25", "12.50"},
    {"22.12.2003", "6.00", "12.00"}, {"29.3.2004", "5.50", "11.00"},  {"29.4.2004", "5.00", "10.00"},
    {"1.7.2004", "4.50", "9.00"},    {"29.11.2004", "4.00", "8.00"},  {"1.3.2005", "3.00", "6.00"},
    {"1.3.2006", "3.50", "7.00"},    {"31.5.2006", "4.00", "8.00"},   {"26.7.2006", "4.50", "9.00"},
    {"27.9.2006", "4.75", "9.50"},   {"28.3.2007", "4.50", "9.00"},   {"25.4.2007", "4.25", "8.50"},
    {"29.10.2008", "3.75", "7.50"},  {"12.11.2008", "3.25", "6.50"},  {"10.12.2008", "2.50", "5.00"},
    {"1.1.2009", "2.50", "10.50"},   {"21.1.2009", "2.00", "10.00"},  {"11.3.2009", "1.50", "9.50"},
    {"8.4.2009", "1.25", "9.25"},    {"13.5.2009", "1.00", "9.00"},
};

// The penalty columns of receivables (step 17), single or double entry.
void AddPenaltyColumns(TdmDBGlobal &dm, const QString &table)
{
    // Existing receivables get 1 here and 0 in IsPenaltyStop, so they start as penalizable and not
    // stopped.
    AddColumn(dm, table, QStringLiteral("IsPenalizable"), QStringLiteral("D_Bool"), QStringLiteral("1"), true);
    AddColumn(dm, table, QStringLiteral("IsPenaltyStop"), QStringLiteral("D_Bool"), QStringLiteral("0"), true);
    // Both references stay nullable: existing rows belong to no reminder or penalty, and a NULL
    // passes the foreign key. The Reminders and Penalties tables must exist before this runs.
    AddColumn(dm, table, QStringLiteral("ReminderId"), QStringLiteral("D_ID"));
    AddForeignKey(dm, table, QStringLiteral("ReminderId"), QStringLiteral("Reminders"), KNoAction);
    AddColumn(dm, table, QStringLiteral("PenaltyId"), QStringLiteral("D_ID"));
    AddForeignKey(dm, table, QStringLiteral("PenaltyId"), QStringLiteral("Penalties"), KNoAction);
}

// A bank account table gets its tags and order (step 16); the tag is unique
// once every row has one.
void AddBankAccountTags(TdmDBGlobal &dm, TBookkeeping mode)
{
    // The mode picks the table, and the same mode goes to AssignBankAccountTags, so the columns
    // added and the rows filled belong to the same books.
    const QString table =
        mode == TBookkeeping::SingleEntry ? QStringLiteral("BankAccounts") : QStringLiteral("DBankAccounts");
    AddColumn(dm, table, QStringLiteral("AccountTag"), QStringLiteral("D_C4"));
    AddColumn(dm, table, QStringLiteral("Sequence"), QStringLiteral("D_INT"));
    // Must leave a value in both columns of every row, and no tag twice; otherwise one of the
    // three statements below fails and ends the step.
    AssignBankAccountTags(dm, mode);
    dm.ExecSQL(QStringLiteral("alter table %1 alter AccountTag set not null").arg(table));
    dm.ExecSQL(QStringLiteral("alter table %1 alter Sequence set not null").arg(table));
    dm.ExecSQL(QStringLiteral("alter table %1 add constraint un_%1_AccountTag unique (AccountTag)").arg(table));
}
// The indexes that a new file has: the journals are read in date order, and
// the readings' uniqueness triggers look a reading up by meter and date.
void CreateSearchIndexes(TdmDBGlobal &dm)
{
    // Serves searches and sorting by date in the single-entry journal, which the upgrade indexes
    // whichever books are kept.
    dm.ExecSQL(QStringLiteral("create index IX_BOOKENTRIES_ENTRYDATE on BookEntries (EntryDate)"));
    // The meter comes first in the index, so it serves a search by meter alone as well as one by
    // meter and date.
    dm.ExecSQL(QStringLiteral("create index IX_MEASUREMENTS_MEASUREID_DATE on Measurements (MeasureId, ReadingDate)"));
    // Step 21 has no separate double-entry part, so the setting is asked here, within that step's
    // guard.
    if (!dm.GetSysBoolean(QStringLiteral("IsSingleEntry"), true))
        dm.ExecSQL(QStringLiteral("create index IX_DBOOKENTRIES_ENTRYDATE on DBookEntries (EntryDate)"));
}
} // namespace

bool UpgradeTo13(TdmDBGlobal &dm, QString &errorText)
{
    const bool done = Step(dm, 13, errorText, [&] {
        // The column is nullable, so entries already in the journal simply have no partner and the
        // foreign key holds for them at once.
        AddColumn(dm, QStringLiteral("BookEntries"), QStringLiteral("PartnerId"), QStringLiteral("D_ID"));
        AddForeignKey(dm, QStringLiteral("BookEntries"), QStringLiteral("PartnerId"), QStringLiteral("Partners"),
                      KNoAction);
    });
    return WithDoublePart(dm, done, errorText, UpgradeTo13Double);
}

// Does for DBookEntries what the step has just done for BookEntries. It writes no version, so it
// is meant to be reached through UpgradeTo13.
bool UpgradeTo13Double(TdmDBGlobal &dm, QString &errorText)
{
    return RunGuarded(errorText, [&] {
        AddColumn(dm, QStringLiteral("DBookEntries"), QStringLiteral("PartnerId"), QStringLiteral("D_ID"));
        AddForeignKey(dm, QStringLiteral("DBookEntries"), QStringLiteral("PartnerId"), QStringLiteral("Partners"),
                      KNoAction);
    });
}

bool UpgradeTo14(TdmDBGlobal &dm, QString &errorText)
{
    return Step(dm, 14, errorText, [&] {
        AddColumn(dm, QStringLiteral("Statements"), QStringLiteral("FromToPeriod"), QStringLiteral("D_C5"));
        // The domain has to exist before the Logo and Stamp columns below can use it as their
        // type.
        dm.ExecSQL(QStringLiteral("Create Domain D_BLOB As Blob sub_type 0 segment size 2048;"));
        AddNullColumns(dm, QStringLiteral("Foc"),
                       {QStringLiteral("Logo D_BLOB"), QStringLiteral("LogoWidth D_PRICE"),
                        QStringLiteral("Stamp D_BLOB"), QStringLiteral("StampWidth D_PRICE")});
        // The criterion columns are filled from the services before they
        // become not null and refer to the meter types.
        AddNullColumns(dm, QStringLiteral("ServicePrices"),
                       {QStringLiteral("AdvanceMeasTypeId D_ID"), QStringLiteral("MeasuringUnit D_C6")});
        AddNullColumns(dm, QStringLiteral("ServiceAdvances"),
                       {QStringLiteral("AdvanceMeasTypeId D_ID"), QStringLiteral("MeasuringUnit D_C6"),
                        QStringLiteral("DecimalPlaces D_INT")});
        // Has to give each row of both tables a meter type that exists in MeasureTypes, or the
        // not-null change or the foreign key below is refused.
        MigrateAdvanceUnits(dm);
        // Only AdvanceMeasTypeId becomes not null; MeasuringUnit and DecimalPlaces may stay NULL.
        // The referenced key is named here because it is MeasureTypeId, unlike the column.
        for (const QString &table : {QStringLiteral("ServicePrices"), QStringLiteral("ServiceAdvances")}) {
            dm.ExecSQL(QStringLiteral("alter table %1 alter AdvanceMeasTypeId set not null").arg(table));
            AddForeignKey(dm, table, QStringLiteral("AdvanceMeasTypeId"), QStringLiteral("MeasureTypes"), KNoAction,
                          QStringLiteral("MeasureTypeId"));
        }
        // After this both constraints have known names, so later statements can refer to them
        // whatever they were called in a given database.
        NameUniqueConstraint(dm, QStringLiteral("Partners"), QStringLiteral("un_Partners_Name"));
        NameUniqueConstraint(dm, QStringLiteral("ServiceGroups"), QStringLiteral("un_ServiceGroups_Name"));
    });
}

bool UpgradeTo15(TdmDBGlobal &dm, QString &errorText)
{
    return Step(dm, 15, errorText, [&] {
        // Existing meter types are filled with 0, so the new flag starts switched off for them.
        AddColumn(dm, QStringLiteral("MeasureTypes"), QStringLiteral("IsMonthlyTotalized"), QStringLiteral("D_Bool"),
                  QStringLiteral("0"), true);
    });
}

bool UpgradeTo16(TdmDBGlobal &dm, QString &errorText)
{
    const bool done = Step(dm, 16, errorText, [&] {
        // The not-null rule has to go first, since the next statement writes NULL into this
        // column.
        dm.ExecSQL(QStringLiteral("alter table MeasureTypes alter MeasuringUnit drop not null"));
        // Turns an empty unit into NULL, so a missing unit has one form in the table and one test
        // finds it.
        dm.ExecSQL(QStringLiteral("update MeasureTypes set MeasuringUnit = NULL where MeasuringUnit = '';"));
        AddBankAccountTags(dm, TBookkeeping::SingleEntry);
    });
    return WithDoublePart(dm, done, errorText, UpgradeTo16Double);
}

// Tags the accounts in DBankAccounts. Reached from UpgradeTo16 once BankAccounts is finished and
// only with double-entry books.
bool UpgradeTo16Double(TdmDBGlobal &dm, QString &errorText)
{
    return RunGuarded(errorText, [&] { AddBankAccountTags(dm, TBookkeeping::DoubleEntry); });
}

bool UpgradeTo17(TdmDBGlobal &dm, QString &errorText)
{
    const bool done = Step(dm, 17, errorText, [&] {
        // FromDate is unique, so no two rates can start on the same day. The table refers to no
        // other and can therefore come first.
        CreateKeyedTable(
            dm, QStringLiteral("InterestRates"), QStringLiteral("InterestRateId"), QStringLiteral("INTERESTRATEID_GEN"),
            {QStringLiteral("FromDate D_Date not null"), QStringLiteral("BaseRate D_Price not null"),
             QStringLiteral("InterestRate D_Price not null"), QStringLiteral("IsEditable D_Bool not null")},
            {}, QStringLiteral("FromDate"));
        CreateKeyTrigger(dm, QStringLiteral("InterestRates"), QStringLiteral("InterestRateId"));
        int id = 0;
        // The ids are given explicitly, 1 to 26 in the order of the table, so the generator is not
        // used for these rows. IsEditable is 0 in all of them.
        for (const TInterestRate &r : KInterestRates)
            dm.ExecSQL(QStringLiteral("INSERT INTO InterestRates (InterestRateId, FromDate, BaseRate, InterestRate, "
                                      "IsEditable) VALUES (%1, '%2', %3, %4, '0');")
                           .arg(++id)
                           .arg(QLatin1String(r.FromDate), QLatin1String(r.BaseRate), QLatin1String(r.InterestRate)));
        // A new generator stands at 0 and the inserts above did not move it. Without this the
        // first row added later would draw id 1 and break the primary key; set to 26, it gives 27
        // next.
        dm.ExecSQL(QStringLiteral("set generator INTERESTRATEID_GEN to %1").arg(id));

        // Reminders is created before ReminderLines, which refers to it, and before the
        // receivables get their ReminderId. A reminder refers to its owner under KNoAction, while
        // its lines use KCascade.
        CreateTableWithKey(dm, QStringLiteral("Reminders"), QStringLiteral("ReminderId"),
                           {QStringLiteral("OwnerId D_ID not null"), QStringLiteral("ReminderType D_INT not null"),
                            QStringLiteral("CalcToDate D_Date not null"), QStringLiteral("IssueDate D_Date not null"),
                            QStringLiteral("Balance D_Price not null"), QStringLiteral("Penalty D_Price not null")},
                           {QStringLiteral("OwnerId Owners ") + KNoAction});
        CreateTableWithKey(dm, QStringLiteral("ReminderLines"), QStringLiteral("ReminderLineId"),
                           {QStringLiteral("ReminderId D_ID not null"), QStringLiteral("IsAdvancePlan D_Bool not null"),
                            QStringLiteral("Description D_C40 not null"), QStringLiteral("EstPayment D_Price not null"),
                            QStringLiteral("Payments D_Price not null"), QStringLiteral("Penalty D_Price not null")},
                           {QStringLiteral("ReminderId Reminders ") + KCascade});
        CreateTableWithKey(dm, QStringLiteral("PenaltyStops"), QStringLiteral("PenaltyStopId"),
                           {QStringLiteral("OwnerId D_ID not null"), QStringLiteral("AdvancePlanDate D_Date not null")},
                           {QStringLiteral("OwnerId Owners ") + KCascade});
        // Follows the same pattern as the reminders: the penalty itself is tied to the owner under
        // KNoAction and must exist before its lines and the receivables' PenaltyId.
        CreateTableWithKey(
            dm, QStringLiteral("Penalties"), QStringLiteral("PenaltyId"),
            {QStringLiteral("OwnerId D_ID not null"), QStringLiteral("CalcFromDate D_Date not null"),
             QStringLiteral("CalcToDate D_Date not null"), QStringLiteral("AdvPeriodicity D_INT not null"),
             QStringLiteral("RecPeriodicity D_INT not null"), QStringLiteral("IssueDate D_Date not null"),
             QStringLiteral("Penalty D_Price not null"), QStringLiteral("IsForgiven D_Bool not null")},
            {QStringLiteral("OwnerId Owners ") + KNoAction});
        // Only PenaltyId has a foreign key; the engine does not check ReceivId against any table.
        // Apart from the ids the columns may be NULL, so a line need not fill all of them.
        CreateTableWithKey(dm, QStringLiteral("PenaltyLines"), QStringLiteral("PenaltyLineId"),
                           {QStringLiteral("PenaltyId D_ID not null"), QStringLiteral("ReceivId D_ID not null"),
                            QStringLiteral("Description D_C40"), QStringLiteral("MaturityDate D_Date"),
                            QStringLiteral("EstPayment D_Price"), QStringLiteral("EntryDate D_Date"),
                            QStringLiteral("Payment D_Price"), QStringLiteral("Balance D_Price"),
                            QStringLiteral("DelayDays D_INT"), QStringLiteral("DayInterest D_PriceExt"),
                            QStringLiteral("DayPenalty D_Measurement"), QStringLiteral("Penalty D_Price")},
                           {QStringLiteral("PenaltyId Penalties ") + KCascade});
        // Comes last because its foreign keys need both Reminders and Penalties.
        AddPenaltyColumns(dm, QStringLiteral("Receivables"));
    });
    return WithDoublePart(dm, done, errorText, UpgradeTo17Double);
}

// Relies on the Reminders and Penalties tables that UpgradeTo17 has created by the time this part
// is called.
bool UpgradeTo17Double(TdmDBGlobal &dm, QString &errorText)
{
    return RunGuarded(errorText, [&] { AddPenaltyColumns(dm, QStringLiteral("DReceivables")); });
}

bool UpgradeTo18(TdmDBGlobal &dm, QString &errorText)
{
    return Step(dm, 18, errorText, [&] {
        // All the new columns are nullable, so existing partners and persons need no value. Step
        // 21 later widens both Email columns from D_C30 to D_C40.
        AddNullColumns(dm, QStringLiteral("Partners"),
                       {QStringLiteral("Proxy D_C30"), QStringLiteral("Phone D_C15"), QStringLiteral("Mobile D_C15"),
                        QStringLiteral("Email D_C30"), QStringLiteral("Note D_C100")});
        AddNullColumns(
            dm, QStringLiteral("Persons"),
            {QStringLiteral("Email D_C30"), QStringLiteral("UserName D_C20"), QStringLiteral("GenPassword D_C20")});
    });
}

bool UpgradeTo19(TdmDBGlobal &dm, QString &errorText)
{
    return Step(dm, 19, errorText, [&] {
        // Both types change before the migration, so that it works on columns already of type
        // D_MEASUREMENT.
        ChangeType(dm, QStringLiteral("Measures"), QStringLiteral("ScaleCoeff"), QStringLiteral("D_MEASUREMENT"));
        ChangeType(dm, QStringLiteral("Measures"), QStringLiteral("PositionCoeff"), QStringLiteral("D_MEASUREMENT"));
        MigrateMeasureCoefficients(dm);
        // Existing meter types get a period of 0, as the column is not null and has to hold
        // something for them.
        AddColumn(dm, QStringLiteral("MeasureTypes"), QStringLiteral("VerificationPeriod"), QStringLiteral("D_INT"),
                  QStringLiteral("0"), true);
        AddNullColumns(dm, QStringLiteral("Measures"),
                       {QStringLiteral("VerificationDate D_DATE"), QStringLiteral("Note D_C100")});
    });
}

bool UpgradeTo20(TdmDBGlobal &dm, QString &errorText)
{
    return Step(dm, 20, errorText, [&] {
        // Nullable, so an owner without a number needs no placeholder.
        AddColumn(dm, QStringLiteral("Owners"), QStringLiteral("SipoNumber"), QStringLiteral("D_C10"));
    });
}

bool UpgradeTo21(TdmDBGlobal &dm, QString &errorText)
{
    return Step(dm, 21, errorText, [&] {
        ChangeType(dm, QStringLiteral("Costs"), QStringLiteral("AllocationUnit"), QStringLiteral("D_C10"));
        // Costs already recorded keep NULL in both period columns.
        AddNullColumns(dm, QStringLiteral("Costs"),
                       {QStringLiteral("AllocFromPeriod D_Date"), QStringLiteral("AllocToPeriod D_Date")});
        CreateTableWithKey(dm, QStringLiteral("AllocPeriods"), QStringLiteral("AllocPeriodId"),
                           {QStringLiteral("ServiceId D_ID not null"), QStringLiteral("FromMonth D_INT not null"),
                            QStringLiteral("ToMonth D_INT not null")},
                           {QStringLiteral("ServiceId Services ") + KCascade});

        // Created without the usual key trigger, because BI_SIPOS below both checks for duplicates
        // and assigns the key.
        CreateKeyedTable(dm, QStringLiteral("Sipos"), QStringLiteral("SipoId"), QStringLiteral("SIPOID_GEN"),
                         {QStringLiteral("OwnerId D_ID not null"), QStringLiteral("FromDate D_Date not null"),
                          QStringLiteral("IsSipo D_Bool")},
                         {QStringLiteral("OwnerId Owners ") + KCascade});
        // The exception must exist before the two triggers that raise it can be created.
        dm.ExecSQL(QStringLiteral("CREATE EXCEPTION EX_UN_SIPOS_OWNERID_FROM 'UN_SIPOS_OWNERID_FROMDATE';"));
        // Refuses a second row for the same owner and start date: if owner 5 has a row from
        // 1.1.2009, another insert with that pair raises the exception. The key is drawn from the
        // generator only when the insert gives none.
        dm.ExecSQL(QStringLiteral(
            "create trigger BI_SIPOS for Sipos active before insert position 0 as\n"
            "begin\n"
            "  if (exists(select SipoId from Sipos where (OwnerId = new.OwnerId) and (FromDate = new.FromDate))) then\n"
            "    exception EX_UN_SIPOS_OWNERID_FROM;\n"
            "  if (new.SipoId is null) then new.SipoId = gen_id(SIPOID_GEN, 1);\n"
            "end"));
        // The search runs only when the owner or the date changes, so an update of IsSipo alone
        // skips it. The row's own id is left out of the search, so it never counts as its own
        // duplicate.
        dm.ExecSQL(QStringLiteral(
            "create trigger BU_SIPOS for Sipos active before update position 0 as\n"
            "begin\n"
            "  if ((new.OwnerId is distinct from old.OwnerId) or (new.FromDate is distinct from old.FromDate)) then\n"
            "    if (exists(select SipoId from Sipos\n"
            "               where (OwnerId = new.OwnerId) and (FromDate = new.FromDate) and (SipoId <> old.SipoId))) "
            "then\n"
            "      exception EX_UN_SIPOS_OWNERID_FROM;\n"
            "end"));
        // Runs once the table and its triggers are in place, so any row it inserts into Sipos
        // passes the duplicate check and can get its key from BI_SIPOS.
        MigrateOwnerSipos(dm);

        CreateTableWithKey(dm, QStringLiteral("OwnerBankAccounts"), QStringLiteral("OwnerBankAccountId"),
                           {QStringLiteral("OwnerId D_ID not null"), QStringLiteral("AccountNr D_C20 not null"),
                            QStringLiteral("BankCode D_C4 not null")},
                           {QStringLiteral("OwnerId Owners ") + KCascade});
        // In Persons and Partners these are the columns added in step 18, so a database coming
        // from before that step passes through D_C30 first.
        for (const QString &table : {QStringLiteral("Foc"), QStringLiteral("Persons"), QStringLiteral("Partners")})
            ChangeType(dm, table, QStringLiteral("Email"), QStringLiteral("D_C40"));
        CreateSearchIndexes(dm);
    });
}
