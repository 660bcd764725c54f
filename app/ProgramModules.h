#pragma once
// The program put together: its seven modules in the order of the main
// window, and the collaborators of the opening road.

#include "app/shell/frmMain.h"

TModuleList ProgramModules();

// The repairs of older files and the agendas' part in opening a database;
// the settings of the agendas kept in the installation's INI file.
void WireOpeningRoad(TfrmMain &window);
