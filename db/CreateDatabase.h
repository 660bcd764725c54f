#pragma once
// Creating an empty database file (SQL dialect 3, texts kept in Windows-1250).
// Qt's driver cannot create databases, so this speaks to the client library.

#include <QByteArray>
#include <QString>

// The statement that makes an empty database file as every year is made:
// pages of 8192 bytes, texts kept in Windows-1250.
QByteArray CreateDatabaseStatement(const QString &fileName, const QString &userName, const QString &password);

// Creates the file; throws TDbError with the engine's text on failure (the
// file exists already, the folder is not writable, no engine).
void CreateDatabaseFile(const QString &fileName, const QString &userName = QStringLiteral("SYSDBA"),
                        const QString &password = QString());

// Turns the engine's synchronous writes of the file on or off. A file is
// built with them off (hundreds of schema commits) and handed over with them
// on; no other attachment may be open meanwhile.
void SetForcedWrites(const QString &fileName, bool on, const QString &userName = QStringLiteral("SYSDBA"),
                     const QString &password = QString());
