#pragma once
// Rows that carry an owner's postal part, read joined from the ownership:
// the room with its entrance, the variable symbol and the person's names and
// address as stored. The ownerships of the house, one owner, the reminders
// and penalty notices to print and the advance plans to print read them.

#include "db/Nulls.h"
#include "db/tables/Reminders.h"

#include <QString>
#include <cstdint>
#include <vector>

class TTransaction;

struct TOwnerAddressRec {
    QString EntryName;
    int32_t RoomType = 0;
    QString Number;
    QString VarSymbol;
    QString LastName, FirstName, Title, Proxy;
    QString Street, StreetNr, City, ZIP;
};

// An ownership with its dates and its room's floor.
struct TOwnershipAddressRec {
    int32_t OwnerId = 0;
    TDateTime FromDate = NullDate;
    TDateTime ToDate = NullDate;
    int32_t Floor = 0;
    TOwnerAddressRec Address;
};

struct TReminderAddressRec {
    TReminderRec Reminder;
    TOwnerAddressRec Address;
};

struct TPenaltyAddressRec {
    TPenaltyRec Penalty;
    TOwnerAddressRec Address;
};

// An advance plan with its owner and room.
struct TAdvancePlanAddressRec {
    int32_t AdvancePlanId = 0;
    TDateTime FromDate = NullDate;
    int32_t OwnerId = 0;
    int32_t RoomId = 0;
    TOwnerAddressRec Address;
};

// Every ownership by entrance name, floor, room number, end and start.
std::vector<TOwnershipAddressRec> GetOwnershipAddresses();

// The owner of the id in the caller's transaction; false when there is none.
bool GetOwnerAddressTx(TTransaction &tx, int32_t ownerId, TOwnerAddressRec *owner);

// The reminder (penalty notice) of the id when id >= 0, else those computed
// to calcToDate; by entrance name, floor, room number and the ownership's
// end and start.
std::vector<TReminderAddressRec> GetReminderAddresses(int32_t reminderId, TDateTime calcToDate);
std::vector<TPenaltyAddressRec> GetPenaltyAddresses(int32_t penaltyId, TDateTime calcToDate);

// The plan of the id when id >= 0, else those starting on month, whose
// ownership has a room; by entrance name, floor, room number, the
// ownership's end and start and the plan, in the caller's transaction.
std::vector<TAdvancePlanAddressRec> GetAdvancePlanAddressesTx(TTransaction &tx, int32_t advancePlanId, TDateTime month);
