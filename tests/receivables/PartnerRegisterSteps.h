#pragma once
// Steps for the partners' register that a click opens next.

#include "core/ui/TabDialog.h"
#include "receivables/partners/PartnersDlg.h"
#include "tests/support/ModalDialog.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>

// The register opened next takes a new partner of that name and is closed.
inline void OnNextRegisterAddPartner(const QString &name)
{
    OnNextModal(
        [name](TTabDialog *shown) {
            auto *partners = qobject_cast<TdlgPartners *>(shown->Tab);
            partners->actnNew->trigger();
            partners->edName->setText(name);
            partners->btnOK->click();
            shown->reject();
        },
        DialogHolding<TdlgPartners>());
}
