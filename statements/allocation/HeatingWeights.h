#pragma once
// The weights of the heating season: a room-parameter key of a heating
// service shares the year's value by the months' weights (in per cent, the
// twelve adding up to 100) instead of a twelfth per month.

#include <QString>

struct THeatingRules {
    int Year = 0;
    bool UseUrsoHeatingCoeff = false;          // the exact names of the older rule
    bool UseNewUrsoHeatingCoeffIn2010 = false; // the newer rule already in 2010
};

// Whether the key of the service is weighted by the months.
bool IsWeightedHeatingKey(const THeatingRules &rules, const QString &serviceName, const QString &keyName);
// The weight of a month (1 to 12) in per cent.
int HeatingMonthWeight(int month);
