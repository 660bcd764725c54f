#pragma once
// The data module: the connection to the open database of an association
// and year, a second connection to another database as an import source,
// single statements and the settings table. The tables' readers and
// writers live in their own files beside this one.

#include "db/Bookkeeping.h"
#include "db/Database.h"

#include <QString>
#include <memory>
#include <optional>

class TTransaction;

class TdmDBGlobal {
public:
    TdmDBGlobal();
    ~TdmDBGlobal();

    TDatabase &Main() { return FMain; }
    TDatabase &Import() { return FImport; }

    // The main connection (the open database).
    void SetDatabaseName(const QString &fileName) { FMain.SetDatabaseName(fileName); }
    const QString &DatabaseName() const { return FMain.DatabaseName(); }
    void SetLogin(const TConnectionLogin &login);
    bool Connect();
    bool Disconnect();
    bool IsConnected() const { return FMain.IsConnected(); }
    // The last failed Connect or ConnectImport: its words in all, the
    // program's own cause and the engine's words apart (TDatabase), and what
    // they tell of the file itself (TDatabase::LastFileCause).
    QString LastConnectError() const;
    const QString &LastConnectCauseText() const { return FLastConnectCauseText; }
    const QString &LastConnectEngineWords() const { return FLastConnectEngineWords; }
    TDbFileCause LastConnectCause() const { return FLastConnectCause; }

    // The bookkeeping mode of the open database (its setting IsSingleEntry),
    // which the operations that pick a twin table by themselves follow; the
    // opening sets it after loading the settings.
    TBookkeeping Bookkeeping() const { return FBookkeeping; }
    void SetBookkeeping(TBookkeeping mode) { FBookkeeping = mode; }

    // The import source (another database of the system).
    void SetImportDatabaseName(const QString &fileName) { FImport.SetDatabaseName(fileName); }
    bool ConnectImport();
    bool DisconnectImport();

    // One statement in a unit of work of its own; errors reach the caller.
    void ExecSQL(const QString &sql);
    // One statement inside the given transaction (started when not active).
    void ExecSQLWith(TTransaction &tx, const QString &sql);
    // Name of a constraint of the given type ("PRIMARY KEY", "FOREIGN KEY",
    // "UNIQUE") on a table, or an empty text.
    QString GetConstraintName(const QString &constraintType, const QString &tableName);

    // Settings table SysData.
    bool SysDataExists(const QString &key);
    int GetSysInteger(const QString &key, int defaultValue);
    // The key's integer; none when the file holds no value of it (no row,
    // or a row holding NULL), which a stored 0 is not.
    std::optional<int> FindSysInteger(const QString &key);
    int GetImportSysInteger(const QString &key, int defaultValue);
    QString GetSysString(const QString &key, const QString &defaultValue);
    bool GetSysBoolean(const QString &key, bool defaultValue);
    void SetSysInteger(const QString &key, int value);
    void SetSysString(const QString &key, const QString &value);
    void SetSysBoolean(const QString &key, bool value);
    // The same inside the caller's unit of work.
    void SetSysBooleanTx(TTransaction &tx, const QString &key, bool value);
    void SetSysIntegerTx(TTransaction &tx, const QString &key, int value);
    void SetSysStringTx(TTransaction &tx, const QString &key, const QString &value);
    // Removes the key's row, if any, inside the caller's unit of work: a
    // getter then returns its default.
    void DeleteSysTx(TTransaction &tx, const QString &key);

private:
    // What a connection's failure said, or nothing after it succeeded.
    void RememberConnectFailure(bool ok, const TDatabase &pool);
    int ReadSysInteger(TDatabase &db, const QString &key, int defaultValue);
    void WriteSys(const QString &key, const QVariant &value);
    void WriteSysTx(TTransaction &tx, const QString &key, const QVariant &value);

    TDatabase FMain;
    TDatabase FImport;
    QString FLastConnectError;
    QString FLastConnectCauseText;
    QString FLastConnectEngineWords;
    TDbFileCause FLastConnectCause = TDbFileCause::None;
    TBookkeeping FBookkeeping = TBookkeeping::SingleEntry;
};

// The one instance, made at start-up (and by test fixtures).
extern TdmDBGlobal *dmDBGlobal;
