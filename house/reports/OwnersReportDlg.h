#pragma once
// TfrxOwners: the dialog of the owners report: the kind by its title (its
// settings in TdlgOwnersSetup, "Nastavenia..."), the period (one month, or
// a first and a last month of one year), the print date and whether each
// entrance starts a new page.

#include "core/report/ReportDialog.h"
#include "core/report/ReportPeriod.h"
#include "house/reports/OwnersReportRows.h"

class QComboBox;
class QLabel;
class TDatePicker;

class TfrxOwners : public TReportDialog, public TReportPeriodWidgets {
    Q_OBJECT
public:
    explicit TfrxOwners(TReportMode mode, QWidget *parent = nullptr);

    QLabel *lbTitle, *lbPrintDate;
    QComboBox *cboxTitle;
    QPushButton *btnSetup;
    TDatePicker *dtPrintDate;

    // The kind of the selected title, 1 to 4.
    int SelectedKind() const;
    // The settings of the selected kind; after OK the titles again, the same
    // kind selected.
    void btnSetupClick();

protected:
    TPreparedReport PrepareReport() override;
    void showEvent(QShowEvent *event) override;

private:
    // The four titles, each carrying its kind; the kind selected.
    void FillTitles(int kind);

    TReportPeriod *FPeriod;
    std::vector<TOwnersReportRow> FRows; // the rows of the last report prepared
};
