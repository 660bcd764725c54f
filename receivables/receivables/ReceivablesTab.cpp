/*
 * Supplies the receivable-specific steps that the shared documents tab calls: reading lists and
 * documents, making new and copied records, editing, deleting, renumbering and reporting. These
 * steps work on Lists, which ReadLists replaces as a whole and ReadDocuments completes with the
 * receivables and their payments. The actions that write outside the edit dialog end with a reload
 * that keeps the selection, so the rows show what is stored.
 */
#include "receivables/receivables/ReceivablesTab.h"

#include "core/rules/DocumentLookups.h"
#include "core/ui/ActionBars.h"
#include "core/ui/ComboHelpers.h"
#include "core/ui/DbErrorDisplay.h"
#include "core/ui/MessageBox.h"
#include "db/Transaction.h"
#include "receivables/penalization/PenalizationDlg.h"
#include "receivables/receivables/ReceivableDlg.h"
#include "receivables/receivables/ReceivableList.h"
#include "receivables/reports/ReceivablesReportDlg.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>

TReceivablesTab::TReceivablesTab(const TDocumentKind &kind, QWidget *parent)
    : TDocumentsTabOf<TReceivableRec>(kind, Lists.Receivables, Lists.Partners, parent)
{
    actnPenalizable = NewAction(pnlForm, "actnPenalizable", QStringLiteral("Nepenalizovať"));
    actnPenalizable->setCheckable(true);
    connect(actnPenalizable, &QAction::triggered, this, &TReceivablesTab::TogglePenalizable);
    actnPenalization = NewAction(pnlForm, "actnPenalization", QStringLiteral("Upomienky a penalizácia..."));
    connect(actnPenalization, &QAction::triggered, this, &TReceivablesTab::ExecutePenalization);
    popupVst->insertAction(actnPreview, actnPenalizable);
    popupVst->insertSeparator(actnPreview);
    // The tick is worked out each time the menu opens, because the selection may have changed
    // since. It is the reverse of the field: a receivable with IsPenalizable false shows the
    // action ticked, and no selection shows it unticked.
    connect(popupVst, &QMenu::aboutToShow, this, [this] {
        const TReceivableRec *r = Selected();
        actnPenalizable->setChecked(r && !r->IsPenalizable);
    });
}

TReceivablesTab *NewReceivablesTab(TBookkeeping mode, QWidget *parent)
{
    if (mode == TBookkeeping::SingleEntry)
        return new TfrmReceivables(parent);
    return new TfrmDReceivables(parent);
}

void TReceivablesTab::ReadLists()
{
    Lists = LoadReceivableLists(Kind);
    FillOwnersCombo(cboxThird, true);
}

void TReceivablesTab::ReadDocuments()
{
    ReadReceivablesWithPayments(Kind, Lists.Receivables, Lists.PaymentEntries);
}

QString TReceivablesTab::PartnerText(const TReceivableRec &r) const
{
    return ReceivablePartnerText(Lists)(r);
}

QString TReceivablesTab::PostingHint(const TReceivableRec &receivable) const
{
    return ReceivablePostingHint(receivable, AccountPlans, Lists.Services);
}

TReceivableRec TReceivablesTab::NewOf(int32_t voucherTypeId) const
{
    return NewReceivableRecord(Kind, voucherTypeId, Today);
}

TReceivableRec TReceivablesTab::CopyOf(const TReceivableRec &receivable) const
{
    return CopyOfReceivable(receivable, Today);
}

bool TReceivablesTab::EditInDialog()
{
    // The dialog works on a copy, so cancelling it leaves Edited as it was.
    TReceivableRec edited = Edited;
    if (!EditReceivable(this, Kind, edited, Lists))
        return false;
    Edited = edited;
    return true;
}

bool TReceivablesTab::ConfirmDelete()
{
    const TReceivableRec *r = Selected();
    if (!r)
        return false;
    // An empty text means that nothing prevents the deletion; otherwise the text is shown and the
    // usual confirmation is never reached.
    const QString refusal = ReceivableDeleteRefusal(*r);
    if (!refusal.isEmpty()) {
        ShowNotice(refusal, QStringLiteral("Upozornenie"), this);
        return false;
    }
    return TfrmTab::ConfirmDelete();
}

void TReceivablesTab::TogglePenalizable()
{
    const TReceivableRec *r = Selected();
    if (!r)
        return;
    // The id and the reversed flag are taken as plain values before the write, so nothing after
    // this point depends on the pointer into the list.
    const int32_t id = r->ReceivableId;
    const bool penalizable = !r->IsPenalizable;
    WriteInTransaction([&](TTransaction &tx) { UpdateReceivablePenalizable(&tx, id, penalizable); },
                       [this](const TDbError &error) {
                           ShowDbError(error, QString(), this);
                           return true;
                       });
    Reload(ReloadKeepSelection);
}

void TReceivablesTab::UpdateControls()
{
    // The base goes first, and the penalization toggle is then set from the same Actions() rules.
    TDocumentsTab::UpdateControls();
    actnPenalizable->setEnabled(Actions().Penalizable);
}

TRenumbered TReceivablesTab::RenumberByDate(TTransaction &tx)
{
    // The renumbering gets the reload as a callback, so it can refresh this tab's lists itself.
    return SortAndRenumberReceivables(&tx, Kind.Mode, Lists.Partners, Lists.Rooms, Lists.Owners, Lists.Persons,
                                      Lists.Receivables, [this] { Reload(ReloadKeepSelection); });
}

// The leading :: selects the free function; without it the name would resolve to this method,
// which takes no argument. The reload follows however the penalization ended.
void TReceivablesTab::ExecutePenalization()
{
    ::ExecutePenalization(this);
    Reload(ReloadKeepSelection);
}

void TReceivablesTab::ShowReport(TReportMode mode, const QStringList &filterTexts)
{
    // The dialog holds a pointer to Lists and a reference to Kind. That works because it is a
    // local object and exec returns only after it is closed, while the tab still exists.
    TfrxReceivables dialog(mode, Kind, {&Lists, Filter(), filterTexts, Today}, this);
    dialog.exec();
}
