/*
 * Fills a TDbSettings from the settings rows of the connected database and builds the path and the
 * messages for a next year's file. The rows are read once into a hash, and typed Load overloads
 * copy each value over the default already in its field. The finished object then replaces the
 * caller's, and the database module is told the bookkeeping mode.
 */
#include "core/state/DbSettings.h"

#include "db/DBGlobal.h"
#include "db/SysDataRows.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>

TDbSettings DbSettings;

namespace {
using TStored = QHash<QString, QVariant>;

// A missing or null row keeps the default, but text that is no number counts as 0 and gives false.
// Only the low byte decides: "-1" gives 255 and so true, "256" gives 0 and so false.
void Load(const TStored &rows, const char *key, bool &value)
{
    const auto it = rows.constFind(QLatin1String(key));
    if (it != rows.cend() && !it->isNull())
        value = (it->toString().trimmed().toInt() & 0xFF) != 0;
}

// Unlike the bool overload, this one also keeps the default when the text is no number.
void Load(const TStored &rows, const char *key, int &value)
{
    const auto it = rows.constFind(QLatin1String(key));
    if (it == rows.cend() || it->isNull())
        return;
    bool ok = false;
    const int v = it->toString().trimmed().toInt(&ok);
    if (ok)
        value = v;
}

// A null row is a stored value here: it gives an empty string, not the default. Only a missing row
// keeps the default.
void Load(const TStored &rows, const char *key, QString &value)
{
    const auto it = rows.constFind(QLatin1String(key));
    if (it != rows.cend())
        value = it->isNull() ? QString() : it->toString();
}
} // namespace

void LoadDbSettings(TdmDBGlobal &dm, TDbSettings &settings, bool euroYear)
{
    const TStored rows = ReadSysDataRows(dm.Main());
    // Loading starts from a fresh object, so a key missing in this database can't keep the value
    // of the one opened before.
    TDbSettings s; // every default
    // Set before the keys are loaded, so that a stored value can still replace it.
    s.StatementRoundingPrecision = euroYear ? 1 : 10;
    Load(rows, "IsSingleEntry", s.IsSingleEntry);
    Load(rows, "IsFirstYear", s.IsFirstYear);
    Load(rows, "IsLockedYear", s.IsLockedYear);
    Load(rows, "IsClosedYear", s.IsClosedYear);
    // Tests for the row itself: a row with a null value counts as present, although IsLockedYear
    // then keeps its default.
    s.HasLockedYearKey = rows.contains(QStringLiteral("IsLockedYear"));

    QString lastExport = QStringLiteral("0");
    Load(rows, "HabitraWeb_LastExportDate", lastExport);
    s.HabitraWeb_LastExportDate = TextToDate(lastExport);

// The list expands into one Load call per setting. The def argument is unused here, as the
// struct's own initialisers have already applied it.
#define HABITRA_BOOL(key, def) Load(rows, #key, s.key);
#define HABITRA_INT(key, def) Load(rows, #key, s.key);
#define HABITRA_TEXT(key, def) Load(rows, #key, s.key);
#include "core/state/DbSettingsList.h"
#undef HABITRA_BOOL
#undef HABITRA_INT
#undef HABITRA_TEXT
    // Assigns into the existing object, so references bound to its fields, such as IsLockedYear in
    // OpenedYear.h, stay valid and see the new values.
    settings = s;
    // The operations of the money tables that pick a twin table follow it.
    dm.SetBookkeeping(s.Bookkeeping());
}

QString NextYearDatabasePath(const QString &dataDir, const QString &fileName, int year)
{
    // Two digits with a leading zero: 2008 gives ".d09", and 1999 gives (1999 + 1) % 100 = 0 and
    // so ".d00".
    const int next = (year + 1) % 100;
    return QDir(dataDir).filePath(fileName + QStringLiteral(".d%1").arg(next, 2, 10, QLatin1Char('0')));
}

QString NextYearLockMessage(const QString &associationName, int year)
{
    return QStringLiteral("Program zistil, že už bola vytvorená databáza pre ďalší rok.\r\n\nOtváraná databáza \"") +
           associationName + QStringLiteral(" - ") + QString::number(year) + QStringLiteral("\"\r\n") +
           QStringLiteral("bude preto uzamknutá, aby bola chránená pred ďalšími zmenami.   ") + QStringLiteral("\r\n") +
           QStringLiteral("(Odomknúť ju môžete na záložke Rozúčtovanie nákladov.)") + QStringLiteral("\r\n\n") +
           QStringLiteral("Prezeranie záznamov a tlač zostáv budú naďalej možné.");
}

QString NextYearFileNotDatabaseMessage(const QString &nextFileName, const QString &associationName, int year)
{
    return QStringLiteral("Súbor \"") + nextFileName +
           QStringLiteral("\" má názov databázy ďalšieho roka, ale nie je to databáza programu alebo je poškodený.") +
           QStringLiteral("\r\n\nOtváraná databáza \"") + associationName + QStringLiteral(" - ") +
           QString::number(year) + QStringLiteral("\" preto nebude uzamknutá.");
}
