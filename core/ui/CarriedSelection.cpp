/*
 * Resolves a tree's select id on activation; currentKind is written only when a carried id is
 * returned, so with 0 the caller's kind stands.
 */
#include "core/ui/CarriedSelection.h"

#include "core/rules/HouseLookups.h"

int CarriedSelectId(int selectId, int32_t shownRoomId, int32_t shownOwnerId, bool followOwner, TNodeKind &currentKind)
{
    if (selectId != -5)
        return selectId;
    if (followOwner && CurrentOwnerId != -1 && CurrentOwnerId != shownOwnerId) {
        currentKind = nkOwner;
        return CurrentOwnerId;
    }
    if (CurrentRoomId != -1 && CurrentRoomId != shownRoomId) {
        currentKind = nkRoom;
        return CurrentRoomId;
    }
    return 0;
}
