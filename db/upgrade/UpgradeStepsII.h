#pragma once
// The steps of the upgrade chain from version 12 to 21. Each writes its
// version first, then runs its statements and migrations one by one, each
// committed on its own; a database error ends the step with false and the
// engine's text. The double-entry parts are run by their steps when the
// database keeps double-entry books.

#include <QString>

class TdmDBGlobal;

bool UpgradeTo13(TdmDBGlobal &dm, QString &errorText);
bool UpgradeTo13Double(TdmDBGlobal &dm, QString &errorText);
bool UpgradeTo14(TdmDBGlobal &dm, QString &errorText);
bool UpgradeTo15(TdmDBGlobal &dm, QString &errorText);
bool UpgradeTo16(TdmDBGlobal &dm, QString &errorText);
bool UpgradeTo16Double(TdmDBGlobal &dm, QString &errorText);
bool UpgradeTo17(TdmDBGlobal &dm, QString &errorText);
bool UpgradeTo17Double(TdmDBGlobal &dm, QString &errorText);
bool UpgradeTo18(TdmDBGlobal &dm, QString &errorText);
bool UpgradeTo19(TdmDBGlobal &dm, QString &errorText);
bool UpgradeTo20(TdmDBGlobal &dm, QString &errorText);
bool UpgradeTo21(TdmDBGlobal &dm, QString &errorText);
