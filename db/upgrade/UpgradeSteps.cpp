#include "db/upgrade/UpgradeSteps.h"

namespace {
std::function<TUpgradeStep(int)> &Lookup()
{
    static std::function<TUpgradeStep(int)> lookup;
    return lookup;
}

// The chain's own steps, by the version they reach.
TUpgradeStep ChainStep(int toVersion)
{
    switch (toVersion) {
    default:
        return {};
    }
}
} // namespace

TUpgradeStep FindUpgradeStep(int toVersion)
{
    if (Lookup())
        return Lookup()(toVersion);
    return ChainStep(toVersion);
}

void SetUpgradeStepLookup(std::function<TUpgradeStep(int)> lookup) { Lookup() = std::move(lookup); }
