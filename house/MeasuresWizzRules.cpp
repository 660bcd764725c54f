/*
 * Holds the wizard's logic apart from its dialog: checking the input, choosing the rooms, writing
 * the meters and wording the final question. RunMeasuresWizz works in a transaction that it
 * neither commits nor rolls back; that is left to the caller. The counts it returns are what
 * MeasuresWizzQuestion turns into text.
 */
#include "house/MeasuresWizzRules.h"

#include "core/base/Calendar.h"
#include "core/base/Plurals.h"
#include "core/base/StringTable.h"
#include "db/Transaction.h"
#include "db/tables/Measurements.h"
#include "db/tables/Measures.h"
#include "house/MeterRules.h"

#include <algorithm>

// The prefix is looked at only when numbers are to be generated. One made of spaces alone is
// refused too, as WizardProductionNr would trim it to nothing.
TCheckResult CheckMeasuresWizz(const TMeasuresWizzInput &input)
{
    if (input.GenerateProductionNr && input.ProdNrPrefix.trimmed().isEmpty())
        return TRefusal{TFieldRef(KProdNrPrefixField), SEnterSomeValue};
    return std::nullopt;
}

QString WizardProductionNr(const QString &prefix, const QString &roomNumber)
{
    // " AB " and room "12" give "AB-12". "ABCDEF" and "123456789" make 16 characters, so the last
    // digit is cut: "ABCDEF-12345678".
    return (prefix.trimmed() + QLatin1Char('-') + roomNumber).left(15);
}

// A room has to pass both filters, and -1 switches a filter off. The result may be empty, and the
// run then creates nothing.
std::vector<TRoomRec> WizardRooms(const std::vector<TRoomRec> &rooms, const TMeasuresWizzInput &input)
{
    std::vector<TRoomRec> chosen;
    for (const TRoomRec &room : rooms) {
        if (input.EntryId != -1 && room.EntryId != input.EntryId)
            continue;
        if (input.RoomType != -1 && room.RoomType != input.RoomType)
            continue;
        chosen.push_back(room);
    }
    return chosen;
}

namespace {

// The meters of the type and their readings, as they are stored.
void CountMetersOfType(int32_t measureTypeId, TMeasuresWizzCounts &counts)
{
    std::vector<TMeasureRec> meters;
    GetMeasures(&meters);
    counts.DeletedMeters = static_cast<int>(std::count_if(
        meters.begin(), meters.end(), [&](const TMeasureRec &m) { return m.MeasureTypeId == measureTypeId; }));
    std::vector<TMeasurementRec> readings;
    GetMeasurementsOfType(measureTypeId, &readings);
    counts.DeletedReadings = static_cast<int>(readings.size());
}

} // namespace

TMeasuresWizzCounts RunMeasuresWizz(TTransaction &tx, const TMeasuresWizzInput &input,
                                    const std::vector<TRoomRec> &rooms)
{
    TMeasuresWizzCounts counts;
    if (input.DeleteMeasures) {
        // Counted before the delete, since afterwards there would be nothing left to count.
        // Without deleting, both counts stay 0.
        CountMetersOfType(input.MeasureTypeId, counts);
        DeleteMeasuresOfType(&tx, input.MeasureTypeId);
    }
    const TDateTime fromDate = StartOfMonth(input.FromDate);
    for (const TRoomRec &room : WizardRooms(rooms, input)) {
        TMeasureRec meter = NewMeter(room.RoomId, fromDate);
        meter.MeasureTypeId = input.MeasureTypeId;
        if (input.GenerateProductionNr)
            meter.ProductionNr = WizardProductionNr(input.ProdNrPrefix, room.Number);
        InsertMeasure(&tx, meter);
        // The reading is built from the meter, so this step stays behind InsertMeasure.
        if (input.ResetInitialReading) {
            TMeasurementRec initial = EdgeReading(meter, rtInitial, 0, 0);
            InsertMeasurement(&tx, initial);
        }
        ++counts.Created;
    }
    return counts;
}

QString MeasuresWizzQuestion(const TMeasuresWizzCounts &counts)
{
    const QString indent = QStringLiteral("    ");
    QString text =
        QStringLiteral("Súhlasíte s tým, aby Pomocník vytvoril:") + indent + QStringLiteral("\r\n\n") + indent +
        PluralText(counts.Created, QStringLiteral("merač"), QStringLiteral("merače"), QStringLiteral("meračov"), true);
    // The part about deleting depends on the meters found, not on the check box: ticked with no
    // meter of the type stored, the question mentions only the new meters.
    if (counts.DeletedMeters > 0)
        text += QStringLiteral("\r\n\na vymazal existujúce:") + indent + QStringLiteral("\r\n\n") + indent +
                PluralText(counts.DeletedMeters, QStringLiteral("merač"), QStringLiteral("merače"),
                           QStringLiteral("meračov"), true) +
                QStringLiteral(" a ") +
                PluralText(counts.DeletedReadings, QStringLiteral("stav"), QStringLiteral("stavy"),
                           QStringLiteral("stavov"), true) +
                QStringLiteral(" merača");
    return text;
}
