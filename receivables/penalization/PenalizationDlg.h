#pragma once
// TdlgPenalization "Upomienky a penalizácia": every owner's unpaid amount
// and possible penalty at a calculation date, on the page "Penalizácia";
// from there the user issues reminders and penalty notices, forgives a
// penalty, and views or deletes issued documents. The pages "Upomienky"
// and "Penále" host the lists of the issued documents. The work on the
// database is TPenalizationSession's; the dialog shows it and asks.

#include "core/base/NodeData.h"
#include "receivables/penalization/PenalizationSession.h"

#include <QDialog>
#include <functional>
#include <unordered_set>

class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class TDatePicker;
class TPageControl;
class TTreeList;
class TfrmPenalties;
class TfrmReminders;
struct TPenalListRow;

class TdlgPenalization : public QDialog {
    Q_OBJECT
public:
    explicit TdlgPenalization(QWidget *parent = nullptr);
    ~TdlgPenalization() override;

    TPageControl *pgcPages;
    QWidget *tsPenalization, *tsReminders, *tsPenalties;
    QLabel *lbTitle;
    QLabel *lbCalcToDate;
    TDatePicker *dtCalcToDate;
    QFrame *pnlCalcFromBegin;
    QCheckBox *chkbxCalcFromBegin; // "Za celé obdobie"
    QCheckBox *chkbxCalcFromDate;  // "Od"
    TDatePicker *dtCalcFromDate;
    QFrame *pnlFilter;
    QComboBox *cboxEntryType, *cboxOwner;
    QPushButton *btnFilterOff;
    QFrame *pnlInvalidInputData;
    TTreeList *vst;
    QGroupBox *grpbxReminder, *grpbxPenalty;
    QPushButton *btnNewReminder, *btnNewPenalty, *btnNewForgivenPenalty;
    QAction *actnNewReminder, *actnNewPenalty, *actnNewForgivenPenalty;
    QAction *actnNew, *actnEdit, *actnDelete, *actnPreview, *actnPrint;
    QMenu *mnuPrint;
    QAction *actnPrintReminder, *actnPrintPenalty;
    QPushButton *btnSetup, *btnClose;
    // The lists of the pages "Upomienky" and "Penále", activated when shown.
    TfrmReminders *frmReminders;
    TfrmPenalties *frmPenalties;

    // The day of the defaults (the first calculation date, the issue dates):
    // today when the dialog was made (TodayDate).
    const TDateTime Today;
    // The hook of the prints of reminders and penalty notices (preview
    // true for "Náhľad"; the selected row's key).
    std::function<void(bool reminder, bool preview, const TNodeData &selected)> OnPrint;

    TPenalizationSession &Session() { return FSession; }
    const TPenalizationSession &Session() const { return FSession; }
    TDateTime CalcToDate() const { return FSession.Run.CalcToDate; }
    // The sums of the ticked owners shown on the house row.
    double TickedUnpaid() const;
    double TickedPenalty() const;

    // The run at the dialog's dates and the tree built from it (reselect:
    // 0 the selected row, -2 the selected row without focusing the tree,
    // -3 its neighbour).
    void ComputeAll();
    void BuildTree(int reselect);
    void RecomputeAfterOwnerChange();
    void UpdateControls();
    void SelectDocument(TNodeKind kind, int32_t id);

    void NewReminder();
    void IssuePenalty(bool forgiven);
    void EditSelected();
    void DeleteSelected();
    void OpenSetup();

    // Widens the dialog, within the available area (of the screen when it
    // is first shown and whenever the list shows longer texts), until the
    // list shows every column whole, its names too as far as the area
    // allows (GrowToShowWhole).
    void FitToColumns(const QRect &available);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void BuildPenalizationPage();
    void CalcToDateEdited();
    void CalcFromChanged();
    void FilterChanged();
    void FilterOff();
    void UpdateFilterLook();
    void PageShown(int index);
    void PopupPrintMenu(QAction *action);
    QString CellText(const TNodeData &data, int column) const;
    bool EnsureSelectedOwner(int32_t &ownerId) const;
    const TPenalListRow *SelectedRow() const;
    // Shows the document's dialog and, when accepted, issues the document and
    // selects it.
    void IssueDocument(QDialog &dialog, TNodeKind kind, const std::function<int32_t()> &issue);
    // Shows the refusal if there is one, otherwise asks the question.
    bool ConfirmDelete(const QString &refusal, const std::function<QString()> &question);

    TPenalizationSession FSession;
    std::vector<TPenalListRow> FRows;
    std::unordered_set<int32_t> FUnticked;
    bool FLoaded = false;
    bool FSettingDates = false;
};

// Opens the dialog over the parent (the panel's "Penalizácia", the
// receivables' and liabilities' "Upomienky a penalizácia...").
void ExecutePenalization(QWidget *parent);
