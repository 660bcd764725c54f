#pragma once
// Readers of the old layouts that the migrations of steps 14 and 16 use, and
// searches over their lists. Each reads inside the migration's unit of work:
// the caller holds tx open, the reader neither starts nor ends it. A reader
// empties its list first. A column that an old table does not have reads as
// a missing value (the null markers), so tables made with fewer columns read
// too.

#include "db/Bookkeeping.h"
#include "db/Nulls.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

class TTransaction;

// A select over tables of an old layout. A selected field is "Alias.Column",
// or a bare column of the first table; a field whose table lacks the column is
// selected as a null under the column's name, and an order term on such a
// column is left out.
struct TOldSelect {
    std::vector<std::pair<QString, QString>> Tables; // alias and table, the first for bare columns
    QString From;                                    // the from clause with its joins and condition
    QStringList Order;
};
QString OldLayoutSql(TTransaction &tx, const TOldSelect &select, const QStringList &selected);

// Every field of these records is 0 (or empty) in an all-zero record, the
// answer of a search that finds nothing.
struct TOldMeasureTypeRec {
    int32_t MeasureTypeId = 0;
    QString Name;
    QString MeasuringUnit;
    int32_t DecimalPlaces = 0; // NullInt when not set
    int32_t Category = 0;
    bool IsZeroOnNewYear = false;
    int32_t RoomType = 0;
};

// A service in the layout of step 13.
struct TUpgradeServiceRec {
    int32_t ServiceId = 0;
    int32_t ServiceGroupId = 0;
    QString Name;
    bool IsAllocable = false;
    int32_t AdvanceMeasTypeId = 0; // the advance criterion (a meter type); -1 for none
    int32_t AllocMeasureTypeId1 = 0;
    int32_t Percentage1 = 0; // NullInt when none
    int32_t AllocMeasureTypeId2 = 0;
    int32_t Percentage2 = 0; // NullInt when none
    QString MeasuringUnit;
    int32_t DecimalPlaces = 0; // NullInt when not set
    TDateTime FromDate = 0;
    TDateTime ToDate = 0;
    int32_t Sequence = 0;
    double InitialBalance = 0; // NullAmount when none
};

struct TUpgradePricelistRec {
    int32_t ServicePricelistId = 0;
    TDateTime FromDate = 0;
};

struct TUpgradePriceRec {
    int32_t ServicePricelistId = 0;
    int32_t ServiceId = 0;
    double Price = 0; // 0 when not set
    int32_t AdvanceMeasTypeId = 0;
    QString MeasuringUnit;
};

struct TUpgradeAdvancePlanRec {
    int32_t AdvancePlanId = 0;
    int32_t OwnerId = 0;
    TDateTime FromDate = 0;
    double Payment = 0; // NullAmount when none
};

struct TUpgradeServiceAdvanceRec {
    int32_t AdvancePlanId = 0;
    int32_t ServiceId = 0;
    double Price = 0; // the three amounts 0 when not set
    double EstimatedAmount = 0;
    double Payment = 0;
    int32_t AdvanceMeasTypeId = 0;
    QString MeasuringUnit;
    int32_t DecimalPlaces = 0; // NullInt when not set
};

struct TBankAccountNumberRec {
    int32_t BankAccountId = 0;
    QString AccountNr;
};

// By category, then id.
void GetOldMeasureTypes(TTransaction &tx, std::vector<TOldMeasureTypeRec> *list);
// By service group, then sequence.
void GetServicesForUpgrade(TTransaction &tx, std::vector<TUpgradeServiceRec> *list);
// Oldest first.
void GetServicePricelistsForUpgrade(TTransaction &tx, std::vector<TUpgradePricelistRec> *list);
// The prices of one price list, in the sequence of their services.
void GetServicePricesForUpgrade(TTransaction &tx, int32_t pricelistId, std::vector<TUpgradePriceRec> *list);
// Oldest first.
void GetAdvancePlansForUpgrade(TTransaction &tx, std::vector<TUpgradeAdvancePlanRec> *list);
// The lines of one plan, in the sequence of their services.
void GetServiceAdvancesForUpgrade(TTransaction &tx, int32_t advancePlanId,
                                  std::vector<TUpgradeServiceAdvanceRec> *list);
// The accounts of BankAccounts or DBankAccounts (by the mode) by account
// number; accounts of the same number by id.
void GetBankAccountNumbers(TTransaction &tx, TBookkeeping mode, std::vector<TBankAccountNumberRec> *list);

// A copy of the record with the id; an all-zero record when there is none.
TUpgradeServiceRec FindServiceRecord(int32_t serviceId, const std::vector<TUpgradeServiceRec> &list);
TOldMeasureTypeRec FindMeasureTypeRecord(int32_t measureTypeId, const std::vector<TOldMeasureTypeRec> &list);
