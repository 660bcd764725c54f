#include "statements/nextyear/NextYearTarget.h"

#include "core/base/ConvertError.h"
#include "core/base/FileNameYears.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>
#include <cerrno>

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

// A file system without a figure of its size (ramfs: 0 of 0 bytes) is not
// taken as full: the copy's own write error tells.
bool HasRoomFor(const QString &folder, const QString &file)
{
    const QStorageInfo storage(folder);
    return !storage.isValid() || storage.bytesTotal() <= 0 || storage.bytesAvailable() >= QFileInfo(file).size();
}

// The next year's file name of the closed one: its name, the extension's
// letter in its case and the next two-digit year ("DOM.D11" gives "DOM.D12").
QString NextYearFileName(const QFileInfo &closed, int year)
{
    const QString letter = closed.suffix().startsWith(QLatin1Char('D')) ? QStringLiteral(".D") : QStringLiteral(".d");
    return closed.completeBaseName() + YearSuffix(year + 1, letter);
}

// The entry of folder named name in either letter case, a dangling link or
// a folder too; empty when there is none.
QString ExistingEntry(const QString &folder, const QString &name)
{
    const QStringList entries =
        QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QString &entry : entries)
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return QDir(folder).filePath(entry);
    return QString();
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
    const QString path = QDir(closed.absolutePath()).filePath(NextYearFileName(closed, year));
    if (const QString existing = ExistingEntry(closed.absolutePath(), QFileInfo(path).fileName());
        !existing.isEmpty()) {
        target.Refusal = QStringLiteral("Databáza pre rok %1 už existuje:\r\n\n%2")
                             .arg(year + 1)
                             .arg(QDir::toNativeSeparators(existing)) +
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

QString NextYearCopyRefusal(const QString &closedFile, int error)
{
    if (error == ENOSPC || error == EDQUOT)
        return NoRoomText(QDir::toNativeSeparators(QFileInfo(closedFile).absolutePath()));
    return QStringLiteral("Nepodarilo sa vytvoriť kópiu súboru databázy.") + KNextYearNotDone;
}
