#pragma once
// TfrxAccounts: the dialog of the printed chart of accounts, with the
// choice "Zobraziť aj účtové triedy a skupiny".

#include "core/report/ReportDialog.h"
#include "db/tables/Accounts.h"

#include <vector>

class QCheckBox;

class TfrxAccounts : public TReportDialog {
    Q_OBJECT
public:
    // The accounts are the chart dialog's; they are read, not kept.
    TfrxAccounts(TReportMode mode, const std::vector<TAccountRec> &accounts, QWidget *parent = nullptr);

    QCheckBox *chkbxAccountClasses;

protected:
    TPreparedReport PrepareReport() override;

private:
    std::vector<TAccountRec> FAccounts;
};
