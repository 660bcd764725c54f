#pragma once
// The persons living in a room over a period (table Inmates). Deleting an
// inmate leaves the person.

#include "db/Nulls.h"

#include <QString>
#include <cstdint>
#include <vector>

class TTransaction;

struct TInmateRec {
    int32_t InmateId = 0;
    int32_t PersonId = 0;
    int32_t RoomId = 0;
    bool IsOwner = false;
    QString Relationship; // 20, relation to the owner
    TDateTime FromDate = NullDate;
    TDateTime ToDate = NullDate; // NullDate for a current inmate
};

// Ended inmates first by ToDate, then the current ones; among equal end
// dates owners first, then by FromDate and PersonId.
void GetInmates(std::vector<TInmateRec> *list);
void InsertInmate(TTransaction *tx, TInmateRec &inmate);
void UpdateInmate(TTransaction *tx, const TInmateRec &inmate);
void DeleteInmate(TTransaction *tx, const TInmateRec &inmate);

// The number of persons of the room for the month of date: inmates who moved
// in before date + 15 days and had not moved out by then (both comparisons
// strict; an inmate without FromDate never counts).
int GetInmateCount(int32_t roomId, TDateTime date);
