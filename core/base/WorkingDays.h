#pragma once
// Working days: not Saturday or Sunday, not one of the 13 fixed Slovak
// public holidays, not Good Friday or Easter Monday (Gregorian computus,
// every year).

#include "db/Nulls.h"

#include <QDate>

QDate EasterSunday(int year);
bool IsWorkingDay(TDateTime date);
// The date itself when it is a working day, else the first working day
// after it; the time of day is kept.
TDateTime NextWorkday(TDateTime date);
