/*
 * Edits the allocation periods of one service as twelve month ticks. The constructor turns the
 * period list into ticks, each toggle renews the title and the text from the boxes, and OK turns
 * the ticks back into a list. Until then the boxes hold the working state; the caller's list is
 * held by reference, so it must outlive the dialog.
 */
#include "services/AllocPeriodsDlg.h"

#include "core/ui/DialogButtons.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TdlgAllocPeriods::TdlgAllocPeriods(const TServiceRec &service, TAllocPeriodList &periods, QWidget *parent)
    : QDialog(parent), FService(service), FPeriods(periods)
{
    setObjectName(QStringLiteral("dlgAllocPeriods"));
    setWindowTitle(QStringLiteral("Obdobia rozúčtovania"));
    grpbxAllocPeriods = new QGroupBox(service.Name);
    grpbxAllocPeriods->setObjectName(QStringLiteral("grpbxAllocPeriods"));
    lbTitle = new QLabel;
    lbTitle->setObjectName(QStringLiteral("lbTitle"));
    lbAllocPeriodText = new QLabel;
    lbAllocPeriodText->setObjectName(QStringLiteral("lbAllocPeriodText"));
    auto *months = new QGridLayout;
    const TPeriodEnds ends = PeriodEndsOf(periods);
    for (int n = 1; n <= 12; ++n) {
        QCheckBox *box = new QCheckBox(QString::number(n));
        box->setObjectName(QStringLiteral("chkbxMonth%1").arg(n));
        box->setChecked(ends[n - 1]);
        // Two rows of six: month 7 gets row 6 / 6 = 1 and column 6 % 6 = 0.
        months->addWidget(box, (n - 1) / 6, (n - 1) % 6);
        chkbxMonth[n - 1] = box;
        // Connected only after setChecked, because UpdateText reads all twelve boxes and the later
        // ones do not exist yet. The labels get their first text at the end of the constructor.
        connect(box, &QCheckBox::toggled, this, &TdlgAllocPeriods::UpdateText);
    }
    // The year always ends a period.
    connect(chkbxMonth[11], &QCheckBox::toggled, this, [this](bool ticked) {
        // Ticking the box again emits toggled once more, now with true, so the handler stops there
        // and UpdateText runs again with month 12 ticked.
        if (!ticked)
            chkbxMonth[11]->setChecked(true);
    });
    auto *box = new QVBoxLayout(grpbxAllocPeriods);
    box->addWidget(new QLabel(QStringLiteral("Obdobie končí po mesiaci:")));
    box->addLayout(months);
    box->addWidget(lbTitle);
    box->addWidget(lbAllocPeriodText);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(grpbxAllocPeriods);
    layout->addLayout(OkCancelRow(&btnOK, &btnCancel));
    PressOnCtrlEnter(this, btnOK);
    connect(btnOK, &QPushButton::clicked, this, &TdlgAllocPeriods::btnOKClick);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    UpdateText();
}

TPeriodEnds TdlgAllocPeriods::Ends() const
{
    TPeriodEnds ends{};
    for (int n = 0; n < 12; ++n)
        ends[n] = chkbxMonth[n]->isChecked();
    return ends;
}

QString TdlgAllocPeriods::PeriodText() const
{
    return AllocPeriodText(Ends());
}

void TdlgAllocPeriods::UpdateText()
{
    lbTitle->setText(AllocPeriodTitle(Ends()));
    lbAllocPeriodText->setText(PeriodText());
}

void TdlgAllocPeriods::btnOKClick()
{
    // The list is replaced before accept, so it is ready when exec returns to EditAllocPeriods.
    FPeriods = AllocPeriodsOf(FService.ServiceId, Ends());
    accept();
}

bool EditAllocPeriods(QWidget *parent, const TServiceRec &service, TAllocPeriodList &periods, QString &text)
{
    TdlgAllocPeriods dialog(service, periods, parent);
    // After a cancel neither periods nor text has been changed.
    if (dialog.exec() != QDialog::Accepted)
        return false;
    text = dialog.PeriodText();
    return true;
}
