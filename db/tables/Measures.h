#pragma once
// Meters installed in rooms, and the carrier rows of room parameters (one
// per room and parameter), in table Measures. A meter's initial state is its
// reading dated the day before FromDate, its final state its reading dated
// ToDate. Deleting a row deletes its readings.

#include "db/Nulls.h"

#include <QString>
#include <cstdint>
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

void InsertMeasure(TTransaction *tx, TMeasureRec &measure);
void UpdateMeasure(TTransaction *tx, const TMeasureRec &measure);
void DeleteMeasure(TTransaction *tx, const TMeasureRec &measure);
void DeleteMeasuresOfType(TTransaction *tx, int32_t measureTypeId);
