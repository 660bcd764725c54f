#pragma once
// TfrxRooms: the dialog of the report "Zoznam priestorov": the month, the
// room parameters to show (the first six ticked) and whether each entrance
// starts a new page.

#include "core/report/ReportDialog.h"
#include "house/reports/RoomsReportRows.h"

class QLabel;
class TDatePicker;
class TTreeList;

class TfrxRooms : public TReportDialog {
    Q_OBJECT
public:
    // The lists are the rooms tab's; they are read, not kept.
    TfrxRooms(TReportMode mode, const TRoomsReportSource &source, QWidget *parent = nullptr);

    QLabel *lbFromPeriod, *lbRoomParams;
    TDatePicker *dtFromPeriod;
    TTreeList *vstRoomParams; // one ticked row per parameter type

    // The ticked parameter types from the top.
    std::vector<int32_t> TickedParamTypeIds() const;

protected:
    TPreparedReport PrepareReport() override;

private:
    TRoomsReportSource FSource;
    TRoomReportData FData; // the rows of the last report prepared
};
