/*
 * Builds the panel with two pages, one for the owners and one for the inmates, and describes it to
 * the application as a module with the key F3.
 */
#include "house/PersonsPnl.h"

#include "core/ui/PageControl.h"
#include "house/Inmates.h"
#include "house/Owners.h"

TfrmPersonsPnl::TfrmPersonsPnl(QWidget *parent) : TfrmPanel(QStringLiteral("Vlastníci"), parent)
{
    setObjectName(QStringLiteral("frmPersonsPnl"));
    frmOwners = new TfrmOwners(this);
    frmInmates = new TfrmInmates(this);
    const struct {
        const char *Name;
        QString Caption;
        TfrmTab *Tab;
    } pages[] = {{"tabshtOwners", QStringLiteral("Vlastníci"), frmOwners},
                 {"tabshtInmates", QStringLiteral("Užívatelia"), frmInmates}};
    // AddTab's result picks the page that gets the object name.
    for (const auto &page : pages)
        pgcPages->Page(AddTab(page.Caption, page.Tab))->setObjectName(QLatin1String(page.Name));
}

TModuleDescriptor TfrmPersonsPnl::Module()
{
    // The lambda creates a new panel at each call.
    return {QStringLiteral("Persons"),      QStringLiteral("Vlastníci"),      QStringLiteral("&Vlastníci"), Qt::Key_F3,
            QStringLiteral("system-users"), [] { return new TfrmPersonsPnl; }};
}
