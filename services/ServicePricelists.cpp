/*
 * Edits the price lists of services: one tree picks a list, the other shows its prices under their
 * service groups. Prices holds the rows as edited and PricesDate the month they are valued for, so
 * the two must change together. Price nodes carry an index into Prices, which is why ShowPrices
 * rebuilds the tree after Prices is replaced. Typed prices stay in memory until SaveRecord
 * collects them in tree order and writes them with their list in one transaction. The date picker,
 * not the stored list, decides how prices are formatted and rounded.
 */
#include "services/ServicePricelists.h"

#include "core/base/Calendar.h"
#include "core/base/MessageTexts.h"
#include "core/rules/CurrencyTexts.h"
#include "core/rules/RecordComparisons.h"
#include "core/rules/ServiceLookups.h"
#include "core/state/OpenedYear.h"
#include "core/ui/ActionBars.h"
#include "core/ui/Colors.h"
#include "core/ui/DatePicker.h"
#include "core/ui/FormGrid.h"
#include "core/ui/PickerValues.h"
#include "core/ui/TabLayout.h"
#include "core/ui/TreeEditAction.h"
#include "core/ui/TreeHelpers.h"
#include "db/Transaction.h"
#include "services/AdvanceComputation.h"
#include "services/ServicePriceDlg.h"
#include "services/ServicePriceGroups.h"
#include "services/ServicePriceRules.h"
#include "services/ServiceTree.h"

#include <QAction>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QToolBar>

namespace {

const QString KMissingPriceHint = QStringLiteral("Zadajte cenu tejto služby.");

// A list valid from March 2009 reads "Cenník služieb - 03 / 2009".
QString PricelistRowText(const TServicePricelistRec &pricelist)
{
    return QStringLiteral("Cenník služieb - ") +
           QDateFromDate(pricelist.FromDate).toString(QStringLiteral("MM '/' yyyy"));
}

} // namespace

TfrmServicePricelists::TfrmServicePricelists(QWidget *parent) : TfrmTab(parent)
{
    setObjectName(QStringLiteral("frmServicePricelists"));
    SetEditing(TEditing::Always);
    SetActionCaptions(QStringLiteral("Nový cenník služieb"), QStringLiteral("Upraviť cenník služieb"),
                      QStringLiteral("Vymazať cenník služieb"));
    vst = new TTreeList(pnlForm);
    vst->setObjectName(QStringLiteral("vst"));
    vst->SetOnGetText([this](const TNodeData &data, int) {
        return data.Kind == nkPricelist ? PricelistRowText(Pricelists[data.Index]) : QString();
    });
    const TReportActions reports = NewReportActions(pnlForm);
    actnPreview = reports.Preview;
    actnPrint = reports.Print;
    actnEditServicePrice = NewAction(pnlForm, "actnEditServicePrice", QStringLiteral("Upraviť cenu služby"),
                                     QStringLiteral("document-properties"));
    connect(actnEditServicePrice, &QAction::triggered, this, &TfrmServicePricelists::actnEditServicePriceExecute);
    TreePopup(this, vst, QStringLiteral("popupVst"), {actnNew, actnEdit, actnDelete});

    grpbxServicePricelist = new QGroupBox(QStringLiteral("Cenník služieb"), pnlForm);
    grpbxServicePricelist->setObjectName(QStringLiteral("grpbxServicePricelist"));
    TFormGrid grid(grpbxServicePricelist);
    dtFromDate = grid.Date("dtFromDate", QStringLiteral("Platný"), KFromMonthFormat, 0);
    lbFromDate = grid.LabelOf(dtFromDate);
    // Must come after the group box and actnEditServicePrice are made, since the price tree uses
    // both.
    BuildPriceTree();
    grid.Place(vstServicePrices, 1, 0, 3);
    grid.Layout()->setColumnStretch(2, 1);
    grid.Layout()->setRowStretch(1, 1);
    FForm.Month(dtFromDate, lbFromDate, &TServicePricelistRec::FromDate);
    connect(dtFromDate, &QDateEdit::dateChanged, this, &TfrmServicePricelists::dtFromDateChange);
    // Ties refusals of the prices as a whole to the tree, as no single edit field stands for them.
    BindField(TFieldRef(KServicePricesField), vstServicePrices, [] { return QStringLiteral("Cena"); });

    QToolBar *toolBar = ActionToolBar(pnlForm, QStringLiteral("tbarServicePricelists"),
                                      {actnNew, actnEdit, actnDelete, actnPreview, actnPrint});
    LayOutTab(this, toolBar, {vst}, {grpbxServicePricelist}, 1, 2);
    WatchTree(vst);
    EditorFor(nkPricelist, {grpbxServicePricelist});
    DeleteQuestion(nkPricelist, QStringLiteral("Naozaj chcete vymazať tento cenník služieb?"));
    SetConstraintFields({{"UN_SERVICEPRICELISTS_FROMDATE", &TServicePricelistRec::FromDate}});
}

void TfrmServicePricelists::BuildPriceTree()
{
    vstServicePrices = new TTreeList(grpbxServicePricelist);
    vstServicePrices->setObjectName(QStringLiteral("vstServicePrices"));
    vstServicePrices->SetColumns({TTreeColumn{QStringLiteral("Služba"), 240},
                                  TTreeColumn{QStringLiteral("Cena"), 90, Qt::AlignRight | Qt::AlignVCenter},
                                  TTreeColumn{QString(), 80}});
    vstServicePrices->SetFitColumns({1});  // the prices as wide as they are
    vstServicePrices->SetCutFillColumn(0); // the names in the width left, a longer one cut with "…"
    vstServicePrices->SetKeepExpandedKinds({nkServiceGroup});
    vstServicePrices->SetOnGetText([this](const TNodeData &data, int column) { return PriceCellText(data, column); });
    vstServicePrices->SetOnGetLook(
        [this](const TNodeData &data, int column, TCellLook &look) { PriceCellLook(data, column, look); });
    vstServicePrices->setMinimumHeight(300);
    // Whether a price can be edited depends on the selected row, so the actions are set again at
    // each change of row.
    connect(vstServicePrices, &TTreeList::NodeChanged, this, [this] { UpdateControls(); });
    EditRowsWith(vstServicePrices, actnEditServicePrice);
    TreePopup(this, vstServicePrices, QStringLiteral("popupServicePrices"), {actnEditServicePrice});
}

QString TfrmServicePricelists::PriceCellText(const TNodeData &data, int column) const
{
    if (data.Kind == nkServiceGroup)
        return column == 0 ? ServiceGroups[data.Index].Name : QString();
    if (data.Kind != nkServicePrice)
        return QString();
    // The node's index is a position in Prices, not a service id.
    const TServicePriceRec &price = Prices[data.Index];
    switch (column) {
    case 0: {
        TServiceRec service;
        FindServiceById(price.ServiceId, Services, service);
        return service.Name;
    }
    case 1:
        if (price.Price == KIndividualPrice)
            return QStringLiteral("Individ");
        // A missing price is drawn as 0; the alert colour and the hint from PriceCellLook tell it
        // from a real price of 0.
        return FormatUnitPriceForPicker(*dtFromDate, price.Price == NullAmount ? 0 : price.Price);
    default:
        // The unit caption follows the picker, so it changes with the month before the list is
        // saved.
        return DualUnitPriceCaption(price.MeasuringUnit, IsEuroDateOfPicker(*dtFromDate));
    }
}

void TfrmServicePricelists::PriceCellLook(const TNodeData &data, int column, TCellLook &look) const
{
    if (data.Kind == nkServiceGroup) {
        GroupRowLook(look);
        return;
    }
    if (data.Kind != nkServicePrice)
        return;
    // Only a missing price stands out in its column; the name and unit columns take the currency
    // colour of the picked month.
    if (column == 1 && Prices[data.Index].Price == NullAmount) {
        look.TextColor = AlertColor;
        look.Hint = KMissingPriceHint;
    } else if (column != 1) {
        look.TextColor = CurrencyColorForPicker(QColor(), *dtFromDate);
    }
}

int TfrmServicePricelists::SelectedPrice() const
{
    const TNodeData *selected = TreeSelectedData(vstServicePrices);
    // Gives -1 for a group row or no selection; callers must test for it before indexing Prices.
    return selected && selected->Kind == nkServicePrice ? selected->Index : -1;
}

void TfrmServicePricelists::Activate()
{
    // Comes first because NewRecord takes the picker's maximum as the limit for the date it
    // proposes.
    dtFromDate->SetMaxDate(LastPickableMonth());
    // Groups and services are read before the base class activates the tab, so that they are there
    // when the price rows are built from them.
    GetServiceGroups(&ServiceGroups);
    GetServices(&Services);
    GetMeasureTypes(&MeasureTypes);
    TfrmTab::Activate();
}

void TfrmServicePricelists::Reload(int SelectId)
{
    // Coming back to the tab keeps the list the user had selected.
    if (SelectId == ReloadOnActivate)
        SelectId = ReloadKeepSelection;
    ReloadTree(SelectId, [this] {
        GetServicePricelists(&Pricelists);
        for (size_t i = 0; i < Pricelists.size(); ++i)
            vst->AddChild(NoNode, {nkPricelist, Pricelists[i].ServicePricelistId, static_cast<int32_t>(i)});
    });
}

void TfrmServicePricelists::LoadRecord()
{
    // Cleared before the test, so that with no list selected nothing remains of the one shown
    // before.
    Pricelist = TServicePricelistRec{};
    Prices.clear();
    if (CurrentKind != nkPricelist || SelectedKey.Index < 0)
        return;
    Pricelist = Pricelists[SelectedKey.Index];
    GetServicePrices(Pricelist.ServicePricelistId, &Prices);
    // The prices were stored for this month; MovedPricelistRows later converts from this date.
    PricesDate = Pricelist.FromDate;
}

void TfrmServicePricelists::NewRecord()
{
    Pricelist = TServicePricelistRec{NullId, NewPricelistDate(TodayDate(), dtFromDate->MaxDate())};
    // The rows come prefilled for the proposed month; picking another month in dtFromDateChange
    // builds them anew.
    Prices = PricelistRows(Pricelist.FromDate);
    PricesDate = Pricelist.FromDate;
    CurrentKind = nkPricelist;
}

void TfrmServicePricelists::ShowRecord()
{
    if (CurrentKind != nkPricelist)
        return;
    // The picker is set before the prices are shown, because their cells are formatted by its
    // date.
    FForm.Show(Pricelist);
    ShowPrices();
}

void TfrmServicePricelists::ShowPrices()
{
    vstServicePrices->BeginUpdate();
    vstServicePrices->Clear();
    AddRowsByServiceGroup(vstServicePrices, ServiceGroups, Services, Prices, nkServicePrice);
    vstServicePrices->EndUpdate();
    vstServicePrices->FullExpand();
    // Spans belong to existing rows, so they can be set only once the tree is filled.
    SpanServiceGroupRows(vstServicePrices);
    // The top-level rows are the groups, so the first row is a group and SelectedPrice gives -1
    // until the user picks a price.
    if (!TreeIsEmpty(vstServicePrices))
        vstServicePrices->setCurrentIndex(vstServicePrices->Model()->IndexOf(vstServicePrices->First()));
    UpdateControls();
}

void TfrmServicePricelists::dtFromDateChange()
{
    // A date set while a record is being loaded is not the user's choice and must not replace the
    // prices just read.
    if (Loading || CurrentKind != nkPricelist)
        return;
    // A stored list keeps its rows as they are; a new one takes the prices of the list before the month.
    const TDateTime month = StartOfMonth(dtFromDate->Date());
    // The conversion starts from PricesDate, not from the stored FromDate, because the month can
    // change several times in one edit. Moving a crown list from December 2008 to January 2009
    // converts its prices to euro; a further step to February starts from January and must not
    // convert them again.
    Prices =
        Pricelist.ServicePricelistId == NullId ? PricelistRows(month) : MovedPricelistRows(Prices, PricesDate, month);
    PricesDate = month;
    ShowPrices();
    edChange();
}

void TfrmServicePricelists::FocusForNew()
{
    // The month comes first, since changing it on a new list replaces the prices, typed ones
    // included.
    dtFromDate->setFocus();
}

void TfrmServicePricelists::FocusForEdit()
{
    vstServicePrices->setFocus();
}

void TfrmServicePricelists::actnEditServicePriceExecute()
{
    const int index = SelectedPrice();
    // A row with the individual criterion has no price to type, so the dialog does not open for
    // it.
    if (index < 0 || Prices[index].AdvanceMeasTypeId == acIndividualPrice)
        return;
    TServiceRec service;
    FindServiceById(Prices[index].ServiceId, Services, service);
    // The dialog gets the date in the picker, so the price is rounded for the month now chosen,
    // even if the list is stored under another.
    TdlgServicePrice dialog(Prices[index], dtFromDate->Date(), service.Name, Prices[index].MeasuringUnit, this);
    // OK with an unchanged price counts as no edit.
    if (dialog.exec() != QDialog::Accepted || SameServicePrice(dialog.Price, Prices[index]))
        return;
    // The price changes only in memory here; SaveRecord writes it.
    Prices[index] = dialog.Price;
    vstServicePrices->Repaint();
    edChange();
}

bool TfrmServicePricelists::SaveRecord()
{
    if (CurrentKind != nkPricelist)
        return false;
    // The form is read into a copy, so Pricelist keeps its old date and id when something is
    // refused or the write fails.
    TServicePricelistRec pricelist = Pricelist;
    if (const TCheckResult refusal = FForm.Read(pricelist))
        return Refuse(*refusal);
    // The stored order is that of the tree, by group and then by the order in Prices. With
    // services A and C in the first group and B in the second, the prices go in as A, C, B.
    const TServicePriceList prices = RecordsInTreeOrder(vstServicePrices, Prices, nkServicePrice);
    if (const TCheckResult refusal = CheckServicePrices(prices))
        return Refuse(vstServicePrices, PadMessage(refusal->Reason));
    // The list takes its id only once the unit of work is committed.
    if (!WriteInTransaction([&](TTransaction &tx) { WritePricelist(tx, pricelist, prices); }))
        return false;
    Pricelist = pricelist;
    // For a new list this is the id the insert wrote back, so the list just saved is the one
    // selected.
    Reload(Pricelist.ServicePricelistId);
    return true;
}

void TfrmServicePricelists::DeleteRecord()
{
    const TServicePricelistRec pricelist = Pricelist;
    if (WriteInTransaction([&](TTransaction &tx) { DeleteServicePricelist(&tx, pricelist); }))
        Reload(ReloadAfterDelete);
}

void TfrmServicePricelists::UpdateControls()
{
    // The base class sets the actions first; the conditions on new, edit and delete below can only
    // switch them off further.
    TfrmTab::UpdateControls();
    const bool listCurrent = CurrentKind == nkPricelist;
    // An empty tree has no current list, yet the first one must be possible to create.
    actnNew->setEnabled(actnNew->isEnabled() && (TreeIsEmpty(vst) || listCurrent));
    actnEdit->setEnabled(actnEdit->isEnabled() && listCurrent);
    actnDelete->setEnabled(actnDelete->isEnabled() && listCurrent);
    grpbxServicePricelist->setEnabled(listCurrent && !IsLockedYear);
    const int index = SelectedPrice();
    // The index is tested before Prices is read, as it is -1 on a group row. The other conditions
    // match those that let the group box be edited.
    actnEditServicePrice->setEnabled(listCurrent && !IsLockedYear && index >= 0 &&
                                     Prices[index].AdvanceMeasTypeId != acIndividualPrice);
    actnPreview->setEnabled(false);
    actnPrint->setEnabled(false);
}
