#include "core/ui/DialogButtons.h"

#include <QHBoxLayout>
#include <QPushButton>

QHBoxLayout *OkCancelRow(QPushButton **ok, QPushButton **cancel)
{
    *ok = new QPushButton(QStringLiteral("&OK"));
    (*ok)->setObjectName(QStringLiteral("btnOK"));
    (*ok)->setDefault(true);
    *cancel = new QPushButton(QStringLiteral("&Zrušiť"));
    (*cancel)->setObjectName(QStringLiteral("btnCancel"));
    auto *row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(*ok);
    row->addWidget(*cancel);
    return row;
}
