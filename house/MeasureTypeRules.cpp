/*
 * Gives the meter types dialog its defaults, checks, storage and the conversion between years and
 * months. A MeasureTypeId of -1 decides for an insert.
 */
#include "house/MeasureTypeRules.h"

#include "core/base/Plurals.h"
#include "core/base/StringTable.h"

#include <algorithm>

TMeasureTypeRec NewMeterType()
{
    TMeasureTypeRec type;
    type.MeasureTypeId = -1;
    type.Category = mcMeter;
    return type;
}

TCheckResult CheckMeterType(const TMeasureTypeRec &type)
{
    if (type.Name.trimmed().isEmpty())
        return TRefusal{&TMeasureTypeRec::Name, SEnterSomeValue};
    if (type.MeasuringUnit.trimmed().isEmpty())
        return TRefusal{&TMeasureTypeRec::MeasuringUnit, SEnterSomeValue};
    return std::nullopt;
}

void WriteMeterType(TTransaction &tx, TMeasureTypeRec &type)
{
    if (type.MeasureTypeId == -1)
        InsertMeasureType(&tx, type);
    else
        UpdateMeasureType(&tx, type);
}

int VerificationYearsOfPeriod(int32_t months)
{
    // Whole years, rounded down: 48 months give 4, 6 months give 0 and are raised to 1, 200 months
    // give 16 and are lowered to 15.
    return std::clamp(months / 12, KMinVerificationYears, KMaxVerificationYears);
}

int32_t VerificationPeriodOfYears(bool kept, int years)
{
    // Four years kept are stored as 48 months. The 0 also serves as the mark for no period.
    return kept ? 12 * std::clamp(years, KMinVerificationYears, KMaxVerificationYears) : 0;
}

QString YearsNoun(int years)
{
    return PluralText(years, QStringLiteral("rok"), QStringLiteral("roky"), QStringLiteral("rokov"), false);
}

const std::vector<TConstraintField> &MeterTypeConstraintFields()
{
    // Ties the database constraint to the field it concerns.
    static const std::vector<TConstraintField> fields = {{"UN_MEASURETYPES_NAME", &TMeasureTypeRec::Name}};
    return fields;
}
