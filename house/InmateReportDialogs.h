#pragma once
// The dialogs of the two inmates reports, TfrxInmates "Zoznam užívateľov"
// and TfrxInmateSummary "Sumár užívateľov" (TReportDialog): the month of
// the report (its first day is the report day), the print date and the
// report's settings, then the preview (print, PDF and spreadsheet export
// from there) or the print.

#include "core/report/ReportDialog.h"
#include "db/tables/Entries.h"
#include "db/tables/Inmates.h"
#include "db/tables/Owners.h"
#include "db/tables/Persons.h"
#include "db/tables/Rooms.h"

#include <vector>

class TDatePicker;

// The lists of the inmates tab; they stay the tab's.
struct TInmateLists {
    const std::vector<TEntryRec> &Entries;
    const std::vector<TRoomRec> &Rooms;
    const std::vector<TInmateRec> &Inmates;
    const std::vector<TPersonRec> &Persons;
};

class TInmateReportDlg : public TReportDialog {
    Q_OBJECT
public:
    TDatePicker *dtFromPeriod;              // "Za obdobie"
    TDatePicker *dtPrintDate;               // "Dátum tlače"
    QCheckBox *chkbxRelationship = nullptr; // the list only
    std::vector<TOwnerRec> Owners;          // read when the dialog is made

protected:
    TInmateReportDlg(bool summary, TReportMode mode, const TInmateLists &lists, QWidget *parent);
    // Stores "Zobraziť aj vzťah k vlastníkovi" as a setting and prepares the
    // report of the month.
    TPreparedReport PrepareReport() override;

private:
    bool FSummary;
    TInmateLists FLists;
};

class TfrxInmates : public TInmateReportDlg {
    Q_OBJECT
public:
    TfrxInmates(TReportMode mode, const TInmateLists &lists, QWidget *parent = nullptr)
        : TInmateReportDlg(false, mode, lists, parent)
    {
    }
};

class TfrxInmateSummary : public TInmateReportDlg {
    Q_OBJECT
public:
    TfrxInmateSummary(TReportMode mode, const TInmateLists &lists, QWidget *parent = nullptr)
        : TInmateReportDlg(true, mode, lists, parent)
    {
    }
};
