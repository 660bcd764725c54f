#pragma once
// Kinds of meters and of room parameters (table MeasureTypes). Category 2
// is a meter type, 1 a room parameter; the rows 0 to 4 of category 0, which
// every database carries, are the fixed advance criteria (0 no advances,
// 1 per room, 2 an individual price, 3 the number of persons, 4 an
// estimated consumption). A name is unique (UN_MEASURETYPES_NAME).

#include <QString>
#include <cstdint>
#include <vector>

class TTransaction;

enum TMeasureCategory : int32_t { mcFixedCriterion = 0, mcRoomParameter = 1, mcMeter = 2 };

struct TMeasureTypeRec {
    int32_t MeasureTypeId = 0;
    QString Name;              // 20
    QString MeasuringUnit;     // 6, may be empty
    int32_t DecimalPlaces = 0; // 0 to 4
    int32_t Category = 0;      // TMeasureCategory
    bool IsZeroOnNewYear = false;
    bool IsMonthlyTotalized = false; // room parameters: shown by months in the statement
    int32_t VerificationPeriod = 0;  // months a verification holds; 0 not kept
    int32_t RoomType = 0;            // carried as stored
};

// By Category, MeasureTypeId.
void GetMeasureTypes(std::vector<TMeasureTypeRec> *list);
void GetMeasureTypesTx(TTransaction *tx, std::vector<TMeasureTypeRec> *list);
void InsertMeasureType(TTransaction *tx, TMeasureTypeRec &type);
void UpdateMeasureType(TTransaction *tx, const TMeasureTypeRec &type);
// Refused (FK_MEASURETYPES_MEASURES, FK_MEASURETYPES_SERVICES) while meters
// or services use the type.
void DeleteMeasureType(TTransaction *tx, const TMeasureTypeRec &type);
