/*
 * Lays out the period and the meter type in the report group box, on top of what TReportDialog
 * sets up. The constructor places the controls first, then finishes the layout, fills the types
 * and sets the focus.
 */
#include "core/report/MeterReportDialog.h"

#include "core/report/ReportPeriod.h"
#include "core/ui/ComboHelpers.h"
#include "core/ui/DatePicker.h"
#include "core/ui/FormGrid.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>

TMeterReportDialog::TMeterReportDialog(TReportMode mode, const QString &title, const QString &settingKey, bool &setting,
                                       const std::vector<TMeasureTypeRec> &measureTypes, int32_t measureTypeId,
                                       QWidget *parent)
    : TReportDialog(mode, title, settingKey, setting, parent)
{
    TFormGrid grid(grpbxReport);
    FPeriod = new TReportPeriod(grid, 0, this, *this);
    cboxMeasureType = grid.Combo("cboxMeasureType", QStringLiteral("Typ merača"), 1, 0, 3);
    // The grid makes the label along with the combo box, so it is fetched from there.
    lbMeasureType = grid.LabelOf(cboxMeasureType);
    grid.Layout()->setColumnStretch(4, 1);
    FinishLayout();
    FillMeasureTypeComboOfCategory2(cboxMeasureType, measureTypeId, measureTypes);
    dtFromPeriod->setFocus();
}
