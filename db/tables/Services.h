#pragma once
// Service groups, services, their allocation periods and parts, and the
// rooms that take part in a service.

#include "db/Nulls.h"

#include <QString>
#include <vector>

class TTransaction;

struct TServiceGroupRec {
    int32_t ServiceGroupId = 0; // sgHousing, sgRepairFund or sgAdministration (db/FixedRows.h)
    QString Name;
    double InitialBalance = 0;
};

struct TServiceRec {
    int32_t ServiceId = 0;
    int32_t ServiceGroupId = 0;
    QString Name;
    bool IsAllocable = false;
    int32_t AdvanceMeasTypeId = 0; // 0 or -1: the service has no advances
    int32_t AllocMeasureTypeId1 = 0;
    int32_t Percentage1 = 0;
    int32_t AllocMeasureTypeId2 = 0;
    int32_t Percentage2 = 0;
    QString MeasuringUnit;
    int32_t DecimalPlaces = 0;
    TDateTime FromDate = NullDate;
    TDateTime ToDate = NullDate;
    int32_t Sequence = 0;
    double InitialBalance = 0;
};

struct TAllocPeriodRec {
    int32_t AllocPeriodId = 0;
    int32_t ServiceId = 0;
    int32_t FromMonth = 0;
    int32_t ToMonth = 0;
};

struct TServicePartRec {
    int32_t ServicePartId = 0; // 0: the undivided part "(Nečlenené)"
    int32_t ServiceId = 0;
    QString Name;
    int32_t Sequence = 0;
};

struct TServiceRoomRec {
    int32_t ServiceId = 0;
    int32_t RoomId = 0;
    int32_t Coefficient = 0; // whole percent, 100 = full share
};

using TServiceGroupList = std::vector<TServiceGroupRec>;
using TServiceList = std::vector<TServiceRec>;
using TAllocPeriodList = std::vector<TAllocPeriodRec>;
using TServicePartList = std::vector<TServicePartRec>;
using TServiceRoomList = std::vector<TServiceRoomRec>;

void GetServiceGroups(TServiceGroupList *list);
void UpdateServiceGroupName(TTransaction *tx, int32_t serviceGroupId, const QString &name);
void UpdateServiceGroupBalance(TTransaction *tx, int32_t serviceGroupId, double amount);

void GetServices(TServiceList *list);
void InsertService(TTransaction *tx, TServiceRec &service);
void UpdateService(TTransaction *tx, const TServiceRec &service);
void DeleteService(TTransaction *tx, const TServiceRec &service);
void UpdateServiceBalance(TTransaction *tx, int32_t serviceId, double amount);

void GetAllocPeriods(int32_t serviceId, TAllocPeriodList *list);
void InsertAllocPeriod(TTransaction *tx, TAllocPeriodRec &period);
void DeleteAllocPeriods(TTransaction *tx, const TServiceRec &service);

void GetServiceParts(TServicePartList *list);
void InsertServicePart(TTransaction *tx, TServicePartRec &part);
void UpdateServicePart(TTransaction *tx, const TServicePartRec &part);
void DeleteServicePart(TTransaction *tx, const TServicePartRec &part);

void GetServiceRooms(TServiceRoomList *list);
void GetServiceRoomsOfService(int32_t serviceId, TServiceRoomList *list);
void InsertServiceRoom(TTransaction *tx, const TServiceRoomRec &serviceRoom);
void DeleteServiceRooms(TTransaction *tx, const TServiceRec &service);

// The reference date of the readers that pick what is valid at a date: the
// date plus 15 days (for the first of a month, the 16th).
TDateTime ValidityReference(TDateTime date);
