/*
 * Builds the house panel from its three tabs and describes the module to the program.
 */
#include "house/FocPnl.h"

#include "core/ui/PageControl.h"
#include "house/FocData.h"
#include "house/Measures.h"
#include "house/Rooms.h"

TfrmFocPnl::TfrmFocPnl(QWidget *parent) : TfrmPanel(QStringLiteral("Dom"), parent)
{
    setObjectName(QStringLiteral("frmFocPnl"));
    frmFocData = new TfrmFocData(this);
    frmRooms = new TfrmRooms(this);
    frmMeasures = new TfrmMeasures(this);
    // The order of the rows is the order in which the pages are added. AddTab returns the index by
    // which the new page is found and given its object name.
    const struct {
        const char *Name;
        QString Caption;
        TfrmTab *Tab;
    } pages[] = {{"tabshtFocData", QStringLiteral("Základné údaje"), frmFocData},
                 {"tabshtRooms", QStringLiteral("Priestory"), frmRooms},
                 {"tabshtMeasures", QStringLiteral("Merače"), frmMeasures}};
    for (const auto &page : pages)
        pgcPages->Page(AddTab(page.Caption, page.Tab))->setObjectName(QLatin1String(page.Name));
}

TModuleDescriptor TfrmFocPnl::Module()
{
    // The factory creates the panel without a parent, so its caller has to take ownership.
    return {QStringLiteral("Foc"),     QStringLiteral("Dom"),        QStringLiteral("&Dom"), Qt::Key_F2,
            QStringLiteral("go-home"), [] { return new TfrmFocPnl; }};
}
