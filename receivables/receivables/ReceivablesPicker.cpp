#include "receivables/receivables/ReceivablesPicker.h"

#include "core/rules/DocumentLookups.h"
#include "core/state/DbSettings.h"
#include "core/ui/ComboHelpers.h"
#include "receivables/documents/DocumentTabLook.h"
#include "receivables/receivables/ReceivablesTab.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

TdlgReceivables::TdlgReceivables(QWidget *parent)
    : QDialog(parent), Tab(NewReceivablesTab(DbSettings.IsSingleEntry, this))
{
    setObjectName(QStringLiteral("dlgReceivables"));
    setWindowTitle(QStringLiteral("Pohľadávky"));
    Tab->hide();
    Tab->ResortAllowed = false;
    btnPay = new QPushButton(QStringLiteral("Uhradiť pohľadávku"));
    btnPay->setObjectName(QStringLiteral("btnPay"));
    btnPay->setDefault(true);
    btnClose = new QPushButton(QStringLiteral("Zavrieť"));
    btnClose->setObjectName(QStringLiteral("btnClose"));
    connect(btnPay, &QPushButton::clicked, this, &TdlgReceivables::btnPayClick);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnPay);
    buttons->addWidget(btnClose);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Tab->pnlForm, 1);
    layout->addLayout(buttons);
    ChosenReceivable.ReceivableId = -1;
}

void TdlgReceivables::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (event->spontaneous())
        return;
    ResizeDocumentPicker(*this, HostWidth, HostHeight, *btnPay);
    if (SelectedId == -1)
        ComboSelectId(Tab->cboxEntryType, rfUnpaid, false);
    Tab->Activate();
    if (const TTreeNode node = Tab->vst->FindNode(nkReceivable, SelectedId); node != NoNode)
        Tab->vst->Select(node);
    Tab->UpdateControls();
}

void TdlgReceivables::btnPayClick()
{
    ChosenReceivable = TReceivableRec{};
    ChosenReceivable.ReceivableId = -1;
    const TTreeNode node = Tab->vst->Selected();
    if (node != NoNode && Tab->vst->Data(node).Kind == nkReceivable)
        FindReceivableById(Tab->vst->Data(node).Id, Tab->ReceivableList(), ChosenReceivable);
    accept();
}
