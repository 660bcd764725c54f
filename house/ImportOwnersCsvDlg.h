#pragma once
// TdlgImportOwnersCSV "Import vlastníkov": reads the owners of a house whose
// entrances and rooms exist from an owners file (OwnersCsvFile.h), writes
// every line as a person, an ownership and the owner's inmate row in one
// unit of work (OwnersCsvImport.h) and commits it after the user agrees with
// the count. Closes with OK after a committed import; a refusal or No keeps
// it open.

#include "core/ui/ImportCsvDlg.h"
#include "house/OwnersCsvImport.h"

class TdlgImportOwnersCSV : public TImportCsvDlg {
    Q_OBJECT
public:
    explicit TdlgImportOwnersCSV(QWidget *parent = nullptr);

protected:
    bool ReadFile(const QString &path, QString &reason) override;
    TUnendedLine UnendedLine() const override { return FFile.Unended; }
    bool WriteFile(TTransaction &tx, QString &reason) override;
    QString NothingImported() const override;
    QString Question() const override;
    // The file refused with the database's explanation as its reason.
    void ShowWriteError(const TDbError &error) override;

private:
    TOwnersCsvFile FFile;
    TOwnersImportCounts FCounts;
};
