#pragma once
// The six row tables of the statutory statements of non-profit entities
// (balance sheet "Súvaha Uč. NUJ 1 - 01", profit and loss "Výsledovka Uč.
// NUJ 2 - 01"), held as program data and never stored.

#include "bookkeeping/statutory/StatutoryLine.h"

enum class TStatutoryTable {
    Assets07,
    Liabilities07,
    Assets08,
    Liabilities08,
    ProfitAndLoss07,
    ProfitAndLoss08,
};

// The rows of a table in the order they are evaluated and printed, all
// values 0. An evaluation works on a copy.
const TLineList &StatutoryRows(TStatutoryTable table);

// The tables of the opened year: up to 2007 the first forms, from 2008 the
// later ones.
TStatutoryTable AssetsTableOfYear(int year);
TStatutoryTable LiabilitiesTableOfYear(int year);
TStatutoryTable ProfitAndLossTableOfYear(int year);
