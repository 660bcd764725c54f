/*
 * Runs the SQL scripts of a folder against a database, one after another in name order. Each
 * script is read whole as UTF-8 and handed to RunSqlScript, and the first error ends the run with
 * the script's path put before its text.
 */
#include "db/schema/Schema.h"

#include "db/DbError.h"
#include "db/SqlScript.h"

#include <QDir>
#include <QFile>

QStringList SchemaScripts(const QString &folder)
{
    QStringList paths;
    const QDir dir(folder);
    // Names sort as text, so numbers in them need equal width: "10" would come before "2".
    for (const QString &name : dir.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name))
        paths << dir.filePath(name);
    return paths;
}

void RunSchemaScript(TDatabase &database, const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw TDbError(QStringLiteral("Nie je možné čítať skript %1.").arg(path));
    try {
        RunSqlScript(database, QString::fromUtf8(file.readAll()));
    } catch (const TDbError &e) {
        ThrowDbErrorLike(e, path + QStringLiteral(": ") + e.Text());
    }
}

namespace {
void RunScripts(TDatabase &database, const QString &folder)
{
    for (const QString &path : SchemaScripts(folder))
        RunSchemaScript(database, path);
}
} // namespace

void BuildCurrentSchema(TDatabase &database, TBookkeeping mode)
{
    RunScripts(database, QStringLiteral(":/schema/current"));
    if (mode == TBookkeeping::DoubleEntry)
        RunScripts(database, QStringLiteral(":/schema/double"));
}
