/*
 * Disconnects the shared database connection for as long as the object lives, and reconnects only
 * what it disconnected itself.
 */
#include "core/rules/backup/DatabaseReleased.h"

#include "db/DBGlobal.h"

TDatabaseReleased::TDatabaseReleased()
{
    if (dmDBGlobal != nullptr && dmDBGlobal->IsConnected()) {
        FWasConnected = true;
        dmDBGlobal->Disconnect();
    }
}

TDatabaseReleased::~TDatabaseReleased()
{
    if (FWasConnected)
        dmDBGlobal->Connect();
}
