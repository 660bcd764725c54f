#pragma once
// The house trees follow the room and the ownership the user last worked
// with in another tab (CurrentRoomId, CurrentOwnerId) when they are activated.

#include "core/base/NodeData.h"

#include <cstdint>

// The select id for Reload: any code but -5 (activation) stays. For -5: with
// followOwner, the carried ownership when one is set and differs from
// shownOwnerId (currentKind becomes nkOwner); else the carried room when
// one is set and differs from shownRoomId (currentKind becomes nkRoom);
// else 0, the selection stays.
int CarriedSelectId(int selectId, int32_t shownRoomId, int32_t shownOwnerId, bool followOwner, TNodeKind &currentKind);
