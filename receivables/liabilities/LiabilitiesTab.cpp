/*
 * Supplies the steps in which liabilities differ from other documents to the shared documents tab.
 * The reading steps fill the lists the tab owns, and the dialog, the renumbering and the report
 * then work on those same lists. NewLiabilitiesTab picks the tab class for the bookkeeping mode.
 */
#include "receivables/liabilities/LiabilitiesTab.h"

#include "core/rules/CurrencyFormat.h"
#include "core/rules/DocumentLookups.h"
#include "core/rules/journal/PostingRules.h"
#include "core/ui/ComboHelpers.h"
#include "receivables/liabilities/LiabilityDlg.h"
#include "receivables/liabilities/LiabilityForm.h"
#include "receivables/liabilities/LiabilityList.h"
#include "receivables/reports/LiabilitiesReportDlg.h"

#include <QComboBox>

// The base is constructed before LiabilityList and Partners, so its constructor must not read
// their contents.
TLiabilitiesTab::TLiabilitiesTab(const TDocumentKind &kind, QWidget *parent)
    : TDocumentsTabOf<TLiabilityRec>(kind, LiabilityList, Partners, parent)
{
}

TLiabilitiesTab *NewLiabilitiesTab(TBookkeeping mode, QWidget *parent)
{
    if (mode == TBookkeeping::SingleEntry)
        return new TfrmLiabilities(parent);
    return new TfrmDLiabilities(parent);
}

void TLiabilitiesTab::ReadLists()
{
    GetServices(&Services);
    cboxThird->clear();
    // Id 0 stands for all services in the filter.
    ComboAddItem(cboxThird, QStringLiteral("Všetky služby"), 0);
    for (const auto &s : Services)
        ComboAddItem(cboxThird, s.Name, s.ServiceId);
}

void TLiabilitiesTab::ReadDocuments()
{
    ReadLiabilitiesWithPayments(Kind, LiabilityList, PaymentEntries);
}

QString TLiabilitiesTab::PartnerText(const TLiabilityRec &liability) const
{
    return LiabilityPartnerText(Partners)(liability);
}

QString TLiabilitiesTab::PostingHint(const TLiabilityRec &l) const
{
    return JournalLineCaption(
        JournalEntryText(l.PurposeId, l.VoucherTypeId, 0, AccountPlans, l.FromPeriod, l.IssueDate), l.IssueDate);
}

TLiabilityRec TLiabilitiesTab::NewOf(int32_t voucherTypeId) const
{
    // The voucher type is set before the record reaches the dialog, which takes its title, its
    // purposes and the document number from it.
    TLiabilityRec liability = PrepareNewLiability(Today, 0);
    liability.VoucherTypeId = voucherTypeId;
    return liability;
}

TLiabilityRec TLiabilitiesTab::CopyOf(const TLiabilityRec &liability) const
{
    return PrepareCopyOfLiability(liability, Today);
}

bool TLiabilitiesTab::EditInDialog()
{
    // The dialog edits its own copy, so Edited stays unchanged when it is cancelled.
    TLiabilityDlg dialog(Kind, Edited, LiabilityList, this);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    Edited = dialog.Liability;
    return true;
}

TRenumbered TLiabilitiesTab::RenumberByDate(TTransaction &tx)
{
    return SortAndRenumberLiabilities(&tx, Kind.Mode, Partners, LiabilityList, [this] { Reload(ReloadKeepSelection); });
}

void TLiabilitiesTab::ShowReport(TReportMode mode, const QStringList &filterTexts)
{
    // The report gets pointers to the tab's lists; exec returns before they can go out of scope.
    TfrxLiabilities dialog(mode, Kind, {&Partners, &PaymentEntries, &LiabilityList, Filter(), filterTexts, Today},
                           this);
    dialog.exec();
}
