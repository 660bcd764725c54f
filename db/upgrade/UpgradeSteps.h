#pragma once
// The steps of the schema upgrade chain: the step that raises a database
// from version N-1 to N is found by N. Each step works on the connected
// database in transactions of its own, stores the new DbVersion itself and
// answers false with an error text when it failed.

#include <QString>
#include <functional>

class TdmDBGlobal;

using TUpgradeStep = std::function<bool(TdmDBGlobal &dm, QString &errorText)>;

// The schema version this program works with.
inline constexpr int RequiredDbVersion = 21;

// The step to version toVersion, or an empty function when none exists.
TUpgradeStep FindUpgradeStep(int toVersion);

// Tests replace the lookup (to make a step fail on purpose); an empty
// function restores the chain's own steps.
void SetUpgradeStepLookup(std::function<TUpgradeStep(int toVersion)> lookup);
