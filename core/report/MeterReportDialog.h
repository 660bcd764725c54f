#pragma once
// The base of the dialogs of the lists of the meters of one type: the
// period (one month, or a first and a last month of one year) above the
// meter type ("Typ merača") and whether each entrance starts a new page.

#include "core/report/ReportDialog.h"
#include "core/report/ReportPeriod.h"
#include "db/tables/MeasureTypes.h"

#include <vector>

class QComboBox;
class QLabel;
class TDatePicker;

class TMeterReportDialog : public TReportDialog, public TReportPeriodWidgets {
    Q_OBJECT
public:
    // The types are read, not kept; measureTypeId is the type chosen first
    // (the first type when it is none). The rest as TReportDialog's.
    TMeterReportDialog(TReportMode mode, const QString &title, const QString &settingKey, bool &setting,
                       const std::vector<TMeasureTypeRec> &measureTypes, int32_t measureTypeId,
                       QWidget *parent = nullptr);

    QLabel *lbMeasureType;
    QComboBox *cboxMeasureType;

protected:
    TReportPeriod *FPeriod;
};
