#pragma once
// The steps of the upgrade chain to versions 4 to 12. Each writes its
// version first, then runs its statements, each in a unit of work of its
// own; any error ends the step with false and the error's text.

#include <QString>

class TdmDBGlobal;

bool UpgradeTo4(TdmDBGlobal &dm, QString &errorText);
bool UpgradeTo5(TdmDBGlobal &dm, QString &errorText);
bool UpgradeTo6(TdmDBGlobal &dm, QString &errorText);
bool UpgradeTo7(TdmDBGlobal &dm, QString &errorText);
bool UpgradeTo8(TdmDBGlobal &dm, QString &errorText);
bool UpgradeTo9(TdmDBGlobal &dm, QString &errorText);
bool UpgradeTo10(TdmDBGlobal &dm, QString &errorText);
bool UpgradeTo11(TdmDBGlobal &dm, QString &errorText);
bool UpgradeTo11Accounts(TdmDBGlobal &dm, QString &errorText);
bool UpgradeTo12(TdmDBGlobal &dm, QString &errorText);
