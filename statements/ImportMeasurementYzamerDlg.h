#pragma once
// TdlgImportMeasurementYzamer "Import stavov meračov": the export of the
// meter-reading device "YZAMER Metrix 200-wx" (readings/DeviceFile.h)
// imported as control readings of a meter type.

#include "statements/ImportMeasurementDlg.h"

class TdlgImportMeasurementYzamer : public TdlgImportMeasurement {
    Q_OBJECT
public:
    explicit TdlgImportMeasurementYzamer(QWidget *parent = nullptr);

protected:
    bool ReadReadings(const QString &path, const TSerialMatcher &meters, int year, TImportedReadings &file,
                      QString &reason) override;
};
