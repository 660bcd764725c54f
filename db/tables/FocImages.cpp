/*
 * Carries the address and the two pictures of the Foc row into a TFocGlobals and writes a picture
 * or its width back. Bytes pass through DecodeJpeg both ways, so undecodable data becomes a
 * warning on reading and an exception on writing. Reading opens its own transaction. Writing joins
 * the caller's and changes the globals from an AfterCommit callback, so they don't run ahead of
 * the database.
 */
#include "db/tables/FocImages.h"

#include "db/DbError.h"
#include "db/TableAccess.h"

#include <tuple>

namespace {
const char *const KNotJpegWarning =
    "Obrázok „%1“ uložený v údajoch spoločenstva nie je platný obrázok vo formáte JPEG. "
    "Zostavy sa vytlačia bez neho.";

QString KindTitle(TFocImageKind kind)
{
    return kind == fikLogo ? QStringLiteral("Logo domu") : QStringLiteral("Pečiatka a podpis");
}

// Reads one blob column into a picture; records a warning when it does not
// decode.
std::optional<TJpegPicture> ReadPicture(TSqlQuery &q, const QString &column, TFocImageKind kind, QStringList &warnings)
{
    const int i = q.FieldIndex(column);
    if (q.IsNull(i))
        return std::nullopt;
    // A NULL column is simply no picture and gives no warning. A blob that is present but empty
    // does warn, because DecodeJpeg returns nothing for it.
    std::optional<TJpegPicture> picture = DecodeJpeg(q.Value(i).toByteArray());
    if (!picture)
        warnings << QString::fromUtf8(KNotJpegWarning).arg(KindTitle(kind));
    return picture;
}
} // namespace

std::optional<TJpegPicture> DecodeJpeg(const QByteArray &data)
{
    TJpegPicture picture{data, QImage()};
    if (data.isEmpty() || !picture.Image.loadFromData(data, "JPEG"))
        return std::nullopt;
    return picture;
}

QStringList GetFocAddressAndImages(TFocGlobals &target)
{
    // Cleared before the query, so that one that throws can't leave the address of a previously
    // opened database behind.
    target.FocStreet.clear();
    target.FocCity.clear();
    target.FocZip.clear();
    QStringList warnings;
    TTransaction tr;
    InTransaction(&tr, [&] {
        TSqlQuery q(tr);
        q.Exec(QStringLiteral("select Street, City, ZIP, Logo, LogoWidth, Stamp, StampWidth from Foc"));
        // Leaves only the lambda; the function still returns its empty list.
        if (!q.Next())
            return;
        target.FocStreet = q.AsStr(QStringLiteral("Street"));
        target.FocCity = q.AsStr(QStringLiteral("City"));
        target.FocZip = q.AsStr(QStringLiteral("ZIP"));
        target.FocLogoWidth = q.AsAmount(QStringLiteral("LogoWidth"));
        target.FocStampWidth = q.AsAmount(QStringLiteral("StampWidth"));
        target.FocLogo = ReadPicture(q, QStringLiteral("Logo"), fikLogo, warnings);
        target.FocStamp = ReadPicture(q, QStringLiteral("Stamp"), fikStamp, warnings);
    });
    return warnings;
}

void UpdateFocImages(TTransaction *tx, TFocImageKind kind, double width, const QByteArray &jpeg, bool changed,
                     TFocGlobals &target)
{
    AssertTransaction(tx);
    // An unchanged picture stays as stored, in the database and in target.
    std::optional<TJpegPicture> picture = changed ? DecodeJpeg(jpeg) : std::nullopt;
    // Empty bytes with changed set mean removing the picture, so they are exempt from the refusal.
    if (changed && !jpeg.isEmpty() && !picture)
        throw TDbError(QStringLiteral("Vybraný súbor má neplatný formát.   \r\n\nNie je to obrázok vo formáte JPEG."));
    const QString blob = kind == fikLogo ? QStringLiteral("Logo") : QStringLiteral("Stamp");
    // For fikStamp with changed set the text becomes "update Foc set StampWidth = :Width, Stamp =
    // :Image where FocId = 1". Without changed the Image part and its parameter are both left out.
    QString sql = QStringLiteral("update Foc set %1Width = :Width").arg(blob);
    TParams params{{QStringLiteral("Width"), AmountParam(width)}};
    if (changed) {
        sql += QStringLiteral(", %1 = :Image").arg(blob);
        params.push_back(
            {QStringLiteral("Image"), jpeg.isEmpty() ? QVariant(QMetaType::fromType<QByteArray>()) : QVariant(jpeg)});
    }
    RequireActive(tx);
    {
        TSqlQuery q(*tx);
        q.Exec(sql + QStringLiteral(" where FocId = 1"), params);
        // The callback outlives this call, so it holds its own kind, width and picture. target is
        // held by reference and must still exist at commit.
        tx->AfterCommit([&target, kind, width, changed, picture = std::move(picture)] {
            // std::tie yields references, so the assignments below write into target itself.
            auto [global, globalWidth] = kind == fikLogo ? std::tie(target.FocLogo, target.FocLogoWidth)
                                                         : std::tie(target.FocStamp, target.FocStampWidth);
            if (changed)
                global = picture;
            globalWidth = width;
        });
    }
}
