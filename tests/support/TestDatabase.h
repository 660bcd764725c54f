#pragma once
// Throw-away databases for tests: an empty Firebird file in a temporary
// folder, connected as the open database of dmDBGlobal.

#include "db/DBGlobal.h"

#include <QString>
#include <QTemporaryDir>
#include <memory>

class TTestDatabase {
public:
    // Creates an empty database named fileName inside a new temporary folder
    // and connects dmDBGlobal to it (making dmDBGlobal when there is none).
    explicit TTestDatabase(const QString &fileName = QStringLiteral("test.d26"));
    // The same with the current schema built in it (single or double entry).
    enum class Schema { None, SingleEntry, DoubleEntry };
    TTestDatabase(Schema schema, const QString &fileName = QStringLiteral("test.d26"));
    ~TTestDatabase();

    QString Path() const { return FPath; }
    QString Folder() const { return FDir.path(); }
    TdmDBGlobal &Dm() { return *dmDBGlobal; }

    // Runs statements that take no parameters, each in its own unit of work.
    void Exec(const QString &sql);
    void Exec(std::initializer_list<QString> statements);

private:
    QTemporaryDir FDir;
    QString FPath;
    std::unique_ptr<TdmDBGlobal> FOwned;
};
