#include "TestDatabase.h"

#include "db/CreateDatabase.h"
#include "db/schema/Schema.h"

#include <stdexcept>

TTestDatabase::TTestDatabase(const QString &fileName)
{
    if (!FDir.isValid())
        throw std::runtime_error("no temporary folder");
    FPath = FDir.filePath(fileName);
    CreateDatabaseFile(FPath);
    SetForcedWrites(FPath, false); // a throw-away file needs no synchronous writes
    if (!dmDBGlobal) {
        FOwned = std::make_unique<TdmDBGlobal>();
        dmDBGlobal = FOwned.get();
    }
    dmDBGlobal->Disconnect();
    dmDBGlobal->SetDatabaseName(FPath);
    if (!dmDBGlobal->Connect())
        throw std::runtime_error(dmDBGlobal->LastConnectError().toStdString());
}

TTestDatabase::TTestDatabase(Schema schema, const QString &fileName) : TTestDatabase(fileName)
{
    if (schema != Schema::None)
        BuildCurrentSchema(dmDBGlobal->Main(), schema == Schema::DoubleEntry);
}

TTestDatabase::~TTestDatabase()
{
    if (dmDBGlobal) {
        dmDBGlobal->DisconnectImport();
        dmDBGlobal->Disconnect();
    }
    if (FOwned)
        dmDBGlobal = nullptr;
}

void TTestDatabase::Exec(const QString &sql) { dmDBGlobal->ExecSQL(sql); }

void TTestDatabase::Exec(std::initializer_list<QString> statements)
{
    for (const QString &s : statements)
        Exec(s);
}
