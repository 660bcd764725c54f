/*
 * Builds the module panel: the constructor creates both tabs as children of the panel and adds
 * their pages in the order of one local table, and Module() returns a descriptor whose last member
 * creates a new panel on each call.
 */
#include "statements/ConsumptionsPnl.h"

#include "core/ui/PageControl.h"
#include "statements/Consumptions.h"
#include "statements/MassReadings.h"

TfrmConsumptionsPnl::TfrmConsumptionsPnl(QWidget *parent) : TfrmPanel(QStringLiteral("Spotreby"), parent)
{
    setObjectName(QStringLiteral("frmConsumptionsPnl"));
    frmMassReadings = new TfrmMassReadings(this);
    frmConsumptions = new TfrmConsumptions(this);
    const struct {
        const char *Name;
        QString Caption;
        TfrmTab *Tab;
    } pages[] = {{"tabshtMassReadings", QStringLiteral("Odpočty meračov"), frmMassReadings},
                 {"tabshtConsumptions", QStringLiteral("Spotreby služieb"), frmConsumptions}};
    // What AddTab returns picks the page in pgcPages, so the object name goes to the page around
    // the tab and not to the tab itself.
    for (const auto &page : pages)
        pgcPages->Page(AddTab(page.Caption, page.Tab))->setObjectName(QLatin1String(page.Name));
}

TModuleDescriptor TfrmConsumptionsPnl::Module()
{
    return {QStringLiteral("Consumptions"),
            QStringLiteral("Spotreby"),
            QStringLiteral("Sp&otreby"),
            Qt::Key_F7,
            QStringLiteral("applications-engineering"),
            [] { return new TfrmConsumptionsPnl; }};
}
