/*
 * Checks the one-row Foc and Proxy tables, and the two JPEG pictures with their widths that Foc
 * holds, against a fresh test database. The picture tests share the global Target. UpdateFocImages
 * writes the columns through a transaction and changes Target once that commits, while Open
 * refills Target from the database. The tests therefore look at both sides: the raw column through
 * StoredColumn and the decoded copy in Target.
 */
#include "Refusal.h"
#include "TestDatabase.h"
#include "tests/support/SmallHouse.h"

#include "db/SqlQuery.h"
#include "db/tables/Foc.h"
#include "db/tables/FocImages.h"

#include <QBuffer>
#include <gtest/gtest.h>

namespace {
// Returns the encoded file rather than the image, because JPEG is lossy: the tests compare these
// bytes, not pixels decoded from them.
QByteArray JpegOf(int width, int height, Qt::GlobalColor colour)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    // The buffer writes straight into bytes, so bytes is declared first and outlives it.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG");
    return bytes;
}

// Reads past Target, in a transaction of its own. The column name is pasted into the text because
// an identifier cannot be bound as a parameter, so pass plain column names.
QVariant StoredColumn(const QString &column)
{
    TTransaction tr;
    tr.StartTransaction();
    return SelectValue(tr, QStringLiteral("select %1 from Foc where FocId = 1").arg(column));
}

// What a database's opening fills.
TFocGlobals Target;

// Takes no database: it reads whichever one is current and returns the warnings of that opening,
// an empty list when there are none.
QStringList Open()
{
    return GetFocAddressAndImages(Target);
}

class FocImagesTest : public ::testing::Test {
protected:
    // Target outlives the fixture, so without the reset a picture of one test would still be there
    // in the next.
    void SetUp() override { Target = TFocGlobals{}; }
    void TearDown() override { Target = TFocGlobals{}; }
    TTestDatabase Db{TTestDatabase::Schema::SingleEntry};
};
} // namespace

TEST(FocTables, EveryDatabaseCarriesRowOneOfBothTables)
{
    TTestDatabase db(TTestDatabase::Schema::SingleEntry);
    TFocRec foc;
    // A leftover value shows that GetFoc overwrites the field even when the row has nothing to put
    // there.
    foc.Name = QStringLiteral("stale");
    GetFoc(&foc);
    EXPECT_EQ(foc.FocId, 1);
    EXPECT_TRUE(foc.Name.isEmpty());
    TProxyRec proxy;
    GetProxy(&proxy);
    EXPECT_EQ(proxy.ProxyId, 1);
}

TEST(FocTables, UpdatesAlwaysAddressRowOne)
{
    TTestDatabase db(TTestDatabase::Schema::SingleEntry);
    // The key in the record must not matter. If it chose the row, the pass with 7 would update
    // nothing and read back the name of the pass before, "SVB Štúrova 1"; the key in the text
    // makes such a miss visible.
    for (const int32_t key : {0, 1, 7, -1}) {
        TFocRec foc;
        foc.FocId = key;
        foc.Name = QStringLiteral("SVB Štúrova %1").arg(key);
        foc.Street = QStringLiteral("Štúrova");
        foc.ZIP = QStringLiteral("04001");
        foc.Mobile = QStringLiteral("123456");
        foc.Email = QStringLiteral("svb@example.sk");
        UpdateFoc(TCommitted(), foc);
        TFocRec read;
        GetFoc(&read);
        EXPECT_EQ(read.FocId, 1) << key;
        EXPECT_EQ(read.Name, foc.Name) << key;
        EXPECT_EQ(read.Mobile, foc.Mobile);
        EXPECT_EQ(read.Email, foc.Email);

        TProxyRec proxy;
        proxy.ProxyId = key;
        proxy.LastName = QStringLiteral("Kováč %1").arg(key);
        proxy.FocRelationship = QStringLiteral("predseda");
        UpdateProxy(TCommitted(), proxy);
        TProxyRec readProxy;
        GetProxy(&readProxy);
        EXPECT_EQ(readProxy.ProxyId, 1);
        EXPECT_EQ(readProxy.LastName, proxy.LastName);
        EXPECT_EQ(readProxy.FocRelationship, proxy.FocRelationship);
    }
    TTransaction tr;
    tr.StartTransaction();
    // Still one row in each table after four passes, so no odd key led to an insert.
    EXPECT_EQ(SelectValue(tr, QStringLiteral("select count(*) from Foc")).toInt(), 1);
    EXPECT_EQ(SelectValue(tr, QStringLiteral("select count(*) from Proxy")).toInt(), 1);
}

TEST_F(FocImagesTest, DatabaseWithoutPicturesLeavesBothAbsent)
{
    TFocRec foc;
    foc.Street = QStringLiteral("Hlavná");
    foc.City = QStringLiteral("Košice");
    foc.ZIP = QStringLiteral("04001");
    UpdateFoc(TCommitted(), foc);
    // Must give way to the stored street, which shows that opening replaces what Target held.
    Target.FocStreet = QStringLiteral("old");

    EXPECT_TRUE(Open().isEmpty());
    EXPECT_EQ(Target.FocStreet, QStringLiteral("Hlavná"));
    EXPECT_EQ(Target.FocCity, QStringLiteral("Košice"));
    EXPECT_EQ(Target.FocZip, QStringLiteral("04001"));
    // No picture means an empty pointer together with a NullAmount width, not a width of 0.
    EXPECT_FALSE(Target.FocLogo);
    EXPECT_FALSE(Target.FocStamp);
    EXPECT_EQ(Target.FocLogoWidth, NullAmount);
    EXPECT_EQ(Target.FocStampWidth, NullAmount);
}

TEST_F(FocImagesTest, StoredPictureRoundTripsByteEqual)
{
    const QByteArray logo = JpegOf(60, 30, Qt::darkBlue);
    const QByteArray stamp = JpegOf(80, 50, Qt::red);
    UpdateFocImages(TCommitted(), fikLogo, 3.0, logo, true, Target);
    UpdateFocImages(TCommitted(), fikStamp, 8.0, stamp, true, Target);
    EXPECT_EQ(StoredColumn(QStringLiteral("Logo")).toByteArray(), logo);

    // The updates have already filled Target, so it is emptied here; what is found below can come
    // only from the stored row.
    Target = TFocGlobals{};
    EXPECT_TRUE(Open().isEmpty());
    ASSERT_TRUE(Target.FocLogo);
    EXPECT_EQ(Target.FocLogo->Data, logo);
    // The pixel size comes from decoding the bytes; the width of 3.0 is a separate stored value.
    EXPECT_EQ(Target.FocLogo->Image.size(), QSize(60, 30));
    EXPECT_DOUBLE_EQ(Target.FocLogoWidth, 3.0);
    ASSERT_TRUE(Target.FocStamp);
    EXPECT_EQ(Target.FocStamp->Data, stamp);
    EXPECT_DOUBLE_EQ(Target.FocStampWidth, 8.0);
}

TEST_F(FocImagesTest, GlobalsChangeOnlyAfterTheCommit)
{
    const QByteArray logo = JpegOf(20, 10, Qt::green);
    {
        // The block ends this transaction before the column is read again from outside.
        TTransaction tx;
        tx.StartTransaction();
        UpdateFocImages(&tx, fikLogo, 2.5, logo, true, Target);
        // The update has run but is not committed, so Target must not show the picture yet.
        EXPECT_FALSE(Target.FocLogo);
        EXPECT_EQ(Target.FocLogoWidth, NullAmount);
        tx.Rollback();
    }
    EXPECT_FALSE(Target.FocLogo);
    EXPECT_TRUE(StoredColumn(QStringLiteral("Logo")).isNull());

    TTransaction tx;
    tx.StartTransaction();
    // The same call as in the rolled-back block; the commit alone makes the difference.
    UpdateFocImages(&tx, fikLogo, 2.5, logo, true, Target);
    tx.Commit();
    ASSERT_TRUE(Target.FocLogo);
    EXPECT_EQ(Target.FocLogo->Data, logo);
    EXPECT_DOUBLE_EQ(Target.FocLogoWidth, 2.5);
    EXPECT_FALSE(Target.FocStamp);
}

TEST_F(FocImagesTest, UnchangedPictureWritesOnlyTheWidthAndEmptyOneClears)
{
    const QByteArray stamp = JpegOf(40, 20, Qt::black);
    UpdateFocImages(TCommitted(), fikStamp, 5.0, stamp, true, Target);

    // With false the picture counts as unchanged: the empty bytes are ignored and just the width
    // goes from 5.0 to 6.5, in the row and in Target.
    UpdateFocImages(TCommitted(), fikStamp, 6.5, QByteArray(), false, Target);
    EXPECT_EQ(StoredColumn(QStringLiteral("Stamp")).toByteArray(), stamp);
    EXPECT_DOUBLE_EQ(StoredColumn(QStringLiteral("StampWidth")).toDouble(), 6.5);
    ASSERT_TRUE(Target.FocStamp);
    EXPECT_EQ(Target.FocStamp->Data, stamp);
    EXPECT_DOUBLE_EQ(Target.FocStampWidth, 6.5);

    // The same empty bytes with true mean removal, so picture and width both become null.
    UpdateFocImages(TCommitted(), fikStamp, NullAmount, QByteArray(), true, Target);
    EXPECT_TRUE(StoredColumn(QStringLiteral("Stamp")).isNull());
    EXPECT_TRUE(StoredColumn(QStringLiteral("StampWidth")).isNull());
    EXPECT_FALSE(Target.FocStamp);
    EXPECT_EQ(Target.FocStampWidth, NullAmount);
}

TEST_F(FocImagesTest, BytesThatAreNoJpegAreRefusedBeforeAnythingIsWritten)
{
    const QString refusal =
        Refusal([&] { UpdateFocImages(TCommitted(), fikLogo, 3.0, QByteArray("not a picture"), true, Target); });
    EXPECT_TRUE(refusal.contains(QStringLiteral("JPEG"))) << refusal.toStdString();
    EXPECT_TRUE(StoredColumn(QStringLiteral("Logo")).isNull());
    // The width is checked too, since a stored 3.0 without a picture would mean that writing had
    // begun before the refusal.
    EXPECT_TRUE(StoredColumn(QStringLiteral("LogoWidth")).isNull());
}

TEST_F(FocImagesTest, UndecodableStoredPictureOpensAsNoPictureWithAWarning)
{
    TFocRec foc;
    foc.Street = QStringLiteral("Hlavná");
    TTransaction tx;
    UpdateFoc(TCommitted(), foc);
    UpdateFocImages(TCommitted(), fikStamp, 4.0, JpegOf(10, 10, Qt::red), true, Target);
    // Started after the two updates above are stored, as all three write the same row.
    tx.StartTransaction();
    TSqlQuery q(tx);
    // Plain SQL gets the bytes past the check in UpdateFocImages. The space after \xD8 is needed:
    // a hex escape takes in every hex digit that follows, and the b of "broken" is one.
    q.Exec(QStringLiteral("update Foc set Logo = :Bytes, LogoWidth = 3"),
           {{QStringLiteral("Bytes"), QByteArray("\xFF\xD8 broken")}});
    tx.Commit();

    Target.FocLogo = DecodeJpeg(JpegOf(5, 5, Qt::blue)); // left from another database
    const QStringList warnings = Open();
    // One warning, for the logo; the sound stamp adds none, and the stamp and the address load in
    // spite of the bad picture.
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_TRUE(warnings.front().contains(QStringLiteral("Logo domu")));
    EXPECT_FALSE(Target.FocLogo);
    EXPECT_TRUE(Target.FocStamp);
    EXPECT_EQ(Target.FocStreet, QStringLiteral("Hlavná"));
}

TEST_F(FocImagesTest, OpeningAnotherDatabaseReplacesOrFreesThePictures)
{
    const QByteArray logo = JpegOf(30, 30, Qt::yellow);
    UpdateFocImages(TCommitted(), fikLogo, 3.0, logo, true, Target);
    Open();
    ASSERT_TRUE(Target.FocLogo);

    // The newer database becomes the current one although Db is still open, so the next Open reads
    // a row without pictures and must drop the old logo.
    TTestDatabase other(TTestDatabase::Schema::SingleEntry, QStringLiteral("other.d26"));
    Open();
    EXPECT_FALSE(Target.FocLogo);
    EXPECT_EQ(Target.FocLogoWidth, NullAmount);
}
