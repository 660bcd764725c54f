#pragma once
// An open single-entry database of the year 2011 for the services tab and
// its dialogs: a room-parameter type "Plocha" and a meter type "Merač TÚV"
// besides the fixed criteria, and helpers that store services and parts
// directly and read them back.

#include "ServicesDialogFixture.h"
#include "db/Transaction.h"
#include "db/tables/MeasureTypes.h"
#include "db/tables/Services.h"

#include <QStringList>

class TServiceTest : public TServicesDialogTest {
protected:
    TMeasureTypeRec Area, HotWaterMeter;

    void SetUp() override
    {
        TServicesDialogTest::SetUp();
        CurrentDatabase.Name = QStringLiteral("SVB Lipová");
        Area = AMeasureType(QStringLiteral("Plocha"), QStringLiteral("m2"), mcRoomParameter);
        HotWaterMeter = AMeasureType(QStringLiteral("Merač TÚV"), QStringLiteral("m3"), mcMeter);
    }

    static TMeasureTypeRec AMeasureType(const QString &name, const QString &unit, int32_t category)
    {
        TMeasureTypeRec type;
        type.MeasureTypeId = -1;
        type.Name = name;
        type.MeasuringUnit = unit;
        type.DecimalPlaces = 2;
        type.Category = category;
        TTransaction tx;
        InsertMeasureType(&tx, type);
        return type;
    }

    // A service stored as it stands: allocable by the area, advances per room.
    static TServiceRec AService(int32_t groupId, const QString &name, int32_t sequence)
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
        TTransaction tx;
        InsertService(&tx, service);
        return service;
    }

    static TServicePartRec APart(int32_t serviceId, const QString &name, int32_t sequence)
    {
        TServicePartRec part{-1, serviceId, name, sequence};
        TTransaction tx;
        InsertServicePart(&tx, part);
        return part;
    }

    static TServiceList StoredServices()
    {
        TServiceList services;
        GetServices(&services);
        return services;
    }
    static TServiceRec StoredService(int32_t serviceId)
    {
        for (const TServiceRec &service : StoredServices())
            if (service.ServiceId == serviceId)
                return service;
        ADD_FAILURE() << "no service " << serviceId;
        return {};
    }
    // The names of a group's services in their order.
    static QStringList ServiceNames(int32_t groupId)
    {
        QStringList names;
        for (const TServiceRec &service : StoredServices())
            if (service.ServiceGroupId == groupId)
                names << service.Name;
        return names;
    }
    // The names of a service's parts in their order (the fixed part left out).
    static QStringList PartNames(int32_t serviceId)
    {
        TServicePartList parts;
        GetServiceParts(&parts);
        QStringList names;
        for (const TServicePartRec &part : parts)
            if (part.ServiceId == serviceId)
                names << part.Name;
        return names;
    }
    static TServiceGroupList StoredGroups()
    {
        TServiceGroupList groups;
        GetServiceGroups(&groups);
        return groups;
    }

    // The last message; fails when there was none.
    TMessageRequest LastMessage() const
    {
        EXPECT_FALSE(Messages.empty());
        return Messages.empty() ? TMessageRequest{} : Messages.back();
    }
};
