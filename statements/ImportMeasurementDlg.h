#pragma once
// The base of the reading imports "Import stavov meračov": the meter type
// to import into ("Importovať do"), the file and its format. "Importovať"
// keeps the meter type and the file's folder as the settings
// ImportMeasureType and ImportMeasurementDir, reads the file with the
// dialog's reader, writes its readings as control readings of the type in
// one unit of work (ImportMeasurementRun.h), asking before a stored
// reading of another value is replaced, and commits after the user agrees
// with the counts; the dialog then closes with OK. Anything else leaves
// the database as it was and the dialog open.

#include "core/ui/ImportCsvDlg.h"
#include "statements/ImportMeasurementRun.h"

class TdlgImportMeasurement : public TImportCsvDlg {
    Q_OBJECT
public:
    QComboBox *cboxMeasureType;
    QLabel *lbMeasureType;

protected:
    // formatName: the single item of "Formát súboru".
    TdlgImportMeasurement(const QString &objectName, const QString &formatName, QWidget *parent);

    // The dialog's reader: the file's readings of the meters.
    virtual bool ReadReadings(const QString &path, const TSerialMatcher &meters, int year, TImportedReadings &file,
                              QString &reason) = 0;

    bool CheckChoices() override;
    QString SelectFolder() const override;
    bool ReadFile(const QString &path, QString &reason) override;
    TUnendedLine UnendedLine() const override { return FFile.Unended; }
    bool WriteFile(TTransaction &tx, QString &reason) override;
    QString NothingImported() const override;
    QString Question() const override;
    void showEvent(QShowEvent *event) override;

private:
    TReplaceAnswer AskReplace(const QString &question);

    TReadingsImportLists FLists;
    TImportedReadings FFile;
    TReadingsImportCounts FCounts;
};
