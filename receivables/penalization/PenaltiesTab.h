#pragma once
// TfrmPenalties: every penalty notice of the open database, issued or
// forgiven, on the page "Penále" of the penalization dialog, with the
// totals of both; viewed in TdlgPenalty; the latest notice of an owner
// deleted with its penalty receivable.

#include "receivables/penalization/IssuedDocsTab.h"

#include "db/tables/Reminders.h"

class TfrmPenalties : public TfrmIssuedDocsTab {
    Q_OBJECT
public:
    explicit TfrmPenalties(QWidget *parent = nullptr);

    std::vector<TPenaltyRec> Penalties;
    TPenaltyRec CurrentPenalty;
    TReceivableRec PenaltyReceivable;
    QLabel *pnlPenaltyTitle, *pnlPenalty;
    QLabel *pnlForgivenPenaltyTitle, *pnlForgivenPenalty;

    void LoadRecord() override;

protected:
    void ReadDocuments() override;
    size_t DocumentCount() const override { return Penalties.size(); }
    int32_t DocumentId(int index) const override { return Penalties[static_cast<size_t>(index)].PenaltyId; }
    int32_t DocumentOwner(int index) const override { return Penalties[static_cast<size_t>(index)].OwnerId; }
    bool IsListed(int index, int32_t ownerFilter, int typeFilter) const override;
    std::vector<int> Ordered(const std::vector<int> &listed) const override;
    void AfterRebuild(const std::vector<int> &listed) override;
    TDateTime DocumentIssueDate(int index) const override { return Penalties[static_cast<size_t>(index)].IssueDate; }
    void DocumentLook(int index, int column, TCellLook &look) const override;
    void ShowDocument() override;
    QString DeleteRefusal() const override;
    QString DeleteQuestionText() const override;
    TReceivableRec DocumentReceivable() const override { return PenaltyReceivable; }
    void DeleteDocument(TTransaction &tx) override;

private:
    QString CellText(const TPenaltyRec &notice, int column) const;
};
