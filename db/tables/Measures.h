#pragma once
// Meters installed in rooms, and the carrier rows of room parameters (one
// per room and parameter), in table Measures. A meter's initial state is its
// reading dated the day before FromDate, its final state its reading dated
// ToDate. Deleting a row deletes its readings.

#include "db/Nulls.h"

#include <QString>
#include <cstdint>
#include <set>
#include <vector>

class TTransaction;

struct TMeasureRec {
    int32_t MeasureId = 0;
    int32_t RoomId = 0; // -1 is none
    int32_t MeasureTypeId = 0;
    QString ProductionNr; // 15
    TDateTime FromDate = NullDate;
    TDateTime ToDate = NullDate; // NullDate while the meter is in use
    double ScaleCoeff = NullAmount;
    double PositionCoeff = NullAmount;
    QString Note; // 100
    TDateTime VerificationDate = NullDate;
    // Filled by GetMeasures only: the readings dated FromDate - 1 and ToDate.
    double InitialReading = NullAmount;
    double FinalReading = NullAmount;
};

// Every row with its edge readings (matched by date whatever their type),
// by RoomId, MeasureTypeId, FromDate, ProductionNr.
void GetMeasures(std::vector<TMeasureRec> *list);
// The carrier rows of room parameters (category 1), by RoomId; Note,
// VerificationDate and the edge readings are left empty.
void GetMeasuresOfCategory(std::vector<TMeasureRec> *list);
inline void GetRoomParamMeasures(std::vector<TMeasureRec> *list)
{
    GetMeasuresOfCategory(list);
}

// A meter in use at a day: started before it and not ended before it.
struct TMeterInUseRec {
    int32_t MeasureId = 0;
    int32_t RoomId = 0;
    int32_t MeasureTypeId = 0;
    QString ProductionNr;
};
// The meters in use at day of the types given (of the category given), by
// room, type, first day and production number; every value bound, the types
// as a list of parameters. No type given matches none.
std::vector<TMeterInUseRec> GetMetersInUse(TDateTime day, int32_t category, const std::set<int32_t> &typeIds);

// A room's parameter (a carrier row of category 1) with its type's name,
// unit and decimals.
struct TRoomParamTypeRec {
    int32_t RoomId = 0;
    int32_t MeasureTypeId = 0;
    QString Name, Unit;
    int32_t Decimals = 0;
};
// Every room's parameters by room and type, in the caller's transaction.
std::vector<TRoomParamTypeRec> GetRoomParamTypesTx(TTransaction &tx);

void InsertMeasure(TTransaction *tx, TMeasureRec &measure);
void UpdateMeasure(TTransaction *tx, const TMeasureRec &measure);
void DeleteMeasure(TTransaction *tx, const TMeasureRec &measure);
void DeleteMeasuresOfType(TTransaction *tx, int32_t measureTypeId);
