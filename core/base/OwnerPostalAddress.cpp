/*
 * Builds the printable address from an owner record, copying or formatting the room and person
 * fields and passing substitutes to the helpers for the street line and the town.
 */
#include "core/base/OwnerPostalAddress.h"

#include "core/base/AddressTexts.h"
#include "core/base/RoomKinds.h"
#include "db/tables/OwnerAddresses.h"

TOwnerPostalAddress PostalAddressOf(const TOwnerAddressRec &owner, const QString &focZip, const QString &focCity)
{
    TOwnerPostalAddress a;
    a.RoomType = RoomKindShortName(owner.RoomType);
    a.Number = owner.Number;
    a.EntryName = owner.EntryName;
    a.FullName = PersonFullName(owner.LastName, owner.FirstName, owner.Title);
    a.Proxy = owner.Proxy;
    // Uses a.EntryName as the fallback, so that field must be filled before this line.
    a.StreetNr = StreetLineOrFallback(owner.City, owner.Street, owner.StreetNr, a.EntryName);
    a.ZipCity = ZipCityOrFallback(owner.ZIP, owner.City, focZip, focCity);
    return a;
}
