#pragma once
// What one agenda opens of another through a hook: the entry dialog and the
// penalization of the money journal, the pickers of the entry dialog.

void WireAgendaHooks();
