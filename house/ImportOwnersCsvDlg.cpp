/*
 * Supplies the owners' part of the CSV import dialog. ReadFile fills FFile, WriteFile writes it
 * and counts into FCounts, and the texts shown to the user are made from those counts.
 */
#include "house/ImportOwnersCsvDlg.h"

#include "core/rules/ConstraintTexts.h"
#include "core/rules/DbErrorTexts.h"

TdlgImportOwnersCSV::TdlgImportOwnersCSV(QWidget *parent)
    : TImportCsvDlg(QStringLiteral("Import vlastníkov"), QStringLiteral("Súbor s vlastníkmi"),
                    QStringLiteral("OwnersCSV_FileName"), parent)
{
    setObjectName(QStringLiteral("dlgImportOwnersCSV"));
}

bool TdlgImportOwnersCSV::ReadFile(const QString &path, QString &reason)
{
    // Clears the counts of an earlier attempt, since the dialog can stay open for another file.
    FCounts = TOwnersImportCounts{};
    return ReadOwnersCsvFile(path, FFile, reason, EncodingChoice());
}

bool TdlgImportOwnersCSV::WriteFile(TTransaction &tx, QString &reason)
{
    return WriteOwnersCsv(tx, FFile, FCounts, reason);
}

QString TdlgImportOwnersCSV::NothingImported() const
{
    // An empty result means that at least one owner was written.
    return FCounts.Owners == 0 ? QStringLiteral("V zadanom súbore nie je žiadny vlastník z tohto domu.   ") : QString();
}

QString TdlgImportOwnersCSV::Question() const
{
    return OwnersImportQuestion(FCounts);
}

void TdlgImportOwnersCSV::ShowWriteError(const TDbError &error)
{
    ShowFormatRefused(ConstraintMessage(error), DbErrorDetail(error));
}
