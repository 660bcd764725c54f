#pragma once
// TfrxStatement: the dialog of the printed statement "Vyúčtovanie": every
// statement or the one selected in the statements tab, the print date of
// the footer, and the look ("Nastavenia..."). In the preview a click on
// the coloured band or the association's name opens the colour dialog; the
// preview is then prepared again. The outline lists the owners only when
// every statement is printed.

#include "core/report/ReportDialog.h"
#include "db/tables/MeasureTypes.h"
#include "statements/reports/StatementReport.h"

class QRadioButton;
class TDatePicker;

class TfrxStatement : public TReportDialog {
    Q_OBJECT
public:
    // statementId: the statement selected in the tab (-1: none);
    // measureTypes: the tab's meter and parameter types.
    TfrxStatement(TReportMode mode, int32_t statementId, const std::vector<TMeasureTypeRec> &measureTypes,
                  QWidget *parent = nullptr);

    QRadioButton *rbtnAll, *rbtnSelected;
    TDatePicker *dtPrintDate;
    QPushButton *btnSetup;

    // The report as it is prepared now (for the tests and the benchmark).
    TPreparedReport Prepared();
    bool PreviewClicked(const QString &tag) override;

    // The look of the statements from the settings and the association's data.
    static TStatementPrintLook LookFromSettings(const QDate &printDate);
    // What the rows take from the settings and the association.
    static TStatementPrintOptions OptionsFromSettings();

protected:
    TPreparedReport PrepareReport() override;

private:
    void btnSetupClick();
    int32_t FStatementId;
    std::vector<TMeasureTypeRec> FMeasureTypes;
    TStatementPrintSet FPrints; // of the last report prepared
};
