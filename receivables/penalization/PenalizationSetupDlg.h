#pragma once
// TdlgPenalizationSetup "Nastavenie upomienok a penalizácie": how late
// advances and receivables are penalized (method, rate with its unit and
// periodicity, a minimum), from when an advance is late, which years'
// advances are penalized, and the minimum penalty and debt of a reminder.
// OK stores all the settings in one unit of work (the program's copy only
// after it is committed); a database error keeps the dialog open. In a
// locked year it only shows them. "Sadzby..." edits the interest rates;
// "Upomienky..." and "Penále..." the texts of the letters.

#include "db/Nulls.h"
#include "receivables/penalization/PenalizationSetupRules.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The controls of one group: advances or receivables.
struct TPenalGroupControls {
    QGroupBox *Box = nullptr;
    QComboBox *Method = nullptr;      // cbox<G>PenaltyMethod
    QPushButton *Rates = nullptr;     // btn<G>_InterestRates "Sadzby..."
    QLabel *RateLabel = nullptr;      // "Sadzba"
    QLineEdit *Rate = nullptr;        // ed<G>Rate
    QComboBox *Unit = nullptr;        // cbox<G>Unit
    QComboBox *Periodicity = nullptr; // cbox<G>Periodicity
    QCheckBox *MinPenalty = nullptr;  // chkbx<G>MinPenalty "najmenej však"
    QLineEdit *MinRate = nullptr;     // ed<G>MinRate
    QComboBox *MinUnit = nullptr;     // cbox<G>MinUnit
    QComboBox *MinPeriodicity = nullptr;
};

class TdlgPenalizationSetup : public QDialog {
    Q_OBJECT
public:
    explicit TdlgPenalizationSetup(QWidget *parent = nullptr);

    TPenalGroupControls Adv, Rec;
    QCheckBox *chkbxAdvPayForOldest;
    QLabel *lbAdvMaturityShift;
    QComboBox *cboxAdvMaturityShift;
    QLineEdit *edToleratedDays;
    QLabel *lbToleratedDays;
    QCheckBox *chkbxAdvPenalizeUntil, *chkbxAdvDontPenalizeNextYear;
    QLabel *lbMinPenalty, *lbMinPenaltyUnit, *lbMinDebt, *lbMinDebtUnit;
    QLineEdit *edMinPenalty, *edMinDebt;
    QPushButton *btnReminders, *btnPenalties; // "Upomienky...", "Penále..."
    QPushButton *btnOK, *btnCancel;

    // Set by the caller: the day the penalties are computed to.
    TDateTime CalcToDate = NullDate;
    // The interest rates were changed through "Sadzby..." (also when the
    // setup is then cancelled).
    bool RatesChanged = false;

    // The controls as a form of the rules, and the form shown.
    TPenalSetupForm Form() const;
    void ShowForm(const TPenalSetupForm &form);
    // The visibility and enabling by the choices made.
    void UpdateLook();
    void btnOKClick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    TPenalGroupControls BuildGroup(const QString &group, const QString &caption);
    void MethodChanged(TPenalGroupControls &group, int storedMethod);
    void UnitChanged(TPenalGroupControls &group);
    void ShowGroup(TPenalGroupControls &group, const TPenalGroupForm &form, int storedMethod);
    bool RefuseField(const TRefusal &refusal);
    void OpenInterestRates();

    TPenalSetupKeys FKeys;
};
