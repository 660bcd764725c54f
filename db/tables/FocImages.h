#pragma once
// The association's address and its two pictures (the house logo and the
// stamp with signature): read from the Foc row when a database is opened
// into the program-wide values, printed by the report headers and replaced
// by the picture dialog through UpdateFocImages.

#include "db/Nulls.h"

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>
#include <optional>

class TTransaction;

// A stored picture: the JPEG file's bytes exactly as kept in the database,
// and the picture decoded from them.
struct TJpegPicture {
    QByteArray Data;
    QImage Image;
};

// The decoded picture, or nothing when the bytes are not a JPEG picture.
std::optional<TJpegPicture> DecodeJpeg(const QByteArray &data);

enum TFocImageKind { fikLogo = 0, fikStamp = 1 };

// The address and the pictures. The pictures are either absent or one owned
// picture; the widths are print widths in centimetres, NullAmount when unset.
struct TFocGlobals {
    QString FocStreet;
    QString FocCity;
    QString FocZip;
    std::optional<TJpegPicture> FocLogo;
    double FocLogoWidth = NullAmount;
    std::optional<TJpegPicture> FocStamp;
    double FocStampWidth = NullAmount;
};

// Clears the address of target, then fills it with the association's
// street, town and postcode and sets the two pictures and widths. Without a
// Foc row nothing else changes. A stored picture that is not a JPEG picture
// is left out (absent); the returned list then holds a warning for the user.
QStringList GetFocAddressAndImages(TFocGlobals &target);

// Stores the print width of one picture and, when changed is set, the
// picture itself: the JPEG file's bytes as given, or NULL for empty jpeg
// (jpeg is not looked at when changed is not set).
// Bytes that are not a JPEG picture are refused before anything is written.
// target takes the picture and width only once the transaction has been
// committed.
void UpdateFocImages(TTransaction *tx, TFocImageKind kind, double width, const QByteArray &jpeg, bool changed,
                     TFocGlobals &target);
