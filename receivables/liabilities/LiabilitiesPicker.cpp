#include "receivables/liabilities/LiabilitiesPicker.h"

#include "core/rules/DocumentLookups.h"
#include "core/state/DbSettings.h"
#include "core/ui/ComboHelpers.h"
#include "receivables/documents/DocumentTabLook.h"
#include "receivables/liabilities/LiabilitiesTab.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

TdlgLiabilities::TdlgLiabilities(QWidget *parent)
    : QDialog(parent), Tab(NewLiabilitiesTab(DbSettings.IsSingleEntry, this))
{
    setObjectName(QStringLiteral("dlgLiabilities"));
    setWindowTitle(QStringLiteral("Záväzky"));
    Tab->hide();
    Tab->SortByDateAllowed = false;
    btnPay = new QPushButton(QStringLiteral("Uhradiť záväzok"));
    btnPay->setObjectName(QStringLiteral("btnPay"));
    btnPay->setDefault(true);
    btnClose = new QPushButton(QStringLiteral("Zavrieť"));
    btnClose->setObjectName(QStringLiteral("btnClose"));
    connect(btnPay, &QPushButton::clicked, this, &TdlgLiabilities::btnPayClick);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnPay);
    buttons->addWidget(btnClose);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Tab->pnlForm, 1);
    layout->addLayout(buttons);
    ChosenLiability.LiabilityId = -1;
}

void TdlgLiabilities::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (event->spontaneous())
        return;
    ResizeDocumentPicker(*this, HostWidth, HostHeight, *btnPay);
    if (SelectedId == -1)
        ComboSelectId(Tab->cboxEntryType, 5, false);
    Tab->Activate();
    if (const TTreeNode node = Tab->vst->FindNode(nkLiability, SelectedId); node != NoNode)
        Tab->vst->Select(node);
    Tab->UpdateControls();
}

void TdlgLiabilities::btnPayClick()
{
    ChosenLiability = TLiabilityRec{};
    ChosenLiability.LiabilityId = -1;
    const TTreeNode node = Tab->vst->Selected();
    if (node != NoNode && Tab->vst->Data(node).Kind == nkLiability)
        FindLiabilityById(Tab->vst->Data(node).Id, Tab->LiabilityList, ChosenLiability);
    accept();
}
