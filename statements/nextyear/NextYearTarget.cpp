#include "statements/nextyear/NextYearTarget.h"

#include "core/base/ConvertError.h"
#include "core/base/FileNameYears.h"
#include "core/state/DbSettings.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

namespace {

const QString KNextYearNotDone = QStringLiteral("\r\n\nPrechod do ďalšieho roku nebol vykonaný.   ");

bool HasNextTwoDigitYear(int year)
{
    try {
        return YearFromExtension(YearSuffix(year + 1, QStringLiteral(".d"))) == year + 1;
    } catch (const TConvertError &) {
        return false;
    }
}

QString NoRoomText(const QString &folder)
{
    return QStringLiteral("V adresári %1 nie je dostatok miesta pre databázu ďalšieho roku.").arg(folder) +
           KNextYearNotDone;
}

bool HasRoomFor(const QString &folder, const QString &file)
{
    const QStorageInfo storage(folder);
    return !storage.isValid() || storage.bytesAvailable() >= QFileInfo(file).size();
}

} // namespace

TNextYearTarget NextYearTarget(const QString &closedFile, int year)
{
    TNextYearTarget target;
    const QFileInfo closed(closedFile);
    const QString folder = QDir::toNativeSeparators(closed.absolutePath());
    if (!HasNextTwoDigitYear(year)) {
        target.Refusal =
            QStringLiteral("Rok %1 nemá v mene súboru databázy ďalšie dvojmiestne označenie roku.").arg(year + 1) +
            KNextYearNotDone;
        return target;
    }
    const QString path = NextYearDatabasePath(closed.absolutePath(), closed.completeBaseName(), year);
    if (QFileInfo::exists(path)) {
        target.Refusal = QStringLiteral("Databáza pre rok %1 už existuje:\r\n\n%2")
                             .arg(year + 1)
                             .arg(QDir::toNativeSeparators(path)) +
                         KNextYearNotDone;
        return target;
    }
    if (!QFileInfo(closed.absolutePath()).isWritable()) {
        target.Refusal = QStringLiteral("Do adresára %1 nie je možné zapisovať.").arg(folder) + KNextYearNotDone;
        return target;
    }
    if (!HasRoomFor(closed.absolutePath(), closedFile)) {
        target.Refusal = NoRoomText(folder);
        return target;
    }
    target.Path = path;
    return target;
}

QString NextYearCopyRefusal(const QString &closedFile)
{
    const QFileInfo closed(closedFile);
    if (!HasRoomFor(closed.absolutePath(), closedFile))
        return NoRoomText(QDir::toNativeSeparators(closed.absolutePath()));
    return QStringLiteral("Nepodarilo sa vytvoriť kópiu súboru databázy.") + KNextYearNotDone;
}
