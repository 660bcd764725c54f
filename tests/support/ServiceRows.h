#pragma once
// The services of the small house (SmallHouse.h): builders of services and
// their parts, each storing one row in a unit of work of its own and
// returning the stored record with its id.

#include "tests/support/SmallHouse.h"

#include "db/tables/Services.h"

// A service of the group at that place: not allocated, with advances per
// room (criterion 1), from January 2011 without an end.
inline TServiceRec AService(int32_t groupId, const QString &name, int32_t sequence)
{
    TServiceRec service;
    service.ServiceId = -1;
    service.ServiceGroupId = groupId;
    service.Name = name;
    service.IsAllocable = false;
    service.AdvanceMeasTypeId = 1;
    service.AllocMeasureTypeId1 = -1;
    service.Percentage1 = NullInt;
    service.AllocMeasureTypeId2 = -1;
    service.Percentage2 = NullInt;
    service.FromDate = EncodeDate(2011, 1, 1);
    service.ToDate = NullDate;
    service.Sequence = sequence;
    service.InitialBalance = NullAmount;
    return Stored(InsertService, service);
}

// An allocable service of group 1 by its one or two allocation keys
// (MeasureTypes ids with their shares in per cent; NullId: no second key),
// valid from January 2005 without an end; not stored.
inline TServiceRec AllocableService(const QString &name, int32_t key1, int32_t share1, int32_t key2 = NullId,
                                    int32_t share2 = NullInt, const QString &unit = QString())
{
    TServiceRec s;
    s.ServiceId = -1;
    s.ServiceGroupId = 1;
    s.Name = name;
    s.IsAllocable = true;
    s.AdvanceMeasTypeId = 1;
    s.AllocMeasureTypeId1 = key1;
    s.Percentage1 = share1;
    s.AllocMeasureTypeId2 = key2;
    s.Percentage2 = share2;
    s.MeasuringUnit = unit;
    s.DecimalPlaces = 2;
    s.FromDate = EncodeDate(2005, 1, 1);
    s.InitialBalance = NullAmount;
    return s;
}

inline TServicePartRec AServicePart(int32_t serviceId, const QString &name, int32_t sequence)
{
    return Stored(InsertServicePart, TServicePartRec{-1, serviceId, name, sequence});
}
