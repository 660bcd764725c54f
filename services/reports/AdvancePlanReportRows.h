#pragma once
// The rows of the printed advance plan "Predpis mesačných záloh": one plan
// per owner with the owner's address and room, the room's parameters, the
// plan's lines by service group, the sums into the repair fund and the
// services, and the due date. Either the plan chosen or every plan that
// begins in a month.

#include "core/base/OwnerPostalAddress.h"
#include "db/Nulls.h"
#include "db/tables/AdvancePlans.h"

#include <QString>
#include <vector>

struct TPlanPrintLine {
    QString ServiceGroup;
    int32_t ServiceGroupId = 0;
    int32_t ServiceId = 0;
    QString Service;
    double Price = NullAmount; // -1: "Individ"
    double EstimatedAmount = NullAmount;
    double Payment = 0;
    int32_t AdvanceMeasTypeId = 0;
    QString MeasuringUnit;
    int32_t DecimalPlaces = 0;
    QString AmountText; // the amount as the plans tab words it, without its unit
};

struct TPlanPrintParam {
    QString Name;  // "Plocha"
    QString Value; // "64,50 m2"; empty without a value
};

struct TPlanPrint {
    int32_t AdvancePlanId = 0;
    TDateTime FromDate = NullDate;
    int32_t OwnerId = 0;
    int32_t RoomId = 0;
    QString LastName;
    TOwnerPostalAddress Address;
    QString VarSymbol;
    std::vector<TPlanPrintParam> Params;
    std::vector<TPlanPrintLine> Lines; // by service group and sequence
    double FundSum = 0;                // the lines of the repair fund (service group 2)
    double ServicesSum = 0;            // the other lines
    double Total = 0;
    QString Maturity; // the due date of the rule valid at FromDate
};

// What is printed: the plan of the id, or (id -1) every plan dated month.
struct TPlanPrintChoice {
    int32_t AdvancePlanId = -1;
    TDateTime Month = NullDate;
};

// The association's address the owner falls back on (its town empty).
struct TPlanPrintFoc {
    QString Zip, City;
};

// Reads the plans chosen, by entrance, floor, room number, the ownership's
// dates and plan; every query binds its values. A database error passes to
// the caller.
std::vector<TPlanPrint> LoadPlanPrints(const TPlanPrintChoice &choice, const TPlanPrintFoc &foc,
                                       const TAdvPlanMaturityList &maturities);

// The comment with every "<FOND>" and "<SLUZBY>" (letter case ignored)
// replaced by the sums with two decimals.
QString PlanPrintComment(const QString &comment, double fundSum, double servicesSum);
// The due date of the rule valid at the date; empty when no rule is valid
// then (nothing prints after "Splatnosť:").
QString PlanPrintMaturity(const TAdvPlanMaturityList &maturities, TDateTime date);
