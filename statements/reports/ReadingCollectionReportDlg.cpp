/*
 * Collects the choices for the reading collection sheet and turns them into a prepared report. The
 * constructor builds the controls, restores the saved choices and reads the readings and inmates
 * once. UpdateControls then keeps dependent controls in step with the chosen mode. PrepareReport
 * gathers the options, saves them, queries the meters for the chosen month and types, builds the
 * rows and lays them out. The texts of the sheet come from DbSettings, which the setup dialog
 * updates.
 */
#include "statements/reports/ReadingCollectionReportDlg.h"

#include "core/base/Calendar.h"
#include "core/report/MeasureTypeChecklist.h"
#include "core/report/PreparedReport.h"
#include "core/report/ReportPeriod.h"
#include "core/state/DbSettings.h"
#include "core/state/OpenedDatabase.h"
#include "core/state/OpenedYear.h"
#include "core/ui/ControlLooks.h"
#include "core/ui/DatePicker.h"
#include "core/ui/FormGrid.h"
#include "core/ui/TreeList.h"
#include "db/DBGlobal.h"
#include "statements/reports/ReadingCollectionReport.h"
#include "statements/reports/ReadingCollectionSetupDlg.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

// The checkbox for a new page per entrance belongs to the base class, which is given its key and
// setting here; that is why PrepareReport leaves it out of the flags it saves. FLists copies only
// references, so the vectors behind it must outlive the dialog.
TfrxReadingCollection::TfrxReadingCollection(TReportMode mode, const TReadingCollectionLists &lists, QWidget *parent)
    : TReportDialog(mode, QStringLiteral("Odpočtový list meračov"), QStringLiteral("ReadCol_EntryOnNewPage"),
                    DbSettings.ReadCol_EntryOnNewPage, parent),
      FLists(lists)
{
    setObjectName(QStringLiteral("frxReadingCollection"));
    TFormGrid grid(grpbxReport);
    dtReadingDate = grid.Date("dtReadingDate", QStringLiteral("Odpočet"), QStringLiteral("'ku koncu' MM / yyyy"), 0);
    lbReadingDate = grid.LabelOf(dtReadingDate);
    vstMeasureTypes = new TTreeList(grpbxReport);
    grid.Field(vstMeasureTypes, "vstMeasureTypes", QStringLiteral("Typy meračov"), 1, 0, 2);
    lbMeasureTypes = grid.LabelOf(vstMeasureTypes);
    lbMeasureTypes->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    vstMeasureTypes->setMinimumHeight(110);
    const auto radio = [&](const char *name, const QString &caption, int row) {
        auto *button = new QRadioButton(caption, grpbxReport);
        button->setObjectName(QString::fromLatin1(name));
        grid.Place(button, row, 1, 2);
        return button;
    };
    rbtnSummary = radio("rbtnSummary", QStringLiteral("Hromadný odpočet"), 2);
    rbtnByOwner = radio("rbtnByOwner", QStringLiteral("Odpočet pre jednotlivých vlastníkov"), 3);
    chkbxWithCopy = grid.Check("chkbxWithCopy", QStringLiteral("S kópiou"), 4, 1, 2);
    chkbxInmateCount = grid.Check("chkbxInmateCount", QStringLiteral("Zobraziť Počet osôb"), 5, 1);
    chkbxEmptyInmateCount = grid.Check("chkbxEmptyInmateCount", QStringLiteral("Bez údajov"), 5, 2);

    grpbxPrevReading = new QGroupBox(QStringLiteral("Predch. stav"), grpbxReport);
    grpbxPrevReading->setObjectName(QStringLiteral("grpbxPrevReading"));
    auto *prev = new QHBoxLayout(grpbxPrevReading);
    rbtnPrevReadingLast = new QRadioButton(QStringLiteral("Predošlý odpočet"), grpbxPrevReading);
    rbtnPrevReadingLast->setObjectName(QStringLiteral("rbtnPrevReadingLast"));
    rbtnPrevReadingAt = new QRadioButton(QStringLiteral("ku koncu"), grpbxPrevReading);
    rbtnPrevReadingAt->setObjectName(QStringLiteral("rbtnPrevReadingAt"));
    dtPrevReadingDate = new TDatePicker(QStringLiteral("MM / yyyy"), grpbxPrevReading);
    dtPrevReadingDate->setObjectName(QStringLiteral("dtPrevReadingDate"));
    prev->addWidget(rbtnPrevReadingLast);
    prev->addWidget(rbtnPrevReadingAt);
    prev->addWidget(dtPrevReadingDate);
    prev->addStretch();
    grid.Place(grpbxPrevReading, 6, 0, 3);
    btnSetup = grid.Button("btnSetup", QStringLiteral("Nastavenia..."), 7, 0);
    // In a QDialog, push buttons are auto-default, so without this Enter could open the setup
    // instead of pressing the dialog's main button.
    btnSetup->setAutoDefault(false);
    grid.Layout()->setColumnStretch(2, 1);
    FinishLayout();

    FillMeasureTypeChecklist(vstMeasureTypes, FLists.MeasureTypes, mcMeter);

    // This picker is set up first because the upper limit of the previous month is taken from it
    // below. The lower limit is the start of the year before the opened one.
    SetUpReportMonth(dtReadingDate);
    dtPrevReadingDate->SetMinDate(StartOfYear(YearStart - 1));
    dtPrevReadingDate->SetMaxDate(dtReadingDate->MaxDate());
    // The mode has no saved setting here: the dialog opens with the list for the whole house,
    // whatever was printed last.
    rbtnSummary->setChecked(true);
    chkbxInmateCount->setChecked(DbSettings.ReadCol_InmateCountVisible);
    chkbxEmptyInmateCount->setChecked(DbSettings.ReadCol_EmptyInmateCount);
    chkbxWithCopy->setChecked(DbSettings.ReadCol_WithCopy);
    (DbSettings.ReadCol_PrevReadingLast ? rbtnPrevReadingLast : rbtnPrevReadingAt)->setChecked(true);
    // Called by hand before the signals are connected, so that restoring the choices above does
    // not run it once per control.
    UpdateControls();
    connect(dtReadingDate, &QDateEdit::dateChanged, this, &TfrxReadingCollection::UpdateControls);
    for (QAbstractButton *button : std::initializer_list<QAbstractButton *>{
             rbtnSummary, rbtnByOwner, rbtnPrevReadingLast, rbtnPrevReadingAt, chkbxInmateCount})
        connect(button, &QAbstractButton::toggled, this, &TfrxReadingCollection::UpdateControls);
    // The result of the setup dialog is not needed: on OK it writes the texts to DbSettings, and
    // the next PrepareReport reads them from there. The mode is passed as it is at the click.
    connect(btnSetup, &QPushButton::clicked, this, [this] {
        TdlgReadingCollectionSetup setup(rbtnByOwner->isChecked(), this);
        setup.exec();
    });

    // Read once for the life of the dialog, so later previews reuse them. Changes made elsewhere
    // meanwhile show up only when the dialog is opened again.
    GetMeasurements(&FReadings);
    GetInmates(&FInmates);
    dtReadingDate->setFocus();
}

void TfrxReadingCollection::UpdateControls()
{
    SetDatePickerEnabled(dtPrevReadingDate, rbtnPrevReadingAt->isChecked());
    // A reading in June 2010 gives December 2009. The day is of no importance, as the rows are
    // built with the end of that month.
    dtPrevReadingDate->SetDate(EncodeDate(YearOf(dtReadingDate->Date()) - 1, 12, 28));
    // A blank table makes sense only when the table is shown, so the tick is cleared and not just
    // disabled.
    if (!chkbxInmateCount->isChecked())
        chkbxEmptyInmateCount->setChecked(false);
    SetCheckBoxEnabled(chkbxEmptyInmateCount, chkbxInmateCount->isChecked());
    // Each of the two boxes has a meaning in one mode only. A tick left in a disabled box does no
    // harm, as BuildReadingCollection checks the mode itself.
    SetCheckBoxEnabled(chkbxEntryOnNewPage, rbtnSummary->isChecked());
    SetCheckBoxEnabled(chkbxWithCopy, rbtnByOwner->isChecked());
}

std::set<int32_t> TfrxReadingCollection::TickedTypeIds() const
{
    const std::vector<int32_t> ids = TickedMeasureTypeIds(*vstMeasureTypes);
    return {ids.begin(), ids.end()};
}

TPreparedReport TfrxReadingCollection::PrepareReport()
{
    TReadingCollectionOptions options;
    options.ReadingMonth = dtReadingDate->Date();
    options.ByOwner = rbtnByOwner->isChecked();
    options.PrevReadingLast = rbtnPrevReadingLast->isChecked();
    options.PrevMonth = dtPrevReadingDate->Date();
    options.InmateCountVisible = chkbxInmateCount->isChecked();
    options.EmptyInmateCount = chkbxEmptyInmateCount->isChecked();
    options.EntryOnNewPage = chkbxEntryOnNewPage->isChecked();
    options.WithCopy = chkbxWithCopy->isChecked();
    // Ties each database key to the option and to the setting in memory. Setting is a reference,
    // so the assignment in the loop changes DbSettings although the array is const. A new
    // remembered choice needs a row here and its restoring in the constructor.
    const struct {
        const char *Key;
        bool Value;
        bool &Setting;
    } flags[] = {
        {"ReadCol_PrevReadingLast", options.PrevReadingLast, DbSettings.ReadCol_PrevReadingLast},
        {"ReadCol_InmateCountVisible", options.InmateCountVisible, DbSettings.ReadCol_InmateCountVisible},
        {"ReadCol_EmptyInmateCount", options.EmptyInmateCount, DbSettings.ReadCol_EmptyInmateCount},
        {"ReadCol_WithCopy", options.WithCopy, DbSettings.ReadCol_WithCopy},
    };
    for (const auto &flag : flags) {
        flag.Setting = flag.Value;
        dmDBGlobal->SetSysBoolean(QString::fromLatin1(flag.Key), flag.Value);
    }
    // Queried anew for each report, as the result depends on the month and the ticked types. The
    // date is the same month end that BuildReadingCollection works out for itself.
    const std::vector<TCollectionMeter> meters =
        LoadCollectionMeters(EndOfMonth(options.ReadingMonth), TickedTypeIds());
    // Kept in a member because the report only refers to the rows; it must be complete before the
    // report is constructed below.
    FSheet = BuildReadingCollection(
        {FLists.Entries, FLists.Rooms, FLists.Owners, FLists.Persons, FLists.MeasureTypes, FReadings, FInmates}, meters,
        options);
    TReadingCollectionTexts texts;
    texts.FocName = CurrentDatabase.Name;
    texts.ByOwner = options.ByOwner;
    // Passed on in both modes; the report itself prints the introductory text only for sheets per
    // owner.
    texts.InitCommentVisible = DbSettings.ReadCol_InitCommentVisible;
    texts.InitComment = DbSettings.ReadCol_InitComment;
    texts.CommentVisible = DbSettings.ReadCol_CommentVisible;
    texts.Comment = DbSettings.ReadCol_Comment;
    TReadingCollectionReport report(FSheet, texts, options.InmateCountVisible);
    return report.Prepare();
}
