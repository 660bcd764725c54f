/*
 * Shows how the last run of one category ended and gives access to its protocol. UpdateStatus
 * reads the ranking, keeps it in FRanking and sets picture, tooltip and button from it; the
 * constructor does not call it, so the owner must, at first and after each run. A run reports its
 * progress through TBarProgress, which forwards to the same three methods that can also be called
 * directly.
 */
#include "statements/ProtocolStatus.h"

#include "core/ui/WidgetHelpers.h"
#include "db/tables/Messages.h"
#include "statements/ProtocolDlg.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>

TProtocolStatus::TProtocolStatus(int32_t category, QWidget *parent) : QWidget(parent), FCategory(category)
{
    setObjectName(QStringLiteral("pnlProtocol"));
    imgStatus = new QLabel(this);
    imgStatus->setObjectName(QStringLiteral("imgStatus"));
    imgStatus->setFixedSize(24, 24);
    btnProtocol = new QPushButton(QStringLiteral("Protokol"), this);
    btnProtocol->setObjectName(QStringLiteral("btnProtocol"));
    // The dialog gets only the category and reads the messages itself when shown.
    connect(btnProtocol, &QPushButton::clicked, this, [this] {
        TdlgProtocol dialog(FCategory, window());
        dialog.exec();
    });
    // Deliberately not added to the layout below, so that it can lie over the picture and the
    // button.
    ProgressBar = new QProgressBar(this);
    ProgressBar->setObjectName(QStringLiteral("ProgressBar"));
    ProgressBar->setTextVisible(false);
    ProgressBar->hide();
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(imgStatus);
    layout->addWidget(btnProtocol);
}

int32_t TProtocolStatus::UpdateStatus()
{
    FRanking = GetMaxMessageRanking(FCategory);
    QStyle::StandardPixmap picture = QStyle::SP_DialogApplyButton;
    if (FRanking == 2)
        picture = QStyle::SP_MessageBoxWarning;
    else if (FRanking >= 3)
        picture = QStyle::SP_MessageBoxCritical;
    // A negative ranking means there is no protocol and clears the picture; 0 and 1 keep the good
    // one, and values above 3 count as errors.
    imgStatus->setPixmap(FRanking < 0 ? QPixmap() : style()->standardIcon(picture).pixmap(imgStatus->size()));
    imgStatus->setToolTip(FRanking < 0    ? QString()
                          : FRanking <= 1 ? QStringLiteral("Bez chýb")
                          : FRanking == 2 ? QStringLiteral("Upozornenia")
                                          : QStringLiteral("Chyby"));
    btnProtocol->setEnabled(FRanking >= 0);
    return FRanking;
}

void TProtocolStatus::StartProgress(int maximum)
{
    // The bar has to come above its siblings, and as no layout fits it, the panel's present size
    // is passed at each start.
    ProgressBar->raise();
    ProgressStart(ProgressBar, maximum, height() - 5, width() - 5, 2, 2);
}

void TProtocolStatus::StepProgress()
{
    ProgressStep(ProgressBar);
}

// Only uncovers the panel; the picture stays that of the last UpdateStatus.
void TProtocolStatus::FinishProgress()
{
    ProgressBar->hide();
}
