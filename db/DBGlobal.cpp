/*
 * Holds two independent connection pools, one for the open database and one for the import source,
 * and runs short units of work on them. Settings are rows of key and text: the getters share one
 * row reader and convert its result by type, while the setters turn their value into stored text
 * and replace the row. Setters without a transaction argument open and commit their own on the
 * main pool; the Tx forms leave the commit to the caller. Both pools report connect failures into
 * the same fields, so these tell of the latest attempt on either.
 */
#include "db/DBGlobal.h"

#include "db/DbError.h"
#include "db/SqlQuery.h"
#include "db/SqlValues.h"
#include "db/TableAccess.h"
#include "db/Transaction.h"
#include "db/engine/BoundedExit.h"

TdmDBGlobal *dmDBGlobal = nullptr;

TdmDBGlobal::TdmDBGlobal() : FMain(QStringLiteral("habitra")), FImport(QStringLiteral("habitra-import")) {}

TdmDBGlobal::~TdmDBGlobal()
{
    FImport.Disconnect();
    FMain.Disconnect();
    // The global pointer is cleared only when it names this instance, so destroying another one
    // leaves the current module reachable.
    if (dmDBGlobal == this)
        dmDBGlobal = nullptr;
}

void TdmDBGlobal::SetLogin(const TConnectionLogin &login)
{
    FMain.SetLogin(login);
    FImport.SetLogin(login);
}

bool TdmDBGlobal::Connect()
{
    const bool ok = FMain.Connect();
    RememberConnectFailure(ok, FMain);
    if (ok)
        GuardEngineExit();
    return ok;
}

bool TdmDBGlobal::Disconnect()
{
    return FMain.Disconnect();
}

void TdmDBGlobal::RememberConnectFailure(bool ok, const TDatabase &pool)
{
    // Success clears all four values, so a message of an earlier failure cannot be taken for a
    // current one, even when the other pool had left it.
    FLastConnectError = ok ? QString() : pool.LastError();
    FLastConnectCauseText = ok ? QString() : pool.LastCause();
    FLastConnectEngineWords = ok ? QString() : pool.LastEngineWords();
    FLastConnectCause = ok ? TDbFileCause::None : pool.LastFileCause();
}

QString TdmDBGlobal::LastConnectError() const
{
    return FLastConnectError;
}

bool TdmDBGlobal::ConnectImport()
{
    const bool ok = FImport.Connect();
    RememberConnectFailure(ok, FImport);
    return ok;
}

bool TdmDBGlobal::DisconnectImport()
{
    return FImport.Disconnect();
}

void TdmDBGlobal::ExecSQL(const QString &sql)
{
    TTransaction tr(&FMain);
    tr.StartTransaction();
    TSqlQuery q(tr);
    q.ExecDirect(sql);
    // An error thrown by the statement leaves the method before this line, so nothing is committed
    // then.
    tr.Commit();
}

void TdmDBGlobal::ExecSQLWith(TTransaction &tx, const QString &sql)
{
    RequireActive(&tx);
    {
        TSqlQuery q(tx);
        q.ExecDirect(sql);
    }
}

QString TdmDBGlobal::GetConstraintName(const QString &constraintType, const QString &tableName)
{
    TTransaction tr(&FMain);
    tr.StartTransaction();
    const QVariant v =
        SelectValue(tr,
                    QStringLiteral("select rdb$constraint_name from rdb$relation_constraints "
                                   "where rdb$constraint_type = :T and rdb$relation_name = :R"),
                    {{QStringLiteral("T"), TrimSql(constraintType)}, {QStringLiteral("R"), TrimSql(tableName)}});
    tr.Commit();
    // The system tables hold names in blank-padded columns, so the padding is cut before the name
    // is returned.
    return v.isValid() ? v.toString().trimmed() : QString();
}

namespace {
const QString KSelectSys = QStringLiteral("select Data from SysData where KeyName = :K");

// The row of a key: false when there is none.
bool ReadSysRow(TDatabase &db, const QString &key, QVariant &data)
{
    TTransaction tr(&db);
    tr.StartTransaction();
    TSqlQuery q(tr);
    q.Exec(KSelectSys, {{QStringLiteral("K"), TrimSql(key)}});
    const bool found = q.Next();
    if (found)
        data = q.Value(0);
    tr.Commit();
    return found;
}

// NULL gives the default, but text that is no whole number is an error instead of quietly becoming
// the default: " 12 " gives 12, "12a" throws.
int SysDataToInt(const QString &key, const QVariant &data, int defaultValue)
{
    if (data.isNull())
        return defaultValue;
    bool ok = false;
    const int value = data.toString().trimmed().toInt(&ok);
    if (!ok)
        throw TDbError(QStringLiteral("Nastavenie %1 nemá celočíselnú hodnotu („%2“).").arg(key, data.toString()));
    return value;
}
} // namespace

bool TdmDBGlobal::SysDataExists(const QString &key)
{
    QVariant data;
    return ReadSysRow(FMain, key, data);
}

int TdmDBGlobal::ReadSysInteger(TDatabase &db, const QString &key, int defaultValue)
{
    QVariant data;
    if (!ReadSysRow(db, key, data))
        return defaultValue;
    return SysDataToInt(key, data, defaultValue);
}

int TdmDBGlobal::GetSysInteger(const QString &key, int defaultValue)
{
    return ReadSysInteger(FMain, key, defaultValue);
}

std::optional<int> TdmDBGlobal::FindSysInteger(const QString &key)
{
    QVariant data;
    if (!ReadSysRow(FMain, key, data) || data.isNull())
        return std::nullopt;
    // The default of 0 is never used here, as a missing row and NULL have already returned none.
    return SysDataToInt(key, data, 0);
}

int TdmDBGlobal::GetImportSysInteger(const QString &key, int defaultValue)
{
    return ReadSysInteger(FImport, key, defaultValue);
}

QString TdmDBGlobal::GetSysString(const QString &key, const QString &defaultValue)
{
    QVariant data;
    if (!ReadSysRow(FMain, key, data))
        return defaultValue;
    // The default stands in only for a missing row; a row holding NULL gives an empty text, unlike
    // in the integer getters.
    return data.isNull() ? QString() : data.toString();
}

bool TdmDBGlobal::GetSysBoolean(const QString &key, bool defaultValue)
{
    QVariant data;
    if (!ReadSysRow(FMain, key, data))
        return defaultValue;
    // Only the low byte decides: 1 and -1 (low byte 255) read as true, 0 and 256 (low byte 0) as
    // false.
    return (SysDataToInt(key, data, defaultValue ? 1 : 0) & 0xFF) != 0;
}

void TdmDBGlobal::WriteSys(const QString &key, const QVariant &value)
{
    TTransaction tr(&FMain);
    tr.StartTransaction();
    WriteSysTx(tr, key, value);
    tr.Commit();
}

void TdmDBGlobal::DeleteSysTx(TTransaction &tx, const QString &key)
{
    TSqlQuery(tx).Exec(QStringLiteral("delete from SysData where KeyName = :K"), {{QStringLiteral("K"), TrimSql(key)}});
}

// Deleting first makes one path serve both new and existing keys, and leaves a single row for the
// key. Both statements run in the same transaction, so a failed insert need not cost the old
// value: the caller can still roll back.
void TdmDBGlobal::WriteSysTx(TTransaction &tx, const QString &key, const QVariant &value)
{
    const QString k = TrimSql(key);
    DeleteSysTx(tx, k);
    TSqlQuery q(tx);
    q.Exec(QStringLiteral("insert into SysData (KeyName, Data) values (:K, :D)"),
           {{QStringLiteral("K"), k}, {QStringLiteral("D"), value}});
}

// NullInt stands for no number and goes in as an empty text parameter, not as its digits; any
// other value is stored as decimal text, 42 as "42".
static QVariant SysIntegerData(int value)
{
    return value == NullInt ? StrParam(QString()) : QVariant(QString::number(value));
}

void TdmDBGlobal::SetSysInteger(const QString &key, int value)
{
    WriteSys(key, SysIntegerData(value));
}

void TdmDBGlobal::SetSysIntegerTx(TTransaction &tx, const QString &key, int value)
{
    WriteSysTx(tx, key, SysIntegerData(value));
}

void TdmDBGlobal::SetSysString(const QString &key, const QString &value)
{
    WriteSys(key, StrParam(value));
}

void TdmDBGlobal::SetSysStringTx(TTransaction &tx, const QString &key, const QString &value)
{
    WriteSysTx(tx, key, StrParam(value));
}

// Stored as digits because GetSysBoolean reads the value back through the integer conversion,
// which would throw on a word.
static QVariant SysBooleanData(bool value)
{
    return QVariant(value ? QStringLiteral("1") : QStringLiteral("0"));
}

void TdmDBGlobal::SetSysBoolean(const QString &key, bool value)
{
    WriteSys(key, SysBooleanData(value));
}

void TdmDBGlobal::SetSysBooleanTx(TTransaction &tx, const QString &key, bool value)
{
    WriteSysTx(tx, key, SysBooleanData(value));
}
