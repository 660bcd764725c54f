/*
 * Finds the upgrade step for a target version. A lookup set through SetUpgradeStepLookup answers
 * alone, with no fallback to the chain; while it is empty, the switch in ChainStep decides.
 */
#include "db/upgrade/UpgradeSteps.h"

#include "db/upgrade/UpgradeChain.h"
#include "db/upgrade/UpgradeStepsII.h"

namespace {
std::function<TUpgradeStep(int)> &Lookup()
{
    // Built on first use, so a call during static initialization is sound as well.
    static std::function<TUpgradeStep(int)> lookup;
    return lookup;
}

// The chain's own steps, by the version they reach.
TUpgradeStep ChainStep(int toVersion)
{
    switch (toVersion) {
    case 4:
        return UpgradeTo4;
    case 5:
        return UpgradeTo5;
    case 6:
        return UpgradeTo6;
    case 7:
        return UpgradeTo7;
    case 8:
        return UpgradeTo8;
    case 9:
        return UpgradeTo9;
    case 10:
        return UpgradeTo10;
    case 11:
        return UpgradeTo11;
    case 12:
        return UpgradeTo12;
    // Versions outside 4 to 21 give an empty function; calling it would throw
    // std::bad_function_call, so test the result first.
    default:
        return {};
    case 13:
        return UpgradeTo13;
    case 14:
        return UpgradeTo14;
    case 15:
        return UpgradeTo15;
    case 16:
        return UpgradeTo16;
    case 17:
        return UpgradeTo17;
    case 18:
        return UpgradeTo18;
    case 19:
        return UpgradeTo19;
    case 20:
        return UpgradeTo20;
    case 21:
        return UpgradeTo21;
    }
}
} // namespace

TUpgradeStep FindUpgradeStep(int toVersion)
{
    if (Lookup())
        return Lookup()(toVersion);
    return ChainStep(toVersion);
}

void SetUpgradeStepLookup(std::function<TUpgradeStep(int)> lookup)
{
    Lookup() = std::move(lookup);
}
