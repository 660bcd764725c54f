#pragma once
// TdlgComparePartners "Duplicitný partner": the partner of the open database
// beside the imported partner of the same name, line by line, for the user
// to keep the one ("&Ponechať") or take the other ("&Nahradiť"), each with
// "Všetky" for every later duplicate of the run, or to abandon the import
// ("Zrušiť", Escape or the title bar).

#include "db/tables/Partners.h"
#include "receivables/partners/PartnerImport.h"

#include <QDialog>

class QCheckBox;
class QGroupBox;
class QPlainTextEdit;
class QPushButton;

class TdlgComparePartners : public QDialog {
    Q_OBJECT
public:
    TdlgComparePartners(const TPartnerRec &existing, const TPartnerRec &imported, QWidget *parent = nullptr);

    QGroupBox *grpbxCompare;
    QPlainTextEdit *memOriginal;
    QPlainTextEdit *memImported;
    QPushButton *btnIgnore;
    QPushButton *btnReplace;
    QPushButton *btnCancel;
    QCheckBox *chkbxAllIgnore;
    QCheckBox *chkbxAllReplace;

    // The user's answer once the dialog has closed; Cancel until then.
    TDuplicateAnswer Answer() const { return FAnswer; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void Decide(TDuplicateChoice choice, const QCheckBox *forAll);

    TDuplicateAnswer FAnswer;
};

// Shows the dialog modally and gives the answer.
TDuplicateAnswer AskDuplicatePartner(QWidget *parent, const TPartnerRec &existing, const TPartnerRec &imported);
