#pragma once
// TdlgImportMeasurementCSV "Import stavov meračov": the readings file
// (readings/ReadingsCsvFile.h) imported as control readings of a meter type.

#include "statements/ImportMeasurementDlg.h"

class TdlgImportMeasurementCSV : public TdlgImportMeasurement {
    Q_OBJECT
public:
    explicit TdlgImportMeasurementCSV(QWidget *parent = nullptr);

protected:
    bool ReadReadings(const QString &path, const TSerialMatcher &meters, int year, TImportedReadings &file,
                      QString &reason) override;
};
