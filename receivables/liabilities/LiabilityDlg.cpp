/*
 * Builds and runs the form for one liability. The constructor makes the widgets, and showing the
 * dialog fills them from Liability. After that, change signals keep the derived fields in step:
 * partner and issue date drive the number and dates, the purpose narrows the services, and period
 * and service feed the description. Loading is held while code writes to the widgets, so that most
 * handlers return at once. OK collects the fields, checks them, fills a copy of the record and
 * stores it in a transaction; the copy replaces Liability after the commit.
 */
#include "receivables/liabilities/LiabilityDlg.h"

#include "core/base/AmountFormat.h"
#include "core/base/AmountParsing.h"
#include "core/base/Calendar.h"
#include "core/base/FlagScope.h"
#include "core/rules/CurrencyTexts.h"
#include "core/state/DbSettings.h"
#include "core/state/OpenedDatabase.h"
#include "core/state/OpenedYear.h"
#include "core/ui/ClickLabel.h"
#include "core/ui/ComboHelpers.h"
#include "core/ui/ControlLooks.h"
#include "core/ui/DatePicker.h"
#include "core/ui/DbErrorDisplay.h"
#include "core/ui/DialogButtons.h"
#include "core/ui/FormGrid.h"
#include "core/ui/InputLimit.h"
#include "core/ui/MessageBox.h"
#include "core/ui/PickerValues.h"
#include "core/ui/PurposesHint.h"
#include "core/ui/WidgetMessages.h"
#include "db/DbError.h"
#include "db/FixedRows.h"
#include "db/Transaction.h"
#include "db/tables/Accounts.h"
#include "receivables/documents/NewDocumentDates.h"
#include "receivables/liabilities/LiabilityForm.h"
#include "receivables/liabilities/LiabilityWriter.h"
#include "receivables/partners/PartnersDlg.h"
#include "services/DualPaymentDlg.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {

const QString KMonthFormat = QStringLiteral("MM / yyyy");

// Text for an edit field. NullAmount gives an empty field, and both kinds of space are removed, so
// digits grouped as 1 234 are shown as 1234.
QString AmountText(double amount, int decimals)
{
    return amount == NullAmount ? QString()
                                : FormatAmountN(decimals, amount).remove(QChar(0xA0)).remove(QLatin1Char(' '));
}

} // namespace

// Mode and FLiabilities are kept as references and must outlive the dialog, while Liability is a
// copy that can be changed without touching the tab's record.
TLiabilityDlg::TLiabilityDlg(const TDocumentKind &mode, const TLiabilityRec &liability,
                             const TLiabilityList &liabilities, QWidget *parent)
    : QDialog(parent), Mode(mode), Liability(liability), FLiabilities(liabilities)
{
    setObjectName(QLatin1String(mode.DialogName));
    BuildForm();
}

void TLiabilityDlg::BuildForm()
{
    const bool other = Mode.InDoubleEntry() && Liability.VoucherTypeId == vtOtherLiability;
    auto *box = new QGroupBox(this);
    box->setObjectName(QStringLiteral("grpbxLiability"));
    TFormGrid grid(box);
    // row moves on with the last widget of a form line, so the order of these calls decides the
    // layout: the partner list takes row 0 and its button, passing row++, closes that line.
    int row = 0;
    cboxPartner = grid.Combo("cboxPartner", QStringLiteral("Partner"), row, 0, 3);
    btnPartners = grid.Button("btnPartners", QStringLiteral("..."), row++, 4);
    edInvoiceNr = grid.Edit("edInvoiceNr",
                            other ? QStringLiteral("Variabilný symbol") : QStringLiteral("Číslo faktúry (VS)"), row);
    edVoucherNr = grid.Edit("edVoucherNr", QStringLiteral("Číslo dokladu"), row++, 2);
    dtIssueDate = grid.Date("dtIssueDate",
                            Mode.InDoubleEntry() ? QStringLiteral("Zaúčtované dňa") : QStringLiteral("Vystavené dňa"),
                            QStringLiteral("dd.MM.yyyy"), row);
    dtMaturityDate = grid.Date("dtMaturityDate", QStringLiteral("Splatné dňa"), QStringLiteral("dd.MM.yyyy"), row++, 2);
    // In single entry cboxPurpose, lbPurpose and lbPurposesHint stay null, so code shared by both
    // modes has to test for them.
    if (Mode.InDoubleEntry()) {
        cboxPurpose = grid.Combo("cboxPurpose", QStringLiteral("Účt. položka"), row++, 0, 3);
        lbPurposesHint = NewPurposesHint(TBookkeeping::DoubleEntry);
        grid.Place(lbPurposesHint, row++, 1, 3);
    }
    cboxService = grid.Combo("cboxService", QStringLiteral("Služba"), row++, 0, 3);
    dtFromPeriod = grid.Date("dtFromPeriod", QStringLiteral("Za obdobie"), KMonthFormat, row);
    chbxToPeriod = grid.Check("chbxToPeriod", QString(), row, 2);
    dtToPeriod = new TDatePicker(KMonthFormat);
    dtToPeriod->setObjectName(QStringLiteral("dtToPeriod"));
    grid.Place(dtToPeriod, row++, 3);
    edAmount = grid.Edit("edAmount", QStringLiteral("Spotreba"), row);
    lbUnit = new QLabel;
    lbUnit->setObjectName(QStringLiteral("lbUnit"));
    grid.Place(lbUnit, row++, 2);
    edPayment = grid.Edit("edPayment", QStringLiteral("Suma"), row);
    lbCurrency = new QLabel;
    lbCurrency->setObjectName(QStringLiteral("lbCurrency"));
    grid.Place(lbCurrency, row, 2);
    lbPaymentDual = new TClickLabel;
    lbPaymentDual->setObjectName(QStringLiteral("lbPaymentDual"));
    lbCurrencyDual = new TClickLabel;
    lbCurrencyDual->setObjectName(QStringLiteral("lbCurrencyDual"));
    for (TClickLabel *label : {lbPaymentDual, lbCurrencyDual}) {
        label->setToolTip(QStringLiteral("Eurokalkulačka"));
        connect(label, &TClickLabel::Clicked, this, [this] {
            // The symbol is read at the moment of the click, so lbCurrency has to be current for
            // the issue date; UpdateCurrency keeps it so.
            OpenDualPayment(edPayment, lbCurrency->text() == EuroSymbol, false, this);
            UpdateCurrency();
        });
    }
    lbPaymentDual->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid.Place(lbPaymentDual, row, 3);
    grid.Place(lbCurrencyDual, row++, 4);
    edDescription = grid.Edit(
        "edDescription", other ? QStringLiteral("Popis záväzku") : QStringLiteral("Predmet fakturácie"), row++, 0, 4);
    for (QLabel **label : {&lbPartner, &lbInvoiceNr, &lbVoucherNr, &lbIssueDate, &lbMaturityDate, &lbService,
                           &lbFromPeriod, &lbAmount, &lbPayment, &lbDescription})
        *label = nullptr;
    lbPartner = grid.LabelOf(cboxPartner);
    lbInvoiceNr = grid.LabelOf(edInvoiceNr);
    lbVoucherNr = grid.LabelOf(edVoucherNr);
    lbIssueDate = grid.LabelOf(dtIssueDate);
    lbMaturityDate = grid.LabelOf(dtMaturityDate);
    if (cboxPurpose)
        lbPurpose = grid.LabelOf(cboxPurpose);
    lbService = grid.LabelOf(cboxService);
    lbFromPeriod = grid.LabelOf(dtFromPeriod);
    lbAmount = grid.LabelOf(edAmount);
    lbPayment = grid.LabelOf(edPayment);
    lbDescription = grid.LabelOf(edDescription);

    SetInputLimit(edInvoiceNr, 10);
    WidenEditFor(edInvoiceNr, 15); // a stored number of its 15 characters whole
    SetInputLimit(edAmount, 12);
    SetInputDecimals(edAmount, 3);
    SetInputLimit(edPayment, 12);
    SetInputDecimals(edPayment, 2);
    SetInputLimit(edDescription, 40);
    SetEditReadOnly(edVoucherNr, true);
    edVoucherNr->setFocusPolicy(Qt::NoFocus);
    edAmount->setAlignment(Qt::AlignRight);
    edPayment->setAlignment(Qt::AlignRight);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(box);
    layout->addLayout(OkCancelRow(&btnOK, &btnCancel));
    PressOnCtrlEnter(this, btnOK);
    connect(btnOK, &QPushButton::clicked, this, &TLiabilityDlg::btnOKClick);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnPartners, &QPushButton::clicked, this, &TLiabilityDlg::btnPartnersClick);

    // Qt sends these signals for changes made by code as well as by the user, which is why the
    // handlers look at Loading or at the focus. They read widgets all over the form, so they are
    // connected once all of those exist.
    connect(cboxPartner, &QComboBox::currentIndexChanged, this, [this] { PartnerOrDateChanged(false); });
    connect(dtIssueDate, &QDateEdit::dateChanged, this, [this] { PartnerOrDateChanged(true); });
    connect(edInvoiceNr, &QLineEdit::textChanged, this, &TLiabilityDlg::InvoiceNrChanged);
    connect(cboxService, &QComboBox::currentIndexChanged, this, &TLiabilityDlg::ServiceChanged);
    if (cboxPurpose)
        connect(cboxPurpose, &QComboBox::currentIndexChanged, this, &TLiabilityDlg::PurposeChanged);
    connect(dtFromPeriod, &QDateEdit::dateChanged, this, &TLiabilityDlg::PeriodChanged);
    connect(dtToPeriod, &QDateEdit::dateChanged, this, &TLiabilityDlg::PeriodChanged);
    connect(chbxToPeriod, &QCheckBox::toggled, this, [this](bool ticked) {
        dtToPeriod->setVisible(ticked);
        PeriodChanged();
        // The focus moves on only if the user ticked the box; a tick set while a record is being
        // shown must not take the focus.
        if (ticked && chbxToPeriod->hasFocus())
            dtToPeriod->setFocus();
    });
    connect(edPayment, &QLineEdit::textChanged, this, &TLiabilityDlg::UpdateCurrency);
    connect(edDescription, &QLineEdit::textChanged, this, &TLiabilityDlg::DescriptionChanged);
}

void TLiabilityDlg::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for instance when a minimised window is
    // restored. Filling the form again then would throw away what the user has typed.
    if (!event->spontaneous())
        ShowLiability();
}

// Clearing the list drops the selection and signals a change, so callers hold Loading and select
// the partner again afterwards.
void TLiabilityDlg::FillPartners()
{
    GetPartners(&FPartners);
    cboxPartner->clear();
    FillComboIdName(cboxPartner, FPartners, &TPartnerRec::PartnerId, &TPartnerRec::Name);
}

void TLiabilityDlg::ShowLiability()
{
    dtIssueDate->SetMaxDate(LatestIssueDate());
    dtMaturityDate->SetMaxDate(LatestMaturityDate());
    dtFromPeriod->SetMaxDate(LatestFromMonth());
    // The end month is held as its 28th, a day that every month has.
    dtToPeriod->SetMaxDate(Day28OfMonth(LatestFromMonth()));
    {
        // Without the flag, the selections and dates set below would run the change handlers,
        // which would propose new dates and a new number over those of the record.
        const TFlagScope loading(Loading);
        GetServices(&FServices);
        if (Mode.InDoubleEntry()) {
            GetDPurposes(&FPurposes);
            GetPurposeServices(&FLinks);
        }
        QString caption = QStringLiteral("Záväzok");
        if (Mode.InDoubleEntry())
            caption = Liability.VoucherTypeId == vtOtherLiability ? QStringLiteral("Iný záväzok")
                                                                  : QStringLiteral("Prijatá faktúra");
        // An id of 0 or more marks a stored liability, a negative one a liability not stored yet.
        if (Liability.LiabilityId >= 0)
            caption += QStringLiteral("  (Oprava)");
        setWindowTitle(caption);
        FillPartners();
        ComboSelectId(cboxPartner, Liability.PartnerId, false);
        ShowLimitedText(edInvoiceNr, Liability.InvoiceNr);
        // An id below -1 has its invoice number treated as typed. With -2 a change of partner that
        // finds no matching liability keeps the number, with -1 it clears it.
        InvoiceNrTyped = Liability.LiabilityId < -1;
        // Zero means that no number has been drawn yet; a record that has one keeps it.
        if (Liability.VoucherNr == 0)
            Liability.VoucherNr = DrawLiabilityNumber(Liability, FLiabilities, Mode);
        ShowNumber();
        dtIssueDate->SetDate(Liability.IssueDate);
        dtMaturityDate->SetDate(Liability.MaturityDate);
        if (cboxPurpose) {
            cboxPurpose->clear();
            // Offers the accounting items of this voucher type, leaving out the unassigned one.
            for (const auto &p : FPurposes)
                if (p.VoucherTypeId == Liability.VoucherTypeId && p.PurposeId != fpUnassigned)
                    ComboAddItem(cboxPurpose, p.Name, p.PurposeId);
            ComboSelectId(cboxPurpose, Liability.PurposeId, false);
            UpdatePurposesHint(lbPurposesHint, cboxPurpose);
        }
        // In double entry the services depend on the selected purpose, so this comes after the
        // purpose is selected, and the unit is read after the service is.
        FillServices();
        ComboSelectId(cboxService, Liability.ServiceId, false);
        UpdateUnit();
        dtFromPeriod->SetDate(Liability.FromPeriod);
        const bool ticked = Liability.ToPeriod > NullDate;
        chbxToPeriod->setChecked(ticked);
        dtToPeriod->setVisible(ticked);
        dtToPeriod->SetDate(ticked ? Day28OfMonth(Liability.ToPeriod) : NullDate);
        edAmount->setText(AmountText(Liability.Amount, 3));
        edPayment->setText(AmountText(Liability.Payment, 2));
        ShowLimitedText(edDescription, Liability.Description);
        // In a year that is not the database's first, a stored liability for a month before the
        // opened year can be viewed but not saved: with 2024 opened, one for December 2023 leaves
        // OK disabled.
        btnOK->setEnabled(!IsLockedYear &&
                          (Liability.LiabilityId < 0 || DbSettings.IsFirstYear || Liability.FromPeriod >= YearStart));
        // Worked out last, because Proposed reads the period and service widgets. A stored
        // description that differs from the proposal counts as the user's own and is not replaced
        // later.
        DescriptionTyped = !Liability.Description.isEmpty() && Liability.Description != Proposed();
    }
    // These run after the Loading scope has ended, since UpdateDescription does nothing while the
    // flag is set.
    UpdateToPeriod();
    UpdateDescription();
    UpdateCurrency();
    if (Liability.PartnerId < 0)
        cboxPartner->setFocus();
    else
        dtIssueDate->setFocus();
}

void TLiabilityDlg::FillServices()
{
    // The selection is read before the list is cleared, and is restored in double entry if the
    // service is still offered. The single-entry branch leaves selecting to ShowLiability.
    const int kept = ComboSelectedId(cboxService);
    cboxService->clear();
    if (!Mode.InDoubleEntry()) {
        FillComboIdName(cboxService, FServices, &TServiceRec::ServiceId, &TServiceRec::Name);
        return;
    }
    const int purposeId = ComboSelectedId(cboxPurpose);
    for (const auto &s : FServices)
        if (std::any_of(FLinks.begin(), FLinks.end(),
                        [&](const auto &l) { return l.PurposeId == purposeId && l.ServiceId == s.ServiceId; }))
            ComboAddItem(cboxService, s.Name, s.ServiceId);
    ComboSelectId(cboxService, kept, false);
}

void TLiabilityDlg::ShowNumber()
{
    edVoucherNr->setText(Mode.NumberText(Liability.VoucherNr, Liability.VoucherTypeId));
}

// The number is drawn for the partner, invoice number and date now on the form, not those in
// Liability. They go into a copy, and Liability takes over nothing but the number.
void TLiabilityDlg::DrawNumber()
{
    TLiabilityRec drawn = Liability;
    drawn.PartnerId = ComboSelectedId(cboxPartner);
    drawn.InvoiceNr = edInvoiceNr->text();
    drawn.IssueDate = dtIssueDate->Date();
    Liability.VoucherNr = DrawLiabilityNumber(drawn, FLiabilities, Mode);
    ShowNumber();
}

// A stored liability keeps its number and dates. For a new one, another liability of the same
// partner, date and voucher type lends its invoice number, maturity, document number and period,
// so that both carry the same number; if there is none, fresh values are proposed.
void TLiabilityDlg::PartnerOrDateChanged(bool dateChanged)
{
    if (Loading || Liability.LiabilityId >= 0)
        return;
    {
        const TFlagScope loading(Loading);
        const TLiabilityRec *same = FindLiabilityOfPartnerAtDate(ComboSelectedId(cboxPartner), dtIssueDate->Date(),
                                                                 Liability.VoucherTypeId, FLiabilities, Mode);
        if (!same) {
            // The invoice number is cleared before DrawNumber, which reads this field.
            if (!InvoiceNrTyped)
                edInvoiceNr->clear();
            dtMaturityDate->SetDate(dtIssueDate->Date() + 14);
            DrawNumber();
            // An issue date of 15 March gives a maturity of 29 March and the period February.
            dtFromPeriod->SetDate(ProposedDocumentMonth(dtIssueDate->Date(), DbSettings.IsFirstYear));
            dtToPeriod->SetDate(NullDate);
        } else {
            ShowLimitedText(edInvoiceNr, same->InvoiceNr);
            dtMaturityDate->SetDate(same->MaturityDate);
            Liability.VoucherNr = same->VoucherNr;
            ShowNumber();
            dtFromPeriod->SetDate(same->FromPeriod);
            const bool ticked = same->ToPeriod > NullDate;
            chbxToPeriod->setChecked(ticked);
            dtToPeriod->setVisible(ticked);
            dtToPeriod->SetDate(ticked ? Day28OfMonth(same->ToPeriod) : NullDate);
        }
    }
    // Called outside the scope above, because UpdateDescription returns while Loading is set.
    // These calls also settle the tick of the end month.
    UpdateToPeriod();
    UpdateDescription();
    if (dateChanged)
        UpdateCurrency();
}

void TLiabilityDlg::InvoiceNrChanged()
{
    if (Loading)
        return;
    // The focus tells typing from a change made by code. A field emptied by the user counts as not
    // typed.
    InvoiceNrTyped = edInvoiceNr->hasFocus() && !edInvoiceNr->text().trimmed().isEmpty();
    if (Liability.LiabilityId < 0)
        DrawNumber();
}

void TLiabilityDlg::PurposeChanged()
{
    if (Loading)
        return;
    FillServices();
    // The former service stays selected if the new purpose is linked to it too; otherwise a new
    // choice is tried.
    if (ComboSelectedId(cboxService) < 0)
        ComboSelectSingle(cboxService);
    // Called directly, so that unit, description and currency match the refilled list whatever
    // signals it sent.
    ServiceChanged();
}

void TLiabilityDlg::ServiceChanged()
{
    if (Loading)
        return;
    UpdateUnit();
    UpdateDescription();
    UpdateCurrency();
}

void TLiabilityDlg::PeriodChanged()
{
    if (Loading)
        return;
    UpdateToPeriod();
    UpdateDescription();
}

void TLiabilityDlg::DescriptionChanged()
{
    // Once the user has typed a description, proposals stop replacing it. Emptying the field lifts
    // this, and the next change of service or period fills it again.
    if (!Loading)
        DescriptionTyped = edDescription->hasFocus() && !edDescription->text().trimmed().isEmpty();
}

void TLiabilityDlg::UpdateUnit()
{
    const int id = ComboSelectedId(cboxService);
    const auto found =
        std::find_if(FServices.begin(), FServices.end(), [&](const TServiceRec &s) { return s.ServiceId == id; });
    const QString unit = found == FServices.end() ? QString() : found->MeasuringUnit;
    lbUnit->setText(unit);
    // A service without a measuring unit has no consumption to enter. The enabled state matters
    // beyond looks, as btnOKClick passes it on as ConsumptionEnabled.
    SetLabelledEditEnabled(lbAmount, edAmount, !unit.isEmpty());
}

QString TLiabilityDlg::Proposed() const
{
    return ProposedLiabilityDescription(dtFromPeriod->Date(), chbxToPeriod->isChecked() ? dtToPeriod->Date() : NullDate,
                                        cboxService->currentIndex() >= 0 ? cboxService->currentText() : QString());
}

void TLiabilityDlg::UpdateDescription()
{
    if (Loading || DescriptionTyped)
        return;
    // Keeps DescriptionChanged from taking the proposed text for a change of the user's and
    // altering DescriptionTyped.
    const TFlagScope loading(Loading);
    edDescription->setText(Proposed());
}

// Brings the end month, its tick and its visibility in line with the start month. The rule itself
// is in the free function of the same name, which needs the :: because this method hides it.
void TLiabilityDlg::UpdateToPeriod()
{
    // The setters below signal changes that lead to PeriodChanged, which would call this method
    // again without the flag.
    const TFlagScope loading(Loading);
    const TDateTime from = dtFromPeriod->Date();
    // The year is written into the format as plain text, so a start in March 2024 makes the picker
    // show its month followed by 2024.
    dtToPeriod->SetFormat(QStringLiteral("'až' MM / ") + QString::number(YearOf(from)));
    const TToPeriod to =
        ::UpdateToPeriod(from, dtToPeriod->IsNull() ? NullDate : dtToPeriod->Date(), chbxToPeriod->isChecked());
    dtToPeriod->SetDate(to.ToMonth);
    chbxToPeriod->setChecked(to.Ticked);
    dtToPeriod->setVisible(to.Ticked);
    chbxToPeriod->setEnabled(to.CheckEnabled);
}

// Runs even while Loading is set, which is harmless for the handlers because it writes to labels
// alone. On dates that are not in the euro transition the second amount is emptied and taken out
// of keyboard reach.
void TLiabilityDlg::UpdateCurrency()
{
    lbCurrency->setText(CurrencySymbolForPicker(*dtIssueDate));
    const bool dual = IsEuroTransitionDateOfPicker(*dtIssueDate);
    lbPaymentDual->SetKeyboardReach(dual);
    if (!dual) {
        lbPaymentDual->clear();
        lbCurrencyDual->clear();
        return;
    }
    double amount = 0;
    // Text that is not an amount gives an empty second amount, not a zero.
    lbPaymentDual->setText(TryStrToAmount(edPayment->text(), amount)
                               ? FormatAmountN(2, SecondCurrencyAmountForPicker(*dtIssueDate, amount))
                               : QString());
    lbCurrencyDual->setText(SecondCurrencySymbolForPicker(*dtIssueDate));
    const QString color = QStringLiteral("color: %1;").arg(CurrencyColorOfPicker(*dtIssueDate).name());
    lbPaymentDual->setStyleSheet(color);
    lbCurrencyDual->setStyleSheet(color);
}

void TLiabilityDlg::btnPartnersClick()
{
    const int32_t chosen = ShowPartners(this, ComboSelectedId(cboxPartner));
    // Read before FillPartners, which clears the list and its selection.
    const int32_t kept = ComboSelectedId(cboxPartner);
    {
        const TFlagScope loading(Loading);
        FillPartners();
    }
    // Selected after Loading is released, so that for a new liability the change of partner goes
    // through PartnerOrDateChanged. A stored liability keeps its partner whatever was chosen in
    // the partners dialog.
    ComboSelectId(cboxPartner, Liability.LiabilityId < 0 ? chosen : kept, false);
}

// Finds the widget of the refused field, puts the focus there and names the field by its label in
// the message. The end month has no label of its own and uses that of the start month.
void TLiabilityDlg::Refuse(const TRefusal &refusal)
{
    using R = TLiabilityRec;
    const struct {
        TFieldRef Field;
        QWidget *Widget;
        QLabel *Label;
    } fields[] = {{&R::IssueDate, dtIssueDate, lbIssueDate},
                  {&R::MaturityDate, dtMaturityDate, lbMaturityDate},
                  {&R::FromPeriod, dtFromPeriod, lbFromPeriod},
                  {TFieldRef(KLiabilityToMonthField), dtToPeriod, lbFromPeriod},
                  {&R::PartnerId, cboxPartner, lbPartner},
                  {&R::InvoiceNr, edInvoiceNr, lbInvoiceNr},
                  {&R::PurposeId, cboxPurpose, lbPurpose},
                  {&R::ServiceId, cboxService, lbService},
                  {&R::Amount, edAmount, lbAmount},
                  {&R::Payment, edPayment, lbPayment},
                  {&R::Description, edDescription, lbDescription}};
    for (const auto &f : fields)
        if (f.Field == refusal.Field && f.Widget) {
            f.Widget->setFocus();
            if (auto *edit = qobject_cast<QLineEdit *>(f.Widget))
                edit->selectAll();
            ShowWriteRefused(InvalidValueMessageForLabel(f.Label, refusal.Reason), this);
            return;
        }
}

void TLiabilityDlg::btnOKClick()
{
    // This method is public, so it can be called without a click, and a disabled OK has to stop it
    // then too.
    if (!btnOK->isEnabled())
        return;
    TLiabilityInput in;
    in.PartnerId = ComboSelectedId(cboxPartner);
    in.InvoiceNr = edInvoiceNr->text();
    in.IssueDate = dtIssueDate->Date();
    in.MaturityDate = dtMaturityDate->Date();
    in.PurposeId = cboxPurpose ? ComboSelectedId(cboxPurpose) : -1;
    in.ServiceId = ComboSelectedId(cboxService);
    in.FromMonth = dtFromPeriod->Date();
    in.ToMonth = chbxToPeriod->isChecked() ? dtToPeriod->Date() : NullDate;
    in.ConsumptionEnabled = edAmount->isEnabled();
    in.Consumption = edAmount->text();
    in.Payment = edPayment->text();
    in.Description = edDescription->text();
    if (const TCheckResult refusal = CheckLiability(in, FServices, Mode)) {
        Refuse(*refusal);
        return;
    }
    // Filled as a copy, so that a failed store leaves Liability as it was and the user can correct
    // the form and press OK again.
    TLiabilityRec liability = Liability;
    FillLiability(in, liability);
    // NewDocumentDates proposes this date for the next new document.
    LastInvoiceDate = liability.IssueDate;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    TTransaction tx;
    try {
        tx.StartTransaction();
        StoreLiability(tx, liability, Mode, FPartners);
        tx.Commit();
    } catch (const TDbError &error) {
        // InTransaction is false if starting the transaction was what failed. The rollback and the
        // cursor come before the message, so that no transaction stays open while it waits for the
        // user.
        if (tx.InTransaction())
            tx.Rollback();
        QApplication::restoreOverrideCursor();
        ShowDbError(error, QString(), this);
        return;
    }
    QApplication::restoreOverrideCursor();
    Liability = liability;
    accept();
}
