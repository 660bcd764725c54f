/*
 * Builds the file name and path of a database; a listed extension wins over one made from the
 * year.
 */
#include "core/base/DatabaseInfo.h"

#include "core/base/FileNameYears.h"

#include <QDir>

QString DatabaseFilePath(const QString &dataDir, const TDatabaseInfo &info)
{
    return QDir(dataDir).filePath(DatabaseFileNameOf(info));
}

QString DatabaseFileNameOf(const TDatabaseInfo &info)
{
    return info.FileName + (info.Extension.isEmpty() ? YearSuffix(info.Year, QStringLiteral(".d")) : info.Extension);
}
