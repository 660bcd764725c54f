#pragma once
// The look the tabs of receivables and liabilities share: their colours,
// the title strip above the list, the read-only total labels, the fitting
// of the partner and description columns and the shown totals.

#include "core/ui/TreeModel.h"
#include "receivables/documents/DocumentColumns.h"
#include "receivables/documents/DocumentPayments.h"

#include <QColor>
#include <functional>
#include <vector>

class QBoxLayout;
class QComboBox;
class QDialog;
class QPushButton;
class QLabel;
class QWidget;
class TTreeList;

// The colour lighter (steps > 0) or darker by luminance steps of 240.
QColor ShadedColor(const QColor &color, int steps);

QColor DocumentPaleRed();     // unpaid cells, an active filter bar
QColor DocumentPaymentBack(); // the amount column
QColor DocumentPaidBack();    // the paid column
QColor DocumentFirstColumnBack();
QColor DocumentGreyText();
QColor DocumentWarningText(); // the sorted caption, an active filter's text

// The painted strip with the list's title ("POHĽADÁVKY", "ZÁVÄZKY").
QLabel *DocumentTitleStrip(const QString &title);
// The list of documents, its header shown, without root decoration.
TTreeList *NewDocumentTree(QWidget *parent);
// A column of the list: amounts right and wide enough for 12 345 678,90 in
// the list's font, dates centred and 80 pixels wide, the rest left and 90 wide.
TTreeColumn DocumentColumn(const TTreeList &tree, const char *caption, TDocumentColumn shown);
// The tab's form: tool bar, filter bar, title strip, the list and the
// totals row below, one above the other.
void LayDocumentTab(QWidget *form, QWidget *toolBar, QWidget *filter, QWidget *title, QWidget *tree,
                    QBoxLayout *totals);
// A read-only total below the list.
QLabel *DocumentTotalLabel(const char *name);
// The three totals at YearStart in its currency's colour.
void ShowDocumentTotals(QLabel *total, QLabel *paid, QLabel *unpaid, const TDocumentTotals &totals,
                        const QWidget &colours);
// The width left by the other columns (and 21 pixels): 40 % to the partner,
// the rest to the description.
void FitDocumentColumns(TTreeList &tree, int partnerColumn, int descriptionColumn, int width);
// The filter bar above the list: the entry type, partner and a third
// combo (named thirdName) stretched side by side and "Zrušiť filter".
struct TDocumentFilterBar {
    QWidget *Bar;
    QComboBox *EntryType;
    QComboBox *Partner;
    QComboBox *Third;
    QPushButton *Cancel;
};
TDocumentFilterBar NewDocumentFilterBar(const char *thirdName);
// The filter bar's look: a combo off its first item shows its text in the
// warning colour, except while it has the focus; when any is off,
// "Zrušiť filter" is enabled and the bar coloured.
void ShowDocumentFilterLook(const std::vector<QComboBox *> &combos, QWidget *bar, QPushButton *cancel);
// Calls changed whenever one of the combos gains or loses the focus.
void WatchDocumentFilterFocus(const std::vector<QComboBox *> &combos, const std::function<void()> &changed);
// Sizes a picker hosting a tab: the caller's width, a height that leaves
// the tab hostHeight above the picker's buttons, never less than 550 × 300
// nor than the layout needs for the tab's buttons and totals, nor more than
// its screen holds, where it stays whole (GrowWithin).
void ResizeDocumentPicker(QDialog &picker, int hostWidth, int hostHeight, const QWidget &buttons);
// The background of a partner or remainder cell: pale red when nothing is
// paid, a shade lighter when partly paid; else the given colour.
template <class TDoc> QColor UnpaidCellBack(const TDoc &doc, const QColor &otherwise)
{
    if (doc.PaidAmount == NullAmount)
        return DocumentPaleRed();
    return IsDocumentPaid(doc) ? otherwise : ShadedColor(DocumentPaleRed(), 5);
}
