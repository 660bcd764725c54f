#include "bench/damagedfiles/PopulatedYear.h"

#include "bench/support/BenchDatabase.h"
#include "bench/support/BenchHouse.h"
#include "db/tables/BookEntries.h"
#include "db/tables/FocImages.h"
#include "db/tables/Measurements.h"
#include "db/tables/Measures.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <random>
#include <stdexcept>
#include <vector>

namespace {

constexpr int KEntrances = 20;
constexpr int KFlatsPerEntrance = 100;
constexpr int KYear = 2011;
// Each transaction takes two bits of a transaction inventory page: past
// some 32,000 a page more, and a used year has several.
constexpr int KTransactions = 70000;

// Three services, every owner's plan of their advances, a cold water meter
// with four readings in every flat, and the owner's twelve advances paid,
// each split by service.
void AddHouse()
{
    TTransaction tx;
    tx.StartTransaction();
    tx.KeepStatementsPrepared(true);
    const TBenchAdvanceServices services = AddBenchAdvanceServices(tx);
    const int32_t water = AddBenchMeasureType(tx, QStringLiteral("Studená voda"), QStringLiteral("m3"), mcMeter, 3);
    std::vector<TBookEntryRec> payments;
    AddBenchRooms(tx, KEntrances, KFlatsPerEntrance, [&](int e, int n, const TRoomRec &room) {
        const TOwnerRec owner = AddBenchOwner(tx, room, QStringLiteral("Vlastník %1-%2").arg(e).arg(n));
        AddBenchAdvancePlan(tx, owner.OwnerId, EncodeDate(KYear, 1, 1), services);
        TMeasureRec meter;
        meter.MeasureId = -1;
        meter.RoomId = room.RoomId;
        meter.MeasureTypeId = water;
        meter.ProductionNr = QStringLiteral("SV-%1-%2").arg(e).arg(n);
        meter.FromDate = room.FromDate;
        InsertMeasure(&tx, meter);
        for (int quarter = 0; quarter < 4; ++quarter) {
            TMeasurementRec reading;
            reading.MeasurementId = -1;
            reading.MeasureId = meter.MeasureId;
            reading.ReadingDate = quarter == 0 ? room.FromDate - 1 : EncodeDate(KYear, 3 * quarter, 28);
            reading.Reading = 10.5 * quarter + n % 7;
            reading.ReadingType = quarter == 0 ? rtInitial : rtControl;
            InsertMeasurement(&tx, reading);
        }
        for (int month = 1; month <= 12; ++month)
            payments.push_back(BenchAdvancePayment(owner.OwnerId, EncodeDate(KYear, month, 15),
                                                   static_cast<int32_t>(payments.size()) + 1,
                                                   services.Amounts[0] + services.Amounts[1] + services.Amounts[2]));
    });
    // Numbered at once: each payment numbered alone would look for the
    // year's highest number among all before it.
    InsertBookEntriesOfMode(&tx, TBookkeeping::SingleEntry, payments);
    for (const TBookEntryRec &paid : payments)
        for (int s = 0; s < 3; ++s)
            InsertServicePayment(&tx, {paid.BookEntryId, services.Ids[s], services.Amounts[s]});
    tx.Commit();
}

// A JPEG picture of noise, which compresses little: its bytes fill pages.
QByteArray NoisePicture(int width, int height, uint32_t series)
{
    QImage image(width, height, QImage::Format_RGB32);
    std::mt19937 random(series);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, random() & 0xffffff);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "JPG", 90))
        throw std::runtime_error("the picture could not be made");
    return bytes;
}

// The logo and the stamp, each a blob of many pages.
void AddPictures()
{
    TFocGlobals shown;
    TTransaction tx;
    tx.StartTransaction();
    UpdateFocImages(&tx, fikLogo, 4, NoisePicture(400, 300, 1), true, shown);
    UpdateFocImages(&tx, fikStamp, 3, NoisePicture(200, 150, 2), true, shown);
    tx.Commit();
}

// Units of work that change nothing, as a year's use leaves behind them.
void AddTransactions(int count)
{
    TTransaction tx;
    for (int i = 0; i < count; ++i) {
        tx.StartTransaction();
        tx.Commit();
    }
}

} // namespace

void MakePopulatedYear(const QString &path)
{
    TBenchDatabase db(TTestDatabase::Schema::SingleEntry, KYear, BenchAssociationName());
    db.Exec(QStringLiteral("update Foc set Name = '%1', City = 'Bratislava'").arg(BenchAssociationName()));
    AddHouse();
    AddPictures();
    AddTransactions(KTransactions);
    db.Dm().Disconnect();
    QFile::remove(path);
    if (!QFile::copy(db.Path(), path))
        throw std::runtime_error("the populated year could not be copied");
}
