#pragma once
// The database of the services tab and its dialogs: a room-parameter type
// "Plocha" and a meter type "Merač TÚV" besides the fixed criteria, and
// the services, parts and groups as stored.

#include "tests/support/AgendaFixture.h"
#include "tests/support/MeterRows.h"
#include "tests/support/Screenshot.h"
#include "tests/support/ServiceRows.h"

#include <QStringList>

class TServiceTest : public TAgendaTest {
protected:
    TMeasureTypeRec Area, HotWaterMeter;

    void SetUp() override
    {
        TAgendaTest::SetUp();
        Area = AParamType(QStringLiteral("Plocha"), QStringLiteral("m2"), 2);
        HotWaterMeter = AMeterType(QStringLiteral("Merač TÚV"));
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
};
