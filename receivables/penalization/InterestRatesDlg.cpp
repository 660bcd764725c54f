/*
 * Lists the interest rates in a tree and edits the selected one in a group of fields below it.
 * Reload fills Rates and the rows together, and each row finds its rate by its index in that
 * vector. The selected rate is copied into Rate and shown in the form; saving reads the form into
 * a second copy, which replaces Rate only after the database write has succeeded. Storing and
 * deleting set RatesChanged, which ShowInterestRates hands to its caller once the modal dialog has
 * closed.
 */
#include "receivables/penalization/InterestRatesDlg.h"

#include "core/base/Calendar.h"
#include "core/base/NodeData.h"
#include "core/state/OpenedYear.h"
#include "core/ui/ActionBars.h"
#include "core/ui/DatePicker.h"
#include "core/ui/FormGrid.h"
#include "core/ui/TabDialog.h"
#include "db/Transaction.h"
#include "receivables/penalization/InterestRateRules.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolBar>
#include <QVBoxLayout>

namespace {
constexpr int KRateEditLength = 6;
} // namespace

TdlgInterestRates::TdlgInterestRates(QWidget *parent) : TfrmTab(parent)
{
    setObjectName(QStringLiteral("dlgInterestRates"));
    SetActionCaptions(QStringLiteral("Nová sadzba"), QStringLiteral("Upraviť sadzbu"),
                      QStringLiteral("Vymazať sadzbu"));
    QToolBar *toolBar = ActionToolBar(pnlForm, QStringLiteral("tbarInterestRates"), {actnNew, actnEdit, actnDelete});

    vst = new TTreeList(pnlForm);
    vst->setObjectName(QStringLiteral("vst"));
    vst->SetColumns({TTreeColumn{QStringLiteral("Platná od"), 100},
                     TTreeColumn{QStringLiteral("Sadzba ECB"), 100, Qt::AlignRight | Qt::AlignVCenter},
                     TTreeColumn{QStringLiteral("Úrok z omeškania"), 120, Qt::AlignRight | Qt::AlignVCenter}});
    vst->SetHeaderShown(true);
    vst->SetFitColumns({1, 2}); // rates, not amounts
    vst->SetOnGetText([this](const TNodeData &data, int column) {
        // data.Index is the position in Rates given by Reload, so the rows and the vector have to
        // be replaced together.
        const TInterestRateRec &rate = Rates[data.Index];
        switch (column) {
        case 0:
            return QDateFromDate(rate.FromDate).toString(QStringLiteral("dd.MM.yyyy"));
        case 1:
            return RatePercentText(rate.BaseRate);
        default:
            return RatePercentText(rate.InterestRate);
        }
    });
    TreePopup(this, vst, QStringLiteral("popupVst"), {actnNew, actnEdit, actnDelete});

    grpbxInterestRate = new QGroupBox(QStringLiteral("Úroková sadzba"), pnlForm);
    grpbxInterestRate->setObjectName(QStringLiteral("grpbxInterestRate"));
    TFormGrid grid(grpbxInterestRate);
    dtFromDate = grid.Date("dtFromDate", QStringLiteral("Platná od"), QStringLiteral("dd.MM.yyyy"), 0, 0, 2);
    lbFromDate = grid.LabelOf(dtFromDate);
    // YearStart gives only a first caption; ShowRecord and the signal of the date picker replace
    // it with the one for the date shown.
    edBaseRate = grid.Edit("edBaseRate", BaseRateCaption(YearStart), 1);
    lbBaseRate = grid.LabelOf(edBaseRate);
    lbBaseRatePercent = new QLabel(QStringLiteral("%"), grpbxInterestRate);
    lbBaseRatePercent->setObjectName(QStringLiteral("lbBaseRatePercent"));
    grid.Place(lbBaseRatePercent, 1, 2);
    edInterestRate = grid.Edit("edInterestRate", QStringLiteral("Úrok z omeškania"), 2);
    lbInterestRate = grid.LabelOf(edInterestRate);
    lbInterestRatePercent = new QLabel(QStringLiteral("%"), grpbxInterestRate);
    lbInterestRatePercent->setObjectName(QStringLiteral("lbInterestRatePercent"));
    grid.Place(lbInterestRatePercent, 2, 2);
    // The empty fourth column takes the spare width, which keeps the edits and their percent signs
    // together at the left.
    grid.Layout()->setColumnStretch(3, 1);
    // Measured in the edit's own font, so the width follows the font size in use.
    const int rateWidth = edBaseRate->fontMetrics().horizontalAdvance(QStringLiteral("000,000")) + 16;
    edBaseRate->setFixedWidth(rateWidth);
    edInterestRate->setFixedWidth(rateWidth);

    const TAmountInput rateInput{2, 3, KRateEditLength};
    FForm.Date(dtFromDate, lbFromDate, &TInterestRateRec::FromDate)
        .Amount(edBaseRate, lbBaseRate, &TInterestRateRec::BaseRate, rateInput)
        .Amount(edInterestRate, lbInterestRate, &TInterestRateRec::InterestRate, rateInput);
    // The caption of the reference rate follows the date being typed.
    connect(dtFromDate, &QDateTimeEdit::dateChanged, this,
            [this] { lbBaseRate->setText(BaseRateCaption(dtFromDate->Date())); });

    auto *layout = new QVBoxLayout(pnlForm);
    layout->addWidget(toolBar);
    layout->addWidget(vst, 1);
    layout->addWidget(grpbxInterestRate);
    layout->addWidget(pnlOkCancel);
    pnlForm->setMinimumWidth(360);
    WatchTree(vst);
    EditorFor(nkInterestRate, {grpbxInterestRate});
    DeleteQuestion(nkInterestRate, QStringLiteral("Naozaj chcete vymazať túto sadzbu?"), 2);
    // CheckInterestRate sees one rate alone and cannot notice a second rate for the same day. The
    // database refuses that, and this entry ties its constraint to the date field.
    SetConstraintFields({{"UN_INTERESTRATES_FROMDATE", &TInterestRateRec::FromDate}});
}

void TdlgInterestRates::Activate()
{
    // The limit is set before the base class activates the tab. NewRecord reads it back from the
    // picker as the latest day for a new rate.
    dtFromDate->SetMaxDate(LastPickableMonth());
    TfrmTab::Activate();
}

void TdlgInterestRates::Reload(int SelectId)
{
    ReloadTree(SelectId, [this] {
        GetInterestRates(&Rates);
        for (size_t i = 0; i < Rates.size(); ++i)
            vst->AddChild(NoNode, {nkInterestRate, Rates[i].InterestRateId, static_cast<int32_t>(i)});
    });
}

// Null when no rate is selected or the index lies outside Rates, as index 3 does with three rates.
// The pointer leads into the vector, so it must not be kept across a Reload.
const TInterestRateRec *TdlgInterestRates::SelectedRate() const
{
    if (SelectedKey.Kind != nkInterestRate || SelectedKey.Index < 0 ||
        SelectedKey.Index >= static_cast<int32_t>(Rates.size()))
        return nullptr;
    return &Rates[SelectedKey.Index];
}

void TdlgInterestRates::LoadRecord()
{
    const TInterestRateRec *selected = SelectedRate();
    // An empty record stands in when nothing is selected, so the form does not keep the values of
    // the rate shown before.
    Rate = selected ? *selected : TInterestRateRec{};
}

void TdlgInterestRates::NewRecord()
{
    Rate = NewInterestRate(TodayDate(), dtFromDate->MaxDate());
    // No row of the tree stands for the new rate yet, so its kind is set here; the group of fields
    // is registered for this kind in the constructor.
    CurrentKind = nkInterestRate;
}

void TdlgInterestRates::ShowRecord()
{
    FForm.Show(Rate);
    // Qt emits dateChanged only when the date differs from the one already shown, so the caption
    // is set here without relying on the signal.
    lbBaseRate->setText(BaseRateCaption(Rate.FromDate));
}

void TdlgInterestRates::FocusForNew()
{
    dtFromDate->setFocus();
}

void TdlgInterestRates::FocusForEdit()
{
    dtFromDate->setFocus();
}

// Works on a copy, so an unreadable field, a refused check or a failed write returns false and
// leaves Rate as it was. The id of a newly inserted rate is written back into the copy, and the
// reload needs it to select the stored row.
bool TdlgInterestRates::SaveRecord()
{
    TInterestRateRec rate = Rate;
    if (!ReadForm(FForm, rate))
        return false;
    if (const TCheckResult refusal = CheckInterestRate(rate))
        return Refuse(*refusal);
    if (!WriteInTransaction([&](TTransaction &tx) { WriteInterestRate(tx, rate); }))
        return false;
    RatesChanged = true;
    Rate = rate;
    Reload(rate.InterestRateId);
    return true;
}

void TdlgInterestRates::DeleteRecord()
{
    const TInterestRateRec rate = Rate;
    if (!WriteInTransaction([&](TTransaction &tx) { DeleteInterestRate(&tx, rate); }))
        return;
    RatesChanged = true;
    Reload(ReloadAfterDelete);
}

// The base class sets the states first and this method only narrows them, so an action it has
// disabled stays disabled. Delete also needs the focus in the list and is off while a field is
// being edited.
void TdlgInterestRates::UpdateControls()
{
    TfrmTab::UpdateControls();
    const TInterestRateRec *selected = SelectedRate();
    const bool editable = selected && selected->IsEditable;
    actnEdit->setEnabled(actnEdit->isEnabled() && editable);
    actnDelete->setEnabled(actnDelete->isEnabled() && editable && vst->hasFocus());
}

bool ShowInterestRates(QWidget *parent)
{
    auto *tab = new TdlgInterestRates;
    TTabDialog dialog(tab, QStringLiteral("Úrokové sadzby"), parent);
    dialog.exec();
    // Read while the dialog, which was given the tab, is still in scope.
    return tab->RatesChanged;
}
