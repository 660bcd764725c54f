#pragma once
// The texts of an owner's penalty detail: the debt list (a debt's paid and
// unpaid amounts and its penalty) and the computation of one debt line by
// line, in its basic view or, for a debt charged its minimum, the minimum
// view; the headings of the count and amount columns follow the method and
// the periodicity of the shown view.

#include "receivables/penalization/engine/PenalRow.h"
#include "receivables/penalization/engine/PenalSettings.h"

#include <QString>

// Which numbers of a time-line row a view shows.
struct TPenalView {
    bool Minimum = false; // the minimum view, else the basic one
};

// The view shown for a debt: its minimum when it is charged one and the
// basic view is not held.
TPenalView ShownView(const TPenalRow &debt, bool showBasic);

// "Počet dní" / "Počet mesiacov" and "Denné penále" / "Jednoráz. penále" /
// "Mesačné penále".
struct TComputationHeadings {
    QString Count;
    QString PerPeriod;
};
TComputationHeadings ComputationHeadings(int method, int periodicity);
// The method and periodicity of the debt's kind in the view.
TComputationHeadings ComputationHeadingsFor(const TPenalRow &debt, TPenalView view, const TPenalSettings &settings);

// The computation list's columns.
enum TComputationColumn {
    ccDueDate,
    ccDebtAmount,
    ccPayment,
    ccPaymentDate,
    ccOpenAmount,
    ccCount,
    ccRate,
    ccPerPeriod,
    ccPenalty
};
// A time-line row's text in a column.
QString ComputationRowText(const TPenalRow &row, TPenalView view, int column);
// The debt's sum of penalties, of minimums where a row uses its minimum
// when showMinimum.
double DebtTotal(int32_t debtId, const TPenalRows &rows, bool showMinimum);
// The total row: its "Omeškaná suma" label and "Penále" text.
QString ComputationTotalLabel(const TPenalRow &debt, bool showBasic);
QString ComputationTotalText(const TPenalRow &debt, const TPenalRows &rows, bool showBasic);
// The debt list's "Penále" of a debt.
QString DebtPenaltyText(const TPenalRow &debt, const TPenalRows &rows);
