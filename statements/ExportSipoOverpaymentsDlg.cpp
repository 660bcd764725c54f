/*
 * Shows how many ownerships have an overpayment and their sum, and builds the IPZ file from the
 * same lists. ShowSipoOverpaymentsExport reads the lists once and the dialog keeps them in FLists,
 * so the totals on screen and the file written by MakeFile come from one state of the data, even
 * if the database changes while the dialog is open.
 */
#include "statements/ExportSipoOverpaymentsDlg.h"

#include "core/base/AmountCents.h"
#include "core/base/AmountFormat.h"
#include "core/ui/FormGrid.h"

#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

TdlgExportSipoOverpayments::TdlgExportSipoOverpayments(TSipoOverpaymentLists lists, QWidget *parent)
    : TSipoExportDialog(QStringLiteral("Preplatky cez SIPO"),
                        {"edOverpaymentsECS", QStringLiteral("EČS pre preplatky"),
                         QStringLiteral("Sipo_OverpaymentsECS"), &TDbSettings::Sipo_OverpaymentsECS},
                        parent),
      FLists(std::move(lists))
{
    setObjectName(QStringLiteral("dlgExportSipoOverpayments"));
    auto *group = new QGroupBox(QStringLiteral("Preplatky realizované cez SIPO"), this);
    group->setObjectName(QStringLiteral("grpbxOverpayments"));
    TFormGrid grid(group);
    lbOverpaymentsCount = ValueLabel(grid, "lbOverpaymentsCount", QStringLiteral("Počet vlastníkov:"), 0);
    lbOverpaymentsSum = ValueLabel(grid, "lbOverpaymentsSum", QStringLiteral("Preplatky spolu:"), 1);
    Body()->addWidget(group);

    // The totals must come from FLists: the parameter lists was moved from in the initialiser list
    // and no longer holds the data here.
    const TSipoOverpaymentTotals totals = SipoOverpaymentTotals(FLists);
    lbOverpaymentsCount->setText(QString::number(totals.Count));
    lbOverpaymentsSum->setText(FormatAmountN(2, CentsToAmount(totals.Cents)));
}

std::optional<TIpzFile> TdlgExportSipoOverpayments::MakeFile(const QString &ecf, const QString &ecs,
                                                             const QDate &written)
{
    return SipoOverpaymentsFile(FLists, ecf, ecs, written);
}

void ShowSipoOverpaymentsExport(QWidget *parent)
{
    TdlgExportSipoOverpayments dialog(ReadSipoOverpaymentLists(), parent);
    dialog.exec();
}
