/*
 * Lets the user pick a source database and a policy for duplicates, then runs the import and
 * reports how it ended. The sources are listed once in the constructor, and the combo entries
 * refer to them by index. The click handler packs the choices and two callbacks into a request,
 * and RunPartnerImport can use those to put questions to the user before it returns. Only a
 * committed import closes the dialog by itself; after the other ends it stays open for another
 * try.
 */
#include "receivables/partners/ImportPartnersDlg.h"

#include "core/base/StringTable.h"
#include "core/ui/ComboHelpers.h"
#include "core/ui/FormGrid.h"
#include "core/ui/MessageBox.h"
#include "core/ui/WidgetHelpers.h"
#include "core/ui/WidgetMessages.h"
#include "db/DBGlobal.h"
#include "receivables/partners/ComparePartnersDlg.h"
#include "receivables/partners/PartnerImportRun.h"
#include "receivables/partners/PartnerImportTexts.h"

#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {
const QString KImportEnded = QStringLiteral("Import ukončený");

// The usual cursor while the user answers in the middle of a run.
template <class TAnswer> auto WithArrowCursor(TAnswer answer)
{
    // Override cursors are stacked in Qt, so the restore below brings back the hourglass of the
    // running import. The answer must return a value, as it is held until the cursor is restored.
    QApplication::setOverrideCursor(Qt::ArrowCursor);
    auto result = answer();
    QApplication::restoreOverrideCursor();
    return result;
}
} // namespace

TdlgImportPartners::TdlgImportPartners(const std::vector<TPartnerRec> &partners, QWidget *parent)
    : QDialog(parent), FPartners(partners)
{
    setObjectName(QStringLiteral("dlgImportPartners"));
    setWindowTitle(QStringLiteral("Import partnerov"));

    grpbxImport = new QGroupBox(QStringLiteral("Import partnerov"), this);
    grpbxImport->setObjectName(QStringLiteral("grpbxImport"));
    TFormGrid grid(grpbxImport);
    cboxDatabase = grid.Combo("cboxDatabase", QStringLiteral("Z databázy"), 0);
    lbDatabase = grid.LabelOf(cboxDatabase);
    cboxDuplicates = grid.Combo("cboxDuplicates", QStringLiteral("Pri duplicitnom partnerovi"), 1);
    lbDuplicates = grid.LabelOf(cboxDuplicates);
    cboxDatabase->setMinimumContentsLength(32);
    // These ids are cast to TDuplicatePolicy in btnImportClick, so they must agree with the values
    // of that enum.
    ComboAddItem(cboxDuplicates, QStringLiteral("Ponechať pôvodného"), 1);
    ComboAddItem(cboxDuplicates, QStringLiteral("Nahradiť importovaným"), 2);
    ComboAddItem(cboxDuplicates, QStringLiteral("Opýtať sa"), 4);
    {
        // The block limits the hourglass to the listing of the sources.
        const THourglass hourglass;
        FSources = ListImportSources(dmDBGlobal->DatabaseName());
    }
    // The id is the index into FSources, so the vector must not be reordered or shortened once the
    // combo is filled.
    for (size_t i = 0; i < FSources.size(); ++i)
        ComboAddItem(cboxDatabase, ImportSourceText(FSources[i]), static_cast<int>(i));
    // QComboBox selects the first item added to an empty list by itself. Clearing that makes the
    // user choose a source deliberately.
    cboxDatabase->setCurrentIndex(-1);

    btnImport = new QPushButton(QStringLiteral("Importovať"), this);
    btnImport->setObjectName(QStringLiteral("btnImport"));
    btnImport->setDefault(true);
    btnClose = new QPushButton(QStringLiteral("Zavrieť"), this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    btnClose->setAutoDefault(false);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnImport);
    buttons->addWidget(btnClose);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(grpbxImport);
    layout->addStretch();
    layout->addLayout(buttons);
    connect(btnImport, &QPushButton::clicked, this, &TdlgImportPartners::btnImportClick);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);
}

void TdlgImportPartners::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // When the system shows the window again, the policy already chosen and the focus are left as
    // they are.
    if (event->spontaneous())
        return;
    ComboSelectId(cboxDuplicates, static_cast<int>(TDuplicatePolicy::Ask), true);
    cboxDatabase->setFocus();
}

void TdlgImportPartners::btnImportClick()
{
    const int source = ComboSelectedId(cboxDatabase);
    // No source is selected, so the index below would be out of range. The dialog stays open with
    // the focus on the combo.
    if (source < 0) {
        cboxDatabase->setFocus();
        ShowNotice(InvalidValueMessageForLabel(lbDatabase, SEnterSomeValue), QString(), this);
        return;
    }
    TPartnerImportRequest request;
    request.SourceFile = ImportSourceFile(dmDBGlobal->DatabaseName(), FSources[source]);
    request.Policy = static_cast<TDuplicatePolicy>(ComboSelectedId(cboxDuplicates));
    // The request holds only a pointer, which stays valid because the member outlives the run.
    request.Existing = &FPartners;
    // Called in the middle of the run, while the hourglass is up, hence the arrow cursor around
    // the question. The inner lambda can capture by reference because it is called at once.
    request.Ask = [this](const TPartnerRec &existing, const TPartnerRec &imported) {
        return WithArrowCursor([&] { return AskDuplicatePartner(this, existing, imported); });
    };
    request.Confirm = [this](const QString &question) {
        return WithArrowCursor([&] { return AskYesNo(question, QString(), this); });
    };
    THourglass hourglass;
    const TPartnerImportOutcome outcome = RunPartnerImport(request);
    // Restored before any message appears, so that the user does not answer it under an hourglass.
    hourglass.Restore();
    switch (outcome.End) {
    case TPartnerImportEnd::Committed:
        accept();
        break;
    case TPartnerImportEnd::ConnectionFailed:
        ShowError(outcome.Text, KImportEnded, this);
        break;
    case TPartnerImportEnd::VersionRefused:
    case TPartnerImportEnd::NothingToImport:
        ShowNotice(outcome.Text, KImportEnded, this);
        break;
    case TPartnerImportEnd::DatabaseError:
        ShowInformation(outcome.Text, QString(), this);
        break;
    // These two ends show no message and leave the dialog open.
    case TPartnerImportEnd::Abandoned:
    case TPartnerImportEnd::Declined:
        break;
    }
}
