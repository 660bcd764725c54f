#pragma once
// TdlgImportPartners "Import partnerov": the partners of another database of
// the installation ("Z databázy": every database but the open one) copied
// into the open database, a partner of an existing name kept, replaced or
// compared ("Pri duplicitnom partnerovi"). Closes with OK after a committed
// import; stays open after a refusal, a message or a declined question.

#include "core/base/DatabaseInfo.h"
#include "db/tables/Partners.h"

#include <QDialog>
#include <vector>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

class TdlgImportPartners : public QDialog {
    Q_OBJECT
public:
    // partners: the register's list, compared by name; kept by the caller.
    TdlgImportPartners(const std::vector<TPartnerRec> &partners, QWidget *parent = nullptr);

    QGroupBox *grpbxImport;
    QLabel *lbDatabase, *lbDuplicates;
    QComboBox *cboxDatabase;
    QComboBox *cboxDuplicates; // items carry the codes of TDuplicatePolicy
    QPushButton *btnImport, *btnClose;

    // The databases offered, in the order of the items.
    const std::vector<TDatabaseInfo> &Sources() const { return FSources; }

    void btnImportClick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    const std::vector<TPartnerRec> &FPartners;
    std::vector<TDatabaseInfo> FSources;
};
