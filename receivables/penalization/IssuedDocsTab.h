#pragma once
// The base of the lists of issued reminders (TfrmReminders) and penalty
// notices (TfrmPenalties) that the penalization dialog hosts on its pages:
// the title strip, the type and owner filters (the owner filter keeps the
// owners with a document and the selected one), the list with its sort
// column (always ascending), Edit as a view of the document, Delete with
// its receivable in one unit of work, Preview and Print, "Zavrieť". The
// derived tab supplies its documents, columns and texts.

#include "core/ui/Tab.h"
#include "db/tables/Owners.h"
#include "db/tables/Persons.h"
#include "db/tables/Receivables.h"
#include "db/tables/Rooms.h"

#include <functional>
#include <unordered_map>

class QComboBox;
class QFrame;
class QLabel;
class TListHeader;

class TfrmIssuedDocsTab : public TfrmTab {
    Q_OBJECT
public:
    TfrmIssuedDocsTab(TNodeKind kind, const QString &title, QWidget *parent = nullptr);

    QLabel *PaintBox;
    QFrame *pnlFilter;
    QComboBox *cboxEntryType, *cboxOwner;
    QPushButton *btnFilterOff;
    QAction *actnPreview, *actnPrint;
    TTreeList *vst;
    TListHeader *Header;
    QWidget *pnlBottom; // the derived tab's lines below the list

    // Preview (true) or Print of the documents, the selected one's id or -1.
    std::function<void(bool preview, int32_t selectedId)> OnPrint;

    std::vector<TRoomRec> Rooms;
    std::vector<TOwnerRec> Owners;
    std::vector<TPersonRec> Persons;
    TReceivableList Receivables;

    int SortColumn() const { return FSortColumn; }
    void SetSortColumn(int column);

    void Activate() override;
    void Reload(int SelectId) override;
    void NewRecord() override {}
    void ShowRecord() override {}
    bool SaveRecord() override;
    void UpdateControls() override;
    bool ConfirmDelete() override;
    void DeleteRecord() override;

protected:
    const TNodeKind Kind;
    QString OwnerName(int32_t ownerId) const;
    QString OwnerText(int32_t ownerId) const;
    void UpdateFilterLook();

    // What the derived tab supplies.
    virtual void ReadDocuments() = 0;
    virtual size_t DocumentCount() const = 0;
    virtual int32_t DocumentId(int index) const = 0;
    virtual int32_t DocumentOwner(int index) const = 0;
    virtual bool IsListed(int index, int32_t ownerFilter, int typeFilter) const = 0;
    virtual std::vector<int> Ordered(const std::vector<int> &listed) const = 0;
    virtual void AfterRebuild(const std::vector<int> &) {}
    virtual TDateTime DocumentIssueDate(int index) const = 0;
    // The cell's own look (backgrounds of amounts, closing lines); the base
    // adds the shading of the sort column and the year separators.
    virtual void DocumentLook(int index, int column, TCellLook &look) const = 0;
    virtual void ShowDocument() = 0;
    // The refusal of the delete (empty when allowed), then the question.
    virtual QString DeleteRefusal() const = 0;
    virtual QString DeleteQuestionText() const = 0;
    virtual TReceivableRec DocumentReceivable() const = 0;
    virtual void DeleteDocument(TTransaction &tx) = 0;
    virtual bool IsSortColumn(int column) const { return column >= 0; }

private:
    void ListLook(int index, int column, TCellLook &look) const;
    void FilterOff();
    void TrimOwnerFilter();
    int FSortColumn = 0;
    std::vector<int> FShown;                // the listed documents in the rows' order
    std::unordered_map<int, size_t> FRowOf; // a document's row
};
