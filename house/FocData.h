#pragma once
// TfrmFocData: the tab "Základné údaje" of the house module: the association's
// row of Foc, its authorised person (Proxy), the SIPO flag and the buttons of
// the logo and the stamp pictures. No tree, no New or Delete: the user types
// and presses OK or Cancel.

#include "core/ui/Tab.h"
#include "db/tables/Foc.h"

#include <QString>
#include <vector>

class QCheckBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;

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
    void UpdateControls() override;
    TTreeList *GetTree() override { return nullptr; }
    bool ConfirmDelete() override { return false; }

    void btnLogoClick();
    void btnStampClick();

private:
    // A text field of a record with its edit and the width it is cut to.
    struct TField {
        QLineEdit *Edit;
        QString *Value;
        int Width;
    };
    std::vector<TField> FocFields(TFocRec &rec);
    std::vector<TField> ProxyFields(TProxyRec &rec);
    QLineEdit *AddEdit(QGridLayout *grid, int row, int column, const QString &name, const QString &caption,
                       int maxLength, QLabel **label = nullptr);
};
