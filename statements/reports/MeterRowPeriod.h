#pragma once
// The months a meter row of a print covers, as the statement and the mass
// reading summary both print them: the month after its start reading, that
// is the month of the day after it, "MM-", then the month of its end
// reading "MM/yyyy". A year read from 31 December to 31 December prints
// 01-12/2010; an owner from 16 March, whose row starts at the reading of
// 15 March, 03-12/2010, the months the row's consumption counts.

#include "db/Nulls.h"

#include <QString>

QString MeterRowPeriod(TDateTime startReadingDate, TDateTime endReadingDate);
