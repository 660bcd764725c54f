/*
 * Shows and edits one bookkeeping entry: its date, accounting purpose, service or owner, period,
 * amount, description and partner. The controls hold what the user sees, ReadForm copies them into
 * FForm, and free functions of the bookentry modules work out choices, splits and checks from
 * FForm and the lists in FLists. Handlers react to a change by refilling the dependent combos,
 * splitting the payment again and calling UpdateControls, while signal blockers keep changes made
 * by the program from starting further handlers. Entry keeps the entry as it was opened until Save
 * has written the new one. EditBookEntryOfMode must set Entry, BookEntries and BankAccounts before
 * the dialog is shown, because the first show event loads the form from them.
 */
#include "bookkeeping/bookentry/BookEntryDlg.h"

#include "bookkeeping/bookentry/BookEntryPeriods.h"
#include "bookkeeping/bookentry/BookEntryPickers.h"
#include "core/base/AmountFormat.h"
#include "core/base/AmountParsing.h"
#include "core/base/Calendar.h"
#include "core/base/FlagScope.h"
#include "core/rules/DocNumbering.h"
#include "core/rules/MoneyLookups.h"
#include "core/rules/OwnerPeriodText.h"
#include "core/state/OpenedDatabase.h"
#include "core/state/OpenedYear.h"
#include "core/ui/ClickLabel.h"
#include "core/ui/ComboHelpers.h"
#include "core/ui/ControlLooks.h"
#include "core/ui/DatePicker.h"
#include "core/ui/DbErrorDisplay.h"
#include "core/ui/DialogButtons.h"
#include "core/ui/EditAlign.h"
#include "core/ui/InputLimit.h"
#include "core/ui/MessageBox.h"
#include "core/ui/PickerValues.h"
#include "core/ui/PurposesHint.h"
#include "core/ui/WidgetMessages.h"
#include "db/DbError.h"
#include "db/FixedRows.h"
#include "db/Transaction.h"
#include "receivables/partners/PartnersDlg.h"
#include "services/DualPaymentDlg.h"
#include "services/dlgAdvancePayment.h"
#include "services/dlgStatementPayment.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

// The label is created without a parent; the layout it is added to gives it one, and with it an
// owner that deletes it.
QLabel *CaptionLabel(const char *name, const QString &caption, QWidget *buddy)
{
    auto *label = new QLabel(caption);
    label->setObjectName(QString::fromLatin1(name));
    label->setBuddy(buddy);
    return label;
}

// Only the thickness is fixed, at 2 pixels; the length is left to the layout.
QFrame *ThinLine(const char *name, QFrame::Shape shape)
{
    auto *line = new QFrame;
    line->setObjectName(QString::fromLatin1(name));
    line->setFrameShape(shape);
    line->setFrameShadow(QFrame::Plain);
    if (shape == QFrame::VLine)
        line->setFixedWidth(2);
    else
        line->setFixedHeight(2);
    return line;
}

// Clearing a combo and adding its first item both move the current index, which would run the
// change handler in the middle of the refill. The blocker ends with this function, so a caller
// that selects an item afterwards needs a blocker of its own.
void FillChoices(QComboBox *combo, const TChoices &choices)
{
    const QSignalBlocker block(combo);
    combo->clear();
    for (const TChoice &c : choices)
        ComboAddItem(combo, c.Text, c.Id);
}

// The same day a year later (the last day of February for 29 February).
TDateTime OneYearLater(TDateTime date)
{
    // The day is cut to the length of the target month: 29.02.2012 gives min(29, 28), so
    // 28.02.2013. It is not stretched the other way: 28.02.2011 gives 28.02.2012, not the 29th.
    const int year = YearOf(date) + 1, month = MonthOf(date);
    return EncodeDate(year, month, std::min(DayOf(date), DaysInMonth(year, month)));
}

} // namespace

// Builds and connects the controls but loads no data, since the caller sets Entry and the list
// pointers after construction. The handlers are connected last, so the initial values set while
// building do not reach them.
TdlgBookEntry::TdlgBookEntry(const TBookEntryMode &mode, QWidget *parent) : QDialog(parent), FMode(mode)
{
    setObjectName(mode.DialogName());
    BuildForm();
    ConnectHandlers();
}

// Stacks the panels in one vertical layout. Each group of fields has its own panel so that
// UpdateControls can disable it as a whole and FormShow can hide the partner panel.
void TdlgBookEntry::BuildForm()
{
    auto *main = new QVBoxLayout(this);
    // Creates a panel, stores it in the given member and returns its grid for the caller to fill.
    // The equal minimum width of column 0 lines up the captions of panels that are separate grids.
    const auto panel = [&](QWidget **out, const char *name) {
        *out = new QWidget;
        (*out)->setObjectName(QString::fromLatin1(name));
        main->addWidget(*out);
        auto *grid = new QGridLayout(*out);
        grid->setContentsMargins(0, 0, 0, 0);
        grid->setColumnMinimumWidth(0, 95);
        return grid;
    };

    QGridLayout *top = panel(&pnlEntryDate, "pnlEntryDate");
    dtEntryDate = new TDatePicker(QStringLiteral("dd.MM.yyyy"));
    dtEntryDate->setObjectName(QStringLiteral("dtEntryDate"));
    lbEntryDate = CaptionLabel("lbEntryDate", QStringLiteral("Dátum"), dtEntryDate);
    edVoucherNr = new TEditAlign(nullptr, eaCenter);
    edVoucherNr->setObjectName(QStringLiteral("edVoucherNr"));
    // The number is worked out from the form, not typed: FormShow and dtEntryDateChange write it
    // here, and ReadForm does not read it back.
    edVoucherNr->setReadOnly(true);
    edVoucherNr->setFocusPolicy(Qt::NoFocus);
    lbVoucherNr = CaptionLabel("lbVoucherNr", QStringLiteral("Číslo dokladu"), edVoucherNr);
    top->addWidget(lbEntryDate, 0, 0);
    top->addWidget(dtEntryDate, 0, 1);
    top->addWidget(lbVoucherNr, 0, 2, Qt::AlignRight);
    top->addWidget(edVoucherNr, 0, 3);

    QGridLayout *purpose = panel(&pnlPurpose, "pnlPurpose");
    cboxPurpose = new QComboBox;
    cboxPurpose->setObjectName(QStringLiteral("cboxPurpose"));
    cboxPurpose->setMinimumWidth(240);
    lbPurpose = CaptionLabel("lbPurpose", QStringLiteral("Účt. položka"), cboxPurpose);
    btnLiabOrReceiv = new QPushButton;
    btnLiabOrReceiv->setObjectName(QStringLiteral("btnLiabOrReceiv"));
    purpose->addWidget(lbPurpose, 0, 0);
    purpose->addWidget(cboxPurpose, 0, 1);
    purpose->addWidget(btnLiabOrReceiv, 0, 2);
    lbPurposesHint = NewPurposesHint(FMode.Bookkeeping());
    purpose->addWidget(lbPurposesHint, 1, 1, 1, 2);
    purpose->setColumnStretch(1, 1);

    QGridLayout *data1 = panel(&pnlLiabReceivData1, "pnlLiabReceivData1");
    cboxService = new QComboBox;
    cboxService->setObjectName(QStringLiteral("cboxService"));
    lbService = CaptionLabel("lbService", QStringLiteral("Služba"), cboxService);
    cboxOwner = new QComboBox;
    cboxOwner->setObjectName(QStringLiteral("cboxOwner"));
    lbOwner = CaptionLabel("lbOwner", QStringLiteral("Vlastník"), cboxOwner);
    cboxServicePart = new QComboBox;
    cboxServicePart->setObjectName(QStringLiteral("cboxServicePart"));
    lbServicePart = CaptionLabel("lbServicePart", QStringLiteral("Členenie služby"), cboxServicePart);
    lbServicePart->setVisible(false); // the part combo hangs on the service by its lines
    shpLine1 = ThinLine("shpLine1", QFrame::VLine);
    shpLine2 = ThinLine("shpLine2", QFrame::HLine);
    // The service and the owner share the same cells of row 0. UpdateControls shows each by its
    // own flag, so the two flags must not both be true, or the controls would lie over each other.
    data1->addWidget(lbService, 0, 0);
    data1->addWidget(cboxService, 0, 1, 1, 2);
    data1->addWidget(lbOwner, 0, 0);
    data1->addWidget(cboxOwner, 0, 1, 1, 2);
    auto *lines = new QHBoxLayout;
    lines->setSpacing(0);
    lines->addSpacing(12);
    lines->addWidget(shpLine1);
    lines->addWidget(shpLine2, 0, Qt::AlignVCenter);
    data1->addLayout(lines, 1, 1);
    data1->addWidget(cboxServicePart, 1, 2);
    data1->setColumnMinimumWidth(1, 30);
    data1->setColumnStretch(2, 1);

    QGridLayout *data2 = panel(&pnlLiabReceivData2, "pnlLiabReceivData2");
    dtFromPeriod = new TDatePicker(QStringLiteral("MM / yyyy"));
    dtFromPeriod->setObjectName(QStringLiteral("dtFromPeriod"));
    lbFromPeriod = CaptionLabel("lbFromPeriod", QStringLiteral("Za obdobie"), dtFromPeriod);
    chkbxToPeriod = new QCheckBox;
    chkbxToPeriod->setObjectName(QStringLiteral("chkbxToPeriod"));
    dtToPeriod = new TDatePicker(QStringLiteral("'až' MM / yyyy"));
    dtToPeriod->setObjectName(QStringLiteral("dtToPeriod"));
    data2->addWidget(lbFromPeriod, 0, 0);
    data2->addWidget(dtFromPeriod, 0, 1);
    data2->addWidget(chkbxToPeriod, 0, 2);
    data2->addWidget(dtToPeriod, 0, 3);
    data2->setColumnStretch(4, 1);

    QGridLayout *payment = panel(&pnlPayment, "pnlPayment");
    edPayment = new TEditAlign(nullptr, eaRight);
    edPayment->setObjectName(QStringLiteral("edPayment"));
    SetInputLimit(edPayment, 10);
    SetInputDecimals(edPayment, 2);
    lbPayment = CaptionLabel("lbPayment", QStringLiteral("Suma"), edPayment);
    lbCurrency = new QLabel;
    lbCurrency->setObjectName(QStringLiteral("lbCurrency"));
    btnPayments = new QPushButton(QStringLiteral("..."));
    btnPayments->setObjectName(QStringLiteral("btnPayments"));
    btnPayments->setFixedWidth(28);
    // Both labels of the second currency are clickable and open the same converter through
    // lbPaymentDualClick.
    lbPaymentDual = new TClickLabel;
    lbPaymentDual->setObjectName(QStringLiteral("lbPaymentDual"));
    lbPaymentDual->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lbPaymentDual->setMinimumWidth(90);
    lbCurrencyDual = new TClickLabel;
    lbCurrencyDual->setObjectName(QStringLiteral("lbCurrencyDual"));
    lbCurrencyDual->setToolTip(QStringLiteral("Eurokalkulačka"));
    lbPaymentDual->setToolTip(QStringLiteral("Eurokalkulačka"));
    payment->addWidget(lbPayment, 0, 0);
    payment->addWidget(edPayment, 0, 1);
    payment->addWidget(lbCurrency, 0, 2);
    payment->addWidget(btnPayments, 0, 3);
    payment->addWidget(lbPaymentDual, 0, 4);
    payment->addWidget(lbCurrencyDual, 0, 5);
    payment->setColumnStretch(6, 1);

    QGridLayout *data3 = panel(&pnlLiabReceivData3, "pnlLiabReceivData3");
    edDescription = new QLineEdit;
    edDescription->setObjectName(QStringLiteral("edDescription"));
    SetInputLimit(edDescription, 60);
    lbDescription = CaptionLabel("lbDescription", QStringLiteral("Popis operácie"), edDescription);
    data3->addWidget(lbDescription, 0, 0);
    data3->addWidget(edDescription, 0, 1);

    pnlPartner = new QWidget;
    pnlPartner->setObjectName(QStringLiteral("pnlPartner"));
    auto *partnerRow = new QVBoxLayout(pnlPartner);
    partnerRow->setContentsMargins(0, 0, 0, 0);
    grpbxPartner = new QGroupBox;
    grpbxPartner->setObjectName(QStringLiteral("grpbxPartner"));
    auto *partner = new QHBoxLayout(grpbxPartner);
    cboxPartner = new QComboBox;
    cboxPartner->setObjectName(QStringLiteral("cboxPartner"));
    btnPartners = new QPushButton(QStringLiteral("..."));
    btnPartners->setObjectName(QStringLiteral("btnPartners"));
    btnPartners->setFixedWidth(28);
    partner->addWidget(cboxPartner, 1);
    partner->addWidget(btnPartners);
    partnerRow->addWidget(grpbxPartner);
    main->addWidget(pnlPartner);

    main->addStretch();
    main->addLayout(OkCancelRow(&btnOK, &btnCancel));
    PressOnCtrlEnter(this, btnOK);
}

// The signals differ in what triggers them. textChanged and dateChanged also fire when the program
// sets a value, so the code blocks them or has the handler look at the focus; clicked of the check
// box does not fire on setChecked, so the code may tick it without a blocker.
void TdlgBookEntry::ConnectHandlers()
{
    connect(btnOK, &QPushButton::clicked, this, &TdlgBookEntry::btnOKClick);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnPayments, &QPushButton::clicked, this, &TdlgBookEntry::btnPaymentsClick);
    connect(btnLiabOrReceiv, &QPushButton::clicked, this, &TdlgBookEntry::btnLiabOrReceivClick);
    connect(btnPartners, &QPushButton::clicked, this, &TdlgBookEntry::btnPartnersClick);
    connect(lbPaymentDual, &TClickLabel::Clicked, this, &TdlgBookEntry::lbPaymentDualClick);
    connect(lbCurrencyDual, &TClickLabel::Clicked, this, &TdlgBookEntry::lbPaymentDualClick);
    connect(cboxPurpose, &QComboBox::currentIndexChanged, this, &TdlgBookEntry::cboxPurposeChange);
    connect(cboxService, &QComboBox::currentIndexChanged, this, &TdlgBookEntry::cboxServiceChange);
    connect(cboxServicePart, &QComboBox::currentIndexChanged, this, &TdlgBookEntry::cboxServicePartChange);
    connect(cboxOwner, &QComboBox::currentIndexChanged, this, &TdlgBookEntry::cboxOwnerChange);
    connect(edPayment, &QLineEdit::textChanged, this, &TdlgBookEntry::edPaymentChange);
    connect(edDescription, &QLineEdit::textChanged, this, &TdlgBookEntry::edDescriptionChange);
    connect(dtEntryDate, &QDateEdit::dateChanged, this, &TdlgBookEntry::dtEntryDateChange);
    connect(dtFromPeriod, &QDateEdit::dateChanged, this, &TdlgBookEntry::dtFromPeriodChange);
    // Both ends of the period share one handler, as a change of either calls for the same check of
    // the end, the same description and a new split.
    connect(dtToPeriod, &QDateEdit::dateChanged, this, &TdlgBookEntry::dtFromPeriodChange);
    connect(chkbxToPeriod, &QCheckBox::clicked, this, &TdlgBookEntry::chkbxToPeriodClick);
}

// The form is loaded on the first show only. A later show event, such as after hiding and showing
// the window, would otherwise read Entry again and overwrite what the user has typed.
void TdlgBookEntry::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (FShown)
        return;
    // Set before FormShow, so that a show event arriving during the loading does not start it a
    // second time.
    FShown = true;
    FormShow();
}

// Loads lists, form and controls in order of dependence: the purpose decides the services, the
// service its parts, and the owner and the linked document the partners. UpdateControls comes last
// because it judges the finished form.
void TdlgBookEntry::FormShow()
{
    // The period pickers show only month and year, so their limits are brought to the same day as
    // their values: the first of the month for the start and the 28th for the end, a day that each
    // month has.
    const TDateTime latest = OneYearLater(UpperDateBound());
    dtEntryDate->SetMaxDate(latest);
    dtFromPeriod->SetMaxDate(StartOfMonth(latest));
    dtToPeriod->SetMaxDate(Day28OfMonth(latest));

    {
        // While this flag is set SplitPayment returns at once, so filling the controls cannot
        // replace the stored amount and its split with computed ones.
        const TFlagScope loading(Loading);
        FLists = TBookEntryLists();
        // The common lists come first, then those of the mode; BookEntryFormOf needs both to build
        // the form from Entry.
        FLists.ReadCommon();
        FMode.ReadLists(FLists);
        FForm = BookEntryFormOf(Entry, FLists, *BankAccounts, *BookEntries);

        // A positive account id is a bank account and baCashDesk the cash desk; any other value is
        // titled as an internal voucher.
        const QString book = Entry.BankAccountId > 0             ? QStringLiteral("Bankový účet")
                             : Entry.BankAccountId == baCashDesk ? QStringLiteral("Pokladňa")
                                                                 : QStringLiteral("Interný doklad");
        setWindowTitle(book + (Entry.IsIncome ? QStringLiteral(" - Príjem") : QStringLiteral(" - Výdavok")) +
                       (Entry.BookEntryId >= 0 ? QStringLiteral("  (Oprava)") : QString()));
        btnLiabOrReceiv->setText(Entry.IsIncome ? QStringLiteral("&Pohľadávky...") : QStringLiteral("&Záväzky..."));

        {
            // Without the blocker setting the date would run dtEntryDateChange, which can give the
            // entry a new number and a new default period before the form is loaded.
            const QSignalBlocker block(dtEntryDate);
            dtEntryDate->SetDate(Entry.EntryDate);
        }
        dtFromPeriod->SetStepStart(StartOfMonth(Entry.EntryDate)); // an empty period steps from the voucher's month
        edVoucherNr->setText(FForm.VoucherText);

        // An entry without a linked document, or a statement payment, offers the mode's purposes
        // and falls back to the first. Any other linked entry is narrowed to the first service of
        // its splits: the purposes of that service, and a service combo with that one item, or
        // empty when the service is not in the list.
        const bool linked = FForm.LinkedId >= 0;
        if (!linked || Entry.PurposeId == fpStatementPayment) {
            FillPurposes(FMode.Purposes(FLists, Entry), Entry.PurposeId, true);
        } else {
            const int32_t service = FirstServiceIdOfSplits(FForm.Splits);
            FillPurposes(FMode.PurposesOfService(FLists, Entry, service), Entry.PurposeId, false);
            const auto *rec = FindFirst(FLists.Services, [&](const auto &s) { return s.ServiceId == service; });
            FillServices(rec ? TChoices{{service, rec->Name}} : TChoices{}, service);
        }
        {
            const QSignalBlocker block(cboxOwner);
            FillOwnersCombo(cboxOwner, false);
            // For an unassigned entry the owner combo is filled again with the help of the stored
            // description. This list can hold a separator with id 0, which ReadForm turns into -1,
            // no owner.
            if (Entry.PurposeId == fpUnassigned)
                FillOwnerComboFiltered(cboxOwner, Entry.Description, FLists.Rooms, FLists.Persons, FLists.Owners);
            ComboSelectId(cboxOwner, Entry.OwnerId, false);
        }
        RefreshServices();
        {
            // Blocked so that setting one end does not run dtFromPeriodChange while the other end
            // and the tick still hold old values. UpdateToPeriod below brings the three into
            // agreement.
            const QSignalBlocker blockFrom(dtFromPeriod), blockTo(dtToPeriod);
            dtFromPeriod->SetDate(Entry.FromPeriod);
            chkbxToPeriod->setChecked(Entry.ToPeriod != NullDate);
            dtToPeriod->SetDate(Entry.ToPeriod != NullDate ? Day28OfMonth(Entry.ToPeriod) : NullDate);
        }
        // A stored entry keeps its own period and a linked one that of its document; the default
        // is for a new entry without a document.
        if (IsNewEntry() && !linked)
            SetDefaultFromPeriod();
        ShowLimitedText(edPayment, IsNewEntry() ? QString() : FormatAmountF(2, Entry.Payment));
        ShowLimitedText(edDescription, IsNewEntry() ? cboxPurpose->currentText() : Entry.Description);
        // Must follow the line that shows the description: a text change runs edDescriptionChange,
        // which sets the flag by the focus and would overwrite the value given here.
        DescriptionTyped = KeepsStoredDescription(Entry);

        const bool cash = Entry.BankAccountId == baCashDesk;
        pnlPartner->setVisible(cash);
        grpbxPartner->setTitle(Entry.IsIncome ? QStringLiteral(" Prijaté od ") : QStringLiteral(" Vyplatené komu "));
        FillPartners();

        // In a locked year nothing can be saved. Otherwise a stored entry dated before the start
        // of the year can be saved only in the first year of the database, while a new entry is
        // not held to that. It is decided before UpdateControls, which locks the date when the
        // button is disabled.
        btnOK->setEnabled(!IsLockedYear &&
                          (IsNewEntry() || DbSettings.IsFirstYear || dtEntryDate->Date() >= YearStart));
        UpdateToPeriod();
        UpdateControls();
    }
    // The window is fitted after UpdateControls, when it is known which rows are visible.
    adjustSize();
    if (dtEntryDate->isEnabled() && pnlEntryDate->isEnabled())
        dtEntryDate->setFocus();
    else
        btnCancel->setFocus();
}

// Copies the controls into FForm and overwrites those fields. LinkedId, Splits,
// PaymentToAllServices and VoucherText have no control read here and survive the call. A value put
// into FForm for a field that has a control must therefore reach the control before the next
// ReadForm, or it is lost.
void TdlgBookEntry::ReadForm()
{
    FForm.EntryDate = dtEntryDate->Date();
    FForm.PurposeId = ComboSelectedId(cboxPurpose);
    FForm.ServiceId = ComboSelectedId(cboxService);
    FForm.ServicePartId = ComboSelectedId(cboxServicePart);
    FForm.OwnerId = ComboSelectedId(cboxOwner);
    if (FForm.OwnerId == 0)
        FForm.OwnerId = -1; // the separator of the suggested owners
    FForm.PartnerId = ComboSelectedId(cboxPartner);
    // The start is brought to the first of its month. The end is taken as the picker has it, with
    // the tick kept apart, so the reader of the two decides whether the end counts.
    FForm.FromPeriod = StartOfMonth(dtFromPeriod->Date());
    FForm.ToPeriodTicked = chkbxToPeriod->isChecked();
    FForm.ToPeriod = dtToPeriod->Date();
    FForm.PaymentText = edPayment->text();
    FForm.Description = edDescription->text();
}

// Changes the purpose without running cboxPurposeChange, so the caller has to refresh the services
// that depend on it. With fallbackToFirst false an unknown id is not replaced by the first
// purpose.
void TdlgBookEntry::FillPurposes(const TChoices &purposes, int32_t selectId, bool fallbackToFirst)
{
    FillChoices(cboxPurpose, purposes);
    UpdatePurposesHint(lbPurposesHint, cboxPurpose);
    const QSignalBlocker block(cboxPurpose);
    ComboSelectId(cboxPurpose, selectId, fallbackToFirst);
}

void TdlgBookEntry::FillServices(const TChoices &services, int32_t selectId)
{
    FillChoices(cboxService, services);
    const QSignalBlocker block(cboxService);
    ComboSelectId(cboxService, selectId, false);
}

// With a linked document the service list is left as it is, because it was filled from the
// document; otherwise it is built anew from the chosen purpose. The parts are refreshed in both
// cases.
void TdlgBookEntry::RefreshServices()
{
    ReadForm();
    if (FForm.LinkedId < 0) {
        FillServices(ServicesOfPurpose(FLists, FForm.PurposeId), -1);
        const QSignalBlocker block(cboxService);
        if (IsNewEntry()) {
            ComboSelectSingle(cboxService);
        } else {
            // A stored entry shows the first service of its splits, unless the mode says that its
            // stored purpose shows none; -1 then leaves the combo without a choice.
            const bool noService = FMode.ShowsNoStoredService(Entry.PurposeId);
            ComboSelectId(cboxService, noService ? -1 : FirstServiceIdOfSplits(FForm.Splits), false);
        }
    }
    RefreshServiceParts();
}

// Reads the form again first, because the service was just selected with signals blocked and FForm
// may still hold the old one. A new entry gets the default part, a stored one the part it was
// saved with.
void TdlgBookEntry::RefreshServiceParts()
{
    ReadForm();
    const TChoices parts = ServiceParts(FLists, FForm.PurposeId, FForm.ServiceId);
    FillChoices(cboxServicePart, parts);
    {
        const QSignalBlocker block(cboxServicePart);
        ComboSelectId(cboxServicePart, IsNewEntry() ? DefaultServicePart(parts) : Entry.ServicePartId, false);
    }
    SetComboEnabled(cboxServicePart, IsServicePartChoosable(parts));
}

// Sets the start silently, so the end of the period does not follow by itself: the caller runs
// UpdateToPeriod afterwards.
void TdlgBookEntry::SetDefaultFromPeriod()
{
    ReadForm();
    const QSignalBlocker block(dtFromPeriod);
    dtFromPeriod->SetDate(DefaultFromPeriod(FForm.PurposeId, FForm.EntryDate, FLists.Maturities));
}

// Fits the end, its format and its tick to the start. The picker is blocked because its
// dateChanged runs dtFromPeriodChange, which calls this method again.
void TdlgBookEntry::UpdateToPeriod()
{
    const TToPeriod to = UpdatedToPeriod(dtFromPeriod->Date(), dtToPeriod->Date(), chkbxToPeriod->isChecked());
    const QSignalBlocker block(dtToPeriod);
    dtToPeriod->SetFormat(to.Format);
    dtToPeriod->SetDate(to.End);
    chkbxToPeriod->setChecked(to.Ticked);
    chkbxToPeriod->setEnabled(to.Enabled);
}

// Writes the description from owner and period for an advance payment with a chosen owner. A
// description typed by the user or taken from a linked document is left alone.
void TdlgBookEntry::UpdateAdvanceDescription()
{
    ReadForm();
    if (DescriptionTyped || FForm.LinkedId >= 0 || FForm.PurposeId != fpAdvancePayment || FForm.OwnerId < 0)
        return;
    ShowLimitedText(edDescription,
                    OwnerPeriodText(FForm.OwnerId, FLists.Owners, FLists.Rooms, FLists.Persons,
                                    StoredToPeriod(FForm.ToPeriod, FForm.ToPeriodTicked), FForm.FromPeriod));
}

// Works out whose partners to offer. The owner comes from the linked receivable, else from the
// owner combo if it is visible, else it is -1.
void TdlgBookEntry::FillPartners()
{
    ReadForm();
    const TBookEntryControls controls = BookEntryControlsOf(FForm);
    const TReceivableRec *receivable = LinkedReceivable(FForm, FLists);
    int32_t owner = receivable ? receivable->OwnerId : controls.OwnerVisible ? FForm.OwnerId : -1;
    int32_t documentPartner = receivable ? receivable->PartnerId : -1;
    // LinkedId means a liability when the entry is an expense, so the partner is looked up among
    // the liabilities; one that is not found counts as no partner.
    if (!Entry.IsIncome && FForm.LinkedId >= 0) {
        const auto *liability =
            FindFirst(FLists.Liabilities, [&](const auto &l) { return l.LiabilityId == FForm.LinkedId; });
        documentPartner = liability ? liability->PartnerId : -1;
    }
    const TPartnerChoice choice = PartnerChoiceOf(FLists, owner, documentPartner, FForm.LinkedId >= 0, Entry.PartnerId);
    FillChoices(cboxPartner, choice.Items);
    const QSignalBlocker block(cboxPartner);
    if (choice.Single)
        cboxPartner->setCurrentIndex(0);
    else
        ComboSelectId(cboxPartner, choice.Selected, false);
}

// Has the payment split for the current form and shows the result. Cleared empties the amount,
// Amount writes the computed value, and any other kind leaves the typed text as it is. A changed
// text runs edPaymentChange and through it UpdateControls.
void TdlgBookEntry::SplitPayment(bool autoAmount)
{
    if (Loading)
        return;
    ReadForm();
    const TSplitAmount amount = SplitBookEntryPayment(FForm, FLists, *BookEntries, autoAmount, nullptr);
    if (amount.Kind == TSplitAmount::Cleared)
        edPayment->clear();
    else if (amount.Kind == TSplitAmount::Amount)
        SetAmountEdit(edPayment, amount.Value);
}

// First applies the rules for the current form, then the locks, which come last so that they
// override what the rules enabled. The state of the service part combo must already be set, as the
// connecting lines take their highlight from it.
void TdlgBookEntry::UpdateControls()
{
    ReadForm();
    const TBookEntryControls c = BookEntryControlsOf(FForm);
    SetLabelledComboEnabled(lbService, cboxService, c.ServiceEnabled);
    lbService->setVisible(c.ServiceVisible);
    cboxService->setVisible(c.ServiceVisible);
    cboxServicePart->setVisible(c.ServiceVisible);
    shpLine1->setVisible(c.ServiceVisible);
    shpLine2->setVisible(c.ServiceVisible);
    SetShapeHighlight(shpLine1, cboxServicePart->isEnabled());
    SetShapeHighlight(shpLine2, cboxServicePart->isEnabled());
    lbOwner->setVisible(c.OwnerVisible);
    cboxOwner->setVisible(c.OwnerVisible);
    // For an expense the rules leave the partner controls as they are.
    if (Entry.IsIncome) {
        pnlPartner->setEnabled(c.PartnerEnabled);
        btnPartners->setEnabled(c.PartnerEnabled);
        SetComboReadOnly(cboxPartner, !c.PartnerEnabled);
    }
    lbFromPeriod->setVisible(c.PeriodVisible);
    dtFromPeriod->setVisible(c.PeriodVisible);
    chkbxToPeriod->setVisible(c.PeriodVisible);
    dtToPeriod->setVisible(c.ToPeriodVisible);
    btnLiabOrReceiv->setEnabled(c.LinkEnabled);
    btnPayments->setEnabled(c.PaymentsEnabled);
    UpdateCurrency();

    // The document dictates service, owner, period, description and partner. The purpose and
    // payment panels are not locked here, so the amount and the button of the document list stay
    // within reach.
    if (c.DocumentLinked) {
        for (QWidget *w : {pnlLiabReceivData1, pnlLiabReceivData2, pnlLiabReceivData3, pnlPartner,
                           static_cast<QWidget *>(btnPartners)})
            w->setEnabled(false);
        for (QComboBox *combo : {cboxOwner, cboxService, cboxPartner})
            SetComboReadOnly(combo, true);
        SetDatePickerReadOnly(dtFromPeriod, true);
        SetDatePickerReadOnly(dtToPeriod, true);
        edDescription->setReadOnly(true);
    }
    // When the contents may not be edited, purpose and payment are locked as well. The date and
    // the partner are not touched by this block.
    if (!CanEditContents()) {
        for (QWidget *w : {pnlPurpose, pnlPayment, pnlLiabReceivData1, pnlLiabReceivData2, pnlLiabReceivData3})
            w->setEnabled(false);
        for (QComboBox *combo : {cboxPurpose, cboxOwner, cboxService})
            SetComboReadOnly(combo, true);
        SetDatePickerReadOnly(dtFromPeriod, true);
        SetDatePickerReadOnly(dtToPeriod, true);
        SetEditReadOnly(edPayment, true);
        edDescription->setReadOnly(true);
    }
    // An entry that cannot be saved has its date locked too; the disabled OK button serves as the
    // sign.
    if (!btnOK->isEnabled()) {
        pnlEntryDate->setEnabled(false);
        SetDatePickerReadOnly(dtEntryDate, true);
    }
}

// The date of the entry decides the currency. The converted amount is shown only in the transition
// time and only when the text is a number; an empty or half-typed amount leaves the label blank,
// while the symbol of the second currency stays.
void TdlgBookEntry::UpdateCurrency()
{
    lbCurrency->setText(CurrencySymbolForPicker(*dtEntryDate));
    double amount = 0;
    const bool dual = IsEuroTransitionDateOfPicker(*dtEntryDate);
    const bool number = TryStrToAmount(edPayment->text(), amount) && amount != NullAmount;
    lbPaymentDual->setText(dual && number ? FormatAmountN(2, SecondCurrencyAmountForPicker(*dtEntryDate, amount))
                                          : QString());
    lbCurrencyDual->setText(dual ? SecondCurrencySymbolForPicker(*dtEntryDate) : QString());
    const QString color = QStringLiteral("color: %1").arg(CurrencyColorOfPicker(*dtEntryDate).name());
    lbPaymentDual->setStyleSheet(dual ? color : QString());
    lbCurrencyDual->setStyleSheet(dual ? color : QString());
}

// The purpose stands at the head of the dependent fields, so they are redone in order:
// description, owner, services, period, partners, split. The split runs with autoAmount false.
void TdlgBookEntry::cboxPurposeChange()
{
    ReadForm();
    const bool linked = FForm.LinkedId >= 0;
    if (!DescriptionTyped && !linked)
        ShowLimitedText(edDescription, cboxPurpose->currentText());
    {
        // The owner is cleared silently, since cboxOwnerChange would fill partners and split the
        // payment while the services still belong to the old purpose.
        const QSignalBlocker block(cboxOwner);
        cboxOwner->setCurrentIndex(-1);
    }
    RefreshServices();
    if (IsNewEntry() && !linked) {
        SetDefaultFromPeriod();
        UpdateToPeriod();
    }
    FillPartners();
    SplitPayment(false);
    UpdateControls();
}

// The parts are refreshed before UpdateControls, which reads whether the part combo is enabled.
void TdlgBookEntry::cboxServiceChange()
{
    RefreshServiceParts();
    if (!DescriptionTyped && FForm.LinkedId < 0)
        ShowLimitedText(edDescription, cboxService->currentText());
    UpdateControls();
}

// Proposes the service as the description, with the part after it when one with a positive id is
// chosen: service "Voda" and part "Oprava" give "Voda - Oprava".
void TdlgBookEntry::cboxServicePartChange()
{
    ReadForm();
    if (DescriptionTyped || FForm.LinkedId >= 0)
        return;
    QString text = cboxService->currentText();
    if (FForm.ServicePartId > 0)
        text += QStringLiteral(" - ") + cboxServicePart->currentText();
    ShowLimitedText(edDescription, text);
}

void TdlgBookEntry::cboxOwnerChange()
{
    UpdateAdvanceDescription();
    FillPartners();
    SplitPayment(IsNewEntry());
    UpdateControls();
}

// The focus tells typing from a value set by the program. btnPaymentsClick uses the flag to know
// that the amount may no longer match its split.
void TdlgBookEntry::edPaymentChange()
{
    PaymentTyped = edPayment->hasFocus();
    UpdateControls();
}

// Emptying the field by hand clears the flag, so the next change of purpose, service or owner may
// propose a description again.
void TdlgBookEntry::edDescriptionChange()
{
    DescriptionTyped = edDescription->hasFocus() && !edDescription->text().trimmed().isEmpty();
}

// An entry not yet stored is renumbered, because its voucher number depends on the date. Period,
// description and split follow the date only for a new entry without a document, or for a
// transfer.
void TdlgBookEntry::dtEntryDateChange()
{
    ReadForm();
    dtFromPeriod->SetStepStart(StartOfMonth(FForm.EntryDate));
    if (FForm.IsInserted()) {
        RenumberNewEntry(FForm, *BankAccounts, *BookEntries);
        edVoucherNr->setText(FForm.VoucherText);
    }
    // The stored purpose is tested, not the chosen one; a transfer follows its date even when it
    // is an existing entry.
    const bool transfer = Entry.PurposeId == fpTransferIn || Entry.PurposeId == fpTransferOut;
    if ((IsNewEntry() && FForm.LinkedId < 0) || transfer) {
        SetDefaultFromPeriod();
        UpdateToPeriod();
        UpdateAdvanceDescription();
        SplitPayment(true);
    }
    UpdateControls();
}

void TdlgBookEntry::dtFromPeriodChange()
{
    UpdateToPeriod();
    UpdateAdvanceDescription();
    SplitPayment(IsNewEntry());
}

// Ticking shows the end, fills it from the start and fits it. Unticking only hides it: the picker
// keeps its date, and the tick in FForm tells that it does not count.
void TdlgBookEntry::chkbxToPeriodClick()
{
    const bool ticked = chkbxToPeriod->isChecked();
    dtToPeriod->setVisible(ticked);
    if (ticked) {
        {
            const QSignalBlocker block(dtToPeriod);
            dtToPeriod->SetDate(TickedToPeriod(dtFromPeriod->Date()));
        }
        UpdateToPeriod();
        // The focus moves on only when the check box has it, so that the user can type the end at
        // once.
        if (chkbxToPeriod->hasFocus())
            dtToPeriod->setFocus();
    }
    UpdateAdvanceDescription();
    SplitPayment(IsNewEntry());
    UpdateControls();
}

void TdlgBookEntry::lbPaymentDualClick()
{
    if (edPayment->isReadOnly() || !pnlPayment->isEnabled())
        return;
    if (OpenDualPayment(edPayment, IsEuroDateOfPicker(*dtEntryDate), false, this))
        UpdateControls();
}

// The partners may have been edited in the list, so they are read again and the combo refilled. A
// new entry takes the partner chosen there; a stored one keeps the partner it showed, which is why
// the id is noted before the refill.
void TdlgBookEntry::btnPartnersClick()
{
    const int32_t chosen = ShowPartners(this, ComboSelectedId(cboxPartner));
    GetPartners(&FLists.Partners);
    const int32_t previous = ComboSelectedId(cboxPartner);
    FillPartners();
    const QSignalBlocker block(cboxPartner);
    ComboSelectId(cboxPartner, IsNewEntry() ? chosen : previous, false);
}

// Lets the user pick a receivable for an income or a liability for an expense and carries its
// values into the form. The lists are read again after the picker, before the link is looked up in
// them. A result other than Cancelled or Chosen passes a null document to the link.
void TdlgBookEntry::btnLiabOrReceivClick()
{
    ReadForm();
    TLinkedChoices choices;
    if (Entry.IsIncome) {
        TReceivableRec picked;
        const TPickResult result =
            PickReceivable(this, FMode.Bookkeeping(), FForm.LinkedId, HostWidth, HostHeight, picked);
        if (result == TPickResult::Cancelled)
            return;
        FMode.ReadLists(FLists);
        GetPartners(&FLists.Partners);
        choices = LinkReceivable(FForm, FLists, FMode, result == TPickResult::Chosen ? &picked : nullptr);
    } else {
        TLiabilityRec picked;
        const TPickResult result =
            PickLiability(this, FMode.Bookkeeping(), FForm.LinkedId, HostWidth, HostHeight, picked);
        if (result == TPickResult::Cancelled)
            return;
        FMode.ReadLists(FLists);
        GetPartners(&FLists.Partners);
        choices = LinkLiability(FForm, FLists, FMode, result == TPickResult::Chosen ? &picked : nullptr);
    }
    // What the link put into the form: filling the combos reads the form
    // again from the controls, which still show the values before the link.
    const TBookEntryForm linked = FForm;
    FillPurposes(choices.Purposes, linked.PurposeId, false);
    FillServices(choices.Services, linked.ServiceId);
    {
        const QSignalBlocker block(cboxOwner);
        if (linked.OwnerId >= 0)
            ComboSelectId(cboxOwner, linked.OwnerId, false);
    }
    RefreshServices();
    if (linked.LinkedId >= 0) {
        {
            const QSignalBlocker blockFrom(dtFromPeriod), blockTo(dtToPeriod);
            dtFromPeriod->SetDate(linked.FromPeriod);
            chkbxToPeriod->setChecked(linked.ToPeriodTicked);
            dtToPeriod->SetDate(linked.ToPeriod);
        }
        UpdateToPeriod();
        ShowLimitedText(edPayment, linked.PaymentText);
        // An income is split again with the amount worked out from the document; an expense keeps
        // the amount that the link gave.
        if (Entry.IsIncome)
            SplitPayment(true);
        ShowLimitedText(edDescription, linked.Description);
        // Treats the document's description as typed, so that later changes do not replace it. It
        // is set after the text, whose change handler could reset the flag.
        DescriptionTyped = true;
    }
    FillPartners();
    UpdateControls();
    if (!linked.NoPurposeHint.isEmpty())
        ShowNotice(linked.NoPurposeHint, QString(), this);
}

// Opens the split of the payment by services: the advance dialog for an advance payment, the
// statement dialog for a linked receivable, none for anything else. Cancelling either leaves the
// split as it was.
void TdlgBookEntry::btnPaymentsClick()
{
    // An amount just typed is split first, so that the dialog starts from rows that belong to it.
    if (PaymentTyped)
        SplitPayment(false);
    ReadForm();
    if (FForm.PurposeId == fpAdvancePayment) {
        TdlgAdvancePayment dialog(this);
        dialog.Calc = AdvanceSplitOf(FForm, FLists);
        dialog.OwnerName = cboxOwner->currentText();
        dialog.Payment = StrToAmount2(edPayment->text());
        dialog.EntrySplit = FForm.Splits;
        if (dialog.exec() != QDialog::Accepted)
            return;
        FForm.PaymentToAllServices = dialog.Calc.PaymentToAllServices;
        {
            // The advance dialog can return another date and period. The pickers are blocked
            // because their handlers would split the payment again, while the split the user has
            // just accepted is what must remain.
            const QSignalBlocker blockFrom(dtFromPeriod), blockTo(dtToPeriod), blockDate(dtEntryDate);
            dtEntryDate->SetDate(dialog.Calc.EntryDate);
            dtFromPeriod->SetDate(dialog.Calc.FromPeriod);
            chkbxToPeriod->setChecked(dialog.Calc.ToPeriod != NullDate);
            if (dialog.Calc.ToPeriod != NullDate)
                dtToPeriod->SetDate(Day28OfMonth(dialog.Calc.ToPeriod));
        }
        UpdateToPeriod();
        UpdateAdvanceDescription();
        FForm.Splits = dialog.Split;
    } else if (const TReceivableRec *receivable = LinkedReceivable(FForm, FLists)) {
        TdlgStatementPayment dialog(this);
        dialog.Calc = StatementSplitOf(FForm, FLists, *BookEntries, *receivable);
        dialog.OwnerName = cboxOwner->currentText();
        dialog.Payment = StrToAmount2(edPayment->text());
        dialog.EntrySplit = FForm.Splits;
        if (dialog.exec() != QDialog::Accepted)
            return;
        FForm.PaymentToAllServices = dialog.Calc.PaymentToAllServices;
        UpdateAdvanceDescription();
        FForm.Splits = dialog.Split;
    }
    UpdateControls();
}

// Finds the control to focus and the caption to name in a refusal. The end of the period has no
// caption of its own and borrows that of the start; a field not listed leads to the document
// button with no caption.
QWidget *TdlgBookEntry::FocusOf(TBookEntryField field, QLabel **label)
{
    switch (field) {
    case TBookEntryField::EntryDate:
        *label = lbEntryDate;
        return dtEntryDate;
    case TBookEntryField::VoucherNr:
        *label = lbVoucherNr;
        return edVoucherNr;
    case TBookEntryField::Purpose:
        *label = lbPurpose;
        return cboxPurpose;
    case TBookEntryField::Service:
        *label = lbService;
        return cboxService;
    case TBookEntryField::ServicePart:
        *label = lbServicePart;
        return cboxServicePart;
    case TBookEntryField::FromPeriod:
        *label = lbFromPeriod;
        return dtFromPeriod;
    case TBookEntryField::ToPeriod:
        *label = lbFromPeriod;
        return dtToPeriod;
    case TBookEntryField::Owner:
        *label = lbOwner;
        return cboxOwner;
    case TBookEntryField::Payment:
        *label = lbPayment;
        return edPayment;
    case TBookEntryField::Description:
        *label = lbDescription;
        return edDescription;
    default:
        *label = nullptr;
        return btnLiabOrReceiv;
    }
}

// A hidden or disabled control is not given the focus, but the message is still shown. The text of
// an edit is selected so that typing replaces it, and without a label the reason stands alone.
void TdlgBookEntry::Refuse(QWidget *focus, QLabel *label, const QString &reason)
{
    if (focus->isVisible() && focus->isEnabled())
        focus->setFocus();
    if (auto *edit = qobject_cast<QLineEdit *>(focus))
        edit->selectAll();
    ShowWriteRefused(label ? InvalidValueMessageForLabel(label, reason) : reason, this);
}

void TdlgBookEntry::btnOKClick()
{
    ReadForm();
    bool periodConfirmed = false;
    // The check runs again after each confirmed question. If it asks about the period and the user
    // answers Yes, the second pass runs with periodConfirmed true and goes on to the remaining
    // checks; a refusal or a No ends the method with the dialog open.
    for (;;) {
        const TBookEntryCheck check = CheckBookEntry(FForm, FLists, periodConfirmed);
        if (check.Kind == TBookEntryCheck::Passed)
            break;
        QLabel *label = nullptr;
        QWidget *focus = FocusOf(check.Field, &label);
        if (check.Kind == TBookEntryCheck::Question) {
            TMessageRequest question{
                QStringLiteral("Upozornenie"), check.Text, TMsgIcon::Warning, TMsgButtons::YesNo, TMsgResult::No, this};
            // The focus goes to the start of the period, or to the entry date when the purpose has
            // no visible period.
            if (ShowMessage(question) != TMsgResult::Yes) {
                (dtFromPeriod->isVisible() ? static_cast<QWidget *>(dtFromPeriod) : dtEntryDate)->setFocus();
                return;
            }
            periodConfirmed = true;
            continue;
        }
        Refuse(focus, check.Kind == TBookEntryCheck::FieldRefused ? label : nullptr, check.Text);
        return;
    }
    if (Save())
        accept();
}

// Builds the entry and its split rows from FForm, which btnOKClick has just read and checked, and
// writes both in one transaction. Returns false with the dialog still open when a row lacks a
// service or the database reports an error.
bool TdlgBookEntry::Save()
{
    TBookEntryRec entry = EntryOfForm(FForm, FLists, CanEditContents());
    const TServicePaymentList rows = SaveSplitRows(FForm, FLists, FMode, entry, *BookEntries);
    if (HasSplitWithoutService(rows)) {
        Refuse(edPayment, nullptr, QString::fromUtf8(KSplitWithoutServiceText));
        return false;
    }
    // Compares the opened entry with the new one, so Entry must keep its old value until the write
    // is done. The user is told of the additional entry before the wait cursor appears.
    const bool difference = NeedsDifferenceEntry(Entry, entry);
    if (difference)
        ShowInformation(DifferenceEntryText(Entry, entry), QStringLiteral("Informácia"), this);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        TTransaction tx;
        tx.StartTransaction();
        WriteBookEntry(tx, FMode, entry, rows, Entry, difference, *BankAccounts);
        const TDateTime date = entry.EntryDate;
        // Registered to run after the commit, so that a failed write does not change the
        // remembered date. The date is captured by value, independent of the local entry.
        tx.AfterCommit([date] { LastBookEntryDate = date; });
        tx.Commit();
    } catch (const TDbError &error) {
        // Override cursors are stacked, so each way out of the write restores exactly one. Here it
        // comes before the message, which would otherwise appear under the wait cursor.
        QApplication::restoreOverrideCursor();
        ShowDbError(error, QString(), this);
        return false;
    } catch (...) {
        QApplication::restoreOverrideCursor();
        throw;
    }
    QApplication::restoreOverrideCursor();
    // From here on Entry is the saved state, which EditBookEntryOfMode hands back to its caller.
    Entry = entry;
    // The write added a further entry, so the list shared with the caller is read again.
    if (difference) {
        TTransaction read;
        GetModeBookEntriesTx(&read, BookEntries);
    }
    return true;
}

// Runs the dialog on a copy of the entry and writes it back only when accepted, so a cancelled
// edit leaves context.Entry unchanged. The pointers to the entries and accounts are shared with
// the caller and must be set, as FormShow dereferences them.
bool EditBookEntryOfMode(QWidget *parent, const TBookEntryMode &mode, TBookEntryContext &context)
{
    TdlgBookEntry dialog(mode, parent);
    dialog.Entry = context.Entry;
    dialog.BookEntries = context.BookEntries;
    dialog.BankAccounts = context.BankAccounts;
    dialog.HostWidth = context.HostWidth;
    dialog.HostHeight = context.HostHeight;
    if (dialog.exec() != QDialog::Accepted)
        return false;
    context.Entry = dialog.Entry;
    return true;
}

bool EditBookEntry(QWidget *parent, TBookEntryContext &context)
{
    return EditBookEntryOfMode(parent, SingleEntryBookMode(), context);
}
