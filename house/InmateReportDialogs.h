#pragma once
// The dialogs of the two inmates reports, TfrxInmates "Zoznam užívateľov"
// and TfrxInmateSummary "Sumár užívateľov": the month of the report (its
// first day is the report day), the print date and the report's settings,
// then the preview (print, PDF and spreadsheet export from there) or the
// print.

#include "db/tables/Entries.h"
#include "db/tables/Inmates.h"
#include "db/tables/Owners.h"
#include "db/tables/Persons.h"
#include "db/tables/Rooms.h"

#include <QDialog>
#include <vector>

class QCheckBox;
class QGroupBox;
class QPushButton;
class TDatePicker;
struct TPreparedReport;

// The lists of the inmates tab; they stay the tab's.
struct TInmateLists {
    const std::vector<TEntryRec> &Entries;
    const std::vector<TRoomRec> &Rooms;
    const std::vector<TInmateRec> &Inmates;
    const std::vector<TPersonRec> &Persons;
};

class TInmateReportDlg : public QDialog {
    Q_OBJECT
public:
    QGroupBox *grpbxReport;
    TDatePicker *dtFromPeriod; // "Za obdobie"
    TDatePicker *dtPrintDate;  // "Dátum tlače"
    QCheckBox *chkbxEntryOnNewPage;
    QCheckBox *chkbxRelationship = nullptr; // the list only
    QPushButton *btnPreview, *btnPrint, *btnCancel;
    std::vector<TOwnerRec> Owners; // read when the dialog is shown

    // Stores the choices as settings and prepares the report of the month.
    TPreparedReport PrepareReport();
    void btnPreviewClick();
    void btnPrintClick();

protected:
    TInmateReportDlg(bool summary, bool preview, const TInmateLists &lists, QWidget *parent);
    void showEvent(QShowEvent *event) override;

private:
    void FormShow();

    bool FSummary;
    bool FPreview;
    TInmateLists FLists;
};

class TfrxInmates : public TInmateReportDlg {
    Q_OBJECT
public:
    TfrxInmates(bool preview, const TInmateLists &lists, QWidget *parent = nullptr)
        : TInmateReportDlg(false, preview, lists, parent)
    {
    }
};

class TfrxInmateSummary : public TInmateReportDlg {
    Q_OBJECT
public:
    TfrxInmateSummary(bool preview, const TInmateLists &lists, QWidget *parent = nullptr)
        : TInmateReportDlg(true, preview, lists, parent)
    {
    }
};
