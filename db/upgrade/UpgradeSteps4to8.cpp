/*
 * Raises a database step by step to schema versions 4 to 8. Each step runs as one lambda under
 * RunGuarded, which turns a thrown error into false and its text, and writes its version number
 * before it touches the schema. The order of statements matters, because later ones use the
 * columns, tables and generators that earlier ones made. Where a replaced table keeps its rows,
 * they are read into a local variable, the table is dropped and created again, and the rows are
 * written back. Step 8 also renumbers account groups and purposes, relying on foreign keys that
 * cascade updates.
 */
#include "db/DBGlobal.h"
#include "db/SqlValues.h"
#include "db/upgrade/Migrations.h"
#include "db/upgrade/UpgradeChain.h"
#include "db/upgrade/UpgradeProtocol.h"

namespace {
// Only builds the statement; the caller runs it. Names are pasted in without quotes, so they must
// be plain identifiers, and actions has to hold both the update and the delete rule, as the shared
// K texts do.
QString ForeignKey(const QString &name, const QString &table, const QString &column, const QString &target,
                   const QString &targetColumn, const QString &actions)
{
    // For fk_Owners_Receivables this gives ALTER TABLE Receivables ADD CONSTRAINT
    // fk_Owners_Receivables FOREIGN KEY (OwnerId) REFERENCES Owners (OwnerId), followed by the
    // actions.
    return QStringLiteral("ALTER TABLE %1 ADD CONSTRAINT %2 FOREIGN KEY (%3) REFERENCES %4 (%5) %6;")
        .arg(table, name, column, target, targetColumn, actions);
}

// Account groups from..down to 'to' get the id one higher, from the highest down.
void ShiftAccountGroups(TdmDBGlobal &dm, int from, int to)
{
    // Going down keeps each target id free: with 10 to 2, 10 becomes 11, then 9 becomes 10, and at
    // the end 2 is vacant. Going up, 2 would collide with an existing 3. The id from + 1 must be
    // free at the start; an id without a row changes nothing.
    for (int id = from; id >= to; --id)
        dm.ExecSQL(QStringLiteral("Update AccountGroups set AccountGroupId = %1 where AccountGroupId = %2;")
                       .arg(IntToSql(id + 1), IntToSql(id)));
}

// The target id must be vacant, as PurposeId is a key that other tables refer to. Those tables
// follow the change through cascading foreign keys. When no purpose has the old id, no row
// changes.
void MovePurpose(TdmDBGlobal &dm, int from, int to)
{
    dm.ExecSQL(
        QStringLiteral("Update Purposes set PurposeId = %1 where PurposeId = %2;").arg(IntToSql(to), IntToSql(from)));
}

// Takes a purpose out of the low fixed ids by giving it the next value of PURPOSEID_GEN.
// RDB$DATABASE holds exactly one row, so the subselect yields one value.
void MovePurposeToGenerator(TdmDBGlobal &dm, int id)
{
    dm.ExecSQL(QStringLiteral("Update Purposes set PurposeId = (select GEN_ID(PURPOSEID_GEN, 1) from RDB$DATABASE) "
                              "where PurposeId = %1;")
                   .arg(IntToSql(id)));
}

// The unique rules over Purposes.Name alone: the chain gives two purposes
// each of the names of the advance and statement payments.
void DropPurposeNameRules(TdmDBGlobal &dm)
{
    // Stays false when no rule covers Name alone, and then no new rule is added either.
    bool dropped = false;
    // The map is complete before the loop starts, so dropping constraints inside it does not
    // disturb the reading.
    for (const auto &[name, columns] : UniqueRulesOn(dm, QStringLiteral("PURPOSES"), QStringLiteral("NAME"))) {
        // A rule over Name and further columns already lets a name repeat, so it stays.
        if (columns.size() != 1)
            continue;
        // The quotes make the engine take the name exactly as the catalogue gives it.
        dm.ExecSQL(QStringLiteral("ALTER TABLE Purposes DROP CONSTRAINT \"%1\";").arg(name));
        dropped = true;
    }
    // One wider rule replaces however many were dropped. A name may then occur twice if a flag
    // differs, such as once with IsStatementPayment '0' and once with '1'. Both flag columns must
    // exist by now.
    if (dropped)
        dm.ExecSQL(QStringLiteral("ALTER TABLE Purposes ADD CONSTRAINT un_Purposes_Name UNIQUE "
                                  "(Name, IsAdvancePayment, IsStatementPayment);"));
}
} // namespace

bool UpgradeTo4(TdmDBGlobal &dm, QString &errorText)
{
    // Holds the old rows while their table is dropped and created again.
    TOldReceivables receivables;
    return RunGuarded(errorText, [&] {
        WriteStepVersion(dm, 4);
        // Must come before the drop in the list below; afterwards the old rows can no longer be
        // read.
        SaveOldReceivables(dm, &receivables);
        // ReceivableId is null in every book entry, so its foreign key can be added while the new
        // Receivables has no rows. The generator is created before the key trigger, which draws
        // from it.
        ExecAll(dm,
                {QStringLiteral("ALTER TABLE BookEntries ADD ReceivableId D_ID;"),
                 QStringLiteral("update BookEntries set ReceivableId = null;"),
                 QStringLiteral("Drop Table Receivables;"),
                 QStringLiteral("CREATE TABLE Receivables (ReceivableId D_ID NOT NULL, PartnerId D_ID, OwnerId D_ID, "
                                "InvoiceNr D_C15 NOT NULL, VoucherNr D_INT NOT NULL, IssueDate D_Date NOT NULL, "
                                "MaturityDate D_Date NOT NULL, ServiceId D_ID NOT NULL, FromPeriod D_Date NOT NULL, "
                                "ToPeriod D_Date, Payment D_Price NOT NULL, Description D_C40 NOT NULL, "
                                "CONSTRAINT pk_Receivables PRIMARY KEY (ReceivableId));"),
                 ForeignKey(QStringLiteral("fk_Partners_Receivables"), QStringLiteral("Receivables"),
                            QStringLiteral("PartnerId"), QStringLiteral("Partners"), QStringLiteral("PartnerId"),
                            KNoAction),
                 ForeignKey(QStringLiteral("fk_Owners_Receivables"), QStringLiteral("Receivables"),
                            QStringLiteral("OwnerId"), QStringLiteral("Owners"), QStringLiteral("OwnerId"), KNoAction),
                 ForeignKey(QStringLiteral("fk_Services_Receivables"), QStringLiteral("Receivables"),
                            QStringLiteral("ServiceId"), QStringLiteral("Services"), QStringLiteral("ServiceId"),
                            KNoAction),
                 ForeignKey(QStringLiteral("fk_Receivables_BookEntries"), QStringLiteral("BookEntries"),
                            QStringLiteral("ReceivableId"), QStringLiteral("Receivables"),
                            QStringLiteral("ReceivableId"), KNoAction),
                 QStringLiteral("CREATE GENERATOR RECEIVABLEID_GEN;"),
                 KeyTriggerSql(QStringLiteral("Receivables"), QStringLiteral("ReceivableId"))});
        // The foreign keys are already active here, so a row put back must name an existing
        // service; a null partner or owner passes.
        InsertOldReceivables(dm, receivables);
    });
}

bool UpgradeTo5(TdmDBGlobal &dm, QString &errorText)
{
    return RunGuarded(errorText, [&] {
        WriteStepVersion(dm, 5);
        // These columns may stay null, so they are added directly, without the fill that a
        // not-null column needs.
        ExecAll(dm,
                {QStringLiteral("ALTER TABLE Foc ADD MobilePrefix D_C4;"),
                 QStringLiteral("ALTER TABLE Foc ADD Mobile D_C6;"), QStringLiteral("ALTER TABLE Foc ADD Email D_C30;"),
                 QStringLiteral("update Foc set MobilePrefix = null, Mobile = null, Email = null;")});
        // Existing services start with 0 here; step 7 makes the column nullable and turns zeros
        // into null.
        AddFilledNotNullColumn(dm, QStringLiteral("Services"), QStringLiteral("InitialBalance"),
                               QStringLiteral("D_Price"), QStringLiteral("0"));
        // The rows of the old Consumptions are not carried over. The new table starts empty and
        // takes one row per service and owner, which disappears when either of the two is deleted.
        ExecAll(
            dm,
            {QStringLiteral("Drop Table Consumptions;"),
             QStringLiteral(
                 "CREATE TABLE Consumptions (ServiceId D_ID NOT NULL, OwnerId D_ID NOT NULL, "
                 "Consumption0 D_Measurement, Consumption1 D_Measurement, Consumption2 D_Measurement, "
                 "Consumption3 D_Measurement, CONSTRAINT pk_Consumptions PRIMARY KEY (ServiceId, OwnerId));"),
             ForeignKey(QStringLiteral("fk_Services_Consumptions"), QStringLiteral("Consumptions"),
                        QStringLiteral("ServiceId"), QStringLiteral("Services"), QStringLiteral("ServiceId"), KCascade),
             ForeignKey(QStringLiteral("fk_Owners_Consumptions"), QStringLiteral("Consumptions"),
                        QStringLiteral("OwnerId"), QStringLiteral("Owners"), QStringLiteral("OwnerId"), KCascade),
             QStringLiteral("INSERT INTO BankAccounts (BANKACCOUNTID, ACCOUNTNAME, ACCOUNTNR, BANKCODE, BANKNAME, "
                            "CITY, INITIALBALANCE, FREQUENCY, ISRENEWALFUND) VALUES (-2, 'Internal', '0', '0', "
                            "'0', '0', 0, 0, '0');"),
             QStringLiteral("CREATE TABLE Messages (MessageId D_ID NOT NULL, Category D_INT NOT NULL, "
                            "Ranking D_INT NOT NULL, Section D_C20, Subject D_C50, MsgText D_C100 NOT NULL, "
                            "Difference D_C20, HintCode D_INT, CONSTRAINT pk_Messages PRIMARY KEY (MessageId));"),
             QStringLiteral("CREATE GENERATOR MESSAGEID_GEN;"),
             KeyTriggerSql(QStringLiteral("Messages"), QStringLiteral("MessageId"))});
        AddFilledNotNullColumn(dm, QStringLiteral("BookEntries"), QStringLiteral("IsLocked"), QStringLiteral("D_Bool"),
                               QStringLiteral("0"));
        AddFilledNotNullColumn(dm, QStringLiteral("BookEntries"), QStringLiteral("IsMarked"), QStringLiteral("D_Bool"),
                               QStringLiteral("0"));
    });
}

// Closings belong to a service and are deleted with it through the cascade. The column layout is
// an intermediate one: step 8 empties the table and changes it.
bool UpgradeTo6(TdmDBGlobal &dm, QString &errorText)
{
    return RunGuarded(errorText, [&] {
        WriteStepVersion(dm, 6);
        ExecAll(
            dm,
            {QStringLiteral("CREATE TABLE ServiceClosings (ServiceClosingId D_ID NOT NULL, ServiceId D_ID NOT NULL, "
                            "Income D_Price, Expense D_Price, Advance D_Price, Cost D_Price, CostDifference "
                            "D_Price, Liabilities D_Price, Receivables D_Price, "
                            "CONSTRAINT pk_ServiceClosings PRIMARY KEY (ServiceClosingId));"),
             ForeignKey(QStringLiteral("fk_Services_ServiceClosings"), QStringLiteral("ServiceClosings"),
                        QStringLiteral("ServiceId"), QStringLiteral("Services"), QStringLiteral("ServiceId"), KCascade),
             QStringLiteral("CREATE GENERATOR SERVICECLOSINGID_GEN;"),
             KeyTriggerSql(QStringLiteral("ServiceClosings"), QStringLiteral("ServiceClosingId"))});
    });
}

// Divides services into parts and rebuilds the links between purposes and services so that they
// can name a part. PurposeServices is read, dropped, created and refilled in that order.
bool UpgradeTo7(TdmDBGlobal &dm, QString &errorText)
{
    TPurposeServicePairs pairs;
    return RunGuarded(errorText, [&] {
        WriteStepVersion(dm, 7);
        // Existing entries get part 0 before the table of parts exists. The next list therefore
        // inserts the part with id 0 ahead of fk_ServiceParts_BookEntries; the engine would refuse
        // that key while entries point to a missing part.
        AddFilledNotNullColumn(dm, QStringLiteral("BookEntries"), QStringLiteral("ServicePartId"),
                               QStringLiteral("D_ID"), QStringLiteral("0"));
        // The triggers keep a part's name unique within its service. The update trigger tests only
        // when the service or name changed, and leaves the row itself out of the search. A
        // comparison with a null ServiceId is never true, so parts without a service, such as part
        // 0, are not tested. The exception is created first, because both triggers name it.
        ExecAll(
            dm,
            {QStringLiteral(
                 "CREATE TABLE ServiceParts (ServicePartId D_ID NOT NULL, ServiceId D_ID, Name D_C30 NOT NULL, "
                 "Sequence D_INT NOT NULL, CONSTRAINT pk_ServiceParts PRIMARY KEY (ServicePartId));"),
             QStringLiteral("INSERT INTO ServiceParts (ServicePartId, ServiceId, Name, Sequence) VALUES (0, NULL, "
                            "'(Nečlenené)', 0);"),
             ForeignKey(QStringLiteral("fk_Services_ServiceParts"), QStringLiteral("ServiceParts"),
                        QStringLiteral("ServiceId"), QStringLiteral("Services"), QStringLiteral("ServiceId"), KCascade),
             ForeignKey(QStringLiteral("fk_ServiceParts_BookEntries"), QStringLiteral("BookEntries"),
                        QStringLiteral("ServicePartId"), QStringLiteral("ServiceParts"),
                        QStringLiteral("ServicePartId"), KNoAction),
             QStringLiteral("CREATE GENERATOR SERVICEPARTID_GEN;"),
             QStringLiteral("CREATE EXCEPTION EX_UN_SERVICEPARTS_SERVICE_NAME 'UN_SERVICEPARTS_SERVICEID_NAME';"),
             QStringLiteral("CREATE TRIGGER BI_SERVICEPARTS FOR ServiceParts ACTIVE BEFORE INSERT POSITION 0 AS\n"
                            "begin\n"
                            "  if (exists(select ServicePartId from ServiceParts\n"
                            "             where (ServiceId = new.ServiceId) and (Name = new.Name))) then\n"
                            "    exception EX_UN_SERVICEPARTS_SERVICE_NAME;\n"
                            "  if (new.ServicePartId is null) then new.ServicePartId = gen_id(SERVICEPARTID_GEN, 1);\n"
                            "end"),
             QStringLiteral("CREATE TRIGGER BU_SERVICEPARTS FOR ServiceParts ACTIVE BEFORE UPDATE POSITION 0 AS\n"
                            "begin\n"
                            "  if ((new.ServiceId is distinct from old.ServiceId) or (new.Name is distinct from "
                            "old.Name)) then\n"
                            "    if (exists(select ServicePartId from ServiceParts\n"
                            "               where (ServiceId = new.ServiceId) and (Name = new.Name)\n"
                            "                 and (ServicePartId <> old.ServicePartId))) then\n"
                            "      exception EX_UN_SERVICEPARTS_SERVICE_NAME;\n"
                            "end")});
        // Has to run before the drop below, since the pairs survive it only in memory.
        GetPurposeServicePairs(dm, &pairs);
        // The key is a single generated id, so the same purpose and service may occur more than
        // once, for instance with different parts. ServicePartId may be null, which its foreign
        // key accepts.
        ExecAll(
            dm,
            {QStringLiteral("Drop Table PurposeServices;"),
             QStringLiteral("CREATE TABLE PurposeServices (PurposeServiceId D_ID NOT NULL, PurposeId D_ID NOT NULL, "
                            "ServiceId D_ID NOT NULL, ServicePartId D_ID, "
                            "CONSTRAINT pk_PurposeServices PRIMARY KEY (PurposeServiceId));"),
             ForeignKey(QStringLiteral("fk_Services_PurposeServices"), QStringLiteral("PurposeServices"),
                        QStringLiteral("ServiceId"), QStringLiteral("Services"), QStringLiteral("ServiceId"), KCascade),
             ForeignKey(QStringLiteral("fk_Purposes_PurposeServices"), QStringLiteral("PurposeServices"),
                        QStringLiteral("PurposeId"), QStringLiteral("Purposes"), QStringLiteral("PurposeId"), KCascade),
             ForeignKey(QStringLiteral("fk_ServiceParts_PurposeServices"), QStringLiteral("PurposeServices"),
                        QStringLiteral("ServicePartId"), QStringLiteral("ServiceParts"),
                        QStringLiteral("ServicePartId"), KCascade),
             QStringLiteral("CREATE GENERATOR PURPOSESERVICEID_GEN;"),
             KeyTriggerSql(QStringLiteral("PurposeServices"), QStringLiteral("PurposeServiceId"))});
        InsertPurposeServicePairs(dm, pairs);
        // The new column is null in every purpose when the foreign key is added, so no existing
        // row can violate it.
        ExecAll(dm, {QStringLiteral("ALTER TABLE Purposes ADD ServiceGroupId D_ID;"),
                     QStringLiteral("update Purposes set ServiceGroupId = null;"),
                     ForeignKey(QStringLiteral("fk_ServiceGroups_Purposes"), QStringLiteral("Purposes"),
                                QStringLiteral("ServiceGroupId"), QStringLiteral("ServiceGroups"),
                                QStringLiteral("ServiceGroupId"), KNoAction)});
        // Both rebuilds come after ServiceGroupId has been added and the saved pairs are back in
        // their table.
        RebuildPurposes(dm);
        RebuildPurposeServices(dm);
        AddFilledNotNullColumn(dm, QStringLiteral("ServiceGroups"), QStringLiteral("InitialBalance"),
                               QStringLiteral("D_Price"), QStringLiteral("0"));
        // The not-null rule has to go before the update can store null. A balance of 0 becomes
        // null, while one of 12.50 stays.
        ExecAll(dm, {QStringLiteral("ALTER TABLE Services ALTER COLUMN InitialBalance DROP NOT NULL;"),
                     QStringLiteral("update Services set InitialBalance = NULL where InitialBalance = 0;")});
    });
}

// Renumbers in two rounds: the first frees id 2 in AccountGroups and Purposes for a new row, the
// second frees id 1. A purpose that starts at 1 ends at 2, one at 2 ends at 4 and one at 3 ends at
// 5, while those at 4 and 5 get generator values. The purpose inserted as 2 ends at 3.
bool UpgradeTo8(TdmDBGlobal &dm, QString &errorText)
{
    return RunGuarded(errorText, [&] {
        WriteStepVersion(dm, 8);
        // The rows go first because ClosingYear is added as not null without a fill, which the
        // engine refuses on a filled table. CostDifference is dropped and added again, which
        // places it behind FocCost.
        ExecAll(dm, {QStringLiteral("delete from ServiceClosings;"),
                     QStringLiteral("ALTER TABLE ServiceClosings DROP CostDifference;"),
                     QStringLiteral("ALTER TABLE ServiceClosings DROP Liabilities;"),
                     QStringLiteral("ALTER TABLE ServiceClosings DROP Receivables;"),
                     QStringLiteral("ALTER TABLE ServiceClosings ADD FocCost D_Price;"),
                     QStringLiteral("ALTER TABLE ServiceClosings ADD CostDifference D_Price;"),
                     QStringLiteral("ALTER TABLE ServiceClosings ADD ClosingYear D_INT NOT NULL;")});
        struct TKey {
            const char *Name, *Table, *Column, *Target, *TargetColumn;
        };
        // These keys must pass a changed parent id on to the rows that refer to it: a new
        // AccountGroupId reaches Purposes, and a new PurposeId reaches BookEntries.
        // PurposeServices already has cascading keys from step 7. Deleting a parent that is still
        // referred to is refused.
        static const TKey keys[] = {
            {"fk_Services_ServicePayments", "ServicePayments", "ServiceId", "Services", "ServiceId"},
            {"fk_Services_ServiceAdvances", "ServiceAdvances", "ServiceId", "Services", "ServiceId"},
            {"fk_Services_ServicePrices", "ServicePrices", "ServiceId", "Services", "ServiceId"},
            {"fk_Services_Liabilities", "Liabilities", "ServiceId", "Services", "ServiceId"},
            {"fk_Services_Receivables", "Receivables", "ServiceId", "Services", "ServiceId"},
            {"fk_ServiceParts_BookEntries", "BookEntries", "ServicePartId", "ServiceParts", "ServicePartId"},
            {"fk_Purposes_BookEntries", "BookEntries", "PurposeId", "Purposes", "PurposeId"},
            {"fk_AccountGroups_Purposes", "Purposes", "AccountGroupId", "AccountGroups", "AccountGroupId"},
        };
        for (const TKey &k : keys) {
            // The constraint comes back under the same name, so the old one has to go first.
            dm.ExecSQL(QStringLiteral("ALTER TABLE %1 DROP CONSTRAINT %2;")
                           .arg(QLatin1String(k.Table), QLatin1String(k.Name)));
            dm.ExecSQL(ForeignKey(QLatin1String(k.Name), QLatin1String(k.Table), QLatin1String(k.Column),
                                  QLatin1String(k.Target), QLatin1String(k.TargetColumn), KCascadeUpdate));
        }
        // Groups 2 to 10 become 3 to 11, which leaves 2 free for the row inserted next. Purposes
        // follow through fk_AccountGroups_Purposes, which the loop above made cascading.
        ShiftAccountGroups(dm, 10, 2);
        // The group to rename is found by its name, as its id may just have moved. The column must
        // be renamed before DropPurposeNameRules, whose new rule uses IsAdvancePayment.
        ExecAll(dm, {QStringLiteral("INSERT INTO ACCOUNTGROUPS (ACCOUNTGROUPID, NAME, ISTAXABLE, ISINCOME, SEQUENCE) "
                                    "VALUES (2, 'StatementPayment', '0', '1', 0);"),
                     QStringLiteral("Update AccountGroups set Name = 'AdvancePayment' where Name = 'OwnerPayment';"),
                     QStringLiteral("ALTER TABLE Purposes ALTER COLUMN IsOwnerPayment TO IsAdvancePayment;")});
        AddFilledNotNullColumn(dm, QStringLiteral("Purposes"), QStringLiteral("IsStatementPayment"),
                               QStringLiteral("D_Bool"), QStringLiteral("'0'"));
        // Frees id 2 from the top: 4 takes a generator value, 3 becomes 4, and 2 becomes 3. In
        // another order a purpose would land on an id still in use.
        MovePurposeToGenerator(dm, 4);
        MovePurpose(dm, 3, 4);
        MovePurpose(dm, 2, 3);
        // Account group 2 is the StatementPayment row inserted above and must exist by now. The
        // second round moves both this purpose and its group to 3.
        dm.ExecSQL(
            QStringLiteral("INSERT INTO Purposes (PURPOSEID, ACCOUNTGROUPID, NAME, ISADVANCEPAYMENT, "
                           "ISSTATEMENTPAYMENT, SERVICEGROUPID, SEQUENCE) VALUES (2, 2, 'Vyúčtovanie', '0', '0', "
                           "NULL, 0);"));
        // Needs both flag columns, and comes before the seeding so that the purposes written there
        // may repeat a name.
        DropPurposeNameRules(dm);
        SeedStatementPurposes(dm);
        // A receivable can now be spread over several services, with one row for each by the
        // primary key. Deleting a receivable deletes its payments, while a service that has
        // payments cannot be deleted. The name fk_Receivables_ReceivablePaymen has exactly 31
        // characters, the classic length limit of a Firebird identifier.
        ExecAll(dm,
                {QStringLiteral("Update SysData set KeyName = 'CostDiffServiceId' where KeyName ='ClosingServiceId';"),
                 QStringLiteral("CREATE TABLE ReceivablePayments (ReceivableId D_ID NOT NULL, ServiceId D_ID NOT NULL, "
                                "Payment D_Price NOT NULL, "
                                "CONSTRAINT pk_ReceivablePayments PRIMARY KEY (ReceivableId, ServiceId));"),
                 ForeignKey(QStringLiteral("fk_Services_ReceivablePayments"), QStringLiteral("ReceivablePayments"),
                            QStringLiteral("ServiceId"), QStringLiteral("Services"), QStringLiteral("ServiceId"),
                            KCascadeUpdate),
                 ForeignKey(QStringLiteral("fk_Receivables_ReceivablePaymen"), QStringLiteral("ReceivablePayments"),
                            QStringLiteral("ReceivableId"), QStringLiteral("Receivables"),
                            QStringLiteral("ReceivableId"), KCascade)});
        // Runs while the new table exists and Receivables still has its ServiceId; the next
        // statements remove that column.
        MigrateReceivablePayments(dm);
        // The engine refuses to drop a column that a foreign key uses, so the constraint goes
        // first.
        ExecAll(dm, {QStringLiteral("ALTER TABLE Receivables DROP CONSTRAINT fk_Services_Receivables;"),
                     QStringLiteral("Alter Table Receivables drop ServiceId;")});
        AddFilledNotNullColumn(dm, QStringLiteral("Receivables"), QStringLiteral("IsStatement"),
                               QStringLiteral("D_Bool"), QStringLiteral("'0'"));
        // Starts at 11, because the first shift may have filled that id. StatementPayment goes
        // from 2 to 3 and the former group 1 to 2, so that 1 is free.
        ShiftAccountGroups(dm, 11, 1);
        dm.ExecSQL(QStringLiteral("INSERT INTO ACCOUNTGROUPS (ACCOUNTGROUPID, NAME, ISTAXABLE, ISINCOME, SEQUENCE) "
                                  "VALUES (1, 'Unassigned', '0', '0', 0);"));
        // Id 5 has to be cleared before the loop can move purpose 4 there.
        MovePurposeToGenerator(dm, 5);
        // Downwards again, so that each target was vacated just before: 4 to 5, 3 to 4, 2 to 3, 1
        // to 2.
        for (int id = 4; id >= 1; --id)
            MovePurpose(dm, id, id + 1);
        // Takes the purpose id that the loop vacated, and refers to account group 1, which
        // therefore had to be inserted first.
        dm.ExecSQL(QStringLiteral("INSERT INTO Purposes (PURPOSEID, ACCOUNTGROUPID, NAME, ISADVANCEPAYMENT, "
                                  "ISSTATEMENTPAYMENT, SERVICEGROUPID, SEQUENCE) VALUES (1, 1, 'Nezaúčtované', '0', "
                                  "'0', NULL, 0);"));
    });
}
