#pragma once
// The seven module panels of the main window, in the order of the modules.

#include "core/shell/frmMain.h"

TModulePanels CreateModulePanels();
