#pragma once
// TfrmReminders: every reminder issued in the open database, on the page
// "Upomienky" of the penalization dialog: the date, owner, level,
// calculation date, debt, penalty, total and fee of each; viewed in
// TdlgReminder, deleted with its fee receivable.

#include "receivables/penalization/IssuedDocsTab.h"

#include "db/tables/Reminders.h"

class TfrmReminders : public TfrmIssuedDocsTab {
    Q_OBJECT
public:
    explicit TfrmReminders(QWidget *parent = nullptr);

    std::vector<TReminderRec> Reminders;
    TReminderRec CurrentReminder;
    TReceivableRec FeeReceivable;

    void LoadRecord() override;

protected:
    void ReadDocuments() override;
    size_t DocumentCount() const override { return Reminders.size(); }
    int32_t DocumentId(int index) const override { return Reminders[static_cast<size_t>(index)].ReminderId; }
    int32_t DocumentOwner(int index) const override { return Reminders[static_cast<size_t>(index)].OwnerId; }
    bool IsListed(int index, int32_t ownerFilter, int typeFilter) const override;
    std::vector<int> Ordered(const std::vector<int> &listed) const override;
    TDateTime DocumentIssueDate(int index) const override { return Reminders[static_cast<size_t>(index)].IssueDate; }
    void DocumentLook(int index, int column, TCellLook &look) const override;
    void ShowDocument() override;
    QString DeleteRefusal() const override;
    QString DeleteQuestionText() const override;
    TReceivableRec DocumentReceivable() const override { return FeeReceivable; }
    void DeleteDocument(TTransaction &tx) override;
    bool IsSortColumn(int column) const override;

private:
    QString CellText(const TReminderRec &reminder, int column) const;
};
