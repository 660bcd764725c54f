/*
 * Joins the reader of CSV readings to the shared import dialog, whose ReadFile calls ReadReadings;
 * the encoding is the one chosen in the dialog.
 */
#include "statements/ImportMeasurementCsvDlg.h"

#include "statements/readings/ReadingsCsvFile.h"

TdlgImportMeasurementCSV::TdlgImportMeasurementCSV(QWidget *parent)
    : TdlgImportMeasurement(QStringLiteral("dlgImportMeasurementCSV"), QStringLiteral("CSV"), parent)
{
}

bool TdlgImportMeasurementCSV::ReadReadings(const QString &path, const TSerialMatcher &meters, int year,
                                            TImportedReadings &file, QString &reason)
{
    return ReadReadingsCsvFile(path, meters, year, file, reason, EncodingChoice());
}
