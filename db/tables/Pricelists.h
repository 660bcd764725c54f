#pragma once
// Price lists valid from a date, and the prices of the services in them.

#include "db/Nulls.h"

#include <QString>
#include <vector>

class TTransaction;

// The price of a service whose criterion gives every owner a price of his
// own ("Individ"), in a price list and in the advance plans' lines taken
// from it.
inline constexpr double KIndividualPrice = -1;

struct TServicePricelistRec {
    int32_t ServicePricelistId = NullId;
    TDateTime FromDate = NullDate;
};

struct TServicePriceRec {
    int32_t ServicePricelistId = NullId; // -1 in a template not saved yet
    int32_t ServiceId = 0;
    double Price = NullAmount;
    int32_t AdvanceMeasTypeId = 0;
    QString MeasuringUnit;
};

using TServicePricelistList = std::vector<TServicePricelistRec>;
using TServicePriceList = std::vector<TServicePriceRec>;

void GetServicePricelists(TServicePricelistList *list);
// The latest price list dated before the date plus 15 days; -1 and NullDate
// when there is none.
void GetLastServicePricelist(TServicePricelistRec &pricelist, TDateTime date);
void InsertServicePricelist(TTransaction *tx, TServicePricelistRec &pricelist);
void UpdateServicePricelist(TTransaction *tx, const TServicePricelistRec &pricelist);
void DeleteServicePricelist(TTransaction *tx, const TServicePricelistRec &pricelist);

void GetServicePrices(int32_t pricelistId, TServicePriceList *list);
// Price templates: one per service with an advance criterion valid at the
// date plus 15 days.
void GetServicesWithAdvanceMeasType(TServicePriceList *list, TDateTime date);
void InsertServicePrice(TTransaction *tx, const TServicePriceRec &price);
void DeleteServicePrices(TTransaction *tx, const TServicePricelistRec &pricelist);

// Criterion 4 (last year's consumption) is counted in the service's own unit.
inline constexpr int32_t KLastYearConsumptionCriterion = 4;

// What an advance criterion is counted in: the service's own unit (or
// decimals) for criterion 4, else the meter type's.
template <class T> T CriterionUnit(int32_t criterion, const T &serviceValue, const T &typeValue)
{
    return criterion == KLastYearConsumptionCriterion ? serviceValue : typeValue;
}
