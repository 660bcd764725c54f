/*
 * Shows a dialog that sorts owners into new, changed and ended SIPO payers for a chosen month and
 * makes the advances file from them. The constructor gathers the data in FLists, builds the
 * controls and classifies once. A change of month or of a check box classifies again through
 * ClassifyOwners, which refreshes the totals and enables the export button only when nothing stops
 * the export. MakeFile repeats that check before it builds the file.
 */
#include "house/ExportSipoAdvancesDlg.h"

#include "core/base/AmountCents.h"
#include "core/base/AmountFormat.h"
#include "core/base/Calendar.h"
#include "core/state/OpenedDatabase.h"
#include "core/state/OpenedYear.h"
#include "core/ui/DatePicker.h"
#include "core/ui/FormGrid.h"
#include "core/ui/MessageBox.h"

#include <QCheckBox>
#include <QDate>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString KCount = QStringLiteral("Počet vlastníkov:");
const QString KSum = QStringLiteral("Zálohy spolu:");

QGroupBox *GroupBox(const char *name, const QString &caption, QWidget *parent)
{
    auto *box = new QGroupBox(caption, parent);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

// Totals are kept as whole cents and turned into an amount only for display: 12345 cents are shown
// from the amount 123.45.
QString CentsText(int64_t cents)
{
    return FormatAmountN(2, CentsToAmount(cents));
}

void ShowTotals(const TSipoGroupLabels &labels, const std::optional<TSipoGroupTotals> &totals)
{
    if (!totals)
        return; // not reached: the group keeps what it showed
    labels.Count->setText(QString::number(totals->Count));
    labels.Sum->setText(CentsText(totals->Cents));
    // Only the group of changed payers is given this label, so the other two skip the previous
    // sum.
    if (labels.PreviousSum)
        labels.PreviousSum->setText(CentsText(totals->PreviousCents));
}

} // namespace

TdlgExportSipoAdvances::TdlgExportSipoAdvances(const std::vector<TEntryRec> &entries,
                                               const std::vector<TRoomRec> &rooms, const std::vector<TOwnerRec> &owners,
                                               const std::vector<TPersonRec> &persons,
                                               const std::vector<TSipoRec> &sipos, QWidget *parent)
    : TSipoExportDialog(QStringLiteral("Exportovať SIPO - zálohy"),
                        {"edAdvancesECS", QStringLiteral("EČS pre zálohy"), QStringLiteral("Sipo_AdvancesECS"),
                         &TDbSettings::Sipo_AdvancesECS},
                        parent)
{
    setObjectName(QStringLiteral("dlgExportSipoAdvances"));
    // FLists has to be complete before the ClassifyOwners call that ends the constructor, and
    // MakeFile later reads the same lists.
    FLists.Entries = entries;
    FLists.Rooms = rooms;
    FLists.Owners = owners;
    FLists.Persons = persons;
    FLists.Sipos = sipos;
    FLists.Foc = FocGlobals;
    GetAdvancePlans(&FLists.Plans);
    GetAdvPlanMaturities(&FLists.Maturities);

    auto *choices = GroupBox("grpbxMonth", QString(), this);
    TFormGrid monthGrid(choices);
    dtCalcToDate = monthGrid.Date("dtCalcToDate", QStringLiteral("Inkasný mesiac"), QStringLiteral("MM / yyyy"), 0);
    chkbxChangeAll = monthGrid.Check("chkbxChangeAll", QStringLiteral("Pridať IS aj pre nezmenených"), 1, 0);
    chkbxExcludeAll = monthGrid.Check("chkbxExcludeAll", QStringLiteral("Len IZ pre všetkých SIPO"), 2, 0);
    Body()->addWidget(choices);

    auto *newPayers = GroupBox("grpbxNewPayers", QStringLiteral("Zavedenie nového platiteľa"), this);
    TFormGrid newGrid(newPayers);
    NewPayers.Count = ValueLabel(newGrid, "lbNewPayersCount", KCount, 0);
    NewPayers.Sum = ValueLabel(newGrid, "lbNewPayersSum", KSum, 1);
    Body()->addWidget(newPayers);

    auto *changedPayers = GroupBox("grpbxChangedPayers", QStringLiteral("Zmena predpisu platiteľa"), this);
    TFormGrid changedGrid(changedPayers);
    ChangedPayers.Count = ValueLabel(changedGrid, "lbChangedPayersCount", KCount, 0);
    ChangedPayers.Sum = ValueLabel(changedGrid, "lbChangedPayersSum", KSum, 1);
    // Uses the same caption as the new sum above it; the row and the object name tell the two
    // apart.
    ChangedPayers.PreviousSum = ValueLabel(changedGrid, "lbChangedPayersPreviousSum", KSum, 2);
    Body()->addWidget(changedPayers);

    auto *endedPayers = GroupBox("grpbxEndedPayers", QStringLiteral("Zrušenie predpisovania"), this);
    TFormGrid endedGrid(endedPayers);
    EndedPayers.Count = ValueLabel(endedGrid, "lbEndedPayersCount", KCount, 0);
    EndedPayers.Sum = ValueLabel(endedGrid, "lbEndedPayersSum", KSum, 1);
    Body()->addWidget(endedPayers);

    const TDateTime last = LastPickableMonth();
    // The limits and the proposed month are set before the signals are connected, so they start no
    // classification of their own.
    dtCalcToDate->SetMinDate(YearStart);
    dtCalcToDate->SetMaxDate(EndOfYear(last));
    dtCalcToDate->SetDate(ProposedCollectionMonth(QDateFromDate(TodayDate()), last));

    connect(dtCalcToDate, &TDatePicker::dateChanged, this, &TdlgExportSipoAdvances::dtCalcToDateChange);
    // The clicked signal comes from the user's action, not from a setChecked call in code, so
    // setting a box from code would not classify again.
    connect(chkbxChangeAll, &QCheckBox::clicked, this, &TdlgExportSipoAdvances::ClassifyOwners);
    connect(chkbxExcludeAll, &QCheckBox::clicked, this, &TdlgExportSipoAdvances::ClassifyOwners);
    // Fills the totals for the proposed month; a reason to stop is therefore reported while the
    // dialog is still being built.
    ClassifyOwners();
}

TSipoAdvanceChoices TdlgExportSipoAdvances::Choices() const
{
    // Any day of the month gives the same choice: 15.3.2009 and 31.3.2009 both become 1.3.2009.
    return {StartOfMonth(dtCalcToDate->Date()), chkbxChangeAll->isChecked(), chkbxExcludeAll->isChecked()};
}

void TdlgExportSipoAdvances::dtCalcToDateChange()
{
    // The picker holds a full date, so a change of day within the month already classified is
    // ignored.
    if (StartOfMonth(dtCalcToDate->Date()) != FClassifiedMonth)
        ClassifyOwners();
}

bool TdlgExportSipoAdvances::ClassifyOwners()
{
    const TSipoAdvanceChoices choices = Choices();
    // Recorded before the result is known, so a month that was stopped also counts as classified
    // and the picker does not report it again.
    FClassifiedMonth = choices.CollectionMonth;
    const TSipoClassification result = ClassifySipoOwners(FLists, choices);
    // A group that the classification did not reach has no totals, and ShowTotals then leaves its
    // labels alone.
    ShowTotals(NewPayers, result.NewPayers);
    ShowTotals(ChangedPayers, result.ChangedPayers);
    ShowTotals(EndedPayers, result.EndedPayers);
    // An empty Stop means the export may go on. Otherwise the button stays disabled until another
    // choice classifies without a stop.
    btnExportSipo->setEnabled(result.Stop.isEmpty());
    if (!result.Stop.isEmpty())
        ShowNotice(result.Stop, QString(), this);
    return result.Stop.isEmpty();
}

std::optional<TIpzFile> TdlgExportSipoAdvances::MakeFile(const QString &ecf, const QString &ecs, const QDate &written)
{
    // Classifies afresh, so the file is made only from choices that have just passed. When
    // stopped, the user has already seen the notice and the caller gets no file.
    if (!ClassifyOwners())
        return std::nullopt;
    return SipoAdvancesFile(FLists, Choices(), ecf, ecs, written);
}

void ShowSipoAdvancesExport(QWidget *parent, const std::vector<TEntryRec> &entries, const std::vector<TRoomRec> &rooms,
                            const std::vector<TOwnerRec> &owners, const std::vector<TPersonRec> &persons,
                            const std::vector<TSipoRec> &sipos)
{
    TdlgExportSipoAdvances dialog(entries, rooms, owners, persons, sipos, parent);
    // Blocks until the dialog is closed, which lets the dialog live on the stack.
    dialog.exec();
}
