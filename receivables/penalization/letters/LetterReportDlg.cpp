/*
 * Lets the user pick one document or all documents of one calculation date, turns the choice into
 * letters and lays them out as a prepared report. The constructor fills the date list and connects
 * the radio buttons, whose changes go through UpdateControls; that keeps preview and print
 * disabled until the choice is complete. PrepareReport collects the letters through Letters and
 * passes them to TLetterReport. The kind given at construction decides the captions, the date
 * source, the setup dialog, the loader and the layout.
 */
#include "receivables/penalization/letters/LetterReportDlg.h"

#include "core/report/PreparedReport.h"
#include "core/rules/CurrencyTexts.h"
#include "core/state/DbSettings.h"
#include "core/ui/ControlLooks.h"
#include "db/tables/Reminders.h"
#include "receivables/penalization/letters/LetterReport.h"
#include "receivables/penalization/letters/LetterSource.h"
#include "receivables/penalization/letters/PenaltySetupDlg.h"
#include "receivables/penalization/letters/ReminderSetupDlg.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

TfrxLetter::TfrxLetter(TLetterKind kind, TReportMode mode, int32_t selectedId, QWidget *parent)
    : TReportDialog(mode, kind == TLetterKind::Reminder ? QStringLiteral("Upomienka") : QStringLiteral("Penále"),
                    parent),
      FKind(kind), FSelectedId(selectedId)
{
    const bool reminder = kind == TLetterKind::Reminder;
    setObjectName(reminder ? QStringLiteral("frxReminder") : QStringLiteral("frxPenalty"));
    auto *grid = new QGridLayout(grpbxReport);
    rbtnSelected = new QRadioButton(reminder ? QStringLiteral("Vybraná upomienka") : QStringLiteral("Vybrané penále"),
                                    grpbxReport);
    rbtnSelected->setObjectName(QStringLiteral("rbtnSelected"));
    rbtnAll =
        new QRadioButton(reminder ? QStringLiteral("Všetky upomienky") : QStringLiteral("Všetky penále"), grpbxReport);
    rbtnAll->setObjectName(QStringLiteral("rbtnAll"));
    lbCalcToDate = new QLabel(QStringLiteral("ku dňu"), grpbxReport);
    lbCalcToDate->setObjectName(QStringLiteral("lbCalcToDate"));
    cboxCalcToDate = new QComboBox(grpbxReport);
    cboxCalcToDate->setObjectName(QStringLiteral("cboxCalcToDate"));
    btnSetup = new QPushButton(QStringLiteral("Nastavenia..."), grpbxReport);
    btnSetup->setObjectName(QStringLiteral("btnSetup"));
    btnSetup->setAutoDefault(false);
    connect(btnSetup, &QPushButton::clicked, this, &TfrxLetter::OpenSetup);
    grid->addWidget(rbtnSelected, 0, 0, 1, 3);
    grid->addWidget(btnSetup, 0, 4, Qt::AlignRight | Qt::AlignTop);
    grid->setColumnStretch(3, 1);
    grid->addWidget(rbtnAll, 1, 0);
    grid->addWidget(lbCalcToDate, 1, 1);
    grid->addWidget(cboxCalcToDate, 1, 2);
    std::vector<TDateTime> dates;
    if (reminder)
        GetReminderDates(&dates);
    else
        GetPenaltyDates(&dates);
    // Each item shows the date as text and carries the raw value as its data, which Letters reads
    // back.
    for (TDateTime d : dates)
        cboxCalcToDate->addItem(QDateFromDate(d).toString(QStringLiteral("dd.MM.yyyy")), d);
    // Qt selects the first item added to an empty combo box. Clearing that leaves the list blank
    // until rbtnAll is first switched on, when the handler below picks the last date.
    cboxCalcToDate->setCurrentIndex(-1);
    FinishLayout();
    rbtnSelected->setEnabled(selectedId >= 0);
    connect(rbtnAll, &QRadioButton::toggled, this, [this](bool on) {
        // The date is preset only when none is chosen, so switching between the buttons keeps the
        // user's date. With an empty list count() - 1 is -1 and nothing gets selected.
        if (on && cboxCalcToDate->currentIndex() < 0)
            cboxCalcToDate->setCurrentIndex(cboxCalcToDate->count() - 1);
        UpdateControls();
    });
    connect(rbtnSelected, &QRadioButton::toggled, this, &TfrxLetter::UpdateControls);
    // The toggled handlers must be connected by now: checking rbtnAll here is what presets its
    // date.
    if (selectedId >= 0)
        rbtnSelected->setChecked(true);
    else
        rbtnAll->setChecked(true);
    UpdateControls();
    (rbtnSelected->isEnabled() ? rbtnSelected : rbtnAll)->setFocus();
}

void TfrxLetter::OpenSetup()
{
    if (FKind == TLetterKind::Reminder) {
        TdlgReminderSetup dialog(this);
        dialog.exec();
    } else {
        TdlgPenaltySetup dialog(this);
        dialog.exec();
    }
}

void TfrxLetter::UpdateControls()
{
    SetLabelledComboEnabled(lbCalcToDate, cboxCalcToDate, rbtnAll->isChecked());
    // One selected document needs no date; printing all needs one.
    const bool ready = rbtnSelected->isChecked() || cboxCalcToDate->currentIndex() >= 0;
    btnPreview->setEnabled(ready);
    btnPrint->setEnabled(ready);
}

std::vector<TLetterPrint> TfrxLetter::Letters() const
{
    const bool one = rbtnSelected->isChecked();
    // An id of -1 makes the loaders go by the date; with a real id the date is passed as NullDate.
    const int32_t id = one ? FSelectedId : -1;
    const TDateTime date = one ? NullDate : cboxCalcToDate->currentData().toDouble();
    const TLetterLook look = LetterLookOfDatabase();
    // A logo counts as shown only with an image and a positive width; this decides whether a long
    // title is moved right.
    const bool logo = !look.Logo.isNull() && look.LogoWidth > 0;
    std::vector<TLetterPrint> letters;
    if (FKind == TLetterKind::Reminder) {
        // Each document's own CalcToDate is the report date, since the date chosen above is
        // NullDate for a single document.
        for (const TReminderLetterSource &s : LoadReminderLetters(id, date))
            letters.push_back(ReminderLetterPrint(s, DbSettings, s.Reminder.CalcToDate, logo));
    } else {
        for (const TPenaltyLetterSource &s : LoadPenaltyLetters(id, date))
            letters.push_back(PenaltyLetterPrint(s, DbSettings, s.Penalty.CalcToDate, logo));
    }
    return letters;
}

TPreparedReport TfrxLetter::PrepareReport()
{
    // TLetterReport keeps a reference to the vector, so the letters live in the member, which
    // outlasts the local report.
    FLetters = Letters();
    TLetterReport report(FLetters, FKind == TLetterKind::Reminder ? ReminderLetterLayout() : PenaltyLetterLayout(),
                         LetterLookOfDatabase());
    TPreparedReport out = report.Prepare();
    // The outline stays only from two letters on.
    if (FLetters.size() < 2)
        out.outline.clear();
    return out;
}

void ExecuteLetterPrint(QWidget *parent, TLetterKind kind, bool preview, int32_t selectedId)
{
    TfrxLetter dialog(kind, preview ? TReportMode::Preview : TReportMode::Print, selectedId, parent);
    dialog.exec();
}
