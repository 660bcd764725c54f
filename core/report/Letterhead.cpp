/*
 * Gathers the association's record, its proxy and the images held in FocGlobals into one
 * TLetterhead, returned by value.
 */
#include "core/report/Letterhead.h"

#include "core/base/AddressTexts.h"
#include "core/state/OpenedDatabase.h"
#include "db/tables/Foc.h"

#include <QDate>

TLetterhead AssociationLetterhead(const QDate &printDate)
{
    TLetterhead look;
    TFocRec foc;
    GetFoc(&foc);
    TProxyRec proxy;
    GetProxy(&proxy);
    look.FocName = foc.Name;
    look.FocContact = AddressLineWithContacts(foc.Street, foc.StreetNr, foc.ZIP, foc.City, foc.ICO, foc.DIC,
                                              foc.PhonePrefix, foc.Phone, foc.MobilePrefix, foc.Mobile, foc.Email);
    const QString date = printDate.toString(QStringLiteral("d.M.yyyy"));
    // Without a city the date stands alone, with no comma before it.
    look.Printed = foc.City.isEmpty() ? date : foc.City + QStringLiteral(", ") + date;
    look.ProxyName = PersonFullName(proxy.LastName, proxy.FirstName, proxy.Title);
    look.ProxyRelationship = proxy.FocRelationship;
    // With no logo loaded, Logo stays a null image and its width 0; the stamp below follows the
    // same rule.
    if (FocGlobals.FocLogo) {
        look.Logo = FocGlobals.FocLogo->Image;
        // NullAmount marks a width that is not set and must not pass as a size.
        look.LogoWidth = FocGlobals.FocLogoWidth == NullAmount ? 0 : FocGlobals.FocLogoWidth;
    }
    if (FocGlobals.FocStamp) {
        look.Stamp = FocGlobals.FocStamp->Image;
        look.StampWidth = FocGlobals.FocStampWidth == NullAmount ? 0 : FocGlobals.FocStampWidth;
    }
    return look;
}
