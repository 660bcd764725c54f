/*
 * Lets the user enter or correct one receivable and saves it with its split by services.
 * EditReceivable hands over the record and the lists, and FormShow fills the controls from them.
 * Changes then run in a cycle: ReadForm gathers the controls into a TReceivableForm, a rule
 * function adjusts it, and the Show and Fill methods write it back. FLoading is raised during such
 * writes so that their signals do not restart the cycle. OK checks the form, writes the record in
 * one transaction and, for an already stored record, updates its book entries in a second.
 */
#include "receivables/receivables/ReceivableDlg.h"

#include "core/base/AmountFormat.h"
#include "core/base/AmountParsing.h"
#include "core/base/Calendar.h"
#include "core/base/FlagScope.h"
#include "core/base/Formatting.h"
#include "core/base/MessageTexts.h"
#include "core/base/Money.h"
#include "core/base/RecordLookups.h"
#include "core/rules/DocNumbering.h"
#include "core/rules/DocNumbers.h"
#include "core/rules/HouseLookups.h"
#include "core/rules/MoneyLookups.h"
#include "core/rules/journal/GroupSums.h"
#include "core/state/DbSettings.h"
#include "core/state/OpenedDatabase.h"
#include "core/state/OpenedYear.h"
#include "core/ui/BoldFont.h"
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
#include "core/ui/WidgetHelpers.h"
#include "core/ui/WidgetMessages.h"
#include "db/DbError.h"
#include "db/FixedRows.h"
#include "db/Transaction.h"
#include "receivables/partners/PartnersDlg.h"
#include "receivables/receivables/ReceivablePaymentsDlg.h"
#include "services/DualPaymentDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

constexpr int KReceivableInvoiceLimit = 10;
constexpr int KReceivableDescriptionLimit = 40;
constexpr int KReceivablePaymentLimit = 12;

QLabel *ReceivableLabel(const char *name, const QString &caption, QWidget *buddy)
{
    auto *label = new QLabel(caption);
    label->setObjectName(QString::fromUtf8(name));
    label->setBuddy(buddy);
    return label;
}

// Returns the widget with its own type, so that creating, naming and assigning it fit in one
// expression.
template <class TWidget> TWidget *Named(TWidget *widget, const char *name)
{
    widget->setObjectName(QString::fromUtf8(name));
    return widget;
}

// Clearing the combo drops its selection, so callers that want to keep the choice must remember it
// first and select it again.
void FillReceivableItems(QComboBox *combo, const TReceivableItems &items)
{
    combo->clear();
    for (const TReceivableItem &item : items)
        ComboAddItem(combo, item.Name, item.Id);
}

// Writes the year of the first month into the format as fixed text: a period from March 2011 gives
// 'až' MM / 2011, so the end of the period is displayed with the year it starts in.
QString ToMonthFormat(TDateTime fromMonth)
{
    return QStringLiteral("'až' MM / ") + QString::number(YearOf(fromMonth));
}

} // namespace

// Only creates, places and connects the controls. The record and the lists are assigned after
// construction, so everything that depends on them waits for FormShow.
TdlgReceivable::TdlgReceivable(const TDocumentKind &kind, QWidget *parent) : QDialog(parent), FKind(kind)
{
    const bool doubleEntry = kind.InDoubleEntry();
    setObjectName(doubleEntry ? QStringLiteral("dlgDReceivable") : QStringLiteral("dlgReceivable"));
    setWindowTitle(QStringLiteral("Pohľadávka"));

    rbOwner = Named(new QRadioButton(QStringLiteral("Vlastník")), "rbOwner");
    rbPartner = Named(new QRadioButton(QStringLiteral("Partner")), "rbPartner");
    cboxOwner = Named(new QComboBox, "cboxOwner");
    cboxPartner = Named(new QComboBox, "cboxPartner");
    btnPartners = Named(new QPushButton(QStringLiteral("...")), "btnPartners");
    btnPartners->setFixedWidth(btnPartners->fontMetrics().horizontalAdvance(QStringLiteral("...")) + 16);
    for (QComboBox *combo : {cboxOwner, cboxPartner})
        combo->setMinimumWidth(combo->fontMetrics().horizontalAdvance(QLatin1Char('x')) * 34);
    edInvoiceNr = Named(new QLineEdit, "edInvoiceNr");
    SetInputLimit(edInvoiceNr, KReceivableInvoiceLimit);
    edVoucherNr = Named(new QLineEdit, "edVoucherNr");
    SetEditReadOnly(edVoucherNr, true);
    dtIssueDate = Named(new TDatePicker, "dtIssueDate");
    dtMaturityDate = Named(new TDatePicker, "dtMaturityDate");
    cboxPurpose = Named(new QComboBox, "cboxPurpose");
    cboxService = Named(new QComboBox, "cboxService");
    dtFrom = Named(new TDatePicker(QStringLiteral("MM / yyyy")), "dtFrom");
    chbxTo = Named(new QCheckBox, "chbxTo");
    dtTo = Named(new TDatePicker(QStringLiteral("'až' MM / yyyy")), "dtTo");
    edPayment = Named(new TEditAlign(nullptr, eaRight), "edPayment");
    SetInputLimit(edPayment, KReceivablePaymentLimit);
    SetInputDecimals(edPayment, 2);
    // Lets eventFilter see clicks on the amount, which it turns into opening the breakdown when
    // the field is empty and read-only.
    edPayment->installEventFilter(this);
    lbCurrency = Named(new TClickLabel, "lbCurrency");
    lbSecondCurrency = Named(new TClickLabel, "lbSecondCurrency");
    lbSecondCurrency->setToolTip(QStringLiteral("Eurokalkulačka"));
    lbCurrency->setToolTip(QStringLiteral("Eurokalkulačka"));
    btnBreakdown = Named(new QPushButton(QStringLiteral("...")), "btnBreakdown");
    btnBreakdown->setToolTip(QStringLiteral("Členenie pohľadávky"));
    btnBreakdown->setFixedWidth(btnPartners->width());
    edDescription = Named(new QLineEdit, "edDescription");
    SetInputLimit(edDescription, KReceivableDescriptionLimit);

    lbInvoiceNr = ReceivableLabel("lbInvoiceNr", QStringLiteral("Číslo faktúry (VS)"), edInvoiceNr);
    lbVoucherNr = ReceivableLabel("lbVoucherNr", QStringLiteral("Číslo dokladu"), edVoucherNr);
    lbIssueDate = ReceivableLabel("lbIssueDate", QStringLiteral("Vystavené dňa"), dtIssueDate);
    lbMaturityDate = ReceivableLabel("lbMaturityDate", QStringLiteral("Splatné dňa"), dtMaturityDate);
    lbPurpose = ReceivableLabel("lbPurpose", QStringLiteral("Účt. položka"), cboxPurpose);
    lbService = ReceivableLabel("lbService", QStringLiteral("Služba"), cboxService);
    lbPeriod = ReceivableLabel("lbPeriod", QStringLiteral("Za obdobie"), dtFrom);
    lbPayment = ReceivableLabel("lbPayment", QStringLiteral("Suma"), edPayment);
    lbDescription = ReceivableLabel("lbDescription", QStringLiteral("Predmet fakturácie"), edDescription);

    pnlPeriod = Named(new QWidget, "pnlPeriod");
    auto *periodRow = new QHBoxLayout(pnlPeriod);
    periodRow->setContentsMargins(0, 0, 0, 0);
    periodRow->addWidget(dtFrom);
    periodRow->addWidget(chbxTo);
    periodRow->addWidget(dtTo);
    periodRow->addStretch(1);

    auto *grid = new QGridLayout;
    int row = 0;
    auto *debtorRow = new QHBoxLayout;
    debtorRow->addWidget(cboxOwner, 1);
    debtorRow->addWidget(cboxPartner, 1);
    debtorRow->addWidget(btnPartners);
    auto *radios = new QHBoxLayout;
    radios->addWidget(rbOwner);
    radios->addWidget(rbPartner);
    grid->addLayout(radios, row, 0);
    grid->addLayout(debtorRow, row++, 1, 1, 3);
    grid->addWidget(lbInvoiceNr, row, 0);
    grid->addWidget(edInvoiceNr, row, 1);
    grid->addWidget(lbVoucherNr, row, 2);
    grid->addWidget(edVoucherNr, row++, 3);
    grid->addWidget(lbIssueDate, row, 0);
    grid->addWidget(dtIssueDate, row, 1);
    grid->addWidget(lbMaturityDate, row, 2);
    grid->addWidget(dtMaturityDate, row++, 3);
    // The hint label is created only in this branch, so FillPurposeCombo, which updates it, may be
    // called only in double entry.
    if (doubleEntry) {
        grid->addWidget(lbPurpose, row, 0);
        grid->addWidget(cboxPurpose, row++, 1, 1, 3);
        lbPurposesHint = NewPurposesHint(TBookkeeping::DoubleEntry);
        grid->addWidget(lbPurposesHint, row++, 1, 1, 3);
    } else {
        lbPurpose->hide();
        cboxPurpose->hide();
    }
    grid->addWidget(lbService, row, 0);
    grid->addWidget(cboxService, row++, 1, 1, 3);
    grid->addWidget(lbPeriod, row, 0);
    grid->addWidget(pnlPeriod, row++, 1, 1, 3);
    auto *paymentRow = new QHBoxLayout;
    paymentRow->addWidget(edPayment);
    paymentRow->addWidget(lbCurrency);
    paymentRow->addWidget(lbSecondCurrency);
    paymentRow->addStretch(1);
    paymentRow->addWidget(btnBreakdown);
    grid->addWidget(lbPayment, row, 0);
    grid->addLayout(paymentRow, row++, 1, 1, 3);
    grid->addWidget(lbDescription, row, 0);
    grid->addWidget(edDescription, row++, 1, 1, 3);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(OkCancelRow(&btnOK, &btnCancel));
    PressOnCtrlEnter(this, btnOK);

    connect(btnOK, &QPushButton::clicked, this, &TdlgReceivable::btnOKClick);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnBreakdown, &QPushButton::clicked, this, &TdlgReceivable::btnBreakdownClick);
    connect(btnPartners, &QPushButton::clicked, this, &TdlgReceivable::OpenPartners);
    // The clicked signal comes from the user alone; setChecked in FillForm does not emit it, so
    // these handlers need no FLoading test.
    for (QRadioButton *radio : {rbOwner, rbPartner})
        connect(radio, &QRadioButton::clicked, this, [this] {
            CounterpartyRefresh();
            ServiceRefresh();
        });
    connect(cboxOwner, &QComboBox::currentIndexChanged, this, &TdlgReceivable::OnOwnerChanged);
    connect(cboxPartner, &QComboBox::currentIndexChanged, this, &TdlgReceivable::OnPartnerChanged);
    connect(dtIssueDate, &QDateEdit::dateChanged, this, &TdlgReceivable::OnIssueDateChanged);
    connect(edInvoiceNr, &QLineEdit::textChanged, this, &TdlgReceivable::OnInvoiceNrEdited);
    connect(cboxPurpose, &QComboBox::currentIndexChanged, this, &TdlgReceivable::OnPurposeChanged);
    // ServiceRefresh refills this very combo, so without the FLoading test it would call itself
    // through the changed index.
    connect(cboxService, &QComboBox::currentIndexChanged, this, [this] {
        if (!FLoading)
            ServiceRefresh();
    });
    connect(dtFrom, &QDateEdit::dateChanged, this, &TdlgReceivable::PeriodCheck);
    connect(dtTo, &QDateEdit::dateChanged, this, &TdlgReceivable::PeriodCheck);
    connect(chbxTo, &QCheckBox::toggled, this, &TdlgReceivable::OnToTicked);
    // Each change of the amount recalculates the figure in the second currency.
    connect(edPayment, &QLineEdit::textChanged, this, [this] {
        if (!FLoading)
            CounterpartyRefresh();
    });
    connect(edDescription, &QLineEdit::textChanged, this, &TdlgReceivable::OnDescriptionEdited);
    connect(lbCurrency, &TClickLabel::Clicked, this, &TdlgReceivable::OpenCalculator);
    connect(lbSecondCurrency, &TClickLabel::Clicked, this, &TdlgReceivable::OpenCalculator);
}

// A dialog can get more than one show event, for example when it is hidden and shown again; FShown
// keeps a later one from overwriting what the user has typed.
void TdlgReceivable::showEvent(QShowEvent *event)
{
    if (!FShown) {
        FShown = true;
        FormShow();
    }
    QDialog::showEvent(event);
}

void TdlgReceivable::FormShow()
{
    {
        // The flag covers only the filling. It has to be down again before PeriodCheck, which
        // returns at once while FLoading is set.
        const TFlagScope loading(FLoading);
        FillForm();
    }
    PeriodCheck();
    CounterpartyRefresh();
    ServiceRefresh();
    // Without a debtor the user starts by choosing one; otherwise the debtor is known and the
    // issue date comes first.
    if (Receivable.PartnerId == -1 && Receivable.OwnerId == -1)
        (rbOwner->isChecked() ? cboxOwner : cboxPartner)->setFocus();
    else
        dtIssueDate->setFocus();
}

// Loads the record into the controls in an order that matters: limits before dates, purposes
// before services, and the description last, because its proposal is compared with a form read
// back from the finished controls. Must run under FLoading, which FormShow raises.
void TdlgReceivable::FillForm()
{
    const bool doubleEntry = FKind.InDoubleEntry();
    // The bounds are set before the dates, so that each date is put into a picker that already has
    // its final range.
    dtIssueDate->SetMaxDate(IncMonth(UpperDateBound(), 12));
    dtMaturityDate->SetMaxDate(IncMonth(UpperDateBound(), 24));
    dtFrom->SetMaxDate(LastPickableMonth());
    dtTo->SetMaxDate(Day28OfMonth(LastPickableMonth()));

    // An id below -1 is the complement of another receivable's id whose rows are taken over: -6
    // leads to the rows of 5. Plain -1 has no source and starts without rows, and an id from 0 up
    // is the stored receivable itself.
    const int32_t rowsOf = Receivable.ReceivableId < -1 ? ~Receivable.ReceivableId : Receivable.ReceivableId;
    FRows.clear();
    if (rowsOf >= 0)
        GetReceivablePayments(rowsOf, &FRows);

    QString caption = QStringLiteral("Pohľadávka");
    if (doubleEntry)
        caption = Receivable.VoucherTypeId == vtOtherReceivable ? QStringLiteral("Iná pohľadávka")
                                                                : QStringLiteral("Vydaná faktúra");
    if (Receivable.ReceivableId >= 0)
        caption += QStringLiteral("  (Oprava)");
    setWindowTitle(caption);
    if (doubleEntry && Receivable.VoucherTypeId == vtOtherReceivable) {
        lbInvoiceNr->setText(QStringLiteral("Variabilný symbol"));
        lbDescription->setText(QStringLiteral("Popis pohľadávky"));
    }

    (Receivable.PartnerId == -1 ? rbOwner : rbPartner)->setChecked(true);
    // Both combos are filled and set whichever radio button is on, so that switching between owner
    // and partner finds its list ready.
    FillOwnersCombo(cboxOwner, false);
    FillComboIdName(cboxPartner, Lists.Partners, &TPartnerRec::PartnerId, &TPartnerRec::Name);
    ComboSelectId(cboxPartner, Receivable.PartnerId, false);
    ComboSelectId(cboxOwner, Receivable.OwnerId, false);
    ShowLimitedText(edInvoiceNr, Receivable.InvoiceNr);

    // This form comes from the record, not from ReadForm, because the controls are not filled yet.
    TReceivableForm form = FormOfReceivable(FKind, Receivable, FRows);
    // Number 0 means none assigned yet. The new number goes into the form as well, since
    // ShowNumber takes it from there and stores it back into the record.
    if (Receivable.VoucherNr == 0) {
        Receivable.VoucherNr = NextReceivableNumber(form, Lists);
        form.VoucherNr = Receivable.VoucherNr;
    }
    ShowNumber(form);
    dtIssueDate->SetDate(Receivable.IssueDate);
    dtMaturityDate->SetDate(Receivable.MaturityDate);
    if (doubleEntry) {
        FillPurposeCombo(form);
        ComboSelectId(cboxPurpose, Receivable.PurposeId, false);
        // Where the record names no purpose, one that is the sole item is chosen for the user.
        if (Receivable.PurposeId == -1)
            ComboSelectSingle(cboxPurpose);
        // The form gets the purpose that is really selected before the service items are built
        // from it.
        form.PurposeId = ComboSelectedId(cboxPurpose);
    }
    FillServiceCombo(form);
    // In single entry a statement is represented by a service id of its own. Otherwise the service
    // comes from the stored rows, and without rows it is chosen only when there is a single one.
    if (Receivable.IsStatement && !doubleEntry)
        ComboSelectId(cboxService, KStatementServiceId, false);
    else if (!FRows.empty())
        ComboSelectId(cboxService, FirstServiceIdOfReceivableSplits(FRows), false);
    else
        ComboSelectSingle(cboxService);
    ShowPeriod(form);
    ShowLimitedText(edPayment, form.AmountText);
    ShowLimitedText(edDescription, Receivable.Description);

    // Nothing can be saved in a locked year, nor can a receivable that belongs to a reminder or a
    // penalty notice. A stored one must also start in the opened year or later, unless this is the
    // first year of the database: with a year starting on 01.01.2011, one for December 2010 can be
    // viewed but not changed.
    btnOK->setEnabled(!IsLockedYear && Receivable.ReminderId == -1 && Receivable.PenaltyId == -1 &&
                      (Receivable.ReceivableId < 0 || DbSettings.IsFirstYear || Receivable.FromPeriod >= YearStart));
    // A stored description that differs from the proposed one counts as the user's own text, so
    // that ServiceRefresh hands it on as typed. An empty one does not count.
    form = ReadForm();
    FDescriptionTyped =
        !Receivable.Description.isEmpty() && Receivable.Description != ProposedReceivableDescription(form, Lists);
}

// Gathers the current state for the rule functions. Fields without an input of their own, such as
// the voucher type and the rows, come from the record and from FRows.
TReceivableForm TdlgReceivable::ReadForm() const
{
    TReceivableForm form;
    form.Kind = &FKind;
    form.ReceivableId = Receivable.ReceivableId;
    form.VoucherTypeId = Receivable.VoucherTypeId;
    form.IsOwner = rbOwner->isChecked();
    form.PartnerId = ComboSelectedId(cboxPartner);
    form.OwnerId = ComboSelectedId(cboxOwner);
    form.InvoiceNr = edInvoiceNr->text();
    // The number is taken from the record because the edit holds only its formatted text;
    // ShowNumber keeps the two in step.
    form.VoucherNr = Receivable.VoucherNr;
    form.IssueDate = dtIssueDate->Date();
    form.MaturityDate = dtMaturityDate->Date();
    form.PurposeId = FKind.InDoubleEntry() ? ComboSelectedId(cboxPurpose) : -1;
    form.ServiceId = ComboSelectedId(cboxService);
    form.ServiceEnabled = cboxService->isEnabled();
    // The start is brought to the first of the month, so the day left in the picker has no
    // influence on later comparisons.
    form.FromMonth = StartOfMonth(dtFrom->Date());
    form.HasToMonth = chbxTo->isChecked();
    // The end picker keeps a date even while hidden; without the tick the form must say NullDate
    // instead.
    form.ToMonth = form.HasToMonth ? dtTo->Date() : NullDate;
    form.AmountText = edPayment->text();
    form.Description = edDescription->text();
    form.Rows = FRows;
    return form;
}

void TdlgReceivable::ShowNumber(const TReceivableForm &form)
{
    // The record is updated together with the text, since ReadForm takes the number from there.
    Receivable.VoucherNr = form.VoucherNr;
    edVoucherNr->setText(ReceivableFormNumberText(form));
}

void TdlgReceivable::ShowPeriod(const TReceivableForm &form)
{
    // Setting the pickers and the box emits signals that lead to PeriodCheck and OnToTicked, both
    // of which end here again; the flag breaks that loop.
    const TFlagScope loading(FLoading);
    dtFrom->SetDate(form.FromMonth);
    chbxTo->setChecked(form.HasToMonth);
    dtTo->setVisible(form.HasToMonth);
    // The format follows the start month, so it is renewed whenever the period is shown.
    dtTo->SetFormat(ToMonthFormat(form.FromMonth));
    dtTo->SetDate(form.HasToMonth ? form.ToMonth : NullDate);
    SetCheckBoxEnabled(chbxTo, ReceivablePeriodCanEnd(form));
}

void TdlgReceivable::FillServiceCombo(const TReceivableForm &form)
{
    const TFlagScope loading(FLoading);
    // The choice is remembered by id, because the position of an item can change when the list is
    // rebuilt.
    const int32_t previous = ComboSelectedId(cboxService);
    FillReceivableItems(cboxService, ServiceItems(form, Lists));
    ComboSelectId(cboxService, previous, false);
}

void TdlgReceivable::FillPurposeCombo(const TReceivableForm &form)
{
    // Without the flag the refill would reach ServiceRefresh through OnPurposeChanged, and
    // ServiceRefresh calls this method.
    const TFlagScope loading(FLoading);
    const int32_t previous = ComboSelectedId(cboxPurpose);
    const TReceivableItems items = AccountingItems(form, Lists);
    FillReceivableItems(cboxPurpose, items);
    ComboSelectId(cboxPurpose, previous, false);
    UpdatePurposesHint(lbPurposesHint, cboxPurpose);
}

// Brings everything that depends on the service up to date. The steps build on each other: the
// purposes, then the services for the chosen purpose, then the effects of the chosen service on
// period, amount and description. A statement leaves those fields to be read only and opens the
// breakdown button.
void TdlgReceivable::ServiceRefresh()
{
    const bool doubleEntry = FKind.InDoubleEntry();
    TReceivableForm form = ReadForm();
    if (doubleEntry)
        FillPurposeCombo(form);
    // The form is read again after each refill, because a choice that is no longer offered may
    // have been dropped from the combo.
    form = ReadForm();
    FillServiceCombo(form);
    form = ReadForm();
    // The rules change only the form; the block below carries the result into the controls.
    // FDescriptionTyped tells them whether the description is the user's own.
    ApplyServiceChoice(form, Lists, FDescriptionTyped);
    const bool statement = IsStatementChoice(form);
    {
        const TFlagScope loading(FLoading);
        if (doubleEntry)
            SetLabelledComboEnabled(lbService, cboxService, form.ServiceEnabled);
        // The period of a stored receivable that is not a statement stays as the user has it; a
        // new one or a statement takes the period from the form.
        if (statement || Receivable.ReceivableId < 0)
            ShowPeriod(form);
        SetDatePickerReadOnly(dtFrom, statement);
        SetDatePickerReadOnly(dtTo, statement);
        pnlPeriod->setEnabled(!statement);
        SetEditReadOnly(edPayment, statement);
        SetEditReadOnly(edDescription, statement);
        btnBreakdown->setEnabled(statement);
        // Writing the same text again would still move the cursor in the field, so equal text is
        // left alone.
        if (edDescription->text() != form.Description)
            ShowLimitedText(edDescription, form.Description);
        dtTo->SetFormat(ToMonthFormat(form.FromMonth));
    }
}

// Shows the controls of the chosen kind of debtor and refreshes the currency labels, which depend
// on the issue date and the amount. It writes no input field, so it can be called after any change
// without starting another round.
void TdlgReceivable::CounterpartyRefresh()
{
    const bool owner = rbOwner->isChecked();
    cboxOwner->setVisible(owner);
    cboxPartner->setVisible(!owner);
    btnPartners->setVisible(!owner);
    for (QRadioButton *radio : {rbOwner, rbPartner}) {
        QFont font = radio->font();
        font.setBold(radio->isChecked());
        radio->setFont(font);
    }
    lbCurrency->setText(CurrencySymbolForPicker(*dtIssueDate));
    const bool dual = IsEuroTransitionDateOfPicker(*dtIssueDate);
    double amount = 0;
    QString second;
    // The second amount stays empty outside the transition dates and while the typed text is not
    // yet a number, so a half-typed amount shows no wrong figure.
    if (dual && TryStrToAmount(edPayment->text(), amount))
        second = FormatAmountN(2, SecondCurrencyAmountForPicker(*dtIssueDate, amount)) + QLatin1Char(' ') +
                 SecondCurrencySymbolForPicker(*dtIssueDate);
    lbSecondCurrency->setText(second);
    const QColor color = dual ? CurrencyColorOfPicker(*dtIssueDate) : palette().color(QPalette::WindowText);
    for (QLabel *label : {lbCurrency, lbSecondCurrency}) {
        QPalette p = label->palette();
        p.setColor(QPalette::WindowText, color);
        label->setPalette(p);
    }
}

void TdlgReceivable::PeriodCheck()
{
    if (FLoading)
        return;
    // CheckReceivablePeriod corrects the form, not the controls, so the result has to be shown
    // afterwards.
    TReceivableForm form = ReadForm();
    CheckReceivablePeriod(form);
    ShowPeriod(form);
}

void TdlgReceivable::OnToTicked(bool ticked)
{
    if (FLoading)
        return;
    // Unticking needs no new dates: hiding the picker is enough, because ReadForm gives NullDate
    // for an unticked box.
    if (!ticked) {
        dtTo->hide();
        return;
    }
    TReceivableForm form = ReadForm();
    TickReceivableToMonth(form);
    // The proposed end must be in the picker before PeriodCheck, which reads the controls anew and
    // would otherwise check the old date.
    ShowPeriod(form);
    PeriodCheck();
    // The focus moves on only when the user ticked the box directly, not when the box was changed
    // from elsewhere.
    if (chbxTo->hasFocus())
        dtTo->setFocus();
}

void TdlgReceivable::OnOwnerChanged()
{
    if (FLoading)
        return;
    TOwnerRec owner;
    FindOwnerById(ComboSelectedId(cboxOwner), Lists.Owners, owner);
    // The owner's variable symbol becomes the invoice number. FLoading is not raised here on
    // purpose of the flow: a changed text passes through OnInvoiceNrEdited, which renumbers a new
    // receivable. With no owner chosen the typed number stays.
    if (ComboSelectedId(cboxOwner) >= 0)
        ShowLimitedText(edInvoiceNr, owner.VarSymbol);
    CounterpartyRefresh();
}

void TdlgReceivable::OnPartnerChanged()
{
    // A stored receivable keeps its invoice number, maturity, number and period when its partner
    // changes; only new ones are prefilled.
    if (FLoading || Receivable.ReceivableId >= 0)
        return;
    TReceivableForm form = ReadForm();
    PrefillReceivable(form, Lists);
    // Raised after the form is complete, so that writing the invoice number does not set off
    // another numbering in OnInvoiceNrEdited; the number already in the form is shown instead.
    const TFlagScope loading(FLoading);
    ShowLimitedText(edInvoiceNr, form.InvoiceNr);
    dtMaturityDate->SetDate(form.MaturityDate);
    ShowNumber(form);
    ShowPeriod(form);
}

void TdlgReceivable::OnIssueDateChanged()
{
    if (FLoading)
        return;
    // The prefilled values are worked out anew from the changed date; despite the method's name
    // this happens for an owner's receivable as well.
    OnPartnerChanged();
    // The currency symbols depend on the issue date, so they are renewed for stored receivables
    // too.
    CounterpartyRefresh();
    ServiceRefresh();
}

void TdlgReceivable::OnInvoiceNrEdited()
{
    if (FLoading || Receivable.ReceivableId >= 0)
        return;
    TReceivableForm form = ReadForm();
    // The next number is determined from the whole form, including the invoice number just typed,
    // so it is asked for again at each change.
    form.VoucherNr = NextReceivableNumber(form, Lists);
    ShowNumber(form);
}

void TdlgReceivable::OnPurposeChanged()
{
    if (!FLoading)
        ServiceRefresh();
}

void TdlgReceivable::OnDescriptionEdited()
{
    if (FLoading)
        return;
    // Only text entered while the field has the focus counts as typed. Emptying the field takes
    // the mark away, so the description is again treated as one that may be proposed.
    FDescriptionTyped = edDescription->hasFocus() && !edDescription->text().trimmed().isEmpty();
}

void TdlgReceivable::OpenPartners()
{
    const int32_t chosen = ShowPartners(this, ComboSelectedId(cboxPartner));
    // The partners are read again whatever was chosen, because the dialog may have changed them.
    GetPartners(&Lists.Partners);
    // A new receivable takes over the partner picked in the dialog; a stored one keeps its
    // partner, as does a new one when nothing was picked.
    const int32_t keep = Receivable.ReceivableId < 0 && chosen >= 0 ? chosen : ComboSelectedId(cboxPartner);
    {
        const TFlagScope loading(FLoading);
        FillComboIdName(cboxPartner, Lists.Partners, &TPartnerRec::PartnerId, &TPartnerRec::Name);
        ComboSelectId(cboxPartner, keep, false);
    }
    // Called by hand, since the selection above was made under FLoading and its signal was
    // ignored.
    OnPartnerChanged();
}

void TdlgReceivable::OpenCalculator()
{
    // The calculator writes into the amount, so it must not open over a read-only one, and it has
    // a use only on dates where both currencies are shown.
    if (edPayment->isReadOnly() || !IsEuroTransitionDateOfPicker(*dtIssueDate))
        return;
    OpenDualPayment(edPayment, IsEuroDateOfPicker(*dtIssueDate), false, this);
}

bool TdlgReceivable::eventFilter(QObject *watched, QEvent *event)
{
    // In double entry a click into an empty amount that is read-only opens the breakdown, the one
    // place where that amount can be entered. The click is consumed; all other events go on to the
    // base class.
    if (watched == edPayment && event->type() == QEvent::MouseButtonPress && FKind.InDoubleEntry() &&
        edPayment->isReadOnly() && edPayment->text().isEmpty() && btnBreakdown->isEnabled()) {
        btnBreakdownClick();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TdlgReceivable::btnBreakdownClick()
{
    TdlgReceivablePayments dialog(this);
    dialog.OwnerText = cboxOwner->currentText();
    dialog.IssueDate = dtIssueDate->Date();
    dialog.FromPeriod = dtFrom->Date();
    // The end picker stands for a month, so the dialog gets its last day: a date in February 2011
    // becomes 28.02.2011.
    dialog.ToDate = chbxTo->isChecked() ? EndOfMonth(dtTo->Date()) : NullDate;
    double amount = NullAmount;
    TryStrToAmount(edPayment->text(), amount);
    dialog.Amount = amount;
    dialog.Services = Lists.Services;
    dialog.Rows = FRows;
    // Cancelling returns before anything is taken over, so the amount and FRows stay as they were.
    if (dialog.exec() != QDialog::Accepted)
        return;
    {
        const TFlagScope loading(FLoading);
        ShowLimitedText(edPayment, dialog.Amount == NullAmount ? QString() : FormatAmountF(2, dialog.Amount));
    }
    // The rows are replaced as a whole, and before ServiceRefresh, because ReadForm passes FRows
    // on to the rules.
    FRows.clear();
    AddServiceAmounts2(dialog.Rows, FRows, 1);
    CounterpartyRefresh();
    ServiceRefresh();
}

// Leads the user from a refused rule to the control it concerns. The table links each form field
// to the control to focus and the label that names it in the message; the first match is used.
void TdlgReceivable::Refuse(const TRefusal &refusal)
{
    struct TTarget {
        TFieldRef Field;
        QWidget *Focus;
        QLabel *Label;
    };
    // A debtor has no label of its own; a null one makes the message take its name from the radio
    // button instead.
    QLabel *debtorLabel = nullptr;
    const TTarget targets[] = {
        {&TReceivableForm::IssueDate, dtIssueDate, lbIssueDate},
        {&TReceivableForm::MaturityDate, dtMaturityDate, lbMaturityDate},
        {&TReceivableForm::FromMonth, dtFrom, lbPeriod},
        {&TReceivableForm::ToMonth, dtTo, lbPeriod},
        {KReceivableStatementYearField, dtIssueDate, lbPeriod},
        {&TReceivableForm::PartnerId, cboxPartner, debtorLabel},
        {&TReceivableForm::OwnerId, cboxOwner, debtorLabel},
        {&TReceivableForm::InvoiceNr, edInvoiceNr, lbInvoiceNr},
        {&TReceivableForm::PurposeId, cboxPurpose, lbPurpose},
        {&TReceivableForm::ServiceId, cboxService, lbService},
        {KReceivableBreakdownField, btnBreakdown, lbPayment},
        {&TReceivableForm::AmountText, edPayment, lbPayment},
        {&TReceivableForm::Description, edDescription, lbDescription},
    };
    for (const TTarget &t : targets) {
        if (!(t.Field == refusal.Field))
            continue;
        // A hidden or disabled control cannot take the focus, so the focus then stays where it is
        // and only the message appears.
        if (t.Focus->isEnabled() && t.Focus->isVisible())
            t.Focus->setFocus();
        if (auto *edit = qobject_cast<QLineEdit *>(t.Focus))
            edit->selectAll();
        const QString message =
            t.Label ? InvalidValueMessageForLabel(t.Label, refusal.Reason)
                    : InvalidValueMessage(StripAmpersands((t.Focus == cboxOwner ? rbOwner : rbPartner)->text()),
                                          refusal.Reason);
        ShowWriteRefused(message, this);
        return;
    }
    // A refusal tied to none of the listed fields is shown with its bare reason.
    ShowWriteRefused(refusal.Reason, this);
}

void TdlgReceivable::btnOKClick()
{
    // The conditions that FillForm puts into the button's state also hold when this slot is called
    // in another way than by a click.
    if (!btnOK->isEnabled())
        return;
    const TReceivableForm form = ReadForm();
    if (const TCheckResult refusal = CheckReceivable(form, Lists)) {
        Refuse(*refusal);
        return;
    }
    // A failed write leaves the dialog open with all input, so the user can try again.
    if (Save())
        accept();
}

// Returns whether the receivable itself was written. Updating its book entries is a separate
// transaction afterwards, and its failure neither undoes the receivable nor changes the result.
bool TdlgReceivable::Save()
{
    const TReceivableForm form = ReadForm();
    TReceivableRec rec = ReceivableOfForm(form, Receivable);
    // Noted before the write, while the id still tells a stored receivable from a new one.
    const bool existing = rec.ReceivableId >= 0;
    LastInvoiceDate = rec.IssueDate;
    {
        THourglass hourglass;
        TTransaction tx;
        try {
            tx.StartTransaction();
            // The complement of a source id has done its work in FillForm; for writing, -6 becomes
            // -1, the plain mark of a new record.
            if (rec.ReceivableId < -1)
                rec.ReceivableId = -1;
            WriteReceivable(&tx, FKind, rec, StoredReceivableRows(form, rec));
            tx.Commit();
        } catch (const TDbError &error) {
            // The error may come before the transaction has started or after it has ended, so the
            // rollback is made only when one is open.
            if (tx.InTransaction())
                tx.Rollback();
            // The normal cursor returns before the message, which waits for the user.
            hourglass.Restore();
            ShowDbError(error);
            return false;
        }
    }
    // The dialog's record is replaced only after the commit, so a failed write leaves it as it was
    // for the next attempt.
    Receivable = rec;
    if (existing)
        Propagate(rec, form.ServiceId);
    return true;
}

// Carries the change of a stored receivable over to the book entries that pay it. Either all of
// its entries are updated or none, and in both failing cases the user is told while the receivable
// stays saved.
void TdlgReceivable::Propagate(const TReceivableRec &saved, int32_t serviceId)
{
    THourglass hourglass;
    TTransaction tx;
    try {
        tx.StartTransaction();
        const TPropagation result = PropagateToBookEntries(&tx, FKind, saved, serviceId, Lists);
        // This result comes without an exception, so the rollback has to be made here explicitly.
        if (result == TPropagation::Unplaceable) {
            tx.Rollback();
            hourglass.Restore();
            edPayment->setFocus();
            ShowNotice(KUnplaceablePaymentText, QString(), this);
            return;
        }
        tx.Commit();
    } catch (const TDbError &error) {
        if (tx.InTransaction())
            tx.Rollback();
        hourglass.Restore();
        ShowDbError(error);
    }
}

// Runs the dialog on its own copy of the record: rec changes only when the user confirms and the
// write succeeds, and cancelling returns false with rec untouched.
bool EditReceivable(QWidget *parent, const TDocumentKind &kind, TReceivableRec &rec, const TReceivableLists &lists)
{
    TdlgReceivable dialog(kind, parent);
    dialog.Receivable = rec;
    dialog.Lists = lists;
    if (dialog.exec() != QDialog::Accepted)
        return false;
    rec = dialog.Receivable;
    return true;
}
