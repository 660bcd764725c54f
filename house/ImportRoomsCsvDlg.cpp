/*
 * Supplies the house structure's part of the CSV import dialog, passing the file and the counts
 * between its steps in FFile and FCounts.
 */
#include "house/ImportRoomsCsvDlg.h"

TdlgImportRoomsCSV::TdlgImportRoomsCSV(QWidget *parent)
    : TImportCsvDlg(QStringLiteral("Import štruktúry domu"), QString(), QStringLiteral("RoomsCSV_FileName"), parent)
{
    setObjectName(QStringLiteral("dlgImportRoomsCSV"));
}

bool TdlgImportRoomsCSV::ReadFile(const QString &path, QString &reason)
{
    // Drops the counts of an earlier attempt in the same dialog.
    FCounts = TRoomsImportCounts{};
    return ReadRoomsCsvFile(path, FFile, reason, EncodingChoice());
}

bool TdlgImportRoomsCSV::WriteFile(TTransaction &tx, QString &reason)
{
    return WriteRoomsCsv(tx, FFile, FCounts, reason);
}

QString TdlgImportRoomsCSV::NothingImported() const
{
    // Either kind is enough: no entrances but three rooms still count as an import.
    if (FCounts.Entries == 0 && FCounts.Rooms.Total() == 0)
        return QStringLiteral("V zadanom súbore nie je žiadny vchod ani priestor z tohto domu.   ");
    return QString();
}

QString TdlgImportRoomsCSV::Question() const
{
    return RoomsImportQuestion(FCounts);
}
