/*
 * Raises a database to schema versions 9 to 12: it widens number domains, changes column types and
 * adds a table of maturities for advances. Each step writes its version first, under RunGuarded.
 * Step 11 has two parts with a guard each: the new table for every database, then
 * UpgradeTo11Accounts for those not kept as single entry. That part reads the account ids into a
 * set, which PutAccount consults and extends, and afterwards adds purposes and plans that book on
 * these accounts.
 */
#include "db/DBGlobal.h"
#include "db/SqlQuery.h"
#include "db/SqlValues.h"
#include "db/Transaction.h"
#include "db/upgrade/Migrations.h"
#include "db/upgrade/OpeningRepairs.h"
#include "db/upgrade/UpgradeChain.h"
#include "db/upgrade/UpgradeProtocol.h"
#include "db/upgrade/UpgradeYear.h"

#include <map>
#include <set>
#include <stdexcept>

// D_AREA can be dropped only while no column uses it. Columns based on the two altered domains
// take the new type without statements of their own.
bool UpgradeTo9(TdmDBGlobal &dm, QString &errorText)
{
    return RunGuarded(errorText, [&] {
        WriteStepVersion(dm, 9);
        // 64-bit storage of the same scale: precision 10 is the smallest that
        // the engine keeps in 64 bits, and it leaves Numeric(11,3) a widening.
        ExecAll(dm, {QStringLiteral("DROP DOMAIN D_AREA;"),
                     QStringLiteral("ALTER DOMAIN D_MEASUREMENT TYPE Numeric(10,4);"),
                     QStringLiteral("ALTER DOMAIN D_PRICE TYPE Numeric(10,2);"),
                     QStringLiteral("ALTER TABLE Measures ALTER COLUMN Coefficient TO PositionCoeff;"),
                     QStringLiteral("ALTER TABLE Measures ADD ScaleCoeff D_INT;"),
                     QStringLiteral("update Measures set ScaleCoeff = null;")});
        UpgradeTo9a(dm);
    });
}

namespace {
// A column's new type. The engine refuses to change a column that a unique
// rule indexes, so such rules are taken off around the change and put back
// as they were.
void ChangeTypeUnderUniqueRules(TdmDBGlobal &dm, const QString &table, const QString &column, const QString &type)
{
    // Read before the first drop, because the catalogue forgets a rule with its constraint; this
    // map is then the source for putting it back.
    const std::map<QString, QStringList> rules = UniqueRulesOn(dm, table, column);
    for (const auto &[name, columns] : rules)
        dm.ExecSQL(QStringLiteral("ALTER TABLE %1 DROP CONSTRAINT \"%2\";").arg(table, name));
    dm.ExecSQL(QStringLiteral("ALTER TABLE %1 ALTER COLUMN %2 TYPE %3;").arg(table, column, type));
    // The rule that step 8 may have added comes back as UNIQUE (NAME, ISADVANCEPAYMENT,
    // ISSTATEMENTPAYMENT). The order of the columns is kept, and the quoted name is the same as
    // before.
    for (const auto &[name, columns] : rules)
        dm.ExecSQL(QStringLiteral("ALTER TABLE %1 ADD CONSTRAINT \"%2\" UNIQUE (%3);")
                       .arg(table, name, columns.join(QStringLiteral(", "))));
}
} // namespace

bool UpgradeTo10(TdmDBGlobal &dm, QString &errorText)
{
    return RunGuarded(errorText, [&] {
        WriteStepVersion(dm, 10);
        RebuildRoomNumber(dm, QStringLiteral("D_C5"));
        MigrateStatementReceivables(dm);
        // The domain has to exist before the next call can give it to a column.
        dm.ExecSQL(QStringLiteral("Create Domain D_C35 As Varchar(35) character set WIN1250;"));
        ChangeTypeUnderUniqueRules(dm, QStringLiteral("PURPOSES"), QStringLiteral("NAME"), QStringLiteral("D_C35"));
    });
}

bool UpgradeTo11(TdmDBGlobal &dm, QString &errorText)
{
    const bool done = RunGuarded(errorText, [&] {
        WriteStepVersion(dm, 11);
        ExecAll(dm,
                {QStringLiteral("CREATE TABLE AdvPlanMaturities (AdvPlanMaturityId D_ID NOT NULL, FromDate D_Date NOT "
                                "NULL, MaturityDay D_INT NOT NULL, InMonth Char(1) NOT NULL, "
                                "CONSTRAINT pk_AdvPlanMaturities PRIMARY KEY (AdvPlanMaturityId), "
                                "CONSTRAINT un_AdvPlanMaturities_FromDate UNIQUE (FromDate));"),
                 QStringLiteral("CREATE GENERATOR ADVPLANMATURITYID_GEN;"),
                 KeyTriggerSql(QStringLiteral("AdvPlanMaturities"), QStringLiteral("AdvPlanMaturityId"))});
    });
    // A failure in the first part ends the step, with errorText already set by the guard.
    if (!done)
        return false;
    // A single-entry database is finished here and counts as a success; the rest concerns
    // double-entry accounts.
    if (dm.GetSysBoolean(QStringLiteral("IsSingleEntry"), true))
        return true;
    return UpgradeTo11Accounts(dm, errorText);
}

namespace {
struct TFixedAccount {
    int32_t Id;
    QString Name;
    int32_t Type;
    int32_t Transfer; // -1: none
};

// The set is a snapshot, so code that adds or renumbers an account must update it too.
std::set<int32_t> AccountIdsToUpgrade(TdmDBGlobal &dm)
{
    std::set<int32_t> ids;
    ForEachRow(dm, QStringLiteral("select AccountId from Accounts"),
               [&](const TSqlQuery &q) { ids.insert(q.AsId(0)); });
    return ids;
}

// Writes the account: its name, type and transfer account when it exists,
// else a new account with those.
void PutAccount(TdmDBGlobal &dm, std::set<int32_t> &ids, const TFixedAccount &a)
{
    const TParams params = {{QStringLiteral("Id"), IdParam(a.Id)},
                            {QStringLiteral("Name"), StrParam(a.Name)},
                            {QStringLiteral("Type"), IntParam(a.Type)},
                            {QStringLiteral("Transfer"), IdParam(a.Transfer)}};
    // The set decides between update and insert without another query. An existing account keeps
    // its InitialBalance, while a new one starts with 0.
    if (ids.count(a.Id))
        ExecParams(
            dm,
            QStringLiteral("update Accounts set Name=:Name, AccountType=:Type, IsTaxable=0, TransferAccId=:Transfer "
                           "where AccountId=:Id"),
            params);
    else
        ExecParams(dm,
                   QStringLiteral("insert into Accounts (AccountId, Name, AccountType, IsTaxable, InitialBalance, "
                                  "TransferAccId) values (:Id, :Name, :Type, 0, 0, :Transfer)"),
                   params);
    // Lets later calls and tests see a newly inserted account; for an existing id this changes
    // nothing.
    ids.insert(a.Id);
}
} // namespace

// Writes no version of its own, as UpgradeTo11 has done so before calling it.
bool UpgradeTo11Accounts(TdmDBGlobal &dm, QString &errorText)
{
    return RunGuarded(errorText, [&] {
        const bool updatedTo2008 = dm.GetSysBoolean(QStringLiteral("AccountsUpdatedTo2008"), false);
        // The fund account depends on whether the accounts were already converted to the 2008
        // numbers; the same value is used again in the plans further down.
        const int32_t fundAccount = updatedTo2008 ? 412000 : 911000;
        // TransferAccId refers to the same table and is null everywhere when the key is added. A
        // renumbered account takes its references in this column along.
        ExecAll(dm,
                {QStringLiteral("ALTER TABLE Accounts ADD TransferAccId D_ID;"),
                 QStringLiteral("update Accounts set TransferAccId = null;"),
                 QStringLiteral("ALTER TABLE Accounts ADD CONSTRAINT fk_Accounts_Accounts FOREIGN KEY (TransferAccId) "
                                "REFERENCES Accounts (AccountId) on update cascade on delete no action;")});
        std::set<int32_t> ids = AccountIdsToUpgrade(dm);

        // Number 315110 is needed for a fixed account, so an account that already has it moves to
        // the first free number above. If 315111 and 315112 are taken, it becomes 315113. The set
        // is corrected as well, so that PutAccount below inserts a new 315110 instead of
        // overwriting the moved account.
        if (ids.count(315110)) {
            int32_t free = 315111;
            while (ids.count(free))
                ++free;
            dm.ExecSQL(QStringLiteral("update Accounts set AccountId=%1 where AccountId=315110").arg(IdToSql(free)));
            ids.erase(315110);
            ids.insert(free);
        }
        PutAccount(dm, ids, {315110, QStringLiteral("Zálohy uhradené po 31.12."), 1, -1});

        // Transfer accounts are written before the accounts that name them.
        const TFixedAccount fixed[] = {
            {315300, QStringLiteral("Pohľadávky z vyúčtovania"), 1, -1},
            {315100, QStringLiteral("Predpisy mesačných záloh"), 1, 315300},
            {315200, QStringLiteral("Predpisy záloh na budúce obdobie"), 1, 315100},
            {324300, QStringLiteral("Vyúčtovanie prijatých preddavkov na služby"), 2, -1},
            {324000, QStringLiteral("Prijaté preddavky na služby"), 2, 324300},
            {fundAccount, QStringLiteral("Fond prevádzky, údržby a opráv"), 2, -1},
            {647000, QStringLiteral("Osobitné výnosy (správa domu)"), 4, -1},
        };
        // Existing accounts in this list are overwritten with the fixed name, type and transfer
        // account. The accounts after it are written only if absent, so an existing one keeps its
        // values.
        for (const TFixedAccount &a : fixed)
            PutAccount(dm, ids, a);
        // The rounding purpose books against internal settlement, which a
        // file need not have yet.
        if (!ids.count(395000))
            PutAccount(dm, ids, {395000, QStringLiteral("Vnútorné zúčtovanie"), 1, -1});

        if (UpgradeYear() > 2007 && updatedTo2008) {
            if (!ids.count(556000))
                PutAccount(dm, ids, {556000, QStringLiteral("Tvorba fondov"), 3, -1});
            if (!ids.count(656000))
                PutAccount(dm, ids, {656000, QStringLiteral("Výnosy z použitia fondu"), 4, -1});
            // Only plans booked against a fund account change. Debit 549000 with credit 412000
            // becomes debit 556000, while debit 549000 with credit 414000 stays, as it lies
            // outside both ranges. The two accounts are put in place before the plans name them.
            ExecAll(dm, {QStringLiteral("update AccountPlans set DebitAccId=556000 where DebitAccId=549000 and "
                                        "((CreditAccId between 412000 and 413999) or (CreditAccId between 421000 and "
                                        "427999))"),
                         QStringLiteral("update AccountPlans set CreditAccId=656000 where CreditAccId=649000 and "
                                        "((DebitAccId between 412000 and 413999) or (DebitAccId between 421000 and "
                                        "427999))")});
        }

        std::vector<int32_t> purposeIds;
        ForEachRow(dm, QStringLiteral("select PurposeId from DPurposes order by PurposeId"),
                   [&](const TSqlQuery &q) { purposeIds.push_back(q.AsId(0)); });
        // RunGuarded turns the throw into a failed step with this text. It also protects back()
        // below, which needs at least one element.
        if (purposeIds.empty())
            throw std::runtime_error("Tabuľka DPurposes je prázdna, chýbajú pevné položky podvojného účtovníctva.");
        // The first six purposes by position keep their ids, and the later ones move up by 4, from
        // the last down so that each target is free. With ids 1 to 8, 8 becomes 12 and 7 becomes
        // 11, which opens 7 to 10. With six or fewer, the loop does not run.
        for (size_t i = purposeIds.size(); i-- > 6;)
            dm.ExecSQL(QStringLiteral("Update DPurposes set PurposeId = %1 where PurposeId = %2;")
                           .arg(IdToSql(purposeIds[i] + 4), IdToSql(purposeIds[i])));
        // The generator then stands at the highest id in use: with 8 as the old maximum it is set
        // to 12 and next gives 13. With exactly 1 to 6 it is set to 10, the last fixed id inserted
        // below.
        dm.ExecSQL(QStringLiteral("set generator DPURPOSEID_GEN to %1").arg(IdToSql(purposeIds.back() + 4)));

        struct TPlan {
            QString Name;
            int32_t Debit, Credit;
        };
        struct TFixedPurpose {
            int32_t Id;
            QString Name;
            int32_t Sequence;
            std::vector<TPlan> Plans;
        };
        // These purposes take the ids 7 to 10 opened above. Their plans use accounts that the code
        // above has written or found present, so a change of an account number there has to be
        // repeated here.
        const TFixedPurpose purposes[] = {
            {7,
             QStringLiteral("Storno neuhrad. predpisov - Služby"),
             10003,
             {{QStringLiteral("Storno neuhrad. predpisov - Služby"), 315300, 324300}}},
            {8,
             QStringLiteral("Storno neuhrad. predpisov - FOÚ"),
             10004,
             {{QStringLiteral("Storno neuhrad. predpisov - FOÚ"), 315300, fundAccount}}},
            {9,
             QStringLiteral("Storno neuhrad. predpisov - Správa"),
             10005,
             {{QStringLiteral("Storno neuhrad. predpisov - Správa"), 315300, 647000}}},
            {10,
             QStringLiteral("Vyúčtovanie - halierové vyrovnanie"),
             10006,
             {{QStringLiteral("Halierové vyrovnanie - Služby"), 395000, 324300},
              {QStringLiteral("Halierové vyrovnanie - FOÚ"), 395000, fundAccount},
              {QStringLiteral("Halierové vyrovnanie - Správa"), 395000, 647000}}},
        };
        // The purpose is inserted before its plans, which refer to it by id. Purpose 10 gets three
        // plans, the others one each.
        for (const TFixedPurpose &p : purposes) {
            dm.ExecSQL(QStringLiteral(
                           "INSERT INTO DPurposes (PurposeId, VoucherTypeId, Name, Sequence) VALUES (%1, 0, %2, %3);")
                           .arg(IdToSql(p.Id), StrToSql(p.Name), IntToSql(p.Sequence)));
            for (const TPlan &plan : p.Plans)
                dm.ExecSQL(QStringLiteral("INSERT INTO AccountPlans (PurposeId, Name, DebitAccId, CreditAccId) VALUES "
                                          "(%1, %2, %3, %4);")
                               .arg(IdToSql(p.Id), StrToSql(plan.Name), IdToSql(plan.Debit), IdToSql(plan.Credit)));
        }
    });
}

// Prices gain a third decimal without losing range: Numeric(10,2), which step 9 gave D_PRICE, has
// eight digits before the point, and so has Numeric(11,3). The domain is created before the
// columns take it.
bool UpgradeTo12(TdmDBGlobal &dm, QString &errorText)
{
    return RunGuarded(errorText, [&] {
        WriteStepVersion(dm, 12);
        ExecAll(dm, {QStringLiteral("Create Domain D_PRICEEXT As Numeric(11,3);"),
                     QStringLiteral("ALTER TABLE ServicePrices ALTER COLUMN Price TYPE D_PRICEEXT;"),
                     QStringLiteral("ALTER TABLE ServiceAdvances ALTER COLUMN Price TYPE D_PRICEEXT;")});
    });
}
