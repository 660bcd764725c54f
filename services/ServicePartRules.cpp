/*
 * Builds, checks and stores one part of a service; the writes run in a transaction the caller has
 * opened. The value -1 stands for an id or a place not yet given.
 */
#include "services/ServicePartRules.h"

#include "core/base/StringTable.h"
#include "core/rules/ServiceLookups.h"
#include "db/Transaction.h"

#include <utility>

TServicePartRec NewServicePart(int32_t serviceId)
{
    TServicePartRec part;
    part.ServicePartId = -1;
    part.ServiceId = serviceId;
    part.Sequence = -1;
    return part;
}

TCheckResult CheckServicePart(const TServicePartRec &part)
{
    if (part.Name.trimmed().isEmpty())
        return TRefusal{&TServicePartRec::Name, SEnterSomeValue};
    return std::nullopt;
}

void WriteServicePart(TTransaction &tx, TServicePartRec &part, const TServicePartList &parts)
{
    part.Name = part.Name.left(KServicePartNameWidth);
    // With 4 as the highest sequence in the service, a new part gets 5; a part stored before keeps
    // its place.
    if (part.Sequence == -1)
        part.Sequence = MaxServicePartSequence(part.ServiceId, parts) + 1;
    if (part.ServicePartId == -1)
        InsertServicePart(&tx, part);
    else
        UpdateServicePart(&tx, part);
}

void SwapServicePartSequences(TTransaction &tx, TServicePartRec first, TServicePartRec second)
{
    // Both records are copies, so the caller's list shows the old order until it is read again.
    std::swap(first.Sequence, second.Sequence);
    UpdateServicePart(&tx, first);
    UpdateServicePart(&tx, second);
}

const std::vector<TConstraintField> &ServicePartConstraintFields()
{
    static const std::vector<TConstraintField> fields = {{"UN_SERVICEPARTS_SERVICEID_NAME", &TServicePartRec::Name}};
    return fields;
}
