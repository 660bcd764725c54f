#pragma once
// The year of the database being upgraded. The working copy's name no longer
// carries the year, so the driver records it from the file's name before the
// first step; steps whose data depend on the currency of the year read it.

// 0 when unknown.
int UpgradeYear();
void SetUpgradeYear(int year);
