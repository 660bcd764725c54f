#pragma once
// A sound database of the trial tests: a settings table with its schema
// version and an association's name, closed, and copies of it that this
// process did not make (tried before they are attached).

#include "DamagedDatabases.h"
#include "TestDatabase.h"

#include <QByteArray>
#include <QDir>
#include <QString>
#include <gtest/gtest.h>

// The database of db with the schema version 21 and the association
// "Spoločenstvo Dom", closed: its bytes.
inline QByteArray GoodDatabaseBytes(TTestDatabase &db)
{
    db.Exec({"create table SysData (KeyName varchar(40), Data varchar(40))",
             "insert into SysData (KeyName, Data) values ('DbVersion', '21')",
             "create table Foc (FocId integer not null primary key, Name varchar(40))",
             "insert into Foc (FocId, Name) values (1, 'Spoločenstvo Dom')"});
    db.Dm().Disconnect();
    return ReadFileBytes(db.Path());
}

// A copy of bytes named name in db's folder.
inline QString CopyOf(TTestDatabase &db, const QByteArray &bytes, const QString &name)
{
    const QString file = QDir(db.Folder()).filePath(name);
    EXPECT_TRUE(WriteFileBytes(file, bytes));
    return file;
}
