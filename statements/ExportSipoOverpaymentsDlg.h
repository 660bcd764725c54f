#pragma once
// TdlgExportSipoOverpayments ("Preplatky cez SIPO"): the statements'
// overpayments as an IPZ file (statements/sipo/SipoOverpayments.h), with the
// number of reported ownerships and the sum returned.

#include "core/ui/SipoExportDlg.h"
#include "statements/sipo/SipoOverpayments.h"

class QLabel;

class TdlgExportSipoOverpayments : public TSipoExportDialog {
    Q_OBJECT
public:
    explicit TdlgExportSipoOverpayments(TSipoOverpaymentLists lists, QWidget *parent = nullptr);

    QLabel *lbOverpaymentsCount;
    QLabel *lbOverpaymentsSum;

protected:
    std::optional<TIpzFile> MakeFile(const QString &ecf, const QString &ecs, const QDate &written) override;

private:
    TSipoOverpaymentLists FLists;
};

// Opens the dialog over the statements with the lists of the database.
void ShowSipoOverpaymentsExport(QWidget *parent);
