#pragma once
// The owner's address as letters and the advance plan print it: the room,
// the person's name and proxy, the street line and the postcode and town,
// with the association's town where the person has none.

#include <QString>

struct TOwnerAddressRec;

struct TOwnerPostalAddress {
    QString RoomType; // "Byt"
    QString Number;
    QString EntryName;
    QString FullName; // "Ing. Ján Novák"
    QString Proxy;
    QString StreetNr; // the owner's street line, the entrance's name without a town
    QString ZipCity;  // the owner's, the association's without a town
};

TOwnerPostalAddress PostalAddressOf(const TOwnerAddressRec &owner, const QString &focZip, const QString &focCity);
