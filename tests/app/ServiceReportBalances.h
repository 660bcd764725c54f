#pragma once
// The balances that "OKU - Príjmy a výdavky služieb (Dátum)" of the voucher
// journal prints for a service of the opened year of double entry: its
// detail ("Podrobný prehľad pre službu") previewed as a user opens it, and
// the amounts beside "Začiatočný zostatok k " and "Konečný zostatok k ".

#include "bookkeeping/journal/BookEntriesTab.h"
#include "bookkeeping/reports/ServiceBalanceDlg.h"
#include "tests/support/ModalDialog.h"
#include "tests/support/ShownReports.h"
#include "tests/support/UserInput.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <utility>

inline std::pair<QString, QString> ServiceReportBalances(const TServiceRec &service)
{
    TShownReports shown;
    TfrmBookEntries tab(TBookkeeping::DoubleEntry);
    tab.Activate();
    OnNextModal([&](TfrxServiceBalance *report) {
        report->rbtnServiceEconomy->setChecked(true);
        ChooseItem(report->cboxService, service.ServiceId);
        report->btnPreview->click();
    });
    emit tab.popupPreview->aboutToShow();
    tab.actnServiceBalanceDateFrx->trigger();
    if (shown.Previewed.size() != 1)
        return {};
    const TPreparedPage &page = shown.Previewed[0].pages.at(0);
    const auto amountBeside = [&](const QString &caption) {
        for (const TPreparedItem &label : page.items)
            if (label.text.startsWith(caption))
                for (const TPreparedItem &amount : page.items)
                    if (&amount != &label && amount.value.isValid() &&
                        qAbs(amount.rect.top() - label.rect.top()) < 0.01)
                        return amount.text;
        return QString();
    };
    return {amountBeside(QStringLiteral("Začiatočný zostatok k ")),
            amountBeside(QStringLiteral("Konečný zostatok k "))};
}
