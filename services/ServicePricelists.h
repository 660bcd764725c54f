#pragma once
// TfrmServicePricelists: the tab "Cenníky služieb" of the advances module.
// The list shows the price lists by month; the editor the month from which
// the selected list applies and the unit price of every service with
// advances, by service group. A new list is prefilled from the list before
// it (converted to euro across the changeover); changing its month makes
// its rows again, a stored list's with the prices it shows. A price is
// edited in TdlgServicePrice.

#include "core/ui/RecordForm.h"
#include "core/ui/Tab.h"
#include "db/tables/MeasureTypes.h"
#include "db/tables/Pricelists.h"
#include "db/tables/Services.h"

class QGroupBox;
class QLabel;
class TDatePicker;

class TfrmServicePricelists : public TfrmTab {
    Q_OBJECT
public:
    explicit TfrmServicePricelists(QWidget *parent = nullptr);

    TTreeList *vst; // the price lists
    QAction *actnPreview, *actnPrint;
    QAction *actnEditServicePrice;    // "Upraviť cenu služby"
    QGroupBox *grpbxServicePricelist; // "Cenník služieb"
    QLabel *lbFromDate;
    TDatePicker *dtFromDate; // "Platný"
    TTreeList *vstServicePrices;

    TServicePricelistList Pricelists;
    TServiceGroupList ServiceGroups;
    TServiceList Services;
    std::vector<TMeasureTypeRec> MeasureTypes;
    TServicePricelistRec Pricelist;
    TServicePriceList Prices;        // of the list in the editor
    TDateTime PricesDate = NullDate; // the month whose currency Prices are in

    void Activate() override;
    void Reload(int SelectId) override;
    void LoadRecord() override;
    void NewRecord() override;
    void ShowRecord() override;
    void FocusForNew() override;
    void FocusForEdit() override;
    bool SaveRecord() override;
    void DeleteRecord() override;
    void UpdateControls() override;

    void actnEditServicePriceExecute();
    void dtFromDateChange();

private:
    void BuildPriceTree();
    void ShowPrices();
    QString PriceCellText(const TNodeData &data, int column) const;
    void PriceCellLook(const TNodeData &data, int column, TCellLook &look) const;
    // The selected price row's index in Prices; -1 when none.
    int SelectedPrice() const;

    TRecordForm<TServicePricelistRec> FForm{this};
};
