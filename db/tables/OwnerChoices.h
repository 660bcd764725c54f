#pragma once
// The ownerships as the owners combo of the money screens lists them: every
// ownership, former ones included, with its person's surname and its room,
// in the order of entrance name, floor and room number.

#include <QString>
#include <cstdint>
#include <vector>

struct TOwnerChoiceRec {
    int32_t OwnerId = 0;
    QString OwnerName; // the person's last name, 30
    QString EntryName; // orders the list only, 20
    int32_t Floor = 0;
    int32_t RoomType = 0;
    QString Number; // 5
};

void GetOwnerChoices(std::vector<TOwnerChoiceRec> *list);
