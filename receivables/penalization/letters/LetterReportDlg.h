#pragma once
// TfrxReminder and TfrxPenalty: the print dialog of the reminder letters
// ("Upomienka") or the penalty notice letters ("Penále"): the selected
// document or all documents of one calculation date ("ku dňu", the latest
// date preselected). With no date to choose, "Náhľad" and "Tlačiť" stay
// disabled. "Nastavenia..." opens the setup of the letters' texts, which
// the next preview uses.

#include "core/report/ReportDialog.h"
#include "db/Nulls.h"
#include "receivables/penalization/letters/PenaltyLetterRows.h"
#include "receivables/penalization/letters/ReminderLetterRows.h"

class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;

enum class TLetterKind { Reminder, Penalty };

class TfrxLetter : public TReportDialog {
    Q_OBJECT
public:
    // selectedId: the document selected by the opener, -1 for none.
    TfrxLetter(TLetterKind kind, TReportMode mode, int32_t selectedId, QWidget *parent = nullptr);

    QRadioButton *rbtnSelected, *rbtnAll;
    QLabel *lbCalcToDate;
    QComboBox *cboxCalcToDate;
    QPushButton *btnSetup;

    // The letters of the current choice as they print.
    std::vector<TLetterPrint> Letters() const;

protected:
    TPreparedReport PrepareReport() override;

private:
    void UpdateControls();
    void OpenSetup();
    TLetterKind FKind;
    int32_t FSelectedId;
    std::vector<TLetterPrint> FLetters;
};

// Opens the dialog modally for a preview or for printing.
void ExecuteLetterPrint(QWidget *parent, TLetterKind kind, bool preview, int32_t selectedId);
