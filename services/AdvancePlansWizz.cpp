/*
 * Asks for a month and for the way consumptions and individual prices are filled, then creates the
 * plans in one transaction. The controls are gathered into one input record, which goes to
 * RunAdvancePlansWizz with the lists read when the dialog was built. The run comes first and the
 * question after it shows how many plans it created, so the commit waits for the user's yes. A
 * missing input, an empty result or a no rolls back and leaves the dialog open.
 */
#include "services/AdvancePlansWizz.h"

#include "core/base/Calendar.h"
#include "core/rules/ConstraintTexts.h"
#include "core/state/OpenedYear.h"
#include "core/ui/ControlLooks.h"
#include "core/ui/DatePicker.h"
#include "core/ui/DbErrorDisplay.h"
#include "core/ui/DialogButtons.h"
#include "core/ui/FormGrid.h"
#include "core/ui/MessageBox.h"
#include "core/ui/UpDownBox.h"
#include "core/ui/WidgetHelpers.h"
#include "db/DbError.h"
#include "db/Transaction.h"
#include "services/AdvanceSnapshot.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDate>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <QValidator>

namespace {

QRadioButton *Radio(QWidget *parent, const char *name, const QString &caption)
{
    auto *button = new QRadioButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

QGroupBox *Group(QWidget *parent, const char *name, const QString &caption)
{
    auto *box = new QGroupBox(caption, parent);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

// The increase of the consumptions: "o N%" while it counts, blanks while
// it is disabled.
class TIncreaseBox : public QSpinBox {
public:
    using QSpinBox::QSpinBox;

    // Shows the text again after the box was enabled or disabled.
    void Refresh() { setSuffix(QString()); }

protected:
    // The blank text is as long as the number's: 5 gives "o 5%", or four blanks while the box is
    // disabled.
    QString textFromValue(int value) const override
    {
        const QString text = QStringLiteral("o %1%").arg(value);
        return isEnabled() ? text : QString(text.size(), QLatin1Char(' '));
    }
    // Keeps just the digits, so "o 15%" gives 15. The blanks of a disabled box hold no digit and
    // give back the current value, so disabling does not lose the number.
    int valueFromText(const QString &text) const override
    {
        QString digits;
        for (const QChar c : text)
            if (c.isDigit())
                digits += c;
        return digits.isEmpty() ? value() : digits.toInt();
    }
    // The stock check expects a bare number and would refuse the text around it. Every text passes
    // here because valueFromText picks out the digits, and the spin box bounds the result to its
    // range.
    QValidator::State validate(QString &, int &) const override { return QValidator::Acceptable; }
};

// The month after today's, or the opened year's first month past the limit.
TDateTime DefaultMonth(TDateTime max)
{
    const TDateTime next = StartOfNextMonth(TodayDate());
    return LimitDateToYearStart(max, next);
}

} // namespace

TdlgAdvancePlansWizz::TdlgAdvancePlansWizz(QWidget *parent, TDateTime month) : QDialog(parent)
{
    setObjectName(QStringLiteral("dlgAdvancePlansWizz"));
    setWindowTitle(QStringLiteral("Pomocník na vytvorenie predpisov"));
    FLists.Read();

    auto *plan = Group(this, "grpbxAdvancePlan", QStringLiteral("Predpis záloh "));
    TFormGrid grid(plan);
    dtFromDate = grid.Date("dtFromDate", QStringLiteral("Platný"), KFromMonthFormat, 0);
    chkbxDeleteAdvancePlans =
        grid.Check("chkbxDeleteAdvancePlans", QStringLiteral("Vymazať existujúce predpisy na toto obdobie"), 1, 0, 3);
    grid.Layout()->setColumnStretch(2, 1);

    auto *amounts = Group(this, "grpbxAmount", QStringLiteral("Spotreby "));
    auto *amountsLayout = new QVBoxLayout(amounts);
    // Radio buttons with the same parent exclude one another. These three share amounts, while the
    // price choices below have their own group box and so form a separate set.
    rbtnPrevAdvPlanAmount =
        Radio(amounts, "rbtnPrevAdvPlanAmount", QStringLiteral("Vyplniť podľa predchádzajúceho predpisu"));
    rbtnLastYearAmount =
        Radio(amounts, "rbtnLastYearAmount", QStringLiteral("Vyplniť podľa minuloročného vyúčtovania"));
    rbtnEmptyAmount = Radio(amounts, "rbtnEmptyAmount", QStringLiteral("Nevyplniť"));
    chkbxIncreaseAmount = new QCheckBox(QStringLiteral("Navýšiť spotreby"), amounts);
    chkbxIncreaseAmount->setObjectName(QStringLiteral("chkbxIncreaseAmount"));
    udIncreaseAmount = new TIncreaseBox(amounts);
    udIncreaseAmount->setObjectName(QStringLiteral("udIncreaseAmount"));
    edIncreaseAmount =
        UpDownBox(udIncreaseAmount, "edIncreaseAmount", KMinConsumptionIncrease, KMaxConsumptionIncrease);
    udIncreaseAmount->setSingleStep(KConsumptionIncreaseStep);
    udIncreaseAmount->setValue(KMinConsumptionIncrease);
    auto *increase = new QHBoxLayout;
    increase->addSpacing(20);
    increase->addWidget(chkbxIncreaseAmount);
    increase->addWidget(udIncreaseAmount);
    increase->addStretch();
    amountsLayout->addWidget(rbtnPrevAdvPlanAmount);
    amountsLayout->addWidget(rbtnLastYearAmount);
    amountsLayout->addLayout(increase);
    amountsLayout->addWidget(rbtnEmptyAmount);
    rbtnPrevAdvPlanAmount->setChecked(true);

    pnlIndivPrice = Group(this, "pnlIndivPrice", QStringLiteral("Individuálne ceny "));
    auto *pricesLayout = new QVBoxLayout(pnlIndivPrice);
    rbtnEmptyIndivPrice = Radio(pnlIndivPrice, "rbtnEmptyIndivPrice", QStringLiteral("Nevyplniť"));
    rbtnPrevAdvPlanIndivPrice =
        Radio(pnlIndivPrice, "rbtnPrevAdvPlanIndivPrice", QStringLiteral("Vyplniť podľa predchádzajúceho predpisu"));
    pricesLayout->addWidget(rbtnEmptyIndivPrice);
    pricesLayout->addWidget(rbtnPrevAdvPlanIndivPrice);
    rbtnPrevAdvPlanIndivPrice->setChecked(true);

    QHBoxLayout *buttons = OkCancelRow(&btnOK, &btnCancel);
    auto *layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize); // the dialog shrinks with the hidden panel
    layout->addWidget(plan);
    layout->addWidget(amounts);
    layout->addWidget(pnlIndivPrice);
    layout->addLayout(buttons);

    PressOnCtrlEnter(this, btnOK);
    connect(btnOK, &QPushButton::clicked, this, &TdlgAdvancePlansWizz::btnOKClick);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    // The clicked signal comes from the user's action and not from setChecked, so the defaults set
    // above run no handler.
    connect(rbtnLastYearAmount, &QRadioButton::clicked, this, &TdlgAdvancePlansWizz::UpdateWizardControls);
    connect(chkbxIncreaseAmount, &QCheckBox::clicked, this, &TdlgAdvancePlansWizz::UpdateWizardControls);
    // Leaving last year's billing also clears the increase, so coming back to it starts unticked.
    // Clearing it in code sends no clicked signal, hence the direct call of UpdateWizardControls.
    for (QRadioButton *other : {rbtnPrevAdvPlanAmount, rbtnEmptyAmount})
        connect(other, &QRadioButton::clicked, this, [this] {
            chkbxIncreaseAmount->setChecked(false);
            UpdateWizardControls();
        });
    connect(udIncreaseAmount, &QSpinBox::valueChanged, this, [this] { edIncreaseAmount->selectAll(); });

    const TDateTime max = LastPickableMonth();
    dtFromDate->SetMaxDate(max);
    dtFromDate->SetDate(month == NullDate ? DefaultMonth(max) : StartOfMonth(month));
    // Connected after the first date is set, so the controls are brought into step once, by the
    // call below, when everything they depend on is in place.
    connect(dtFromDate, &QDateTimeEdit::dateChanged, this, &TdlgAdvancePlansWizz::UpdateWizardControls);
    UpdateWizardControls();
}

void TdlgAdvancePlansWizz::UpdateWizardControls()
{
    // The controls depend on each other in a chain: the increase can be ticked only with last
    // year's billing, and its number can be changed only while it is ticked.
    SetCheckBoxEnabled(chkbxIncreaseAmount, rbtnLastYearAmount->isChecked());
    const bool increase = chkbxIncreaseAmount->isChecked();
    udIncreaseAmount->setEnabled(increase);
    // Has to follow setEnabled, because textFromValue looks at isEnabled to choose between number
    // and blanks. The cast holds because the constructor creates this box as a TIncreaseBox.
    static_cast<TIncreaseBox *>(udIncreaseAmount)->Refresh();
    pnlIndivPrice->setVisible(PricelistOfMonthHasIndividualPrice(dtFromDate->Date()));
}

TAdvancePlansWizzInput TdlgAdvancePlansWizz::Input() const
{
    TAdvancePlansWizzInput input;
    input.Month = StartOfMonth(dtFromDate->Date());
    input.DeletePlans = chkbxDeleteAdvancePlans->isChecked();
    // The last case stands for rbtnEmptyAmount, the one choice left when the other two are
    // unchecked.
    input.Mode = rbtnPrevAdvPlanAmount->isChecked() ? amFromPrevPlan
                 : rbtnLastYearAmount->isChecked()  ? amFromLastYear
                                                    : amLeftToUser;
    // The box keeps its number when the increase is unticked, so the tick decides: 15 in the box
    // without a tick gives 0.
    input.IncreasePercent = chkbxIncreaseAmount->isChecked() ? udIncreaseAmount->value() : 0;
    // Read even while pnlIndivPrice is hidden, and hiding does not change the choice. Unless the
    // user picked otherwise, it is true also for a month without individual prices.
    input.UsePrevPlanPrice = rbtnPrevAdvPlanIndivPrice->isChecked();
    return input;
}

void TdlgAdvancePlansWizz::btnOKClick()
{
    const TAdvancePlansWizzInput input = Input();
    try {
        THourglass hourglass;
        TAdvanceSnapshot snapshot;
        TTransaction tx;
        tx.StartTransaction();
        const TAdvancePlansWizzResult result = RunAdvancePlansWizz(tx, input, FLists, snapshot);
        // Restored before any message or question opens, as hourglass itself lives until the end
        // of the try block.
        hourglass.Restore();
        // Tested before the count, so the user learns what is missing and not merely that nothing
        // was created. IsWarning changes just the kind of message; both kinds end without a
        // commit.
        if (result.Missing) {
            tx.Rollback();
            if (result.Missing->IsWarning)
                ShowNotice(result.Missing->Text, QString(), this);
            else
                ShowInformation(result.Missing->Text, QString(), this);
            return;
        }
        if (result.Created == 0) {
            // A run that created no plan is undone as well, so nothing else it changed in tx can
            // remain.
            tx.Rollback();
            ShowInformation(NoAdvancePlanCreatedText(), QString(), this);
            return;
        }
        // The transaction stays open while the question is shown, since the count comes from work
        // already done in it.
        if (!AskYesNo(AdvancePlansWizzQuestion(result.Created), QString(), this)) {
            tx.Rollback();
            return;
        }
        tx.Commit();
        // Reached only when Commit has not thrown, so a failed commit leaves the dialog open with
        // the user's choices.
        accept();
    } catch (const TDbError &error) {
        // A broken constraint with a known text puts the focus on the month, since an owner can
        // hold one plan a month and another month may resolve the clash. Other database errors are
        // shown without moving the focus.
        if (FindConstraintText(error)) {
            dtFromDate->setFocus();
            ShowWriteRefused(ConstraintMessage(error), this);
        } else {
            ShowDbError(error, QString(), this);
        }
    }
}
