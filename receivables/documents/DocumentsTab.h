#pragma once
// The tab of liabilities or of receivables, of either bookkeeping mode, by
// its document kind. It lists the documents with what the book entries
// paid of each, filters them by type, partner and a third filter, shows
// the totals, sorts by a clicked column and opens the document's dialog for
// New, Copy and Edit; all editing happens there. The tab deletes and
// re-sorts the documents by date itself.
//
// TDocumentsTab holds the widgets and their wiring; TDocumentsTabOf the
// list of one record type, its rows, texts and looks; the liabilities' and
// the receivables' tabs what they read, their dialog, book and renumbering.

#include "core/report/ReportDialog.h"
#include "core/rules/renumbering/Renumbering.h"
#include "core/state/DbSettings.h"
#include "core/state/OpenedYear.h"
#include "core/ui/Tab.h"
#include "db/DbError.h"
#include "db/tables/Accounts.h"
#include "db/tables/Partners.h"
#include "receivables/documents/DocumentList.h"
#include "receivables/documents/DocumentTabLook.h"

#include <QPalette>
#include <set>

class QComboBox;
class QLabel;
class QMenu;
class QPushButton;
class QToolButton;
class TListHeader;

class TDocumentsTab : public TfrmTab {
    Q_OBJECT
public:
    // partners: the subclass's list the partner filter and the cells name.
    TDocumentsTab(const TDocumentKind &kind, std::vector<TPartnerRec> &partners, QWidget *parent);

    const TDocumentKind &Kind;
    const TDocumentColumns &Columns;
    TTreeList *vst;
    TListHeader *Header;
    QComboBox *cboxEntryType, *cboxPartner;
    QComboBox *cboxThird; // the services of liabilities, the owners of receivables
    QPushButton *btnCancelFilter, *btnPartners;
    QPushButton *btnNewInvoice = nullptr, *btnNewOther = nullptr; // double entry
    QAction *actnCopy, *actnPreview, *actnPrint, *actnSortByDate;
    QAction *actnNewInvoice = nullptr, *actnNewOther = nullptr; // double entry
    QMenu *popupNew = nullptr;                                  // double entry: the two kinds of a new document
    QMenu *popupVst;
    QToolButton *tbtnFunctions;
    QLabel *lbTitle, *lbTotal, *lbPaid, *lbUnpaid;
    QWidget *pnlFilter;

    std::vector<TAccountPlanRec> AccountPlans; // double entry: the posting hint
    TDocumentTotals Totals;
    // Off in the picker, which hosts the tab without its re-sorting.
    bool SortByDateAllowed = true;
    // The day the overdue filter compares with and the new documents' dates
    // start from: today when the tab was made (TodayDate).
    const TDateTime Today;

    void Activate() override;
    void Reload(int SelectId) override;
    void NewRecord() override { PrepareNew(0); }
    void ShowRecord() override {}
    bool SaveRecord() override;
    void DeleteRecord() override;
    void UpdateControls() override;

    void RefreshTotals();
    void SortBy(int column);
    void NewDocument(int32_t voucherTypeId);
    void CopyDocument();
    void EditDocument();
    void SortByDate();
    void CancelFilter();
    // The book of the listed filters, previewed or printed.
    void OpenReport(TReportMode mode);
    // The width of the list left by the other columns (and 21 pixels): 40 %
    // to the partner, the rest to the description.
    void FitColumns(int width);
    TDocumentFilter Filter() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    int SortColumn() const { return FSortColumn; }
    bool HasLineBelow(int index) const { return FLineBelow.count(index) > 0; }
    // The partners read again, the filter refilled keeping its choice.
    void FillPartnerFilter();

    // Activate: what the documents name, and the third filter's items.
    virtual void ReadLists() = 0;
    // Reload: the documents and the entries paying them.
    virtual void ReadDocuments() = 0;
    virtual TDocumentListing ListRows() const = 0;
    virtual bool HasDocuments() const = 0;
    virtual int32_t RowId(int index) const = 0;
    virtual QString CellText(int index, int column) const = 0;
    virtual void CellLook(int index, int column, TCellLook &look) const = 0;
    virtual TDocumentActions Actions() const = 0;
    // The edit record: a new document of the voucher type, a copy of the
    // selected one (false: none selected); its id.
    virtual void PrepareNew(int32_t voucherTypeId) = 0;
    virtual bool PrepareCopy() = 0;
    virtual int32_t EditedId() const = 0;
    // The edit record in the dialog; true when it stored it.
    virtual bool EditInDialog() = 0;
    virtual void DeleteSelected(TTransaction &tx) = 0;
    virtual TRenumbered RenumberByDate(TTransaction &tx) = 0;
    virtual void ShowReport(TReportMode mode, const QStringList &filterTexts) = 0;

private:
    // The rows of the filter as read, in the sort order.
    void ShowRows(int SelectId);
    void OpenDialog();
    void UpdateFilterLook();
    void FilterChosen(QComboBox *combo);
    std::vector<TPartnerRec> &FPartners;
    int FSortColumn = 0;
    std::set<int> FLineBelow; // list positions with a separator under their row
};

// The cell's look: the paid state's, amounts' and sort column's colours,
// the grey of a document of another year, the vertical lines and the
// separators, the hints.
struct TDocumentCellState {
    const TDocumentKind &Kind;
    int Column;
    int SortColumn;
    bool LineBelow;
    const QPalette &Palette;
};
struct TDocumentFacts {
    int32_t VoucherTypeId;
    TDateTime IssueDate;
    TDateTime FromPeriod;
    QColor UnpaidBack; // of the partner's and the remainder's cells
};
void SetDocumentCellLook(const TDocumentCellState &cell, const TDocumentFacts &doc, TCellLook &look);
template <class TDoc> void SetDocumentCellLook(const TDocumentCellState &cell, const TDoc &doc, TCellLook &look)
{
    SetDocumentCellLook(
        cell, {doc.VoucherTypeId, doc.IssueDate, doc.FromPeriod, UnpaidCellBack(doc, cell.Palette.base().color())},
        look);
}

// The hooks that the tab of one record type overrides.
#define HABITRA_DOCUMENTS_TAB_HOOKS(TDoc)                                                                              \
    void ReadLists() override;                                                                                         \
    void ReadDocuments() override;                                                                                     \
    QString PartnerText(const TDoc &doc) const override;                                                               \
    QString PostingHint(const TDoc &doc) const override;                                                               \
    TDoc NewOf(int32_t voucherTypeId) const override;                                                                  \
    TDoc CopyOf(const TDoc &doc) const override;                                                                       \
    bool EditInDialog() override;                                                                                      \
    TRenumbered RenumberByDate(TTransaction &tx) override;                                                             \
    void ShowReport(TReportMode mode, const QStringList &filterTexts) override;

template <class TDoc> class TDocumentsTabOf : public TDocumentsTab {
public:
    const std::vector<TDoc> &Documents() const { return FDocuments; }

protected:
    TDocumentsTabOf(const TDocumentKind &kind, std::vector<TDoc> &documents, std::vector<TPartnerRec> &partners,
                    QWidget *parent)
        : TDocumentsTab(kind, partners, parent), FDocuments(documents)
    {
    }

    TDoc Edited; // the edit record

    virtual QString PartnerText(const TDoc &doc) const = 0;
    // Double entry: the postings of the document as the hint over its description.
    virtual QString PostingHint(const TDoc &doc) const = 0;
    virtual TDoc NewOf(int32_t voucherTypeId) const = 0;
    virtual TDoc CopyOf(const TDoc &doc) const = 0;

    const TDoc *Selected() const
    {
        if (SelectedKey.Kind != Kind.NodeKind || vst->Selected() == NoNode)
            return nullptr;
        return &FDocuments[SelectedKey.Index];
    }
    void LoadRecord() override { Edited = CurrentKind == Kind.NodeKind ? FDocuments[SelectedKey.Index] : TDoc{}; }
    void PrepareNew(int32_t voucherTypeId) override
    {
        Edited = NewOf(voucherTypeId);
        CurrentKind = Kind.NodeKind;
    }
    bool PrepareCopy() override
    {
        const TDoc *doc = Selected();
        if (!doc)
            return false;
        CurrentKind = Kind.NodeKind;
        Edited = CopyOf(*doc);
        return true;
    }
    int32_t EditedId() const override { return DocumentId(Edited); }
    bool HasDocuments() const override { return !FDocuments.empty(); }
    int32_t RowId(int index) const override { return DocumentId(FDocuments[index]); }
    TDocumentListing ListRows() const override
    {
        return ListSortedDocuments<TDoc>(FDocuments, Filter(), Today, Columns.Shown[SortColumn()], Kind, Partner());
    }
    QString CellText(int index, int column) const override
    {
        return DocumentCellText<TDoc>(FDocuments[index], Columns.Shown[column], Kind, Partner());
    }
    void CellLook(int index, int column, TCellLook &look) const override
    {
        const TDoc &doc = FDocuments[index];
        SetDocumentCellLook({Kind, column, SortColumn(), HasLineBelow(index), palette()}, doc, look);
        const TDocumentColumn shown = Columns.Shown[column];
        if (shown == TDocumentColumn::Description && Kind.InDoubleEntry())
            look.Hint = PostingHint(doc);
        else if (shown == TDocumentColumn::Payment)
            look.Hint = DocumentSumHint(doc, Kind, FDocuments);
    }
    TDocumentActions Actions() const override
    {
        return DocumentActionsFor(Selected(), IsLockedYear, DbSettings.IsFirstYear);
    }
    void DeleteSelected(TTransaction &tx) override { DeleteDocument(&tx, FDocuments[SelectedKey.Index]); }

private:
    TPartnerText<TDoc> Partner() const
    {
        return [this](const TDoc &doc) { return PartnerText(doc); };
    }
    std::vector<TDoc> &FDocuments;
};

// The tab of one document kind, a class of its own for each kind (the
// panel hosts both modes' tabs side by side).
template <class TTab, const TDocumentKind &(*KindOf)()> class TDocumentsTabOfKind : public TTab {
public:
    explicit TDocumentsTabOfKind(QWidget *parent = nullptr) : TTab(KindOf(), parent) {}
};
