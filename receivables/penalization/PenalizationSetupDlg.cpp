/*
 * Lets the user edit the stored settings of reminders and penalization, with one group of controls
 * for advances and a like one for receivables. On showing, the stored keys are turned into a form
 * and the form into control values; OK goes the other way, checks the form, writes the keys in a
 * transaction and only then updates DbSettings. In between, a change of method refills the units,
 * a change of unit reworks the rate text, and UpdateLook derives from the current choices what is
 * visible and enabled. FKeys holds the keys last loaded or saved and is the base for both
 * directions.
 */
#include "receivables/penalization/PenalizationSetupDlg.h"

#include "core/base/MessageTexts.h"
#include "core/rules/CurrencyTexts.h"
#include "core/state/DbSettings.h"
#include "core/state/OpenedYear.h"
#include "core/ui/ComboHelpers.h"
#include "core/ui/DbErrorDisplay.h"
#include "core/ui/DialogButtons.h"
#include "core/ui/InputLimit.h"
#include "core/ui/MessageBox.h"
#include "db/DbError.h"
#include "db/Transaction.h"
#include "receivables/penalization/InterestRatesDlg.h"
#include "receivables/penalization/letters/PenaltySetupDlg.h"
#include "receivables/penalization/letters/ReminderSetupDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {
constexpr int KRateLength = 5;
constexpr int KToleratedDaysLength = 2;
constexpr int KMinimumLength = 5;

QLineEdit *NumberEdit(QWidget *parent, const QString &name, int length)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setAlignment(Qt::AlignRight);
    SetInputLimit(edit, length);
    // The width is measured in the edit's own font with room for one digit more than the limit,
    // plus 16 pixels: a limit of 2 gives the width of "000" and 16.
    edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(QString(length + 1, QLatin1Char('0'))) + 16);
    return edit;
}

QComboBox *NamedCombo(QWidget *parent, const QString &name)
{
    auto *combo = new QComboBox(parent);
    combo->setObjectName(name);
    return combo;
}

void FillCodes(QComboBox *combo, const std::vector<TCodeItem> &items)
{
    for (const TCodeItem &item : items)
        ComboAddItem(combo, item.Text, item.Code);
}

// Every unit other than the currency is shown as a percent sign, so a new kind of unit would need
// its own case here.
QString UnitText(int unit)
{
    return unit == KUnitCurrency ? GetCurrencySymbol() : QStringLiteral("%");
}
} // namespace

// Signals are connected only after the combo they come from has been filled. Adding the first item
// to an empty combo already changes its index, and UpdateLook touches the controls of both groups,
// which must exist by then.
TdlgPenalizationSetup::TdlgPenalizationSetup(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("dlgPenalizationSetup"));
    setWindowTitle(QStringLiteral("Nastavenie upomienok a penalizácie"));

    Adv = BuildGroup(QStringLiteral("Adv"), QStringLiteral("Penalizácia predpisov záloh"));
    // BuildGroup gives the box a grid layout and uses rows 0 to 2, so the options that only
    // advances have start at row 3.
    auto *advGrid = qobject_cast<QGridLayout *>(Adv.Box->layout());
    chkbxAdvPayForOldest = new QCheckBox(QStringLiteral("Uhradiť najstarší neuhradený predpis"), Adv.Box);
    chkbxAdvPayForOldest->setObjectName(QStringLiteral("chkbxAdvPayForOldest"));
    lbAdvMaturityShift = new QLabel(QStringLiteral("Penále počítať"), Adv.Box);
    lbAdvMaturityShift->setObjectName(QStringLiteral("lbAdvMaturityShift"));
    cboxAdvMaturityShift = NamedCombo(Adv.Box, QStringLiteral("cboxAdvMaturityShift"));
    FillCodes(cboxAdvMaturityShift, MaturityShiftItems());
    lbAdvMaturityShift->setBuddy(cboxAdvMaturityShift);
    edToleratedDays = NumberEdit(Adv.Box, QStringLiteral("edToleratedDays"), KToleratedDaysLength);
    lbToleratedDays = new QLabel(QStringLiteral("dní"), Adv.Box);
    lbToleratedDays->setObjectName(QStringLiteral("lbToleratedDays"));
    // The captions name the opened year and are composed once, so they hold for the year that is
    // open when the dialog is constructed.
    const int year = YearOf(YearStart);
    chkbxAdvPenalizeUntil = new QCheckBox(PenalizeUntilCaption(year), Adv.Box);
    chkbxAdvPenalizeUntil->setObjectName(QStringLiteral("chkbxAdvPenalizeUntil"));
    chkbxAdvDontPenalizeNextYear = new QCheckBox(DontPenalizeNextYearCaption(year), Adv.Box);
    chkbxAdvDontPenalizeNextYear->setObjectName(QStringLiteral("chkbxAdvDontPenalizeNextYear"));
    advGrid->addWidget(chkbxAdvPayForOldest, 3, 0, 1, 5);
    advGrid->addWidget(lbAdvMaturityShift, 4, 0);
    advGrid->addWidget(cboxAdvMaturityShift, 4, 1, 1, 2);
    auto *tolerance = new QHBoxLayout;
    tolerance->addWidget(edToleratedDays);
    tolerance->addWidget(lbToleratedDays);
    tolerance->addStretch();
    advGrid->addLayout(tolerance, 4, 3);
    advGrid->addWidget(chkbxAdvPenalizeUntil, 5, 0, 1, 5);
    advGrid->addWidget(chkbxAdvDontPenalizeNextYear, 6, 0, 1, 5);
    connect(cboxAdvMaturityShift, &QComboBox::currentIndexChanged, this, [this] { UpdateLook(); });

    Rec = BuildGroup(QStringLiteral("Rec"), QStringLiteral("Penalizácia pohľadávok"));

    auto *minimums = new QGridLayout;
    // The label and edit pointers are passed by reference because the lambda creates the widgets
    // and stores them in the members.
    const auto minimumRow = [&](int row, const char *name, const QString &caption, QLabel *&label, QLineEdit *&edit,
                                QLabel *&unit) {
        edit = NumberEdit(this, QLatin1String(name), KMinimumLength);
        label = new QLabel(caption, this);
        // Skipping two characters drops the "ed" prefix: "edMinDebt" gives the label "lbMinDebt"
        // and the unit "lbMinDebtUnit".
        label->setObjectName(QStringLiteral("lb") + QLatin1String(name + 2));
        label->setBuddy(edit);
        unit = new QLabel(GetCurrencySymbol(), this);
        unit->setObjectName(label->objectName() + QStringLiteral("Unit"));
        minimums->addWidget(label, row, 0);
        minimums->addWidget(edit, row, 1);
        minimums->addWidget(unit, row, 2);
    };
    minimumRow(0, "edMinPenalty", QStringLiteral("Minimálna výška penále"), lbMinPenalty, edMinPenalty,
               lbMinPenaltyUnit);
    minimumRow(1, "edMinDebt", QStringLiteral("Minimálna výška upomienky"), lbMinDebt, edMinDebt, lbMinDebtUnit);
    // The empty column 3 takes the spare width and pushes the letter buttons in column 4 to the
    // right edge.
    minimums->setColumnStretch(3, 1);
    const auto letterButton = [this](const char *name, const QString &caption) {
        auto *button = new QPushButton(caption, this);
        button->setObjectName(QLatin1String(name));
        // Push buttons in a dialog are auto-default unless told otherwise, and would then take the
        // Enter key while they have the focus.
        button->setAutoDefault(false);
        return button;
    };
    btnReminders = letterButton("btnReminders", QStringLiteral("Upomienky..."));
    btnPenalties = letterButton("btnPenalties", QStringLiteral("Penále..."));
    minimums->addWidget(btnReminders, 0, 4);
    minimums->addWidget(btnPenalties, 1, 4);
    connect(btnReminders, &QPushButton::clicked, this, [this] {
        TdlgReminderSetup dialog(this);
        dialog.exec();
    });
    connect(btnPenalties, &QPushButton::clicked, this, [this] {
        TdlgPenaltySetup dialog(this);
        dialog.exec();
    });

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Adv.Box);
    layout->addWidget(Rec.Box);
    layout->addLayout(minimums);
    layout->addStretch();
    layout->addLayout(OkCancelRow(&btnOK, &btnCancel));
    PressOnCtrlEnter(this, btnOK);
    connect(btnOK, &QPushButton::clicked, this, &TdlgPenalizationSetup::btnOKClick);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Creates the controls both groups share and derives their object names from the group text: "Adv"
// gives "cboxAdvPenaltyMethod" and "edAdvRate". The two unit combos stay empty here; MethodChanged
// fills Unit and ShowGroup fills MinUnit.
TPenalGroupControls TdlgPenalizationSetup::BuildGroup(const QString &group, const QString &caption)
{
    TPenalGroupControls c;
    c.Box = new QGroupBox(caption, this);
    c.Box->setObjectName(QStringLiteral("grpbx") + group);
    c.Method = NamedCombo(c.Box, QStringLiteral("cbox%1PenaltyMethod").arg(group));
    for (const TMethodItem &item : MethodItems())
        ComboAddItem(c.Method, item.Text, item.Choice);
    c.Rates = new QPushButton(QStringLiteral("Sadzby..."), c.Box);
    c.Rates->setObjectName(QStringLiteral("btn%1_InterestRates").arg(group));
    c.Rates->setAutoDefault(false);
    c.RateLabel = new QLabel(QStringLiteral("Sadzba"), c.Box);
    c.RateLabel->setObjectName(QStringLiteral("lb%1Rate").arg(group));
    c.Rate = NumberEdit(c.Box, QStringLiteral("ed%1Rate").arg(group), KRateLength);
    c.RateLabel->setBuddy(c.Rate);
    c.Unit = NamedCombo(c.Box, QStringLiteral("cbox%1Unit").arg(group));
    c.Periodicity = NamedCombo(c.Box, QStringLiteral("cbox%1Periodicity").arg(group));
    FillCodes(c.Periodicity, PeriodicityItems());
    c.MinPenalty = new QCheckBox(QStringLiteral("najmenej však"), c.Box);
    c.MinPenalty->setObjectName(QStringLiteral("chkbx%1MinPenalty").arg(group));
    c.MinRate = NumberEdit(c.Box, QStringLiteral("ed%1MinRate").arg(group), KRateLength);
    // The minimum is offered in the currency alone, so its two decimals are fixed here, while
    // those of the rate follow the chosen unit in UpdateLook.
    SetInputDecimals(c.MinRate, 2);
    c.MinUnit = NamedCombo(c.Box, QStringLiteral("cbox%1MinUnit").arg(group));
    c.MinPeriodicity = NamedCombo(c.Box, QStringLiteral("cbox%1MinPeriodicity").arg(group));
    FillCodes(c.MinPeriodicity, PeriodicityItems());

    auto *grid = new QGridLayout(c.Box);
    grid->addWidget(c.Method, 0, 0, 1, 2);
    grid->addWidget(c.Rates, 0, 2);
    grid->addWidget(c.RateLabel, 1, 0);
    grid->addWidget(c.Rate, 1, 1);
    grid->addWidget(c.Unit, 1, 2);
    grid->addWidget(c.Periodicity, 1, 3);
    grid->addWidget(c.MinPenalty, 2, 0);
    grid->addWidget(c.MinRate, 2, 1);
    grid->addWidget(c.MinUnit, 2, 2);
    grid->addWidget(c.MinPeriodicity, 2, 3);
    grid->setColumnStretch(5, 1);

    const bool advances = group == QLatin1String("Adv");
    // The handlers need the address of the member, since c is a local whose contents reach Adv or
    // Rec only after the return. Any group text other than "Adv" is taken as receivables.
    TPenalGroupControls *self = advances ? &Adv : &Rec;
    connect(c.Method, &QComboBox::currentIndexChanged, this, [this, self, advances] {
        // FKeys is read when the signal arrives, not when it is connected, so the handler sees the
        // keys loaded by showEvent or saved since.
        MethodChanged(*self, advances ? FKeys.AdvPenaltyMethod : FKeys.RecPenaltyMethod);
    });
    connect(c.Unit, &QComboBox::currentIndexChanged, this, [this, self] { UnitChanged(*self); });
    connect(c.MinPenalty, &QCheckBox::toggled, this, [this] { UpdateLook(); });
    connect(c.Rates, &QPushButton::clicked, this, &TdlgPenalizationSetup::OpenInterestRates);
    return c;
}

void TdlgPenalizationSetup::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for example when a minimized window is
    // restored. Loading the form again then would throw away what the user has typed.
    if (event->spontaneous())
        return;
    FKeys = PenalSetupKeysOf(DbSettings);
    ShowForm(PenalSetupFormOf(FKeys));
    // In a locked year the settings can be viewed but not saved, and the focus goes to Cancel
    // because the disabled OK cannot take it.
    btnOK->setEnabled(!IsLockedYear);
    (IsLockedYear ? btnCancel : btnOK)->setFocus();
}

void TdlgPenalizationSetup::ShowGroup(TPenalGroupControls &group, const TPenalGroupForm &form, int storedMethod)
{
    {
        // With signals blocked, selecting the stored values does not run the handlers meant for
        // the user's changes. MethodChanged is called by hand instead, and it must come before the
        // unit is selected because it fills the list of units.
        const QSignalBlocker blockMethod(group.Method);
        const QSignalBlocker blockUnit(group.Unit);
        ComboSelectId(group.Method, form.Choice, true);
        MethodChanged(group, storedMethod);
        ComboSelectId(group.Unit, form.Unit, true);
    }
    // The rate is shown after the unit has been settled, so the stored text is not passed through
    // the conversion in UnitChanged.
    ShowLimitedText(group.Rate, form.Rate);
    ComboSelectId(group.Periodicity, form.Periodicity, true);
    group.MinPenalty->setChecked(form.MinTicked);
    ShowLimitedText(group.MinRate, form.MinRate);
    // The list is rebuilt on each show with the currency as its single item. Form does not read
    // this combo, as there is nothing to choose.
    group.MinUnit->clear();
    ComboAddItem(group.MinUnit, GetCurrencySymbol(), KUnitCurrency);
    group.MinUnit->setCurrentIndex(0);
    ComboSelectId(group.MinPeriodicity, form.MinPeriodicity, true);
}

void TdlgPenalizationSetup::ShowForm(const TPenalSetupForm &form)
{
    ShowGroup(Adv, form.Adv, FKeys.AdvPenaltyMethod);
    ShowGroup(Rec, form.Rec, FKeys.RecPenaltyMethod);
    chkbxAdvPayForOldest->setChecked(form.PayForOldest);
    ComboSelectId(cboxAdvMaturityShift, form.MaturityShift, true);
    ShowLimitedText(edToleratedDays, form.ToleratedDays);
    chkbxAdvPenalizeUntil->setChecked(form.PenalizeUntilYearEnd);
    chkbxAdvDontPenalizeNextYear->setChecked(form.DontPenalizeNextYear);
    ShowLimitedText(edMinPenalty, form.MinPenalty);
    ShowLimitedText(edMinDebt, form.MinDebt);
    // Needed even though MethodChanged has already called it: the unit was selected afterwards
    // with its signal blocked, so the decimals of the rate and the visible fields must be settled
    // for the final values.
    UpdateLook();
}

// Collects the controls as they stand, hidden and disabled ones included, and leaves numbers as
// text; judging them is left to CheckPenalSetupForm.
TPenalSetupForm TdlgPenalizationSetup::Form() const
{
    const auto groupForm = [](const TPenalGroupControls &group) {
        TPenalGroupForm form;
        form.Choice = ComboSelectedId(group.Method);
        // A method without a rate unit leaves the combo empty, which is reported as KNoUnit
        // instead of asking for a selection that does not exist.
        form.Unit = group.Unit->count() ? ComboSelectedId(group.Unit) : KNoUnit;
        form.Rate = group.Rate->text();
        form.Periodicity = ComboSelectedId(group.Periodicity);
        form.MinTicked = group.MinPenalty->isChecked();
        form.MinRate = group.MinRate->text();
        form.MinPeriodicity = ComboSelectedId(group.MinPeriodicity);
        return form;
    };
    TPenalSetupForm form;
    form.Adv = groupForm(Adv);
    form.Rec = groupForm(Rec);
    form.PayForOldest = chkbxAdvPayForOldest->isChecked();
    form.MaturityShift = ComboSelectedId(cboxAdvMaturityShift);
    form.ToleratedDays = edToleratedDays->text();
    form.PenalizeUntilYearEnd = chkbxAdvPenalizeUntil->isChecked();
    form.DontPenalizeNextYear = chkbxAdvDontPenalizeNextYear->isChecked();
    form.MinPenalty = edMinPenalty->text();
    form.MinDebt = edMinDebt->text();
    return form;
}

// Refills the units that the chosen method allows and preselects one, taking the stored method
// into account. It serves both the user's change of method and ShowGroup.
void TdlgPenalizationSetup::MethodChanged(TPenalGroupControls &group, int storedMethod)
{
    const int choice = ComboSelectedId(group.Method);
    {
        // Clearing and refilling would otherwise fire UnitChanged for the passing selections and
        // rework the rate text. When ShowGroup has already blocked the combo it stays blocked
        // afterwards, because a QSignalBlocker restores the state it found.
        const QSignalBlocker blockUnit(group.Unit);
        group.Unit->clear();
        for (const int unit : UnitsOfChoice(choice))
            ComboAddItem(group.Unit, UnitText(unit), unit);
        ComboSelectId(group.Unit, PreselectedUnit(choice, storedMethod), false);
    }
    UpdateLook();
}

// Runs when the unit changes while signals are not blocked, so the conversion of the rate text
// follows a user's choice and not the loading of stored values.
void TdlgPenalizationSetup::UnitChanged(TPenalGroupControls &group)
{
    ShowLimitedText(group.Rate, RateTextForUnit(group.Rate->text(), ComboSelectedId(group.Unit)));
    UpdateLook();
}

// Works only from the current values of the controls and keeps no state, so it may be called after
// any change and repeated without effect. Both groups are always gone through, whichever of them
// changed.
void TdlgPenalizationSetup::UpdateLook()
{
    for (TPenalGroupControls *group : {&Adv, &Rec}) {
        const TGroupLook look = GroupLook(ComboSelectedId(group->Method), group->MinPenalty->isChecked());
        SetInputDecimals(group->Rate, RateDecimals(ComboSelectedId(group->Unit)));
        group->Rates->setVisible(look.RatesButton);
        // The casts give the list a single element type, which the loop needs because the controls
        // are of different classes.
        for (QWidget *widget : {static_cast<QWidget *>(group->RateLabel), static_cast<QWidget *>(group->Rate),
                                static_cast<QWidget *>(group->Unit), static_cast<QWidget *>(group->Periodicity)})
            widget->setVisible(look.Rate);
        group->MinPenalty->setEnabled(look.MinEnabled);
        for (QWidget *widget : {static_cast<QWidget *>(group->MinRate), static_cast<QWidget *>(group->MinUnit),
                                static_cast<QWidget *>(group->MinPeriodicity)})
            widget->setVisible(look.Minimum);
    }
    // The options for advances are greyed out rather than hidden when the method does not use
    // them, so the group keeps its rows.
    const bool options = AdvanceOptionsEnabled(ComboSelectedId(Adv.Method));
    for (QWidget *widget : {static_cast<QWidget *>(chkbxAdvPayForOldest), static_cast<QWidget *>(lbAdvMaturityShift),
                            static_cast<QWidget *>(cboxAdvMaturityShift), static_cast<QWidget *>(edToleratedDays),
                            static_cast<QWidget *>(lbToleratedDays), static_cast<QWidget *>(chkbxAdvPenalizeUntil),
                            static_cast<QWidget *>(chkbxAdvDontPenalizeNextYear)})
        widget->setEnabled(options);
    // The tolerated days depend on two choices: the method decides whether they are enabled, the
    // maturity shift whether they are shown.
    const bool tolerance = ToleranceShown(ComboSelectedId(cboxAdvMaturityShift));
    edToleratedDays->setVisible(tolerance);
    lbToleratedDays->setVisible(tolerance);
}

// Finds the edit that belongs to the refused field, puts the focus there, selects its text and
// names it in the message. The result is false in every case.
bool TdlgPenalizationSetup::RefuseField(const TRefusal &refusal)
{
    struct TField {
        TFieldRef Ref;
        QLineEdit *Edit;
        QString Caption;
    };
    // Rate and minimum rate occur twice with the same field code, and only the group in the
    // reference tells advances from receivables. A newly checked field needs a row here to get the
    // focus and a caption.
    const TField fields[] = {
        {TFieldRef(KRateField, KAdvanceGroup), Adv.Rate, QStringLiteral("Sadzba")},
        {TFieldRef(KMinRateField, KAdvanceGroup), Adv.MinRate, QStringLiteral("Minimálna sadzba")},
        {TFieldRef(KToleratedDaysField), edToleratedDays, lbToleratedDays->text()},
        {TFieldRef(KRateField, KReceivableGroup), Rec.Rate, QStringLiteral("Sadzba")},
        {TFieldRef(KMinRateField, KReceivableGroup), Rec.MinRate, QStringLiteral("Minimálna sadzba")},
        {TFieldRef(KMinDebtField), edMinDebt, lbMinDebt->text()},
        {TFieldRef(KMinPenaltyField), edMinPenalty, lbMinPenalty->text()},
    };
    for (const TField &field : fields)
        if (field.Ref == refusal.Field) {
            field.Edit->setFocus();
            field.Edit->selectAll();
            ShowWriteRefused(InvalidValueMessage(field.Caption, refusal.Reason), this);
            return false;
        }
    // A refusal for a field outside the table is still reported, but without a caption and without
    // moving the focus.
    ShowWriteRefused(InvalidValueMessage(QString(), refusal.Reason), this);
    return false;
}

void TdlgPenalizationSetup::btnOKClick()
{
    // OK is disabled in a locked year, and the check keeps this slot from writing then, whichever
    // way it is called.
    if (!btnOK->isEnabled())
        return;
    const TPenalSetupForm form = Form();
    if (const TCheckResult refusal = CheckPenalSetupForm(form)) {
        RefuseField(*refusal);
        return;
    }
    // The new keys are made from the form together with the keys loaded before, not from the form
    // alone.
    const TPenalSetupKeys keys = StoredPenalSetupKeys(form, FKeys);
    try {
        TTransaction tx;
        tx.StartTransaction();
        WritePenalSetupKeys(tx, keys);
        tx.Commit();
    } catch (const TDbError &error) {
        ShowDbError(error);
        return;
    }
    // Reached only after the commit. On a database error the dialog stays open with the user's
    // input, and DbSettings and FKeys still hold the earlier values.
    ApplyPenalSetupKeys(keys, DbSettings);
    FKeys = keys;
    accept();
}

// The flag is only ever set here, not cleared, so a change of rates stays reported after a later
// visit without changes and also when this dialog is cancelled.
void TdlgPenalizationSetup::OpenInterestRates()
{
    if (ShowInterestRates(this))
        RatesChanged = true;
}
