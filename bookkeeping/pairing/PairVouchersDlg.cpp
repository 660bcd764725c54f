/*
 * Runs the pairing of bank entries on a copy of the journal inside one transaction and lets the
 * user decide whether the result is stored. A click on btnPair goes through PairClicked, which
 * checks the typed tolerance and locks the controls, to RunPairing, which reads the lists, runs
 * TVoucherPairing and then commits or rolls back. The three list pointers must be set before that
 * click, since RunPairing reads through them. The caller's journal and the saved tolerance change
 * only after a commit.
 */
#include "bookkeeping/pairing/PairVouchersDlg.h"

#include "bookkeeping/pairing/VoucherPairing.h"
#include "core/base/MessageTexts.h"
#include "core/rules/CurrencyTexts.h"
#include "core/state/DbSettings.h"
#include "core/ui/DbErrorDisplay.h"
#include "core/ui/MessageBox.h"
#include "core/ui/WidgetHelpers.h"
#include "db/DBGlobal.h"
#include "db/DbError.h"
#include "db/Transaction.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const char *const KPairMethodText = "Variabilný symbol + Suma";
const char *const KDiffKey = "PairVouchers_AdvPlanDiff";

// The box is made without a parent; it gets one, and with it an owner, when the constructor adds
// it to a group's grid.
QComboBox *MethodCombo(const char *name)
{
    auto *combo = new QComboBox;
    combo->setObjectName(QLatin1String(name));
    combo->addItem(QString::fromUtf8(KPairMethodText));
    return combo;
}

// The tolerance typed: an integer of at least 1, else 0.
int TypedTolerance(const QString &text)
{
    bool ok = false;
    // Blanks around the number do no harm: " 25 " gives 25, while "2,5", "-3" and an empty text
    // give 0.
    const int value = text.trimmed().toInt(&ok);
    return ok && value >= 1 ? value : 0;
}

void ReadBookEntriesOfMode(TBookkeeping mode, std::vector<TBookEntryRec> &list)
{
    if (mode == TBookkeeping::SingleEntry)
        GetBookEntries(&list);
    else
        GetDBookEntries(&list);
}

} // namespace

TdlgPairVouchers::TdlgPairVouchers(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("dlgPairVouchers"));
    setWindowTitle(QStringLiteral("Párovanie dokladov"));

    grpbxAdvancePlan = new QGroupBox(QStringLiteral("Zálohy od vlastníkov"));
    grpbxAdvancePlan->setObjectName(QStringLiteral("grpbxAdvancePlan"));
    cboxAdvancePlan = MethodCombo("cboxAdvancePlan");
    chkbxAdvPlanDiff = new QCheckBox(QStringLiteral("Povolený rozdiel voči predpisu"));
    chkbxAdvPlanDiff->setObjectName(QStringLiteral("chkbxAdvPlanDiff"));
    edAdvPlanDiff = new QLineEdit(QStringLiteral("25"));
    edAdvPlanDiff->setObjectName(QStringLiteral("edAdvPlanDiff"));
    // Five characters keep the number at 99999 or less, well within an int.
    edAdvPlanDiff->setMaxLength(5);
    edAdvPlanDiff->setAlignment(Qt::AlignRight);
    edAdvPlanDiff->setFixedWidth(60);
    lbCurrency = new QLabel(GetCurrencySymbol());
    lbCurrency->setObjectName(QStringLiteral("lbCurrency"));
    auto *advanceGrid = new QGridLayout(grpbxAdvancePlan);
    advanceGrid->addWidget(new QLabel(QStringLiteral("Párovať podľa")), 0, 0);
    advanceGrid->addWidget(cboxAdvancePlan, 0, 1, 1, 3);
    advanceGrid->addWidget(chkbxAdvPlanDiff, 1, 0, 1, 2);
    advanceGrid->addWidget(edAdvPlanDiff, 1, 2);
    advanceGrid->addWidget(lbCurrency, 1, 3);

    grpbxLiabReceiv = new QGroupBox(QStringLiteral("Záväzky a pohľadávky"));
    grpbxLiabReceiv->setObjectName(QStringLiteral("grpbxLiabReceiv"));
    cboxLiabReceiv = MethodCombo("cboxLiabReceiv");
    auto *documentGrid = new QGridLayout(grpbxLiabReceiv);
    documentGrid->addWidget(new QLabel(QStringLiteral("Párovať podľa")), 0, 0);
    documentGrid->addWidget(cboxLiabReceiv, 0, 1);

    progressBar = new QProgressBar;
    progressBar->setObjectName(QStringLiteral("progressBar"));
    progressBar->setTextVisible(false);
    progressBar->hide();
    btnPair = new QPushButton(QStringLiteral("Párovať"));
    btnPair->setObjectName(QStringLiteral("btnPair"));
    btnPair->setDefault(true);
    btnClose = new QPushButton(QStringLiteral("Zrušiť"));
    btnClose->setObjectName(QStringLiteral("btnClose"));
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(progressBar, 1);
    buttons->addStretch();
    buttons->addWidget(btnPair);
    buttons->addWidget(btnClose);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(grpbxAdvancePlan);
    layout->addWidget(grpbxLiabReceiv);
    layout->addLayout(buttons);

    // A stored 0 means that no difference is allowed: the box then stays unticked and 25 remains
    // as the proposal.
    if (DbSettings.PairVouchers_AdvPlanDiff > 0) {
        chkbxAdvPlanDiff->setChecked(true);
        edAdvPlanDiff->setText(QString::number(DbSettings.PairVouchers_AdvPlanDiff));
    }
    // Needed here because setChecked does not emit clicked, the signal that otherwise calls this.
    UpdateDiffControls();
    connect(chkbxAdvPlanDiff, &QCheckBox::clicked, this, [this] { UpdateDiffControls(); });
    connect(btnPair, &QPushButton::clicked, this, [this] { PairClicked(); });
    connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);
    btnPair->setFocus();
}

void TdlgPairVouchers::UpdateDiffControls()
{
    const bool ticked = chkbxAdvPlanDiff->isChecked();
    edAdvPlanDiff->setEnabled(ticked);
    lbCurrency->setEnabled(ticked);
    // A disabled edit keeps its value but shows blanks.
    edAdvPlanDiff->setEchoMode(ticked ? QLineEdit::Normal : QLineEdit::NoEcho);
}

void TdlgPairVouchers::PairClicked()
{
    // The edit is enabled only while the box is ticked, so an unticked box lets the run start
    // whatever the text is.
    if (edAdvPlanDiff->isEnabled() && TypedTolerance(edAdvPlanDiff->text()) == 0) {
        edAdvPlanDiff->setFocus();
        edAdvPlanDiff->selectAll();
        ShowMessage({QStringLiteral("Upozornenie"),
                     InvalidValueMessage(QStringLiteral("Povolený rozdiel voči predpisu"),
                                         QStringLiteral("Zadajte kladné celé číslo.")),
                     TMsgIcon::Warning, TMsgButtons::OK, TMsgResult::OK, this});
        return;
    }
    SetRunning(true);
    try {
        RunPairing();
    } catch (const TDbError &error) {
        ShowDbError(error, QString(), this);
    }
    // Reached after a run and after a caught TDbError alike, so the controls come back in both
    // cases.
    SetRunning(false);
}

void TdlgPairVouchers::RunPairing()
{
    // Taken once, so that the lists are read and the journal is read again in the same mode.
    const TBookkeeping mode = DbSettings.Bookkeeping();
    TTransaction trans;
    TPairingLists lists;
    lists.Services = ServiceList;
    lists.BankAccounts = BankAccountList;
    // The run works on a copy: a run not stored leaves the caller's list as it was.
    std::vector<TBookEntryRec> entries = *BookEntryList;
    TPairingCounts counts;
    {
        // The block ends the hourglass before a message is shown; the transaction was declared
        // outside it and stays open until the answer.
        THourglass hourglass;
        lists.Read(mode);
        trans.StartTransaction();
        trans.KeepStatementsPrepared(true);
        TVoucherPairing pairing(trans, lists, entries,
                                {chkbxAdvPlanDiff->isChecked() ? TypedTolerance(edAdvPlanDiff->text()) : 0});
        // Counted before the run, because Run returns its own count only at the end and the bar
        // needs its range earlier.
        int candidates = 0;
        for (const TBookEntryRec &e : entries)
            candidates += IsPairingCandidate(e) ? 1 : 0;
        // A range of 0 to 0 would turn the bar into Qt's endless busy display.
        progressBar->setMaximum(std::max(candidates, 1));
        progressBar->setValue(0);
        progressBar->show();
        counts = pairing.Run([this] { ProgressStep(progressBar); });
        progressBar->hide();
    }
    // Even without a pair the run may have renumbered liabilities and receivables in the
    // transaction, so it has to be rolled back.
    if (counts.Paired == 0) {
        trans.Rollback();
        const bool tried = counts.Candidates > 0;
        const QString outcome = tried ? QStringLiteral("Nepodarilo sa spárovať žiadne bankové doklady.")
                                      : QStringLiteral("Nenašli sa žiadne bankové doklady na párovanie.");
        ShowMessage({QStringLiteral("Párovanie ukončené"),
                     counts.MissingItem.isEmpty() ? outcome : outcome + QStringLiteral("\r\n\n") + counts.MissingItem,
                     TMsgIcon::Warning, TMsgButtons::OK, TMsgResult::OK, this});
        // With no candidate another attempt would find nothing either, so the dialog closes.
        // Otherwise it stays open and the user can try another tolerance.
        if (!tried)
            reject();
        return;
    }
    const TMsgResult answer = ShowMessage({QStringLiteral("Potvrdenie"), PairingQuestionText(counts),
                                           TMsgIcon::Question, TMsgButtons::YesNo, TMsgResult::No, this});
    repaint();
    if (answer != TMsgResult::Yes) {
        trans.Rollback();
        return;
    }
    trans.Commit();
    // Run numbers the vouchers on a list of its own, so the copy in entries lacks the final
    // numbers and the journal is read again.
    ReadBookEntriesOfMode(mode, *BookEntryList);
    SaveDiffSetting();
    accept();
}

void TdlgPairVouchers::SaveDiffSetting()
{
    // An unticked box is stored as 0, which the constructor reads back as unticked.
    const int value = chkbxAdvPlanDiff->isChecked() ? TypedTolerance(edAdvPlanDiff->text()) : 0;
    dmDBGlobal->SetSysInteger(QLatin1String(KDiffKey), value);
    DbSettings.PairVouchers_AdvPlanDiff = value;
}

// Enabling a group box again does not enable a child that was disabled by itself, so the tolerance
// edit keeps the state that UpdateDiffControls gave it.
void TdlgPairVouchers::SetRunning(bool running)
{
    grpbxAdvancePlan->setEnabled(!running);
    grpbxLiabReceiv->setEnabled(!running);
    btnClose->setEnabled(!running);
}

// The dialog keeps only the addresses of the lists; exec returns after it is closed, so they
// outlive their use.
bool PairVouchers(QWidget *parent, const TServiceList &services, const std::vector<TBankAccountRec> &bankAccounts,
                  std::vector<TBookEntryRec> &bookEntries)
{
    TdlgPairVouchers dialog(parent);
    dialog.ServiceList = &services;
    dialog.BankAccountList = &bankAccounts;
    dialog.BookEntryList = &bookEntries;
    return dialog.exec() == QDialog::Accepted;
}
