#include "TestDatabase.h"
#include "SchemaFile.h"

#include "db/CreateDatabase.h"
#include "db/Database.h"
#include "db/DbError.h"
#include "db/SqlQuery.h"
#include "db/schema/Schema.h"
#include "db/trial/TriedFiles.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QUuid>
#include <cstdio>
#include <stdexcept>

namespace {
// A hash of every schema script: a template built from other scripts is
// never used.
QString SchemaHash()
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    for (const QString &folder : {QStringLiteral(":/schema/current"), QStringLiteral(":/schema/double")})
        for (const QString &path : SchemaScripts(folder)) {
            QFile f(path);
            if (f.open(QIODevice::ReadOnly)) {
                hash.addData(path.toUtf8());
                hash.addData(f.readAll());
            }
        }
    return QString::fromLatin1(hash.result().toHex().left(16));
}

void Attach(std::unique_ptr<TdmDBGlobal> &owned, const QString &path)
{
    if (!dmDBGlobal) {
        owned = std::make_unique<TdmDBGlobal>();
        dmDBGlobal = owned.get();
    }
    dmDBGlobal->Disconnect();
    dmDBGlobal->SetDatabaseName(path);
    dmDBGlobal->SetBookkeeping(TBookkeeping::SingleEntry);
    if (!dmDBGlobal->Connect())
        throw std::runtime_error(dmDBGlobal->LastConnectError().toStdString());
}

// Building the schema commits a few hundred statements; tests run one
// process each, so the built database is kept as a template file shared by
// every test process (made once per version of the scripts) and copied.
QString SchemaTemplate(TBookkeeping mode)
{
    const QString folder = QDir::temp().filePath(QStringLiteral("habitra-test-templates"));
    QDir().mkpath(folder);
    const QString path =
        QDir(folder).filePath(SchemaHash() + (mode == TBookkeeping::DoubleEntry ? QStringLiteral("-double.fdb")
                                                                                : QStringLiteral("-single.fdb")));
    if (QFile::exists(path))
        return path;
    const QString building = path + QLatin1Char('.') + QUuid::createUuid().toString(QUuid::Id128);
    CreateDatabaseFile(building);
    SetForcedWrites(building, false); // a throw-away file needs no synchronous writes
    {
        TdmDBGlobal dm;
        dm.SetDatabaseName(building);
        if (!dm.Connect())
            throw std::runtime_error(dm.LastConnectError().toStdString());
        BuildCurrentSchema(dm.Main(), mode);
        dm.Disconnect();
    }
    // Whole or not at all: another process may be building the same template.
    std::rename(QFile::encodeName(building).constData(), QFile::encodeName(path).constData());
    QFile::remove(building);
    return path;
}
} // namespace

void CopySchemaDatabase(TTestDatabase::Schema schema, const QString &path)
{
    if (schema == TTestDatabase::Schema::None) {
        CreateDatabaseFile(path);
        SetForcedWrites(path, false);
        return;
    }
    if (!QFile::copy(SchemaTemplate(BookkeepingOf(schema)), path))
        throw std::runtime_error("cannot copy the schema template");
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    MarkDatabaseFileTried(path); // a copy of a file the tests' own engine built
}

TTestDatabase::TTestDatabase(const QString &fileName)
{
    if (!FDir.isValid())
        throw std::runtime_error("no temporary folder");
    FPath = FDir.filePath(fileName);
    CopySchemaDatabase(Schema::None, FPath);
    Attach(FOwned, FPath);
}

TTestDatabase::TTestDatabase(Schema schema, const QString &fileName)
{
    if (!FDir.isValid())
        throw std::runtime_error("no temporary folder");
    FPath = FDir.filePath(fileName);
    CopySchemaDatabase(schema, FPath);
    Attach(FOwned, FPath);
    dmDBGlobal->SetBookkeeping(BookkeepingOf(schema));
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

void TTestDatabase::Exec(const QString &sql)
{
    dmDBGlobal->ExecSQL(sql);
}

void TTestDatabase::Exec(std::initializer_list<QString> statements)
{
    for (const QString &s : statements)
        Exec(s);
}

QVariant SelectOfFile(const QString &file, const QString &sql)
{
    TDatabase db(QStringLiteral("select-of-file"));
    db.SetDatabaseName(file);
    if (!db.Connect())
        throw TDbError(db.LastError());
    TTransaction tx(&db);
    tx.StartTransaction();
    const QVariant value = SelectValue(tx, sql);
    tx.Commit();
    return value;
}
