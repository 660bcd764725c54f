/*
 * Lets the user choose the service, and in double-entry bookkeeping also the accounting item, to
 * which one kind of penalization document is posted. Showing the dialog loads the lists and
 * preselects the stored posting; in double entry the chosen purpose then decides which services
 * are offered. OK writes the choice in one transaction and updates DbSettings only after the
 * commit. EnsurePostingSet is the shortcut for callers that need a posting and want to ask only if
 * none is set.
 */
#include "receivables/penalization/PenaltyAccountingDlg.h"

#include "core/base/MessageTexts.h"
#include "core/base/StringTable.h"
#include "core/state/DbSettings.h"
#include "core/state/OpenedYear.h"
#include "core/ui/ComboHelpers.h"
#include "core/ui/DbErrorDisplay.h"
#include "core/ui/DialogButtons.h"
#include "core/ui/MessageBox.h"
#include "db/DbError.h"
#include "db/Transaction.h"
#include "db/tables/Accounts.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {
// The member pointer picks the id field, so one function serves both purposes and services; the
// ids keep the order of the list.
template <class TRec> std::vector<int32_t> IdsOf(const std::vector<TRec> &list, int32_t TRec::*id)
{
    std::vector<int32_t> ids;
    for (const TRec &rec : list)
        ids.push_back(rec.*id);
    return ids;
}

QComboBox *PostingCombo(QWidget *parent, const QString &name)
{
    auto *combo = new QComboBox(parent);
    combo->setObjectName(name);
    combo->setMinimumContentsLength(30);
    return combo;
}
} // namespace

TdlgPenaltyAccounting::TdlgPenaltyAccounting(TPostingKind kind, TBookkeeping mode, QWidget *parent)
    : QDialog(parent), Kind(kind), IsReminderFee(kind == TPostingKind::ReminderFee), Mode(mode),
      SingleEntry(mode == TBookkeeping::SingleEntry)
{
    setObjectName(SingleEntry ? QStringLiteral("dlgPenaltyAccounting") : QStringLiteral("dlgPenaltyDAccounting"));
    setWindowTitle(QStringLiteral("Nastavenie zaúčtovania"));
    grpbxPosting = new QGroupBox(PostingCaption(kind), this);
    grpbxPosting->setObjectName(QStringLiteral("grpbxPosting"));
    auto *grid = new QGridLayout(grpbxPosting);
    // In single entry cboxPurpose is not created here, so code that touches it must test
    // SingleEntry first.
    if (!SingleEntry) {
        lbPurpose = new QLabel(QStringLiteral("Účt. položka"), grpbxPosting);
        lbPurpose->setObjectName(QStringLiteral("lbPurpose"));
        cboxPurpose = PostingCombo(grpbxPosting, QStringLiteral("cboxPurpose"));
        lbPurpose->setBuddy(cboxPurpose);
        grid->addWidget(lbPurpose, 0, 0);
        grid->addWidget(cboxPurpose, 0, 1);
        // Each change of purpose rebuilds the services and tries the stored service again, so a
        // service picked by hand before the change is not carried over.
        connect(cboxPurpose, &QComboBox::currentIndexChanged, this,
                [this] { FillServices(StoredPosting(Kind, DbSettings).ServiceId); });
    }
    lbService = new QLabel(QStringLiteral("Služba"), grpbxPosting);
    lbService->setObjectName(QStringLiteral("lbService"));
    cboxService = PostingCombo(grpbxPosting, QStringLiteral("cboxService"));
    lbService->setBuddy(cboxService);
    grid->addWidget(lbService, 1, 0);
    grid->addWidget(cboxService, 1, 1);
    grid->setColumnStretch(1, 1);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(grpbxPosting);
    layout->addStretch();
    layout->addLayout(OkCancelRow(&btnOK, &btnCancel));
    PressOnCtrlEnter(this, btnOK);
    connect(btnOK, &QPushButton::clicked, this, &TdlgPenaltyAccounting::btnOKClick);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TdlgPenaltyAccounting::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous events come from the window system, for example when a minimized window is
    // restored. Reloading then would throw away the user's unsaved choice.
    if (event->spontaneous())
        return;
    const TPosting stored = StoredPosting(Kind, DbSettings);
    FLists = TPostingLists{};
    GetServices(&FLists.Services);
    if (SingleEntry) {
        FillServices(stored.ServiceId);
    } else {
        GetDPurposes(&FLists.Purposes);
        GetPurposeServices(&FLists.Links);
        const std::vector<TPurposeRec> purposes = PostingPurposes(FLists.Purposes);
        // Filling and selecting would otherwise fire currentIndexChanged and rebuild the services
        // for passing states; the explicit FillServices below does it once, for the final purpose.
        // It must come after the selection, as it reads the purpose from the combo.
        const QSignalBlocker block(cboxPurpose);
        FillComboIdName(cboxPurpose, purposes, &TPurposeRec::PurposeId, &TPurposeRec::Name);
        ComboSelectId(cboxPurpose, PreselectedId(stored.PurposeId, IdsOf(purposes, &TPurposeRec::PurposeId)), false);
        FillServices(stored.ServiceId);
    }
    // A locked year can be viewed but not changed.
    btnOK->setEnabled(!IsLockedYear);
    (SingleEntry ? cboxService : cboxPurpose)->setFocus();
}

void TdlgPenaltyAccounting::FillServices(int32_t storedServiceId)
{
    // Uses the lists loaded by showEvent and does not query the database, so it is cheap to run on
    // each change of purpose.
    const TServiceList services = SingleEntry
                                      ? SingleEntryPostingServices(FLists.Services)
                                      : LinkedServices(ComboSelectedId(cboxPurpose), FLists.Links, FLists.Services);
    FillComboIdName(cboxService, services, &TServiceRec::ServiceId, &TServiceRec::Name);
    ComboSelectId(cboxService, PreselectedId(storedServiceId, IdsOf(services, &TServiceRec::ServiceId)), false);
}

void TdlgPenaltyAccounting::btnOKClick()
{
    // Keeps the locked year protected even if this method is called other than by a click on the
    // button.
    if (!btnOK->isEnabled())
        return;
    const auto refuse = [this](QComboBox *combo, const QLabel *label) {
        combo->setFocus();
        ShowWriteRefused(InvalidValueMessage(label->text(), SEnterSomeValue), this);
    };
    TPosting posting;
    if (!SingleEntry) {
        posting.PurposeId = ComboSelectedId(cboxPurpose);
        // -1 means nothing is selected. The purpose is tested before the service because the
        // choice of services depends on it.
        if (posting.PurposeId == -1)
            return refuse(cboxPurpose, lbPurpose);
    }
    posting.ServiceId = ComboSelectedId(cboxService);
    if (posting.ServiceId == -1)
        return refuse(cboxService, lbService);
    // On a database error the method returns before ApplyPosting and accept, so DbSettings keeps
    // the old posting and the dialog stays open for another try.
    try {
        TTransaction tx;
        tx.StartTransaction();
        WritePosting(tx, Kind, Mode, posting);
        tx.Commit();
    } catch (const TDbError &error) {
        ShowDbError(error);
        return;
    }
    ApplyPosting(Kind, Mode, posting, DbSettings);
    accept();
}

bool EnsurePostingSet(TPostingKind kind, QWidget *parent)
{
    // A posting already set returns true without a dialog. Otherwise true means that OK has
    // committed one; cancelling gives false, and so does a locked year, where OK is disabled.
    if (IsStoredPostingSet(kind))
        return true;
    TdlgPenaltyAccounting dialog(kind, DbSettings.Bookkeeping(), parent);
    return dialog.exec() == QDialog::Accepted;
}
