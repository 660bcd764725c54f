/*
 * Puts the two tabs of the services module on the pages of one panel and supplies the descriptor
 * through which a new panel is made on demand.
 */
#include "services/ServicesPnl.h"

#include "core/ui/PageControl.h"
#include "services/ServiceRooms.h"
#include "services/Services.h"

TfrmServicesPnl::TfrmServicesPnl(QWidget *parent) : TfrmPanel(QStringLiteral("Služby"), parent)
{
    setObjectName(QStringLiteral("frmServicesPnl"));
    frmServices = new TfrmServices(this);
    frmServiceRooms = new TfrmServiceRooms(this);
    const struct {
        const char *Name;
        QString Caption;
        TfrmTab *Tab;
    } pages[] = {{"tabshtServices", QStringLiteral("Služby"), frmServices},
                 {"tabshtServiceRooms", QStringLiteral("Odberné miesta"), frmServiceRooms}};
    // The array order is the page order. The object name goes on the page that AddTab made, not on
    // the tab inside it.
    for (const auto &page : pages)
        pgcPages->Page(AddTab(page.Caption, page.Tab))->setObjectName(QLatin1String(page.Name));
}

TModuleDescriptor TfrmServicesPnl::Module()
{
    return {
        QStringLiteral("Services"),           QStringLiteral("Služby"),          QStringLiteral("S&lužby"), Qt::Key_F4,
        QStringLiteral("preferences-system"), [] { return new TfrmServicesPnl; }};
}
