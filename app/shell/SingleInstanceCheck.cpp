/*
 * Tries to take the lock of instance and, when that fails, warns the user and returns false.
 */
#include "app/shell/SingleInstanceCheck.h"

#include "core/ui/MessageBox.h"

bool CheckSingleInstance(TSingleInstance &instance)
{
    if (instance.Acquire())
        return true;
    TMessageRequest request;
    request.Caption = QStringLiteral("Habitra");
    request.Text = KProgramAlreadyRunning;
    request.Icon = TMsgIcon::Warning;
    ShowMessage(request);
    return false;
}
