/*
 * Joins the reader of the meter-reading device's export to the shared import dialog, which calls
 * ReadReadings while reading the file and does the checking and writing itself.
 */
#include "statements/ImportMeasurementYzamerDlg.h"

#include "statements/readings/DeviceFile.h"

TdlgImportMeasurementYzamer::TdlgImportMeasurementYzamer(QWidget *parent)
    : TdlgImportMeasurement(QStringLiteral("dlgImportMeasurementYzamer"), QStringLiteral("YZAMER Metrix 200-wx"),
                            parent)
{
}

bool TdlgImportMeasurementYzamer::ReadReadings(const QString &path, const TSerialMatcher &meters, int year,
                                               TImportedReadings &file, QString &reason)
{
    return ReadDeviceFile(path, meters, year, file, reason, EncodingChoice());
}
