#pragma once
// TfrxReceivables "Kniha pohľadávok": the dialog of the book of receivables
// of either bookkeeping mode, opened by the receivables tab's Preview and
// Print with its lists and filters: the period (the opened year by
// default) and whether payments after it count.

#include "core/report/ReportDialog.h"
#include "receivables/documents/DocumentList.h"
#include "receivables/receivables/ReceivableRules.h"

class QCheckBox;
class TReportPeriod;

struct TReceivablesReportInput {
    const TReceivableLists *Lists; // the tab's, its receivables in list order with their paid amounts
    TDocumentFilter Filter;
    QStringList FilterTexts; // the texts of the filter combos not on their first item
    TDateTime Today;
};

class TfrxReceivables : public TReportDialog {
    Q_OBJECT
public:
    TfrxReceivables(TReportMode mode, const TDocumentKind &receivableKind, const TReceivablesReportInput &input,
                    QWidget *parent = nullptr);

    TReportPeriod *Period;
    QCheckBox *chkbxIncludeLater;

    // "Typ  -  Partner", with the caption of the later payments on a line of its own.
    QString FilterText() const;

protected:
    TPreparedReport PrepareReport() override;

private:
    const TDocumentKind &FKind;
    TReceivablesReportInput FInput;
};
