// Every dialog of the program opened as a user opens it, from its tab or
// the main window's menu (and the dialogs those open in turn), on the
// smallest screen the program is used on, 1024 x 768: it lies within the
// screen with every control it shows in view (DialogInView.h). "Bankové
// účty" opens with a new account's editor whole.
//
// Not opened here: "Obdobia rozúčtovania" (TdlgAllocPeriods; the services'
// label that opens it is never shown), the question of "Prechod do
// ďalšieho roku" (TdlgNextYear; its page shows only after a year's
// closing), the notice of a penalty (TdlgPenalty; only where a penalty is
// computed, the reminder's dialog of the same base is opened), the
// comparison of a partner imported twice (TdlgComparePartners; only amid an import of a file), the colours
// and the title of a printed plan and statement (TdlgColorSetup,
// TdlgChangeTitle; a click on the previewed page), the window of the
// database trials (TTrialsProgressWindow; it shows progress only) and the
// file choosers of Qt. A liability opens as TLiabilityDlg and the double
// entry's posting as TdlgPenaltyAccounting, under names of their own (the
// subclasses TdlgLiability, TdlgDLiability and TdlgPenaltyDAccounting are
// shown by no tab).
#include "app/shell/backup/dlgBackup.h"
#include "app/shell/backup/dlgBackupSetup.h"
#include "app/shell/backup/dlgRestore.h"
#include "app/shell/dlgAbout.h"
#include "app/shell/dlgOpen.h"
#include "bookkeeping/AccountPlanDlg.h"
#include "bookkeeping/AccountingPnl.h"
#include "bookkeeping/AccountsDlg.h"
#include "bookkeeping/BankAccountsDlg.h"
#include "bookkeeping/ChartAccountsDlg.h"
#include "bookkeeping/PurposesDlg.h"
#include "bookkeeping/balances/DInitBalanceDlg.h"
#include "bookkeeping/balances/DInitialBalancesDlg.h"
#include "bookkeeping/balances/InitBalanceDlg.h"
#include "bookkeeping/balances/InitialBalancesDlg.h"
#include "bookkeeping/bookentry/BookEntryDlg.h"
#include "bookkeeping/import/ImportBankDlg.h"
#include "bookkeeping/journal/BookEntriesTab.h"
#include "bookkeeping/pairing/PairVouchersDlg.h"
#include "bookkeeping/reports/AccountingReportDlg.h"
#include "bookkeeping/reports/CashVoucherDlg.h"
#include "bookkeeping/reports/CashVoucherSetupDlg.h"
#include "bookkeeping/reports/MoneyBookDlg.h"
#include "bookkeeping/reports/MoneyJournalDlg.h"
#include "bookkeeping/reports/OwnerBalanceDlg.h"
#include "bookkeeping/reports/OwnerBalanceSetupDlg.h"
#include "bookkeeping/reports/PurposeBalanceDlg.h"
#include "bookkeeping/reports/ServiceBalanceDlg.h"
#include "core/report/ReportPreview.h"
#include "core/ui/EditAlign.h"
#include "core/ui/images/dlgImage.h"
#include "db/tables/AdvancePlans.h"
#include "db/tables/Messages.h"
#include "db/tables/Pricelists.h"
#include "db/tables/Sipos.h"
#include "house/ExportSipoAdvancesDlg.h"
#include "house/FocData.h"
#include "house/FocPnl.h"
#include "house/ImportOwnersCsvDlg.h"
#include "house/ImportRoomsCsvDlg.h"
#include "house/InmateReportDialogs.h"
#include "house/Inmates.h"
#include "house/MeasureTypesDlg.h"
#include "house/MeasurementsDlg.h"
#include "house/Measures.h"
#include "house/MeasuresWizz.h"
#include "house/Owners.h"
#include "house/PersonsPnl.h"
#include "house/RoomParamDlg.h"
#include "house/RoomParamsDlg.h"
#include "house/Rooms.h"
#include "house/RoomsWizzDlg.h"
#include "house/SipoDlg.h"
#include "house/reports/MeasuresReportDlg.h"
#include "house/reports/OwnersReportDlg.h"
#include "house/reports/OwnersSetupDlg.h"
#include "house/reports/RoomsReportDlg.h"
#include "receivables/liabilities/LiabilitiesPicker.h"
#include "receivables/liabilities/LiabilitiesTab.h"
#include "receivables/liabilities/LiabilityDlg.h"
#include "receivables/partners/ImportPartnersDlg.h"
#include "receivables/partners/PartnersDlg.h"
#include "receivables/penalization/InterestRatesDlg.h"
#include "receivables/penalization/PenalizationDlg.h"
#include "receivables/penalization/PenalizationSetupDlg.h"
#include "receivables/penalization/PenaltyAccountingDlg.h"
#include "receivables/penalization/PenaltyOwnerDlg.h"
#include "receivables/penalization/ReminderDlg.h"
#include "receivables/penalization/letters/LetterReportDlg.h"
#include "receivables/penalization/letters/PenaltySetupDlg.h"
#include "receivables/penalization/letters/ReminderSetupDlg.h"
#include "receivables/receivables/ReceivableDlg.h"
#include "receivables/receivables/ReceivablePaymentDlg.h"
#include "receivables/receivables/ReceivablePaymentsDlg.h"
#include "receivables/receivables/ReceivableRules.h"
#include "receivables/receivables/ReceivablesPicker.h"
#include "receivables/receivables/ReceivablesTab.h"
#include "receivables/reports/LiabilitiesReportDlg.h"
#include "receivables/reports/ReceivablesReportDlg.h"
#include "services/AdvPlanMaturityDlg.h"
#include "services/AdvanceComputation.h"
#include "services/AdvancePaymentsWizz.h"
#include "services/AdvancePlans.h"
#include "services/AdvancePlansWizz.h"
#include "services/AdvancesPnl.h"
#include "services/DualPaymentDlg.h"
#include "services/RenameServiceGroupDlg.h"
#include "services/ServiceAdvanceDlg.h"
#include "services/ServicePartsDlg.h"
#include "services/ServicePriceDlg.h"
#include "services/ServicePricelists.h"
#include "services/ServiceRoomDlg.h"
#include "services/ServiceRooms.h"
#include "services/Services.h"
#include "services/ServicesPnl.h"
#include "services/dlgAdvancePayment.h"
#include "services/reports/AdvancePlanReportDlg.h"
#include "services/reports/AdvancePlanSetupDlg.h"
#include "services/reports/AdvancePlansReportDlg.h"
#include "services/reports/AdvancesReportDlg.h"
#include "statements/ConsumptionDlg.h"
#include "statements/Consumptions.h"
#include "statements/ConsumptionsPnl.h"
#include "statements/CostAllocSetupDlg.h"
#include "statements/CostAllocations.h"
#include "statements/ExportSipoOverpaymentsDlg.h"
#include "statements/ImportMeasurementCsvDlg.h"
#include "statements/ImportMeasurementYzamerDlg.h"
#include "statements/JoinConsumptionsDlg.h"
#include "statements/MassReadings.h"
#include "statements/MeasurementDlg.h"
#include "statements/ProtocolDlg.h"
#include "statements/ProtocolStatus.h"
#include "statements/RecalcConsumptionsDlg.h"
#include "statements/Statements.h"
#include "statements/StatementsPnl.h"
#include "statements/reports/CostAllocationReportDlg.h"
#include "statements/reports/MassReadingReportDlg.h"
#include "statements/reports/ReadingCollectionReportDlg.h"
#include "statements/reports/ReadingCollectionSetupDlg.h"
#include "statements/reports/StatementReportDlg.h"
#include "statements/reports/StatementSetupDlg.h"
#include "statements/reports/StatementsReportDlg.h"
#include "tests/app/DialogInView.h"
#include "tests/app/SmallScreenFixture.h"
#include "tests/support/BankAccountRows.h"
#include "tests/support/MeterRows.h"
#include "tests/support/PurposeRows.h"
#include "tests/support/ReceivableRows.h"
#include "tests/support/ScreenSize.h"
#include "tests/support/ServiceRows.h"
#include "tests/support/UserInput.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <functional>
#include <memory>
#include <string>

namespace {

// A dialog of the tabs: its name, the module and page whose tab opens it,
// and how: Await... for the dialog, then what the user does to open it.
struct TDialogCase {
    // Also the source of the test's own name, in which every hyphen becomes an underscore.
    // googletest refuses two parameters of one name, so each case needs a name that is still its
    // own after that change.
    const char *Name;
    // Must agree with the panel class that the case names in In<...>, as the panel fetched for
    // this module is what Open receives.
    TModuleId Module;
    // The index handed to SetActivePageIndex of the module's panel. It is asserted there, so a
    // page that can't be shown stops the case before Open runs.
    int Page;
    // Called once the page is active. It registers the awaited dialog first and triggers the
    // opening second: the opening runs the modal dialog, so an expectation registered after it
    // would come too late.
    std::function<void(TfrmPanel *)> Open;
    // Last and with a default, so that the cases of single entry leave it out of their braces. The
    // test gives it both to OpenProgram and to StoreHouse, which must agree on the mode.
    TBookkeeping Mode = TBookkeeping::SingleEntry; // of the year's file
};

// The first row of that kind selected.
void SelectKind(TTreeList *list, TNodeKind kind)
{
    // Rows are tried in the order that First and Next give, up to NoNode, and the first match ends
    // the search. With several rows of the kind it is the topmost in that order that counts,
    // whichever it is.
    for (TTreeNode node = list->First(); node != NoNode; node = list->Next(node))
        if (list->Data(node).Kind == kind) {
            list->Select(node);
            // What the selection has queued is delivered here, before the caller searches a second
            // list or triggers an action on the row.
            QCoreApplication::processEvents();
            return;
        }
    // A non-fatal failure: the case is marked as failed but the caller goes on, with the selection
    // left as it was. In the output this message therefore comes before any failure that follows
    // from the missing row.
    ADD_FAILURE() << "no row of the kind " << kind << " in " << list->objectName().toStdString();
}

// googletest finds this by argument-dependent lookup, so it has to stay in the namespace of
// TDialogCase. Without it a failing case would be printed as the raw bytes of the struct, since a
// struct with a std::function has no printer of its own.
void PrintTo(const TDialogCase &dialog, std::ostream *out)
{
    *out << dialog.Name;
}

// The services of the house: one per room and one of a price per owner.
const QString KRoomService = QStringLiteral("Elektrina spoločných priestorov");
// StoreHouse names the service with this text and the case "service-advance" finds the plan's line
// by it, so both take it from here.
const QString KIndividualService = QStringLiteral("Poistenie domu");

// The line of the owner's plan of that service selected.
void SelectServiceAdvance(TTreeList *list, const QString &service)
{
    // The kind alone isn't enough, as the plan has a line for each of the two services. The text
    // of column 0 must equal the service's name, letter case included; only spaces at its ends are
    // ignored.
    for (TTreeNode node = list->First(); node != NoNode; node = list->Next(node))
        if (list->Data(node).Kind == nkServiceAdvance && list->Text(node, 0).trimmed() == service) {
            list->Select(node);
            QCoreApplication::processEvents();
            return;
        }
    ADD_FAILURE() << "no line of " << service.toStdString();
}

// The panel's top-level window, cast to the main window's class. The panel must already sit inside
// the main window: for any other window the cast gives null, and the callers use the result at
// once.
TfrmMain *MainWindowOf(TfrmPanel *panel)
{
    return qobject_cast<TfrmMain *>(panel->window());
}

// Turns steps written for one panel class into the signature that Open has. TPanel is given
// explicitly at each use, because a lambda can't be deduced as a std::function. It must be the
// class of the module's panel: for another class qobject_cast gives null and the steps would run
// on that.
template <class TPanel> std::function<void(TfrmPanel *)> In(std::function<void(TPanel *)> open)
{
    return [open](TfrmPanel *panel) { open(qobject_cast<TPanel *>(panel)); };
}

// The table behind the tests, one test per row. Building it runs none of the steps: the lambdas
// are only stored, and each runs in its own test over a newly opened program. Rows therefore don't
// depend on each other's order or on what another row has left behind. To add a dialog, await it
// and then trigger what opens it; a dialog that it opens in turn goes into the callback of its
// Await.
const TDialogCase KDialogCases[] = {
    // The house.
    {"logo", miFoc, 0, In<TfrmFocPnl>([](TfrmFocPnl *p) {
         Await<TdlgImage>(QStringLiteral("logo"));
         // Returns only after the dialog is gone: while the click is still running, Await's
         // handler checks the dialog, saves its picture and rejects it.
         p->frmFocData->btnLogo->click();
     })},
    {"rooms-report", miFoc, 1, In<TfrmFocPnl>([](TfrmFocPnl *p) {
         Await<TfrxRooms>(QStringLiteral("rooms-report"));
         p->frmRooms->actnPreview->trigger();
     })},
    {"rooms-wizard", miFoc, 1, In<TfrmFocPnl>([](TfrmFocPnl *p) {
         Await<TdlgRoomsWizz>(QStringLiteral("rooms-wizard"));
         p->frmRooms->actnRoomsWizz->trigger();
     })},
    {"rooms-import", miFoc, 1, In<TfrmFocPnl>([](TfrmFocPnl *p) {
         Await<TdlgImportRoomsCSV>(QStringLiteral("rooms-import"));
         p->frmRooms->actnImportRoomsCSV->trigger();
     })},
    {"room-params", miFoc, 1, In<TfrmFocPnl>([](TfrmFocPnl *p) {
         SelectKind(p->frmRooms->vst, nkRoom);
         p->frmRooms->actnEdit->trigger();
         // TdlgRoomParams is a tab inside a TTabDialog and not a dialog itself. AwaitTab therefore
         // waits for a TTabDialog and tells it from others by the class of its Tab.
         AwaitTab<TdlgRoomParams>(QStringLiteral("room-params"));
         p->frmRooms->btnRoomParams->click();
         // The room is in editing from actnEdit up to here, with the dialog opened and closed in
         // between. Cancelling leaves no editing open when the case ends.
         p->frmRooms->btnCancel->click();
     })},
    {"room-param-values", miFoc, 1, In<TfrmFocPnl>([](TfrmFocPnl *p) {
         SelectKind(p->frmRooms->vst, nkRoom);
         AwaitTab<TdlgRoomParam>(QStringLiteral("room-param-values"));
         // StoreHouse stores one room parameter, the floor area with the value 64.5, and the first
         // of the buttons is the one clicked. Unlike in the case above, the room isn't put into
         // editing.
         p->frmRooms->btnRoomParam[0]->click();
     })},
    {"meters-report", miFoc, 2, In<TfrmFocPnl>([](TfrmFocPnl *p) {
         Await<TfrxMeasures>(QStringLiteral("meters-report"));
         p->frmMeasures->actnPreview->trigger();
     })},
    {"meters-wizard", miFoc, 2, In<TfrmFocPnl>([](TfrmFocPnl *p) {
         Await<TdlgMeasuresWizz>(QStringLiteral("meters-wizard"));
         p->frmMeasures->actnMeasuresWizz->trigger();
     })},
    {"meter-types", miFoc, 2, In<TfrmFocPnl>([](TfrmFocPnl *p) {
         SelectKind(p->frmMeasures->vst, nkMeter);
         // The same sequence as for the room's parameters: edit, open the dialog from the editor,
         // cancel the editing.
         p->frmMeasures->actnEdit->trigger();
         AwaitTab<TdlgMeasureTypes>(QStringLiteral("meter-types"));
         p->frmMeasures->btnMeasureTypes->click();
         p->frmMeasures->btnCancel->click();
     })},
    {"meter-readings", miFoc, 2, In<TfrmFocPnl>([](TfrmFocPnl *p) {
         SelectKind(p->frmMeasures->vst, nkMeter);
         AwaitTab<TdlgMeasurements>(QStringLiteral("meter-readings"));
         p->frmMeasures->btnMeasurements->click();
     })},
    // The owners.
    {"owners-report", miPersons, 0, In<TfrmPersonsPnl>([](TfrmPersonsPnl *p) {
         // The callback runs while the report's dialog is still open and already checked, so the
         // setup opens above it. The order is: report checked, setup awaited, opened, checked and
         // rejected, and then the report rejected by the outer Await.
         Await<TfrxOwners>(QStringLiteral("owners-report"), [](TfrxOwners *report) {
             Await<TdlgOwnersSetup>(QStringLiteral("owners-report-setup"));
             report->btnSetup->click();
         });
         p->frmOwners->actnPreview->trigger();
     })},
    {"owners-import", miPersons, 0, In<TfrmPersonsPnl>([](TfrmPersonsPnl *p) {
         Await<TdlgImportOwnersCSV>(QStringLiteral("owners-import"));
         p->frmOwners->actnImportOwnersCSV->trigger();
     })},
    {"sipo-export", miPersons, 0, In<TfrmPersonsPnl>([](TfrmPersonsPnl *p) {
         Await<TdlgExportSipoAdvances>(QStringLiteral("sipo-export"));
         p->frmOwners->actnExportSipo->trigger();
     })},
    {"owners-sipo", miPersons, 0, In<TfrmPersonsPnl>([](TfrmPersonsPnl *p) {
         SelectKind(p->frmOwners->vst, nkOwner);
         AwaitTab<TdlgSipo>(QStringLiteral("owners-sipo"));
         p->frmOwners->btnSipo->click();
     })},
    {"inmates-report", miPersons, 1, In<TfrmPersonsPnl>([](TfrmPersonsPnl *p) {
         Await<TfrxInmates>(QStringLiteral("inmates-report"));
         p->frmInmates->actnInmatesFrx->trigger();
     })},
    {"inmates-summary", miPersons, 1, In<TfrmPersonsPnl>([](TfrmPersonsPnl *p) {
         Await<TfrxInmateSummary>(QStringLiteral("inmates-summary"));
         p->frmInmates->actnInmateSummaryFrx->trigger();
     })},
    // The services.
    {"service-group-name", miServices, 0, In<TfrmServicesPnl>([](TfrmServicesPnl *p) {
         SelectKind(p->frmServices->vst, nkServiceGroup);
         Await<TdlgRenameServiceGroup>(QStringLiteral("service-group-name"));
         p->frmServices->actnRenameServiceGroup->trigger();
     })},
    {"service-parts", miServices, 0, In<TfrmServicesPnl>([](TfrmServicesPnl *p) {
         SelectKind(p->frmServices->vst, nkService);
         AwaitTab<TdlgServiceParts>(QStringLiteral("service-parts"));
         p->frmServices->btnServiceParts->click();
     })},
    {"service-room", miServices, 1, In<TfrmServicesPnl>([](TfrmServicesPnl *p) {
         SelectKind(p->frmServiceRooms->vst, nkService);
         // The order of the two selections counts. The service is chosen in the first list and its
         // events are processed, and only then is the second list searched for a room.
         SelectKind(p->frmServiceRooms->vstServRooms, nkRoom);
         Await<TdlgServiceRoom>(QStringLiteral("service-room"));
         p->frmServiceRooms->actnEditCoefficient->trigger();
     })},
    // The advances.
    {"service-price", miAdvances, 0, In<TfrmAdvancesPnl>([](TfrmAdvancesPnl *p) {
         SelectKind(p->frmServicePricelists->vst, nkPricelist);
         // Searched only after the price list is selected and the events of that selection have
         // run. StoreHouse stores one price list with a price for each service it finds, so a row
         // is there to edit.
         SelectKind(p->frmServicePricelists->vstServicePrices, nkServicePrice);
         Await<TdlgServicePrice>(QStringLiteral("service-price"), [](TdlgServicePrice *dialog) {
             Await<TdlgDualPayment>(QStringLiteral("dual-payment"));
             // The label's handler is called directly, with no mouse event sent. The dialog of the
             // dual payment has to be awaited before the call, just as before a click.
             dialog->lbPaymentDualClick();
         });
         p->frmServicePricelists->actnEditServicePrice->trigger();
     })},
    {"service-advance", miAdvances, 1, In<TfrmAdvancesPnl>([](TfrmAdvancesPnl *p) {
         SelectKind(p->frmAdvancePlans->vst, nkAdvancePlan);
         // Picks the service to which StoreHouse gives acIndividualPrice. Selecting by kind would
         // take whichever line of the plan comes first, which may be the service per room.
         SelectServiceAdvance(p->frmAdvancePlans->vstServiceAdvances, KIndividualService);
         Await<TdlgServiceAdvance>(QStringLiteral("service-advance"));
         p->frmAdvancePlans->actnEditServiceAdvance->trigger();
     })},
    {"advance-plans-wizard", miAdvances, 1, In<TfrmAdvancesPnl>([](TfrmAdvancesPnl *p) {
         Await<TdlgAdvancePlansWizz>(QStringLiteral("advance-plans-wizard"));
         p->frmAdvancePlans->actnAdvancePlansWizz->trigger();
     })},
    {"advance-plan-maturities", miAdvances, 1, In<TfrmAdvancesPnl>([](TfrmAdvancesPnl *p) {
         // No plan is selected first, unlike in the cases around that work on one plan.
         AwaitTab<TdlgAdvPlanMaturity>(QStringLiteral("advance-plan-maturities"));
         p->frmAdvancePlans->actnAdvPlanMaturity->trigger();
     })},
    {"advance-plan-report", miAdvances, 1, In<TfrmAdvancesPnl>([](TfrmAdvancesPnl *p) {
         SelectKind(p->frmAdvancePlans->vst, nkAdvancePlan);
         // Four dialogs in one case. The setup and the maturities above it are finished before the
         // preview is awaited, so there is one expectation open at each level and each is met by
         // the very next click.
         Await<TfrxAdvancePlan>(QStringLiteral("advance-plan-report"), [](TfrxAdvancePlan *report) {
             Await<TdlgAdvancePlanSetup>(QStringLiteral("advance-plan-setup"), [](TdlgAdvancePlanSetup *setup) {
                 AwaitTab<TdlgAdvPlanMaturity>(QStringLiteral("advance-plan-setup-maturities"));
                 setup->btnAdvPlanMaturity->click();
             });
             report->btnSetup->click();
             // The preview opens from the report's dialog itself, after the setup is closed. It is
             // a modal window like the rest, so it is held to the same check of 1024 x 768.
             Await<TfrmReportPreview>(QStringLiteral("advance-plan-preview"));
             report->btnPreview->click();
         });
         p->frmAdvancePlans->actnAdvancePlanFrx->trigger();
     })},
    {"advance-plans-report", miAdvances, 1, In<TfrmAdvancesPnl>([](TfrmAdvancesPnl *p) {
         Await<TfrxAdvancePlans>(QStringLiteral("advance-plans-report"));
         p->frmAdvancePlans->actnAdvancePlansFrx->trigger();
     })},
    {"advances-report", miAdvances, 1, In<TfrmAdvancesPnl>([](TfrmAdvancesPnl *p) {
         Await<TfrxAdvances>(QStringLiteral("advances-report"));
         p->frmAdvancePlans->actnAdvancesFrx->trigger();
     })},
    // The money journal.
    {"bank-accounts", miAccounting, apBookEntries, In<TfrmAccountingPnl>([](TfrmAccountingPnl *p) {
         AwaitTab<TdlgBankAccounts>(QStringLiteral("bank-accounts"), [](TdlgBankAccounts *tab) {
             tab->actnNew->trigger();
             // The editor of a new account appears inside the dialog that is already open, so no
             // further modal is awaited. The check is made by hand on the tab's window, which is
             // the hosting dialog, and gives a second picture under a name of its own.
             ExpectInView(*tab->window(), QStringLiteral("bank-accounts-new"));
             // Ends the editing before AwaitTab rejects the dialog, so that the closing doesn't
             // meet an account half entered.
             tab->btnCancel->click();
         });
         p->frmBookEntries->btnBankAccounts->click();
     })},
    {"cash-voucher", miAccounting, apBookEntries, In<TfrmAccountingPnl>([](TfrmAccountingPnl *p) {
         // One voucher opens three dialogs in turn: the receivables to pay, the split of an
         // advance and the dual payment. The fields set between them stay set, so the dual payment
         // is opened for the owner and the amount entered for the split.
         Await<TdlgBookEntry>(QStringLiteral("cash-voucher"), [](TdlgBookEntry *entry) {
             Await<TdlgReceivables>(QStringLiteral("receivables-to-pay"));
             entry->btnLiabOrReceiv->click();
             // An owner's advance split into its services.
             ChooseItem(entry->cboxPurpose, fpAdvancePayment);
             // Counted from the end, so entries standing before the owners don't matter.
             // StoreHouse stores a single owner.
             entry->cboxOwner->setCurrentIndex(entry->cboxOwner->count() - 1);
             // Setting the index in code emits no activated signal as a user's choice does, so the
             // handler of the change is called here by hand, before the amount is typed.
             entry->cboxOwnerChange();
             // Equal to the owner's monthly plan in StoreHouse: two services of 12.5 each, 12.5 +
             // 12.5 = 25.
             TypeText(entry->edPayment, QStringLiteral("25"));
             Await<TdlgAdvancePayment>(QStringLiteral("advance-payment-split"));
             entry->btnPayments->click();
             Await<TdlgDualPayment>(QStringLiteral("voucher-dual-payment"));
             entry->lbPaymentDualClick();
         });
         p->frmBookEntries->btnCashIncome->click();
     })},
    {"bank-voucher", miAccounting, apBookEntries, In<TfrmAccountingPnl>([](TfrmAccountingPnl *p) {
         Await<TdlgBookEntry>(QStringLiteral("bank-voucher"), [](TdlgBookEntry *entry) {
             // A purpose other than the transfer offered first.
             for (int i = 0; i < entry->cboxPurpose->count(); ++i)
                 if (entry->cboxPurpose->itemData(i).toInt() != fpTransferOut) {
                     // ChooseItem takes the purpose's id from the item's data and not its
                     // position. The break keeps the first purpose that isn't fpTransferOut; if
                     // there were none, the choice would stay as the voucher opened with it.
                     ChooseItem(entry->cboxPurpose, entry->cboxPurpose->itemData(i).toInt());
                     break;
                 }
             Await<TdlgLiabilities>(QStringLiteral("liabilities-to-pay"));
             entry->btnLiabOrReceiv->click();
         });
         p->frmBookEntries->btnBankExpense->click();
     })},
    {"internal-voucher", miAccounting, apBookEntries, In<TfrmAccountingPnl>([](TfrmAccountingPnl *p) {
         Await<TdlgBookEntry>(QStringLiteral("internal-voucher"));
         p->frmBookEntries->btnInternalIncome->click();
     })},
    {"purposes", miAccounting, apBookEntries, In<TfrmAccountingPnl>([](TfrmAccountingPnl *p) {
         AwaitTab<TdlgPurposes>(QStringLiteral("purposes"));
         p->frmBookEntries->btnPurposes->click();
     })},
    {"initial-balances", miAccounting, apBookEntries, In<TfrmAccountingPnl>([](TfrmAccountingPnl *p) {
         Await<TdlgInitialBalances>(QStringLiteral("initial-balances"), [](TdlgInitialBalances *balances) {
             SelectKind(balances->vstServices, nkService);
             // The list has both the selected row and the focus when the action is triggered, as
             // it would after a user's click on the row.
             balances->vstServices->setFocus();
             Await<TdlgInitBalance>(QStringLiteral("initial-balance"));
             balances->actnEditServiceInitBalance->trigger();
         });
         p->frmBookEntries->actnInitialBalance->trigger();
     })},
    {"bank-import", miAccounting, apBookEntries, In<TfrmAccountingPnl>([](TfrmAccountingPnl *p) {
         Await<TdlgImportBank>(QStringLiteral("bank-import"));
         p->frmBookEntries->actnImportBank->trigger();
     })},
    {"voucher-pairing", miAccounting, apBookEntries, In<TfrmAccountingPnl>([](TfrmAccountingPnl *p) {
         Await<TdlgPairVouchers>(QStringLiteral("voucher-pairing"));
         p->frmBookEntries->actnPairVouchers->trigger();
     })},
    {"advance-payments-wizard", miAccounting, apBookEntries, In<TfrmAccountingPnl>([](TfrmAccountingPnl *p) {
         Await<TdlgAdvancePaymentsWizz>(QStringLiteral("advance-payments-wizard"));
         p->frmBookEntries->actnAdvancePayments->trigger();
     })},
    {"owner-balance-report", miAccounting, apBookEntries, In<TfrmAccountingPnl>([](TfrmAccountingPnl *p) {
         Await<TfrxOwnerBalance>(QStringLiteral("owner-balance-report"), [](TfrxOwnerBalance *report) {
             // Clicked only after Await has checked the dialog, so the picture shows the report's
             // dialog as it first opens, and the setup is then opened with the owner's balance
             // chosen.
             report->rbtnOwnerBalance->click();
             Await<TdlgOwnerBalanceSetup>(QStringLiteral("owner-balance-setup"));
             report->btnSetup->click();
         });
         p->frmBookEntries->actnOwnerBalanceFrx->trigger();
     })},
    {"service-balance-report", miAccounting, apBookEntries, In<TfrmAccountingPnl>([](TfrmAccountingPnl *p) {
         Await<TfrxServiceBalance>(QStringLiteral("service-balance-report"));
         p->frmBookEntries->actnServiceBalanceDateFrx->trigger();
     })},
    {"cash-voucher-report", miAccounting, apBookEntries, In<TfrmAccountingPnl>([](TfrmAccountingPnl *p) {
         Await<TfrxCashVoucher>(QStringLiteral("cash-voucher-report"), [](TfrxCashVoucher *report) {
             Await<TdlgCashVoucherSetup>(QStringLiteral("cash-voucher-setup"));
             report->btnSetup->click();
         });
         p->frmBookEntries->actnCashVoucherFrx->trigger();
     })},
    {"purpose-balance-report", miAccounting, apBookEntries, In<TfrmAccountingPnl>([](TfrmAccountingPnl *p) {
         Await<TfrxPurposeBalance>(QStringLiteral("purpose-balance-report"));
         p->frmBookEntries->actnPurposeBalanceFrx->trigger();
     })},
    {"money-book-report", miAccounting, apBookEntries, In<TfrmAccountingPnl>([](TfrmAccountingPnl *p) {
         Await<TfrxMoneyBook>(QStringLiteral("money-book-report"));
         p->frmBookEntries->actnBankBookFrx->trigger();
     })},
    {"money-journal-report", miAccounting, apBookEntries, In<TfrmAccountingPnl>([](TfrmAccountingPnl *p) {
         Await<TfrxBookEntries>(QStringLiteral("money-journal-report"));
         p->frmBookEntries->actnBookEntriesFrx->trigger();
     })},
    // The penalization and what it opens.
    {"penalization", miAccounting, apBookEntries, In<TfrmAccountingPnl>([](TfrmAccountingPnl *p) {
         // Walks the whole tree of dialogs below the penalization. The owner selected first serves
         // both the owner's penalty and the new reminder. That reminder is rejected by Await, so
         // this case issues none.
         Await<TdlgPenalization>(QStringLiteral("penalization"), [](TdlgPenalization *penalization) {
             SelectKind(penalization->vst, nkOwner);
             Await<TdlgPenaltyOwner>(QStringLiteral("penalty-owner"));
             penalization->actnEdit->trigger();
             Await<TdlgReminder>(QStringLiteral("reminder"));
             penalization->actnNewReminder->trigger();
             // The setup opens three dialogs one after another: reminders, penalties and interest
             // rates. Each is closed again before the next is awaited, and the reminders open
             // their accounting one level deeper.
             Await<TdlgPenalizationSetup>(QStringLiteral("penalization-setup"), [](TdlgPenalizationSetup *setup) {
                 Await<TdlgReminderSetup>(QStringLiteral("reminder-setup"), [](TdlgReminderSetup *reminders) {
                     // The fee's box comes before the accounting's button, and both are taken from
                     // the same, first page. A click on a disabled button does nothing in Qt, and
                     // the awaited dialog would then not open.
                     reminders->Pages.front().chkbxReminderFee->click();
                     Await<TdlgPenaltyAccounting>(QStringLiteral("reminder-accounting"));
                     reminders->Pages.front().btnAccounting->click();
                 });
                 setup->btnReminders->click();
                 Await<TdlgPenaltySetup>(QStringLiteral("penalty-setup"));
                 setup->btnPenalties->click();
                 AwaitTab<TdlgInterestRates>(QStringLiteral("interest-rates"));
                 setup->Adv.Rates->click();
             });
             penalization->btnSetup->click();
         });
         // This button belongs to the panel and not to one of its pages, so the cases of double
         // entry click the same one.
         p->btnPenalization->click();
     })},
    {"letter-report", miAccounting, apBookEntries, In<TfrmAccountingPnl>([](TfrmAccountingPnl *p) {
         Await<TdlgPenalization>(QStringLiteral("penalization-of-letters"), [](TdlgPenalization *penalization) {
             // A reminder issued to print.
             SelectKind(penalization->vst, nkOwner);
             // Not Await, as Await would reject the dialog and there would be no reminder to
             // print. The reminder is confirmed with its OK button instead. It is neither checked
             // nor pictured here, as the case "penalization" does that.
             OnNextModal([](TdlgReminder *reminder) { reminder->btnOK->click(); });
             penalization->actnNewReminder->trigger();
             Await<TfrxLetter>(QStringLiteral("letter-report"), [](TfrxLetter *report) {
                 Await<TdlgReminderSetup>(QStringLiteral("letter-setup"));
                 report->btnSetup->click();
             });
             // Comes after the reminder is issued and its dialog closed, with the owner chosen at
             // the start.
             penalization->actnPrintReminder->trigger();
         });
         p->btnPenalization->click();
     })},
    // The liabilities and receivables.
    {"liability", miAccounting, apLiabilities, In<TfrmAccountingPnl>([](TfrmAccountingPnl *p) {
         Await<TLiabilityDlg>(QStringLiteral("liability"));
         // Starts a new liability, so no row is selected first. The receivable further down is
         // opened by editing a stored one instead.
         p->frmLiabilities->actnNew->trigger();
     })},
    {"liabilities-report", miAccounting, apLiabilities, In<TfrmAccountingPnl>([](TfrmAccountingPnl *p) {
         Await<TfrxLiabilities>(QStringLiteral("liabilities-report"));
         p->frmLiabilities->actnPreview->trigger();
     })},
    {"partners", miAccounting, apLiabilities, In<TfrmAccountingPnl>([](TfrmAccountingPnl *p) {
         AwaitTab<TdlgPartners>(QStringLiteral("partners"), [](TdlgPartners *partners) {
             Await<TdlgImportPartners>(QStringLiteral("partners-import"));
             partners->actnImportPartners->trigger();
         });
         p->frmLiabilities->btnPartners->click();
     })},
    {"receivable", miAccounting, apReceivables, In<TfrmAccountingPnl>([](TfrmAccountingPnl *p) {
         SelectKind(p->frmReceivables->vst, nkReceivable);
         Await<TdlgReceivable>(QStringLiteral("receivable"), [](TdlgReceivable *receivable) {
             // A statement's receivable split into the services' payments.
             ChooseItem(receivable->cboxService, KStatementServiceId);
             // The third dialog of this case opens from a row of this breakdown. If the chosen
             // service gave no row of the kind nkReceivablePayment, SelectKind would report it by
             // the list's name.
             Await<TdlgReceivablePayments>(QStringLiteral("receivable-payments"), [](TdlgReceivablePayments *payments) {
                 SelectKind(payments->vst, nkReceivablePayment);
                 Await<TdlgReceivablePayment>(QStringLiteral("receivable-payment"));
                 payments->actnEditPayment->trigger();
             });
             receivable->btnBreakdown->click();
         });
         p->frmReceivables->actnEdit->trigger();
     })},
    {"receivables-report", miAccounting, apReceivables, In<TfrmAccountingPnl>([](TfrmAccountingPnl *p) {
         Await<TfrxReceivables>(QStringLiteral("receivables-report"));
         p->frmReceivables->actnPreview->trigger();
     })},
    // The consumptions.
    {"meter-reading", miConsumptions, 0, In<TfrmConsumptionsPnl>([](TfrmConsumptionsPnl *p) {
         TfrmMassReadings *tab = p->frmMassReadings;
         SelectKind(tab->vst, nkMeasureType);
         // Begins a new reading for the selected type of meter. The list of measurements is
         // searched only after this, and the new reading stays in editing while the dialog of one
         // measurement is open.
         tab->actnNew->trigger();
         SelectKind(tab->vstMeasurements, nkMeasurement);
         Await<TdlgMeasurement>(QStringLiteral("meter-reading"));
         tab->actnEditMeasurement->trigger();
         // Gives up the reading begun above once the dialog is closed, so the case ends with
         // nothing in editing.
         tab->btnCancel->click();
     })},
    {"readings-import", miConsumptions, 0, In<TfrmConsumptionsPnl>([](TfrmConsumptionsPnl *p) {
         Await<TdlgImportMeasurementCSV>(QStringLiteral("readings-import"));
         p->frmMassReadings->actnImportMeasurementCSV->trigger();
     })},
    {"readings-import-yzamer", miConsumptions, 0, In<TfrmConsumptionsPnl>([](TfrmConsumptionsPnl *p) {
         Await<TdlgImportMeasurementYzamer>(QStringLiteral("readings-import-yzamer"));
         p->frmMassReadings->actnImportMeasurementYzamer->trigger();
     })},
    {"reading-sheet-report", miConsumptions, 0, In<TfrmConsumptionsPnl>([](TfrmConsumptionsPnl *p) {
         Await<TfrxReadingCollection>(QStringLiteral("reading-sheet-report"), [](TfrxReadingCollection *report) {
             Await<TdlgReadingCollectionSetup>(QStringLiteral("reading-sheet-setup"));
             report->btnSetup->click();
         });
         p->frmMassReadings->actnReadingCollectionFrx->trigger();
     })},
    {"mass-reading-report", miConsumptions, 0, In<TfrmConsumptionsPnl>([](TfrmConsumptionsPnl *p) {
         Await<TfrxMassReading>(QStringLiteral("mass-reading-report"));
         p->frmMassReadings->actnMassReadingFrx->trigger();
     })},
    {"consumption", miConsumptions, 1, In<TfrmConsumptionsPnl>([](TfrmConsumptionsPnl *p) {
         TfrmConsumptions *tab = p->frmConsumptions;
         SelectKind(tab->vst, nkService);
         // A row to edit exists because StoreHouse gives the first service the unit kWh, for which
         // consumptions are kept. The service has to be selected before its consumptions are
         // searched.
         SelectKind(tab->vstConsumptions, nkConsumption);
         Await<TdlgConsumption>(QStringLiteral("consumption"));
         tab->actnEditConsumptions->trigger();
     })},
    {"consumptions-recalculation", miConsumptions, 1, In<TfrmConsumptionsPnl>([](TfrmConsumptionsPnl *p) {
         SelectKind(p->frmConsumptions->vst, nkService);
         Await<TdlgRecalcConsumptions>(QStringLiteral("consumptions-recalculation"));
         p->frmConsumptions->actnRecalcConsumptions->trigger();
     })},
    {"consumptions-joined", miConsumptions, 1, In<TfrmConsumptionsPnl>([](TfrmConsumptionsPnl *p) {
         SelectKind(p->frmConsumptions->vst, nkService);
         Await<TdlgJoinConsumptions>(QStringLiteral("consumptions-joined"));
         p->frmConsumptions->actnJoinConsumptions->trigger();
     })},
    // The statements.
    {"cost-allocation-setup", miStatements, 0, In<TfrmStatementsPnl>([](TfrmStatementsPnl *p) {
         Await<TdlgCostAllocSetup>(QStringLiteral("cost-allocation-setup"));
         p->frmCostAllocations->btnSetup->click();
     })},
    {"cost-allocation-report", miStatements, 0, In<TfrmStatementsPnl>([](TfrmStatementsPnl *p) {
         Await<TfrxCostAllocations>(QStringLiteral("cost-allocation-report"));
         p->frmCostAllocations->actnPreview->trigger();
     })},
    {"allocation-protocol", miStatements, 0, In<TfrmStatementsPnl>([](TfrmStatementsPnl *p) {
         Await<TdlgProtocol>(QStringLiteral("allocation-protocol"));
         // StoreHouse has put a warning of the category AllocationProtocol among the messages
         // before this button is clicked.
         p->frmCostAllocations->pnlProtocol->btnProtocol->click();
     })},
    {"statement-report", miStatements, 1, In<TfrmStatementsPnl>([](TfrmStatementsPnl *p) {
         Await<TfrxStatement>(QStringLiteral("statement-report"), [](TfrxStatement *report) {
             Await<TdlgStatementSetup>(QStringLiteral("statement-setup"));
             // The setup opens above the statement's report, whose own check is already done. The
             // statement itself comes from StoreHouse.
             report->btnSetup->click();
         });
         p->frmStatements->actnStatementFrx->trigger();
     })},
    {"statements-report", miStatements, 1, In<TfrmStatementsPnl>([](TfrmStatementsPnl *p) {
         Await<TfrxStatements>(QStringLiteral("statements-report"));
         p->frmStatements->actnStatementsFrx->trigger();
     })},
    {"sipo-overpayments-export", miStatements, 1, In<TfrmStatementsPnl>([](TfrmStatementsPnl *p) {
         Await<TdlgExportSipoOverpayments>(QStringLiteral("sipo-overpayments-export"));
         p->frmStatements->actnExportSipoOverpayments->trigger();
     })},
    // The double entry's own.
    {"voucher-of-double-entry", miAccounting, apBookEntries, In<TfrmAccountingPnl>([](TfrmAccountingPnl *p) {
         Await<TdlgBookEntry>(QStringLiteral("voucher-of-double-entry"));
         // In double entry the steps go to the frames with a D in their names, here
         // frmDBookEntries, while the module and the page index are the same as in single entry.
         // Such a case must also set Mode, as the default opens a file of single entry.
         p->frmDBookEntries->btnCashIncome->click();
     }), TBookkeeping::DoubleEntry},
    {"accounts", miAccounting, apBookEntries, In<TfrmAccountingPnl>([](TfrmAccountingPnl *p) {
         AwaitTab<TdlgAccounts>(QStringLiteral("accounts"), [](TdlgAccounts *accounts) {
             // An account is in editing while the chart of accounts is opened from its button. It
             // is cancelled after the chart is closed and before AwaitTab rejects the dialog.
             accounts->actnNew->trigger();
             AwaitTab<TdlgChartAccounts>(QStringLiteral("chart-of-accounts"));
             accounts->btnChartAccounts->click();
             accounts->btnCancel->click();
         });
         p->frmDBookEntries->actnAccounts->trigger();
     }), TBookkeeping::DoubleEntry},
    {"account-initial-balances", miAccounting, apBookEntries, In<TfrmAccountingPnl>([](TfrmAccountingPnl *p) {
         Await<TdlgDInitialBalances>(QStringLiteral("account-initial-balances"),
                                     [](TdlgDInitialBalances *balances) {
                                         SelectKind(balances->vstAccounts, nkAccount);
                                         // Selection and focus are both on the list of accounts
                                         // before the action, as in the single entry's initial
                                         // balances.
                                         balances->vstAccounts->setFocus();
                                         Await<TdlgDInitBalance>(QStringLiteral("account-initial-balance"));
                                         balances->actnEditAccount->trigger();
                                     });
         p->frmDBookEntries->actnDInitialBalance->trigger();
     }), TBookkeeping::DoubleEntry},
    {"service-initial-balances", miAccounting, apBookEntries, In<TfrmAccountingPnl>([](TfrmAccountingPnl *p) {
         Await<TdlgInitialBalances>(QStringLiteral("service-initial-balances"));
         // The same dialog class as in single entry, reached from the frame of double entry and
         // pictured under a different name so that neither picture replaces the other.
         p->frmDBookEntries->actnInitialBalance->trigger();
     }), TBookkeeping::DoubleEntry},
    {"purposes-of-double-entry", miAccounting, apBookEntries, In<TfrmAccountingPnl>([](TfrmAccountingPnl *p) {
         AwaitTab<TdlgPurposes>(QStringLiteral("purposes-of-double-entry"), [](TdlgPurposes *purposes) {
             // StoreHouse stores a purpose in double entry, so the list has a row for which a new
             // account plan can be opened.
             SelectKind(purposes->vst, nkPurpose);
             Await<TdlgAccountPlan>(QStringLiteral("account-plan"));
             purposes->actnNewAccountPlan->trigger();
         });
         p->frmDBookEntries->btnPurposes->click();
     }), TBookkeeping::DoubleEntry},
    {"accounting-report", miAccounting, apBookEntries, In<TfrmAccountingPnl>([](TfrmAccountingPnl *p) {
         Await<TfrxAccountingReport>(QStringLiteral("accounting-report"));
         p->frmDBookEntries->actnLedgerFrx->trigger();
     }), TBookkeeping::DoubleEntry},
    {"liability-of-double-entry", miAccounting, apLiabilities, In<TfrmAccountingPnl>([](TfrmAccountingPnl *p) {
         Await<TLiabilityDlg>(QStringLiteral("liability-of-double-entry"));
         // Opens the class that single entry uses too, but from frmDLiabilities and by the action
         // for a new invoice.
         p->frmDLiabilities->actnNewInvoice->trigger();
     }), TBookkeeping::DoubleEntry},
    {"receivable-of-double-entry", miAccounting, apReceivables, In<TfrmAccountingPnl>([](TfrmAccountingPnl *p) {
         Await<TdlgReceivable>(QStringLiteral("receivable-of-double-entry"));
         // A new invoice and not an edited row: StoreHouse returns early in double entry and
         // stores no receivable there.
         p->frmDReceivables->actnNewInvoice->trigger();
     }), TBookkeeping::DoubleEntry},
    {"penalization-of-double-entry", miAccounting, apBookEntries, In<TfrmAccountingPnl>([](TfrmAccountingPnl *p) {
         // Four dialogs deep: penalization, its setup, the penalties and their accounting. They
         // close from the innermost outwards, as each callback returns to the Await that called
         // it.
         Await<TdlgPenalization>(QStringLiteral("penalization-of-double-entry"), [](TdlgPenalization *penalization) {
             Await<TdlgPenalizationSetup>(QStringLiteral("penalization-setup-of-double-entry"),
                                          [](TdlgPenalizationSetup *setup) {
                                              Await<TdlgPenaltySetup>(
                                                  QStringLiteral("penalty-setup-of-double-entry"),
                                                  [](TdlgPenaltySetup *penalties) {
                                                      Await<TdlgPenaltyAccounting>(
                                                          QStringLiteral("penalty-accounting-of-double-entry"));
                                                      penalties->btnAccounting->click();
                                                  });
                                              setup->btnPenalties->click();
                                          });
             penalization->btnSetup->click();
         });
         p->btnPenalization->click();
     }), TBookkeeping::DoubleEntry},
    // The main window's menu.
    {"databases", miFoc, 0, [](TfrmPanel *p) {
         // The cases of the main window take the plain panel without In, since they need it only
         // to reach the window. The module miFoc with its page 0 is just a place to start from.
         Await<TdlgOpen>(QStringLiteral("databases"));
         MainWindowOf(p)->actnOpen->trigger();
     }},
    {"backup", miFoc, 0, [](TfrmPanel *p) {
         Await<TdlgBackup>(QStringLiteral("backup"), [](TdlgBackup *backup) {
             Await<TdlgBackupSetup>(QStringLiteral("backup-setup"));
             // The button is looked up by its object name, so renaming it breaks this case at run
             // time and not when it is compiled. findChild gives null when no such child exists.
             backup->findChild<QPushButton *>(QStringLiteral("btnSetup"))->click();
         });
         MainWindowOf(p)->actnBackup->trigger();
     }},
    {"restore", miFoc, 0, [](TfrmPanel *p) {
         Await<TdlgRestore>(QStringLiteral("restore"));
         MainWindowOf(p)->actnRestore->trigger();
     }},
    {"about", miFoc, 0, [](TfrmPanel *p) {
         Await<TdlgAbout>(QStringLiteral("about"));
         MainWindowOf(p)->actnAbout->trigger();
     }},
};

// The program's main window on the smallest screen, the screen itself of
// that size, over a year's file of the case's bookkeeping mode.
class DialogsOnSmallestScreen : public SmallScreen, public ::testing::WithParamInterface<TDialogCase> {
protected:
    // Owned by the test from SetUp to TearDown, so that each case applies the screen's size and
    // gives it up again on its own.
    std::unique_ptr<TScreenSize> Screen;

    void SetUp() override
    {
        // The base comes first and the screen's size second, both before the test's body opens the
        // program, so the main window and its dialogs are created on a screen already small.
        SmallScreen::SetUp();
        Screen = std::make_unique<TScreenSize>(KSmallestScreen);
        // A fatal failure in SetUp keeps googletest from running the test's body, so no dialog is
        // judged on a screen of another size. TearDown still runs after it.
        ASSERT_TRUE(Screen->Applied());
    }
    void TearDown() override
    {
        // The reverse of SetUp: the base tears down while the small screen is still in place, and
        // only then is the screen given up.
        SmallScreen::TearDown();
        Screen.reset();
    }

    // A house of one flat with an owner collecting by SIPO, a meter with a
    // reading and a room parameter with its value; a service per room (of
    // kWh) and one of a price per owner, both on the room and in the owner's
    // plan and price list; in double entry a purpose of the cash's receipts,
    // in single entry a bank account, a partner's liability, an owner's
    // receivable and statement, and a warning of the allocation.
    static void StoreHouse(TBookkeeping mode)
    {
        // The owner's record gives the ids used all through this method: RoomId for the meters and
        // the services, OwnerId for SIPO, the plan and the receivable.
        const TOwnerRec owner = StoreOwnerOfFlat7(APerson(QStringLiteral("Kováčová"), QStringLiteral("Mária")));
        TSipoRec sipo;
        sipo.OwnerId = owner.OwnerId;
        sipo.FromDate = EncodeDate(2026, 1, 1);
        sipo.IsSipo = true;
        InsertSipo(TCommitted(), sipo);
        // The first day of the year 2026 that the test opens. The meters, the price list and the
        // plan all start on it, and the services and prices are asked for as of the same day, so a
        // different date in one place could leave the others without a match.
        const TDateTime january = EncodeDate(2026, 1, 1);
        const TMeasureTypeRec water = AMeterType(QStringLiteral("Studená voda"));
        // The initial reading is dated the day before the meter starts: january - 1 is 31 December
        // 2025.
        AReading(AMeter(owner.RoomId, water.MeasureTypeId, QStringLiteral("SV-1"), january).MeasureId, january - 1,
                 12.5, rtInitial);
        const TMeasureTypeRec area = AParamType(QStringLiteral("Podlahová plocha"), QStringLiteral("m2"), 2);
        // A room parameter is stored the way a meter is: a type, a measure of that type in the
        // flat, and a reading that holds the value, here 64.5 m2.
        AReading(AMeter(owner.RoomId, area.MeasureTypeId, QString(), january).MeasureId, january, 64.5, rtMassReading);
        TServiceRec perRoom = AService(1, KRoomService, 1);
        perRoom.MeasuringUnit = QStringLiteral("kWh"); // its consumptions are kept
        // Writes the changed record once more. The local record carries the unit as well, and it
        // is used again for the room's services and for the statement.
        UpdateService(TCommitted(), perRoom);
        TServiceRec individual = AService(3, KIndividualService, 2);
        individual.AdvanceMeasTypeId = acIndividualPrice;
        UpdateService(TCommitted(), individual);
        TTransaction tx;
        // Groups the room's services, the price list and its prices. They are committed before the
        // plan is built, because GetRoomAdvanceServices takes no transaction and is called for
        // exactly these rows.
        tx.StartTransaction();
        for (const TServiceRec &service : {perRoom, individual})
            InsertServiceRoom(&tx, TServiceRoomRec{service.ServiceId, owner.RoomId, 100});
        // The id is -1 until InsertServicePricelist has set the real one. The list is therefore
        // inserted before its prices, which refer to it by that id.
        TServicePricelistRec pricelist{-1, january};
        InsertServicePricelist(&tx, pricelist);
        TServicePriceList prices;
        GetServicesWithAdvanceMeasType(&prices, january);
        // Each price is a copy, completed with the list's id and an amount and then inserted; the
        // fetched list stays as it was.
        for (TServicePriceRec price : prices) {
            price.ServicePricelistId = pricelist.ServicePricelistId;
            price.Price = 12.5;
            InsertServicePrice(&tx, price);
        }
        tx.Commit();
        // The owner's plan of both, each line as the room's services carry it.
        tx.StartTransaction();
        TServiceAdvanceList lines;
        GetRoomAdvanceServices(owner.RoomId, &lines, january);
        TAdvancePlanRec plan{-1, owner.OwnerId, january, 0};
        // Assigned from the right: Price becomes 12.5, then Payment, and that Payment is added to
        // the plan. With the two services, plan.Payment goes from 0 to 12.5 to 25. The lines are
        // taken by reference, as these amounts must still be in them when they are inserted below.
        for (TServiceAdvanceRec &line : lines)
            plan.Payment += line.Payment = line.Price = 12.5;
        // The total has to be summed before this, as the plan is written with it. The lines have
        // to wait until after it, as they need the id that the insertion gives the plan.
        InsertAdvancePlan(&tx, plan);
        for (TServiceAdvanceRec &line : lines) {
            line.AdvancePlanId = plan.AdvancePlanId;
            // One unit at the price of 12.5 agrees with the line's payment of 12.5.
            line.EstimatedAmount = 1;
            InsertServiceAdvance(&tx, line);
        }
        tx.Commit();
        if (mode == TBookkeeping::DoubleEntry) {
            ADPurpose(3, QStringLiteral("Príjem z prenájmu"));
            // Everything below is for single entry only. A case of double entry can't count on a
            // stored bank account, liability, receivable, statement or warning, and has to open
            // its dialog for something new or for what is stored above.
            return;
        }
        TBankAccountRec bank = NewBankAccount(QStringLiteral("2612345678"), QStringLiteral("1100"),
                                              QStringLiteral("Bežný účet"), QStringLiteral("B-1"));
        InsertBankAccount(TCommitted(), bank);
        StoreLiability(QStringLiteral("2026-0815"));
        // The row that the case "receivable" selects and edits; without it SelectKind would find
        // nothing of the kind nkReceivable on that page.
        TReceivableRec receivable =
            AnOwnersReceivable(TBookkeeping::SingleEntry, owner.OwnerId, 1, QStringLiteral("2026-001"),
                               EncodeDate(2026, 1, 10), EncodeDate(2026, 1, 25), 338210);
        InsertReceivableOfMode(TCommitted(), TBookkeeping::SingleEntry, receivable);
        // The year's statement of the owner and a warning of the allocation.
        StoreStatement(owner, {{&perRoom, 150, 137.5}});
        TMessageRec warning;
        // The category is what assigns the message to the allocation's protocol; the section and
        // the subject say where in the house it belongs.
        warning.Category = AllocationProtocol;
        warning.Ranking = 2;
        warning.Section = QStringLiteral("Priestory");
        warning.Subject = QStringLiteral("Byt 7");
        warning.MsgText = QStringLiteral("Upozornenie");
        InsertMessage(TCommitted(), warning);
    }
};

// Runs once per row of KDialogCases. The order is fixed: open the program, store the house in its
// file, show the module anew, activate the page, and only then run the case's steps. The checks of
// the dialogs themselves happen inside those steps, in the handlers of Await.
TEST_P(DialogsOnSmallestScreen, OpensInViewOnTheScreen)
{
    const TDialogCase &dialog = GetParam();
    OpenProgram(true, KSmallestWindow, 2026, dialog.Mode);
    // A fatal assertion inside OpenProgram leaves only that function. This check stops the test as
    // well, before anything is stored or a window that may not be there is used.
    ASSERT_FALSE(HasFatalFailure());
    // Only after OpenProgram, as the rows go into the year's file that has just been opened.
    StoreHouse(dialog.Mode);
    // The module shown anew reads what was stored.
    Window->SwitchModule(dialog.Module == miStatements ? miFoc : miStatements);
    // The detour before this line makes it a real change of module: a case of miFoc goes to
    // miStatements and back, and a case of miStatements goes by way of miFoc. Without the detour a
    // module already on display would not be left and shown again after the storing.
    Window->SwitchModule(dialog.Module);
    TfrmPanel *panel = Window->Panel(dialog.Module);
    ASSERT_NE(panel, nullptr);
    // Fatal, because on another page the steps would work with controls that aren't on display.
    ASSERT_TRUE(panel->pgcPages->SetActivePageIndex(dialog.Page));
    // Lets the page finish what its activation has queued, before the steps select rows in its
    // lists.
    QCoreApplication::processEvents();
    // The dialogs are modal, so this returns when all that the case has opened are closed again.
    dialog.Open(panel);
    // Any message box recorded on the way fails the case with its text, even when every dialog was
    // in view: the steps are meant to run without one.
    for (const TMessageRequest &box : Boxes)
        ADD_FAILURE() << box.Text.toStdString();
}

// The table is copied into one test per row, so a dialog that doesn't fit fails under its own name
// and the others still run.
INSTANTIATE_TEST_SUITE_P(EveryDialog, DialogsOnSmallestScreen, ::testing::ValuesIn(KDialogCases),
                         [](const ::testing::TestParamInfo<TDialogCase> &info) {
                             std::string name = info.param.Name;
                             // googletest allows only letters, digits and underscores in a
                             // parameter's name. "rooms-report" thus becomes rooms_report in the
                             // test's name, while the pictures keep the hyphens, as their names
                             // are given to Await apart from this.
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

} // namespace
