#pragma once
// TfrxStatements: the dialog of the report "Sumár vyúčtovaní" of the
// opened year's statements; its one choice is whether each entrance starts
// a new page.

#include "core/report/ReportDialog.h"
#include "statements/reports/StatementsReportRows.h"

class TfrxStatements : public TReportDialog {
    Q_OBJECT
public:
    explicit TfrxStatements(TReportMode mode, QWidget *parent = nullptr);

protected:
    TPreparedReport PrepareReport() override;

private:
    std::vector<TStatementsReportRow> FRows; // of the last report prepared
};
