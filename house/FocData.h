#pragma once
// TfrmFocData: the tab "Základné údaje" of the house module: the association's
// row of Foc, its authorised person (Proxy), the SIPO flag and the buttons of
// the logo and the stamp pictures. No tree, no New or Delete: the user types
// and presses OK or Cancel; a locked year does not stop it.

#include "core/ui/RecordForm.h"
#include "core/ui/Tab.h"
#include "db/tables/Foc.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TfrmFocData : public TfrmTab {
    Q_OBJECT
public:
    explicit TfrmFocData(QWidget *parent = nullptr);

    QGroupBox *grpbxFocData;
    QLabel *lbFocName;
    QLineEdit *edFocName, *edFocStreet, *edFocStreetNr, *edFocCity, *edFocZip, *edFocICO, *edFocDIC;
    QLineEdit *edFocPhonePrefix, *edFocPhone, *edFocFaxPrefix, *edFocFax, *edFocMobilePrefix, *edFocMobile;
    QLineEdit *edFocEmail;
    QPushButton *btnLogo;
    QCheckBox *chkbxSipo;

    QGroupBox *grpbxProxyData;
    QLabel *lbProxyLastName;
    QLineEdit *edProxyLastName, *edProxyFirstName, *edProxyTitle, *edProxyStreet, *edProxyStreetNr;
    QLineEdit *edProxyCity, *edProxyZip, *edProxyFocRelationship;
    QLineEdit *edProxyPhonePrefix, *edProxyPhone, *edProxyFaxPrefix, *edProxyFax;
    QPushButton *btnStamp;

    TFocRec Foc;
    TProxyRec Proxy;

    void Reload(int SelectId) override;
    void LoadRecord() override;
    void NewRecord() override {}
    void ShowRecord() override;
    void FocusForEdit() override {}
    void EndEdit() override;
    bool SaveRecord() override;
    void DeleteRecord() override {}

    void btnLogoClick();
    void btnStampClick();

private:
    void BuildFocData();
    void BuildProxyData();
    TRecordForm<TFocRec> FFocForm{this};
    TRecordForm<TProxyRec> FProxyForm{this};
};
