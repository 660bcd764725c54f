#pragma once
// TdlgImportRoomsCSV "Import štruktúry domu": reads the structure of the
// house from a rooms file (RoomsCsvFile.h), writes it in one unit of work
// (RoomsCsvImport.h) and commits it after the user agrees with the counts.
// Closes with OK after a committed import; a refusal or No keeps it open.

#include "core/ui/ImportCsvDlg.h"
#include "house/RoomsCsvImport.h"

class TdlgImportRoomsCSV : public TImportCsvDlg {
    Q_OBJECT
public:
    explicit TdlgImportRoomsCSV(QWidget *parent = nullptr);

protected:
    bool ReadFile(const QString &path, QString &reason) override;
    TUnendedLine UnendedLine() const override { return FFile.Unended; }
    bool WriteFile(TTransaction &tx, QString &reason) override;
    QString NothingImported() const override;
    QString Question() const override;

private:
    TRoomsCsvFile FFile;
    TRoomsImportCounts FCounts;
};
