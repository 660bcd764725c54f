#include "house/ImportOwnersCsvDlg.h"

#include "core/rules/ConstraintTexts.h"
#include "house/OwnersCsvImport.h"

TdlgImportOwnersCSV::TdlgImportOwnersCSV(QWidget *parent)
    : TImportCsvDlg(QStringLiteral("Import vlastníkov"), QStringLiteral("Súbor s vlastníkmi"),
                    QStringLiteral("OwnersCSV_FileName"), parent)
{
    setObjectName(QStringLiteral("dlgImportOwnersCSV"));
}

bool TdlgImportOwnersCSV::ReadFile(const QString &path, QString &reason)
{
    FOwners = 0;
    return ReadOwnersCsvFile(path, FFile, reason);
}

bool TdlgImportOwnersCSV::WriteFile(TTransaction &tx, QString &reason)
{
    return WriteOwnersCsv(tx, FFile, FOwners, reason);
}

QString TdlgImportOwnersCSV::NothingImported() const
{
    return FOwners == 0 ? QStringLiteral("V zadanom súbore nie je žiadny vlastník z tohto domu.   ") : QString();
}

QString TdlgImportOwnersCSV::Question() const
{
    return OwnersImportQuestion(FOwners);
}

void TdlgImportOwnersCSV::ShowWriteError(const TDbError &error)
{
    ShowImportEnded(ConstraintMessage(error));
}
