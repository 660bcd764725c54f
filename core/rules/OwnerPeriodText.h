#pragma once
// The period of an owner's document with the owner's room and name.

#include "db/Nulls.h"
#include "db/tables/Owners.h"
#include "db/tables/Persons.h"
#include "db/tables/Rooms.h"

#include <QString>
#include <vector>

// The short period text, " - ", the owner's room number, " " and the
// owner's last name: "03-05/09 - 12 Novák".
QString OwnerPeriodText(int32_t ownerId, const std::vector<TOwnerRec> &ownerships, const std::vector<TRoomRec> &rooms,
                        const std::vector<TPersonRec> &persons, TDateTime toDate, TDateTime fromDate);
