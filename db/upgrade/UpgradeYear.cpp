/*
 * Keeps one year for the whole process, 0 until set.
 */
#include "db/upgrade/UpgradeYear.h"

namespace {
int gUpgradeYear = 0;
}

int UpgradeYear()
{
    return gUpgradeYear;
}

void SetUpgradeYear(int year)
{
    gUpgradeYear = year;
}
